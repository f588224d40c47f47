#pragma once
// The options screen's debug panel, shown only with the debug switch on while that screen is
// open: a progress reset after a confirmation, the tutorial skip. (The voice maker's panel is
// part of its widget.) A watcher in each menu scene shows it beside its screen and puts the
// hidden tap code on the main menu's logo.
#include <string>

#include "devtools/DevGui.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace core {
class MenuSystem;
}

namespace devtools {

class DebugOptionsGui : public engine::Component, public DevGuiPanel {
 public:
  bool confirmReset = false;  // the reset waits for its confirmation

  void ButtonResetProgress();
  void ConfirmResetProgress();
  void ButtonSkipTutorial();
  void ButtonResetAchievements() {}
  void ButtonShowCloudSaveUi() {}
  void OnGui() override;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  DevGuiSlot slot_;
  bool started_ = false;
};

// In a menu scene: shows the options panel while its screen is open, and arms the logo's tap code.
class DebugMenuWatcher : public engine::Component {
 public:
  static inline std::string optionsScreen = "panels/OptionsGui";
  static inline std::string logoPath = "Logo";  // under the main menu screen

 protected:
  void Update() override;

 private:
  engine::Ref<core::MenuSystem> menu_;
  engine::Ref<DebugOptionsGui> options_;
  bool logoArmed_ = false;
};

}  // namespace devtools
