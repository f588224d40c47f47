#pragma once
// The hub of the main-menu scene. Its screen embeds the stage select (it forwards its opening
// and closing to it) and shows the coins, today's daily percentage and the countdown to the next
// day, the dated event's sign-in progress and the notice picture. Its buttons lead to the stage
// select or the tutorial, the daily challenge (at once, or through the difficulty screen while
// today's difficulty is not chosen), the meta-game's screens, the cross-promotion panel, the game
// platform, the offer wall, a free-coins video, the level editor and the exit dialog. The bridge
// reaches it through `instance`: the exit confirmation, the free-coins reward and the reopening
// after a cloud save was applied.
//
// One class in four files by concern: the menu itself here (MainMenuGui.cpp), the buttons behind
// the connection check (MainMenuOnline.cpp), the cloud sync (MainMenuCloud.cpp) and the coins
// earned outside a run (MainMenuFreeCoins.cpp).
//
// Layout entry ("type": "MainMenuGui"): the MenuPanel fields; paths "logoSpawner",
// "dailyPercentText", "dailyCountdownText", "timeText", "dailyChallangeButton" (a CanvasGroup),
// "dailyChallangeColor", "subbuttons", "achievementsButtonObject", "backButton",
// "cloudSaveIndicator", "levelSelectGui", "coinText", "playButton", "dailyChallengeDroplet",
// "videoButton", "Logo", "notice", "noticeImage", "noticeButton", "giftButton", "progressText", "fillImg",
// "signButton", "lotteryButton", "editorButton"; pictures "logo_1", "logo_2"; templates "ageOfRightPopup",
// "mainMenuLogoPrefab", "difficultySelectGui", "levelSelectPanel", "shopPanel", "lotteryPanel",
// "giftPackPanel", "oneArmPanel", "waitPanel", "signInPanel", "artSignInPanel", "comingSoonPopup".
// Buttons send the handler names below as messages.
#include <cstdint>
#include <string>
#include <vector>

#include "core/cloud/CloudSaveIndicator.h"
#include "core/ui/BackButtonController.h"
#include "core/ui/ConnectionCheck.h"
#include "core/ui/MenuPanel.h"
#include "core/ui/ScreenInstance.h"
#include "engine/Event.h"
#include "engine/Layouts.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/RunRecords.h"

namespace screens {

class LevelSelectGui;
class NoticePicture;

class MainMenuGui : public core::MenuPanel {
 public:
  static inline core::ScreenInstance<MainMenuGui> instance;  // an earlier hub still standing keeps it

  std::string difficultySelectGui = "panels/DifficutlySelectGui";
  std::string mainMenuLogoPrefab;
  engine::Ref<engine::GameObject> logoSpawner;
  engine::Ref<engine::Text> dailyPercentText, dailyCountdownText, timeText, coinText, progressText;
  engine::Ref<engine::CanvasGroup> dailyChallangeButton;
  engine::Ref<engine::Graphic> dailyChallangeColor;
  engine::Ref<engine::GameObject> subbuttons, achievementsButtonObject, playButton, dailyChallengeDroplet,
      videoButton, Logo, notice, noticeImage, noticeButton, giftButton, signButton, lotteryButton,
      editorButton;
  std::string levelSelectPanel;
  engine::Ref<core::BackButtonController> backButton;
  engine::Ref<core::CloudSaveIndicator> cloudSaveIndicator;
  engine::Ref<LevelSelectGui> levelSelectGui;
  std::string shopPanel = "panels/StoreGui";
  std::string logo_1, logo_2;
  engine::Ref<engine::GameObject> mainMenuLogo;
  bool moreGamesActive = false;
  bool applicationQuit = false;
  std::string lotteryPanel, giftPackPanel, oneArmPanel, waitPanel, signInPanel, artSignInPanel;
  std::string comingSoonPopup = "popups/ComingSoonPopup";
  std::string ageOfRightPopup = "popups/AgeOfRightPopup";
  engine::Ref<engine::Image> fillImg;

  // Free-coins videos still allowed today (the save's daily record).
  int32_t tadayVideoCoinsGetCount();
  void tadayVideoCoinsGetCount(int32_t value);

  void RefreshCoins() override;
  void OnOpened(const core::PanelData& data) override;
  void OnWillClose() override;

  void ButtonPlayPressed();
  void ButtonDailyChallengePressed();
  void ButtonToGift() { OpenScreen(giftPackPanel); }
  void ButtonToLottery() { OpenScreen(lotteryPanel); }
  void ButtonToOneArm() { OpenScreen(oneArmPanel); }
  void ButtonToSignIn() { OpenScreen(signInPanel); }
  void ButtonToArtSignIn();
  void OpenActivityPopupWindows();
  void MoreGamesButton();
  void GooglePlayPressed();
  void ButtonGooglePlayPressed() { GooglePlayPressed(); }
  void ButtonAchievementsPressed();
  void ButtonLeaderboardPressed();
  void ButtonLogoutPressed();
  void ButtonOfferWall();
  void ButtonEditorPressed();
  void ButtonExitPressed();
  // The notice board opens only with a downloaded picture on it.
  void SetupNewYearNotice();
  void NoticeButtonEvent();
  bool HasNoticePicture() const;
  void ButtonShopPressed() { OpenScreen(shopPanel); }
  // The age-rating notice on the popup layer.
  void OpenAgeOfRightPopup();
  void mmShowVideoAd();
  void mmLoadVideoAd();

  // The bridge's entry points.
  void GameExit();
  void videosuccessGetCoins();
  void CloseThenOpen() { OpenScreen(waitPanel); }

  void CloudSaveSyncronize(bool blocker);
  void SetupDailyChallengeButton();
  void UpdateArtSignInDisplay();
  void BeginDailyChallenge(const gameplay::DailyChallengeData& data);
  void SelectDailyChallengeDifficulty() { OpenScreen(difficultySelectGui); }
  void OnShowMoreGames();
  // On a TV the store's page of the maker's games stands in for the panel.
  void OpenDeveloperPage();
  void OnHideMoreGames();

  // What the hub's idle call draws (nothing acts on it in this edition).
  struct IdleDraw {
    int32_t random = 0;
    int32_t interProbability = 0;
  };
  static inline engine::Event<IdleDraw> onIdle;

  void Configure(const engine::LayoutFields& fields);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationQuit() override { applicationQuit = true; }

 private:
  // Opens a screen template on the screen layer, or the coming-soon popup when this build has no
  // such screen.
  void OpenScreen(const std::string& panel);
  void ShowOfferWallCoins(int32_t amount);
  void IdleCall();
  void GrantCoinsPopup(int32_t amount);
  engine::Task ShowLogoLater();
  engine::Task DailyTexts();
  engine::Task OfferWallPoll();
  engine::Task IdleTimer(bool repeat);
  engine::Task ReaddBackButtonLater();

  core::ConnectionCheck connection_;
  engine::Ref<NoticePicture> noticePicture_;
  std::vector<engine::TaskHandle> openTasks_;
  engine::TaskHandle idle_;
  std::vector<engine::Subscription> moreGames_;
};

}  // namespace screens
