// The character screen in the main-menu scene: the label and price rule, buying with coins
// (short, enough, pressed twice) and the run that follows wearing the character, a video grant
// only for the screen's own request, and the bounds of the list.
#include "app/MenuScreensFixture.h"
#include "core/language/LocalizedText.h"
#include "core/logging/DebugMode.h"
#include "core/registries/Database.h"
#include "core/util/InternetChecker.h"
#include "engine/SceneManager.h"
#include "gameplay/GameController.h"
#include "gameplay/RunServices.h"
#include "gameplay/view/Ball.h"
#include "gameplay/view/BallSpriteAnimation.h"
#include "screens/MenuServices.h"
#include "screens/characters/CharacterSelectGui.h"

namespace apptest {
namespace {

using core::CharacterId;
using screens::CharacterOffer;
using screens::CharacterSelectGui;
constexpr const char* kCharacters = "panels/CharacterSelectGui";

// One input to CharacterOffer::Of with the label and price expected from it; an empty price goes
// with a label that names no amount.
struct LabelCase {
  CharacterId id;
  const char* shownName;
  bool zodiac;
  const char* label;
  std::optional<int32_t> price;
};

// The label and the price have to agree: "888金币" comes with 888, "暂不出售" with no price. For Snake
// the shown name decides, since "蛇" costs 888 while "Snake" is not for sale; for Amigo both names
// give 200.
TEST(CharacterOfferTest, ThePriceComesFromTheCharacterByTheLabelRule) {
  const LabelCase cases[] = {
      {CharacterId::Amigo, "阿米哥", false, "200金币", 200},
      {CharacterId::Amigo, "Amigo", false, "200金币", 200},  // the language of the name changes nothing
      {CharacterId::SantaClaus, "圣诞雪人", false, "500金币", 500},
      {CharacterId::GodOfWealth, "财神", false, "暂不出售", std::nullopt},
      {CharacterId::Snake, "蛇", true, "888金币", 888},
      {CharacterId::Snake, "Snake", true, "暂不出售", std::nullopt},
      {CharacterId::Rat, "鼠", true, "暂不出售", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto offer = CharacterOffer::Of(c.id, c.shownName, c.zodiac);
    EXPECT_EQ(offer.label, c.label) << c.shownName;
    EXPECT_EQ(offer.price, c.price) << c.shownName;
  }
}

// Keeps only the title of each tracking call, in order, so that a test can count how often an
// event was sent.
class Tracking : public gameplay::ITrackingPoints {
 public:
  void TriggerManDian(const std::string& title, const std::string&, const std::string&) override {
    titles.push_back(title);
  }
  std::vector<std::string> titles;
};

// The ad facade of a device whose videos end when the test says so.
class HeldVideos : public screens::IMenuAdverts {
 public:
  void LoadRewardVideo(std::function<void(bool)>) override {}
  bool IsRewardVideoLoaded() override { return true; }
  // Holds the callback instead of answering. A non-empty pending therefore means that the screen
  // has asked for a video, and the test ends that video by calling it with a result.
  void ShowRewardVideo(std::function<void(platform::VideoFinishedResult, int32_t)> result) override {
    pending = std::move(result);
  }
  void LoadInterstitial() override {}
  void LoadOfferWall() override {}
  void LaunchOfferWall(const std::string&) override {}
  void RefreshCoinRewards(const std::function<void(int32_t)>&) override {}
  void LoadVideoAd() override {}
  void ShowVideoAd(std::function<void()>) override {}
  std::function<void(platform::VideoFinishedResult, int32_t)> pending;
};

class CharacterSelectGuiTest : public MenuScreensFixture {
 protected:
  void SetUp() override {
    MenuScreensFixture::SetUp();
    tracking_ = std::make_shared<Tracking>();
    gameplay::RunServices::tracking = tracking_;
  }
  // The services are static and would outlive the test, so both are cleared before the base
  // fixture takes the app down.
  void TearDown() override {
    gameplay::RunServices::tracking = nullptr;
    screens::MenuServices::adverts = nullptr;
    MenuScreensFixture::TearDown();
  }
  // Waits for the opening animation to end, so that presses meet a settled screen. Returns null
  // when the screen did not open, which callers assert on first.
  CharacterSelectGui* OpenCharacters() {
    auto* screen = Open<CharacterSelectGui>(kCharacters, 60);
    if (screen)
      StepUntil([&] { return screen->animationType == CharacterSelectGui::AnimationState::None; }, 120);
    return screen;
  }
  // Pages to a character as the pager would.
  void ShowCharacter(CharacterSelectGui* screen, CharacterId id) {
    // The index in characterList is also the page number. An id that is not in the list moves
    // nothing, and the check at the end then fails.
    for (size_t i = 0; i < screen->characterList.size(); ++i)
      if (screen->characterList[i]->id == id) {
        screen->scrollRectSnapComponent->SetSelectedID(static_cast<int>(i));
        screen->EndScrolling(static_cast<int>(i));
      }
    ASSERT_EQ(screen->CharacterOnShow(), id);
  }
  static std::string Label(CharacterSelectGui* s) { return s->buyButtonText->text(); }
  // Reads the newest entry of the popup history; the result is empty both when there is no entry
  // and when the entry carries no data.
  static core::PanelData PopupData() {
    auto& history = Menu()->popupLayer->panelHistory;
    return history.empty() ? std::nullopt : history.back().panelData;
  }
  std::shared_ptr<Tracking> tracking_;
};

// Runs the purchase at 499 coins, then at exactly 500, then once more when the character is
// already owned, and finally starts a level to see the choice reach the ball.
TEST_F(CharacterSelectGuiTest, BuyingForCoinsGrantsOnceAndTheNextRunWearsTheCharacter) {
  engine::Localization::SetDeviceCulture("zh_CN.UTF-8");
  LoadMenu([](core::SaveManager& save) {
    save.RegisterTutorialCompleted();
    // The amount is worked out from the current balance so that 499 coins remain, one below
    // SantaClaus's price of 500.
    save.ReduceCoins(save.GetTotalCollectedCoins() - 499);
  });
  auto* screen = OpenCharacters();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->CharacterOnShow(), CharacterId::Blob) << "the used character's page";
  EXPECT_EQ(Label(screen), core::Localized::Text("Characterselect.Button.Select"));

  ShowCharacter(screen, CharacterId::SantaClaus);
  EXPECT_EQ(Label(screen), "500金币");
  Press(screen, "Buy");
  ASSERT_TRUE(StepUntil([] { return Menu()->popupLayer->CurrentlyOpen() != nullptr; }, 100));
  const auto data = PopupData();
  ASSERT_TRUE(data);
  // The popup is handed the missing amount, 500 - 499 = 1, while the character and the coins stay
  // untouched.
  EXPECT_EQ(*core::HandOffValue<int32_t>(*data, "difference"), 1);
  EXPECT_FALSE(Save().HasOwnedCharacter(CharacterId::SantaClaus));
  EXPECT_EQ(Save().GetTotalCollectedCoins(), 499);
  // The popup is closed and given 30 frames to go before the screen behind it is pressed again.
  Menu()->popupLayer->CloseCurrent();
  engine_.StepFrames(30);

  // 499 + 1 = 500 meets the price exactly, so a balance equal to the price is enough and the
  // purchase leaves 0.
  Save().AddCoinsOutsideOfStage(1);
  Press(screen, "Buy");
  Press(screen, "Buy");  // the second press finds it owned and only selects it
  EXPECT_TRUE(Save().HasOwnedCharacter(CharacterId::SantaClaus));
  EXPECT_EQ(Save().GetUsedCharacter(), CharacterId::SantaClaus);
  EXPECT_EQ(Save().GetTotalCollectedCoins(), 0);
  EXPECT_EQ(Label(screen), core::Localized::Text("Characterselect.Button.Select"));
  // One title of each kind over all three presses: the press that fell short sends neither, and
  // the repeated one adds no second buy or use.
  EXPECT_EQ(std::count(tracking_->titles.begin(), tracking_->titles.end(), "brq_cn_snowSkin_buy"), 1);
  EXPECT_EQ(std::count(tracking_->titles.begin(), tracking_->titles.end(), "brq_cn_snowSkin_use"), 1);

  // The next run's ball wears it.
  const auto* db = core::Database::Instance();
  const std::string face = db->GetBallPrefab(CharacterId::SantaClaus).spriteResourceName;
  core::HandOffTable table;
  table[gameplay::GameController::StageDataKey] =
      gameplay::StageData(db->levelPacks[0].levelResources[0], 0, 0);
  core::SceneLoader::LoadLevel(core::Scenes::Ingame, false, table, false);
  ASSERT_TRUE(StepUntil(
      [] {
        // The controller may not exist yet while the scene loads, so it is tested for null before
        // its state is read.
        auto* g = gameplay::GameController::Instance();
        return g && g->state == gameplay::GameState::BallAppeared;
      },
      400));
  auto* ball = engine::SceneManager::FindObjectOfType<gameplay::Ball>();
  ASSERT_NE(ball, nullptr);
  auto* faces = ball->gameObject()->GetComponentInChildren<gameplay::BallSpriteAnimation>();
  ASSERT_NE(faces, nullptr);
  ASSERT_FALSE(faces->baseSprites.empty());
  // The sprite key is matched against the character's id name; the prefab's resource name in face
  // only serves the failure message.
  EXPECT_NE(faces->baseSprites.front()->key.find(std::string(core::CharacterIdName(CharacterId::SantaClaus))),
            std::string::npos)
      << faces->baseSprites.front()->key << " is not " << face;
}

// Follows the screen's open request through its life: none, one for Cat that is dismissed, one
// that completes, and one for Fox that is left behind when the screen closes.
TEST_F(CharacterSelectGuiTest, AVideoGrantsOnlyTheCharacterThisScreenAskedFor) {
  auto videos = std::make_shared<HeldVideos>();
  screens::MenuServices::adverts = videos;
  // Replaces the connection check with one that always succeeds, so the result does not depend on
  // the machine's network. The resolver is static and is reset at the end.
  core::InternetChecker::SetResolver([](const std::string&) { return true; });
  LoadMenu();
  auto* screen = OpenCharacters();
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(screen->VideoCharacterGranted(CharacterId::Cat)) << "nothing was asked for";
  EXPECT_FALSE(Save().HasOwnedCharacter(CharacterId::Cat));

  ShowCharacter(screen, CharacterId::Cat);
  Press(screen, "BuySelectedCharacterWithVideo");
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(videos->pending); }, 300));
  // Refused although a request is open, because that request is for Cat.
  EXPECT_FALSE(screen->VideoCharacterGranted(CharacterId::Owl)) << "another character than the one asked for";
  videos->pending(platform::VideoFinishedResult::Dismissed, 0);
  EXPECT_FALSE(Save().HasOwnedCharacter(CharacterId::Cat)) << "a video closed early grants nothing";
  // Without this the next wait would succeed at once on the callback of the video already
  // dismissed.
  videos->pending = nullptr;
  Press(screen, "BuySelectedCharacterWithVideo");
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(videos->pending); }, 300));
  videos->pending(platform::VideoFinishedResult::Completed, 0);
  EXPECT_TRUE(Save().HasOwnedCharacter(CharacterId::Cat));
  EXPECT_EQ(Save().GetUsedCharacter(), CharacterId::Cat);
  // The completed video used up the request, so a second report for the same character is refused.
  EXPECT_FALSE(screen->VideoCharacterGranted(CharacterId::Cat)) << "one grant per video";

  // A request still open when the screen goes is dropped.
  ShowCharacter(screen, CharacterId::Fox);
  videos->pending = nullptr;
  Press(screen, "BuySelectedCharacterWithVideo");
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(videos->pending); }, 300));
  Press(screen, "Back");
  ASSERT_TRUE(StepUntil([&] { return OpenMenuScreen() != screen; }, 300));
  // The callback outlives the screen that passed it in, so calling it now must neither grant Fox
  // nor rely on that screen.
  videos->pending(platform::VideoFinishedResult::Completed, 0);
  EXPECT_FALSE(Save().HasOwnedCharacter(CharacterId::Fox));
  core::InternetChecker::SetResolver(nullptr);
}

TEST_F(CharacterSelectGuiTest, AnUnofferedUsedCharacterShowsTheFirstPageAndBuyAllNeedsTheDebugSwitch) {
  // The platform hook is static, so the old one is kept here and put back at the end of the test.
  const auto platformType = core::Database::platformType;
  core::Database::platformType = [] { return std::optional<int32_t>(8); };  // iOS: GodOfWealth is not offered
  LoadMenu([](core::SaveManager& save) {
    save.AddOwnedCharacter(CharacterId::GodOfWealth);
    save.SetUsedCharacter(CharacterId::GodOfWealth);
  });
  auto* screen = OpenCharacters();
  ASSERT_NE(screen, nullptr);
  // A used character that is not in the list gives the list's size, one past the last page, and
  // the screen then shows page 0.
  EXPECT_EQ(screen->UsedCharacterPage(), static_cast<int>(screen->characterList.size()));
  EXPECT_EQ(screen->CharacterOnShow(), screen->characterList.front()->id);

  Press(screen, "BuyAll");
  EXPECT_FALSE(Save().HasOwnedCharacter(CharacterId::Cat));
  Ulvat::DebugMode::SetIsDebug(true);
  Press(screen, "BuyAll");
  // Switched off right after the press, since the switch is static and would stay on for later
  // tests.
  Ulvat::DebugMode::SetIsDebug(false);
  EXPECT_TRUE(Save().HasOwnedCharacter(CharacterId::Cat));
  core::Database::platformType = platformType;
}

}  // namespace
}  // namespace apptest
