// Reading and preparing a long course: a 2,000-column level of 24 rows with pickups, springs,
// moving blocks and checkpoints, from its file text to a prepared model.
#include <benchmark/benchmark.h>

#include <string>

#include "core/levels/SerializedLevelDataManager.h"
#include "engine/EngineLog.h"

namespace {

// Builds a synthetic level tile by tile, encodes and serialises it to text once, then times
// turning that text back into a prepared level. Each iteration runs Deserialize, Decode and
// Prepare in that order on the same text, so iterations share only their input.
std::string LongLevelText() {
  constexpr int kWidth = 2000, kHeight = 24;
  auto level = std::make_shared<core::LevelData>();
  level->tiles.Resize(kWidth, kHeight);
  for (int c = 0; c < kWidth; ++c) {
    for (int r = 0; r < kHeight; ++r) {
      core::TileType type = core::TileType::Empty;
      if (r == 3 || r == 11 || r == 19) {
        switch (c % 16) {
          case 4:
            type = core::TileType::Spike;
            break;
          case 8:
            type = core::TileType::Spring;
            break;
          case 12:
            type = core::TileType::MovingFromRight;
            break;
          case 14:
            type = core::TileType::Checkpoint;
            break;
          default:
            type = core::TileType::Basic;
        }
      }
      // Sits one column after each row 3 spring and two rows on: the spring at (8, 3) gets (9, 5).
      if (r == 5 && c % 16 == 9) type = core::TileType::SpringTarget;
      // Start and End replace what would be Basic tiles (1999 % 16 is 15), and do so before the
      // pickup test, so neither carries a pickup.
      if (c == 0 && r == 3) type = core::TileType::Start;
      if (c == kWidth - 1 && r == 3) type = core::TileType::End;
      auto tile = std::make_shared<core::TileData>(type, core::Position(c, r));
      // Column 3 gets a Point and column 90 a Coin; column 30 gets nothing, as 30 % 16 = 14 makes
      // it a checkpoint.
      if (type == core::TileType::Basic && c % 3 == 0)
        tile->pickupData = std::make_shared<core::PickupData>(c % 30 == 0 ? core::PickupType::Coin
                                                                          : core::PickupType::Point);
      level->tiles.Set(c, r, tile);
      if (type == core::TileType::Checkpoint) level->checkpointValues.Set(core::Position(c, r), c % 4);
    }
  }
  using M = core::SerializedLevelDataManager;
  return M::Serialize(M::Encode(*level));
}

void BM_ReadAndPrepareLevel(benchmark::State& state) {
  engine::EngineLog::SetEchoToStderr(false);
  // Built ahead of the loop, so generating the level is not timed.
  const std::string text = LongLevelText();
  for (auto _ : state) {
    auto record = core::SerializedLevelDataManager::Deserialize(text);
    auto level = core::SerializedLevelDataManager::Decode(*record);
    level->Prepare();
    benchmark::DoNotOptimize(level->movingTiles.size());
  }
  state.SetLabel(std::to_string(text.size()) + " bytes per level");
}
BENCHMARK(BM_ReadAndPrepareLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
