#pragma once
// The game scene's debug panel, shown only with the debug switch on: invincibility, an instant
// finish (also with points), free coins, the stage's or daily section's label, the daily
// section under the ball and the frame rate.
#include <string>

#include "devtools/DevGui.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace devtools {

class FpsCounter2;

class DebugIngameGui : public engine::Component, public DevGuiPanel {
 public:
  std::string invincibleButtonText;
  std::string stageInfoText;
  engine::Ref<class DebugSectionText> sectionText;
  engine::Ref<FpsCounter2> fpsCounter;

  void ButtonInvinciblePressed();
  void ButtonCompletePressed();
  void ButtonCompleteWithPointsPressed(int points);
  void ButtonAddCoinsPressed();
  void OnChacngeInputField() {}
  void OnGui() override;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  DevGuiSlot slot_;
  bool started_ = false;
};

// The index and name of the daily section the ball is in, while a daily run is set up.
class DebugSectionText : public engine::Component {
 public:
  std::string text;

 protected:
  void Update() override;
};

}  // namespace devtools
