#pragma once
// The results screen's next-level button as far as a stage run can go wrong: when the stage after
// the run's is locked, the pack-locked popup explains it and the screen stays as it is, instead
// of being covered for a load that never comes. Otherwise the screen is covered and the run's
// next-level step loads the next stage; the caller then waits for its close and activates.
#include <functional>
#include <optional>
#include <string>

#include "core/ui/MenuSystem.h"
#include "gameplay/RunRecords.h"

namespace screens {

class NextLevelButton {
 public:
  // True when the run moves on to the next stage; false when the popup was shown instead.
  static bool Press(const std::optional<gameplay::StageData>& stage, const std::function<void()>& nextLevel,
                    core::MenuSystem* menu, const std::string& lockedPopup = "popups/PackLockedPopup");
};

}  // namespace screens
