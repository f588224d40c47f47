/*
 * Connects the level view to the run: one BuildLevel creates a view from a model, the other reuses
 * a built one, and both end in Subscribe, which hooks the view to the game's events. Beat then
 * moves the model on, triggers special tiles near the ball and reports the landed tile through
 * JumpedOnTile. When the ball dies or finishes, OnBallEnded drops the tiles around it and a
 * delayed task switches the level object off. Handlers check level_ before using it, since it can
 * be null.
 */
#include "gameplay/LevelController.h"

#include "core/levels/LaneCalculator.h"
#include "core/registries/ColorType.h"
#include "core/registries/Database.h"
#include "engine/GameObject.h"
#include "engine/Task.h"
#include "gameplay/BallController.h"
#include "gameplay/GameController.h"
#include "gameplay/RunConfig.h"
#include "gameplay/view/Ball.h"

namespace gameplay {

using core::TileType;

LevelController::~LevelController() = default;

std::shared_ptr<core::LevelData> LevelController::levelData() const {
  return level_ ? level_->data : nullptr;
}

void LevelController::BuildLevel(std::shared_ptr<core::LevelData> data) {
  levelConfig = RunConfig::Level();
  auto* object = engine::GameObject::Create("Level", gameObject());
  auto* level = object->AddComponent<Level>();
  level->isInEditor = false;
  // Set before the build, so that handlers of the level-built event raised inside it can already
  // reach the level.
  level_ = level;
  level->BuildLevel(std::move(data));
  // Comes after the build because Subscribe attaches to the model's moving-tile event and needs
  // levelData() to return that model.
  Subscribe();
}

void LevelController::BuildLevel(Level* persistentLevel) {
  levelConfig = RunConfig::Level();
  level_ = persistentLevel;
  if (!persistentLevel) return;
  auto* object = persistentLevel->gameObject();
  // A finished run leaves the object inactive through DisableLevelAfter, so a reused level has to
  // be switched on again.
  object->SetActive(true);
  object->SetParent(gameObject());
  object->transform().SetLocalScale({1, 1});
  persistentLevel->Revert();
  Subscribe();
}

void LevelController::Subscribe() {
  auto* game = GameController::Instance();
  if (!game) return;
  pickup_ = game->onPickup.Subscribe([this](const std::shared_ptr<core::TileData>& tile) {
    if (tile) StartTask(PickUpNextFrame(tile->position));
  });
  checkpoint_ = game->onCheckpoint.Subscribe([this](const std::shared_ptr<core::TileData>& tile) {
    if (level_ && tile) level_->ActivateCheckpoint(*tile);
  });
  // Lets special tiles act again; a reused level keeps the same Tile pointers, which would
  // otherwise still count as done.
  tilesThatDoneTheirAction.clear();
  if (auto data = levelData())
    data->movingTileMoved.Set([this](const std::shared_ptr<core::MovingTile>& m) {
      if (m) OnMovingTileMoved(*m);
    });
  ballKilled_ = game->onBallKilled.Subscribe([this] { OnBallEnded(false); });
  ballFinished_ = game->onBallFinished.Subscribe([this] { OnBallEnded(true); });
  // Beat zero is played at initialization, so tiles near the start act and the starting tile
  // lights up at once.
  initialized_ = game->onInitialized.Subscribe([this] { Beat(0, 0); });
  gameEnded_ = game->onGameEnded.Subscribe([this](bool) {
    pickup_.Reset();
    checkpoint_.Reset();
    ballKilled_.Reset();
    ballFinished_.Reset();
    initialized_.Reset();
  });
}

void LevelController::Beat(int32_t beatIndex, float) {
  auto* game = GameController::Instance();
  BallController* ballController = game ? game->ballController.get() : nullptr;
  Ball* ball = ballController ? ballController->ball() : nullptr;
  auto data = levelData();
  if (!ball || !data || !level_) return;
  const core::Position p = ball->currentPosition;
  const int32_t c = p.index, h = p.height;
  const int32_t b = ballController->GetLane();
  const int32_t n = RunConfig::TilesInOneLane();
  data->Beat(beatIndex, c);
  const float tileHeight = static_cast<float>(levelConfig.tileHeight);
  for (Tile* tile : level_->tilesWithSpecialActions) {
    const core::Position q = tile->position();
    // Both ends count: with the ball in column 10, lane base row 0 and 5 tiles per lane, the
    // window is columns 10 to 12 and rows 0 to 5.
    if (q.index < c || q.index > c + 2 || q.height < b || q.height > b + n) continue;
    // The insert fails for a tile that has already acted, so overlapping windows on later beats
    // don't grow it twice.
    if (!tilesThatDoneTheirAction.insert(tile).second) continue;
    switch (tile->type()) {
      case TileType::Grow1:
        tile->Grow(tileHeight);
        break;
      case TileType::Shrink1:
        tile->Grow(-tileHeight);
        break;
      case TileType::Grow2:
        tile->Grow(2 * tileHeight);
        break;
      case TileType::Shrink2:
        tile->Grow(-2 * tileHeight);
        break;
      case TileType::GlassBreak:
        tile->Crack();
        onGlassTileCrackEvent.Raise();
        break;
      default:
        break;
    }
  }
  // On a lane-changing beat no landing is reported, though the model and the special tiles above
  // have already had their turn.
  if (beatIndex == ballController->LaneChangingIndex()) return;
  if (Tile* tile = level_->GetTile(c, h)) JumpedOnTile(tile);
  // Growing shifts only a tile's look, not its map key, so the tile under the ball may be filed in
  // another row. With the ball at row 4, a Grow1 tile raised by one is found at row 3 and a
  // Shrink2 tile at row 6.
  auto carrier = [&](int32_t row, TileType type) {
    if (Tile* t = level_->GetTile(c, row); t && t->type() == type) JumpedOnTile(t);
  };
  carrier(h - 1, TileType::Grow1);
  carrier(h - 2, TileType::Grow2);
  carrier(h + 1, TileType::Shrink1);
  carrier(h + 2, TileType::Shrink2);
}

void LevelController::JumpedOnTile(Tile* tile) {
  auto* game = GameController::Instance();
  const int32_t n = RunConfig::TilesInOneLane();
  core::ColorType color = core::ColorType::TileHard;
  if (game && game->IsDailyChallenge()) {
    switch (game->dailyChallengeData->difficulty) {
      case DailyChallengeDifficulty::Easy:
        color = core::ColorType::TileEasy;
        break;
      case DailyChallengeDifficulty::Medium:
        color = core::ColorType::TileMedium;
        break;
      default:
        color = core::ColorType::TileHard;
        break;
    }
  } else {
    const int32_t b = game && game->ballController ? game->ballController->GetLane() : 0;
    // The lane value is a base row, not a lane number: with 5 tiles per lane, 0 gives easy, 5
    // medium, 10 hard and 15 bonus.
    color = b < n       ? core::ColorType::TileEasy
            : b < 2 * n ? core::ColorType::TileMedium
            : b < 3 * n ? core::ColorType::TileHard
                        : core::ColorType::TileBonus;
  }
  const engine::Color tint =
      core::Database::Instance() ? core::Database::Instance()->GetColor(color) : engine::Color::White();
  tile->Colorize(tint);
  tile->Glow(true, tint);
  tile->Boing();
  // Raised last, after the tile's look is set; PlayStatsController derives the run's progress from
  // it.
  onJumpedOnTile.Raise(tile);
}

// An offset of 0 is a real command: it returns the block to its original column when it leaves the
// shifted state.
void LevelController::OnMovingTileMoved(const core::MovingTile& m) {
  int32_t offset = 0;
  if (m.tile->type == TileType::MovingFromRight && m.state == core::MovingTile::State::Left) offset = -1;
  if (m.tile->type == TileType::MovingFromLeft && m.state == core::MovingTile::State::Right) offset = 1;
  if (level_) level_->MoveTile(m.tile->position, offset);
}

void LevelController::OnBallEnded(bool finished) {
  auto* game = GameController::Instance();
  BallController* ballController = game ? game->ballController.get() : nullptr;
  Ball* ball = ballController ? ballController->ball() : nullptr;
  if (!level_ || !ball) return;
  if (finished) level_->SpawnEndShine(ball->currentPosition);
  StartTask(DisableLevelAfter(0.9f));
  const int32_t c = ball->currentPosition.index;
  const int32_t b = ballController->GetLane();
  // For a ball in column 20 this drops columns 14 to 30 of its lane, more ahead of the ball than
  // behind it.
  level_->FallDown(c - 6, c + 10, b, b + RunConfig::TilesInOneLane());
}

engine::Task LevelController::DisableLevelAfter(float seconds) {
  co_await engine::Seconds(seconds);
  // Checked after the wait because the level may have gone in the meantime.
  if (level_) level_->gameObject()->SetActive(false);
}

engine::Task LevelController::PickUpNextFrame(core::Position position) {
  co_await engine::Frames(1);
  if (level_) {
    // PickUp reads only the position, so an otherwise blank cell is enough.
    core::TileData cell;
    cell.position = position;
    level_->PickUp(cell);
  }
}

}  // namespace gameplay
