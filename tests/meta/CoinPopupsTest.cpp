#include <gtest/gtest.h>

#include "meta/ScreensFixture.h"

namespace {
using core::DailyChallengeDifficulty;
using screentest::GameSceneRecorder;

class CoinPopupsTest : public screentest::ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    BuildMainMenu();
  }
  // Opens a popup with a table and waits until it shows.
  core::MenuPanel* Show(const std::string& name, core::HandOffTable table) {
    Popups().OpenPanel(name, std::move(table), 0);
    EXPECT_TRUE(StepUntil([&] { return OpenPopup() == Popups().InstanceOf(name); }));
    return OpenPopup();
  }
  static std::string Localized(const std::string& key, const std::string& value) {
    return meta::FormatText(core::Localized::Text(key), {value});
  }
};

TEST_F(CoinPopupsTest, WhatEachPopupSays) {
  save_->BallKilledOnDaily(DailyChallengeDifficulty::Easy, {10, 0}, 40);
  auto* missing = Show("popups/NotEnoughCoinsPopup", {{"difference", 35}});
  EXPECT_EQ(TextAt(missing->gameObject(), "Window/Message"),
            Localized("Slotmachine.Popup.DontHaveCoins.Message", "35"));
  EXPECT_EQ(TextAt(missing->gameObject(), "Window/Daily/Percent"), "40%");
  EXPECT_FALSE(dynamic_cast<meta::NotEnoughCoinsPopup*>(missing)->needsBackground);

  struct Case {
    const char* popup;
    core::HandOffTable table;
    const char* path;
    std::string text;
  } cases[] = {
      {"popups/DailyGetCoins",
       {{"Coins", 0}},
       "Window/Message",
       core::Localized::Text("DailyChallenge.GetCoinsUpper")},
      {"popups/DailyGetCoins",
       {{"Coins", 20}},
       "Window/Message",
       core::Localized::Text("DailyChallenge.GetCoins") + ":20"},
      {"popups/PackLockedPopup",
       {{"stars", 30}, {"collectedStars", 12}, {"levelPackNumber", 2}},
       "Window/Message",
       Localized("StageSelect.PackLockedPopup.Message", "18")},
      {"popups/PackLockedPopup",
       {{"stars", 30}, {"collectedStars", 12}, {"levelPackNumber", 2}},
       "Window/Stars/StarsText",
       "12/30"},
      // Locked by its own rule with the stars already there: never a negative count.
      {"popups/PackLockedPopup",
       {{"stars", 12}, {"collectedStars", 20}, {"levelPackNumber", 1}},
       "Window/Message",
       Localized("StageSelect.PackLockedPopup.Message", "0")},
  };
  for (auto& c : cases) {
    Popups().CloseCurrent();
    ASSERT_TRUE(StepUntil([&] { return OpenPopup() == nullptr; }));
    auto* popup = Show(c.popup, c.table);
    EXPECT_EQ(TextAt(popup->gameObject(), c.path), c.text) << c.popup;
  }
}

TEST_F(CoinPopupsTest, ThePackUnlockedCountUp) {
  auto* popup =
      Show("popups/PackUnlockedPopup", {{"neededStars", 5}, {"levelPackName", std::string("Candy Dusk")}});
  EXPECT_EQ(TextAt(popup->gameObject(), "Window/PackName"), "Candy Dusk");
  std::vector<std::string> seen;
  for (int i = 0; i < 90; ++i) {
    const auto text = TextAt(popup->gameObject(), "Window/Stars/StarsText");
    if (seen.empty() || seen.back() != text) seen.push_back(text);
    Steps(1);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"0/5", "1/5", "2/5", "3/5", "4/5", "5/5"}));

  Popups().CloseCurrent();
  ASSERT_TRUE(StepUntil([&] { return OpenPopup() == nullptr; }));
  popup = Show("popups/PackUnlockedPopup", {{"neededStars", 0}});
  Steps(5);
  EXPECT_EQ(TextAt(popup->gameObject(), "Window/Stars/StarsText"), "0/0");
  Popups().CloseCurrent();
  ASSERT_TRUE(StepUntil([&] { return OpenPopup() == nullptr; }));
  popup = Show("popups/PackUnlockedPopup", {{"neededStars", 5}, {"withoutStars", true}});
  EXPECT_FALSE(Find(popup->gameObject(), "Window/Stars")->activeSelf());
}

TEST_F(CoinPopupsTest, FromMissingCoinsToTheDailyRunOrTheStore) {
  // No difficulty chosen today: the difficulty screen, and the popup's flag is cleared.
  meta::NotEnoughCoinsPopup::isNotEnoughOpen = true;
  auto* popup = Show("popups/NotEnoughCoinsPopup", {{"difference", 10}});
  popup->ReceiveMessage("ButtonDailyChallengePressed", {});
  ASSERT_TRUE(
      StepUntil([&] { return Gui().CurrentlyOpen() == Gui().InstanceOf("panels/DifficutlySelectGui"); }));
  EXPECT_FALSE(meta::NotEnoughCoinsPopup::isNotEnoughOpen);
  EXPECT_EQ(OpenPopup(), nullptr);

  // The store opens about 0.7 s after the press, once the popup has gone.
  popup = Show("popups/NotEnoughCoinsPopup", {{"difference", 10}});
  popup->ReceiveMessage("ButtonStorePressed", {});
  const double pressed = engine::Time::unscaledTime();
  ASSERT_TRUE(StepUntil([&] { return Gui().CurrentlyOpen() == Gui().InstanceOf("panels/StoreGui"); }));
  EXPECT_GE(engine::Time::unscaledTime() - pressed, 0.7);
  EXPECT_EQ(OpenPopup(), nullptr);
  EXPECT_FALSE(Find(Gui().CurrentlyOpen()->gameObject(), "VideoButton")->activeSelf());
  EXPECT_EQ(tracking_->titles.back(), "brq_store_enter");

  // With a difficulty chosen: straight into the daily run at that difficulty's coins.
  save_->SetDailyChallengeDifficulty(DailyChallengeDifficulty::Easy);
  popup = Show("popups/NotEnoughCoinsPopup", {{"difference", 10}});
  popup->ReceiveMessage("ButtonDailyChallengePressed", {});
  ASSERT_TRUE(WaitForRun());
  const auto* daily =
      core::HandOffValue<gameplay::DailyChallengeData>(GameSceneRecorder::runs[0], "dailyChallenge");
  ASSERT_NE(daily, nullptr);
  EXPECT_EQ(daily->difficulty, DailyChallengeDifficulty::Easy);
  EXPECT_EQ(daily->numberOfCoins, 10);
}

}  // namespace
