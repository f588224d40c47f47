/*
 * Checks the level text format and the storage around it: turning JSON text into level data and
 * back, saving, backing up and loading files, and loading the shipped levels by name. The
 * in-memory tests go through two small helpers, one running both reading stages and the other both
 * writing stages, so text can be compared with text. Tests on saved files share a fixture that
 * empties the save folder and freezes the clock. Tests that count log entries first turn logging
 * on through leveltest::Switches, because the logger drops its reports while the log switch is
 * off.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "core/levels/FileManager.h"
#include "core/levels/LevelTestSupport.h"
#include "core/levels/SerializedLevelDataManager.h"
#include "core/registries/ConfigDatabase.h"
#include "core/registries/Database.h"
#include "core/registries/RegistryTemplates.h"
#include "core/registries/SectionDatabase.h"

namespace {

using core::FileManager;
using core::PickupType;
using core::Position;
using core::SerializedLevelDataManager;
using core::TileType;
using Dir = core::FileManager::DirectoryType;
using Kind = core::FileManager::FileType;

// Cells are two digits each, column by column from row 0 up, so with height 2 the text splits into
// 02 00, 01 00, 03 00: Start at (0,0), Basic at (1,0), End at (2,0), Empty above them. The pickup
// "2:1," sits at linear index 2, which is column 1 * height 2 + row 0, and its type 1 is Coin. Key
// order and spacing matter too, since the writer's output is compared with this string as a whole.
const std::string kExample =
    R"({"property":{"width":3,"height":2,"checksum":0},"tiles":"020001000300","pickups":"2:1,",)"
    R"("checkpointValues":[{"Key":{"index":1,"height":0},"Value":5}]})";

// Reading has two stages, text to record and record to level. A failure in either comes back as
// null, so callers can't tell from the result which stage refused the input.
std::shared_ptr<core::LevelData> Read(const std::string& text) {
  auto record = SerializedLevelDataManager::Deserialize(text);
  return record ? SerializedLevelDataManager::Decode(*record) : nullptr;
}

std::string Write(const core::LevelData& level) {
  return SerializedLevelDataManager::Serialize(SerializedLevelDataManager::Encode(level));
}

TEST(LevelFile, TheThreeByTwoExampleReadsAndWritesBackByteForByte) {
  auto level = Read(kExample);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->width(), 3);
  EXPECT_EQ(level->height(), 2);
  EXPECT_EQ(level->TypeAt(0, 0), TileType::Start);
  EXPECT_EQ(level->TypeAt(1, 0), TileType::Basic);
  EXPECT_EQ(level->TypeAt(2, 0), TileType::End);
  EXPECT_EQ(level->TypeAt(1, 1), TileType::Empty);
  ASSERT_NE(level->GetTile(1, 0)->pickupData, nullptr);
  EXPECT_EQ(level->GetTile(1, 0)->pickupData->type, PickupType::Coin);
  EXPECT_EQ(level->GetCheckpointValue(Position(1, 0)), 5);
  EXPECT_EQ(Write(*level), kExample);
  // The mark is the three UTF-8 bytes EF BB BF in front of the opening brace. It has to be skipped
  // before parsing and isn't part of the level.
  EXPECT_NE(Read("\xEF\xBB\xBF" + kExample), nullptr) << "a byte-order mark is accepted";
}

TEST(LevelFile, PickupEncodings) {
  // Grid of 3 columns x 4 rows: linear index = c * 4 + r.
  struct Case {
    // Cells are listed in ascending linear index, the order in which the expected text names them.
    // Each number is the distance from the previous pickup, and the first counts from index 0:
    // cells (0,1) and (2,2) have indices 1 and 10, hence "1:1,9:1,".
    std::vector<Position> cells;
    std::string pickups;
  } cases[] = {
      {{}, ""},
      {{{0, 0}}, "0:1,"},
      {{{1, 2}, {1, 3}}, "6:1,1:1,"},  // neighbouring rows: delta 1
      {{{0, 3}, {1, 1}}, "3:1,2:1,"},  // next column: H - r1 + r2 = 4 - 3 + 1
      {{{0, 1}, {2, 2}}, "1:1,9:1,"},  // a column between
      {{{2, 3}}, "11:1,"},
  };
  for (const auto& k : cases) {
    // The tiles are 24 digits, so 12 Basic cells fill the 3 by 4 grid. A fresh level is read for
    // each case, because the loop below writes pickups into its cells.
    auto level = Read(R"({"property":{"width":3,"height":4},"tiles":"010101010101010101010101"})");
    ASSERT_NE(level, nullptr);
    for (const auto& p : k.cells)
      level->GetTile(p)->pickupData = std::make_shared<core::PickupData>(PickupType::Coin);
    const auto record = SerializedLevelDataManager::Encode(*level);
    EXPECT_EQ(record.pickups, k.pickups);
    auto back = SerializedLevelDataManager::Decode(record);
    ASSERT_NE(back, nullptr) << k.pickups;
    // The total and the check of each cell belong together: the total catches surplus pickups, and
    // the cell check catches one that was decoded into the wrong place.
    EXPECT_EQ(back->CountPickups(0, 4, PickupType::Coin), static_cast<int>(k.cells.size())) << k.pickups;
    for (const auto& p : k.cells) EXPECT_NE(back->GetTile(p)->pickupData, nullptr) << p.ToString();
  }
  // Decoding adds the distances up again: 2, then 2 + 3 = 5. The types differ so that a decoder
  // mixing up distance and type would be noticed: 1 is Coin and 0 is Point.
  auto mixed = Read(R"({"property":{"width":1,"height":6},"tiles":"010101010101","pickups":"2:1,3:0,"})");
  ASSERT_NE(mixed, nullptr);
  ASSERT_NE(mixed->GetTile(0, 2)->pickupData, nullptr);
  ASSERT_NE(mixed->GetTile(0, 5)->pickupData, nullptr);
  EXPECT_EQ(mixed->GetTile(0, 2)->pickupData->type, PickupType::Coin);
  EXPECT_EQ(mixed->GetTile(0, 5)->pickupData->type, PickupType::Point);
}

TEST(LevelFile, TileCodesAreTwoDigitsAndCheckpointsKeepTheirForm) {
  // The text splits into 01 and 18, and 18 is Tube. A reader taking single digits would see four
  // cells instead of two.
  auto level = Read(R"({"property":{"width":2,"height":1},"tiles":"0118"})");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->TypeAt(1, 0), TileType::Tube);
  // The input has no checksum, pickups or checkpoint values, yet the writer puts out all three. An
  // empty set of checkpoint values is written as an object, {}, while a filled one becomes an
  // array of Key and Value pairs.
  const std::string written = Write(*level);
  EXPECT_EQ(written, R"({"property":{"width":2,"height":1,"checksum":0},"tiles":"0118","pickups":"",)"
                     R"("checkpointValues":{}})");
  // The later column goes in first, so sorted output would differ from insertion order. The value
  // 0 must be written as well, as an entry of its own and not as an absent one.
  level->checkpointValues.Set(Position(1, 0), 3);
  level->checkpointValues.Set(Position(0, 0), 0);
  const std::string withValues = Write(*level);
  EXPECT_NE(withValues.find(R"("checkpointValues":[{"Key":{"index":1,"height":0},"Value":3},)"
                            R"({"Key":{"index":0,"height":0},"Value":0}]})"),
            std::string::npos)
      << withValues;
  auto back = Read(withValues);
  EXPECT_EQ(back->checkpointValues, level->checkpointValues);
  EXPECT_EQ(Write(*back), withValues) << "entries keep their order";
}

TEST(LevelFile, MissingAndUnknownKeys) {
  // The members come in another order than the writer uses, and "extra" holds nested data that the
  // reader has to skip. "Pickups" with a capital counts as one more unknown key, so the cell stays
  // without a pickup.
  auto level =
      Read(R"({"tiles":"01","property":{"height":1,"width":1},"extra":[1,{"a":2}],"Pickups":"0:1,"})");
  ASSERT_NE(level, nullptr);
  EXPECT_TRUE(level->checkpointValues.empty());
  EXPECT_EQ(level->GetTile(0, 0)->pickupData, nullptr) << "keys are case-sensitive";
  // An object without members is a valid level of 0 by 0 cells, not a failure, and it can be
  // written out again.
  auto empty = Read("{}");
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->width(), 0);
  EXPECT_EQ(Write(*empty), R"({"property":{"width":0,"height":0,"checksum":0},"tiles":"","pickups":"",)"
                           R"("checkpointValues":{}})");
}

TEST(LevelFile, BadCellsDegradeWithOneReportPerCell) {
  // Logging must be on for the counts below to be anything but zero. Debug stays off, because with
  // it on a reported cell would fail the read instead of degrading.
  leveltest::Switches logging;
  struct Case {
    // A 2 by 2 grid needs eight digits. Surplus digits are ignored without a report, while each
    // missing or unreadable cell becomes Empty and is reported once. For "010" the first cell is
    // 01, the lone 0 is half a cell and two more are missing, which makes three reports. "01
    // 2-1ab" splits into "01", " 2", "-1" and "ab": the first two are read, the last two are
    // reported.
    const char* tiles;
    std::vector<TileType> want;  // column 0 rows 0-1, column 1 rows 0-1
    size_t reports;
  } cases[] = {
      {"01020304050607", {TileType::Basic, TileType::Start, TileType::End, TileType::Spike}, 0},  // overlong
      {"0102", {TileType::Basic, TileType::Start, TileType::Empty, TileType::Empty}, 2},          // short
      {"010", {TileType::Basic, TileType::Empty, TileType::Empty, TileType::Empty}, 3},       // half a cell
      {"01190203", {TileType::Basic, TileType::Empty, TileType::Start, TileType::End}, 1},    // 19 is no tile
      {"01 2-1ab", {TileType::Basic, TileType::Start, TileType::Empty, TileType::Empty}, 2},  // " 2" is 2
  };
  for (const auto& k : cases) {
    // A new capture for each case starts its count at zero, so reports of an earlier case don't
    // leak into this one.
    testsupport::LogCapture log;
    auto level = Read(std::string(R"({"property":{"width":2,"height":2},"tiles":")") + k.tiles + "\"}");
    ASSERT_NE(level, nullptr) << k.tiles;
    std::vector<TileType> got = {level->TypeAt(0, 0), level->TypeAt(0, 1), level->TypeAt(1, 0),
                                 level->TypeAt(1, 1)};
    EXPECT_EQ(got, k.want) << k.tiles;
    ASSERT_EQ(log.size(), k.reports) << k.tiles;
    for (const auto& e : log.entries()) EXPECT_EQ(e.level, engine::LogLevel::Exception) << e.text;
  }
}

// Draws the line between input that fails the read and input that merely loses a detail. Sizes
// fail when negative, not a number or too large, also where only one side is large: 200000 by 1
// and 1 by 4096 are both refused. 4294967296 is 2 to the power 32 and would turn into 0 if it were
// cut to 32 bits. A second pickup for the same cell or a repeated checkpoint key fails, whereas a
// pickup outside the grid or of unknown type still leaves a level. A null member is accepted like
// an absent one.
TEST(LevelFile, BadInputFailsOrDegradesWithoutCrashing) {
  leveltest::Switches logging;
  struct Case {
    const char* text;
    bool reads;
  } cases[] = {
      {"", false},
      {"not json", false},
      {"[1,2]", false},
      {R"({"property":{"width":-1,"height":2}})", false},
      {R"({"property":{"width":2147483647,"height":2147483647}})", false},
      {R"({"property":{"width":200000,"height":1}})", false},
      {R"({"property":{"width":1,"height":4096}})", false},
      {R"({"property":{"width":4294967296,"height":1}})", false},
      {R"({"property":{"width":"3","height":1}})", false},
      {R"({"property":[],"tiles":"01"})", false},
      {R"({"tiles":5})", false},
      {R"({"property":{"width":1,"height":1},"tiles":"01","pickups":"x:1,"})", false},
      {R"({"property":{"width":1,"height":1},"tiles":"01","pickups":"0:1,0:0,"})", false},
      {R"({"property":{"width":1,"height":1},"tiles":"01","pickups":"0:-2147483648,0:1,"})", false},
      {R"({"property":{"width":1,"height":1},"tiles":"01","pickups":"99999999999:1,"})", false},
      {R"({"property":{"width":1,"height":1},"tiles":"01","pickups":"5:1,"})", true},  // outside: left out
      {R"({"property":{"width":1,"height":1},"tiles":"01","pickups":"0:7,"})", true},  // unknown type
      {R"({"property":{"width":1,"height":1},"tiles":"01","pickups":"abc,0:1"})", true},
      {R"({"checkpointValues":{"a":1}})", false},
      {R"({"checkpointValues":[{"Key":{"index":1,"height":0}}]})", false},
      {R"({"checkpointValues":[{"Key":{"index":1,"height":0},"Value":1},{"Key":{"index":1,"height":0},"Value":2}]})",
       false},
      {R"({"checkpointValues":null,"tiles":null})", true},
  };
  for (const auto& k : cases) {
    testsupport::LogCapture log;
    auto level = Read(k.text);
    EXPECT_EQ(level != nullptr, k.reads) << k.text;
    // A refused text must leave exactly one log entry: none would hide the failure, and two would
    // report it twice. Texts that do read aren't counted here, since some of them report what they
    // left out.
    if (!k.reads) {
      EXPECT_EQ(log.size(), 1u) << k.text;
    }
  }
  // A hundred thousand open brackets would exhaust the stack of a reader that recurses once per
  // level without a limit. Coming back with null at all is the point of this check.
  std::string deep(100000, '[');
  EXPECT_EQ(Read("{\"a\":" + deep + "}"), nullptr);
}

// Builds a grid from loose tiles. The size is the largest position plus one on each axis, so tiles
// at (0,0) and (4,2) give 5 by 3.
TEST(LevelFile, ConvertPlacedTiles) {
  auto a = std::make_shared<core::TileData>(TileType::Start, Position(0, 0));
  auto b = std::make_shared<core::TileData>(TileType::End, Position(4, 2));
  b->pickupData = std::make_shared<core::PickupData>(PickupType::Coin);
  core::InsertionOrderedMap<Position, int32_t> values;
  values.Set(Position(4, 2), 1);
  auto level = SerializedLevelDataManager::ConvertTilesToLevelData({a, b}, values);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->width(), 5);
  EXPECT_EQ(level->height(), 3);
  EXPECT_EQ(level->TypeAt(2, 1), TileType::Empty);
  // A filled-in gap has the type Empty, but its isEmpty flag is false. The two are separate facts
  // and code must not use one for the other.
  EXPECT_FALSE(level->GetTile(2, 1)->isEmpty);
  EXPECT_EQ(level->TypeAt(4, 2), TileType::End);
  EXPECT_EQ(level->GetTile(4, 2)->pickupData, b->pickupData) << "the pickup record is shared";
  EXPECT_NE(level->GetTile(4, 2), b) << "the cell record is new";
  EXPECT_EQ(level->GetCheckpointValue(Position(4, 2)), 1);
  // No tiles at all still give a grid of one cell, unlike the text "{}", which reads as 0 by 0.
  auto single = SerializedLevelDataManager::ConvertTilesToLevelData({}, {});
  EXPECT_EQ(single->width(), 1);
  EXPECT_EQ(single->height(), 1);
  // A negative index can't be placed in a grid that starts at 0, so the whole conversion fails
  // instead of dropping the tile.
  auto far = std::make_shared<core::TileData>(TileType::Basic, Position(-1, 0));
  EXPECT_EQ(SerializedLevelDataManager::ConvertTilesToLevelData({far}, {}), nullptr);
}

// Files in the app's data folder (the test program's private one).
class LevelFiles : public ::testing::Test {
 protected:
  // Leftovers of an earlier run would change the results, since overwriting, backing up and folder
  // creation depend on what already exists. The clock is fixed so that the name of a backup can be
  // predicted. In std::tm years count from 1900 and months from 0, so month 11 is December.
  void SetUp() override {
    std::filesystem::remove_all(FileManager::gamePath() + "/LevelSaveFiles");
    FileManager::localTime = [] {
      std::tm t{};
      t.tm_year = 2026 - 1900;
      t.tm_mon = 11;
      t.tm_mday = 17;
      t.tm_hour = 9;
      t.tm_min = 5;
      t.tm_sec = 3;
      return t;
    };
  }
  // localTime is static and outlives the test, so it is cleared here to keep the frozen clock out
  // of later tests.
  void TearDown() override {
    FileManager::localTime = nullptr;
    std::filesystem::remove_all(FileManager::gamePath() + "/LevelSaveFiles");
  }
  // Reads the raw bytes in binary mode, so a byte-order mark stays visible, which
  // FileManager::Load would remove. A file that can't be opened gives an empty string.
  static std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::string Folder() const { return FileManager::gamePath() + "/LevelSaveFiles"; }
};

TEST_F(LevelFiles, SaveWritesAByteOrderMarkAndLoadReadsWithOrWithout) {
  // The last two arguments are permission to overwrite and the wish for a backup. Both are set
  // here although the file is new, to show that a backup is made just when there is something to
  // keep.
  ASSERT_TRUE(FileManager::Save("level7", kExample, Dir::GameDirectory, Kind::Level, true, true));
  EXPECT_EQ(Bytes(Folder() + "/level7.txt"), "\xEF\xBB\xBF" + kExample);
  EXPECT_FALSE(std::filesystem::exists(Folder() + "/Backups")) << "nothing to back up for a new file";
  EXPECT_EQ(FileManager::Load("level7", Dir::GameDirectory, Kind::Level), kExample);
  // Written past FileManager, so this file has no mark. It loads to the same text as the marked
  // one, and saving it through the manager adds the mark.
  std::ofstream(Folder() + "/plain.txt", std::ios::binary) << kExample;
  EXPECT_EQ(FileManager::Load("plain", Dir::GameDirectory, Kind::Level), kExample);
  core::SerializedLevelDataManager manager;
  auto level = manager.LoadLevelData("plain", Dir::GameDirectory, Kind::Level);
  ASSERT_NE(level, nullptr);
  ASSERT_TRUE(manager.SaveLevelData("copy", *level, false, false, Dir::GameDirectory, Kind::Level));
  EXPECT_EQ(Bytes(Folder() + "/copy.txt"), "\xEF\xBB\xBF" + kExample);
  EXPECT_EQ(FileManager::Load("missing", Dir::GameDirectory, Kind::Level), std::nullopt);
  EXPECT_EQ(manager.LoadLevelData("missing", Dir::GameDirectory, Kind::Level), nullptr);
}

TEST_F(LevelFiles, OverwritingKeepsATimestampedBackup) {
  // Month, day, minute and second are padded to two digits, but the hour isn't: 9:05:03 becomes
  // "9_05_03". Code that sorts or parses backup names has to allow for that.
  EXPECT_EQ(FileManager::BackupSuffix(FileManager::localTime()), "_26_12_17_9_05_03");
  ASSERT_TRUE(FileManager::Save("level7", "old", Dir::GameDirectory, Kind::Level, true, true));
  ASSERT_TRUE(FileManager::Save("level7", "new", Dir::GameDirectory, Kind::Level, true, true));
  EXPECT_EQ(Bytes(Folder() + "/level7.txt"), "\xEF\xBB\xBFnew");
  EXPECT_EQ(Bytes(Folder() + "/Backups/level7_26_12_17_9_05_03.txt"), "\xEF\xBB\xBFold")
      << "the backup holds the old text once, with one byte-order mark";

  // The strings are declared before the subscription because its handler writes to them by
  // reference; they are still alive when it is destroyed.
  std::string refusedPath, refusedContent;
  auto sub =
      FileManager::ExistsFileNotOverrideEvent().Subscribe([&](const std::string& p, const std::string& c) {
        refusedPath = p;
        refusedContent = c;
      });
  // Without permission to overwrite, an existing file stops the save. The event then hands over
  // the full path and the refused text, without a byte-order mark, so a listener can still offer
  // to keep it.
  EXPECT_FALSE(FileManager::Save("level7", "newer", Dir::GameDirectory, Kind::Level, false, true));
  EXPECT_EQ(Bytes(Folder() + "/level7.txt"), "\xEF\xBB\xBFnew");
  EXPECT_EQ(refusedPath, Folder() + "/level7.txt");
  EXPECT_EQ(refusedContent, "newer");
}

TEST_F(LevelFiles, AFailedBackupLeavesTheFileUntouched) {
  ASSERT_TRUE(FileManager::Save("level7", "old", Dir::GameDirectory, Kind::Level, true, true));
  // A plain file where the backup folder should be: the folder can't be made.
  std::ofstream(Folder() + "/Backups") << "in the way";
  // The backup has to succeed before the level file is written. In the other order a failed backup
  // would already have cost the old text.
  EXPECT_FALSE(FileManager::Save("level7", "new", Dir::GameDirectory, Kind::Level, true, true));
  EXPECT_EQ(Bytes(Folder() + "/level7.txt"), "\xEF\xBB\xBFold");
  EXPECT_TRUE(FileManager::Save("level7", "new", Dir::GameDirectory, Kind::Level, true, false))
      << "without a backup the save goes ahead";
}

TEST_F(LevelFiles, UnreadableAndUnwritableFilesAreReportedAsExceptions) {
  leveltest::Switches logging;
  // The path exists but is a directory, so opening it for writing fails whatever the user's rights
  // are.
  std::filesystem::create_directories(Folder() + "/blocked.txt");  // a folder where the file should be
  struct Case {
    const char* what;
    std::function<bool()> run;
  } cases[] = {
      {"missing file",
       [] { return FileManager::Load("missing", Dir::GameDirectory, Kind::Level).has_value(); }},
      {"write refused",
       [] { return FileManager::Save("blocked", "x", Dir::GameDirectory, Kind::Level, true, false); }},
  };
  for (const auto& k : cases) {
    testsupport::LogCapture log;
    EXPECT_FALSE(k.run()) << k.what;
    size_t exceptions = 0;
    // The comparison adds 1 for an exception and 0 for other levels, so further warnings or info
    // lines don't disturb the count.
    for (const auto& e : log.entries()) exceptions += e.level == engine::LogLevel::Exception;
    EXPECT_EQ(exceptions, 1u) << k.what;
  }
}

// With the debug switch on nothing is forgiven: what the reader would report and go on from fails
// the read, and a write that warns writes nothing. Off, both go ahead.
TEST_F(LevelFiles, TheDebugSwitchFailsReadsThatReportAndWritesThatWarn) {
  const std::string reads[] = {
      R"({"property":{"width":2,"height":1},"tiles":"0119"})",                   // 19 is no tile
      R"({"property":{"width":2,"height":1},"tiles":"01"})",                     // a cell missing
      R"({"property":{"width":2,"height":1},"tiles":"0101","pickups":"5:1,"})",  // outside the grid
      R"({"property":{"width":2,"height":1},"tiles":"0101","pickups":"0:7,"})",  // no such pickup
  };
  auto odd = core::LevelData::CreateFromArray({{2, 1, 3}});
  // The cast makes a value that no tile code stands for, so encoding this level has to warn. The
  // level beside it is the same grid without the change and must save in both rounds.
  odd->GetTile(1, 0)->type = static_cast<TileType>(55);  // a type without a code
  auto good = core::LevelData::CreateFromArray({{2, 1, 3}});
  core::SerializedLevelData notUtf8;
  notUtf8.tiles = "\xff\xfe";
  // The damaged files are written with a plain std::ofstream, which doesn't create folders, and
  // the fixture has just removed this one.
  std::filesystem::create_directories(Folder());
  for (const bool debug : {false, true}) {
    SCOPED_TRACE(debug ? "debug on" : "debug off");
    leveltest::Switches switches(debug);
    for (const auto& text : reads) {
      EXPECT_EQ(Read(text) != nullptr, !debug) << text;
      std::ofstream(std::filesystem::path(Folder()) / "damaged.txt", std::ios::binary) << text;
      // The same text goes through the file path as well, so the switch is shown to act on loading
      // from disk and not just on the in-memory helper.
      core::SerializedLevelDataManager manager;
      EXPECT_EQ(manager.LoadLevelData("damaged", Dir::GameDirectory, Kind::Level) != nullptr, !debug) << text;
      if (debug) {
        EXPECT_NE(manager.lastError().find("debug switch"), std::string::npos) << manager.lastError();
      }
    }
    core::SerializedLevelDataManager manager;
    EXPECT_EQ(manager.SaveLevelData("odd", *odd, true, false, Dir::GameDirectory, Kind::Level), !debug);
    EXPECT_EQ(std::filesystem::exists(Folder() + "/odd.txt"), !debug);
    // The round with debug off leaves this file behind. Without removing it, the round with debug
    // on would find it and seem to have written it.
    std::filesystem::remove(Folder() + "/odd.txt");
    EXPECT_TRUE(manager.SaveLevelData("good", *good, true, false, Dir::GameDirectory, Kind::Level));
    std::vector<std::string> warnings;
    // A caller can collect warnings in its own list. The bytes FF FE aren't valid UTF-8, which
    // gives one warning whether or not debug is on.
    SerializedLevelDataManager::Serialize(notUtf8, &warnings);
    EXPECT_EQ(warnings.size(), 1u);
  }
}

TEST_F(LevelFiles, NamesThatWouldLeaveTheFolderAreRefusedBeforeAnyFileIsTouched) {
  // Covers empty names, parent folders, both kinds of slash, control characters and excess length.
  // The explicit length 3 keeps the embedded zero byte, where a plain literal would end after "a".
  // 65 characters are too many and 64, tested below, are still allowed.
  const std::string names[] = {
      "",         "../x", "..", "a/b", "a\\b", "/etc/passwd", std::string(65, 'a'), std::string("a\0b", 3),
      "tab\tname"};
  for (const auto& name : names) {
    EXPECT_FALSE(FileManager::IsValidLevelName(name)) << name;
    EXPECT_FALSE(FileManager::Save(name, "x", Dir::GameDirectory, Kind::Level, true, true)) << name;
    EXPECT_EQ(FileManager::Load(name, Dir::ResourcesDirectory, Kind::Level), std::nullopt) << name;
  }
  // The fixture removed the folder beforehand, so its absence shows that the name is checked
  // before Save creates anything.
  EXPECT_FALSE(std::filesystem::exists(Folder())) << "not even the level folder was made";
  EXPECT_TRUE(FileManager::IsValidLevelName(std::string(64, 'a')));
  EXPECT_TRUE(FileManager::IsValidLevelName("brq1_001"));
}

TEST(PackagedLevels, LoadFromTheAssetsAndReportMissingOnes) {
  // Used here for its writable asset root, which is searched before the packaged ones, so a level
  // placed in it can be loaded by name.
  leveltest::Switches roots;
  std::filesystem::create_directories(roots.root() / "LevelSaveFiles");
  std::ofstream(roots.root() / "LevelSaveFiles" / "tiny.txt", std::ios::binary) << "\xEF\xBB\xBF" << kExample;
  auto level = core::LevelData::CreateFromSave("tiny");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->TypeAt(2, 0), TileType::End);
  std::string missingPath, missingName;
  auto sub = FileManager::FileNotExistsEvent().Subscribe([&](const std::string& p, const std::string& n) {
    missingPath = p;
    missingName = n;
  });
  EXPECT_EQ(core::LevelData::CreateFromSave("no_such_level"), nullptr);
  EXPECT_EQ(missingName, "no_such_level");
  // The event reports the path in the resources folder and the bare name without extension. The
  // path is compared while the private root is still in place.
  EXPECT_EQ(missingPath, FileManager::resourcesPath() + "/LevelSaveFiles/no_such_level.txt");
  EXPECT_EQ(FileManager::GetPath(Dir::GameDirectory, Kind::LevelBackup),
            FileManager::gamePath() + "/LevelSaveFiles/Backups");
}

// Every stage, tutorial and section the registries name loads by name from the packaged assets,
// has a start and an end once prepared, and keeps its pickups inside the grid.
TEST(PackagedLevels, EveryShippedLevelLoadsByName) {
  core::ConfigDatabase config;
  core::Database database;
  core::SectionDatabase sections;
  ASSERT_TRUE(core::RegistryTemplates::Fill(config));
  ASSERT_TRUE(core::RegistryTemplates::Fill(database));
  ASSERT_TRUE(core::RegistryTemplates::Fill(sections));
  // Names come from three sources: the packs, the tutorials numbered from first to last inclusive,
  // and the three section lists. Adding a level to a registry thus brings it under this test
  // without a change here.
  std::vector<std::string> names;
  for (const auto& pack : database.levelPacks)
    names.insert(names.end(), pack.levelResources.begin(), pack.levelResources.end());
  for (int s = config.tutorialConfig.firstTutorial; s <= config.tutorialConfig.lastTutorial; ++s)
    names.push_back("tutorial" + std::to_string(s));
  for (const auto* list : {&sections.easySections, &sections.mediumSections, &sections.hardSections})
    names.insert(names.end(), list->begin(), list->end());
  // Keeps the loop below from passing on empty lists: at least 27 stages, 4 tutorials and 18
  // sections must be named.
  ASSERT_GE(names.size(), 27u + 4u + 18u);
  for (const auto& name : names) {
    auto level = core::LevelData::CreateFromSave(name);
    ASSERT_NE(level, nullptr) << name;
    // Start and end positions are read after this call, so it has to come first. Looking up the
    // tile at startPosition then proves that a Start tile really lies there and that the position
    // isn't a mere default.
    level->Prepare();
    EXPECT_FALSE(level->endPositions.empty()) << name;
    EXPECT_EQ(level->TypeAt(level->startPosition.index, level->startPosition.height), TileType::Start)
        << name;
    const int pickups = level->CountPickups(0, level->height(), PickupType::Point) +
                        level->CountPickups(0, level->height(), PickupType::Coin);
    EXPECT_GT(pickups, 0) << name;
  }
}

}  // namespace
