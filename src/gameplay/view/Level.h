#pragma once
// The level view: one Tile object per filled cell of the model, keyed by its position, built in
// one step from the tile templates of the content registry. After building, a preparing pass
// tints every tile neutral, lists the tiles that grow, shrink or crack, gives springs their dot
// and the end tiles their lane colour; the beautify pass merges vertical runs of tiles into one
// drawn column (the lower tiles hidden). During a run the level controller drives it: landings,
// pickups, checkpoints, moving blocks, the course falling apart, the end shine and the record
// markers. A restart that keeps the course reverts it instead of building it again.
//
// The level steps the animations of its tiles once per frame, late (after the ball moved), and
// only of the tiles that have one running.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/levels/LevelData.h"
#include "core/levels/Position.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "gameplay/view/Tile.h"

namespace gameplay {

class ArtSprite;
class RecordMarker;

class Level : public engine::Component {
 public:
  ~Level() override;

  std::string endShinePrefab = "EndShine";
  std::string recordMarkerPrefab = "RecordMarker";
  std::vector<Tile*> tilesWithSpecialActions;
  std::shared_ptr<core::LevelData> data;
  bool isInEditor = false;
  std::unordered_map<core::Position, Tile*> tiles;
  engine::Ref<ArtSprite> endShine;
  std::vector<engine::Ref<RecordMarker>> recordMarkers;

  // Builds a tile per filled cell in one step (preparing the model), prepares and beautifies
  // them, then raises the run's "level built" event.
  void BuildLevel(std::shared_ptr<core::LevelData> levelData);
  void Prepare();
  void Beautify();
  // The same for the tiles of some columns only (an edit that changed just those).
  void Beautify(int32_t fromColumn, int32_t toColumn);
  // How many beautify passes any level has made: what was taken from the tiles' hidden flags
  // stays true until this moves.
  static uint64_t beautifyPasses() { return beautifyPasses_; }
  void Revert();

  Tile* GetTile(const core::Position& position) const;
  Tile* GetTile(int32_t index, int32_t height) const { return GetTile(core::Position(index, height)); }
  std::vector<Tile*> GetTiles() const;
  Tile* CreateTile(const core::TileData& tileData);
  void DestroyTileAtPosition(const core::Position& position);
  void DestroyAllTiles();
  void Insert(int32_t fromIndex, int32_t minHeight, int32_t maxHeight, bool deInsert);

  void MoveTile(const core::Position& position, int32_t offset);
  void PickUp(const core::TileData& tileData);
  void ActivateCheckpoint(const core::TileData& tileData);
  void FallDown(int32_t minIndex, int32_t maxIndex, int32_t minHeight, int32_t maxHeight);
  void SpawnEndShine(const core::Position& position);
  void DestroyEndShine();
  void SpawnRecordMarker(const core::Position& position);
  void DestroyRecordMarkers();
  void WiggleAllTiles();

  // Takes over the tiles and fields of another level (a restart that keeps the built course).
  void TakeOver(Level& other);
  // A tile with an animation to step each frame.
  void AddAnimating(Tile* tile);

 protected:
  void LateUpdate() override;

 private:
  std::set<core::TileType> missingTemplates_;  // each said once
  static inline uint64_t beautifyPasses_ = 0;
  engine::Color EndColor(int32_t row) const;
  engine::Task FadeInEndShine();
  engine::Task Wiggle();

  std::vector<engine::Ref<Tile>> animating_;
  engine::TaskHandle fade_, wiggle_;
};

}  // namespace gameplay
