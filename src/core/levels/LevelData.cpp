/*
 * Builds a course grid from a packaged level file or an array of codes, derives from the tile
 * types what a run needs, and answers questions about cells. Both factories leave the grid
 * unprepared, so Prepare has to run before the empty flags, spring links, end cells and moving
 * blocks can be relied on. From then on Beat moves the blocks by rewriting empty flags in the
 * shared cells. The landing search reads those same flags, so its answers can change from one beat
 * to the next.
 */
#include "core/levels/LevelData.h"

#include <algorithm>

#include "core/levels/FileManager.h"
#include "core/levels/SerializedLevelDataManager.h"
#include "core/logging/DebugMode.h"
#include "core/logging/Logger.h"

namespace core {

LevelData::LevelData() {
  movingTileMoved.Add([](const std::shared_ptr<MovingTile>&) {});
}

std::shared_ptr<LevelData> LevelData::CreateFromSave(const std::string& saveName, std::string* error) {
  SerializedLevelDataManager manager;
  auto level = manager.LoadLevelData(saveName, FileManager::DirectoryType::ResourcesDirectory,
                                     FileManager::FileType::Level);
  if (!level && error) *error = manager.lastError();
  return level;
}

std::shared_ptr<LevelData> LevelData::CreateFromArray(const std::vector<std::vector<int32_t>>& array) {
  auto level = std::make_shared<LevelData>();
  const auto rows = static_cast<int32_t>(array.size());
  int32_t columns = 0;
  for (const auto& row : array) columns = std::max(columns, static_cast<int32_t>(row.size()));
  level->tiles.Resize(columns, rows);
  for (int32_t i = 0; i < rows; ++i) {
    for (int32_t c = 0; c < columns; ++c) {
      // The array lists the top row first while the grid counts from the bottom. With 3 rows,
      // array row 0 lands in grid row 2 and array row 2 in grid row 0.
      const int32_t r = rows - 1 - i;
      // Rows may differ in length: the longest sets the width, and the missing cells of shorter
      // ones become Empty.
      auto type = c < static_cast<int32_t>(array[i].size()) ? TileTypeFromValue(array[i][c]) : std::nullopt;
      level->tiles.Set(c, r, std::make_shared<TileData>(type.value_or(TileType::Empty), Position(c, r)));
    }
  }
  return level;
}

std::shared_ptr<TileData> LevelData::GetTile(int32_t index, int32_t height) const {
  if (tiles.Contains(index, height))
    if (const auto& tile = tiles.At(index, height)) return tile;
  // A slot without a tile gets a fresh cell too. Whatever a caller writes into it is lost, which
  // StepMovingTile relies on at the edges of the grid.
  return std::make_shared<TileData>(TileType::Empty, Position(index, height), true);
}

bool LevelData::IsEmptyAt(int32_t index, int32_t height) const {
  const TileData* tile = tiles.Peek(index, height);
  return !tile || tile->isEmpty;
}

TileType LevelData::TypeAt(int32_t index, int32_t height) const {
  const TileData* tile = tiles.Peek(index, height);
  return tile ? tile->type : TileType::Empty;
}

int32_t LevelData::GetCheckpointValue(const Position& position) const {
  const int32_t* value = checkpointValues.Find(position);
  return value ? *value : -1;
}

// `target` is left untouched when there is no link.
bool LevelData::GetTargetForSpring(const Position& position, Position& target) const {
  const Position* linked = springLinks.Find(position);
  if (!linked) return false;
  target = *linked;
  return true;
}

// From an empty cell the search goes down to the first filled one; from a filled cell it climbs to
// the top of the unbroken stack. With rows 0 to 2 and 5 filled, starting at 4 or at 1 gives 2, and
// starting at 5 gives 5.
int32_t LevelData::GetTargetHeightForTile(int32_t index, int32_t height) const {
  if (IsEmptyAt(index, height)) {
    // A start below the grid comes back unchanged, so -3 gives -3: test for a negative result, not
    // just for -1.
    if (height < 0) return height;
    // Rows above the grid are empty; start the walk at the top row.
    for (int32_t r = std::min(height, tiles.height() - 1); r >= 0; --r)
      if (!IsEmptyAt(index, r)) return r;
    return -1;
  }
  int32_t r = height;
  while (r + 1 < tiles.height() && !IsEmptyAt(index, r + 1)) ++r;
  return r;
}

// Can be run again on the same grid, which also undoes what Beat did to flags and states. The
// start position is not reset, so a grid without a Start tile keeps the earlier one. Going column
// by column is required: MovingWindow searches movingTiles by column.
void LevelData::Prepare() {
  springLinks.clear();
  movingTiles.clear();
  endPositions.clear();
  for (int32_t c = 0; c < tiles.width(); ++c) {
    for (int32_t r = 0; r < tiles.height(); ++r) {
      const auto& tile = tiles.At(c, r);
      if (!tile) continue;
      const TileType type = tile->type;
      // The type sets the flag first and the rules below override it, so their order counts:
      // Shrink wins over Grow, and GlassBreak has the last word.
      tile->isEmpty = type == TileType::Empty;
      const TileType below = TypeAt(c, r - 1);
      // Growing tiles fill the cells above them: Grow1 in row 3 fills row 4, Grow2 fills rows 4
      // and 5.
      if (below == TileType::Grow1 || below == TileType::Grow2) tile->isEmpty = false;
      if (TypeAt(c, r - 2) == TileType::Grow2) tile->isEmpty = false;
      // Shrink tiles are empty themselves, and Shrink2 also empties the cell below: in row 3 it
      // clears rows 3 and 2.
      if (type == TileType::Shrink1 || type == TileType::Shrink2) tile->isEmpty = true;
      if (TypeAt(c, r + 1) == TileType::Shrink2) tile->isEmpty = true;
      if (type == TileType::Spring) {
        // The lowest SpringTarget in the next column, at or above the spring's row, is linked.
        // Without one the spring gets no link.
        for (int32_t t = r; t < tiles.height(); ++t) {
          if (TypeAt(c + 1, t) == TileType::SpringTarget) {
            springLinks.Set(Position(c, r), Position(c + 1, t));
            break;
          }
        }
      }
      // The starting state means "at home", matching the filled flag set above. The block shares
      // its tile with the grid, so flag changes show in both.
      if (type == TileType::MovingFromRight)
        movingTiles.push_back(std::make_shared<MovingTile>(MovingTile{tile, MovingTile::State::Right}));
      else if (type == TileType::MovingFromLeft)
        movingTiles.push_back(std::make_shared<MovingTile>(MovingTile{tile, MovingTile::State::Left}));
      // Glass holds only while the debug switch is on.
      if (type == TileType::GlassBreak) tile->isEmpty = !Ulvat::DebugMode::active();
      if (type == TileType::Start) startPosition = tile->position;
      if (type == TileType::End) endPositions.Add(tile->position);
    }
  }
  Logger::Log("Preapre finished");
}

// Needs movingTiles sorted by column, as both ends are found by binary search. For ball column 20
// the window covers columns 13 to 35.
std::pair<size_t, size_t> LevelData::MovingWindow(int32_t ballColumn) const {
  auto column = [](const std::shared_ptr<MovingTile>& block) { return block->tile->position.index; };
  const auto first = std::partition_point(movingTiles.begin(), movingTiles.end(), [&](const auto& b) {
    return column(b) < ballColumn - kMovingWindowBehind;
  });
  const auto last = std::partition_point(
      first, movingTiles.end(), [&](const auto& b) { return column(b) <= ballColumn + kMovingWindowAhead; });
  return {static_cast<size_t>(first - movingTiles.begin()), static_cast<size_t>(last - movingTiles.begin())};
}

void LevelData::Beat(int32_t beatIndex, int32_t ballColumn) {
  // By index: a handler may rebuild the list while it runs.
  const auto [first, last] = MovingWindow(ballColumn);
  for (size_t i = first; i < last && i < movingTiles.size(); ++i) {
    // The copied pointer keeps the block alive if a handler clears the list. The column is tested
    // again because a rebuilt list may hold another block at this index.
    std::shared_ptr<MovingTile> block = movingTiles[i];
    const int32_t home = block->tile->position.index;
    if (home >= ballColumn - kMovingWindowBehind && home <= ballColumn + kMovingWindowAhead)
      StepMovingTile(block, beatIndex);
  }
}

void LevelData::StepMovingTile(const std::shared_ptr<MovingTile>& shared, int32_t beatIndex) {
  MovingTile& block = *shared;
  // Beat indices are never negative in a run; the modulo is kept non-negative all the same.
  const int32_t m = ((beatIndex % 4) + 4) % 4;
  TileData& home = *block.tile;
  const Position p = home.position;
  if (home.type == TileType::MovingFromRight) {
    // A block with home column 10 fills column 9 on beats 0 and 1 and column 10 on beats 2 and 3.
    // Odd beats keep the state but still raise the event.
    if (m == 0) block.state = MovingTile::State::Left;
    if (m == 2) block.state = MovingTile::State::Right;
    home.isEmpty = block.state == MovingTile::State::Left;
    GetTile(p.index - 1, p.height)->isEmpty = block.state == MovingTile::State::Right;
  } else if (home.type == TileType::MovingFromLeft) {
    // The mirror case: column 11 on beats 0 and 1, home on beats 2 and 3.
    if (m == 0) block.state = MovingTile::State::Right;
    if (m == 2) block.state = MovingTile::State::Left;
    home.isEmpty = block.state == MovingTile::State::Right;
    GetTile(p.index + 1, p.height)->isEmpty = block.state == MovingTile::State::Left;
  }
  movingTileMoved.Raise(shared);
}

// Touches pickups only; block states and empty flags stay as the last beat left them.
void LevelData::Revert() {
  for (int32_t c = 0; c < tiles.width(); ++c)
    for (int32_t r = 0; r < tiles.height(); ++r)
      if (const TileData* tile = tiles.Peek(c, r); tile && tile->pickupData)
        tile->pickupData->isPickedUp = false;
}

int32_t LevelData::CountPickups(int32_t minHeightInclusive, int32_t maxHeightExclusive,
                                PickupType type) const {
  int32_t count = 0;
  const int32_t from = std::max(minHeightInclusive, 0);
  const int32_t to = std::min(maxHeightExclusive, tiles.height());
  for (int32_t c = 0; c < tiles.width(); ++c)
    for (int32_t r = from; r < to; ++r)
      if (const TileData* tile = tiles.Peek(c, r); tile && tile->pickupData && tile->pickupData->type == type)
        ++count;
  return count;
}

// The list holds the grid's own cells, not copies, so changes made through it show in the course.
std::list<std::shared_ptr<TileData>> LevelData::ListPickups(int32_t minHeightInclusive,
                                                            int32_t maxHeightExclusive,
                                                            PickupType type) const {
  std::list<std::shared_ptr<TileData>> out;
  const int32_t from = std::max(minHeightInclusive, 0);
  const int32_t to = std::min(maxHeightExclusive, tiles.height());
  for (int32_t c = 0; c < tiles.width(); ++c)
    for (int32_t r = from; r < to; ++r)
      if (const auto* tile = tiles.Peek(c, r); tile && tile->pickupData && tile->pickupData->type == type)
        out.push_back(tiles.At(c, r));
  return out;
}

void LevelData::ListAllTiles() const {
  for (int32_t c = 0; c < tiles.width(); ++c) {
    for (int32_t r = 0; r < tiles.height(); ++r) {
      Logger::Log("tile index: " + std::to_string(c) + " tile height: " + std::to_string(r), "00ffff");
      Logger::Log("----" + std::to_string(GetTargetHeightForTile(c, r)) + "\n", "ff0000");
    }
  }
}

}  // namespace core
