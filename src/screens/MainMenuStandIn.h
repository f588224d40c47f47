#pragma once
// The main menu screen until the real one replaces its layout (panels/MainMenuGui): the game's
// name, the stage it would start (the one handed back by the last run, else the first) and a
// play button that takes that stage to the game scene the usual way: cover, load in the
// background with the loading pass, wait the transition time, activate.
#include <optional>

#include "core/scenes/StageData.h"
#include "core/ui/MenuPanel.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/ui/Text.h"

namespace screens {

class MainMenuStandIn : public core::MenuPanel {
 public:
  engine::Ref<engine::Text> stageText;
  core::StageData stage;

  MainMenuStandIn();
  void OnOpened(const core::PanelData& data) override;
  void Play();
  void Configure(const engine::LayoutFields& fields);

 private:
  engine::Task StartRun(core::StageData run);
  bool leaving_ = false;
};

}  // namespace screens
