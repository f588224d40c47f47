#pragma once
// The grid of the stage select: one stage button per level of the pack on show.
//
// Layout entry ("type": "LevelGrid"): "levelButtonprefab" (the stage button's template),
// "gridLayout" (the object whose children are the buttons; the grid's own object by default).
#include <cstdint>
#include <string>

#include "core/registries/LevelPack.h"
#include "engine/Component.h"
#include "engine/Layouts.h"
#include "engine/Ref.h"

namespace screens {

class LevelSelectGui;

class LevelGrid : public engine::Component {
 public:
  std::string levelButtonprefab = "widgets/LevelButton";
  engine::Ref<engine::GameObject> gridLayout;

  // Replaces the buttons with those of a pack; the first button's object, or none for an empty
  // pack.
  engine::GameObject* ShowLevelPack(LevelSelectGui* gui, int32_t packNumber, const core::LevelPack& levelPack,
                                    bool waitForAnim);
  void Clear();
  engine::GameObject* Layout() const { return gridLayout ? gridLayout.get() : gameObject(); }

  void Configure(const engine::LayoutFields& fields);
};

}  // namespace screens
