#pragma once
// The terrain tests the jump rules ask about the ball's cell p = (c, h). Cells are read through
// LevelData, so cells outside the grid are empty.
#include "core/levels/LevelData.h"

namespace core {

class Obstacle {
 public:
  // (c + 1, h + 1) is filled: a climb.
  static bool IsStair(const LevelData& data, const Position& position);
  // (c + 1, h) is a spike.
  static bool IsSpike(const LevelData& data, const Position& position);
  // The surface of column c + 1 searched from row h is at or above h and is a spring.
  static bool IsSpring(const LevelData& data, const Position& position);
  // The ball's own cell is a tube entrance.
  static bool IsTubeEntrance(const LevelData& data, const Position& position);
  // (c, h + 2) is filled.
  static bool IsCeilingSpike(const LevelData& data, const Position& position);
  // The ball's own cell is a tube.
  static bool IsTube(const LevelData& data, const Position& position);
};

}  // namespace core
