/*
 * Moves the camera after the ball and switches level tiles on and off as they enter and leave its
 * view. Initialize sorts the tiles into a compact grid by column and row, which CullLevel then
 * scans only around the view. On each frame Update works out the sideways shift for music
 * selection and LateUpdate applies it in PositionCamera before culling, so the culling sees the
 * new camera position.
 */
#include "gameplay/view/CameraController.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "gameplay/BallController.h"
#include "gameplay/GameController.h"
#include "gameplay/LevelController.h"
#include "gameplay/RunConfig.h"
#include "gameplay/view/ArtImage.h"
#include "gameplay/view/Ball.h"
#include "gameplay/view/Level.h"
#include "gameplay/view/Pickup.h"
#include "gameplay/view/RiseUp.h"
#include "gameplay/view/ViewTemplates.h"

namespace gameplay {

void CameraController::Initialize() {
  if (!gameCamera) gameCamera = GetComponent<engine::Camera>();
  moverPosition = previousPosition = transform().position();
  rise = GetComponent<RiseUp>();
  auto* game = GameController::Instance();
  if (game && game->ballController) currentBase = game->ballController->GetLane();
  PositionCamera();
  Level* level = game && game->levelController ? game->levelController->level() : nullptr;
  if (useCulling && level && level->data) {
    levelObject_ = level->gameObject();
    gridWidth_ = level->data->width();
    gridHeight_ = level->data->height();
    struct Placed {
      int32_t column, row;
      Tile* tile;
    };
    std::vector<Placed> placed;
    for (auto& [position, tile] : level->tiles) {
      // All tiles start switched off, and CullLevel turns on those in view. A tile placed outside
      // the grid never enters the cells, so culling leaves it off.
      tile->gameObject()->SetActive(false);
      if (position.index >= 0 && position.index < gridWidth_ && position.height >= 0 &&
          position.height < gridHeight_)
        placed.push_back({position.index, position.height, tile});
      // The most rows that a column hangs down, rounded up: a depth of 200 with tiles 90 high
      // counts as 3. CullLevel looks that many rows above the view.
      columnRows_ = std::max(
          columnRows_, static_cast<int32_t>(std::ceil(tile->ColumnDepth() /
                                                      static_cast<float>(RunConfig::Level().tileHeight))));
    }
    // GridTile's binary search and CullLevel's early break both depend on this order.
    std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
      return a.column != b.column ? a.column < b.column : a.row < b.row;
    });
    cells_.clear();
    columnStart_.assign(static_cast<size_t>(gridWidth_) + 1, 0);
    for (const Placed& p : placed) {
      cells_.push_back({p.row, false, p.tile});
      // Counts each column's tiles one place to the right, so that the running sum below turns
      // counts into start positions. Columns with 2, 0 and 3 tiles give 0, 2, 0, 3 and then 0, 2,
      // 2, 5: column 1 is empty and column 2 holds cells 2 to 4.
      ++columnStart_[static_cast<size_t>(p.column) + 1];
    }
    TakeHiddenFlags();
    for (size_t c = 1; c < columnStart_.size(); ++c) columnStart_[c] += columnStart_[c - 1];
    CullLevel();
  }
  WarmArt(level);
  if (game) {
    beginMusicSelect_ = game->onBeginMusicSelect.Subscribe([this] { OnBeginMusicSelect(); });
    musicSelected_ = game->onMusicSelected.Subscribe([this](core::MusicType m) { OnEndMusicSelect(m); });
  }
}

// Goes through the art ahead of its first showing. Does nothing without a renderer or camera.
void CameraController::WarmArt(Level* level) {
  engine::Renderer* renderer = engine::Renderer::Current();
  if (!renderer || !gameCamera) return;
  // One tile of each type (with what sits on it), the ball, and what the end of a run shows.
  if (level) {
    std::set<core::TileType> seen;
    for (auto& [position, tile] : level->tiles) {
      if (!tile || !seen.insert(tile->type()).second) continue;
      ArtDraw::WarmTree(*renderer, gameCamera.get(), *tile->gameObject());
    }
    // Pickups are warmed on every tile, since the pass above saw only the first tile of each type.
    for (auto& [position, tile] : level->tiles)
      if (tile && tile->pickup) ArtDraw::WarmTree(*renderer, gameCamera.get(), *tile->pickup->gameObject());
  }
  ViewTemplates::WarmEndOfRun(*renderer, gameCamera.get());
}

// Binary search among the cells of one column. Null means outside the grid, no tile at that row,
// or no grid built.
Tile* CameraController::GridTile(int32_t column, int32_t row) const {
  if (column < 0 || row < 0 || column >= gridWidth_ || row >= gridHeight_ || columnStart_.empty())
    return nullptr;
  const auto begin = cells_.begin() + columnStart_[static_cast<size_t>(column)];
  const auto end = cells_.begin() + columnStart_[static_cast<size_t>(column) + 1];
  const auto it = std::lower_bound(begin, end, row, [](const Cell& cell, int32_t r) { return cell.row < r; });
  return it != end && it->row == row ? it->tile.get() : nullptr;
}

// Follows the ball's drawn x, but takes y from the lane, so the arc of a hop does not move the
// camera up and down. Without a ball the last x is kept.
void CameraController::PositionCamera() {
  auto* game = GameController::Instance();
  Ball* ball = game && game->ballController ? game->ballController->ball() : nullptr;
  if (ball) rawPosition.x = ball->lineX;
  if (game && game->ballController) currentBase = game->ballController->GetLane();
  rawPosition.y = static_cast<float>(currentBase) * static_cast<float>(RunConfig::Level().tileHeight);
  moverPosition = {rawPosition.x + offset.x + currentMusicSelectXOffset, rawPosition.y + offset.y};
  if (firstFrame) {
    transform().SetPosition(moverPosition);
    firstFrame = false;
  } else {
    // Halfway between the last two targets, matching the half-frame lag with which the ball is
    // drawn. The first frame has no earlier target and goes straight there.
    transform().SetPosition(engine::Vector2::Lerp(previousPosition, moverPosition, 0.5f));
  }
  previousPosition = moverPosition;
}

// Copies the flags into the cells and notes the pass count they belong to, so CullLevel copies
// them again only when that count has changed.
void CameraController::TakeHiddenFlags() {
  hiddenTakenAt_ = Level::beautifyPasses();
  for (Cell& cell : cells_) {
    const Tile* tile = cell.tile.get();
    cell.hidden = tile && tile->hiddenByBeautify;
  }
}

void CameraController::CullLevel() {
  if (!gameCamera || columnStart_.empty()) return;
  if (hiddenTakenAt_ != Level::beautifyPasses()) TakeHiddenFlags();
  const auto& config = RunConfig::Level();
  const float w = static_cast<float>(config.tileWidth), h = static_cast<float>(config.tileHeight);
  const float s = gameCamera->orthographicSize, a = gameCamera->aspect();
  const engine::Vector2 at = gameCamera->transform().position();
  // The view is widened by one tile on each side. With tiles 100 wide, a half height of 500, an
  // aspect of 0.5 and the camera at x 1000, it spans 650 to 1350, and columns 5 to 13 are scanned.
  const float left = at.x - s * a - w, right = at.x + s * a + w;
  const float bottom = at.y - s - h, top = at.y + s + h;
  // The additional column on the left lets a tile that has just dropped out of view be switched
  // off. Cells outside the scanned range keep their state.
  const int32_t c0 = static_cast<int32_t>(std::trunc(left / w)) - 1,
                c1 = static_cast<int32_t>(std::trunc(right / w));
  const int32_t r0 = static_cast<int32_t>(std::trunc(bottom / h)),
                r1 = static_cast<int32_t>(std::trunc(top / h)) + 1;
  // The tiles' world places through their level's placement, taken once (an unturned level is
  // the rule; a turned one goes the long way through each tile's transform).
  engine::GameObject* const levelObject = levelObject_.get();
  const engine::Transform* levelFrame = levelObject ? &levelObject->transform() : nullptr;
  const bool flat = levelFrame && levelFrame->rotation() == 0;
  const engine::Vector2 origin = flat ? levelFrame->position() : engine::Vector2();
  const engine::Vector2 scale = flat ? levelFrame->lossyScale() : engine::Vector2(1, 1);
  // Only the upper limit grows by the column depth: a top tile above the view can still hang into
  // it, while one below the view hangs further away.
  const int32_t lowest = std::max(r0, 0), highest = std::min(r1 + columnRows_, gridHeight_ - 1);
  for (int32_t c = std::max(c0, 0); c <= std::min(c1, gridWidth_ - 1); ++c) {
    const int32_t end = columnStart_[static_cast<size_t>(c) + 1];
    for (int32_t i = columnStart_[static_cast<size_t>(c)]; i < end; ++i) {
      const Cell& cell = cells_[static_cast<size_t>(i)];
      if (cell.row < lowest) continue;
      if (cell.row > highest) break;
      // A merged tile stays off: only a beautify pass (which moves the count) shows it again.
      if (cell.hidden) continue;
      Tile* tile = cell.tile.get();
      if (!tile) continue;
      engine::GameObject* object = tile->gameObject();
      const engine::Transform& place = object->transform();
      // The shortcut holds only for direct children of an unturned level; other tiles use their
      // full world position.
      const engine::Vector2 p = flat && object->parent() == levelObject
                                    ? origin + place.localPosition().Scale(scale)
                                    : place.position();
      // A column hangs below its top tile: it shows while any of it is in view.
      const bool inside = p.x >= left && p.x <= right && p.y >= bottom && p.y - tile->ColumnDepth() <= top;
      object->SetActive(inside);  // not hidden (the flag was taken since the last beautify pass)
    }
  }
}

void CameraController::OnBeginMusicSelect() {
  previousMusicSelectXOffset = 0;
  targetMusicSelectXOffset = musicSelectOffsetX;
  // Unscaled time keeps the slide running at its own pace when game time is slowed or stopped.
  musicSelectStartTime = engine::Time::unscaledTime();
}

void CameraController::OnEndMusicSelect(core::MusicType) {
  previousMusicSelectXOffset = musicSelectOffsetX;
  targetMusicSelectXOffset = 0;
  musicSelectStartTime = engine::Time::unscaledTime();
}

void CameraController::Update() {
  const double elapsed = engine::Time::unscaledTime() - musicSelectStartTime;
  // Moves evenly: with a target of 200 and a time of 0.5 seconds, the shift is 50 after 0.125
  // seconds. A time of 0 jumps to the target at once.
  if (musicSelectTime > 0 && elapsed < musicSelectTime) {
    const float t = static_cast<float>(elapsed / musicSelectTime);
    currentMusicSelectXOffset =
        previousMusicSelectXOffset + (targetMusicSelectXOffset - previousMusicSelectXOffset) * t;
  } else {
    currentMusicSelectXOffset = targetMusicSelectXOffset;
  }
}

void CameraController::LateUpdate() {
  auto* game = GameController::Instance();
  if (!game || game->state == GameState::Uninitialized) return;
  // While the rise slides, the camera is neither placed nor culled from here.
  if (rise && rise->IsSliding()) return;
  const bool finished = game->state == GameState::FinishedSuccess || game->state == GameState::FinishedFailed;
  // A finished run leaves the camera where it is. Culling goes on after a success but stops after
  // a failure, so the tiles then keep their last state.
  if (!finished) PositionCamera();
  if (useCulling && game->state != GameState::FinishedFailed) CullLevel();
}

}  // namespace gameplay
