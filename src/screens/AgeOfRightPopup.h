#pragma once
// The age-rating notice the main menu opens: it shows the notice version of the distribution
// channel, MessageOfM4399 exactly when the bridge's channel id is "m4399" (case and all) and
// MessageOfTaptap otherwise.
//
// Layout entry ("type": "AgeOfRightPopup"): the MenuPanel fields; paths "MessageOfM4399" and
// "MessageOfTaptap". Main thread.
#include "core/ui/MenuPanel.h"
#include "engine/Layouts.h"
#include "engine/Ref.h"

namespace screens {

class AgeOfRightPopup : public core::MenuPanel {
 public:
  static constexpr const char* m4399Channel = "m4399";

  engine::Ref<engine::GameObject> MessageOfM4399, MessageOfTaptap;

  void OnOpened(const core::PanelData& data) override;
  void Configure(const engine::LayoutFields& fields);
};

}  // namespace screens
