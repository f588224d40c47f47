/*
 * Plays out one hop at a time on the beat clock. Action stores the target cell and the arc, and
 * Tick turns clock time into a fraction of the hop, places the ball and fires the death, pickup
 * and checkpoint whose fractions have been reached. The outcome goes to GameController, so the
 * ball stops when Kill or Finish is called on it. Cells change elsewhere: a hop writes
 * nextPosition and leaves currentPosition alone.
 */
#include "gameplay/Ball.h"

#include <algorithm>
#include <cmath>

#include "gameplay/BeatController.h"
#include "gameplay/GameController.h"

namespace gameplay {
namespace {
// Equal bounds give 0 instead of a division by zero, so a hop whose beat length is 0 stays at its
// start.
float InverseLerp(float a, float b, float v) {
  return a != b ? std::clamp((v - a) / (b - a), 0.0f, 1.0f) : 0.0f;
}
float Lerp(float a, float b, float t) {
  return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}
}  // namespace

void Ball::Initialize(core::CharacterId characterId, const core::Position& initialPosition,
                      BeatController* clock) {
  clock_ = clock;
  characterId_ = characterId;
  currentPosition = nextPosition = initialPosition;
  const engine::Vector2 p{tileWidth * initialPosition.index, tileHeight * initialPosition.height};
  stepParams.startCoords = stepParams.endCoords = p;
  previousCoords = p;
  lineX = p.x;
  lineY = p.y;
}

void Ball::Action(BallActionType action, int32_t startIndex, int32_t targetIndex, int32_t targetHeight,
                  float beatTime, float length, bool afterBeat) {
  // A death pending from another cell keeps its hop: a new move must not carry the ball away
  // before it dies.
  if (willBeKilled && killAtIndex != startIndex) return;
  beatLength = length;
  startTime = beatTime;
  nextPosition = core::Position(targetIndex, targetHeight);
  BallParams params;
  params.currentAction = action;
  const float rise = static_cast<float>(std::abs(currentPosition.height - targetHeight));
  // A rise of up to one row keeps 1 and eight or more rows give 6. Three rows give (3 - 1) / 7 =
  // 0.286, so 1 + 5 * 0.286 = 2.43, and a spring throw of that rise ends near 0.97.
  params.curveMultiplier = Lerp(1.0f, 6.0f, InverseLerp(1.0f, 8.0f, rise));
  if (action == BallActionType::SpringNow) params.curveMultiplier *= 0.4f;
  params.startCoords = {startIndex * tileWidth, currentPosition.height * tileHeight};
  params.endCoords = {targetIndex * tileWidth, targetHeight * tileHeight};
  if (afterBeat) {
    // stepParams stays as it was, because Tick blends from the running step's arc to this one.
    jumpParams = params;
    stepJumpLerpNeeded = true;
  } else {
    stepParams = params;
    stepJumpLerpNeeded = false;
  }
}

void Ball::SetWillPickUp(std::shared_ptr<core::TileData> tileData, float atT) {
  // One slot holds the pending pickup, so an uncollected one is collected now rather than
  // overwritten.
  if (willPickUp) PickUpNow();
  willPickUp = std::move(tileData);
  pickupAtT = atT;
}

void Ball::SetWillCheckpoint(std::shared_ptr<core::TileData> tileData, float atT) {
  if (willCheckpoint) CheckpointNow();
  willCheckpoint = std::move(tileData);
  checkpointAtT = atT;
}

void Ball::SetWillBeKilled(bool kill, int32_t atIndex, float atT) {
  // The first cell to doom the ball wins; a verdict for the same cell may be replaced, which lets
  // a late jump cancel its step's death.
  if (willBeKilled && killAtIndex != atIndex) return;
  willBeKilled = kill;
  killAtIndex = atIndex;
  killAtT = atT;
}

void Ball::PickUpNow() {
  // The slot is emptied before the game is called, so the same tile cannot be collected twice.
  auto tile = std::exchange(willPickUp, nullptr);
  if (auto* game = GameController::Instance(); game && tile) game->PickUp(tile);
}

void Ball::CheckpointNow() {
  auto tile = std::exchange(willCheckpoint, nullptr);
  if (auto* game = GameController::Instance(); game && tile) game->SaveCheckpoint(tile);
}

void Ball::Kill() {
  moving_ = false;
}

void Ball::Finish() {
  moving_ = false;
  lineX = tileWidth * currentPosition.index;
  lineY = tileHeight * currentPosition.height;
  transform().SetLocalPosition({lineX, lineY});
}

float Ball::HopFraction() const {
  const float now = clock_ ? clock_->currentTime : 0.0f;
  return InverseLerp(startTime, startTime + beatLength, now);
}

engine::Vector2 Ball::PointOf(const BallParams& params, float t, float offset) const {
  // A plain arc of one row's height, bent by the hop's multiplier.
  const float arc = 4.0f * t * (1.0f - t);
  return {
      Lerp(params.startCoords.x, params.endCoords.x, t),
      Lerp(params.startCoords.y, params.endCoords.y, t) + arc * params.curveMultiplier * tileHeight - offset};
}

void Ball::Tick() {
  if (!moving_) return;
  const float now = clock_ ? clock_->currentTime : 0.0f;
  const float t = HopFraction();
  const float offset = playing_ ? bouncingVerticalOffset : restVerticalOffset;
  engine::Vector2 point = PointOf(stepParams, t, offset);
  if (stepJumpLerpNeeded) {
    const engine::Vector2 jump = PointOf(jumpParams, t, offset);
    if (stepJumpLerpTime <= 0.01f) {
      point = jump;
    } else {
      const float s = InverseLerp(stepJumpLerpStartTime, stepJumpLerpStartTime + stepJumpLerpTime, now);
      point = {Lerp(point.x, jump.x, s), Lerp(point.y, jump.y, s)};
    }
  } else {
    // Until a late jump comes this follows the clock, so the blend starts at the last frame drawn
    // as a plain step.
    stepJumpLerpStartTime = now;
  }
  // Draws midway between the last two computed points: 100 then 110 draws 105. previousCoords
  // keeps the computed point, not the drawn one, so the lag does not build up.
  const engine::Vector2 drawn{previousCoords.x + (point.x - previousCoords.x) * 0.5f,
                              previousCoords.y + (point.y - previousCoords.y) * 0.5f};
  previousCoords = point;
  lineX = drawn.x;
  lineY = Lerp(stepParams.startCoords.y, stepParams.endCoords.y, t);
  transform().SetLocalPosition(drawn);

  if (willBeKilled && t >= killAtT) {
    if (auto* game = GameController::Instance()) game->KillBall();
    // KillBall may have stopped the ball through Kill; a dead ball must not collect anything in
    // the same frame.
    if (!moving_) return;
  }
  if (willPickUp && t >= pickupAtT) PickUpNow();
  if (willCheckpoint && t >= checkpointAtT) CheckpointNow();
}

}  // namespace gameplay
