#pragma once
// The record a level file holds, field for field in the order of the file's keys: the grid
// size, the tile codes, the pickups and the checkpoint values.
#include <cstdint>
#include <string>

#include "core/levels/InsertionOrdered.h"
#include "core/levels/Position.h"

namespace core {

struct SerializedLevelData {
  struct LevelDataProperty {
    int32_t width = 0;     // columns
    int32_t height = 0;    // rows per column
    int32_t checksum = 0;  // never set, never read
    bool operator==(const LevelDataProperty&) const = default;
  };

  LevelDataProperty property;
  std::string tiles;    // two decimal digits per cell, column by column, rows upwards
  std::string pickups;  // "delta:type," per pickup cell, in cell order
  InsertionOrderedMap<Position, int32_t> checkpointValues;

  bool operator==(const SerializedLevelData&) const = default;
};

}  // namespace core
