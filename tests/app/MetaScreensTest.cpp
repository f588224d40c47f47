// The meta-game's machines as a player reaches them: from the main menu's buttons (not the
// coming-soon popup) into each screen, played there with taps on the drawn screen. With
// META_SHOTS=<folder> the frames looked at are kept there as PNG pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "app/RunLauncher.h"
#include "core/registries/RegistryTemplates.h"
#include "core/save/SaveManager.h"
#include "core/scenes/MenuController.h"
#include "core/scenes/SceneLoader.h"
#include "core/ui/CoreLayoutKinds.h"
#include "core/ui/MenuSystem.h"
#include "core/ui/PanelManager.h"
#include "engine/AppPaths.h"
#include "engine/Engine.h"
#include "engine/Localization.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "gameplay/GameController.h"
#include "meta/DailyEventController.h"
#include "meta/MetaFixture.h"
#include "meta/MetaSetup.h"
#include "meta/bandit/OneArmGui.h"
#include "meta/gift/GiftGui.h"
#include "meta/signin/ArtSignInGui.h"
#include "meta/signin/SignInGui.h"
#include "meta/vending/SlotmachineGui.h"
#include "screens/LevelSelectGui.h"
#include "screens/MainMenuGui.h"
#include "screens/ScreensSetup.h"
#include "screens/ingame/GameGuiController.h"
#include "screens/results/ResultsGui.h"
#include "support/InputSteps.h"
#include "support/ScreenTour.h"
#include "support/TempFolder.h"

namespace {

// Plays the meta-game screens on a headless engine over a private data folder. SetUp points
// settings and save at that folder and registers layouts and scenes, Launch loads scene 0 and
// steps until the menu is ready, and OpenFromMenu taps a button and returns the screen that then
// stands on the menu's screen layer. The tests tap objects found by path and compare the save with
// values read beforehand. Frames pass only when the engine is stepped, so waits are frame counts
// with a limit. Scene registrations, the clock and the data folder are process-wide, so TearDown
// has to put them back.
class MetaScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Read before the switch below, since TearDown needs the earlier folder to restore it.
    saved_ = engine::AppPaths::DataFolder();
    engine::AppPaths::SetDataFolder(data_.path());
    engine::Settings::Reload();
    engine::Localization::Reset();
    meta::DailyEventController::ResetShared();
    core::RegistryTemplates::Register();
    core::RegisterCoreLayoutKinds();
    screens::Install();
    meta::Install();
    app::RunLauncher::RegisterScenes({});
    testsupport::ScreenTour::CompleteTutorial();
  }
  void TearDown() override {
    // The scenes go down first, while their registrations and the private folder are still in
    // place. The folder is restored near the end, so anything written during shutdown stays out of
    // the real one.
    engine::SceneManager::Shutdown();
    for (int i : {0, 1, 2, 3, 4}) engine::SceneManager::Unregister(i);
    meta::DailyEventController::ResetShared();
    meta::ActivityDateCenter::ResetShared();
    core::SaveManager::SetDailyEvents(nullptr);
    // The calendar test replaces this clock; left in place, it would make later tests run in June
    // 2021.
    core::SaveManager::localNow = &core::SaveDateTime::Now;
    engine::AppPaths::SetDataFolder(saved_);
    engine::Settings::Reload();
  }
  // Checks before each step, so a condition that already holds costs no frame, and once more after
  // the last one: a limit of 120 means at most 120 steps and 121 checks.
  bool StepUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      engine_.Step();
    }
    return done();
  }
  static core::MenuSystem* Menu() {
    auto* menu = core::MenuController::Instance();
    return menu ? menu->menuSystem.get() : nullptr;
  }
  static core::MenuPanel* OpenScreen() { return Menu() ? Menu()->guiLayer->CurrentlyOpen() : nullptr; }
  static core::MenuPanel* OpenPopup() { return Menu() ? Menu()->popupLayer->CurrentlyOpen() : nullptr; }
  // Null when another screen is on top as well as when there is no menu, so a non-null result also
  // tells that the main menu is the current screen.
  static screens::MainMenuGui* Hub() { return dynamic_cast<screens::MainMenuGui*>(OpenScreen()); }
  static bool MenuReady() { return testsupport::ScreenTour::StageSelectReady(); }
  void Launch() {
    engine::SceneManager::LoadScene(0);
    ASSERT_TRUE(StepUntil([&] { return MenuReady(); }, 60 * 16));
  }
  // Walks the path one name at a time: "Machine/Body/Free" looks up Machine, then Body in it, then
  // Free in that. A name that isn't found ends the walk with null, which Tap reports.
  static engine::GameObject* At(engine::GameObject* from, const std::string& path) {
    engine::GameObject* o = from;
    size_t start = 0;
    while (o) {
      const size_t slash = path.find('/', start);
      o = o->FindChild(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
      if (slash == std::string::npos) break;
      start = slash + 1;
    }
    return o;
  }
  void Tap(engine::GameObject* o) {
    // An assertion here leaves only this helper; the calling test carries on after the failed tap.
    ASSERT_NE(o, nullptr);
    testsupport::Tap(engine_, o);
  }
  // Taps a main-menu button and waits for the screen it opens.
  template <class Screen>
  Screen* OpenFromMenu(const std::string& button) {
    Tap(At(Hub()->gameObject(), button));
    Screen* screen = nullptr;
    // The condition also stores the cast pointer, so the screen returned is the one seen at the
    // last check. After a timeout it is null, which is why callers assert on the result.
    EXPECT_TRUE(StepUntil([&] { return (screen = dynamic_cast<Screen*>(OpenScreen())) != nullptr; }, 120))
        << button << " opens its screen";
    EXPECT_EQ(OpenPopup(), nullptr) << "no coming-soon popup";
    engine_.StepFrames(30);
    return screen;
  }
  void Shot(const std::string& name) {
    const char* folder = std::getenv("META_SHOTS");
    if (!folder) return;
    ASSERT_TRUE(engine_.renderer()->Screenshot(std::filesystem::path(folder) / (name + ".png")));
  }
  core::SaveManager* Save() { return core::SaveManager::Instance(); }

  testsupport::TempFolder data_;
  std::filesystem::path saved_;
  // Declared after data_, so it is destroyed first and the engine is gone before its folder is.
  engine::Engine engine_{engine::EngineOptions{.headless = true, .width = 1280, .height = 720}};
};

TEST_F(MetaScreensTest, TheBanditFromTheMenuThroughAFreeSpinToItsPrize) {
  Launch();
  auto* bandit = OpenFromMenu<meta::OneArmGui>("OneArmButton");
  ASSERT_NE(bandit, nullptr);
  Shot("bandit-idle");
  const int32_t coins = Save()->GetTotalCollectedCoins();
  auto* machine = bandit->oneAramMachine.get();
  Tap(At(bandit->gameObject(), "Machine/Body/Free"));
  // The free draw is used up by the tap itself, long before the reels settle.
  EXPECT_FALSE(Save()->DailyChallengeSave_Get_dayCanDrawLottery());
  engine_.StepFrames(10);
  Shot("bandit-spin-1");
  engine_.StepFrames(7);
  Shot("bandit-spin-2");
  Tap(At(bandit->gameObject(), "Machine/Reels/Stop"));
  engine_.StepFrames(40);
  Shot("bandit-slowing");
  // Up to 1200 frames, because the reels come to rest some time after Stop is tapped.
  ASSERT_TRUE(StepUntil([&] { return machine->handler->AllSettled(); }, 60 * 20));
  engine_.StepFrames(2);
  Shot("bandit-settled");
  EXPECT_EQ(Save()->GetTotalCollectedCoins(), coins) << "nothing is granted before the collection";
  Tap(At(bandit->gameObject(), "Machine/Reels/Collect"));
  engine_.StepFrames(30);
  EXPECT_GT(Save()->GetTotalCollectedCoins(), coins) << "the first reel always pays coins";
  Shot("bandit-after");
}

}  // namespace

namespace {

TEST_F(MetaScreensTest, TheVendingMachineFromTheMenuRollsAndShowsItsCharacter) {
  Launch();
  auto* vending = OpenFromMenu<meta::SlotmachineGui>("LotteryButton");
  ASSERT_NE(vending, nullptr);
  Shot("vending-short");
  // The coins go straight into the save while the screen is already open, so the machine and the
  // coin display are refreshed by hand before the spin.
  Save()->AddCoinsOutsideOfStage(400);
  vending->InitMachine();
  vending->RefreshCoins();
  engine_.StepFrames(2);
  Shot("vending-idle");
  Tap(At(vending->gameObject(), "Machine/Side/Spin"));
  // Read right after the tap: the new character is already in use before the roll has been shown.
  const auto won = Save()->GetUsedCharacter();
  EXPECT_NE(won, core::CharacterId::Blob);
  engine_.StepFrames(40);
  Shot("vending-rolling");
  engine_.StepFrames(160);
  Shot("vending-result");
  engine_.StepFrames(140);
  EXPECT_TRUE(At(vending->gameObject(), "Machine/Side/Spin")->activeInHierarchy());
  Shot("vending-after");
}

}  // namespace

namespace {

TEST_F(MetaScreensTest, TheGiftScreenFromTheMenuDrawsTheFirstLottery) {
  Launch();
  auto* gift = OpenFromMenu<meta::GiftGui>("GiftButton");
  ASSERT_NE(gift, nullptr);
  Shot("gift-idle");
  const int32_t coins = Save()->GetTotalCollectedCoins();
  Tap(At(gift->gameObject(), "Lottery/Button"));
  ASSERT_TRUE(StepUntil([&] { return OpenPopup() != nullptr; }, 60));
  engine_.StepFrames(20);
  Shot("gift-confirm");
  Tap(At(OpenPopup()->gameObject(), "Window/Buttons/Button0"));
  // Waits for exactly 50 more coins than before the draw; any other prize would run out the 180
  // frames and fail.
  ASSERT_TRUE(StepUntil([&] { return Save()->GetTotalCollectedCoins() == coins + 50; }, 60 * 3));
  engine_.StepFrames(60);
  Shot("gift-coins");
  EXPECT_NE(OpenPopup(), nullptr) << "the coins' message stays as the menu comes back";
  EXPECT_NE(OpenScreen(), gift) << "the screen went back once the coins came";
}

TEST_F(MetaScreensTest, TheResultsOpenTheVendingMachineAndComeBackFromIt) {
  // Replaces the registration made in SetUp with one that plays by itself and stops at beat 12, so
  // the stage reaches its results without input. This test never launches the menu.
  app::RunLauncher::RegisterScenes({.autoplay = true, .autoplayStopBeat = 12, .startAtOnce = true});
  core::HandOffTable table;
  table[gameplay::GameController::StageDataKey] = gameplay::StageData("brq1_001", 0, 0);
  core::SceneLoader::LoadLevel(core::Scenes::Ingame, false, std::move(table), false);
  // Used twice, before the vending machine opens and after Back. It compares the open panel with
  // the results instance, so results that exist beneath another panel don't count.
  auto resultsOpen = [] {
    auto* root = screens::GameGuiController::Instance();
    return root && screens::ResultsGui::instance &&
           root->gameGuiPanelManager->CurrentlyOpen() == screens::ResultsGui::instance.get();
  };
  ASSERT_TRUE(StepUntil(resultsOpen, 60 * 60));
  engine_.StepFrames(90);
  auto* results = screens::ResultsGui::instance.get();
  Tap(At(results->gameObject(), "Card/Buttons/SlotMachine"));
  // Here the vending machine opens on the in-game panel layer, not the menu's, so OpenFromMenu
  // can't serve.
  auto* layer = screens::GameGuiController::Instance()->gameGuiPanelManager.get();
  ASSERT_TRUE(StepUntil([&] { return dynamic_cast<meta::SlotmachineGui*>(layer->CurrentlyOpen()); }, 120));
  engine_.StepFrames(40);
  Shot("vending-from-results");
  testsupport::PressKey(engine_, engine::Button::Back);
  ASSERT_TRUE(StepUntil(resultsOpen, 120)) << "back to the results";
}

}  // namespace

namespace {

TEST_F(MetaScreensTest, TheCalendarsFromTheMenuSignTheirDays) {
  // The festival's fifth day on the event clock.
  core::SaveManager::localNow = [] { return metatest::Local(2021, 6, 15, 10); };
  // Set together with the clock before Launch, so the menu is built on the chosen date.
  meta::ActivityDateCenter::Ensure()->isUseLocalTime = true;
  Launch();
  auto* calendar = OpenFromMenu<meta::SignInGui>("SignInButton");
  ASSERT_NE(calendar, nullptr);
  Shot("signin-open");
  const int32_t coins = Save()->GetTotalCollectedCoins();
  Tap(At(calendar->gameObject(), "Card/Sign"));
  engine_.StepFrames(12);
  Shot("signin-mark");
  engine_.StepFrames(40);
  Shot("signin-signed");
  EXPECT_EQ(Save()->GetTotalCollectedCoins(), coins + 10);
  testsupport::PressKey(engine_, engine::Button::Back);
  ASSERT_TRUE(StepUntil([&] { return Hub() != nullptr && MenuReady(); }, 240));
  // The festival already counts one day, though so far only the other calendar's Sign was tapped.
  EXPECT_EQ(At(Hub()->gameObject(), "ArtSignInButton/Progress")->GetComponent<engine::Text>()->text(), "1/7");

  // The next day on the event calendar: the second day waits.
  core::SaveManager::localNow = [] { return metatest::Local(2021, 6, 16, 10); };
  // The clock moved on while the menu stayed loaded, so the festival has to work out its day on
  // opening. Index 1 in slotList is the slot named Day2.
  auto* festival = OpenFromMenu<meta::ArtSignInGui>("ArtSignInButton");
  ASSERT_NE(festival, nullptr);
  Shot("festival-open");
  EXPECT_EQ(festival->slotList[1]->myStatus, meta::SignInSlotStatus::WaitSigned);
  Tap(At(festival->gameObject(), "Panel/Slots/Day2/Sign"));
  engine_.StepFrames(20);
  Shot("festival-signed");
  // Still measured from the first baseline: 10 from the ordinary calendar plus 20 from the
  // festival's second day.
  EXPECT_EQ(Save()->GetTotalCollectedCoins(), coins + 10 + 20);
  EXPECT_EQ(festival->slotList[1]->myStatus, meta::SignInSlotStatus::IsSigned);
  Tap(At(festival->gameObject(), "Info"));
  engine_.StepFrames(30);
  Shot("festival-introduction");
  EXPECT_NE(dynamic_cast<meta::ActivityIntroductionPopup*>(OpenPopup()), nullptr);
}

}  // namespace
