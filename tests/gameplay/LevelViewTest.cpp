#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "RunFixture.h"
#include "core/registries/Database.h"
#include "core/save/SaveManager.h"
#include "engine/Templates.h"
#include "gameplay/LevelController.h"
#include "gameplay/RunConfig.h"
#include "gameplay/RunSave.h"
#include "gameplay/view/Checkpoint.h"
#include "gameplay/view/Level.h"
#include "gameplay/view/Pickup.h"

namespace {

using gameplay::Level;
using gameplay::Tile;

Level* Load(runtest::RunHarness& run, const std::vector<std::string>& rows) {
  run.AddLevel("view", rows);
  if (!run.LoadStage("view")) return nullptr;
  return run.game().levelController->level();
}

engine::Color Palette(core::ColorType type) {
  return core::Database::Instance()->GetColor(type);
}

TEST(LevelViewTest, StacksMergeIntoOneDrawnColumnAndSeparatorsSplitThem) {
  runtest::RunHarness run;
  // Column 1: three basics. Column 3: basic, grow (a separator), basic. Column 5: a lone grow.
  // Column 7: a shrink on one tile; column 9: a two-row shrink on two tiles.
  Level* level = Load(run, {".#.#.....K..", ".#.g...k.#..", "S#.#.g.#.#.E"});
  ASSERT_NE(level, nullptr);
  const auto& config = gameplay::RunConfig::Level();
  Tile* top = level->GetTile(1, 2);
  EXPECT_FLOAT_EQ(top->cylinderSize().y, config.spriteHeight * 2 + config.smallHeight);
  EXPECT_FALSE(top->single);
  for (int32_t r : {0, 1}) {
    EXPECT_TRUE(level->GetTile(1, r)->hiddenByBeautify);
    EXPECT_FALSE(level->GetTile(1, r)->gameObject()->activeSelf());
  }
  EXPECT_FALSE(top->hiddenByBeautify);
  // The grow tile starts a new segment over the basic below it; the basic above it stands alone.
  EXPECT_FLOAT_EQ(level->GetTile(3, 2)->cylinderSize().y, config.smallHeight);
  EXPECT_FLOAT_EQ(level->GetTile(3, 1)->cylinderSize().y, config.spriteHeight + config.smallHeight);
  EXPECT_TRUE(level->GetTile(3, 0)->hiddenByBeautify);
  EXPECT_FALSE(level->GetTile(3, 1)->hiddenByBeautify);
  EXPECT_FALSE(level->GetTile(5, 0)->single);  // a lone grow tile moves its column
  EXPECT_TRUE(level->GetTile(7, 1)->single);   // a shrink on exactly one tile
  EXPECT_TRUE(level->GetTile(9, 2)->single);   // a two-row shrink on exactly two
  EXPECT_TRUE(*level->GetTile(1, 0) < *level->GetTile(1, 2));
  EXPECT_THROW(Tile::CompareTo(*top, level), std::invalid_argument);
  EXPECT_EQ(Tile::CompareTo(*top, top), 0);
}

TEST(LevelViewTest, PreparingTintsNeutralGivesSpringsTheirDotAndEndsTheirLane) {
  runtest::RunHarness run;
  std::vector<std::string> rows(25, std::string(8, '.'));
  rows[24] = "S#s#.s#E";   // row 0: a spring after a basic, one after a gap
  rows[24 - 16][6] = 'E';  // row 16: the hard lane
  rows[24 - 24][7] = 'E';  // row 24: the bonus lane
  Level* level = Load(run, rows);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->GetTile(3, 0)->color(), Palette(core::ColorType::TileNeutral));
  EXPECT_NE(level->GetTile(1, 0)->gameObject()->FindChild("SpringDot"), nullptr);
  EXPECT_EQ(level->GetTile(4, 0), nullptr);
  EXPECT_EQ(level->GetTile(6, 0)->gameObject()->FindChild("SpringDot"), nullptr);
  EXPECT_EQ(level->GetTile(6, 16)->color(), Palette(core::ColorType::TileHard));
  EXPECT_EQ(level->GetTile(7, 24)->color(), Palette(core::ColorType::TileBonus));
  EXPECT_EQ(level->GetTile(7, 0)->color(), Palette(core::ColorType::TileEasy));
  ASSERT_EQ(level->tilesWithSpecialActions.size(), 0u);
}

TEST(LevelViewTest, RevertPutsEveryTileBackAndShowsPickupsAgain) {
  runtest::RunHarness run;
  Level* level = Load(run, {"S#p#g#<##E"});
  ASSERT_NE(level, nullptr);
  Tile* pickupTile = level->GetTile(2, 0);
  Tile* grow = level->GetTile(4, 0);
  ASSERT_TRUE(pickupTile->pickup);
  const engine::Vector2 home = grow->transform().localPosition();
  const float column = grow->cylinderSize().y;
  grow->Grow(90);
  level->GetTile(6, 0)->MoveTo(-100);
  level->PickUp(*pickupTile->data);
  level->FallDown(0, 9, 0, 0);
  run.engine().StepFrames(60);
  EXPECT_NE(grow->transform().localPosition(), home);
  EXPECT_FALSE(pickupTile->pickup);
  EXPECT_TRUE(pickupTile->pickedUpPickup);
  level->Revert();
  EXPECT_EQ(grow->transform().localPosition(), home);
  EXPECT_FLOAT_EQ(grow->cylinderSize().y, column);
  EXPECT_EQ(level->GetTile(6, 0)->transform().localPosition(), level->GetTile(6, 0)->originalLocalPosition);
  ASSERT_TRUE(pickupTile->pickup);
  EXPECT_FALSE(pickupTile->pickup->collected());
  run.engine().StepFrames(30);  // nothing left running moves them again
  EXPECT_EQ(grow->transform().localPosition(), home);
}

TEST(LevelViewTest, ACollectedCoinOfTheStageIsNotShownAgain) {
  runtest::RunHarness run;
  run.AddLevel("coins", {"S#$#$#E"});
  gameplay::StageData stage("coins", 0, 0);
  core::HandOffTable table;
  table[gameplay::GameController::StageDataKey] = stage;
  ASSERT_TRUE(run.Load(table));
  gameplay::RunSave::CoinCollected(0, 0, {2, 0});
  core::SaveManager::Instance()->Save();  // an earlier run's end
  ASSERT_TRUE(run.Load(table));
  auto* level = run.game().levelController->level();
  EXPECT_FALSE(level->GetTile(2, 0)->pickup);
  EXPECT_TRUE(level->GetTile(4, 0)->pickup);
}

TEST(LevelViewTest, MarkersAndInsertionFollowTheGrid) {
  runtest::RunHarness run;
  Level* level = Load(run, {"......#...", "S####.####", "#.........", "#########E"});
  ASSERT_NE(level, nullptr);
  level->SpawnRecordMarker({6, 1});  // the first shown tile up the column: row 3 (row 2 is merged)
  ASSERT_EQ(level->recordMarkers.size(), 1u);
  EXPECT_EQ(level->recordMarkers[0]->transform().parent()->gameObject(), level->GetTile(6, 3)->gameObject());
  level->SpawnRecordMarker({5, 2});  // nothing within five rows above
  EXPECT_EQ(level->recordMarkers.size(), 1u);
  // Taking out column 5 of the rows 0 ... 2 moves column 6 and on one to the left.
  level->Insert(5, 0, 2, true);
  EXPECT_EQ(level->GetTile(5, 2)->position(), core::Position(5, 2));
  EXPECT_EQ(level->GetTile(5, 0)->position(), core::Position(5, 0));
  EXPECT_EQ(level->GetTile(9, 0), nullptr);
  EXPECT_NE(level->GetTile(6, 3), nullptr);  // row 3 is outside the rows moved
  EXPECT_NE(level->GetTile(8, 0), nullptr);
  level->DestroyRecordMarkers();
  EXPECT_TRUE(level->recordMarkers.empty());
}

TEST(LevelViewTest, CheckpointsLightUpAndAMissingTemplateMakesNoTile) {
  runtest::RunHarness run;
  Level* level = Load(run, {"S#c##E"});
  ASSERT_NE(level, nullptr);
  Tile* cp = level->GetTile(2, 0);
  ASSERT_TRUE(cp->checkpoint);
  level->ActivateCheckpoint(*cp->data);
  EXPECT_EQ(cp->color(), Tile::kCheckpointYellow);
  EXPECT_TRUE(cp->glowVisible());
  EXPECT_TRUE(cp->checkpoint->active);
  // A type whose template is gone gives no tile, and the run goes on without it.
  engine::Templates::Clear();
  core::TileData spike(core::TileType::Spike, {3, 0});
  EXPECT_EQ(level->CreateTile(spike), nullptr);
  EXPECT_NE(level->GetTile(3, 0), nullptr);
  level->MoveTile({4, 4}, 1);  // nothing there: only a warning
}

}  // namespace
