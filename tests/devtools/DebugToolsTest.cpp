// The debug panels, the frame-rate counter, the hidden tap code and the developer test scripts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/logging/DebugMode.h"
#include "core/registries/ConfigDatabase.h"
#include "core/registries/Database.h"
#include "core/registries/RegistryTemplates.h"
#include "core/save/FixKeyEncryptor.h"
#include "core/save/SaveDatabase.h"
#include "core/save/SaveManager.h"
#include "devtools/debug/DebugIngameGui.h"
#include "devtools/debug/DebugMenuPanels.h"
#include "devtools/debug/FpsCounter2.h"
#include "devtools/debug/SuperSecret.h"
#include "devtools/scripts/TestCloud.h"
#include "devtools/scripts/TestScripts.h"
#include "engine/AppPaths.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "platform/Plugin_Fenwo.h"
#include "support/TempFolder.h"

namespace {

using devtools::FpsCounter2;

TEST(FpsCounter, ShowsTheRateWithTwoDecimalsColouredByItsSpeed) {
  struct Case {
    float seconds;
    std::string text;
    engine::Color color;
  };
  // The rate is 1 / seconds: 0.040 s gives 25 and red, 0.020 s gives 50 and yellow, 0.010 s gives
  // 100 and green. 0.0625 s gives 16, red as well.
  for (const Case& c :
       {Case{0.040f, "FPS: 25.00", {1, 0, 0, 1}}, Case{0.020f, "FPS: 50.00", {1, 0.92f, 0.016f, 1}},
        Case{0.010f, "FPS: 100.00", {0, 1, 0, 1}}, Case{0.0625f, "FPS: 16.00", {1, 0, 0, 1}}}) {
    FpsCounter2 counter;
    counter.Tick(c.seconds);
    EXPECT_EQ(counter.fpsText, c.text);
    EXPECT_EQ(counter.fpsColor.r, c.color.r) << c.text;
    EXPECT_EQ(counter.fpsColor.g, c.color.g) << c.text;
  }
}

TEST(FpsCounter, TheMinimumResetsOncePerIntervalAndAFrameOfNoLengthChangesNothing) {
  FpsCounter2 counter;
  // The interval runs out exactly: 1 - 3 x 0.25 leaves 0.25, the empty frame takes nothing, and
  // two frames of 0.125 bring it to 0. These are binary fractions, so no rounding shifts the reset
  // by a frame.
  counter.timeLeft = counter.updateInterval;        // 1 s
  for (int i = 0; i < 3; ++i) counter.Tick(0.25f);  // 4 fps
  EXPECT_EQ(counter.minText, "min: 4.00");
  counter.Tick(0);  // no division by a zero frame time
  EXPECT_EQ(counter.fpsText, "FPS: 4.00");
  counter.Tick(0.125f);  // 8 fps: the minimum stays
  EXPECT_EQ(counter.minText, "min: 4.00");
  counter.Tick(0.125f);  // the interval ends with this frame: the minimum restarts from it
  EXPECT_EQ(counter.minFps, 8.0f);
  // minFps is already 8 after the frame that ends the interval, but the text is checked only after
  // one more frame.
  counter.Tick(0.125f);
  EXPECT_EQ(counter.minText, "min: 8.00");
}

// A logic-only engine with the save services of a menu scene, on a private data folder.
class DebugToolsTest : public ::testing::Test {
 protected:
  // Keeps the real folders before SetUp replaces them. The members are initialised in the order of
  // their declaration, so both are read before the engine is built.
  DebugToolsTest()
      : savedData_(engine::AppPaths::DataFolder()),
        savedRoots_(engine::AppPaths::AssetRoots()),
        engine_(engine::EngineOptions{.render = false}) {}
  void SetUp() override {
    // The private folder has to be in place before the settings are reloaded and the save services
    // are made, since these work on whatever data folder is set.
    engine::AppPaths::SetDataFolder(data_.path());
    // A private asset root for the packaged switch.
    auto roots = savedRoots_;
    // The private root goes in front of the real ones, which stay in the list so that the packaged
    // files can still be found.
    roots.insert(roots.begin(), assets_.path());
    engine::AppPaths::SetAssetRoots(roots);
    engine::Settings::Reload();
    core::RegistryTemplates::Register();
    debugWas_ = Ulvat::DebugMode::active();
    services_ = engine::SceneManager::ActiveScene().CreateObject("Services");
    core::RegistryTemplates::Create<core::Database>(services_);
    auto* config = core::RegistryTemplates::Create<core::ConfigDatabase>(services_);
    store_ = services_->AddComponent<core::SaveDatabase>();
    save_ = services_->AddComponent<core::SaveManager>();
    // The manager is connected by hand to the store and the configuration, so both have to be
    // created before this.
    save_->Init(store_, config);
  }
  void TearDown() override {
    // The order matters: the switch goes back and the scene is shut down while the private folder
    // is still set, so nothing they write reaches the real data. The settings are reloaded last,
    // from the restored folder.
    Ulvat::DebugMode::SetIsDebug(debugWas_);
    engine::SceneManager::Shutdown();
    engine::AppPaths::SetAssetRoots(savedRoots_);
    engine::Resources::ClearCache();
    engine::AppPaths::SetDataFolder(savedData_);
    engine::Settings::Reload();
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_.Step();
  }

  // Declared first and therefore destroyed last, so the folders outlast the engine that uses them.
  testsupport::TempFolder data_, assets_;
  std::filesystem::path savedData_;
  std::vector<std::filesystem::path> savedRoots_;
  engine::Engine engine_;
  bool debugWas_ = false;
  engine::GameObject* services_ = nullptr;
  core::SaveDatabase* store_ = nullptr;
  core::SaveManager* save_ = nullptr;
};

TEST_F(DebugToolsTest, TheTapCodeSkipsTheTutorialOnlyWithTheDebugSwitchAndAFullMatch) {
  // An empty scene under index 2 gives the jump to the menu somewhere to go.
  engine::SceneManager::Register(2, "MainMenu", [](engine::Scene&) {});
  auto* secret =
      engine::SceneManager::ActiveScene().CreateObject("Logo")->AddComponent<devtools::SuperSecret>();
  // A press of 0.5 s counts as long, one of 0.4 s as short.
  auto press = [&](bool longPress) { secret->Press(longPress ? 0.5 : 0.4); };  // 0.4 s is still short
  ASSERT_EQ(secret->skip.size(), 12u);

  Ulvat::DebugMode::SetIsDebug(false);
  // With the switch off the presses are not even recorded, so they cannot complete a code once it
  // is turned on.
  for (bool p : secret->skip) press(p);
  EXPECT_TRUE(secret->list.empty());
  EXPECT_FALSE(save_->IsTutorialCompleted());

  Ulvat::DebugMode::SetIsDebug(true);
  press(true);  // a thirteenth press before the code
  // The extra press and the first eleven of the code make twelve, the right length but shifted by
  // one. A check of the length alone would let them through.
  for (size_t i = 0; i + 1 < secret->skip.size(); ++i) press(secret->skip[i]);
  EXPECT_FALSE(save_->IsTutorialCompleted());
  press(!secret->skip.back());  // the last one wrong
  EXPECT_FALSE(save_->IsTutorialCompleted());
  // Nothing is reset between the wrong try and this one, so the presses left over from before must
  // not spoil a correct code.
  for (bool p : secret->skip) press(p);
  EXPECT_TRUE(save_->IsTutorialCompleted());
  // The scene does not change inside the press; it needs frames to be carried out.
  Step(2);
  EXPECT_EQ(engine::SceneManager::ActiveScene().buildIndex(), 2);
  engine::SceneManager::Unregister(2);
}

TEST_F(DebugToolsTest, TheOptionsPanelResetsProgressOnlyAfterItsConfirmationAndNoQueuedSaveUndoesIt) {
  auto* panel =
      engine::SceneManager::ActiveScene().CreateObject("Debug")->AddComponent<devtools::DebugOptionsGui>();
  save_->AddCoinsOutsideOfStage(500);
  // Writes the 500 coins out now, so the save on disk differs from a new one before the reset.
  store_->Flush();
  const int32_t coins = save_->GetTotalCollectedCoins();
  // The first button only asks for confirmation; the coins must be untouched after it.
  panel->ButtonResetProgress();
  EXPECT_TRUE(panel->confirmReset);
  EXPECT_EQ(save_->GetTotalCollectedCoins(), coins);
  save_->AddCoinsOutsideOfStage(7);  // a snapshot queued, not yet written
  panel->ConfirmResetProgress();
  // Writes whatever is still queued. If the reset had left the snapshot with the 7 coins waiting,
  // it would now overwrite the cleared save.
  core::SaveDatabase::FlushAllStores();
  // A second store reads the save from disk, so the check does not rely on what the first one
  // holds in memory. The coins must equal those of a new player.
  core::SaveDatabase fresh;
  EXPECT_EQ(fresh.GetSaveData().Player().coins, core::SaveData::PlayerSave().coins);

  panel->ButtonSkipTutorial();
  EXPECT_TRUE(save_->IsTutorialCompleted());
}

TEST_F(DebugToolsTest, ThePanelsHideThemselvesWithTheSwitchOff) {
  for (bool debug : {false, true}) {
    // The panels read the packaged switch as they start.
    std::ofstream(assets_.path() / "debugMode.txt") << (debug ? "1" : "0");
    // The switch file changes between the two passes; without this the second could still read the
    // cached value of the first.
    engine::Resources::ClearCache();
    auto* object = engine::SceneManager::ActiveScene().CreateObject("Panels");
    object->AddComponent<devtools::DebugIngameGui>();
    auto* options = engine::SceneManager::ActiveScene().CreateObject("Options");
    options->AddComponent<devtools::DebugOptionsGui>();
    // The panels hide as they start, which takes frames, not when they are added.
    Step(2);
    EXPECT_EQ(object->activeSelf(), debug);
    EXPECT_EQ(options->activeSelf(), debug);
    engine::GameObject::DestroyImmediate(object);
    engine::GameObject::DestroyImmediate(options);
  }
}

// ---- test scripts ----

TEST_F(DebugToolsTest, TheLocalCloudCopiesTheSaveToItsArchiveAndHandsItBack) {
  auto& cloud = devtools::TestCloud::Instance();
  std::filesystem::remove_all(data_.path() / "Halden");
  EXPECT_FALSE(cloud.DownLoad());  // no archive yet

  save_->AddCoinsOutsideOfStage(11);
  // The upload copies the save on disk, so the queued one has to be written first.
  core::SaveDatabase::FlushAllStores();
  ASSERT_TRUE(cloud.UpLoad());
  const auto archive = devtools::TestCloud::ArchivePath();
  EXPECT_EQ(archive, data_.path() / "Halden/Resources/MyCloud/archive");
  std::ifstream in(archive, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  ASSERT_FALSE(text.empty());
  // rfind with position 0 looks at the very start only, so this asks whether the text begins with
  // the mark.
  EXPECT_NE(text.rfind("\xEF\xBB\xBF", 0), 0u);  // the save's text, without its byte-order mark
  ASSERT_TRUE(core::FixKeyEncryptor::Decrypt(text));
  EXPECT_TRUE(cloud.DownLoad());

  // In the clear only with the debug switch.
  Ulvat::DebugMode::SetIsDebug(false);
  // Refusing is not enough: the check below also wants no readable file left on disk.
  EXPECT_FALSE(cloud.DecryptCloudArchive());
  EXPECT_FALSE(std::filesystem::exists(devtools::TestCloud::DecryptedPath()));
  Ulvat::DebugMode::SetIsDebug(true);
  ASSERT_TRUE(cloud.DecryptCloudArchive());
  std::ifstream plain(devtools::TestCloud::DecryptedPath());
  const std::string json((std::istreambuf_iterator<char>(plain)), {});
  EXPECT_NE(json.find("\"coins\""), std::string::npos);
}

TEST_F(DebugToolsTest, EncryptingAPackagedTextTakesOnlyAPlainFileName) {
  auto& cloud = devtools::TestCloud::Instance();
  // Parent steps, separators, an absolute path, an empty name and a space are all turned down, so
  // the name cannot lead out of the target folder.
  for (const char* bad : {"../x", "a/b", "..", "", "/etc/passwd", "a b.json"})
    EXPECT_FALSE(cloud.EncryptCloudArchive(bad)) << bad;
  EXPECT_FALSE(std::filesystem::exists(data_.path() / "x"));
  // logMode.txt is found in the real asset roots, which SetUp keeps behind the private one.
  EXPECT_TRUE(cloud.EncryptCloudArchive("logMode.txt"));
  EXPECT_TRUE(std::filesystem::exists(data_.path() / "Halden/Resources/logMode.txt"));
}

TEST_F(DebugToolsTest, TheProbesLogWhatTheyFind) {
  auto* gift = engine::SceneManager::ActiveScene().CreateObject("Gift")->AddComponent<devtools::GiftTest>();
  auto* instance =
      engine::SceneManager::ActiveScene().CreateObject("Instance")->AddComponent<devtools::TestInstance>();
  Step(2);
  // Three units laid end to end by weight, nothing drawn.
  ASSERT_EQ(gift->pool.poolUnits.size(), 3u);
  EXPECT_FLOAT_EQ(gift->pool.totalWeight, 4);
  // The units share the span from 0 to 4: the second begins at 2, and the third ends at 4, the
  // total weight.
  EXPECT_FLOAT_EQ(gift->pool.poolUnits[1].range.start, 2);
  EXPECT_FLOAT_EQ(gift->pool.poolUnits[2].range.end, 4);
  // -1 stands for no unit drawn yet.
  EXPECT_EQ(gift->pool.selectedGiftUnit, -1);
  EXPECT_EQ(instance->cluster00.size(), 3u);
  EXPECT_EQ(instance->cluster00[1], instance->cluster11[1]);
  EXPECT_NE(instance->cluster00[0], instance->cluster11[0]);
  EXPECT_EQ(devtools::TestVirtual::DateText(), "0001-01-01T00:02:40.7070172");

  auto* curve =
      engine::SceneManager::ActiveScene().CreateObject("Curve")->AddComponent<devtools::TestCurve>();
  Step(60);  // one second: half way
  // Half way is 250 of 500. The tolerance of 10 allows for being a frame or two off.
  EXPECT_NEAR(curve->transform().localPosition().y, 250, 10);
  Step(70);
  // 130 frames are past the two seconds of the move, so it must have stopped at exactly 500 and
  // not run on.
  EXPECT_EQ(curve->transform().localPosition().y, 500);
}

}  // namespace
