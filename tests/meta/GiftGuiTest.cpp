// The gift screen on the menu rig: the login lottery (its first draw, its tiers, once a local
// day, presses that come twice), the gift video's coins with and without the screen, the dog
// popups and the gift-pack flag.
#include <gtest/gtest.h>

#include <map>

#include "core/ui/MessagePopup.h"
#include "engine/Random.h"
#include "meta/ScreensFixture.h"
#include "meta/gift/DogMessagePopup.h"
#include "meta/gift/GiftGui.h"
#include "platform/AnalyticsManager.h"

namespace {
using meta::GiftGui;
using screentest::Local;

// Stands in for the platform's advert side: a request is recorded, not played. A typed request
// becomes one string, "code:type", so a test can compare both parts at once.
struct VideoBridge : screens::IMenuBridge {
  std::string AdLock() const override { return "2"; }
  std::string InterProbability() const override { return "0"; }
  std::string GetChannelID() const override { return ""; }
  void ShowVideoAd(const std::string& code) override { videos.push_back(code); }
  void ShowTypedVideoAd(const std::string& code, const std::string& type) override {
    videos.push_back(code + ":" + type);
  }
  void Exit(bool) override {}
  std::vector<std::string> videos;
};

class GiftGuiTest : public screentest::ScreensFixture {
 protected:
  // The base set-up goes first, since it installs the screens and creates the save the menu reads.
  // BuildMainMenu adds the names given here to its own list, so the main menu and the store are in
  // this rig as well.
  void SetUp() override {
    ScreensFixture::SetUp();
    // Adds up the amounts, not the calls: a grant of 20 and one of 40 read as 60. The lambda holds
    // this fixture's pointer, so TearDown has to clear it before the fixture goes.
    screens::MenuServices::incrementEvent = [this](const std::string& name, int32_t by) {
      counted_[name] += by;
    };
    screens::MenuServices::bridge = bridge_;
    BuildMainMenu({"panels/GiftGui"}, {"popups/DogMessagePopup", "popups/DogMessagePopup1"});
  }
  void TearDown() override {
    screens::MenuServices::incrementEvent = nullptr;
    // The random source is shared by the whole process, so a scripted one left in place would
    // decide the draws of later tests.
    engine::Random::SetSource(nullptr);
    ScreensFixture::TearDown();
  }
  GiftGui* Screen() { return dynamic_cast<GiftGui*>(Gui().InstanceOf("panels/GiftGui")); }
  // Looks at the whole parent chain, so an object inside a hidden parent counts as not shown even
  // when its own flag is on.
  bool Shown(const std::string& path) { return Find(Screen()->gameObject(), path)->activeInHierarchy(); }
  int32_t Coins() { return save_->GetTotalCollectedCoins(); }
  // Null when no popup is open and also when the open one is of another type; the callers test for
  // it.
  core::MessagePopup* Message() { return dynamic_cast<core::MessagePopup*>(OpenPopup()); }
  std::string MessageText() { return Message() ? Message()->message->text() : "<no message popup>"; }
  // The lottery button, its confirmation and its button pressed twice (the second press lands
  // while the popup closes); the draw comes 1.5 s later.
  void DrawLottery() {
    Screen()->ReceiveMessage("DayGift", {});
    Screen()->ReceiveMessage("DayGift", {});
    // A failed ASSERT in a helper returns from the helper alone; the calling test carries on with
    // its next line.
    ASSERT_TRUE(StepUntil([&] { return Message() != nullptr; }));
    EXPECT_EQ(MessageText(), "每日登录抽奖得金币！");
    Message()->ButtonClicked(0);
    Message()->ButtonClicked(0);
  }
  // Does not mind if no message is open, and returns once the popup layer is empty, so the next
  // popup a test sees is a new one.
  void CloseMessage() {
    if (Message()) Message()->ButtonClicked(0);
    ASSERT_TRUE(StepUntil([&] { return OpenPopup() == nullptr; }));
  }
  // Builds the expected text from the localized string, so the comparison holds in whatever
  // language the test runs.
  static std::string CoinsBought(int32_t amount) {
    return meta::FormatText(core::Localized::Text("Store.Popup.CoinsBought.Message"),
                            {std::to_string(amount)});
  }

  std::shared_ptr<VideoBridge> bridge_ = std::make_shared<VideoBridge>();
  std::map<std::string, int32_t> counted_;
};

TEST_F(GiftGuiTest, TheLotteryTiersOverEveryDraw) {
  // The first and last r of each tier, then the two values just outside 0 to 99, which pay
  // nothing.
  struct Case {
    int32_t r, coins;
  } edges[] = {{0, 10},  {9, 10},  {10, 20}, {29, 20}, {30, 30}, {69, 30},
               {70, 40}, {89, 40}, {90, 50}, {99, 50}, {-1, 0},  {100, 0}};
  for (const auto& c : edges) EXPECT_EQ(GiftGui::LotteryCoinsFor(c.r), c.coins) << "r = " << c.r;
  std::map<int32_t, int32_t> draws;
  // Counts how many of the hundred draws land on each prize. The sum is 100 + 400 + 1200 + 800 +
  // 500 = 3000, an average of 30 coins a draw.
  for (int32_t r = 0; r < 100; ++r) ++draws[GiftGui::LotteryCoinsFor(r)];
  EXPECT_EQ(draws, (std::map<int32_t, int32_t>{{10, 10}, {20, 20}, {30, 40}, {40, 20}, {50, 10}}));
}

TEST_F(GiftGuiTest, TheFirstDrawGivesFiftyThenOneDrawALocalDay) {
  OpenGui("panels/MainMenuGui");
  // Adds the difference, so the total is 137 whatever a fresh save starts with. A total that is no
  // multiple of ten is needed for the logged value below.
  save_->AddCoinsOutsideOfStage(137 - Coins());
  meta::NotEnoughCoinsPopup::isNotEnoughOpen = true;
  std::vector<std::string> logged;
  // The handler writes to the local list by reference. The subscription is declared after the list
  // and so is destroyed before it.
  auto subscription = platform::AnalyticsManager::onEventLogged().Subscribe(
      [&](const std::string& name, const platform::AnalyticsParameters& p) {
        if (name == "StorePressed") logged.push_back(p.empty() ? "" : p.front().second);
      });
  OpenGui("panels/GiftGui");
  // Opening the screen logs one event with the coins rounded down to tens: 137 gives 130, where
  // rounding to the nearest ten would give 140.
  EXPECT_EQ(logged, std::vector<std::string>{"130"});
  EXPECT_FALSE(meta::NotEnoughCoinsPopup::isNotEnoughOpen);
  EXPECT_EQ(TextAt(Screen()->gameObject(), "Coins/CoinText"), "137");
  EXPECT_TRUE(Shown("Lottery/Button"));
  EXPECT_FALSE(Shown("Lottery/Taken"));

  DrawLottery();
  // These 60 steps end short of the delay and the 35 after them pass it, so the two checks close
  // in on the moment of the grant.
  Steps(60);
  EXPECT_EQ(Coins(), 137) << "nothing before the 1.5 s";
  Steps(35);
  // 137 + 50. No random source is set yet, so the fifty comes from this being the save's first
  // draw, which the first-day value then marks as used.
  EXPECT_EQ(Coins(), 187);
  EXPECT_EQ(save_->ExpandSave_Get_FirstDay(), 1);
  EXPECT_EQ(counted_["CoinsPurchased"], 50);
  EXPECT_EQ(MessageText(), CoinsBought(50));
  ASSERT_TRUE(StepUntil([&] { return Gui().CurrentlyOpen() == Hub(); })) << "back to the previous screen";
  Steps(60);
  EXPECT_EQ(MessageText(), CoinsBought(50)) << "the menu coming back leaves the message open";
  CloseMessage();
  EXPECT_EQ(Coins(), 187) << "one draw for two presses";

  // The rest of the day the lottery is not offered, and a press that still reaches it draws nothing.
  OpenGui("panels/GiftGui");
  EXPECT_FALSE(Shown("Lottery/Button"));
  EXPECT_TRUE(Shown("Lottery/Taken"));
  Screen()->ReceiveMessage("DayGift", {});
  Screen()->GiftCoins();
  // Longer than the 95 steps a real draw needed, so a late grant would show up here.
  Steps(120);
  EXPECT_EQ(OpenPopup(), nullptr);
  EXPECT_EQ(Coins(), 187);

  // The next local day offers it again (seen within the second), now on its tiers: r = 0 is 10.
  now_ = Local(2024, 3, 11, 0, 0, 1);
  Steps(65);
  EXPECT_TRUE(Shown("Lottery/Button"));
  // Set after the first draw, which does not depend on it. With r = 0 the total goes from 187 to
  // 197.
  engine::Random::SetSource([] { return 0u; });
  DrawLottery();
  Steps(95);
  EXPECT_EQ(Coins(), 197);
  EXPECT_EQ(MessageText(), CoinsBought(10));
  EXPECT_EQ(engine::Settings::GetString(GiftGui::LotteryDayKey), "2024-03-11");
}

TEST_F(GiftGuiTest, LeavingBeforeTheDrawStillGrantsItAndStaysWhereThePlayerWent) {
  OpenGui("panels/MainMenuGui");
  OpenGui("panels/GiftGui");
  const int32_t before = Coins();
  DrawLottery();
  // Two steps are far less than the delay, so the screen is left while the draw is still pending.
  Steps(2);
  Screen()->ButtonBackToPreviousScreen();
  ASSERT_TRUE(StepUntil([&] { return Gui().CurrentlyOpen() == Hub(); }));
  OpenGui("panels/StoreGui");
  Steps(100);
  EXPECT_EQ(Coins(), before + 50);
  EXPECT_EQ(MessageText(), CoinsBought(50));
  // Gives the automatic return to the previous screen, seen after a normal draw, time to happen;
  // the store must still be open afterwards.
  Steps(30);
  EXPECT_EQ(Gui().CurrentlyOpen(), Gui().InstanceOf("panels/StoreGui"))
      << "a screen that has gone moves nothing";
}

TEST_F(GiftGuiTest, AGiftVideoPaysTwentyWithOrWithoutTheScreen) {
  OpenGui("panels/GiftGui");
  Screen()->ReceiveMessage("ButtonVideoGift", {});
  EXPECT_EQ(bridge_->videos, std::vector<std::string>{"dayGift:dayGift"});
  // Read after the video was asked for, so the 20 coins below come from the watched report alone.
  // The test makes that report itself, as the bridge plays nothing.
  const int32_t before = Coins();
  ASSERT_TRUE(GiftGui::VideoGiftWatched(GiftGui::VideoGiftCoins));
  EXPECT_EQ(Coins(), before + 20);
  EXPECT_EQ(TextAt(Screen()->gameObject(), "Coins/CoinText"), std::to_string(before + 20));
  ASSERT_TRUE(StepUntil([&] { return Message() != nullptr; }));
  EXPECT_EQ(MessageText(),
            meta::FormatText(core::Localized::Text("Popup.Generic.RewardVideoSucces"), {"20"}));
  CloseMessage();
  EXPECT_EQ(Gui().CurrentlyOpen(), Screen()) << "the screen stays open";
  EXPECT_EQ(counted_["CoinsPurchased"], 20);
  // The doubled coins of a video come with no message; an amount that is no number grants nothing.
  Screen()->ReceiveMessage("addcoin_double", std::string("40"));
  Screen()->ReceiveMessage("addcoin_double", std::string("forty"));
  Steps(10);
  // 20 from the gift video plus 40 from the doubled coins; "forty" adds nothing to the total or to
  // the counter.
  EXPECT_EQ(Coins(), before + 60);
  EXPECT_EQ(OpenPopup(), nullptr);
  EXPECT_EQ(counted_["CoinsPurchased"], 60);

  // The screen gone (a scene change): its slot reads empty and the coins still arrive.
  engine::GameObject::DestroyImmediate(root_);
  // Cleared along with the object, so that nothing goes on using the destroyed menu. From here on
  // the test calls static members of the screen, not Screen().
  root_ = nullptr;
  EXPECT_FALSE(GiftGui::instance);
  ASSERT_TRUE(GiftGui::VideoGiftWatched(GiftGui::VideoGiftCoins));
  EXPECT_EQ(Coins(), before + 80);
  EXPECT_EQ(counted_["CoinsPurchased"], 80);
}

TEST_F(GiftGuiTest, TheCharacterScreensDogButtonsOpenPopupsThatAnswerOncePerOpening) {
  // The rig from SetUp has no character screen, so it is replaced by one that does.
  engine::GameObject::DestroyImmediate(root_);
  BuildMainMenu({"panels/CharacterSelectGui"}, {"popups/DogMessagePopup", "popups/DogMessagePopup1"});
  OpenGui("panels/CharacterSelectGui");
  auto* characters = Gui().CurrentlyOpen()->gameObject();
  struct Case {
    bool ownsDog;
    const char* popup;
    int32_t coins;
  } cases[] = {{false, "popups/DogMessagePopup", 0},
               {true, "popups/DogMessagePopup1", 300},
               {true, "popups/DogMessagePopup1", 300} /* at every opening */};
  for (const auto& c : cases) {
    // Ownership is not taken back between rows, so the row without the dog has to come first.
    if (c.ownsDog) save_->AddOwnedCharacter(core::CharacterId::Dog);
    Steps(1);
    ASSERT_EQ(Find(characters, "Dog/HaveDog")->activeSelf(), c.ownsDog);
    ASSERT_EQ(Find(characters, "Dog/NoDog")->activeSelf(), !c.ownsDog);
    // With the key removed, the "OK" found below must have been written by this opening and not by
    // an earlier row.
    engine::Settings::DeleteKey(meta::DogMessagePopup::DogGiftKey);
    const int32_t before = Coins();
    Click(Find(characters, c.ownsDog ? "Dog/HaveDog" : "Dog/NoDog"));
    ASSERT_TRUE(StepUntil([&] { return OpenPopup() == Popups().InstanceOf(c.popup); })) << c.popup;
    auto* popup = OpenPopup();
    popup->ReceiveMessage("ok", {});
    popup->ReceiveMessage("ok", {});  // while it shrinks out
    EXPECT_EQ(Coins(), before + c.coins) << c.popup;
    EXPECT_EQ(engine::Settings::GetString(meta::DogMessagePopup::DogGiftKey), "OK");
    // The last two rows use the same popup: if it were still closing, the next row's wait would
    // take the old opening for the new one.
    ASSERT_TRUE(StepUntil([&] { return OpenPopup() == nullptr; })) << c.popup;
  }
}

TEST_F(GiftGuiTest, TheGiftPackFlagHidesTheMenusGiftButton) {
  engine::GameObject::DestroyImmediate(root_);
  OpenMainMenu();
  auto* button = Find(Hub()->gameObject(), "GiftButton");
  // -1 stands for a key that was never set. Only the value 1 hides the button; a missing key, 0
  // and 2 leave it visible.
  for (int flag : {-1, 0, 2}) {
    if (flag >= 0) engine::Settings::SetInt("Libao", flag);
    Steps(1);
    EXPECT_TRUE(button->activeSelf()) << flag;
  }
  engine::Settings::SetInt("Libao", 1);
  // The menu is not reopened: one step is enough for the open hub to pick up the new flag.
  Steps(1);
  EXPECT_FALSE(button->activeSelf());
}

}  // namespace
