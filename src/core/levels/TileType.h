#pragma once
// The cell, pickup and lane enumerations of a course. Tile and pickup values are stored in level
// files as decimal codes, so they are fixed and never renumbered.
#include <cstdint>
#include <optional>
#include <string_view>

namespace core {

enum class TileType : int32_t {
  Empty = 0,
  Basic = 1,
  Start = 2,
  End = 3,
  Spike = 4,
  CeilingSpike = 5,
  Spring = 6,
  SpringTarget = 7,
  MovingFromRight = 8,
  MovingFromLeft = 9,
  Grow1 = 10,
  Shrink1 = 11,
  Grow2 = 12,
  Shrink2 = 13,
  GlassBreak = 14,
  GlassSafe = 15,
  Checkpoint = 16,
  TubeEntrance = 17,
  Tube = 18,
};
inline constexpr int32_t kTileTypeCount = 19;

enum class PickupType : int32_t {
  Point = 0,
  Coin = 1,
};
inline constexpr int32_t kPickupTypeCount = 2;

enum class LaneType : int32_t {
  Easy = 0,
  Medium = 1,
  Hard = 2,
  Bonus = 3,
};

// The enumerator for a stored value, or nothing when the value names none.
std::optional<TileType> TileTypeFromValue(int64_t value);
std::optional<PickupType> PickupTypeFromValue(int64_t value);

std::string_view TileTypeName(TileType type);
std::optional<TileType> TileTypeFromName(std::string_view name);
std::string_view PickupTypeName(PickupType type);
std::optional<PickupType> PickupTypeFromName(std::string_view name);
std::string_view LaneTypeName(LaneType type);

}  // namespace core
