#pragma once
// The results screen of the game scene, opened whenever a run ends: the coin balance, the run's
// and the best percentage, a points bar with three stars (stage runs), a tip chosen by the
// outcome, a coin count-up with the character bonus and an offer of next-run shields (daily
// runs); buttons to the next stage, a restart, the menu, the slot machine, sharing, the
// leaderboards and the rating dialog.
//
// Revival: a failed run that passed a checkpoint can go on from it, for the checkpoint's price
// in coins (free with the save's free-revival right), for a video through the bridge, or for a
// video through the ad facade while the ad gate is open; every way ends in one restart-after
// step that reloads the scene from the checkpoint with the built level kept. The coins are taken
// only when the revival goes ahead, and a video's reward (a revival, the doubled daily coins)
// is granted only while that video is awaited, and once.
//
// Layout entry "ResultsGui": the MenuPanel fields and the paths of the fields below. Buttons send
// the handler names ("ButtonNextLevel", "ButtonCheckpointPressed", ...) as messages.
#include <cstdint>
#include <string>
#include <vector>

#include "audio/ScreenSoundEvents.h"
#include "core/ui/ConnectionCheck.h"
#include "core/ui/MenuPanel.h"
#include "core/ui/ScreenInstance.h"
#include "core/widgets/ConditionalObject.h"
#include "core/widgets/DifficultyArrow.h"
#include "core/widgets/ProgressBar.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIButton.h"
#include "screens/ingame/HudWidgets.h"

namespace screens {

// A screen that offers the ad facade's videos.
class IAdAccess {
 public:
  virtual ~IAdAccess() = default;
  virtual void AdCheck() = 0;
  virtual void AdRelease() = 0;
  virtual void AdInit() = 0;
  virtual void AdQuit() = 0;
};

// One variant of the checkpoint button: its price, or the free look.
class CheckpointButtonReferences : public engine::Component {
 public:
  engine::Ref<engine::Text> checkpointCostText;
  engine::Ref<engine::GameObject> costObject;
  engine::Ref<engine::GameObject> freeObject;
  void Configure(const engine::LayoutFields& fields);
};

class ResultsGui : public core::MenuPanel, public IAdAccess {
 public:
  static inline core::ScreenInstance<ResultsGui> instance;
  // A star of the points bar lit (its index), and a coin count-up started (its amount); the
  // sound director plays both.
  static inline auto& onLightUpStarsEvent = audio::ScreenSoundEvents::onLightUpStars();
  static inline auto& onCoinAnimationFinishedEvent = audio::ScreenSoundEvents::onCoinAnimationFinished();
  static inline bool ifPressed = false;

  std::string slotmachineGui = "panels/SlotmachineGui";
  engine::Ref<engine::UIButton> restartButton, nextButon, moreGamesButton, rateButton, doubleCoinButton;
  engine::Ref<core::ProgressBar> progressBar;
  engine::Ref<DailyProgressPercent> dailyProgress, bestDailyPercentProgress, percentProgress,
      bestPercentProgress;
  engine::Ref<engine::GameObject> newText, coinProgress, coinProgressDaily;
  engine::Ref<engine::Text> hintText, coinsText, coinsText2, nowCoinsText, dubleCoinButtonCoinsText;
  engine::Ref<engine::GameObject> warningToCoinsImage;
  std::string comingSoonPopup = "popups/ComingSoonPopup";
  std::string packLockedPopup = "popups/PackLockedPopup";
  std::string coinPopup = "popups/NotEnoughCoinsPopup";
  engine::Ref<engine::UIButton> videoRewardButton;
  engine::Ref<engine::GameObject> videoRewardButtonIcon, videoRewardGrayIcon;
  engine::Ref<engine::Graphic> videoRewardButtonBackground;
  engine::Ref<engine::GameObject> doubleCoinsButtonIcon, doubleCoinsGrayIcon;
  engine::Ref<engine::Graphic> doubleCoinsButtonBackground;
  engine::Ref<Subbuttons> doubleCoinSubbuttons;
  std::vector<engine::Ref<CheckpointButtonReferences>> checkpointButtonReferences;
  engine::Ref<engine::GameObject> leaderboardButton;
  engine::Ref<engine::GameObject> shield;  // with a child text
  std::vector<engine::Ref<engine::GameObject>> deactivateUponClose;
  std::vector<engine::Ref<engine::GameObject>> activeOnWin, activeOnLose;
  std::string BuyDailyShieldPrefab = "widgets/BuyDailyShield";
  engine::Ref<engine::GameObject> BuyDailyShieldAnchor;
  engine::Ref<engine::UIButton> checkCoinBtn, adCheckCoinBtn;
  engine::Ref<engine::GameObject> cloudSaveIndicator;
  // The results card: alone it stands in the middle, with the revival panel beside it the two do.
  engine::Ref<engine::RectTransform> card;
  static constexpr float kRevivalGap = 40;  // design units between the card and the revival panel

  engine::Ref<CheckpointButtonReferences> checkpointButtonReference;
  bool isThisTheLastLevelOfThePack = false;
  int32_t nextLevelPack = -1, nextLevelNumber = -1;
  bool needToAnimateCoins = true;
  bool needToReanimateCamera = false;
  engine::Ref<engine::GameObject> dailyShieldObj;

  void RefreshCoins() override;
  void OnOpened(const core::PanelData& data) override;
  void OnWillClose() override;

  void ButtonNextLevel();
  void ButtonRestartGame();
  void ButtonReturnToMainMenu();
  void ButtonShopPressed();
  void ButtonSlotMachine();
  void ButtonFacebookPressed();
  void ButtonLeaderboardPressed();
  void ButtonRatePressed();
  void AnimateClose();

  // ---- revival and rewards ----
  void ButtonCheckpointPressed();
  void ButtonCheckpointRewardVideo();
  void ButtonDoubleCoins();
  void GoOn();
  void VideoFiled();
  void NoAd();
  void DoubleAdSuccess();
  void AddCoins(int32_t amount);
  void AdCheck() override;
  void AdRelease() override;
  void AdInit() override;
  void AdQuit() override;
  void OnAdShowListener();
  void adCheckCoinBtn_onClick();
  void ButtonRestartGameAd_onClick();
  engine::Task RestartGameAfter(float seconds, bool fromCheckpoint);

  void Configure(const engine::LayoutFields& fields);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { instance.Gone(this); }

 private:
  void NextButtonRule();
  void PointsBar(int32_t points, bool completed);
  // tvTwin: on Android TV the key's ".TV" twin, when the table has one, is shown instead.
  void SetTip(const std::string& key, bool tvTwin = true);
  void StagePercentages(bool completed);
  void DailyPercentages(bool completed);
  void DoubleCoinsSetUp();
  void LeaderboardButton();
  void CloudIndicator();
  void CheckpointButtonSetUp();
  void PlaceCard();
  void Revive();
  bool RevivalPossible() const;
  void CloseLook();
  engine::Task RollUp(int32_t points, int32_t total, bool lightUp);
  engine::Task ShieldRemoval(float d);
  engine::Task DailyCountUp(int32_t coins, int32_t before);
  engine::Task VideoCountUp(int32_t coins, int32_t before);
  engine::Task ReSlide();
  engine::Task LeaveAfterClose(bool next);
  engine::Task ViewShowNextFrame();

  engine::Subscription coinsChanged_, viewShow_, adCheckClick_, restartClick_;
  bool revivalVideoPending_ = false;
  bool doubleVideoPending_ = false;
  bool leaving_ = false;
  core::ConnectionCheck connection_;
};

}  // namespace screens
