#include <gtest/gtest.h>

#include <fstream>

#include "core/logging/Logger.h"
#include "engine/AppPaths.h"
#include "engine/Resources.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

// Points the asset roots at a folder whose switch files the test writes.
class SwitchFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = engine::AppPaths::AssetRoots();
    engine::AppPaths::SetAssetRoots({assets_.path()});
  }
  void TearDown() override {
    engine::AppPaths::SetAssetRoots(saved_);
    engine::Resources::ClearCache();
    Ulvat::DebugMode::IsLog();
    Ulvat::DebugMode::IsDebug();
  }
  void WriteSwitch(const std::string& name, const std::string& text) {
    std::ofstream(assets_ / (name + ".txt"), std::ios::binary) << text;
  }
  testsupport::TempFolder assets_;
  std::vector<std::filesystem::path> saved_;
};

TEST_F(SwitchFixture, SwitchIsOnOnlyForExactlyOne) {
  struct Case {
    const char* text;
    bool on;
  } cases[] = {{"1", true}, {"1\n", false}, {" 1", false}, {"0", false}, {"", false}, {"11", false}};
  for (const auto& c : cases) {
    WriteSwitch("logMode", c.text);
    EXPECT_EQ(Ulvat::DebugMode::IsLog(), c.on) << "text: '" << c.text << "'";
  }
  std::filesystem::remove(assets_ / "logMode.txt");
  EXPECT_FALSE(Ulvat::DebugMode::IsLog());
}

TEST_F(SwitchFixture, LogOffSilencesEverythingButTheTaggedLog) {
  WriteSwitch("logMode", "0");
  Ulvat::DebugMode::IsLog();
  testsupport::LogCapture log;
  core::Logger::Log("a");
  core::Logger::LogWarning("b");
  core::Logger::LogError("c");
  core::Logger::LogException(std::runtime_error("d"));
  EXPECT_EQ(log.size(), 0u);
  core::MibbUtilties::LoggerTag("tag", 5);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log.entries()[0].text, "tag  ###   5");
}

TEST_F(SwitchFixture, ColouredLogWrapsTheTextInMarkup) {
  WriteSwitch("logMode", "1");
  Ulvat::DebugMode::IsLog();
  testsupport::LogCapture log;
  core::Logger::Log("abc", "ff0000");
  core::Logger::LogError(42);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log.entries()[0].text, "<color=#ff0000>abc</color>");
  EXPECT_EQ(log.entries()[1].level, engine::LogLevel::Error);
  EXPECT_EQ(log.entries()[1].text, "42");
}

TEST_F(SwitchFixture, WritingASwitchWritesItsFile) {
  Ulvat::DebugMode::SetIsDebug(true);
  EXPECT_TRUE(Ulvat::DebugMode::active());
  EXPECT_TRUE(Ulvat::DebugMode::IsDebug());
  Ulvat::DebugMode::SetIsDebug(false);
  EXPECT_FALSE(Ulvat::DebugMode::IsDebug());
}

TEST(EngineLogMarkup, RendersOrStripsColours) {
  EXPECT_EQ(engine::EngineLog::RenderMarkup("<color=#ff0000>abc</color>", false), "abc");
  EXPECT_EQ(engine::EngineLog::RenderMarkup("<color=#ff0000>abc</color>", true),
            "\x1b[38;2;255;0;0mabc\x1b[0m");
  EXPECT_EQ(engine::EngineLog::RenderMarkup("<color=#zz>x", false), "<color=#zz>x");
}

}  // namespace
