#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "engine/AppPaths.h"
#include "engine/AtomicFile.h"
#include "engine/Settings.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

class SettingsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = engine::AppPaths::DataFolder();
    engine::AppPaths::SetDataFolder(data_.path());
    engine::Settings::Reload();
  }
  void TearDown() override {
    engine::AtomicFile::SimulateCrashBeforeRename(false);
    engine::AppPaths::SetDataFolder(saved_);
    engine::Settings::Reload();
  }
  testsupport::TempFolder data_;
  std::filesystem::path saved_;
};

TEST_F(SettingsFixture, ValuesKeepTheirTypeAcrossSaveAndReload) {
  engine::Settings::SetInt("i", 7);
  engine::Settings::SetFloat("f", 2.0f);
  engine::Settings::SetString("s", "text");
  ASSERT_TRUE(engine::Settings::Save());
  engine::Settings::Reload();
  EXPECT_EQ(engine::Settings::GetInt("i"), 7);
  EXPECT_FLOAT_EQ(engine::Settings::GetFloat("f"), 2.0f);
  EXPECT_EQ(engine::Settings::GetString("s"), "text");
  // A key read as the wrong type answers the default, as the store keeps one type per key.
  EXPECT_EQ(engine::Settings::GetInt("f", -1), -1);
  EXPECT_EQ(engine::Settings::GetString("i", "none"), "none");
  EXPECT_TRUE(engine::Settings::HasKey("s"));
  engine::Settings::DeleteKey("s");
  EXPECT_FALSE(engine::Settings::HasKey("s"));
}

// A save at a run's end goes to the writer thread: the file then holds the store as it was at
// the latest SaveSoon, whole, once flushed; a later Save or a change of data folder waits for it,
// so an older text never lands over a newer one nor in another folder.
// A watch for a key looks it up only when the store changed: every change moves the count.
TEST_F(SettingsFixture, EveryChangeOfTheStoreMovesItsCountAndReadsDoNot) {
  using engine::Settings;
  uint64_t seen = Settings::changes();
  const auto moved = [&] {
    const bool did = Settings::changes() != seen;
    seen = Settings::changes();
    return did;
  };
  Settings::SetInt("a", 1);
  EXPECT_TRUE(moved()) << "an int";
  Settings::SetInt("a", 1);
  EXPECT_TRUE(moved()) << "the same value again";
  Settings::SetFloat("b", 0.5f);
  EXPECT_TRUE(moved()) << "a float";
  Settings::SetString("c", "x");
  EXPECT_TRUE(moved()) << "a string";
  EXPECT_TRUE(Settings::HasKey("a"));
  EXPECT_EQ(Settings::GetInt("a"), 1);
  EXPECT_EQ(Settings::GetString("c"), "x");
  EXPECT_FALSE(moved()) << "reads";
  Settings::DeleteKey("a");
  EXPECT_TRUE(moved()) << "a delete";
  ASSERT_TRUE(Settings::Save());
  EXPECT_FALSE(moved()) << "a save";
  Settings::Reload();
  EXPECT_TRUE(moved()) << "a reload (the file may say something else)";
  Settings::DeleteAll();
  EXPECT_TRUE(moved()) << "a clear";
}

TEST_F(SettingsFixture, ASaveSoonIsWrittenWholeAndInOrder) {
  auto onDisk = [&](const std::filesystem::path& folder) {
    const auto text = engine::AtomicFile::Read(folder / "settings.json");
    return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  };
  for (int i = 1; i <= 50; ++i) {
    engine::Settings::SetInt("taps", i);
    engine::Settings::SaveSoon();
  }
  engine::Settings::SetInt("taps", 99);  // after the last save: not in the file
  engine::Settings::Flush();
  EXPECT_EQ(onDisk(data_.path()).value("taps", 0), 50);
  engine::Settings::SaveSoon();
  engine::Settings::SetInt("taps", 100);
  ASSERT_TRUE(engine::Settings::Save());
  engine::Settings::Flush();
  EXPECT_EQ(onDisk(data_.path()).value("taps", 0), 100) << "the synchronous save is the last word";
  engine::Settings::SetInt("taps", 101);
  engine::Settings::SaveSoon();
  testsupport::TempFolder other;
  engine::AppPaths::SetDataFolder(other.path());
  engine::Settings::Reload();
  EXPECT_EQ(onDisk(data_.path()).value("taps", 0), 101) << "written where it was meant to go";
  EXPECT_FALSE(std::filesystem::exists(other.path() / "settings.json"));
  EXPECT_EQ(engine::Settings::GetInt("taps", -1), -1);
  engine::AppPaths::SetDataFolder(data_.path());
  engine::Settings::Reload();
  EXPECT_EQ(engine::Settings::GetInt("taps"), 101);
}

TEST_F(SettingsFixture, AFailedWriteLeavesTheOldFileWhole) {
  engine::Settings::SetInt("coins", 1);
  ASSERT_TRUE(engine::Settings::Save());
  engine::Settings::SetInt("coins", 2);
  engine::AtomicFile::SimulateCrashBeforeRename(true);
  EXPECT_FALSE(engine::Settings::Save());
  engine::AtomicFile::SimulateCrashBeforeRename(false);
  engine::Settings::Reload();
  EXPECT_EQ(engine::Settings::GetInt("coins"), 1);
}

// Each damaged file is kept under a name of its own, even two within one second.
TEST_F(SettingsFixture, ADamagedFileIsKeptAsideNotOverwritten) {
  for (const char* text : {"{not json", "[1, 2"}) {
    std::ofstream(engine::Settings::FilePath()) << text;
    engine::Settings::Reload();
    testsupport::LogCapture log;
    EXPECT_EQ(engine::Settings::GetInt("x", 3), 3);
    EXPECT_TRUE(log.Contains("damaged")) << text;
  }
  std::set<std::string> kept;
  for (const auto& e : std::filesystem::directory_iterator(data_.path()))
    if (e.path().filename().string().find("settings.json.damaged-") == 0)
      kept.insert(engine::AtomicFile::Read(e.path()).value_or(""));
  EXPECT_EQ(kept, (std::set<std::string>{"{not json", "[1, 2"}));
}

// A folder where the file should be is a file that cannot be read: the store starts empty, says
// so naming it, and moves the folder aside whole, so that the next save can write.
TEST_F(SettingsFixture, AFolderInTheFilesPlaceIsKeptAsideWhole) {
  std::filesystem::create_directory(engine::Settings::FilePath());
  std::ofstream(engine::Settings::FilePath() / "inside") << "kept";
  testsupport::LogCapture log;
  EXPECT_EQ(engine::Settings::GetInt("coins", -1), -1);
  EXPECT_TRUE(log.Contains(engine::Settings::FilePath().string() + " cannot be read (it is a folder)"));
  engine::Settings::SetInt("coins", 5);
  ASSERT_TRUE(engine::Settings::Save());
  engine::Settings::Reload();
  EXPECT_EQ(engine::Settings::GetInt("coins"), 5);
  int kept = 0;
  for (const auto& e : std::filesystem::directory_iterator(data_.path()))
    if (e.path().filename().string().find("settings.json.damaged-") == 0)
      kept += engine::AtomicFile::Read(e.path() / "inside") == std::optional<std::string>("kept");
  EXPECT_EQ(kept, 1);
}

// A file nested far deeper than the store ever writes would overflow the stack when the store
// prints it back at the next save; it is refused at the read and kept aside like a damaged one.
TEST_F(SettingsFixture, ADeeplyNestedFileIsKeptAsideAndTheNextSaveWorks) {
  constexpr int kDepth = 100000;
  std::ofstream(engine::Settings::FilePath())
      << "{\"x\":" << std::string(kDepth, '[') << std::string(kDepth, ']') << ",\"coins\":4}";
  EXPECT_EQ(engine::Settings::GetInt("coins", -1), -1);
  engine::Settings::SetInt("coins", 5);
  ASSERT_TRUE(engine::Settings::Save());
  engine::Settings::Reload();
  EXPECT_EQ(engine::Settings::GetInt("coins"), 5);
  int damaged = 0;
  for (const auto& e : std::filesystem::directory_iterator(data_.path()))
    if (e.path().filename().string().find("settings.json.damaged-") == 0) ++damaged;
  EXPECT_EQ(damaged, 1);
}

// What a killed write left beside the file goes at the store's first read; nothing else does.
TEST_F(SettingsFixture, UnfinishedWritesAreRemovedAtTheFirstRead) {
  const std::string left[] = {"settings.json.tmp0", "settings.json.tmp123456"};
  const std::string kept[] = {"settings.json.tmp1234567", "settings.json.tmpx1", "settings.json.tmp",
                              "settings.json.damaged-1",  "other.json.tmp12",    "saveData.tmp12"};
  for (const auto& name : left) std::ofstream(data_ / name) << "partial";
  for (const auto& name : kept) std::ofstream(data_ / name) << "keep";
  EXPECT_EQ(engine::Settings::GetInt("x", 3), 3);
  for (const auto& name : left) EXPECT_FALSE(std::filesystem::exists(data_ / name)) << name;
  for (const auto& name : kept) EXPECT_TRUE(std::filesystem::exists(data_ / name)) << name;
}

}  // namespace
