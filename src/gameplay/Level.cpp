/*
 * Turns a level model into one Tile per non-empty cell, keyed by cell position, and keeps each
 * tile's look in plain fields such as offsets, colour and flags. BuildLevel fills the map, then
 * Prepare collects the tiles that react to the beat as raw pointers into it, so no tile may be
 * erased while that list is in use. Operations on single tiles find them by position and change
 * nothing where a cell has none. Later changes reach the screen only in LateUpdate, which copies
 * the fields to the drawn objects when draw is set.
 */
#include "gameplay/Level.h"

#include "core/levels/LaneCalculator.h"
#include "core/logging/Logger.h"
#include "core/registries/Database.h"
#include "engine/GameObject.h"
#include "engine/render/Shapes.h"
#include "gameplay/GameController.h"
#include "gameplay/RunConfig.h"

namespace gameplay {

using core::Position;
using core::TileType;

namespace {
// These types fill tilesWithSpecialActions, which LevelController walks on each beat; a new type
// needs an entry here and a case in that switch. Moving blocks are absent because the model's move
// event drives them through MoveTile.
bool IsSpecial(TileType t) {
  return t == TileType::Grow1 || t == TileType::Shrink1 || t == TileType::Grow2 || t == TileType::Shrink2 ||
         t == TileType::GlassBreak;
}
engine::Color ColorOf(core::ColorType type) {
  // Without a database the fixed colours still tell the lanes apart; a type not listed,
  // TileNeutral included, comes out grey.
  if (auto* db = core::Database::Instance()) return db->GetColor(type);
  switch (type) {
    case core::ColorType::TileEasy:
      return engine::Color::FromBytes(90, 200, 120);
    case core::ColorType::TileMedium:
      return engine::Color::FromBytes(240, 190, 60);
    case core::ColorType::TileHard:
      return engine::Color::FromBytes(230, 80, 80);
    case core::ColorType::TileBonus:
      return engine::Color::FromBytes(170, 110, 240);
    default:
      return engine::Color::FromBytes(120, 125, 140);
  }
}
}  // namespace

// Keeps boings and hiddenByBeautify, and turns End tiles neutral like the rest, so Level::Revert
// has to colour those again.
void Tile::Revert() {
  if (data && data->pickupData) pickupShown = true;
  fallen = false;
  growOffset = 0;
  moveOffset = 0;
  cracked = false;
  checkpointActive = false;
  glowVisible = false;
  color = core::ColorType::TileNeutral;
}

void Tile::SyncObject(const engine::Color& tint) const {
  auto* o = object.get();
  // The reference is empty for a tile created while draw was off.
  if (!o) return;
  o->SetActive(shown());
  o->transform().SetLocalPosition(
      {originalLocalPosition.x + moveOffset, originalLocalPosition.y + growOffset});
  if (auto* shape = o->GetComponent<engine::ShapeRenderer>()) shape->color = tint;
  if (auto* p = pickupShape.get()) p->SetActive(pickupShown);
}

Level::~Level() = default;

void Level::BuildLevel(std::shared_ptr<core::LevelData> levelData) {
  data = std::move(levelData);
  tiles.clear();
  if (!data) return;
  data->Prepare();
  tiles.reserve(static_cast<size_t>(data->width()) * static_cast<size_t>(data->height()));
  for (int32_t c = 0; c < data->width(); ++c)
    for (int32_t r = 0; r < data->height(); ++r) CreateTile(data->tiles.At(c, r));
  // Runs after the loops because it looks each tile up in the finished map.
  Prepare();
  Beautify();
  if (auto* game = GameController::Instance()) game->onLevelBuilt.Raise();
}

void Level::CreateTile(const std::shared_ptr<core::TileData>& tileData) {
  if (!tileData || tileData->type == TileType::Empty) return;
  auto tile = std::make_unique<Tile>();
  // The clone is the tile's own copy; its position is then set explicitly because position() must
  // agree with the map key used below.
  tile->data = tileData->CreateClone();
  tile->data->position = tileData->position;
  tile->pickupShown = tileData->pickupData != nullptr;
  const auto& config = RunConfig::Level();
  tile->originalLocalPosition = {static_cast<float>(config.tileWidth * tileData->position.index),
                                 static_cast<float>(config.tileHeight * tileData->position.height)};
  if (draw) {
    auto* o = engine::GameObject::Create("Tile", gameObject());
    o->transform().SetLocalPosition(tile->originalLocalPosition);
    auto* shape = o->AddComponent<engine::ShapeRenderer>();
    shape->size = {config.spriteWidth * 0.94f, config.spriteHeight * 0.94f};
    if (tileData->type == TileType::Spike || tileData->type == TileType::CeilingSpike)
      shape->size = {config.spriteWidth * 0.6f, config.spriteHeight * 0.6f};
    tile->object = o;
    if (tileData->pickupData) {
      auto* p = engine::GameObject::Create("Pickup", o);
      p->transform().SetLocalPosition({0, config.spriteHeight * 0.8f});
      auto* dot = p->AddComponent<engine::ShapeRenderer>();
      dot->shape = engine::ShapeRenderer::Shape::Circle;
      const bool coin = tileData->pickupData->type == core::PickupType::Coin;
      dot->size = coin ? engine::Vector2{34, 34} : engine::Vector2{20, 20};
      dot->color = coin ? engine::Color::FromBytes(255, 190, 40) : engine::Color::FromBytes(235, 235, 245);
      tile->pickupShape = p;
    }
  }
  tiles[tileData->position] = std::move(tile);
}

core::ColorType Level::EndColor(int32_t row) const {
  return core::LaneCalculator::GetColorForHeight(row, RunConfig::TilesInOneLane());
}

void Level::Prepare() {
  tilesWithSpecialActions.clear();
  if (!data) return;
  for (int32_t c = 0; c < data->width(); ++c) {
    for (int32_t r = 0; r < data->height(); ++r) {
      Tile* tile = GetTile(c, r);
      if (!tile) continue;
      tile->Colorize(core::ColorType::TileNeutral);
      tile->Glow(false, core::ColorType::TileNeutral);
      if (IsSpecial(tile->data->type)) tilesWithSpecialActions.push_back(tile);
      if (tile->data->type == TileType::End) tile->Colorize(EndColor(r));
    }
  }
}

// Merging stacked tiles into one drawn column is the full view's; here every tile shows.
void Level::Beautify() {}

void Level::Revert() {
  endShine = false;
  recordMarkers.clear();
  if (data) data->Revert();
  for (auto& [position, tile] : tiles) {
    tile->Revert();
    // Tile::Revert has just made the exit neutral, so its lane colour is put back.
    if (tile->data->type == TileType::End) tile->Colorize(EndColor(position.height));
  }
}

Tile* Level::GetTile(const Position& position) const {
  auto it = tiles.find(position);
  return it == tiles.end() ? nullptr : it->second.get();
}

// The offset counts columns from the tile's original place, not from where it stands now: with a
// tileWidth of 100, -1 puts it 100 units to the left and 0 brings it home.
void Level::MoveTile(const Position& position, int32_t offset) {
  Tile* tile = GetTile(position);
  if (!tile) {
    core::Logger::LogWarning("From tile is null: " + position.ToString());
    return;
  }
  if (tile->shown()) tile->MoveTo(static_cast<float>(offset * RunConfig::Level().tileWidth));
}

void Level::PickUp(const core::TileData& tileData) {
  if (Tile* tile = GetTile(tileData.position)) tile->DoPickup();
}

void Level::ActivateCheckpoint(const core::TileData& tileData) {
  if (Tile* tile = GetTile(tileData.position)) {
    core::Logger::Log("Checkpoint tile activated");
    tile->ActivateCheckpoint();
  }
}

// All four bounds are inclusive, and ranges may reach past the level's edges because missing cells
// are skipped.
void Level::FallDown(int32_t minIndex, int32_t maxIndex, int32_t minHeight, int32_t maxHeight) {
  for (int32_t c = minIndex; c <= maxIndex; ++c)
    for (int32_t r = minHeight; r <= maxHeight; ++r)
      if (Tile* tile = GetTile(c, r); tile && tile->shown()) tile->FallDown();
}

void Level::SpawnEndShine(const Position&) {
  endShine = true;
}

// Tries up to five cells upward and marks the first that holds a tile not hidden by Beautify. From
// height 3 it looks at rows 3 to 7; if none fits, no marker is added.
void Level::SpawnRecordMarker(const Position& position) {
  for (int32_t r = position.height; r <= position.height + 4; ++r) {
    if (Tile* tile = GetTile(position.index, r); tile && !tile->hiddenByBeautify) {
      recordMarkers.push_back(tile->position());
      return;
    }
  }
}

// Moving the map hands over the Tile objects without relocating them, so the raw pointers taken
// from the other level's list stay valid. The other level gives up its model and tiles.
void Level::TakeOver(Level& other) {
  tilesWithSpecialActions = std::move(other.tilesWithSpecialActions);
  data = std::move(other.data);
  tiles = std::move(other.tiles);
  endShine = other.endShine;
  recordMarkers = std::move(other.recordMarkers);
  draw = other.draw;
  isInEditor = other.isInEditor;
}

void Level::LateUpdate() {
  if (!draw) return;
  for (const auto& [position, tile] : tiles) tile->SyncObject(ColorOf(tile->color));
}

}  // namespace gameplay
