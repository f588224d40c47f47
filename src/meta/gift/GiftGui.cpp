/*
 * Credits coins to the save from a daily lottery, watched videos and a message that carries an
 * amount, and shows the total on the screen. A lottery press goes from DayGift to a confirmation,
 * from its answer to DrawLater on the menu system, and from there to GiftCoins, which picks the
 * amount and hands it to AddCoins for the credit and the message. The stored day decides whether a
 * draw is left, and drawPending_ covers the gap between answer and draw. While the screen is open,
 * CoinRefresh redraws the total and the lottery's state each second.
 */
#include "meta/gift/GiftGui.h"

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "core/language/LocalizedText.h"
#include "core/logging/Logger.h"
#include "core/registries/ColorType.h"
#include "core/save/SaveManager.h"
#include "core/ui/MenuSystem.h"
#include "core/ui/PanelManager.h"
#include "core/ui/UiColors.h"
#include "core/util/GiftPool.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "gameplay/view/RiseUp.h"
#include "meta/CoinPopups.h"
#include "platform/AnalyticsManager.h"
#include "platform/Plugin_Fenwo.h"
#include "screens/MenuServices.h"

namespace meta {
namespace {

// The weights of the rows add up to 100, so LotteryCoinsFor can take a draw from 0 to 99 as a
// position along them.
struct LotteryTier {
  float weight;
  int32_t coins;
};
// Out of 100 draws: 10 give 10 coins, 20 give 20, 40 give 30, 20 give 40 and 10 give 50.
constexpr std::array<LotteryTier, 5> kLotteryTiers{{{10, 10}, {20, 20}, {40, 30}, {20, 40}, {10, 50}}};

// The device's local date as "yyyy-MM-dd", on the clock the save's daily rules use; its text is
// made once a day, as the screen asks every second.
const std::string& LocalDay() {
  static int64_t day = -1;
  static std::string text;
  const int64_t wallTicks = core::SaveManager::localNow().LocalWallTicks();
  // Times of one date divide to the same whole number of days, so the text is rebuilt only when
  // the date changes or on the first call.
  if (wallTicks / core::SaveDateTime::TicksPerDay != day || text.empty()) {
    day = wallTicks / core::SaveDateTime::TicksPerDay;
    text = core::SaveDateTime{wallTicks, core::DateTimeKind::Unspecified}.ToRoundTripString().substr(0, 10);
  }
  return text;
}

int32_t Coins() {
  auto* save = core::SaveManager::Instance();
  return save ? save->GetTotalCollectedCoins() : 0;
}

void CountCoinsPurchased(int32_t amount) {
  screens::MenuServices::IncrementEvent("CoinsPurchased", amount);
}

// A coins message with one green button. The button answers once: presses that reach it while
// the popup shrinks out would close the popup under it.
void ShowCoinsMessage(core::MenuSystem* menu, const std::string& text, const std::string& label,
                      std::function<void(core::MenuSystem&)> answer) {
  if (!menu) return;
  engine::Ref<core::MenuSystem> ms(menu);
  menu->ShowPopupMessage(core::MessagePopup::IconType::Coins, text, 1,
                         {core::UiColor(core::ColorType::ButtonGreen)}, {label},
                         [ms, answered = false, answer = std::move(answer)](int32_t button) mutable {
                           // The tests run in this order so that answered is set only by a press
                           // of button 0 while the menu system still exists. The flag lives in the
                           // lambda, one for each message shown.
                           if (button != 0 || !ms || std::exchange(answered, true)) return;
                           answer(*ms);
                         });
}

void CloseMessage(core::MenuSystem& menu) {
  if (menu.popupLayer) menu.popupLayer->CloseCurrent();
}

engine::Task DrawLater(engine::Ref<GiftGui> screen) {
  co_await engine::Seconds(GiftGui::DrawDelaySeconds);
  // An empty Ref after the wait means no draw: nothing is paid and the day is not stored, so the
  // lottery stays open.
  if (auto* gift = screen.get()) gift->GiftCoins();
}

}  // namespace

int32_t GiftGui::LotteryCoinsFor(int32_t r) {
  int32_t coins = 0;
  MibbUtilities::GiftPool pool;
  for (const auto& tier : kLotteryTiers)
    pool.AddGiftUnit(MibbUtilities::GiftUnit(tier.weight, [&coins, amount = tier.coins] { coins = amount; }));
  pool.AssignGfitUnitRange();
  // A whole draw stands for the middle of its cell, so that a tier's last draw is not the
  // boundary it shares with the next tier.
  if (pool.SelectFor(static_cast<float>(r) + 0.5f) < 0) return 0;
  pool.DoGainGiftUnit();
  return coins;
}

bool GiftGui::LotteryTakenToday() {
  return engine::Settings::GetString(LotteryDayKey) == LocalDay();
}

// ---- set-up, opening and closing ----

void GiftGui::Awake() {
  instance.Made(this);
  connection_ = core::ConnectionCheck(*this);
  OnMessage("ButtonOfferWall", [this](const std::any&) { ButtonOfferWall(); });
  OnMessage("AnimatinOfferWallOpen", [this](const std::any&) { AnimatinOfferWallOpen(); });
  OnMessage("AnimatinOfferWallHide", [this](const std::any&) { AnimatinOfferWallHide(); });
  OnMessage("DayGift", [this](const std::any&) { DayGift(); });
  OnMessage("ButtonVideoGift", [this](const std::any&) { ButtonVideoGift(); });
  OnMessage("addcoin_double", [this](const std::any& value) {
    const auto* text = std::any_cast<std::string>(&value);
    // A value that is not a std::string leaves text null and is ignored. Text that is no number,
    // or too large for an int, makes stoi throw; text is set whenever that happens, so the handler
    // can print it.
    try {
      if (text) addcoin_double(std::stoi(*text));
    } catch (const std::exception&) {
      core::Logger::Log("gift screen: addcoin_double wants an amount, not \"" + *text + "\"");
    }
  });
}

void GiftGui::Configure(const engine::LayoutFields& fields) {
  MenuPanel::Configure(fields);
  coinsText = fields.Get<engine::Text>("coinsText");
  offerWallButtonAnimator = fields.Get<engine::Animator>("offerWallButtonAnimator");
  lotteryButton = fields.Object("lotteryButton");
  lotteryTaken = fields.Object("lotteryTaken");
}

void GiftGui::OnOpened(const core::PanelData& data) {
  MenuPanel::OnOpened(data);
  RefreshCoins();
  ShowLotteryState();
  StartTask(CoinRefresh());
  platform::AnalyticsManager::LogEvent("StorePressed", "totalCoins",
                                       std::to_string(platform::AnalyticsManager::RoundDown(Coins(), 10)));
  NotEnoughCoinsPopup::isNotEnoughOpen = false;
}

void GiftGui::OnWillClose() {
  MenuPanel::OnWillClose();
  // Ends the CoinRefresh loop that OnOpened started; otherwise each new opening would add another
  // loop. The pending draw runs on the menu system and goes on.
  StopAllTasks();
  if (auto* rise = gameplay::RiseUp::Instance()) rise->SlideUp();
}

void GiftGui::RefreshCoins() {
  if (auto* t = coinsText.get()) t->SetText(std::to_string(Coins()));
}

engine::Task GiftGui::CoinRefresh() {
  while (true) {
    co_await engine::Seconds(1);
    RefreshCoins();
    ShowLotteryState();  // a new day offers the lottery again
  }
}

void GiftGui::ShowLotteryState() {
  const bool taken = LotteryTakenToday();
  if (auto* b = lotteryButton.get()) b->SetActive(!taken);
  if (auto* t = lotteryTaken.get()) t->SetActive(taken);
}

bool GiftGui::OnShow() const {
  auto* menu = GetMenuSystem();
  return menu && menu->guiLayer && menu->guiLayer->CurrentlyOpen() == this;
}

// ---- the lottery ----

void GiftGui::DayGift() {
  // The button goes a frame after the draw: the day is asked at the press itself.
  if (drawPending_ || LotteryTakenToday()) return;
  engine::Ref<GiftGui> self(this);
  ShowCoinsMessage(GetMenuSystem(), "每日登录抽奖得金币！", "立即抽奖", [self](core::MenuSystem& menu) {
    auto* gift = self.get();
    // The flag is set at the answer, not at the press in DayGift, so a second confirmation may
    // have been asked for before the first was answered; its answer stops here.
    if (!gift || gift->drawPending_) return;
    gift->drawPending_ = true;
    CloseMessage(menu);
    // On the menu system: leaving the screen meanwhile does not stop it.
    menu.StartTask(DrawLater(self));
  });
}

void GiftGui::GiftCoins() {
  // Cleared before the checks, so a draw that ends early does not block the next press.
  drawPending_ = false;
  auto* save = core::SaveManager::Instance();
  if (!save || LotteryTakenToday()) return;
  int32_t amount = 0;
  // The first draw ever is marked in the save, the day in the settings. A player without the mark
  // gets the fixed 50 coins and no random draw.
  if (save->ExpandSave_Get_FirstDay() != 1) {
    save->ExpandSave_Set_FirstDay(1);
    amount = FirstLotteryCoins;
  } else {
    amount = LotteryCoinsFor(engine::Random::Range(0, 100));
  }
  // The day stored is that of the draw, not of the press: confirmed a second before midnight, the
  // draw uses up the new day. It must be written before ShowLotteryState, which reads it back.
  engine::Settings::SetString(LotteryDayKey, LocalDay());
  engine::Settings::SaveSoon();
  ShowLotteryState();
  if (amount > 0) AddCoins(amount);
}

void GiftGui::AddCoins(int32_t amount) {
  if (auto* save = core::SaveManager::Instance()) save->AddCoinsOutsideOfStage(amount);
  RefreshCoins();
  ShowCoinsMessage(
      GetMenuSystem(),
      FormatText(core::Localized::Text("Store.Popup.CoinsBought.Message"), {std::to_string(amount)}),
      core::Localized::Text("Popup.Generic.Ok"), [](core::MenuSystem& menu) {
        CloseMessage(menu);
        // A cloud download that came before the menu was ready waits for this answer.
        if (auto* bridge = platform::Plugin_Fenwo::Instance(); bridge && bridge->hasDelayEvent)
          bridge->PassiveLoad();
      });
  CountCoinsPurchased(amount);
  if (OnShow()) ButtonBackToPreviousScreen();
}

// ---- videos and the offer wall ----

void GiftGui::ButtonVideoGift() {
  if (auto bridge = screens::MenuServices::bridge)
    bridge->ShowTypedVideoAd("dayGift", "dayGift");
  else
    core::Logger::Log("gift screen: no video can be shown here");
}

void GiftGui::AddCoins_ad(int32_t amount) {
  if (auto* save = core::SaveManager::Instance()) save->AddCoinsOutsideOfStage(amount);
  RefreshCoins();
  ShowCoinsMessage(
      GetMenuSystem(),
      FormatText(core::Localized::Text("Popup.Generic.RewardVideoSucces"), {std::to_string(amount)}),
      core::Localized::Text("Popup.Generic.Ok"), CloseMessage);
  CountCoinsPurchased(amount);
}

bool GiftGui::VideoGiftWatched(int32_t amount) {
  if (auto* gift = instance.get()) {
    gift->AddCoins_ad(amount);
    return true;
  }
  auto* save = core::SaveManager::Instance();
  if (!save) return false;
  // The same credit and count as AddCoins_ad, without its message, as no screen stands to show it.
  save->AddCoinsOutsideOfStage(amount);
  CountCoinsPurchased(amount);
  return true;
}

void GiftGui::addcoin_double(int32_t amount) {
  if (auto* save = core::SaveManager::Instance()) save->AddCoinsOutsideOfStage(amount);
  RefreshCoins();
  CountCoinsPurchased(amount);
}

void GiftGui::ButtonOfferWall() {
  OfferWallAfterCheck(connection_);
}

void GiftGui::AnimatinOfferWallOpen() {
  if (auto* a = offerWallButtonAnimator.get()) a->SetBool("Appear", true);
}
void GiftGui::AnimatinOfferWallHide() {
  if (auto* a = offerWallButtonAnimator.get()) a->SetBool("Appear", false);
}

// ---- the gift-pack flag ----

void GiftTimeText::Configure(const engine::LayoutFields& fields) {
  gift = fields.Object("gift");
}

void GiftTimeText::Update() {
  // A missing key reads as 0 and leaves the gift alone. Nothing here shows the object again once
  // the key has hidden it.
  if (engine::Settings::GetInt("Libao", 0) == 1)
    if (auto* g = gift.get(); g && g->activeSelf()) g->SetActive(false);
}

}  // namespace meta
