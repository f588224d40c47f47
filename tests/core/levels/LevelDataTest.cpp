/*
 * Builds small levels from rows of characters and checks what preparing, beating and querying them
 * gives. Rows are written from the top while row 0 is the lowest, so the last string is the floor.
 * Prepare derives the open and solid cells, spring targets, start and ends from the tile types,
 * and so comes before the checks that rely on them; Beat then moves blocks in the prepared grid.
 * The closing tests ask the obstacle queries about such grids and check the lane bands, which
 * depend on height alone.
 */
#include <gtest/gtest.h>

#include "core/levels/LaneCalculator.h"
#include "core/levels/LevelData.h"
#include "core/levels/LevelTestSupport.h"
#include "core/levels/Obstacle.h"

namespace {

using core::LaneType;
using core::Position;
using core::TileType;
using leveltest::Grid;

TEST(LevelData, CellsOutsideTheGridAreThrowAwayEmptyCells) {
  auto level = Grid({"##", "##"});
  // One position past each edge of a 2 by 2 grid. Callers may probe there without a bounds check
  // and get a cell carrying the position they asked for.
  for (Position p : {Position(-1, 0), Position(2, 0), Position(0, -1), Position(0, 2)}) {
    auto cell = level->GetTile(p);
    EXPECT_EQ(cell->type, TileType::Empty);
    EXPECT_TRUE(cell->isEmpty);
    EXPECT_EQ(cell->position, p);
    cell->isEmpty = false;
    EXPECT_TRUE(level->GetTile(p)->isEmpty) << "writes to an outside cell are lost";
  }
  EXPECT_EQ(level->GetTile(1, 1)->position, Position(1, 1));
  EXPECT_EQ(level->GetTile(1, 1), level->GetTile(Position(1, 1))) << "inside cells are the stored records";
}

TEST(LevelData, CreateFromArrayReadsRowsFromTheTop) {
  auto level = Grid({"#.E", "S^#"});
  ASSERT_EQ(level->width(), 3);
  ASSERT_EQ(level->height(), 2);
  // S stands first in the last string and so lands at (0, 0); E ends the first string and lands at
  // (2, 1).
  EXPECT_EQ(level->TypeAt(0, 0), TileType::Start);
  EXPECT_EQ(level->TypeAt(0, 1), TileType::Basic);
  EXPECT_EQ(level->TypeAt(1, 0), TileType::Spike);
  EXPECT_EQ(level->TypeAt(2, 1), TileType::End);
  EXPECT_FALSE(level->GetTile(1, 1)->isEmpty) << "loaders leave the flag clear until Prepare";
  EXPECT_EQ(core::LevelData::CreateFromArray({{99, 1}})->TypeAt(0, 0), TileType::Empty) << "unknown codes";
}

TEST(LevelData, LandingRow) {
  auto level = Grid({"..", "..", "#.", "#.", "#."});
  level->Prepare();
  // Column 0 is solid in rows 0 to 2 and column 1 is open. A start inside the stack, such as row
  // 0, is lifted to its top at 2, and a start at 100 drops to it. A row below the grid comes back
  // unchanged, -3 for -3. An open column and a column outside the grid both give -1.
  struct Case {
    int c, h, want;
  } cases[] = {{0, 4, 2}, {0, 0, 2}, {0, 2, 2}, {1, 4, -1}, {1, 0, -1}, {0, -3, -3}, {0, 100, 2}, {5, 1, -1}};
  for (const auto& k : cases) EXPECT_EQ(level->GetTargetHeightForTile(k.c, k.h), k.want) << k.c << "," << k.h;
}

TEST(LevelData, PrepareShapesGrowShrinkAndGlass) {
  // Column 0: Grow2 at row 0; column 1: Basic rows 0-2 with Shrink2 at row 3.
  auto level = Grid({".K", ".#", ".#", "G#"});
  level->Prepare();
  // Grow2 at row 0 makes the two cells above it solid, rows 1 and 2.
  EXPECT_FALSE(level->GetTile(0, 1)->isEmpty);
  EXPECT_FALSE(level->GetTile(0, 2)->isEmpty);
  EXPECT_TRUE(level->GetTile(0, 3)->isEmpty) << "three rows above Grow2 is open again";
  EXPECT_TRUE(level->GetTile(1, 3)->isEmpty);
  EXPECT_TRUE(level->GetTile(1, 2)->isEmpty) << "the cell below a Shrink2 sinks with it";
  EXPECT_FALSE(level->GetTile(1, 1)->isEmpty);

  auto shrink = Grid({"k", "#"});
  shrink->Prepare();
  // This variant opens only its own cell, so a ball from row 1 lands on the block at row 0.
  EXPECT_TRUE(shrink->GetTile(0, 1)->isEmpty);
  EXPECT_EQ(shrink->GetTargetHeightForTile(0, 1), 0);

  auto glass = Grid({"xo"});
  glass->Prepare();
  EXPECT_TRUE(glass->GetTile(0, 0)->isEmpty);
  EXPECT_FALSE(glass->GetTile(1, 0)->isEmpty);
  {
    // Holds only for this block. The flag is derived anew by each Prepare, so the call after the
    // block makes the glass open again.
    leveltest::Switches debug(true);
    glass->Prepare();
    EXPECT_FALSE(glass->GetTile(0, 0)->isEmpty) << "breaking glass holds in debug mode";
  }
  glass->Prepare();
  EXPECT_TRUE(glass->GetTile(0, 0)->isEmpty);
}

TEST(LevelData, SpringsLinkToTheFirstTargetAboveThem) {
  for (int springRow = 0; springRow <= 5; ++springRow) {
    std::vector<std::string> rows(6, "..");
    // Row r from the bottom is string 5 - r, so the targets sit at rows 1 and 4 of column 1 and
    // the spring moves up column 0.
    rows[5 - 1][1] = 't';
    rows[5 - 4][1] = 't';
    rows[5 - springRow][0] = 's';
    auto level = Grid(rows);
    level->Prepare();
    Position target;
    const bool linked = level->GetTargetForSpring(Position(0, springRow), target);
    // A target in the spring's own row counts: from row 1 it links to (1, 1), from row 2 only (1,
    // 4) is left, and from row 5 there is none.
    if (springRow <= 1)
      EXPECT_EQ(target, Position(1, 1)) << springRow;
    else if (springRow <= 4)
      EXPECT_EQ(target, Position(1, 4)) << springRow;
    else
      EXPECT_FALSE(linked) << springRow;
  }
}

TEST(LevelData, StartIsTheLastStartMetAndEndsAreCollected) {
  auto level = Grid({"..S.", "S..E", "...E"});
  level->Prepare();
  // The starts are at (0, 1) and (2, 2), and the later one replaces the earlier.
  EXPECT_EQ(level->startPosition, Position(2, 2));
  EXPECT_EQ(level->endPositions.items(), (std::vector<Position>{Position(3, 0), Position(3, 1)}));
  auto none = Grid({"##"});
  none->Prepare();
  // Without a start tile the position is the origin, which is also a real cell, so the value alone
  // does not tell that no start was found.
  EXPECT_EQ(none->startPosition, Position(0, 0));
  EXPECT_TRUE(none->endPositions.empty());
}

TEST(LevelData, MovingBlocksFollowTheirFourBeatSchedule) {
  // MovingFromRight at (5, 1), MovingFromLeft at (8, 1).
  auto level = Grid({".....<..>..", "###########"});
  level->Prepare();
  ASSERT_EQ(level->movingTiles.size(), 2u);
  EXPECT_EQ(level->movingTiles[0]->state, core::MovingTile::State::Right);
  EXPECT_EQ(level->movingTiles[1]->state, core::MovingTile::State::Left);
  int raised = 0;
  level->movingTileMoved.Set([&](const std::shared_ptr<core::MovingTile>&) { ++raised; });
  struct Step {
    // The first block swings between columns 5 and 4, the second between 8 and 9. Beats 0 and 1
    // have both away from home, beats 2 and 3 have both at home, and beat 4 repeats beat 0.
    int beat;
    bool homeEmpty, leftEmpty, otherHomeEmpty, rightEmpty;
  } steps[] = {{0, true, false, true, false},
               {1, true, false, true, false},
               {2, false, true, false, true},
               {3, false, true, false, true},
               {4, true, false, true, false}};
  for (const auto& s : steps) {
    // With the ball at column 3 both blocks are within reach, so five beats raise the event ten
    // times.
    level->Beat(s.beat, 3);
    EXPECT_EQ(level->GetTile(5, 1)->isEmpty, s.homeEmpty) << s.beat;
    EXPECT_EQ(level->GetTile(4, 1)->isEmpty, s.leftEmpty) << s.beat;
    EXPECT_EQ(level->GetTile(8, 1)->isEmpty, s.otherHomeEmpty) << s.beat;
    EXPECT_EQ(level->GetTile(9, 1)->isEmpty, s.rightEmpty) << s.beat;
  }
  EXPECT_EQ(raised, 10) << "raised on every beat, changed or not";
  // The window reaches 7 columns behind and 15 ahead of the ball, both ends included.
  struct Window {
    // From column 12 the window starts at 5 and holds both blocks; from 13 it starts at 6 and
    // loses the first. From -7 it ends at 8 and holds both; from -8 it ends at 7 and loses the
    // second.
    int ball, moved;
  } windows[] = {{100, 0}, {-100, 0}, {5 + 7, 2}, {8 - 15, 2}, {5 + 8, 1}, {8 - 16, 1}};
  for (const auto& w : windows) {
    raised = 0;
    // Beat 6 has the phase of beat 2, so both blocks are at home, in columns 5 and 8.
    level->Beat(6, w.ball);
    EXPECT_EQ(raised, w.moved) << "ball at " << w.ball;
  }
}

TEST(LevelData, PickupsAreCountedListedAndReverted) {
  auto level = Grid({"###", "###"});
  // Works because inside cells are handed out as the stored records, so the pickup stays in the
  // level.
  auto put = [&](int c, int r, core::PickupType t) {
    level->GetTile(c, r)->pickupData = std::make_shared<core::PickupData>(t);
  };
  put(2, 0, core::PickupType::Coin);
  put(0, 1, core::PickupType::Coin);
  put(0, 0, core::PickupType::Coin);
  put(1, 1, core::PickupType::Point);
  std::vector<Position> order;
  for (const auto& t : level->ListPickups(0, 2, core::PickupType::Coin)) order.push_back(t->position);
  // The list runs column by column and upwards within each, whatever the order of placing. Both
  // end columns belong to the range.
  EXPECT_EQ(order, (std::vector<Position>{Position(0, 0), Position(0, 1), Position(2, 0)}));
  EXPECT_EQ(level->CountPickups(1, 2, core::PickupType::Coin), 1);
  // Columns outside the grid add nothing, so a range may overshoot on both sides.
  EXPECT_EQ(level->CountPickups(-5, 50, core::PickupType::Point), 1);
  level->GetTile(2, 0)->pickupData->isPickedUp = true;
  level->Revert();
  // Revert clears the picked-up mark but leaves the pickup itself in place.
  EXPECT_FALSE(level->GetTile(2, 0)->pickupData->isPickedUp);
  // -1 stands for a position with no checkpoint value.
  EXPECT_EQ(level->GetCheckpointValue(Position(1, 1)), -1);
  level->checkpointValues.Set(Position(1, 1), 4);
  EXPECT_EQ(level->GetCheckpointValue(Position(1, 1)), 4);
}

TEST(LevelData, CloneIsDeep) {
  core::TileData tile(TileType::Basic, Position(1, 2));
  tile.pickupData = std::make_shared<core::PickupData>(core::PickupType::Coin);
  auto copy = tile.CreateClone();
  // The pickup is held by a shared pointer. A plain member copy would share it, and collecting it
  // in the clone would mark the original as well.
  EXPECT_NE(copy->pickupData, tile.pickupData);
  copy->pickupData->isPickedUp = true;
  EXPECT_FALSE(tile.pickupData->isPickedUp);
  EXPECT_EQ(copy->position, Position(1, 2));
}

TEST(Obstacle, TerrainTests) {
  // Ball on (0, 1). Column 1 holds what each case needs.
  struct Case {
    std::vector<std::string> rows;
    bool stair, spike, spring, tube;
  } cases[] = {
      {{".#", "##", "##"}, true, false, false, false},
      {{"..", "#^", "##"}, false, true, false, false},
      {{"..", "#s", "##"}, false, false, true, false},
      {{"..", "#.", "#s"}, false, false, false, false},  // a spring below the ball's row
      {{"..", "u#", "##"}, false, false, false, true},
  };
  for (const auto& k : cases) {
    auto level = Grid(k.rows);
    level->Prepare();
    // The spike and the spring are found one column ahead in the ball's row, at (1, 1). The tube
    // entrance is the ball's own cell, (0, 1). A stair is a column ahead that is one row higher.
    const Position ball(0, 1);
    EXPECT_EQ(core::Obstacle::IsStair(*level, ball), k.stair) << k.rows[1];
    EXPECT_EQ(core::Obstacle::IsSpike(*level, ball), k.spike) << k.rows[1];
    EXPECT_EQ(core::Obstacle::IsSpring(*level, ball), k.spring) << k.rows[1];
    EXPECT_EQ(core::Obstacle::IsTubeEntrance(*level, ball), k.tube) << k.rows[1];
  }
  auto ceiling = Grid({"v", ".", "#"});
  ceiling->Prepare();
  // The spike hangs two rows above the ball with an open cell between, so the check looks further
  // than the next cell.
  EXPECT_TRUE(core::Obstacle::IsCeilingSpike(*ceiling, Position(0, 0)));
  // Needs no Prepare, as the tile type is enough here. The temporary grid lives until the end of
  // the statement.
  EXPECT_TRUE(core::Obstacle::IsTube(*Grid({"="}), Position(0, 0)));
}

TEST(LaneCalculator, BandsAndLaneFloors) {
  // Starts below zero and ends past 12 to show that the lowest and the highest band are
  // open-ended.
  for (int h = -3; h <= 14; ++h) {
    const LaneType want = h < 4    ? LaneType::Easy
                          : h < 8  ? LaneType::Medium
                          : h < 12 ? LaneType::Hard
                                   : LaneType::Bonus;
    EXPECT_EQ(core::LaneCalculator::GetDifficultyForHeight(h, 4), want) << h;
  }
  for (int h = 4; h <= 7; ++h) EXPECT_EQ(core::LaneCalculator::GetLaneHeightForTileHeight(h, 4), 4);
  // -5 / 4 gives -1 and so lane floor -4, where rounding down would give -8.
  EXPECT_EQ(core::LaneCalculator::GetLaneHeightForTileHeight(-5, 4), -4) << "truncates toward zero";
  // With lanes of 4 rows, row 9 would be Hard, so Medium here reflects the taller lanes of the
  // default config.
  EXPECT_EQ(core::LaneCalculator::GetColorForHeight(9, core::LevelConfig{}), core::ColorType::TileMedium);
  EXPECT_EQ(core::LaneCalculator::GetColorForLaneType(LaneType::Bonus), core::ColorType::TileBonus);
  // A value outside the enum falls back to the easy colour.
  EXPECT_EQ(core::LaneCalculator::GetColorForLaneType(static_cast<LaneType>(42)), core::ColorType::TileEasy);
}

}  // namespace
