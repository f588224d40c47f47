/*
 * Checks how command-line options become a run and how the launcher reports the way it ended.
 * Arguments go through CommandLine::Parse and then to RunLauncher, and the tests judge the exit
 * code, standard output and standard error. For a headless autoplay the code is 0 when finished, 1
 * when the ball died and 2 when the run could not start. The fixture searches a temporary asset
 * root first, so a test swaps a level or registry by writing a file at the same relative path.
 * Roots, data folder and resource cache are global, so writes clear the cache and teardown
 * restores the rest.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "app/CommandLine.h"
#include "app/RunLauncher.h"
#include "core/levels/LevelData.h"
#include "core/levels/SerializedLevelDataManager.h"
#include "core/logging/DebugMode.h"
#include "engine/AppPaths.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "gameplay/RunRecords.h"
#include "support/TempFolder.h"

namespace {

TEST(RunCommandLine, ReadsTheRunOptions) {
  auto stage = app::CommandLine::Parse({"--stage", "1", "4", "--autoplay", "--headless"});
  ASSERT_TRUE(stage.error.empty()) << stage.error;
  EXPECT_EQ(stage.stage, (std::pair<int32_t, int32_t>{1, 4}));
  EXPECT_TRUE(stage.autoplay);
  EXPECT_EQ(app::CommandLine::Parse({"--tutorial", "3"}).tutorial, 3);
  EXPECT_EQ(app::CommandLine::Parse({"--daily", "2024-03-05"}).daily, "2024-03-05");
  // Each list breaks one rule: a stage without its second number, a non-number, a negative number,
  // a tutorial that is no number, a date not written year first, two runs at once, and autoplay
  // with no run to play.
  for (const auto& bad : std::vector<std::vector<std::string>>{{"--stage", "1"},
                                                               {"--stage", "a", "1"},
                                                               {"--stage", "-1", "0"},
                                                               {"--tutorial", "x"},
                                                               {"--daily", "5.3.2024"},
                                                               {"--stage", "0", "0", "--tutorial", "1"},
                                                               {"--autoplay"}}) {
    EXPECT_FALSE(app::CommandLine::Parse(bad).error.empty()) << bad[0] << " " << bad.back();
  }
}

// Runs the launcher as the process would, with the assets of a private root searched first.
class RunLauncherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::AppPaths::SetDataFolder(data_.path());
    // Comes after the change of data folder, so that the settings are read from the empty
    // temporary one and not the user's.
    engine::Settings::Reload();
    auto roots = saved_;
    roots.insert(roots.begin(), assets_.path());
    engine::AppPaths::SetAssetRoots(roots);
    // FirstStage writes straight into this folder, and an output stream does not create missing
    // directories.
    std::filesystem::create_directories(assets_.path() / "LevelSaveFiles");
    engine::Resources::ClearCache();
  }
  // The order matters: roots and folder go back first, so that the emptied cache and the reloaded
  // settings draw on the original places.
  void TearDown() override {
    engine::AppPaths::SetAssetRoots(saved_);
    engine::AppPaths::SetDataFolder(savedData_);
    engine::Resources::ClearCache();
    engine::Settings::Reload();
  }
  // Replaces the first stage with a course of the given rows.
  void FirstStage(const std::vector<std::vector<int32_t>>& codes) {
    auto level = core::LevelData::CreateFromArray(codes);
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the cache is cleared and the level can be read again.
    std::ofstream(assets_.path() / "LevelSaveFiles" / "brq1_001.txt")
        << core::SerializedLevelDataManager::Serialize(core::SerializedLevelDataManager::Encode(*level));
    engine::Resources::ClearCache();
  }
  void Asset(const std::string& relativePath, const std::string& text) {
    std::filesystem::create_directories((assets_.path() / relativePath).parent_path());
    std::ofstream(assets_.path() / relativePath, std::ios::binary) << text;
    engine::Resources::ClearCache();
  }
  int Play(const std::vector<std::string>& args, std::string& out, std::string* err = nullptr) {
    const auto cl = app::CommandLine::Parse(args);
    EXPECT_TRUE(cl.error.empty()) << cl.error;
    // Each call gets an engine of its own, without rendering, so several runs can follow one
    // another in one test.
    engine::Engine engine{engine::EngineOptions{.render = false}};
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int rc = app::RunLauncher::Run(cl, engine);
    out = testing::internal::GetCapturedStdout();
    // Fetched even when the caller does not want it, because this call also ends the capture; the
    // next Play could not start a new one otherwise.
    const std::string errors = testing::internal::GetCapturedStderr();
    if (err) *err = errors;
    return rc;
  }
  testsupport::TempFolder assets_, data_;
  // Both initialisers run when the fixture is constructed, before SetUp changes anything, so they
  // hold the values to return to.
  std::vector<std::filesystem::path> saved_ = engine::AppPaths::AssetRoots();
  std::filesystem::path savedData_ = engine::AppPaths::DataFolder();
};

TEST_F(RunLauncherTest, AutoplayedHeadlessRunsEndWithTheirOutcome) {
  std::string out;
  // Start, open ground, the end: finished.
  FirstStage({{2, 1, 1, 1, 3}});
  EXPECT_EQ(Play({"--headless", "--autoplay", "--stage", "0", "0"}, out), 0);
  EXPECT_EQ(out, "finished points=0 coins=0 progress=1.00 stars=0\n");
  // A pit no jump clears: the perfect player cannot finish, the run dies.
  FirstStage({{2, 1, 0, 0, 0, 1, 3}});
  EXPECT_EQ(Play({"--headless", "--autoplay", "--stage", "0", "0"}, out), 1);
  // Only the beginning of the line is checked; the figures after it depend on where the ball fell.
  EXPECT_EQ(out.rfind("died ", 0), 0u) << out;
}

TEST_F(RunLauncherTest, RunsThatDoNotExistAreRefused) {
  std::string error;
  for (const auto& args :
       std::vector<std::vector<std::string>>{{"--stage", "40", "0"}, {"--tutorial", "99"}}) {
    EXPECT_FALSE(app::RunLauncher::HandOffFor(app::CommandLine::Parse(args), error)) << args[0];
    EXPECT_FALSE(error.empty());
  }
  auto daily = app::RunLauncher::HandOffFor(app::CommandLine::Parse({"--daily", "2024-01-01"}), error);
  ASSERT_TRUE(daily);
  const auto* data = core::HandOffValue<gameplay::DailyChallengeData>(*daily, "dailyChallenge");
  ASSERT_NE(data, nullptr);
  // The date alone fixes the seed, so everyone who plays that day's challenge draws from the same
  // number.
  EXPECT_EQ(data->seed, 738885);
}

// A run that cannot start ends a headless autoplay at once with exit code 2 and one line naming
// the file and the reason, with the log switch off; the frame limit only bounds a hang.
TEST_F(RunLauncherTest, ARunThatCannotStartEndsWithTheFileAndTheReason) {
  const std::string levels = (assets_.path() / "LevelSaveFiles").string();
  auto database = [](const std::string& firstLevel) {
    // Starts from the real registry and changes only the first level's name, so that nothing else
    // in it can be the cause of the failure.
    auto json = *engine::Resources::LoadJson("registries/database");
    json["levelPacks"][0]["levelResources"][0] = firstLevel;
    return json.dump();
  };
  struct Case {
    const char* name;
    // Kept as a function so that the files are written inside the loop, after those of the case
    // before have been removed.
    std::function<void()> arrange;
    std::vector<std::string> run;
    std::string line;
  };
  const Case cases[] = {
      {"garbage",
       [&] { Asset("LevelSaveFiles/brq1_001.txt", "garbage{{"); },
       {"--stage", "0", "0"},
       levels + "/brq1_001.txt: the text is not JSON"},
      {"wrong shape",
       [&] { Asset("LevelSaveFiles/brq1_001.txt", R"({"property":5})"); },
       {"--stage", "0", "0"},
       levels + "/brq1_001.txt: \"property\" is not an object"},
      {"missing",
       [&] { Asset("registries/database.json", database("nosuchlevel")); },
       {"--stage", "0", "0"},
       "LevelSaveFiles/nosuchlevel.txt: the level file is missing or unreadable"},
      {"refused name",
       [&] { Asset("registries/database.json", database("../brq1_001")); },
       {"--stage", "0", "0"},
       "the level name \"../brq1_001\" is refused"},
      {"no hard sections",
       [&] {
         Asset("registries/sections.json", R"({"easySections":[],"mediumSections":[],"hardSections":[]})");
       },
       {"--daily", "2024-01-01"},
       "section list to draw from is empty (registries/sections)"},
  };
  Ulvat::DebugMode::SetIsLog(false);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this a broken registry from one case would decide the next. Removing a file that is
    // not there is no error.
    for (const char* file :
         {"LevelSaveFiles/brq1_001.txt", "registries/database.json", "registries/sections.json"})
      std::filesystem::remove(assets_.path() / file);
    c.arrange();
    std::vector<std::string> args = {"--headless", "--autoplay", "--frames", "600"};
    args.insert(args.end(), c.run.begin(), c.run.end());
    std::string out, err;
    EXPECT_EQ(Play(args, out, &err), 2);
    EXPECT_EQ(out, "");
    const std::string prefix = "brelloq: the run cannot start: ";
    const size_t at = err.find(prefix);
    ASSERT_NE(at, std::string::npos) << err;
    // Cuts out the text from the prefix to the end of its line, so the reason has to stand on that
    // same line and not somewhere later in the output.
    const std::string line = err.substr(at, err.find('\n', at) - at);
    EXPECT_NE(line.find(c.line), std::string::npos) << line;
    // Searching on from just past the first hit finds a second report if there is one.
    EXPECT_EQ(err.find(prefix, at + 1), std::string::npos) << "one line: " << err;
  }
  // Not played to its end, the run leaves for the main menu, where the player lands.
  Asset("LevelSaveFiles/brq1_001.txt", "garbage{{");
  std::vector<int> loaded;
  engine::Subscription s = engine::SceneManager::onSceneLoaded().Subscribe(
      [&](engine::Scene& scene) { loaded.push_back(scene.buildIndex()); });
  std::string out, err;
  // Without headless autoplay the same broken level is no failed process: the reason is still
  // printed, but the exit code is 0.
  EXPECT_EQ(Play({"--frames", "30", "--stage", "0", "0"}, out, &err), 0);
  // The run's scene loads first and the menu follows, with no further load in the 30 frames.
  EXPECT_EQ(loaded, (std::vector<int>{4, 2}));
  EXPECT_NE(err.find("brelloq: the run cannot start: "), std::string::npos) << err;
}

}  // namespace
