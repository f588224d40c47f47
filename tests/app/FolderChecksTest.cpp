/*
 * Runs tables of folder cases through FolderChecks, whose methods return an empty string for
 * success and the reason otherwise. The first test parses real argument lists and looks for a
 * fragment of the reason. The second changes the process-wide data folder, so it saves the old one
 * and puts it back.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/CommandLine.h"
#include "app/FolderChecks.h"
#include "engine/AppPaths.h"
#include "support/TempFolder.h"

namespace {

using app::CommandLine;
using app::FolderChecks;

TEST(FolderChecksTest, NamedFoldersMustBeNamedAndTheAssetsAFolder) {
  testsupport::TempFolder temp;
  std::ofstream(temp / "file") << "x";
  struct Case {
    std::vector<std::string> args;
    std::string why;  // empty: accepted
  } cases[] = {
      {{}, ""},
      {{"--assets", temp.path().string()}, ""},
      {{"--data-dir", ""}, "--data-dir needs a folder"},
      {{"--assets", ""}, "--assets needs a folder"},
      {{"--assets", (temp / "none").string()}, "does not exist"},
      {{"--assets", (temp / "file").string()}, "is not a folder"},
  };
  for (const auto& c : cases) {
    const auto cl = CommandLine::Parse(c.args);
    // Parsing accepts even an empty folder name; the refusal has to come from CheckNamedFolders.
    ASSERT_TRUE(cl.error.empty()) << cl.error;
    const std::string why = FolderChecks::CheckNamedFolders(cl);
    if (c.why.empty())
      EXPECT_EQ(why, "");
    else
      EXPECT_NE(why.find(c.why), std::string::npos) << why;
  }
}

// A data folder that cannot take the save is refused before anything is written, and nothing is
// written anywhere else (the current directory above all).
TEST(FolderChecksTest, TheDataFolderIsMadeAndMustBeWritable) {
  testsupport::TempFolder temp;
  std::ofstream(temp / "file") << "x";
  const auto saved = engine::AppPaths::DataFolder();
  // The usable case lacks two folder levels, so both must be created. A path at or below a regular
  // file cannot become a folder, and an empty path names none.
  struct Case {
    std::filesystem::path folder;
    bool usable;
  } cases[] = {
      {temp / "new" / "nested", true},
      {temp / "file", false},
      {temp / "file" / "below", false},
      {std::filesystem::path(), false},
  };
  const auto cwdBefore = std::distance(std::filesystem::directory_iterator("."), {});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder.string());
    engine::AppPaths::SetDataFolder(c.folder);
    const std::string why = FolderChecks::PrepareDataFolder();
    EXPECT_EQ(why.empty(), c.usable) << why;
    if (c.usable) {
      EXPECT_TRUE(std::filesystem::is_directory(c.folder));
      EXPECT_TRUE(std::filesystem::is_empty(c.folder)) << "the probe file is removed";
    }
  }
  // The loop uses only EXPECT, which does not leave the test, so a failed case still reaches this
  // restore.
  engine::AppPaths::SetDataFolder(saved);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), cwdBefore);
}

}  // namespace
