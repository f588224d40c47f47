#include <gtest/gtest.h>

#include <fstream>

#include "app/CommandLine.h"
#include "app/RunLauncher.h"
#include "core/levels/LevelData.h"
#include "core/levels/SerializedLevelDataManager.h"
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
    engine::Settings::Reload();
    auto roots = saved_;
    roots.insert(roots.begin(), assets_.path());
    engine::AppPaths::SetAssetRoots(roots);
    std::filesystem::create_directories(assets_.path() / "LevelSaveFiles");
    engine::Resources::ClearCache();
  }
  void TearDown() override {
    engine::AppPaths::SetAssetRoots(saved_);
    engine::AppPaths::SetDataFolder(savedData_);
    engine::Resources::ClearCache();
    engine::Settings::Reload();
  }
  // Replaces the first stage with a course of the given rows.
  void FirstStage(const std::vector<std::vector<int32_t>>& codes) {
    auto level = core::LevelData::CreateFromArray(codes);
    std::ofstream(assets_.path() / "LevelSaveFiles" / "brq1_001.txt")
        << core::SerializedLevelDataManager::Serialize(core::SerializedLevelDataManager::Encode(*level));
    engine::Resources::ClearCache();
  }
  int Play(const std::vector<std::string>& args, std::string& out) {
    const auto cl = app::CommandLine::Parse(args);
    EXPECT_TRUE(cl.error.empty()) << cl.error;
    engine::Engine engine{engine::EngineOptions{.render = false}};
    testing::internal::CaptureStdout();
    const int rc = app::RunLauncher::Run(cl, engine);
    out = testing::internal::GetCapturedStdout();
    return rc;
  }
  testsupport::TempFolder assets_, data_;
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
  EXPECT_EQ(data->seed, 738885);
}

}  // namespace
