/*
 * Keeps the visible tiles of a level in a map by position and runs their life from building to
 * reverting. BuildLevel makes a tile for each cell, then Prepare colours them and lists the
 * special ones, and Beautify merges stacked cylinders into one tall one; only then is onLevelBuilt
 * raised. The map and the special list hold plain pointers, so a tile has to leave both when it is
 * destroyed, while tiles being animated and markers are held by Refs that are tested before use.
 */
#include "gameplay/view/Level.h"

#include <algorithm>
#include <limits>

#include "core/levels/LaneCalculator.h"
#include "core/logging/Logger.h"
#include "core/registries/Database.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "gameplay/GameController.h"
#include "gameplay/RunConfig.h"
#include "gameplay/view/ArtImage.h"
#include "gameplay/view/Checkpoint.h"

namespace gameplay {

using core::Position;
using core::TileType;

namespace {
bool IsSpecial(TileType t) {
  return t == TileType::Grow1 || t == TileType::Shrink1 || t == TileType::Grow2 || t == TileType::Shrink2 ||
         t == TileType::GlassBreak;
}

// Without a database a plain grey is used, so colouring works there too.
engine::Color PaletteColor(core::ColorType type) {
  if (auto* db = core::Database::Instance()) return db->GetColor(type);
  return {0.62f, 0.64f, 0.7f, 1};
}

// A template instance placed at the origin of a parent, at scale 1.
engine::GameObject* Attach(const std::string& name, engine::GameObject* parent, bool first) {
  if (name.empty() || !engine::Templates::Has(name)) return nullptr;
  auto* object = engine::Templates::Instantiate(name, parent);
  if (!object) return nullptr;
  object->transform().SetLocalPosition({0, 0});
  object->transform().SetLocalScale({1, 1});
  // The first sibling comes before the parent's other children; the end shine asks for this, the
  // dots and record markers do not.
  if (first) object->SetSiblingIndex(0);
  return object;
}
}  // namespace

Level::~Level() = default;

void Level::BuildLevel(std::shared_ptr<core::LevelData> levelData) {
  tiles.clear();
  data = std::move(levelData);
  if (!data) return;
  tiles.reserve(static_cast<size_t>(data->width()) * static_cast<size_t>(data->height()));
  data->Prepare();
  for (int32_t c = 0; c < data->width(); ++c)
    for (int32_t r = 0; r < data->height(); ++r)
      if (auto cell = data->tiles.At(c, r)) CreateTile(*cell);
  Prepare();
  Beautify();
  // Raised last, so listeners find the tiles already coloured, listed and merged.
  if (auto* game = GameController::Instance()) game->onLevelBuilt.Raise();
}

Tile* Level::CreateTile(const core::TileData& tileData) {
  if (tileData.type == TileType::Empty) return nullptr;
  auto* db = core::Database::Instance();
  const std::string name = db ? db->GetTilePrefab(tileData.type) : "";
  if (name.empty() || !engine::Templates::Has(name)) {
    // The insert succeeds only the first time a type is seen, so a level with hundreds of such
    // cells logs one warning for each type.
    if (missingTemplates_.insert(tileData.type).second)
      core::Logger::LogWarning("no tile template for the tile type " +
                               std::to_string(static_cast<int>(tileData.type)) +
                               (name.empty() ? "" : " (\"" + name + "\")") + ": its tiles are not drawn");
    return nullptr;
  }
  // Keeps one tile to a position. It comes after the template check, so a cell that cannot be
  // drawn leaves the tile already there in place.
  DestroyTileAtPosition(tileData.position);
  auto* object = engine::Templates::Instantiate(name, gameObject());
  Tile* tile = object ? object->GetComponent<Tile>() : nullptr;
  if (!tile) {
    if (object) engine::GameObject::DestroyImmediate(object);
    return nullptr;
  }
  const auto& config = RunConfig::Level();
  object->transform().SetLocalPosition({static_cast<float>(config.tileWidth * tileData.position.index),
                                        static_cast<float>(config.tileHeight * tileData.position.height)});
  tile->data = tileData.CreateClone();
  tile->SetLevel(this);
  tiles[tileData.position] = tile;
  tile->Initialize(isInEditor, RunConfig::TilesInOneLane());
  return tile;
}

void Level::DestroyTileAtPosition(const Position& position) {
  auto it = tiles.find(position);
  if (it == tiles.end()) return;
  Tile* tile = it->second;
  // Both plain pointers are dropped before the object is destroyed, so neither container is left
  // pointing at a dead tile.
  tiles.erase(it);
  std::erase(tilesWithSpecialActions, tile);
  engine::GameObject::DestroyImmediate(tile->gameObject());
}

// Destroys the objects first and clears the map afterwards, since erasing entries inside the loop
// would upset the iteration.
void Level::DestroyAllTiles() {
  for (auto& [position, tile] : tiles) engine::GameObject::DestroyImmediate(tile->gameObject());
  tiles.clear();
  tilesWithSpecialActions.clear();
  animating_.clear();
}

engine::Color Level::EndColor(int32_t row) const {
  return PaletteColor(core::LaneCalculator::GetColorForHeight(row, RunConfig::TilesInOneLane()));
}

void Level::Prepare() {
  tilesWithSpecialActions.clear();
  const engine::Color neutral = PaletteColor(core::ColorType::TileNeutral);
  auto* db = core::Database::Instance();
  // In column order, so the level controller meets the special tiles the way the ball does.
  std::vector<Tile*> ordered = GetTiles();
  for (Tile* tile : ordered) {
    // Every tile is reset to neutral first; the end tiles get their own colour at the bottom of
    // the loop, which this call would otherwise overwrite.
    tile->Colorize(neutral);
    tile->Glow(false);
    const TileType type = tile->type();
    if (IsSpecial(type)) tilesWithSpecialActions.push_back(tile);
    // The dot goes on the tile one column before the spring at the same height, and only if that
    // is a Basic tile: a spring at column 7 marks column 6.
    if (type == TileType::Spring) {
      Tile* left = GetTile(tile->position() + Position(-1, 0));
      if (left && left->type() == TileType::Basic && db)
        Attach(db->springDotPrefab, left->gameObject(), false);
    }
    if (type == TileType::End) tile->Colorize(EndColor(tile->position().height));
  }
}

void Level::Beautify() {
  Beautify(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
}

// Works down from the top tile of each segment. With cylinders at heights 0, 1 and 2 and no
// separators, the tile at 2 is stretched to twice spriteHeight plus smallHeight, and those at 1
// and 0 are hidden. A segment stays within one column, so limiting the columns never cuts one in
// two.
void Level::Beautify(int32_t fromColumn, int32_t toColumn) {
  ++beautifyPasses_;
  const auto& config = RunConfig::Level();
  auto hasColumn = [this](const Position& p) {
    Tile* t = GetTile(p);
    return t && t->hasCylinder;
  };
  for (auto& [position, tile] : tiles) {
    if (position.index < fromColumn || position.index > toColumn) continue;
    tile->single = true;
    if (!tile->hasCylinder) continue;
    // A tile with a cylinder right above belongs to that one's segment and is dealt with there. A
    // separator starts a segment of its own, matching the break in the loop below.
    if (!tile->beautifySeparator && hasColumn(position + Position(0, 1))) continue;
    std::vector<Tile*> segment{tile};
    for (int32_t r = position.height - 1; r >= 0; --r) {
      Tile* below = GetTile(position.index, r);
      if (!below || below->beautifySeparator) break;
      if (below->hasCylinder) segment.push_back(below);
    }
    const auto count = static_cast<int32_t>(segment.size());
    // An earlier pass may have hidden this tile under another one that has since gone, so the top
    // of a segment is always shown again.
    tile->hiddenByBeautify = false;
    tile->gameObject()->SetActive(true);
    const TileType type = tile->type();
    if (count == 1) {
      tile->SetCylinderSize(config.spriteWidth, config.smallHeight);
      if (type == TileType::Grow1 || type == TileType::Grow2) tile->single = false;
      continue;
    }
    tile->SetCylinderSize(config.spriteWidth,
                          config.spriteHeight * static_cast<float>(count - 1) + config.smallHeight);
    // Here `single` depends on the type and the exact count: a Shrink1 on top of two cylinders
    // gets true, on top of three false.
    tile->single = (type == TileType::Shrink1 && count == 2) || (type == TileType::Shrink2 && count == 3);
    // Starts at 1 because segment[0] is the top tile, which stands for the whole segment.
    for (int32_t i = 1; i < count; ++i) {
      segment[i]->hiddenByBeautify = true;
      segment[i]->gameObject()->SetActive(false);
    }
  }
}

// The tasks are stopped first, so neither the fade nor the wiggle goes on changing objects that
// are removed or reset below. End tiles are coloured again after their own Revert.
void Level::Revert() {
  if (!fade_.expired()) StopTask(fade_);
  if (!wiggle_.expired()) StopTask(wiggle_);
  DestroyEndShine();
  DestroyRecordMarkers();
  animating_.clear();
  if (data) data->Revert();
  const int32_t n = RunConfig::TilesInOneLane();
  for (auto& [position, tile] : tiles) {
    tile->Revert(isInEditor, n);
    if (tile->type() == TileType::End) tile->Colorize(EndColor(position.height));
  }
}

Tile* Level::GetTile(const Position& position) const {
  auto it = tiles.find(position);
  return it == tiles.end() ? nullptr : it->second;
}

std::vector<Tile*> Level::GetTiles() const {
  std::vector<Tile*> out;
  out.reserve(tiles.size());
  for (const auto& [position, tile] : tiles) out.push_back(tile);
  // Sorted so that callers do not depend on the order in which the map hands out its tiles.
  std::sort(out.begin(), out.end(), [](const Tile* a, const Tile* b) { return *a < *b; });
  return out;
}

// Shifts the tiles from a column onwards by one, within the given heights. Insert at 5 sends
// columns 5, 6, 7 to 6, 7, 8 and leaves 5 empty there; deInsert at 5 sends 6 and 7 to 5 and 6,
// replacing a tile at 5 where one arrives. Only the tiles change, not `data`.
void Level::Insert(int32_t fromIndex, int32_t minHeight, int32_t maxHeight, bool deInsert) {
  const int32_t first = deInsert ? fromIndex + 1 : fromIndex;
  const int32_t shift = deInsert ? -1 : 1;
  std::vector<core::TileData> moved;
  for (Tile* tile : GetTiles()) {
    const Position p = tile->position();
    if (p.index < first || p.height < minHeight || p.height > maxHeight) continue;
    // Copied by value, because the tile is destroyed a few lines below and the new one is made
    // from this cell.
    core::TileData cell = *tile->data;
    cell.position = Position(p.index + shift, p.height);
    moved.push_back(cell);
    DestroyTileAtPosition(p);
  }
  // Runs after all the old tiles are gone. Creating them one by one would destroy the neighbour in
  // the next column before it had been moved.
  for (const auto& cell : moved) CreateTile(cell);
}

void Level::MoveTile(const Position& position, int32_t offset) {
  Tile* tile = GetTile(position);
  if (!tile) {
    core::Logger::LogWarning("From tile is null: " + position.ToString());
    return;
  }
  // The offset is counted in columns: -2 becomes minus two tile widths.
  tile->MoveTo(static_cast<float>(offset * RunConfig::Level().tileWidth));
}

void Level::PickUp(const core::TileData& tileData) {
  if (Tile* tile = GetTile(tileData.position)) tile->DoPickup();
}

void Level::ActivateCheckpoint(const core::TileData& tileData) {
  if (Tile* tile = GetTile(tileData.position)) tile->ActivateCheckpoint();
}

void Level::FallDown(int32_t minIndex, int32_t maxIndex, int32_t minHeight, int32_t maxHeight) {
  // Both ranges include their ends; gaps and tiles not shown are passed over.
  for (int32_t c = minIndex; c <= maxIndex; ++c)
    for (int32_t r = minHeight; r <= maxHeight; ++r)
      if (Tile* tile = GetTile(c, r); tile && tile->shown()) tile->FallDown(0.2f);
}

void Level::SpawnEndShine(const Position& position) {
  DestroyEndShine();
  engine::GameObject* parent = gameObject();
  Tile* tile = GetTile(position);
  // Made a child of the tile when there is one, so it sits at the tile's origin; otherwise it
  // hangs on the level and is placed from the grid position.
  if (tile) parent = tile->gameObject();
  auto* object = Attach(endShinePrefab, parent, true);
  if (!object) return;
  if (!tile) {
    const auto& config = RunConfig::Level();
    object->transform().SetLocalPosition({static_cast<float>(config.tileWidth * position.index),
                                          static_cast<float>(config.tileHeight * position.height)});
  }
  endShine = object->GetComponent<ArtSprite>();
  // Set before the task starts, so the shine is not seen at full strength ahead of its fade.
  if (endShine) endShine->image.alpha = 0;
  fade_ = StartTask(FadeInEndShine());
}

engine::Task Level::FadeInEndShine() {
  const double start = engine::Time::time();
  while (endShine) {
    // The fade follows the clock and not the frame count: 0.75 seconds in, alpha is 0.5. After 1.5
    // seconds it stays at 1, and the loop runs on until the shine is gone.
    const double t = std::min(1.0, (engine::Time::time() - start) / 1.5);
    endShine->image.alpha = static_cast<float>(t);
    co_await engine::Frames(1);
  }
}

void Level::DestroyEndShine() {
  if (endShine) engine::GameObject::DestroyImmediate(endShine->gameObject());
  endShine.reset();
}

void Level::SpawnRecordMarker(const Position& position) {
  // Tries five rows from the given one up, such as 2 to 6 for height 2, and uses the first tile
  // that exists and is not hidden. A tile merged by Beautify is inactive, and a marker attached to
  // it would not show.
  for (int32_t r = position.height; r <= position.height + 4; ++r) {
    Tile* tile = GetTile(position.index, r);
    if (!tile || tile->hiddenByBeautify) continue;
    if (auto* object = Attach(recordMarkerPrefab, tile->gameObject(), false))
      if (auto* marker = object->GetComponent<RecordMarker>()) recordMarkers.emplace_back(marker);
    return;
  }
}

void Level::DestroyRecordMarkers() {
  for (auto& marker : recordMarkers)
    if (marker) engine::GameObject::DestroyImmediate(marker->gameObject());
  recordMarkers.clear();
}

void Level::WiggleAllTiles() {
  // One wiggle at a time: a second would record positions already displaced and settle the tiles
  // there.
  if (!wiggle_.expired()) return;
  wiggle_ = StartTask(Wiggle());
}

engine::Task Level::Wiggle() {
  std::vector<std::pair<engine::Ref<Tile>, engine::Vector2>> homes;
  homes.reserve(tiles.size());
  for (auto& [position, tile] : tiles) homes.emplace_back(tile, tile->transform().position());
  for (int step = 0; step < 4; ++step) {
    for (auto& [tile, home] : homes) {
      if (!tile) continue;
      const int b = engine::Random::Range(0, 3), c = engine::Random::Range(-1, 2);
      // The offsets add up over the four steps, so the tiles drift until their recorded positions
      // are put back at the end, about 0.32 seconds later.
      tile->transform().Translate({0, static_cast<float>(b * c)});
    }
    co_await engine::Seconds(0.08);
  }
  for (auto& [tile, home] : homes)
    if (tile) tile->transform().SetPosition(home);
}

void Level::TakeOver(Level& other) {
  endShinePrefab = other.endShinePrefab;
  recordMarkerPrefab = other.recordMarkerPrefab;
  tilesWithSpecialActions = std::move(other.tilesWithSpecialActions);
  data = std::move(other.data);
  tiles = std::move(other.tiles);
  endShine = other.endShine;
  recordMarkers = std::move(other.recordMarkers);
  isInEditor = other.isInEditor;
  animating_ = std::move(other.animating_);
  // The tiles still point at the other level, so each is given its new one.
  for (auto& [position, tile] : tiles) tile->SetLevel(this);
  // A moved-from container is not guaranteed to be empty, so these are cleared to keep the other
  // level from reaching tiles it gave away.
  other.tiles.clear();
  other.tilesWithSpecialActions.clear();
  other.recordMarkers.clear();
  other.endShine.reset();
}

void Level::AddAnimating(Tile* tile) {
  animating_.emplace_back(tile);
}

void Level::LateUpdate() {
  if (animating_.empty()) return;
  const double now = engine::Time::time();
  // A tile woken while this runs goes to the end of the list and is stepped next frame.
  const size_t count = animating_.size();
  // Goes by index because Animate may add to the list, and a growing vector would invalidate
  // iterators. Finished entries are only reset here and erased after the loop, so the indices
  // still to come do not shift.
  for (size_t i = 0; i < count; ++i) {
    Tile* tile = animating_[i].get();
    if (tile && tile->Animate(now)) continue;
    animating_[i].reset();
  }
  std::erase_if(animating_, [](const engine::Ref<Tile>& t) { return !t; });
}

}  // namespace gameplay
