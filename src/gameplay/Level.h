#pragma once
// The level view as far as the run drives it: one Tile per filled cell keyed by its position,
// the special tiles the level controller walks on every beat, and the view operations the run
// calls (landing effects, pickups, checkpoints, growing, moving, falling apart, record markers,
// the end shine). A tile's look is kept as plain state; when the scene draws, each tile also
// has a shape on screen. The full animated view is built on the same operations.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/levels/LevelData.h"
#include "core/levels/Position.h"
#include "core/registries/ColorType.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class ShapeRenderer;
}  // namespace engine

namespace gameplay {

class Tile {
 public:
  std::shared_ptr<core::TileData> data;  // the tile's own copy of the model's cell
  core::ColorType color = core::ColorType::TileNeutral;
  bool glowVisible = false;
  core::ColorType glowColor = core::ColorType::TileNeutral;
  bool cracked = false;
  bool pickupShown = false;
  bool checkpointActive = false;
  bool fallen = false;
  float growOffset = 0;  // world units the tile rose (negative: sank)
  float moveOffset = 0;  // world units a moving block slid
  int32_t boings = 0;    // landings shown on it
  bool hiddenByBeautify = false;
  engine::Vector2 originalLocalPosition;
  engine::Ref<engine::GameObject> object;       // the drawn tile, when the scene draws
  engine::Ref<engine::GameObject> pickupShape;  // its pickup, likewise

  core::Position position() const { return data->position; }
  bool shown() const { return !hiddenByBeautify && !fallen; }
  void Colorize(core::ColorType c) { color = c; }
  void Glow(bool visible, core::ColorType c) {
    glowVisible = visible;
    glowColor = c;
  }
  void Boing() { ++boings; }
  void Grow(float offset) { growOffset += offset; }
  void MoveTo(float offset) { moveOffset = offset; }
  void Crack() { cracked = true; }
  void FallDown() { fallen = true; }
  void DoPickup() { pickupShown = false; }
  void ActivateCheckpoint() { checkpointActive = true; }
  void Revert();
  void SyncObject(const engine::Color& tint) const;
};

class Level : public engine::Component {
 public:
  ~Level() override;

  std::vector<Tile*> tilesWithSpecialActions;
  std::shared_ptr<core::LevelData> data;
  bool isInEditor = false;
  std::unordered_map<core::Position, std::unique_ptr<Tile>> tiles;
  bool endShine = false;
  std::vector<core::Position> recordMarkers;
  bool draw = false;  // give each tile a shape on screen

  // Builds a tile per filled cell in one step (preparing the model), then raises the run's
  // "level built" event.
  void BuildLevel(std::shared_ptr<core::LevelData> levelData);
  void Revert();
  Tile* GetTile(const core::Position& position) const;
  Tile* GetTile(int32_t index, int32_t height) const { return GetTile(core::Position(index, height)); }
  void MoveTile(const core::Position& position, int32_t offset);
  void PickUp(const core::TileData& tileData);
  void ActivateCheckpoint(const core::TileData& tileData);
  void FallDown(int32_t minIndex, int32_t maxIndex, int32_t minHeight, int32_t maxHeight);
  void SpawnEndShine(const core::Position& position);
  void SpawnRecordMarker(const core::Position& position);
  void WiggleAllTiles() {}
  // Copies the view's state from another level (a restart that keeps the built course).
  void TakeOver(Level& other);

 protected:
  void LateUpdate() override;

 private:
  void CreateTile(const std::shared_ptr<core::TileData>& tileData);
  void Prepare();
  void Beautify();
  core::ColorType EndColor(int32_t row) const;
};

}  // namespace gameplay
