/*
 * Runs the daily difficulty screen from pick to level load. A button's event reaches
 * DealDifficultyChanged, which saves the pick and updates the other buttons; the play button reads
 * the pick back from the save and starts the run behind the screen cover. The save is thus the
 * link between the two steps, and isLoading keeps a second press from starting another load. Where
 * adverts are enabled, opening the screen also prepares a video and may show it after a short
 * wait.
 */
#include "screens/DifficutlySelectGui.h"

#include "core/logging/Logger.h"
#include "core/registries/ConfigDatabase.h"
#include "core/save/SaveManager.h"
#include "engine/Random.h"
#include "gameplay/GameManager.h"
#include "screens/MenuServices.h"
#include "screens/ScreenFlow.h"

namespace screens {

using core::DailyChallengeDifficulty;
using Status = DifficultyChangeButton::DifficultyButtonStatus;

void DifficutlySelectGui::Configure(const engine::LayoutFields& fields) {
  MenuPanel::Configure(fields);
  coinsText = fields.Get<engine::Text>("coinsText");
  easyCoins = fields.Get<engine::Text>("easyCoins");
  mediumCoins = fields.Get<engine::Text>("mediumCoins");
  hardCoins = fields.Get<engine::Text>("hardCoins");
  PlayBtn = fields.Get<engine::UIButton>("PlayBtn");
  // Cleared first so that configuring again does not list a button twice.
  btnList.clear();
  for (auto* button : fields.GetAll<DifficultyChangeButton>("btnList")) btnList.emplace_back(button);
}

// Needs btnList and PlayBtn already filled by Configure; empty references are skipped.
void DifficutlySelectGui::Start() {
  for (const auto& button : btnList)
    if (auto* b = button.get())
      subscriptions_.push_back(b->onDifficultyChanged.Subscribe(
          [this](DifficultyChangeButton* sender) { DealDifficultyChanged(sender); }));
  if (auto* play = PlayBtn.get()) play_ = play->onClick.Subscribe([this] { PlayGame_onClick(); });
}

void DifficutlySelectGui::RefreshCoinText() {
  auto* save = core::SaveManager::Instance();
  if (auto* t = coinsText.get()) t->SetText(std::to_string(save ? save->GetTotalCollectedCoins() : 0));
}

void DifficutlySelectGui::OnOpened(const core::PanelData& data) {
  MenuPanel::OnOpened(data);
  RefreshCoinText();
  const auto* config = core::ConfigDatabase::Instance();
  // Without a config database the rewards shown are the defaults of DailyCoinsConfig.
  const auto coins = config ? config->dailyCoinsConfig : core::DailyCoinsConfig{};
  if (auto* t = easyCoins.get()) t->SetText("+" + std::to_string(coins.easyCoins));
  if (auto* t = mediumCoins.get()) t->SetText("+" + std::to_string(coins.mediumCoins));
  if (auto* t = hardCoins.get()) t->SetText("+" + std::to_string(coins.hardCoins));
  if (MenuServices::daily.clearNotEnoughCoinsOpen) MenuServices::daily.clearNotEnoughCoinsOpen();
  MenuServices::TrackingPoint("brq_dailyChallenge_enter", "每日挑战进入的玩家数量");
  AdCheck();
}

void DifficutlySelectGui::OnWillClose() {
  MenuPanel::OnWillClose();
}

void DifficutlySelectGui::SetManDian(DailyChallengeDifficulty chosen) {
  switch (chosen) {
    case DailyChallengeDifficulty::Easy:
      MenuServices::TrackingPoint("brq_dailyChallenge_select_easy", "每日挑战选择简单关卡的人数");
      break;
    case DailyChallengeDifficulty::Medium:
      MenuServices::TrackingPoint("brq_dailyChallenge_select_medium", "每日挑战选择中等关卡的人数");
      break;
    case DailyChallengeDifficulty::Hard:
      MenuServices::TrackingPoint("brq_dailyChallenge_select_hard", "每日挑战选择困难关卡的人数");
      break;
    case DailyChallengeDifficulty::Unselected:
      break;
  }
}

void DifficutlySelectGui::DealDifficultyChanged(DifficultyChangeButton* sender) {
  if (!sender) return;
  difficulty = sender->Difficulty;
  SetManDian(difficulty);
  auto* save = core::SaveManager::Instance();
  if (save) save->SetDailyChallengeDifficulty(difficulty);
  // The sender still holds its status from before the click here, since it turns Selected only
  // after this handler returns. CanSelect therefore means nothing was chosen yet.
  const bool firstChoice = sender->SelfStatus() == Status::CanSelect;
  for (const auto& other : btnList) {
    auto* b = other.get();
    if (!b || b == sender) continue;
    // SelfStatus stores CanNotSwich as CanSwitch, so both cases leave the others clickable. With
    // Easy saved, a click on Hard arrives as CanSwitch, and Easy and Medium end up as CanSwitch
    // too.
    b->SelfStatus(firstChoice ? Status::CanSwitch : Status::CanNotSwich);
    b->ShowStatusToUser();
  }
  if (save) save->SetDailyDifficultyStatus(difficulty, true);
  if (!firstChoice)
    MenuServices::TrackingPoint("brq_dailyChallenge_changeDifficulty", "每日挑战更改难度的人数");
}

void DifficutlySelectGui::PlayGame_onClick() {
  auto* save = core::SaveManager::Instance();
  // Read from the save rather than from the last click, so a pick made before this opening counts
  // as well. No save manager reads as Unselected and starts nothing.
  difficulty = save ? save->GetDailyChallengeDifficulty() : DailyChallengeDifficulty::Unselected;
  if (difficulty == DailyChallengeDifficulty::Unselected) {
    core::Logger::Log("没选择难度就试图开始每日挑战");
    return;
  }
  BeginDailyChallenge(difficulty);
  core::Logger::Log("进入日常挑战   游戏开始");
}

void DifficutlySelectGui::BeginDailyChallenge(DailyChallengeDifficulty) {
  if (isLoading) return;
  // Set before anything else so that further presses return above until LoadLevelAfter clears it.
  isLoading = true;
  // Today's data reads the saved difficulty, not the argument.
  const auto data = MenuServices::DailyChallengeForToday();
  if (auto* a = Animator()) a->SetBool("Open", false);
  ScreenFlow::Cover();
  OnWillClose();
  StartTask(LoadLevelAfter(data, ScreenFlow::TransitionTime()));
}

// The data is taken by value, so the coroutine holds its own copy while it waits, after
// BeginDailyChallenge has returned.
engine::Task DifficutlySelectGui::LoadLevelAfter(gameplay::DailyChallengeData data, float seconds) {
  co_await ScreenFlow::StartDaily(data, seconds);
  isLoading = false;
}

void DifficutlySelectGui::AdCheck() {
  if (!gameplay::GameManager::isAccessAd()) return;
  // Requested now, ahead of the four-second wait in OpeningAd, which may show a video.
  if (auto ads = MenuServices::adverts) ads->LoadVideoAd();
  MenuServices::TrackingPoint("brq_ad_edOpenPanel_canSee", "[AD][可见]每日挑战界面打开15%触发的人数");
  MenuServices::TrackingPoint("brq_ad_edPlayButton_canSee",
                              "[AD][可见]每日挑战界面点击开始按钮15%触发的人数");
  StartTask(OpeningAd());
}

engine::Task DifficutlySelectGui::OpeningAd() {
  co_await engine::Seconds(4);
  const int32_t r = engine::Random::Range(1, 100);
  // Draws of 1 to 25 go on to the video; 26 and above end here.
  if (r > 25) co_return;
  MenuServices::TrackingPoint("brq_ad_edOpenPanel_click", "[AD][点击广告]每日挑战界面打开15%触发的人数");
  if (auto ads = MenuServices::adverts)
    ads->ShowVideoAd([] {
      MenuServices::TrackingPoint("brq_ad_edOpenPanel_getAward",
                                  "[AD][获取奖励]每日挑战界面打开15%触发的人数");
    });
}

void DifficutlySelectGui::AdInit() {
  auto* play = PlayBtn.get();
  if (!play) return;
  // Drops the handler that Start added, as otherwise one press would run both it and the new one.
  // Other listeners on this button go too.
  play->onClick.Clear();
  play_ = gameplay::GameManager::isAccessAd() ? play->onClick.Subscribe([this] { PlayWithAd(); })
                                              : play->onClick.Subscribe([this] { PlayGame_onClick(); });
}

void DifficutlySelectGui::PlayWithAd() {
  const int32_t r = engine::Random::Range(1, 100);
  // A draw of 26 or more plays at once; with 25 or less the game starts from the video's callback
  // instead.
  if (r >= 26) {
    PlayGame_onClick();
    return;
  }
  MenuServices::TrackingPoint("brq_ad_edPlayButton_click",
                              "[AD][点击广告]每日挑战界面点击开始按钮15%触发的人数");
  // The callback may run after this screen is gone, so it holds a Ref and checks it rather than
  // capturing this.
  engine::Ref<DifficutlySelectGui> self(this);
  if (auto ads = MenuServices::adverts)
    ads->ShowVideoAd([self] {
      MenuServices::TrackingPoint("brq_ad_edPlayButton_getAward",
                                  "[AD][获取奖励]每日挑战界面点击开始按钮15%触发的人数");
      if (auto* gui = self.get()) gui->PlayGame_onClick();
    });
}

}  // namespace screens
