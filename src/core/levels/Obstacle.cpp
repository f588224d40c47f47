/*
 * Answers yes-or-no questions about the cells around the ball from LevelData alone. The stair,
 * spring and ceiling tests depend on the empty flags, so they need a prepared level and can change
 * with the beat; the others read only tile types.
 */
#include "core/levels/Obstacle.h"

namespace core {

bool Obstacle::IsStair(const LevelData& data, const Position& p) {
  return !data.IsEmptyAt(p.index + 1, p.height + 1);
}

bool Obstacle::IsSpike(const LevelData& data, const Position& p) {
  return data.TypeAt(p.index + 1, p.height) == TileType::Spike;
}

bool Obstacle::IsSpring(const LevelData& data, const Position& p) {
  const int32_t t = data.GetTargetHeightForTile(p.index + 1, p.height);
  // A spring lower than the ball's row does not count.
  return t >= p.height && data.TypeAt(p.index + 1, t) == TileType::Spring;
}

bool Obstacle::IsTubeEntrance(const LevelData& data, const Position& p) {
  return data.TypeAt(p.index, p.height) == TileType::TubeEntrance;
}

bool Obstacle::IsCeilingSpike(const LevelData& data, const Position& p) {
  return !data.IsEmptyAt(p.index, p.height + 2);
}

bool Obstacle::IsTube(const LevelData& data, const Position& p) {
  return data.TypeAt(p.index, p.height) == TileType::Tube;
}

}  // namespace core
