#pragma once
// The logical course of one run: the cell grid with its pickups, and the lookups the run needs
// (start cell, end cells, spring links, moving blocks with their beat schedule, checkpoint
// values). Pure data and logic; it draws nothing. Main thread only.
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "core/levels/InsertionOrdered.h"
#include "core/levels/Position.h"
#include "core/levels/TileData.h"
#include "core/levels/TileGrid.h"
#include "engine/Event.h"

namespace core {

class LevelData {
 public:
  // Columns a moving block may be behind or ahead of the ball and still move.
  static constexpr int32_t kMovingWindowBehind = 7;
  static constexpr int32_t kMovingWindowAhead = 15;

  TileGrid tiles;
  InsertionOrderedMap<Position, int32_t> checkpointValues;
  // Raised after every schedule step of a moving block; the level controller sets its handler.
  engine::Event<const std::shared_ptr<MovingTile>&> movingTileMoved;
  Position startPosition;
  InsertionOrderedSet<Position> endPositions;  // empty until Prepare
  InsertionOrderedMap<Position, Position> springLinks;
  std::vector<std::shared_ptr<MovingTile>> movingTiles;

  LevelData();
  LevelData(const LevelData&) = delete;
  LevelData& operator=(const LevelData&) = delete;

  int32_t width() const { return tiles.width(); }
  int32_t height() const { return tiles.height(); }

  // The packaged level file of that name, read but not prepared; nullptr when it can't be read,
  // with the file and the reason in `error` when given.
  static std::shared_ptr<LevelData> CreateFromSave(const std::string& saveName, std::string* error = nullptr);
  // Tile codes indexed [row from the top][column]; a code that names no tile reads as Empty.
  static std::shared_ptr<LevelData> CreateFromArray(const std::vector<std::vector<int32_t>>& array);

  // The cell; outside the grid a new Empty cell with the empty flag set, stored nowhere.
  std::shared_ptr<TileData> GetTile(const Position& position) const {
    return GetTile(position.index, position.height);
  }
  std::shared_ptr<TileData> GetTile(int32_t index, int32_t height) const;
  // The empty flag of a cell; true outside the grid. Cheaper than GetTile for tests.
  bool IsEmptyAt(int32_t index, int32_t height) const;
  // The tile type of a cell; Empty outside the grid.
  TileType TypeAt(int32_t index, int32_t height) const;

  // The stored value of a checkpoint cell, or -1.
  int32_t GetCheckpointValue(const Position& position) const;
  bool GetTargetForSpring(const Position& position, Position& target) const;
  // The landing row in a column searched from a start row (-1 for a fall out of the course).
  int32_t GetTargetHeightForTile(int32_t index, int32_t height) const;
  int32_t GetTargetHeightForTile(const Position& position) const {
    return GetTargetHeightForTile(position.index, position.height);
  }

  // Derives the empty flags, start and end cells, spring links and moving blocks.
  void Prepare();
  // Moves the blocks near the ball's column one beat along their schedule.
  void Beat(int32_t beatIndex, int32_t ballColumn);
  // The moving blocks near a column, that Beat moves: [first, second) of movingTiles, which
  // Prepare lists column by column (so a beat costs the same on a course of any length).
  std::pair<size_t, size_t> MovingWindow(int32_t ballColumn) const;
  // Clears the collected mark of every pickup.
  void Revert();

  int32_t CountPickups(int32_t minHeightInclusive, int32_t maxHeightExclusive, PickupType type) const;
  // Column by column, lower rows first.
  std::list<std::shared_ptr<TileData>> ListPickups(int32_t minHeightInclusive, int32_t maxHeightExclusive,
                                                   PickupType type) const;
  // Developer aid: logs every cell and its landing row.
  void ListAllTiles() const;

 private:
  void StepMovingTile(const std::shared_ptr<MovingTile>& block, int32_t beatIndex);
};

}  // namespace core
