/*
 * Fills the coin and pack popups from the data handed to them on opening and runs the store screen
 * while it is open. Each popup reads its values in OnOpened, writes its texts and tolerates absent
 * labels. The ways out of the coin shortage popup lead through the menu system's layers or, for a
 * daily run, through the screen flow. The store keeps polling tasks that start in OnOpened and
 * must stop in OnWillClose.
 */
#include "meta/CoinPopups.h"

#include <algorithm>

#include "core/language/LocalizedText.h"
#include "core/logging/Logger.h"
#include "core/registries/ColorType.h"
#include "core/save/SaveManager.h"
#include "core/ui/MenuSystem.h"
#include "core/ui/PanelManager.h"
#include "core/ui/UiColors.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "gameplay/RunServices.h"
#include "platform/AnalyticsManager.h"
#include "platform/PlatformChecker.h"
#include "screens/MenuServices.h"
#include "screens/ScreenFlow.h"

namespace meta {
namespace {
// Missing data or a null from HandOffValue yields the fallback, so a caller using the default
// can't tell an absent value from a real 0.
int32_t IntOf(const core::PanelData& data, const char* key, int32_t fallback = 0) {
  if (!data) return fallback;
  const auto* v = core::HandOffValue<int32_t>(*data, key);
  return v ? *v : fallback;
}

// Both parameters are taken by value because the task goes on after its caller has returned. The
// menu reference is looked up only after the wait, since the menu system may have gone by then.
engine::Task WaitThenOpen(engine::Ref<core::MenuSystem> menu, std::string screen) {
  co_await engine::Seconds(0.4);
  if (auto* m = menu.get(); m && m->guiLayer) m->guiLayer->OpenPanel(screen, std::nullopt, 0.3f);
}
}  // namespace

// Each mark is replaced wherever it occurs: "{0}/{1}" with 3 and 12 becomes "3/{1}", then "3/12".
// The search resumes behind the inserted value, so a value holding its own mark can't loop
// forever. A mark without a value stays in the text.
std::string FormatText(std::string text, const std::vector<std::string>& values) {
  for (size_t i = 0; i < values.size(); ++i) {
    const std::string mark = "{" + std::to_string(i) + "}";
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + values[i].size()))
      text.replace(at, mark.size(), values[i]);
  }
  return text;
}

// ---- not enough coins ----

void NotEnoughCoinsPopup::Awake() {
  OnMessage("ButtonDailyChallengePressed", [this](const std::any&) { ButtonDailyChallengePressed(); });
  OnMessage("ButtonStorePressed", [this](const std::any&) { ButtonStorePressed(); });
}

void NotEnoughCoinsPopup::Configure(const engine::LayoutFields& fields) {
  MenuPanel::Configure(fields);
  messageText = fields.Get<engine::Text>("messageText");
  dailyChallengePercent = fields.Get<engine::Text>("dailyChallengePercent");
  difficultySelectGui = fields.String("difficultySelectGui", difficultySelectGui);
  storeGui = fields.String("storeGui", storeGui);
}

void NotEnoughCoinsPopup::OnOpened(const core::PanelData& data) {
  MenuPanel::OnOpened(data);
  const int32_t difference = IntOf(data, DifferenceData);
  if (auto* t = messageText.get())
    t->SetText(FormatText(core::Localized::Text("Slotmachine.Popup.DontHaveCoins.Message"),
                          {std::to_string(difference)}));
  auto* save = core::SaveManager::Instance();
  if (auto* t = dailyChallengePercent.get())
    t->SetText(std::to_string(save ? save->GetDailyChallengePercentage() : 0) + "%");
  // Only the presence of the key counts; its value is not read. The flag is kept because the
  // buttons use it later, when the data is no longer at hand.
  needsBackground = data && data->contains(NeedsBackground);
  if (platform::PlatformChecker::PlatformType() == platform::PlatformTypes::ANDROID_TV) {
    std::vector<engine::Selectable*> controls;
    gameObject()->GetComponentsInChildren<engine::Selectable>(controls, true);
    for (auto* c : controls) c->transition = engine::Selectable::Transition::None;
  }
}

// The flag is static and outlives the popup, so it has to be cleared here.
void NotEnoughCoinsPopup::OnWillClose() {
  isNotEnoughOpen = false;
}

// A difficulty already chosen for today starts the run at once; otherwise the player is sent to
// choose one first.
void NotEnoughCoinsPopup::ButtonDailyChallengePressed() {
  platform::AnalyticsManager::LogEvent("DailyChallengePressed");
  const auto today = screens::MenuServices::DailyChallengeForToday();
  if (today.difficulty != core::DailyChallengeDifficulty::Unselected)
    BeginDailyChallenge(today);
  else
    SelectDailyChallengeDifficulty();
}

void NotEnoughCoinsPopup::SelectDailyChallengeDifficulty() {
  if (needsBackground && screens::MenuServices::showGameBackground)
    screens::MenuServices::showGameBackground(true, 0.3f);
  auto* menu = GetMenuSystem();
  if (!menu) return;
  // The popup is closed before the selection screen opens, so it doesn't stay in front of it.
  if (menu->popupLayer) menu->popupLayer->CloseCurrent();
  if (menu->guiLayer) menu->guiLayer->OpenPanel(difficultySelectGui, std::nullopt, 0);
}

void NotEnoughCoinsPopup::BeginDailyChallenge(const gameplay::DailyChallengeData& data) {
  // The cover goes up before the start task is launched, and the task is given the flow's own
  // transition time.
  screens::ScreenFlow::Cover();
  StartTask(screens::ScreenFlow::StartDaily(data, screens::ScreenFlow::TransitionTime()));
}

// The background is asked for before the menu check, so it comes back even when no menu system is
// found and the store can't open.
void NotEnoughCoinsPopup::ButtonStorePressed() {
  if (needsBackground && screens::MenuServices::showGameBackground)
    screens::MenuServices::showGameBackground(true, 0.3f);
  auto* menu = GetMenuSystem();
  if (!menu) return;
  if (menu->popupLayer) menu->popupLayer->CloseCurrent();
  // The wait runs on the menu system, so it outlives this popup's closing.
  menu->StartTask(WaitThenOpen(engine::Ref<core::MenuSystem>(menu), storeGui));
}

// ---- coins received ----

void DailyGetCoins::Configure(const engine::LayoutFields& fields) {
  MenuPanel::Configure(fields);
  messageText = fields.Get<engine::Text>("messageText");
}

void DailyGetCoins::OnOpened(const core::PanelData& data) {
  MenuPanel::OnOpened(data);
  const int32_t coins = IntOf(data, Coins);
  // A count of 0, which also stands for a missing value, selects the separate text without a
  // number; 15 gives the localised label followed by ":15".
  if (auto* t = messageText.get())
    t->SetText(coins == 0 ? core::Localized::Text("DailyChallenge.GetCoinsUpper")
                          : FormatText("{0}:{1}", {core::Localized::Text("DailyChallenge.GetCoins"),
                                                   std::to_string(coins)}));
}

// ---- pack locked and unlocked ----

void PackLockedPopup::Configure(const engine::LayoutFields& fields) {
  MenuPanel::Configure(fields);
  message = fields.Get<engine::Text>("message");
  starsText = fields.Get<engine::Text>("starsText");
}

void PackLockedPopup::OnOpened(const core::PanelData& data) {
  MenuPanel::OnOpened(data);
  const int32_t stars = IntOf(data, starsData);
  const int32_t collected = IntOf(data, collectedStarsData);
  // Kept in the public field and not shown in any text here.
  levelPackNumber = IntOf(data, levelPackNumberData);
  // A pack locked by its own rule while the stars are already there shows no negative count.
  const int32_t missing = std::max(0, stars - collected);
  // With 30 stars needed and 12 collected, the message gets 18 and the counter below reads
  // "12/30".
  if (auto* t = message.get())
    t->SetText(
        FormatText(core::Localized::Text("StageSelect.PackLockedPopup.Message"), {std::to_string(missing)}));
  if (auto* t = starsText.get())
    t->SetText(FormatText("{0}/{1}", {std::to_string(collected), std::to_string(stars)}));
}

void PackUnlockedPopup::Configure(const engine::LayoutFields& fields) {
  MenuPanel::Configure(fields);
  starsText = fields.Get<engine::Text>("starsText");
  packNameText = fields.Get<engine::Text>("packNameText");
  // Emptied first, so configuring the popup again doesn't list the same objects twice.
  hideIfWithoutStars.clear();
  for (auto* o : fields.Objects("hideIfWithoutStars")) hideIfWithoutStars.emplace_back(o);
}

void PackUnlockedPopup::OnOpened(const core::PanelData& data) {
  MenuPanel::OnOpened(data);
  const int32_t stars = IntOf(data, NeededStarsData);
  if (data)
    if (const auto* name = core::HandOffValue<std::string>(*data, LevelPackNameData))
      if (auto* t = packNameText.get()) t->SetText(*name);
  // A pack unlocked without stars has no requirement to show, so the marked objects are hidden and
  // the count never starts. The name has been set before this return and appears in both cases.
  if (data && data->contains(WithoutStarsData)) {
    for (const auto& o : hideIfWithoutStars)
      if (o) o->SetActive(false);
    return;
  }
  StartTask(CountUp(stars));
}

engine::Task PackUnlockedPopup::CountUp(int32_t stars) {
  if (stars <= 0) {
    // Nothing to count, and no division by a zero count.
    if (auto* t = starsText.get()) t->SetText("0/0");
    co_return;
  }
  // The steps share one second: 4 stars wait 0.25 seconds each and run from "0/4" to "4/4", which
  // is reached after four waits. The loop includes both ends, so it makes one more step than there
  // are stars.
  const double delay = 1.0 / stars;
  for (int32_t k = 0; k <= stars; ++k) {
    if (auto* t = starsText.get())
      t->SetText(FormatText("{0}/{1}", {std::to_string(k), std::to_string(stars)}));
    co_await engine::Seconds(delay);
  }
}

// ---- store ----

void StoreGui::Awake() {
  // Announces this screen as the shared instance; OnDestroy withdraws it with the matching Gone
  // call.
  instance.Made(this);
  connection_ = core::ConnectionCheck(*this);
  OnMessage("ButtonOfferWall", [this](const std::any&) { ButtonOfferWall(); });
  OnMessage("AnimatinOfferWallOpen", [this](const std::any&) { AnimatinOfferWallOpen(); });
  OnMessage("AnimatinOfferWallHide", [this](const std::any&) { AnimatinOfferWallHide(); });
}

void StoreGui::Configure(const engine::LayoutFields& fields) {
  MenuPanel::Configure(fields);
  coinsText = fields.Get<engine::Text>("coinsText");
  storeScroll = fields.Get<engine::ScrollRect>("storeScroll");
  offerWallButtonAnimator = fields.Get<engine::Animator>("offerWallButtonAnimator");
  videoButton = fields.Object("videoButton");
}

void StoreGui::RefreshCoins() {
  auto* save = core::SaveManager::Instance();
  if (auto* t = coinsText.get()) t->SetText(std::to_string(save ? save->GetTotalCollectedCoins() : 0));
}

// The coins are written once directly, because the refresh task waits a second before its first
// update. The tasks started here run until OnWillClose stops them.
void StoreGui::OnOpened(const core::PanelData& data) {
  MenuPanel::OnOpened(data);
  RefreshCoins();
  StartTask(CoinRefresh());
  StartTask(OfferWallPoll());
  auto* save = core::SaveManager::Instance();
  platform::AnalyticsManager::LogEvent(
      "StorePressed", "totalCoins",
      std::to_string(platform::AnalyticsManager::RoundDown(save ? save->GetTotalCollectedCoins() : 0, 10)));
  StartTask(ScrollToStart());
  if (auto ads = screens::MenuServices::adverts) ads->LoadOfferWall();
  // The store can be reached from the coin shortage popup, so the static flag is cleared here as
  // well.
  NotEnoughCoinsPopup::isNotEnoughOpen = false;
  if (auto* v = videoButton.get()) v->SetActive(false);
  screens::MenuServices::TrackingPoint("brq_store_enter", "进入商店的人数");
}

void StoreGui::OnWillClose() {
  MenuPanel::OnWillClose();
  // The refresh and offer wall loops have no end of their own. Left running, they would be doubled
  // when OnOpened starts them again.
  StopAllTasks();
}

// Reads the saved total every second, so coins gained while the store is open, such as offer wall
// rewards, show up without a separate notice.
engine::Task StoreGui::CoinRefresh() {
  while (true) {
    co_await engine::Seconds(1);
    RefreshCoins();
  }
}

// Asks the adverts service for new rewards at once and then every five seconds. The service is
// fetched anew on each round, so one that is set later is picked up by the next poll.
engine::Task StoreGui::OfferWallPoll() {
  // Made once for every poll: its weak handle does not fit a function object's own room.
  const std::function<void(int32_t)> coins = [self = engine::Ref<StoreGui>(this)](int32_t amount) {
    // The callback may be called after the screen has gone, so it goes through the weak reference
    // and shows nothing without a store or menu system.
    auto* store = self.get();
    auto* menu = store ? store->GetMenuSystem() : nullptr;
    if (!menu) return;
    // The button handler runs later still, when the popup is answered, and needs its own weak
    // reference to the menu system.
    engine::Ref<core::MenuSystem> ms(menu);
    menu->ShowPopupMessage(core::MessagePopup::IconType::Coins,
                           FormatText(core::Localized::Text("Popup.OfferWallCoinsReceived.Message"),
                                      {std::to_string(amount)}),
                           1, {core::UiColor(core::ColorType::ButtonGreen)},
                           {core::Localized::Text("Popup.Generic.Ok")}, [ms](int32_t button) {
                             if (button == 0 && ms && ms->popupLayer) ms->popupLayer->CloseCurrent();
                           });
  };
  while (true) {
    if (auto ads = screens::MenuServices::adverts) ads->RefreshCoinRewards(coins);
    co_await engine::Seconds(5);
  }
}

// Waits one frame after opening before it moves the list to position 0, its start.
engine::Task StoreGui::ScrollToStart() {
  co_await engine::Frames(1);
  if (auto* scroll = storeScroll.get()) scroll->SetHorizontalNormalizedPosition(0);
}

void StoreGui::ButtonOfferWall() {
  OfferWallAfterCheck(connection_);
}

// The launch is handed to the connection check instead of being run directly. The adverts service
// is looked up inside the handler, when it is needed, and the press is logged even if there is
// none.
void OfferWallAfterCheck(core::ConnectionCheck& connection) {
  connection.Run([] {
    if (auto ads = screens::MenuServices::adverts) ads->LaunchOfferWall("coin");
    platform::AnalyticsManager::LogEvent("OfferWallButtonPressed");
  });
}

// This and the hide handler switch the same animator flag, so the last message received decides
// whether the button is shown.
void StoreGui::AnimatinOfferWallOpen() {
  if (auto* a = offerWallButtonAnimator.get()) a->SetBool("Appear", true);
}
void StoreGui::AnimatinOfferWallHide() {
  if (auto* a = offerWallButtonAnimator.get()) a->SetBool("Appear", false);
}

}  // namespace meta
