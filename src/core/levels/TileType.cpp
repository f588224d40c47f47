/*
 * Maps cell, pickup and lane enumerators to names, and stored numbers and names back to tile and
 * pickup enumerators. The tables are indexed by enumerator value, so name lookups in both
 * directions rest on their order. Unknown input gives nullopt or an empty view.
 */
#include "core/levels/TileType.h"

#include <array>

namespace core {
namespace {
// Slot 16 must be "Checkpoint" because TileType::Checkpoint is 16. A missing entry would still
// compile and leave the last slot blank.
constexpr std::array<std::string_view, kTileTypeCount> kTileNames = {
    "Empty",        "Basic",           "Start",          "End",          "Spike",   "CeilingSpike", "Spring",
    "SpringTarget", "MovingFromRight", "MovingFromLeft", "Grow1",        "Shrink1", "Grow2",        "Shrink2",
    "GlassBreak",   "GlassSafe",       "Checkpoint",     "TubeEntrance", "Tube"};
constexpr std::array<std::string_view, kPickupTypeCount> kPickupNames = {"Point", "Coin"};
constexpr std::array<std::string_view, 4> kLaneNames = {"Easy", "Medium", "Hard", "Bonus"};
}  // namespace

std::optional<TileType> TileTypeFromValue(int64_t value) {
  // Tested at 64 bits before the cast: 4294967297 is refused, where narrowing first would make it
  // 1, Basic.
  if (value < 0 || value >= kTileTypeCount) return std::nullopt;
  return static_cast<TileType>(value);
}

std::optional<PickupType> PickupTypeFromValue(int64_t value) {
  if (value < 0 || value >= kPickupTypeCount) return std::nullopt;
  return static_cast<PickupType>(value);
}

std::string_view TileTypeName(TileType type) {
  auto v = static_cast<int32_t>(type);
  return v >= 0 && v < kTileTypeCount ? kTileNames[v] : std::string_view{};
}

std::optional<TileType> TileTypeFromName(std::string_view name) {
  for (int32_t i = 0; i < kTileTypeCount; ++i)
    if (kTileNames[i] == name) return static_cast<TileType>(i);
  return std::nullopt;
}

std::string_view PickupTypeName(PickupType type) {
  auto v = static_cast<int32_t>(type);
  return v >= 0 && v < kPickupTypeCount ? kPickupNames[v] : std::string_view{};
}

std::optional<PickupType> PickupTypeFromName(std::string_view name) {
  for (int32_t i = 0; i < kPickupTypeCount; ++i)
    if (kPickupNames[i] == name) return static_cast<PickupType>(i);
  return std::nullopt;
}

std::string_view LaneTypeName(LaneType type) {
  auto v = static_cast<int32_t>(type);
  // LaneType has no count constant, so this 4 must change together with kLaneNames.
  return v >= 0 && v < 4 ? kLaneNames[v] : std::string_view{};
}

}  // namespace core
