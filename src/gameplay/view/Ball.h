#pragma once
// The ball of a run. It moves along the hop the jump rules chose: the straight line from the
// start cell to the landing cell, bent by the curve of the move (BallCurves), a step blended
// into a late jump, the drawn point half a frame behind the computed one. While the run plays it
// squashes on each hop and turns; in the music's sing sections its face sings; it blinks and
// pulls faces. At the fractions of the hop the jump rules set it carries out the pending death,
// pickup and checkpoint. It also plays its death splash and its finish.
//
// Its template ("Ball" in the content registry) holds, under the ball's object: "BallImage"
// (the face picture, its BallSpriteAnimation and the ball's animator, with the states "appear",
// "play", "kill", "finish" and, on a layer of its own, "Glow"), and "Curves". The ball's
// object sits at the bottom of the body, so a squash keeps the ball on the ground.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/levels/Position.h"
#include "core/levels/TileData.h"
#include "core/registries/CharacterId.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "gameplay/BallAction.h"
#include "gameplay/RunServices.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace gameplay {

class BallCurves;
class BallSpriteAnimation;
class BeatController;
class FaceImage;
class SplashController;

class Ball : public engine::Component {
 public:
  struct BallParams {
    BallActionType currentAction = BallActionType::Step;
    float curveMultiplier = 1;
    engine::Vector2 startCoords;
    engine::Vector2 endCoords;
    // "BallParams action: {0}, startCoords: {1}, endCoords {2}"
    std::string ToString() const;
  };
  struct BallMovement {
    float lineX = 0, lineY = 0, curveY = 0;
  };

  std::string curvesPrefab = "BallCurves";
  std::string splashPrefab = "BallSplash";
  float splashEndAnimationDistance = 100;
  float splashEndAnimationTime = 10;
  float stepJumpLerpTime = 0.15f;  // seconds over which a started step blends into a late jump
  engine::Event<> onBallBlink;
  float lineX = 0, lineY = 0;  // the drawn horizontal position (the camera follows it) and line height
  core::Position currentPosition;
  core::Position nextPosition;
  engine::Ref<BallCurves> curves;
  float beatLength = 0, startTime = 0;
  bool stepJumpLerpNeeded = false;
  float stepJumpLerpStartTime = 0;
  BallParams stepParams, jumpParams;
  engine::Vector2 previousCoords;
  bool willBeKilled = false;
  int32_t killAtIndex = 0;
  float killAtT = 0;
  std::shared_ptr<core::TileData> willPickUp;
  float pickupAtT = 0;
  std::shared_ptr<core::TileData> willCheckpoint;
  float checkpointAtT = 0;
  engine::Ref<FaceImage> ballSprite;
  engine::Ref<engine::Animator> animator;
  engine::Ref<BallSpriteAnimation> spriteAnimation;
  std::vector<SingSpan> singSections;

  // World units per column and row, and the ball's offsets at rest and bouncing.
  float tileWidth = 100, tileHeight = 90;
  float restVerticalOffset = 12, bouncingVerticalOffset = 25;
  static constexpr float kTurnSpeed = 80;  // degrees a second while playing

  void Initialize(core::CharacterId characterId, const core::Position& initialPosition,
                  BeatController* clock);
  void Action(BallActionType action, int32_t startIndex, int32_t targetIndex, int32_t targetHeight,
              float beatTime, float beatLength, bool afterBeat);
  void SetWillPickUp(std::shared_ptr<core::TileData> tileData, float atT);
  void SetWillCheckpoint(std::shared_ptr<core::TileData> tileData, float atT);
  void SetWillBeKilled(bool kill, int32_t atIndex, float atT);
  void PickUpNow();
  void CheckpointNow();
  void Appear();
  void StartPlaying();
  void Kill();
  void Finish();
  void Increment() { currentPosition = nextPosition; }
  core::Position GetPosition() const { return currentPosition; }
  bool WillBeKilled() const { return willBeKilled; }
  void OnShieldUsed();
  bool appeared() const { return appeared_; }
  bool moving() const { return moving_; }
  core::CharacterId characterId() const { return characterId_; }
  engine::Ref<SplashController> splash() const { return splash_; }

  // The hop's progress now, 0 to 1.
  float HopFraction() const;
  // The straight-line point and the curve's height of the current step (or jump) at t.
  BallMovement MovementOf(const BallParams& params, float t) const;
  // The per-frame motion; public so a simulation can drive it without the main loop.
  void Tick();

 protected:
  void Awake() override;
  void Update() override { Tick(); }
  void OnDestroy() override;

 private:
  engine::Vector2 PointOf(const BallParams& params, float t, float offset, float* lineY) const;
  bool Playing() const;
  engine::Task BlinkLoop();
  engine::Task SlideSplash(engine::Ref<engine::GameObject> mainSplash);

  engine::Ref<BeatController> clock_;
  core::CharacterId characterId_ = core::CharacterId::Blob;
  bool appeared_ = false;
  bool playing_ = false;
  bool moving_ = true;
  engine::Ref<SplashController> splash_;
  engine::Subscription shieldUsed_, splashEnded_;
};

}  // namespace gameplay
