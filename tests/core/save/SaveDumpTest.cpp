/*
 * Runs the save dump against one data folder that gets worse step by step: intact, main file
 * damaged, backup gone, and main file replaced by a folder. The steps build on each other, so
 * their order matters. The result code, the printed text and the messages are checked along the
 * way, and folder snapshots show that dumping changes no file.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "core/save/SaveDump.h"
#include "core/save/SaveFixture.h"

namespace {

class SaveDumpTest : public savetest::SaveFixture {
 protected:
  // Every file of the data folder with its content.
  std::map<std::string, std::string> Files() const {
    // Keyed by name, so two snapshots compare equal whatever order the directory is listed in. An
    // entry that cannot be read counts as empty text.
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(data_.path()))
      files[e.path().filename().string()] = engine::AtomicFile::Read(e.path()).value_or("");
    return files;
  }
};

TEST_F(SaveDumpTest, PrintsTheMainFileThenTheBackupAndWritesNothing) {
  {
    core::SaveDatabase store(Fast());
    store.GetSaveData().Player().coins = 88;
    store.Save();
  }
  const std::string expected = ReadSaveText(MainFile());
  const auto before = Files();
  std::ostringstream out, err;
  EXPECT_EQ(core::SaveDump(out, err), 0);
  EXPECT_EQ(out.str(), expected + "\n");
  EXPECT_EQ(Files(), before);

  ASSERT_TRUE(engine::AtomicFile::Write(MainFile(), "damaged"));
  // Taken again because the damage itself changed the folder; comparing with the first snapshot
  // would fail.
  const auto damaged = Files();
  std::ostringstream out2, err2;
  EXPECT_EQ(core::SaveDump(out2, err2), 0);
  EXPECT_EQ(out2.str(), expected + "\n");
  EXPECT_NE(err2.str().find("backup"), std::string::npos);
  EXPECT_EQ(Files(), damaged) << "the damaged file is left for inspection";

  // Without the backup nothing can be decrypted, so the result is 1 and the output stays empty.
  std::filesystem::remove(BackupFile());
  std::ostringstream out3, err3;
  EXPECT_EQ(core::SaveDump(out3, err3), 1);
  EXPECT_TRUE(out3.str().empty());
  EXPECT_NE(err3.str().find("does not decrypt"), std::string::npos);

  std::filesystem::remove(MainFile());
  std::filesystem::create_directory(MainFile());
  std::ostringstream out4, err4;
  EXPECT_EQ(core::SaveDump(out4, err4), 1);
  EXPECT_NE(err4.str().find(MainFile().string() + ": cannot be read (it is a folder)"), std::string::npos)
      << err4.str();
}

}  // namespace
