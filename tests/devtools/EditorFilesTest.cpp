// The terrain editor's files and test play: the saved bytes and their backup, refused names,
// load, clear, the send link, the test run of the saved level and the way back, and a level
// made in the editor that the checker passes and the perfect player finishes.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/levels/EditedLevel.h"
#include "core/levels/FileManager.h"
#include "devtools/EditorFixture.h"
#include "gameplay/BallController.h"
#include "gameplay/GameController.h"
#include "gameplay/LevelController.h"

namespace {

using core::Position;
using core::TileType;

// Each test starts with an empty editor open and a fixed clock, so the names of backup files can
// be foretold. The helpers build levels cell by cell and look into the save folder.
class EditorFilesTest : public editortest::EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    // The broken-down time counts years from 1900 and months from 0, so these fields give 17 May
    // 2024, 9:05:33. A backup made under this clock ends in 24_05_17_9_05_33, with the hour
    // unpadded and the minute padded.
    core::FileManager::localTime = [] {
      std::tm t{};
      t.tm_year = 124;
      t.tm_mon = 4;
      t.tm_mday = 17;
      t.tm_hour = 9;
      t.tm_min = 5;
      t.tm_sec = 33;
      return t;
    };
    OpenEditor();
  }
  void TearDown() override {
    // The clock hook is static and would carry over into later tests if it were left set.
    core::FileManager::localTime = nullptr;
    EditorFixture::TearDown();
  }
  // Writes straight to the view, past the palette, the selection and the keyboard or single-tile
  // mode, so exactly one cell changes.
  void Put(TileType type, int32_t column, int32_t row, bool point = false) {
    core::TileData cell(type, Position(column, row));
    if (point) cell.pickupData = std::make_shared<core::PickupData>(core::PickupType::Point);
    view().CreateTile(cell);
  }
  // A flat course on row 1 from the start at column 0 to the end at `last`, with a checkpoint.
  void Course(int32_t last) {
    // For a last column of 12 this gives 13 columns: the start at 0, the checkpoint at 12 / 2 = 6,
    // the end at 12, and point pickups at columns 1, 4, 7 and 10. The last column must be at least
    // 2, or the start takes the checkpoint's place while the value below is still set.
    for (int32_t c = 0; c <= last; ++c) {
      Put(TileType::Basic, c, 0);
      Put(c == 0          ? TileType::Start
          : c == last     ? TileType::End
          : c == last / 2 ? TileType::Checkpoint
                          : TileType::Basic,
          c, 1, c % 3 == 1);
    }
    editor()->checkpointValues.Set(Position(last / 2, 1), 1);
  }
  // Gives file names without their folder. With the error code passed in, a folder that does not
  // exist yields an empty list instead of an exception. Directory order is unspecified, so an
  // exact comparison holds only for one entry at most.
  std::vector<std::filesystem::path> Backups() const {
    std::vector<std::filesystem::path> out;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(data_.path() / "LevelSaveFiles" / "Backups", ec))
      out.push_back(e.path().filename());
    return out;
  }
};

TEST_F(EditorFilesTest, ASaveWritesTheLevelFormatAndKeepsTheReplacedFileAsABackup) {
  Put(TileType::Basic, 0, 0);
  Put(TileType::Start, 0, 1);
  Put(TileType::Basic, 1, 0);
  Put(TileType::Checkpoint, 1, 1);
  Put(TileType::Basic, 2, 0);
  Put(TileType::End, 2, 1, true);
  editor()->checkpointValues.Set(Position(1, 1), 1);
  editor()->checkpointValues.Set(Position(2, 0), 3);   // no checkpoint there: not the level's
  editor()->checkpointValues.Set(Position(4, 4), -1);  // never given
  panel()->saveNameInputField = "Test03";
  ASSERT_TRUE(panel()->Save());
  EXPECT_EQ(panel()->warningLabel, "Mentés sikeres");
  // The tiles run column by column from row 0 up, two digits a cell, in the order of the Put calls
  // above. The pickup on (2, 1) has key 5, the last of six cells counted from 0. Of the three
  // checkpoint values set, just the one at (1, 1) is written.
  const std::string expected =
      "\xEF\xBB\xBF{\"property\":{\"width\":3,\"height\":2,\"checksum\":0},\"tiles\":\"010201160103\","
      "\"pickups\":\"5:0,\",\"checkpointValues\":[{\"Key\":{\"index\":1,\"height\":1},\"Value\":1}]}";
  EXPECT_EQ(Read(SavedFile("test03")), expected);
  // A first save replaces nothing, so there is nothing to back up.
  EXPECT_TRUE(Backups().empty());

  // The extra tile makes the second save differ from the first, which shows that the backup holds
  // the old bytes and the level file the new ones.
  Put(TileType::Basic, 3, 0);
  ASSERT_TRUE(panel()->Save());
  EXPECT_EQ(Backups(), std::vector<std::filesystem::path>{"test03_24_05_17_9_05_33.txt"});
  EXPECT_EQ(Read(data_.path() / "LevelSaveFiles" / "Backups" / "test03_24_05_17_9_05_33.txt"), expected);
  EXPECT_NE(Read(SavedFile("test03")), expected);
}

TEST_F(EditorFilesTest, ANameThatIsNotPlainLettersDigitsOrDashesWritesNothing) {
  Put(TileType::Basic, 0, 0);
  // The last name is one character over the limit of 64, which is accepted further down. Both Save
  // and Load must refuse each name, with their own message.
  for (const std::string& name :
       {std::string(""), std::string("a/b"), std::string(".."), std::string("../up"), std::string("a b"),
        std::string("név"), std::string("x.txt"), std::string("a\\b"), std::string(65, 'a')}) {
    panel()->saveNameInputField = name;
    EXPECT_FALSE(panel()->Save()) << name;
    EXPECT_EQ(panel()->warningLabel, "Mentés sikertelen") << name;
    panel()->Load();
    EXPECT_EQ(panel()->warningLabel, "Betöltés sikertelen") << name;
  }
  // The refusal comes before the disk is touched, so not even the folder is made, and the tile on
  // the grid survives the refused loads.
  EXPECT_FALSE(std::filesystem::exists(data_.path() / "LevelSaveFiles"));
  EXPECT_EQ(view().tiles.size(), 1u);
  for (const char* name : {"a", "Level_2-b", "A1"}) EXPECT_TRUE(core::EditedLevel::IsValidName(name)) << name;
  EXPECT_TRUE(core::EditedLevel::IsValidName(std::string(64, 'z')));
}

TEST_F(EditorFilesTest, AFailedSaveIsShownAndBlocksTestPlayAndSending) {
  panel()->saveNameInputField = "low";
  Create(TileType::Spike, 2, 0, 0);  // lands on row -1, which no file can hold
  ASSERT_EQ(At(2, -1), TileType::Spike);
  int links = 0;
  auto sub =
      devtools::TerrainEditorPanelController::onOpenMailLink.Subscribe([&](const std::string&) { ++links; });
  panel()->SendLevel();
  EXPECT_EQ(panel()->warningLabel, "Mentés sikertelen");
  EXPECT_EQ(links, 0);
  panel()->TestLevel();
  // Gives a scene change, had one been requested, some frames to show itself.
  Step(3);
  EXPECT_NE(editor(), nullptr);  // still in the editor
  EXPECT_FALSE(std::filesystem::exists(SavedFile("low")));

  // A folder that cannot be made: the writer's failure is shown the same way.
  view().DestroyTileAtPosition(Position(2, -1));
  // The grid now holds nothing but a tile on row 0, so the failure below can only come from the
  // disk.
  Put(TileType::Basic, 0, 0);
  // A plain file under the folder's name stops the folder from being made. This relies on the
  // refused saves above having left no folder there. The temporary stream closes at the end of the
  // statement, so the file is in place before Save runs.
  std::ofstream(data_.path() / "LevelSaveFiles") << "in the way";
  EXPECT_FALSE(panel()->Save());
  EXPECT_EQ(panel()->warningLabel, "Mentés sikertelen");
}

TEST_F(EditorFilesTest, LoadReadsTheSavedCopyElseThePackagedLevelAndAFailureKeepsTheGrid) {
  // The first inner array is the upper row, so the 2 lands on (1, 1) as the start. The 0 leaves
  // (0, 1) empty, which makes five tiles in all.
  auto packaged = core::LevelData::CreateFromArray({{0, 2, 1}, {1, 1, 1}});
  AddPackagedLevel("shared", *packaged);
  panel()->saveNameInputField = "Shared";
  panel()->Load();
  EXPECT_EQ(view().tiles.size(), 5u);  // the packaged one: no saved copy yet
  EXPECT_EQ(At(1, 1), TileType::Start);

  panel()->ClearEditor();
  // The saved copy gets two tiles against the packaged level's five, so the tile count after a
  // load tells which of them was read.
  Put(TileType::Start, 0, 1);
  Put(TileType::Checkpoint, 1, 1);
  // Zero is a real value and must survive the round trip, unlike -1, which counts as never given.
  editor()->checkpointValues.Set(Position(1, 1), 0);
  ASSERT_TRUE(panel()->Save());
  panel()->ClearEditor();
  EXPECT_TRUE(editor()->checkpointValues.empty());
  panel()->Load();
  EXPECT_EQ(view().tiles.size(), 2u);  // read back as saved, in the case it was typed
  EXPECT_EQ(*editor()->checkpointValues.Find(Position(1, 1)), 0);

  panel()->saveNameInputField = "nothing-here";
  panel()->Load();
  EXPECT_EQ(panel()->warningLabel, "Betöltés sikertelen");
  EXPECT_EQ(view().tiles.size(), 2u);
  // A failed load must keep the checkpoint values as well as the tiles.
  EXPECT_EQ(editor()->checkpointValues.size(), 1u);
}

// The same packaged level is opened twice. The name is handed over both times, but its three tiles
// appear only when the load is asked for.
TEST_F(EditorFilesTest, EnteringWithoutLoadShowsTheNameOnAnEmptyGrid) {
  AddPackagedLevel("shown", *core::LevelData::CreateFromArray({{2, 1, 3}}));
  OpenEditor("shown", false);
  EXPECT_EQ(panel()->saveNameInputField, "shown");
  EXPECT_TRUE(view().tiles.empty());
  OpenEditor("shown", true);
  EXPECT_EQ(view().tiles.size(), 3u);
}

TEST_F(EditorFilesTest, TheSendLinkIsPercentEncodedWithTheMailboxOfTheSetting) {
  // The setting changes after the editor has opened, so the link has to read it when it is built.
  // The whole mailbox is encoded, including @ and ?, so its cc part stays text and adds no field
  // to the link. A space becomes %20, not a plus sign.
  engine::Settings::SetString("Editor.SendMailbox", "dev+levels@example.org?cc=x");
  EXPECT_EQ(panel()->MailLink("My Level&x=1", "a b\n"),
            "mailto:dev%2Blevels%40example.org%3Fcc%3Dx?subject=My%20Level%26x%3D1&body=a%20b%0A");
  std::vector<std::string> links;
  auto sub = devtools::TerrainEditorPanelController::onOpenMailLink.Subscribe(
      [&](const std::string& link) { links.push_back(link); });
  Put(TileType::Basic, 0, 0);
  panel()->saveNameInputField = "sent";
  // Sending saves the level, then raises one link with the name as its subject and an empty body.
  panel()->SendLevel();
  ASSERT_EQ(links.size(), 1u);
  EXPECT_EQ(links[0], "mailto:dev%2Blevels%40example.org%3Fcc%3Dx?subject=sent&body=");
  EXPECT_TRUE(std::filesystem::exists(SavedFile("sent")));
}

TEST_F(EditorFilesTest, TestPlayRunsTheSavedLevelAndComesBackToTheGridAsItWas) {
  // A packaged level of the same name that the run must not take.
  AddPackagedLevel("mytest", *core::LevelData::CreateFromArray({{2, 1, 1, 3}}));
  Course(12);
  const size_t tiles = view().tiles.size();
  panel()->saveNameInputField = "MyTest";
  Select(4, 1);
  // This only opens the save panel. The panel's button then closes it and starts the run.
  panel()->SaveMessage(1);
  EXPECT_TRUE(panel()->savePanel);
  panel()->MessgePanelSaveButton();
  EXPECT_FALSE(panel()->savePanel);
  ASSERT_TRUE(StepUntil([] { return gameplay::GameController::Instance() != nullptr; }, 20));
  auto* game = gameplay::GameController::Instance();
  // The controller exists before its level is there, so the level is waited for separately.
  ASSERT_TRUE(StepUntil([&] { return game->levelController && game->levelController->levelData(); }, 30));
  EXPECT_EQ(game->stageData->levelResource, "MyTest");
  EXPECT_EQ(game->stageData->levelPackNumber, -1);
  EXPECT_EQ(game->stageData->levelNumber, -1);
  // Cell (4, 1) is selected, yet a plain test run must not start from it.
  EXPECT_FALSE(game->startPosition);
  // The packaged level of this name is 4 wide, so 13 proves that the saved file was taken.
  EXPECT_EQ(game->levelController->levelData()->width(), 13);  // the saved course
  EXPECT_TRUE(game->ReturnsToEditor());

  game->ReturnToEditor();
  // The editor can exist before its grid is filled, so the wait also needs tiles.
  ASSERT_TRUE(StepUntil([] { return editor() != nullptr && !view().tiles.empty(); }, 20));
  EXPECT_EQ(panel()->saveNameInputField, "MyTest");
  EXPECT_EQ(view().tiles.size(), tiles);
  EXPECT_EQ(At(12, 1), TileType::End);
  EXPECT_EQ(*editor()->checkpointValues.Find(Position(6, 1)), 1);

  // From the selected cell: the run starts the ball there.
  Select(3, 1);
  panel()->TestLevelAndTeleportBallToSelectedPosition();
  ASSERT_TRUE(StepUntil(
      [] {
        auto* g = gameplay::GameController::Instance();
        return g && g->ballController && g->state != gameplay::GameState::Uninitialized;
      },
      40));
  // Fetched again because the earlier pointer belongs to the run that was left.
  game = gameplay::GameController::Instance();
  ASSERT_TRUE(game->startPosition);
  EXPECT_EQ(*game->startPosition, Position(3, 1));
  EXPECT_EQ(game->ballController->initialStartPosition, Position(3, 1));
}

TEST_F(EditorFilesTest, ALevelMadeInTheEditorPassesTheCheckerAndThePerfectPlayerFinishesIt) {
  Course(16);
  panel()->saveNameInputField = "made";
  ASSERT_TRUE(panel()->Save());
  const std::string command = std::string(BRELLOQ_VALIDATE_LEVELS) + " " + BRELLOQ_ASSETS_DIR + " " +
                              SavedFile("made").string() + " > /dev/null 2>&1";
  // An exit status of 0 means the checker passed the file. Its output is discarded, so a failure
  // prints the command to run by hand.
  EXPECT_EQ(std::system(command.c_str()), 0) << command;

  // Must be set before the run starts, because the game scene takes these options when it is
  // built.
  gameOptions.autoplay = true;
  panel()->TestLevel();
  ASSERT_TRUE(StepUntil([] { return gameplay::GameController::Instance() != nullptr; }, 20));
  // Waits for either outcome, so a lost run ends the wait early and the check below reports it.
  ASSERT_TRUE(StepUntil(
      [] {
        auto* g = gameplay::GameController::Instance();
        return g && (g->state == gameplay::GameState::FinishedSuccess ||
                     g->state == gameplay::GameState::FinishedFailed);
      },
      3000));
  EXPECT_EQ(gameplay::GameController::Instance()->state, gameplay::GameState::FinishedSuccess);
}

}  // namespace
