#pragma once
// One cell of the course and the pickup lying on it. Both are shared records: the grid, the
// level view and the run hold the same objects, so a collected pickup or a moved block is seen
// by all of them.
#include <memory>

#include "core/levels/Position.h"
#include "core/levels/TileType.h"

namespace core {

struct PickupData {
  PickupType type = PickupType::Point;
  bool isPickedUp = false;  // set when the ball collects it, cleared by LevelData::Revert

  PickupData() = default;
  explicit PickupData(PickupType type_) : type(type_) {}
  std::shared_ptr<PickupData> CreateClone() const { return std::make_shared<PickupData>(*this); }
  std::shared_ptr<PickupData> Clone() const { return CreateClone(); }
};

struct TileData {
  TileType type = TileType::Empty;
  bool isEmpty = false;     // the ball passes through; derived by LevelData::Prepare
  bool editorMode = false;  // not read by the run
  Position position;
  std::shared_ptr<PickupData> pickupData;  // none when the cell carries no pickup

  TileData() = default;
  TileData(TileType type_, Position position_, bool isEmpty_ = false)
      : type(type_), isEmpty(isEmpty_), position(position_) {}

  // A deep copy: the copy has its own pickup record.
  std::shared_ptr<TileData> CreateClone() const {
    auto copy = std::make_shared<TileData>(*this);
    if (pickupData) copy->pickupData = pickupData->CreateClone();
    return copy;
  }
  std::shared_ptr<TileData> Clone() const { return CreateClone(); }
};

// One moving block: its home cell (shared with the grid) and where it is now.
struct MovingTile {
  enum class State : int32_t { Left = 0, Right = 1 };
  std::shared_ptr<TileData> tile;
  State state = State::Right;
};

}  // namespace core
