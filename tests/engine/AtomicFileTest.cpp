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

}  // namespace
