// The two sign-in calendars on the menu rig, on an event clock that reads the test's clock: the
// days and rewards, the window's edges, the progress the calendars share, and the presses and
// damaged saves that must not sign twice or past the seventh day.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/registries/ColorType.h"
#include "core/ui/UiColors.h"
#include "meta/ScreensFixture.h"
#include "meta/signin/ArtSignInGui.h"
#include "meta/signin/SignInGui.h"
#include "meta/signin/SignInRecord.h"

namespace {
using meta::SignInSlotStatus;
using screentest::Local;
constexpr auto kCharacter = meta::ArtSignInGui::kDaySevenCharacter;

class SignInTest : public screentest::ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    // Every reading of the event clock is the test's clock.
    meta::ActivityDateCenter::Ensure()->isUseLocalTime = true;
    BuildMainMenu({"panels/SignInGui", "panels/ArtSignInGui"});
  }
  meta::SignInGui* Calendar() { return dynamic_cast<meta::SignInGui*>(Gui().InstanceOf("panels/SignInGui")); }
  meta::ArtSignInGui* Event() {
    return dynamic_cast<meta::ArtSignInGui*>(Gui().InstanceOf("panels/ArtSignInGui"));
  }
  // Opens a calendar afresh (closing what is open first), as a player coming back would.
  void Open(const std::string& name) {
    if (Gui().CurrentlyOpen()) {
      Gui().CloseCurrent();
      Steps(30);
    }
    OpenGui(name);
  }
  engine::UIButton& SignButton() { return *Calendar()->signInBtn; }
  bool Marked(int day) { return Calendar()->signInUnitList[static_cast<size_t>(day)]->gotTag->activeSelf(); }
  int Marks() {
    int n = 0;
    for (int d = 0; d < 7; ++d) n += Marked(d);
    return n;
  }
  std::vector<SignInSlotStatus> Statuses() {
    std::vector<SignInSlotStatus> out;
    for (const auto& slot : Event()->slotList) out.push_back(slot->myStatus);
    return out;
  }
  static std::vector<SignInSlotStatus> Signed(int signed_, bool waitNext) {
    std::vector<SignInSlotStatus> out(7, SignInSlotStatus::CanNot);
    for (int i = 0; i < signed_; ++i) out[static_cast<size_t>(i)] = SignInSlotStatus::IsSigned;
    if (waitNext && signed_ < 7) out[static_cast<size_t>(signed_)] = SignInSlotStatus::WaitSigned;
    return out;
  }
  meta::SignInSlot& Slot(int id) { return *Event()->slotList[static_cast<size_t>(id - 1)]; }
  int32_t Coins() { return save_->GetTotalCollectedCoins(); }
  int32_t Days() { return save_->ExpandSave_Get_cnActivitySignInDay(); }
};

TEST_F(SignInTest, ASignInADayForSevenDaysPaysTheGrowingCoinsOnce) {
  now_ = Local(2021, 6, 12, 9);
  Open("panels/SignInGui");
  EXPECT_TRUE(SignButton().interactable());
  EXPECT_EQ(Marks(), 0);
  int32_t coins = Coins();
  for (int day = 0; day < 7; ++day) {
    SCOPED_TRACE(day);
    now_ = Local(2021, 6, 12 + day, 9);
    Open("panels/SignInGui");
    ASSERT_TRUE(SignButton().interactable());
    Calendar()->SignInBtn_onClick();
    Calendar()->SignInBtn_onClick();  // the same frame: signed once
    // Saved at the press, before the mark has landed.
    coins += meta::SignInGui::kRewards[static_cast<size_t>(day)];
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Days(), day + 1);
    EXPECT_EQ(save_->ExpandSave_Get_cnLastSignInDay(), now_);
    EXPECT_FALSE(SignButton().interactable());
    Steps(40);
    EXPECT_EQ(Marks(), day + 1);
    EXPECT_EQ(TextAt(Calendar()->gameObject(), "Coins/CoinText"), std::to_string(coins));
    // Opened again the same day: nothing more to sign.
    now_ = Local(2021, 6, 12 + day, 23, 59, 59);
    Open("panels/SignInGui");
    EXPECT_FALSE(SignButton().interactable());
    Calendar()->SignInBtn_onClick();
    EXPECT_EQ(Coins(), coins);
  }
  // All seven signed: the next day's press only grows the button.
  now_ = Local(2021, 6, 19, 9);
  Open("panels/SignInGui");
  Calendar()->SignInBtn_onClick();
  Steps(20);
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(Days(), 7);
  EXPECT_FALSE(SignButton().interactable());
}

TEST_F(SignInTest, TheOneButtonCalendarSignsOnlyWhileTheEventRuns) {
  // The event's own window holds both of its ends.
  const struct {
    core::SaveDateTime clock;
    bool may;
  } cases[] = {{Local(2021, 6, 10, 23, 59, 59), false},
               {Local(2021, 6, 11, 0, 0, 0), true},
               {Local(2021, 6, 20, 23, 59, 59), true},
               {Local(2021, 6, 21, 0, 0, 0), false},
               {Local(2024, 3, 10, 12), false}};
  for (const auto& c : cases) {
    now_ = c.clock;
    Open("panels/SignInGui");
    EXPECT_EQ(SignButton().interactable(), c.may) << c.clock.ToRoundTripString();
    Calendar()->SignInBtn_onClick();
    EXPECT_EQ(Days(), c.may ? 1 : 0) << c.clock.ToRoundTripString();
    save_->GetExpandSave() = {};
    save_->Save();
  }
}

TEST_F(SignInTest, TheEventCalendarOpensItsDaysStrictlyInsideTheWindow) {
  const struct {
    core::SaveDateTime clock;
    bool open;
  } cases[] = {{Local(2021, 6, 11, 0, 0, 0), false},
               {Local(2021, 6, 11, 0, 0, 1), true},
               {Local(2021, 6, 20, 23, 59, 58), true},
               {Local(2021, 6, 20, 23, 59, 59), false},
               {Local(2021, 6, 21, 0, 0, 0), false}};
  for (const auto& c : cases) {
    now_ = c.clock;
    Open("panels/ArtSignInGui");
    EXPECT_EQ(Statuses(), Signed(0, c.open)) << c.clock.ToRoundTripString();
    EXPECT_EQ(TextAt(Event()->gameObject(), "Panel/Slots/Day1/Sign/Label"), c.open ? "签 到" : "未签到");
    Slot(1).SignButton_onClick();
    EXPECT_EQ(Days(), c.open ? 1 : 0) << c.clock.ToRoundTripString();
    save_->GetExpandSave() = {};
    save_->Save();
  }
  now_ = Local(2021, 6, 15, 10);
  Open("panels/ArtSignInGui");
  EXPECT_EQ(TextAt(Event()->gameObject(), "Panel/Span"), "活动持续时间: 2021.06.11-2021.06.20");
}

TEST_F(SignInTest, BothCalendarsShareTheirDays) {
  // Three days on the one-button calendar; the event calendar shows them the same day.
  for (int day = 0; day < 3; ++day) {
    now_ = Local(2021, 6, 12 + day, 10);
    Open("panels/SignInGui");
    Calendar()->SignInBtn_onClick();
    Steps(40);
  }
  Open("panels/ArtSignInGui");
  EXPECT_EQ(Statuses(), Signed(3, false));
  now_ = Local(2021, 6, 15, 8);
  Open("panels/ArtSignInGui");
  EXPECT_EQ(Statuses(), Signed(3, true));
  EXPECT_TRUE(Slot(4).effect->activeSelf());
  EXPECT_EQ(Slot(4).baseImg->color, core::UiColor(core::ColorType::ButtonGreen));
  const int32_t coins = Coins();
  Slot(4).SignButton_onClick();
  Slot(4).SignButton_onClick();
  EXPECT_EQ(Coins(), coins + 40);
  EXPECT_EQ(Days(), 4);
  EXPECT_EQ(Slot(4).myStatus, SignInSlotStatus::IsSigned);
  EXPECT_EQ(TextAt(Event()->gameObject(), "Panel/Slots/Day4/Sign/Label"), "已签到");
  EXPECT_EQ(std::count(tracking_->titles.begin(), tracking_->titles.end(), "brq_Activity61_signInCount"), 1);
  // Back on the one-button calendar that day: signed already.
  Open("panels/SignInGui");
  EXPECT_FALSE(SignButton().interactable());
  EXPECT_EQ(Marks(), 4);

  // A day signed elsewhere after the event calendar opened: its press signs nothing more.
  now_ = Local(2021, 6, 16, 8);
  Open("panels/ArtSignInGui");
  ASSERT_EQ(Slot(5).myStatus, SignInSlotStatus::WaitSigned);
  meta::signin::RecordSignIn(*save_, now_, [&] { save_->AddCoinsOutsideOfStage(100); });
  const int32_t after = Coins();
  Slot(5).SignButton_onClick();
  EXPECT_EQ(Coins(), after);
  EXPECT_EQ(Days(), 5);
  EXPECT_EQ(Statuses(), Signed(5, false));
}

TEST_F(SignInTest, DaySevenGivesTheEventCharacterOrItsCoins) {
  const auto used = save_->GetUsedCharacter();
  for (bool owned : {false, true}) {
    SCOPED_TRACE(owned);
    save_->GetExpandSave().cnActivitySignDay = 6;
    save_->GetExpandSave().cnLastSignTime = Local(2021, 6, 16, 10);
    if (owned) save_->AddOwnedCharacter(kCharacter);
    save_->Save();
    now_ = Local(2021, 6, 17, 10);
    Open("panels/ArtSignInGui");
    ASSERT_EQ(Slot(7).myStatus, SignInSlotStatus::WaitSigned);
    // The picture shows what the day gives.
    EXPECT_EQ(Slot(7).showList[2]->activeSelf(), !owned);
    EXPECT_EQ(Slot(7).showList[0]->activeSelf(), owned);
    const int32_t coins = Coins();
    Slot(7).SignButton_onClick();
    EXPECT_TRUE(save_->HasOwnedCharacter(kCharacter));
    EXPECT_EQ(save_->GetUsedCharacter(), used) << "owned, not put to use";
    EXPECT_EQ(Coins(), coins + (owned ? 200 : 0));
    EXPECT_EQ(Days(), 7);
    // The character's picture stays after the signing; the coins' picture gives way to the mark.
    EXPECT_EQ(Slot(7).showList[2]->activeSelf(), !owned);
    EXPECT_EQ(Slot(7).showList[1]->activeSelf(), owned);
  }
}

TEST_F(SignInTest, ADamagedCountOrAProgressFromBeforeTheEventStartsClean) {
  now_ = Local(2021, 6, 15, 10);
  // A count past the last day reads as seven: nothing more to sign on either calendar.
  save_->GetExpandSave().cnActivitySignDay = 12;
  save_->GetExpandSave().cnLastSignTime = Local(2021, 6, 14, 10);
  save_->Save();
  Open("panels/SignInGui");
  EXPECT_EQ(Marks(), 7);
  const int32_t coins = Coins();
  Calendar()->SignInBtn_onClick();
  EXPECT_EQ(Coins(), coins);
  Open("panels/ArtSignInGui");
  EXPECT_EQ(Statuses(), Signed(7, false));
  // A count below zero reads as none signed.
  save_->GetExpandSave().cnActivitySignDay = -4;
  save_->Save();
  Open("panels/SignInGui");
  EXPECT_EQ(Marks(), 0);
  Calendar()->SignInBtn_onClick();
  EXPECT_EQ(Coins(), coins + 10);
  EXPECT_EQ(Days(), 1);

  // Days signed before the window opened start again from the first (the main menu checks too).
  save_->GetExpandSave().cnActivitySignDay = 5;
  save_->GetExpandSave().cnLastSignTime = Local(2021, 6, 1, 10);
  save_->Save();
  Open("panels/MainMenuGui");
  EXPECT_EQ(Days(), 0);
}

}  // namespace
