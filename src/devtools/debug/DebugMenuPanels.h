#pragma once
// The debug panels of the menus, shown only with the debug switch on: the options screen's
// (progress reset after a confirmation, tutorial skip) while that screen is open, and the voice
// maker's, which only shows itself. A watcher in each menu scene shows them beside their screens
// and puts the hidden tap code on the main menu's logo.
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

class DebugVoiceMakerGui : public engine::Component, public DevGuiPanel {
 public:
  void OnGui() override;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  DevGuiSlot slot_;
  bool started_ = false;
};

// In a menu scene: shows the panel of a screen while it is open, and arms the logo's tap code.
class DebugMenuWatcher : public engine::Component {
 public:
  static inline std::string optionsScreen = "panels/OptionsGui";
  static inline std::string voiceMakerScreen = "panels/VoicemakerGui";
  static inline std::string logoPath = "Logo";  // under the main menu screen

 protected:
  void Update() override;

 private:
  engine::Ref<core::MenuSystem> menu_;
  engine::Ref<DebugOptionsGui> options_;
  engine::Ref<DebugVoiceMakerGui> voiceMaker_;
  bool logoArmed_ = false;
};

}  // namespace devtools
