/*
 * Checks the two run-time switches, what the logger lets through under them, the platform log file
 * and the colour markup. The fixture makes a temporary folder the sole asset root, so a test
 * decides what the switch files say. Reading a switch with IsLog or IsDebug also refreshes the
 * state the logger goes by, so tests write the file, read the switch and then log. Captured
 * entries stand in for the console output.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/logging/Logger.h"
#include "engine/AppPaths.h"
#include "engine/AtomicFile.h"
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
  // The order matters: the real roots come back first, then cached resources are dropped, and then
  // both switches are read again, so the shared state follows the real files and not this test's.
  void TearDown() override {
    engine::AppPaths::SetAssetRoots(saved_);
    engine::Resources::ClearCache();
    Ulvat::DebugMode::IsLog();
    Ulvat::DebugMode::IsDebug();
  }
  void WriteSwitch(const std::string& name, const std::string& text) {
    // Binary mode keeps the text byte for byte, which matters for the case with a trailing
    // newline.
    std::ofstream(assets_ / (name + ".txt"), std::ios::binary) << text;
  }
  testsupport::TempFolder assets_;
  std::vector<std::filesystem::path> saved_;
};

// The text is compared as a whole without trimming, so "1" followed by a newline counts as off. An
// editor that adds a final newline would therefore turn a switch off. A missing file is off too.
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
  // Called for its effect, not its result: it brings the logger's state in line with the file just
  // written.
  Ulvat::DebugMode::IsLog();
  testsupport::LogCapture log;
  core::Logger::Log("a");
  core::Logger::LogWarning("b");
  core::Logger::LogError("c");
  core::Logger::LogException(std::runtime_error("d"));
  EXPECT_EQ(log.size(), 0u);
  core::MibbUtilties::LoggerTag("tag", 5);
  ASSERT_EQ(log.size(), 1u);
  // The tag and the value are joined by two spaces, three hashes and three spaces, and the number
  // is turned into text.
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

// A switch written at run time lands in the game's own data folder: the packaged file, which
// every later run and every parallel test reads, stays as shipped.
TEST_F(SwitchFixture, WritingASwitchGoesToTheDataFolderNeverIntoThePackagedAssets) {
  testsupport::TempFolder data;
  // The fixture restores the asset roots but not the data folder, so this test saves it and puts
  // it back itself at the end.
  const auto savedData = engine::AppPaths::DataFolder();
  engine::AppPaths::SetDataFolder(data.path());
  WriteSwitch("logMode", "0");
  WriteSwitch("debugMode", "0");
  Ulvat::DebugMode::SetIsLog(true);
  Ulvat::DebugMode::SetIsDebug(true);
  // The setters change the state in memory at once as well as writing the file, so no read is
  // needed before these checks.
  EXPECT_TRUE(Ulvat::DebugMode::activeLog());
  EXPECT_TRUE(Ulvat::DebugMode::active());
  auto text = [](const std::filesystem::path& file) {
    // The placeholder tells a missing file from one that exists and is empty.
    return engine::AtomicFile::Read(file).value_or("<none>");
  };
  EXPECT_EQ(text(assets_ / "logMode.txt"), "0");
  EXPECT_EQ(text(assets_ / "debugMode.txt"), "0");
  EXPECT_EQ(text(data / "logMode.txt"), "1");
  EXPECT_EQ(text(data / "debugMode.txt"), "1");
  EXPECT_EQ(Ulvat::DebugMode::logPath(), (data / "logMode.txt").string());
  // The in-memory state was on a moment ago, but this read goes to the asset root, where the file
  // still says 0.
  EXPECT_FALSE(Ulvat::DebugMode::IsDebug()) << "a read sees the packaged switch";
  Ulvat::DebugMode::SetIsLog(false);
  EXPECT_EQ(text(data / "logMode.txt"), "0");
  engine::AppPaths::SetDataFolder(savedData);
}

// The platform's lines are kept in the data folder's own log, stamped and tagged, whatever the
// switch; standard error sees the info lines only with it (the game binary's test looks).
TEST_F(SwitchFixture, ThePlatformLogIsAFileInTheDataFolder) {
  testsupport::TempFolder data;
  const auto savedData = engine::AppPaths::DataFolder();
  engine::AppPaths::SetDataFolder(data.path());
  WriteSwitch("logMode", "0");
  Ulvat::DebugMode::IsLog();
  testsupport::LogCapture log;
  core::PlatformLog::Info("Plugin_Fenwo", "登录 ok");
  core::PlatformLog::Error("SaveDatabase", "kept aside");
  EXPECT_EQ(core::PlatformLog::FilePath(), data / "platform.log");
  const std::string text = engine::AtomicFile::Read(data / "platform.log").value_or("");
  // The search starts at the level letter, so the stamp before it may vary from run to run without
  // failing the test.
  EXPECT_NE(text.find(" I [Plugin_Fenwo] 登录 ok\n"), std::string::npos) << text;
  EXPECT_NE(text.find(" E [SaveDatabase] kept aside\n"), std::string::npos) << text;
  EXPECT_EQ(log.size(), 2u) << "the engine log's sink still hears both";
  // A data folder that is not there gets no log made for it.
  engine::AppPaths::SetDataFolder(data / "gone");
  core::PlatformLog::Info("x", "y");
  EXPECT_FALSE(std::filesystem::exists(data / "gone"));
  engine::AppPaths::SetDataFolder(savedData);
}

// With colour off the tags are dropped; with it on they become terminal escapes, where ff0000
// splits into 255;0;0 and the closing tag resets. A tag without valid hex digits is left in the
// text as it stands.
TEST(EngineLogMarkup, RendersOrStripsColours) {
  EXPECT_EQ(engine::EngineLog::RenderMarkup("<color=#ff0000>abc</color>", false), "abc");
  EXPECT_EQ(engine::EngineLog::RenderMarkup("<color=#ff0000>abc</color>", true),
            "\x1b[38;2;255;0;0mabc\x1b[0m");
  EXPECT_EQ(engine::EngineLog::RenderMarkup("<color=#zz>x", false), "<color=#zz>x");
}

}  // namespace
