// The main menu's coins earned outside a run: the free-coins video with its daily allowance, and
// the offer wall with its polled rewards.
#include <random>

#include "core/language/LocalizedText.h"
#include "core/logging/Logger.h"
#include "core/registries/ColorType.h"
#include "core/save/SaveManager.h"
#include "core/ui/MenuSystem.h"
#include "core/ui/PanelManager.h"
#include "core/ui/UiColors.h"
#include "engine/Random.h"
#include "platform/AnalyticsManager.h"
#include "screens/CheckGameStatus.h"
#include "screens/MainMenuGui.h"
#include "screens/MenuServices.h"

namespace screens {
namespace {
// The wait between two polls, counted from one request to the next; the first request goes out as
// soon as the task starts.
constexpr double kOfferWallPollSeconds = 5;
constexpr int32_t kFirstVideoCoins = 50;
}  // namespace

// Without a save this reads 0, which OpenActivityPopupWindows treats as an allowance already used
// up.
int32_t MainMenuGui::tadayVideoCoinsGetCount() {
  auto* save = core::SaveManager::Instance();
  return save ? save->DailyChallengeSave_Get_tadayVideoCoinsGetCount() : 0;
}
void MainMenuGui::tadayVideoCoinsGetCount(int32_t value) {
  if (auto* save = core::SaveManager::Instance()) save->DailyChallengeSave_Set_tadayVideoCoinsGetCount(value);
}

void MainMenuGui::OpenActivityPopupWindows() {
  // With no allowance left the coins popup opens with 0 and no video is requested, so the count is
  // not lowered any further from this button.
  if (tadayVideoCoinsGetCount() <= 0) {
    GrantCoinsPopup(0);
    return;
  }
  // The key passed here is the one OnWillClose uses to drop the reward. The payment itself is made
  // later in videosuccessGetCoins, not here.
  if (auto bridge = MenuServices::bridge)
    bridge->ShowVideoAd("jinbi");
  else
    core::Logger::Log("main menu: no video can be shown here");
}

// This video pays nothing: its callback only logs, and neither the coins nor the daily allowance
// change.
void MainMenuGui::mmShowVideoAd() {
  if (auto ads = MenuServices::adverts)
    ads->ShowVideoAd([] { core::Logger::Log("广告正常播放ok  boom boom boom!!!"); });
}

void MainMenuGui::mmLoadVideoAd() {
  if (auto ads = MenuServices::adverts) ads->LoadVideoAd();
}

// Hands the amount to the menu system and leaves the save alone; videosuccessGetCoins adds the
// coins itself.
void MainMenuGui::GrantCoinsPopup(int32_t amount) {
  if (auto* menu = GetMenuSystem()) menu->GetCoins(amount);
}

void MainMenuGui::videosuccessGetCoins() {
  auto* save = core::SaveManager::Instance();
  if (!save) return;
  int32_t amount = 0;
  // The flag is set before the amount is chosen, so the fixed first reward of 50 is given once per
  // save and later videos take the random branch.
  if (save->ExpandSave_Get_firstGetCoinsForAD() != 1) {
    save->ExpandSave_Set_firstGetCoinsForAD(1);
    amount = kFirstVideoCoins;
  } else {
    // The tier and the amount come from two generators.
    static std::minstd_rand amounts{std::random_device{}()};
    const int32_t r = engine::Random::Range(0, 100);
    // Both ends of each range are included. A roll of 89 gives 5 to 20 coins and a roll of 90
    // gives 20 to 50, so exactly 20 can come from either tier.
    amount = r <= 89 ? std::uniform_int_distribution<int32_t>(5, 20)(amounts)
                     : std::uniform_int_distribution<int32_t>(20, 50)(amounts);
  }
  GrantCoinsPopup(amount);
  save->AddCoinsOutsideOfStage(amount);
  // Announced after the coins are added, so whoever reacts to it reads the new total.
  CheckGameStatus::CoinChanged();
  tadayVideoCoinsGetCount(tadayVideoCoinsGetCount() - 1);
}

void MainMenuGui::ButtonOfferWall() {
  core::Logger::Log("ButtonOfferWall");
  connection_.Run([] {
    if (auto ads = MenuServices::adverts) ads->LaunchOfferWall("coin");
    platform::AnalyticsManager::LogEvent("OfferWallButtonPressed");
  });
}

engine::Task MainMenuGui::OfferWallPoll() {
  // Made once for every poll: its weak handle does not fit a function object's own room.
  const std::function<void(int32_t)> coins = [self = engine::Ref<MainMenuGui>(this)](int32_t amount) {
    if (auto* hub = self.get()) hub->ShowOfferWallCoins(amount);
  };
  // The loop has no exit of its own. OnOpened keeps the handle in openTasks_ and stops the old
  // task before starting another.
  while (true) {
    if (auto ads = MenuServices::adverts) ads->RefreshCoinRewards(coins);
    co_await engine::Seconds(kOfferWallPollSeconds);
  }
}

void MainMenuGui::ShowOfferWallCoins(int32_t amount) {
  auto* menu = GetMenuSystem();
  if (!menu) return;
  std::string text = core::Localized::Text("Popup.OfferWallCoinsReceived.Message");
  // The 3 is the length of the placeholder "{0}". With 25 coins the placeholder becomes "25"; only
  // the first one is replaced, and a text without it is shown unchanged.
  if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(amount));
  engine::Ref<core::MenuSystem> ms(menu);
  menu->ShowPopupMessage(core::MessagePopup::IconType::Coins, text, 1,
                         {core::UiColor(core::ColorType::ButtonGreen)},
                         {core::Localized::Text("Popup.Generic.Ok")}, [ms](int32_t button) {
                           if (button == 0 && ms && ms->popupLayer) ms->popupLayer->CloseCurrent();
                         });
}

}  // namespace screens
