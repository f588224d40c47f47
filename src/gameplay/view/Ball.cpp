/*
 * Turns hops timed on the beat into the ball's drawn motion. Initialize places the ball and takes
 * the clock; Action then records each hop as a step or a late jump, and Tick turns the clock's
 * time into a fraction of that hop, places the ball there and fires whatever death, pickup or
 * checkpoint has come due. The logical cell does not follow the drawing: currentPosition moves on
 * only through Increment, and the next Action takes its start height from it. Kill and Finish
 * clear moving_, after which Tick does nothing.
 */
#include "gameplay/view/Ball.h"

#include <algorithm>
#include <cmath>

#include "core/logging/Logger.h"
#include "core/logging/TextForm.h"
#include "core/registries/Database.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "gameplay/BeatController.h"
#include "gameplay/GameController.h"
#include "gameplay/RunSave.h"
#include "gameplay/view/ArtImage.h"
#include "gameplay/view/BallCurves.h"
#include "gameplay/view/BallSpriteAnimation.h"
#include "gameplay/view/FaceArt.h"
#include "gameplay/view/FaceImage.h"
#include "gameplay/view/SplashController.h"

namespace gameplay {
namespace {
// Equal ends give 0 instead of dividing by zero, so a hop with beatLength 0 stays at its start.
// Values outside the range are clamped to 0 or 1.
float InverseLerp(float a, float b, float v) {
  return a != b ? std::clamp((v - a) / (b - a), 0.0f, 1.0f) : 0.0f;
}
float Lerp(float a, float b, float t) {
  return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}
std::string Vec(engine::Vector2 v) {
  std::string text = "(";
  text += core::TextForm(v.x);
  text += ", ";
  text += core::TextForm(v.y);
  text += ", 0)";
  return text;
}
}  // namespace

std::string Ball::BallParams::ToString() const {
  return "BallParams action: " + std::string(BallActionTypeName(currentAction)) +
         ", startCoords: " + Vec(startCoords) + ", endCoords " + Vec(endCoords);
}

// Fills only the references that are still unset, so ones assigned beforehand are kept. The shield
// subscription lasts until OnDestroy resets it.
void Ball::Awake() {
  if (!curves && engine::Templates::Has(curvesPrefab)) {
    if (auto* object = engine::Templates::Instantiate(curvesPrefab, gameObject()))
      curves = object->GetComponent<BallCurves>();
  }
  if (!ballSprite) ballSprite = gameObject()->GetComponentInChildren<FaceImage>(true);
  if (!animator) animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
  if (!spriteAnimation) spriteAnimation = gameObject()->GetComponentInChildren<BallSpriteAnimation>(true);
  if (RunServices::singSections) singSections = RunServices::singSections(RunSave::GetSelectedMusic());
  if (auto* game = GameController::Instance())
    shieldUsed_ = game->onShieldUsed.Subscribe([this] { OnShieldUsed(); });
}

void Ball::OnDestroy() {
  shieldUsed_.Reset();
  splashEnded_.Reset();
}

// The game's state decides whenever there is a GameController; the flag set by StartPlaying counts
// only without one.
bool Ball::Playing() const {
  auto* game = GameController::Instance();
  return game ? game->state == GameState::Playing : playing_;
}

void Ball::Initialize(core::CharacterId characterId, const core::Position& initialPosition,
                      BeatController* clock) {
  clock_ = clock;
  characterId_ = characterId;
  // Both positions start equal, so an Increment before the first Action leaves the ball where it
  // is.
  currentPosition = nextPosition = initialPosition;
  // With the default sizes, index 3 and height 2 give (300, 180), and the ball rests at y 168
  // after the offset of 12.
  const engine::Vector2 p{tileWidth * initialPosition.index, tileHeight * initialPosition.height};
  stepParams.startCoords = stepParams.endCoords = p;
  previousCoords = p;
  lineX = p.x;
  lineY = p.y;
  transform().SetLocalPosition({p.x, p.y - restVerticalOffset});
  if (spriteAnimation) {
    const auto* db = core::Database::Instance();
    const std::string sprite = db ? db->GetBallPrefab(characterId).spriteResourceName
                                  : "Characters/" + std::string(core::CharacterIdName(characterId));
    spriteAnimation->Initialize(sprite);
  }
  if (isActiveAndEnabled()) StartTask(BlinkLoop());
}

// Has no exit of its own. The event is raised even when there is no face to blink.
engine::Task Ball::BlinkLoop() {
  while (true) {
    co_await engine::Seconds(engine::Random::Range(1.0f, 3.0f));
    onBallBlink.Raise();
    if (spriteAnimation) spriteAnimation->Blink();
  }
}

// Both kinds of hop share startTime and beatLength, so step and jump are evaluated at the same
// fraction. A hop after the beat goes into jumpParams and leaves stepParams alone, because Tick
// still needs the started step to blend from.
void Ball::Action(BallActionType action, int32_t startIndex, int32_t targetIndex, int32_t targetHeight,
                  float beatTime, float length, bool afterBeat) {
  if (Playing() && action != BallActionType::Step && action != BallActionType::FallDown && spriteAnimation)
    spriteAnimation->Ouch();
  // Once a death is pending, only a hop that starts at the killing index gets through; any other
  // would move the ball away from it. The face has already reacted by then.
  if (willBeKilled && killAtIndex != startIndex) return;
  beatLength = length;
  startTime = beatTime;
  nextPosition = core::Position(targetIndex, targetHeight);
  BallParams params;
  params.currentAction = action;
  const float rise = static_cast<float>(std::abs(currentPosition.height - targetHeight));
  // Taller hops arc higher, and drops count like rises: a difference of 1 or less gives 1, 3 gives
  // 1 + 5 * 2/7 = 2.43, and 8 or more gives 6. SpringNow cuts this to 40%, so 2.43 becomes 0.97.
  params.curveMultiplier = Lerp(1.0f, 6.0f, InverseLerp(1.0f, 8.0f, rise));
  if (action == BallActionType::SpringNow) params.curveMultiplier *= 0.4f;
  params.startCoords = {startIndex * tileWidth, currentPosition.height * tileHeight};
  params.endCoords = {targetIndex * tileWidth, targetHeight * tileHeight};
  if (afterBeat) {
    jumpParams = params;
    stepJumpLerpNeeded = true;
  } else {
    stepParams = params;
    stepJumpLerpNeeded = false;
  }
}

void Ball::SetWillPickUp(std::shared_ptr<core::TileData> tileData, float atT) {
  // Delivers a tile still waiting from the previous hop before it is overwritten, so a pickup
  // whose fraction was never reached is not lost. Passing null delivers the old one and leaves
  // nothing pending. SetWillCheckpoint works the same way.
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
  // A pending death can be changed or called off only for the index it was set for; calls for
  // other indexes are ignored.
  if (willBeKilled && killAtIndex != atIndex) return;
  willBeKilled = kill;
  killAtIndex = atIndex;
  killAtT = atT;
}

void Ball::PickUpNow() {
  // The member is emptied before the game is called, so a call back into this ball cannot deliver
  // the same tile twice. Without a game the tile is dropped.
  auto tile = std::exchange(willPickUp, nullptr);
  if (auto* game = GameController::Instance(); game && tile) game->PickUp(tile);
}

void Ball::CheckpointNow() {
  auto tile = std::exchange(willCheckpoint, nullptr);
  if (auto* game = GameController::Instance(); game && tile) game->SaveCheckpoint(tile);
}

void Ball::Appear() {
  appeared_ = true;
  if (animator) animator->SetTrigger("appear");
}

void Ball::StartPlaying() {
  playing_ = true;
  if (animator) animator->SetTrigger("play");
}

void Ball::OnShieldUsed() {
  if (Playing() && animator) animator->Play("Glow", 1, 0);
}

void Ball::Kill() {
  // Stops Tick first. Tick also reads this flag right after KillBall to learn whether the ball
  // really died.
  moving_ = false;
  transform().SetLocalScale({1, 1});
  engine::GameObject* image = ballSprite ? ballSprite->gameObject() : nullptr;
  if (image) image->transform().SetLocalScale({1, 1});
  if (image && engine::Templates::Has(splashPrefab)) {
    // The splash is created under the picture to start at its centre, then moved up to the
    // picture's parent further down.
    if (auto* object = engine::Templates::Instantiate(splashPrefab, image)) {
      object->transform().SetLocalPosition({0, 0});
      splash_ = object->GetComponent<SplashController>();
      if (splash_) {
        splashEnded_ = splash_->endAnimationEvent.Subscribe(
            [this](engine::GameObject* main) { StartTask(SlideSplash(main)); });
        // 330 to 380 degrees is a tilt between -30 and 20. Both splash parts get the same angle so
        // that they stay aligned.
        const float angle = engine::Random::Range(330.0f, 380.0f);
        if (splash_->main) splash_->main->transform().SetLocalRotation(angle);
        if (splash_->small) splash_->small->transform().SetLocalRotation(angle);
        const auto* db = core::Database::Instance();
        const std::string sprite = db ? db->GetBallPrefab(characterId_).spriteResourceName : "";
        if (auto recipe = FaceArt::Recipe(sprite)) splash_->Tint(recipe->body);
      }
      // Behind the ball, and no longer turning with its picture.
      object->SetParent(image->parent(), true);
      object->SetSiblingIndex(0);
      object->transform().SetLocalRotation(0);
    }
  }
  if (spriteAnimation) spriteAnimation->Kill();
  if (animator) animator->SetTrigger("kill");
}

// Slides the ball's picture and the main splash down together, starting when the splash reports
// its end. Both are held as references and tested on each pass, since either may go away while the
// task waits.
engine::Task Ball::SlideSplash(engine::Ref<engine::GameObject> mainSplash) {
  co_await engine::Frames(1);
  // The animator is switched off before the start positions are read, so that it does not work
  // against the positions written below.
  if (animator) animator->SetEnabled(false);
  engine::Ref<engine::GameObject> image = ballSprite ? ballSprite->gameObject() : nullptr;
  const engine::Vector2 imageFrom = image ? image->transform().localPosition() : engine::Vector2();
  const engine::Vector2 splashFrom = mainSplash ? mainSplash->transform().localPosition() : engine::Vector2();
  const double start = engine::Time::time();
  float fraction = 0;
  // With the defaults of 100 units in 10 seconds, 2.5 seconds put both 25 units down. The last
  // pass runs with exactly 1, so the full distance is reached; a time of 0 gets there in a single
  // pass.
  while (fraction < 1) {
    fraction =
        splashEndAnimationTime > 0
            ? static_cast<float>(std::min(1.0, (engine::Time::time() - start) / splashEndAnimationTime))
            : 1.0f;
    const engine::Vector2 down{0, -splashEndAnimationDistance * fraction};
    if (image) image->transform().SetLocalPosition(imageFrom + down);
    if (mainSplash) mainSplash->transform().SetLocalPosition(splashFrom + down);
    if (fraction < 1) co_await engine::Frames(1);
  }
}

void Ball::Finish() {
  moving_ = false;
  // Snaps to the logical cell, whatever fraction of a hop was being drawn, and undoes the squash
  // and the turn.
  lineX = tileWidth * currentPosition.index;
  lineY = tileHeight * currentPosition.height;
  transform().SetLocalPosition({lineX, lineY - restVerticalOffset});
  transform().SetLocalScale({1, 1});
  if (ballSprite) {
    ballSprite->transform().SetLocalScale({1, 1});
    ballSprite->transform().SetLocalRotation(0);
  }
  if (animator) animator->SetTrigger("finish");
}

float Ball::HopFraction() const {
  const float now = clock_ ? clock_->currentTime : 0.0f;
  // A hop started at 12.0 with a length of 0.5 is at 0.4 when the clock reads 12.2. Without a
  // clock the time counts as 0.
  return InverseLerp(startTime, startTime + beatLength, now);
}

Ball::BallMovement Ball::MovementOf(const BallParams& params, float t) const {
  BallMovement m;
  m.lineX = Lerp(params.startCoords.x, params.endCoords.x, t);
  m.lineY = Lerp(params.startCoords.y, params.endCoords.y, t);
  // A move without a curve follows the plain straight line.
  const engine::AnimationCurve* curve = curves ? curves->GetCurve(params.currentAction) : nullptr;
  m.curveY = (curve ? curve->Evaluate(t) : 0.0f) * params.curveMultiplier;
  return m;
}

// Curve heights are in tile heights, hence the scaling. Halfway from height 1 to 3 the line is at
// 180; with a curve value of 0.5 and a multiplier of 1.71 the arc adds 77, and the bouncing offset
// of 25 leaves y at about 232. The reported line height includes neither arc nor offset.
engine::Vector2 Ball::PointOf(const BallParams& params, float t, float offset, float* lineYOut) const {
  const BallMovement m = MovementOf(params, t);
  if (lineYOut) *lineYOut = m.lineY;
  return {m.lineX, m.lineY + m.curveY * tileHeight - offset};
}

void Ball::Tick() {
  if (!moving_) return;
  const float now = clock_ ? clock_->currentTime : 0.0f;
  const bool playing = Playing();
  if (spriteAnimation) {
    bool inside = false;
    // The ends are exclusive, and overlapping spans do no harm. Sing and ShutUp may be called
    // every frame, as Sing does nothing while already singing.
    for (const auto& s : singSections) inside = inside || (s.start < now && now < s.end);
    if (inside)
      spriteAnimation->Sing();
    else
      spriteAnimation->ShutUp();
  }
  const float t = HopFraction();
  const float offset = playing ? bouncingVerticalOffset : restVerticalOffset;
  float y0 = 0;
  engine::Vector2 point = PointOf(stepParams, t, offset, &y0);
  if (stepJumpLerpNeeded) {
    const engine::Vector2 jump = PointOf(jumpParams, t, offset, nullptr);
    if (stepJumpLerpTime <= 0.01f) {
      point = jump;
    } else {
      // If the last frame without a jump was at 10.00 and the blend takes 0.15 seconds, the point
      // at 10.06 is 40% of the way from the step to the jump.
      const float s = InverseLerp(stepJumpLerpStartTime, stepJumpLerpStartTime + stepJumpLerpTime, now);
      point = {Lerp(point.x, jump.x, s), Lerp(point.y, jump.y, s)};
    }
  } else {
    // Renewed on each frame without a jump, so a blend starts from the last frame that drew the
    // step alone.
    stepJumpLerpStartTime = now;
  }
  // Averages the last two computed points, not the last drawn one, so the lag does not build up:
  // computed x values of 100, 110 and 120 are drawn at 105 and 115.
  const engine::Vector2 drawn{previousCoords.x + (point.x - previousCoords.x) * 0.5f,
                              previousCoords.y + (point.y - previousCoords.y) * 0.5f};
  previousCoords = point;
  lineX = drawn.x;
  lineY = y0;
  transform().SetLocalPosition(drawn);
  if (playing && ballSprite) {
    auto& image = ballSprite->transform();
    image.SetLocalRotation(std::fmod(image.localRotation() - kTurnSpeed * engine::Time::deltaTime(), 360.0f));
  }

  // Death comes before pickup and checkpoint, so a ball killed here collects nothing more in this
  // frame. If KillBall leaves it moving, the frame carries on.
  if (willBeKilled && t >= killAtT) {
    if (auto* game = GameController::Instance()) game->KillBall();
    if (spriteAnimation) spriteAnimation->ShutUp();
    if (!moving_) return;
  }
  if (willPickUp && t >= pickupAtT) PickUpNow();
  if (willCheckpoint && t >= checkpointAtT) CheckpointNow();
  if (playing && curves) transform().SetLocalScale({1, curves->boingScaleCurve.Evaluate(t)});
}

}  // namespace gameplay
