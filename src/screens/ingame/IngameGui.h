#pragma once
// The in-game display, the heads-up screen of a run and the game scene's first screen. Before
// play: the stage caption, the coin balance, the shield packs that can be taken into the run (or
// the shields the run already has) and the play button. During play: the percentage (large in
// the background, small and coloured by lane or daily difficulty), a lane arrow the first time
// the ball enters each lane type, the shields left, the coins picked up in a daily run, and the
// tap circle. When the run ends its tasks stop and the results screen takes its place.
//
// Shields reach the run here: a normal stage with the permanent shield starts with three, else
// with the next-run shields stored in the save (moved into the run, so the save no longer holds
// them), else with the pack the player picks; a daily run takes the daily next-run shields. A
// pack's price is only previewed in the coin text until play starts, and taken then.
//
// Layout entry "IngameGui": the MenuPanel fields and the paths "progressBar",
// "difficutlyArrow", "coinsProgress", "coinsText", "nowCollectedCoins", "dailyProgress",
// "stageInfo", "tutorialMessage", "tutorialControllerHelp", "tapCircle", "menuButton",
// "playButton", "musicButton", "shieldPanel", "shield", "pib", "bigPlayBtn", "inputBlockerForShields",
// "skinSkillArrow", "shields". Buttons send "ButtonPlayGame", "ButtonHidePanelBeforePlay",
// "ButtonPausePressed", "ButtonReturnToMainMenu", "ButtonMusicSelectPressed".
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/input/InputEvents.h"
#include "core/levels/LaneCalculator.h"
#include "core/ui/MenuPanel.h"
#include "core/ui/ScreenInstance.h"
#include "core/widgets/ConditionalObject.h"
#include "core/widgets/DifficultyArrow.h"
#include "core/widgets/ProgressBar.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIButton.h"
#include "screens/ingame/HudWidgets.h"
#include "screens/ingame/RunFeedback.h"

namespace screens {

class IngameGui : public core::MenuPanel, public core::IInputListener {
 public:
  static inline core::ScreenInstance<IngameGui> instance;

  engine::Ref<engine::GameObject> progressBar;
  engine::Ref<core::DifficultyArrow> difficutlyArrow;
  engine::Ref<engine::GameObject> coinsProgress;
  engine::Ref<engine::Text> coinsText;
  engine::Ref<engine::Text> nowCollectedCoins;
  engine::Ref<DailyProgressPercent> dailyProgress;
  engine::Ref<engine::Text> percentText;
  engine::Ref<engine::GameObject> stageInfo;  // the stage caption's object
  engine::Ref<TutorialMessage> tutorialMessage;
  engine::Ref<engine::GameObject> tutorialControllerHelp;
  engine::Ref<TapCircle> tapCircle;
  engine::Ref<IngameMenuButton> menuButton;
  engine::Ref<IngameMenuButton> musicButton;  // the run's music selection, before play
  engine::Ref<IngameMenuButton> playButton;
  engine::Ref<engine::UIButton> playButtonButton;
  engine::Ref<engine::GameObject> shieldPanel;
  engine::Ref<engine::Text> shield;  // its parent object is the shield counter
  engine::Ref<BigPercent> pib;
  engine::Ref<engine::GameObject> bigPlayBtn;
  std::set<core::LaneType> previouslaneDifficulties;
  std::string easyString, mediumString, hardString, bonusString;
  int32_t totalCoins = 0;
  int32_t currentSelectedShieldCoinValue = 0;
  bool needTapIndicator = true;
  engine::Ref<BigPercent> percentAnim;
  std::vector<engine::Ref<engine::Toggle>> shields;
  engine::Ref<engine::GameObject> inputBlockerForShields;
  engine::Ref<core::DifficultyArrow> skinSkillArrow;

  // The bridge's one-shield video reward.
  void OneShield();
  void ShowTutorialStageInfo(const std::string& message);
  void SetTutorialMessage(const std::string& message);

  void ButtonPlayGame();
  void ButtonHidePanelBeforePlay();
  void ButtonPausePressed();
  void ButtonReturnToMainMenu();
  void ButtonMusicSelectPressed();
  engine::Task PlayAfter(float s);

  // A shield pack switched on or off, with its shield count and price.
  void OnShieldPackSelected(int32_t shieldValue, int32_t coinValue, bool on);
  void RefreshCoinsDisplayOnly();
  void InputOccured(core::InputEventType inputType) override;
  // Back from the run's music selection before play: the buttons the closing hid return.
  void OnOpened(const core::PanelData& data) override;
  void OnWillClose() override;
  bool ShieldCounterShowing() const;

  void Configure(const engine::LayoutFields& fields);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void OnInitialized();
  void OnGameStarted();
  void OnPlayStatsChanged();
  void OnLaneChange(core::LaneType lane);
  void OnRefreshShieldCounter();
  void OnGameEnded(bool success);
  void ShowStageCaption();
  void HideStageCaption();
  void RefreshPercentColor();
  void ShowShieldCounter(int32_t count);
  void HideShieldCounter();
  void PayForShields();
  void SetShieldTogglesInteractable(bool interactable);
  engine::Task ShowBigPlayButtonLater();
  engine::Task HideShieldCounterLater();
  engine::Task ReturnToMenu();
  engine::Task ClosedSoundNextFrame();

  engine::Subscription coinsChanged_, initialized_, started_, packSelected_, shieldSpent_, ended_, lane_;
  bool registeredInput_ = false;
  bool runSetUp_ = false;
};

}  // namespace screens
