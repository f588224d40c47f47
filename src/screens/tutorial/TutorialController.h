#pragma once
// The tutorial's additions to a run of a tutorial section:
// - TutorialController (made by the game GUI root for each tutorial run): opens the section's
//   popup, shows the caption and the objective, labels every tap perfect or miss over the ball's
//   cell (all sections but the last), and in section 1 ends the section with success on the
//   required number of perfect jumps;
// - TutorialPopupGui: the popup that explains the section before play; game time stands still
//   while it is shown;
// - JumpIndicatorController and JumpIndicator: the perfect and miss labels, gone 2.5 s after
//   they appear, or 0.2 s after the run ends;
// - CheckTutorialStatus: opens a panel when the settings key "TutorialControllerisDestory" holds 1.
//
// Layout entries: "TutorialController" ("numberOfPerfectJumpsNeeded"), "TutorialPopupGui"
// ("animationSpawner", "messageText", "background", "okBtn"; its OK button sends "ButtonOkPressed"),
// "JumpIndicatorController" ("perfectJumpPrefab", "missJumpPrefab"), "JumpIndicator" ("text"),
// "CheckTutorialStatus" ("panelManager").
#include <cstdint>
#include <string>

#include "core/input/InputEvents.h"
#include "core/levels/Position.h"
#include "core/ui/MenuPanel.h"
#include "core/ui/PanelManager.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Layouts.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/render/Shapes.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace screens {

class IngameGui;
class GameGuiController;

class TutorialController : public engine::Component, public core::IInputListener {
 public:
  int32_t numberOfPerfectJumps = 0;
  int32_t lastJumpIndex = -1;
  engine::Ref<IngameGui> gui;
  int32_t tutorialSection = 1;
  int32_t numberOfPerfectJumpsNeeded = 5;

  void Initialize(int32_t section);
  void InputOccured(core::InputEventType inputType) override;
  void RefreshMessage();
  void Configure(const engine::LayoutFields& fields);

 protected:
  void OnDestroy() override;

 private:
  bool registered_ = false;
};

class TutorialPopupGui : public core::MenuPanel {
 public:
  static constexpr const char* TutorialSectionData = "tutorialSection";
  static constexpr const char* CallbackData = "callback";
  engine::Ref<engine::GameObject> animationSpawner;
  engine::Ref<engine::Text> messageText;
  engine::Ref<engine::Graphic> background;
  engine::Ref<engine::GameObject> okBtn;
  engine::Ref<GameGuiController> tutorialController;

  void OnOpened(const core::PanelData& data) override;
  void OnWillClose() override;
  void ButtonOkPressed();
  void Configure(const engine::LayoutFields& fields);

  // How long the perfect player (--autoplay) reads the popup before it confirms, in real seconds.
  static constexpr double kAutoplayReadSeconds = 1.0;

 protected:
  void Awake() override;

 private:
  engine::Task ConfirmAfterReading();

  engine::Ref<engine::GameObject> animation_;
  bool autoplaying_ = false;  // the scene's run is played by the perfect player
  engine::TaskHandle confirm_;
};

class JumpIndicator : public engine::Component {
 public:
  engine::Ref<engine::TextRenderer> text;
  void Configure(const engine::LayoutFields& fields);

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Task DestroyAfter(double seconds);
  engine::Subscription ended_;
  double born_ = 0;
};

class JumpIndicatorController : public engine::Component {
 public:
  std::string perfectJumpPrefab = "widgets/JumpIndicatorPerfect";
  std::string missJumpPrefab = "widgets/JumpIndicatorMiss";
  std::string perfectText, missText;

  static JumpIndicatorController* Instance();
  void SpawnJumpIndicator(const core::Position& position, bool perfect);
  void Configure(const engine::LayoutFields& fields);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

class CheckTutorialStatus : public engine::Component {
 public:
  static constexpr const char* kKey = "TutorialControllerisDestory";
  engine::Ref<core::PanelManager> panelManager;
  std::string menuPanel;  // template 12 of the layer, taken on the first frame
  void Configure(const engine::LayoutFields& fields);

 protected:
  void Start() override;
  void Update() override;

 private:
  uint64_t lookedAt_ = UINT64_MAX;  // Settings::changes() at the last look
};

}  // namespace screens
