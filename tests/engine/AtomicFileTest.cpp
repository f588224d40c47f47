// Reading whole files whatever stands in their place: a folder, a pipe, a file too large, or a
// file replaced between its opening and its read.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/AtomicFile.h"
#include "support/TempFolder.h"

namespace {
using engine::AtomicFile;

TEST(AtomicFileTest, AReadSaysWhyItHasNothingAndNeverThrows) {
  testsupport::TempFolder folder;
  std::ofstream(folder / "plain") << "12345";
  std::filesystem::create_directory(folder / "folder");
  std::ofstream(folder / "folder" / "inside") << "x";
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
  std::filesystem::create_symlink(folder / "plain", folder / "link");
  struct Case {
    const char* name;
    size_t maxBytes;
    std::optional<std::string> text;
    const char* why;
  } cases[] = {
      {"plain", SIZE_MAX, "12345", ""},
      {"plain", 5, "12345", ""},
      {"plain", 4, std::nullopt, "it holds 5 bytes, more than the 4 allowed"},
      {"link", SIZE_MAX, "12345", ""},
      {"missing", SIZE_MAX, std::nullopt, "no such file"},
      {"folder", SIZE_MAX, std::nullopt, "it is a folder"},
      {"pipe", SIZE_MAX, std::nullopt, "it is not a plain file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " within " + std::to_string(c.maxBytes));
    std::string why;
    EXPECT_EQ(AtomicFile::Read(folder / c.name, &why, c.maxBytes), c.text);
    EXPECT_EQ(why, c.why);
  }
}

// What a load opened is what it reads, though a write replaced the file before the read.
TEST(AtomicFileTest, AnOpenedFileIsReadAsItWasWhenOpened) {
  testsupport::TempFolder folder;
  ASSERT_TRUE(AtomicFile::Write(folder / "copy", "first"));
  auto opened = AtomicFile::Open(folder / "copy");
  ASSERT_TRUE(opened);
  ASSERT_TRUE(AtomicFile::Write(folder / "copy", "second, longer"));
  EXPECT_EQ(opened->ReadAll(), "first");
  EXPECT_EQ(AtomicFile::Read(folder / "copy"), "second, longer");
}

// A folder whose every file is written this way loses the leftovers of killed writes, and only
// those: no folder, nothing below it, no name that is not "<name>.tmp" and one to six digits.
TEST(AtomicFileTest, TheLeftoversOfAFolderAreRemovedAndNothingElse) {
  testsupport::TempFolder folder;
  const std::string left[] = {"brq.tmp12", "Jump001.wav.tmp123456", "a.tmp0"};
  const std::string kept[] = {".tmp12", "a.tmp1234567", "a.tmpx1", "a.tmp", "a.wav", "tmp12"};
  for (const auto& name : left) std::ofstream(folder / name) << "partial";
  for (const auto& name : kept) std::ofstream(folder / name) << "keep";
  std::filesystem::create_directories(folder / "b.tmp12" / "c");
  std::ofstream(folder / "b.tmp12" / "c.tmp12") << "below";
  EXPECT_EQ(AtomicFile::RemoveStaleTemporariesIn(folder.path()), 3);
  for (const auto& name : left) EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
  for (const auto& name : kept) EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
  EXPECT_TRUE(std::filesystem::exists(folder / "b.tmp12" / "c.tmp12"));
  EXPECT_EQ(AtomicFile::RemoveStaleTemporariesIn(folder / "missing"), 0);
}

}  // namespace
