#pragma once
// The ball of a run as far as the rules need it: the cell it stands on and the landing cell of
// its hop, the hop's progress on the beat clock, and the pending death, pickup and checkpoint
// that the hop carries out at the fractions the jump rules set. Its drawn position is a plain
// arc between the two cells; the curved motion and the face are the ball view's.
#include <cstdint>
#include <memory>

#include "core/levels/Position.h"
#include "core/levels/TileData.h"
#include "core/registries/CharacterId.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "gameplay/BallAction.h"

namespace gameplay {

class BeatController;

class Ball : public engine::Component {
 public:
  struct BallParams {
    BallActionType currentAction = BallActionType::Step;
    float curveMultiplier = 1;
    engine::Vector2 startCoords;
    engine::Vector2 endCoords;
  };

  float stepJumpLerpTime = 0.15f;  // seconds over which a started step blends into a late jump
  engine::Event<> onBallBlink;
  float lineX = 0, lineY = 0;  // the drawn horizontal position (the camera follows it) and line height
  core::Position currentPosition;
  core::Position nextPosition;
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

  // World units per column and row, and the vertical offsets of the ball's rest and bounce.
  float tileWidth = 100, tileHeight = 90;
  float restVerticalOffset = 12, bouncingVerticalOffset = 25;

  void Initialize(core::CharacterId characterId, const core::Position& initialPosition,
                  BeatController* clock);
  void Action(BallActionType action, int32_t startIndex, int32_t targetIndex, int32_t targetHeight,
              float beatTime, float beatLength, bool afterBeat);
  void SetWillPickUp(std::shared_ptr<core::TileData> tileData, float atT);
  void SetWillCheckpoint(std::shared_ptr<core::TileData> tileData, float atT);
  void SetWillBeKilled(bool kill, int32_t atIndex, float atT);
  void PickUpNow();
  void CheckpointNow();
  void Appear() { appeared_ = true; }
  void StartPlaying() { playing_ = true; }
  void Kill();
  void Finish();
  void Increment() { currentPosition = nextPosition; }
  core::Position GetPosition() const { return currentPosition; }
  bool WillBeKilled() const { return willBeKilled; }
  void OnShieldUsed() {}
  bool appeared() const { return appeared_; }
  bool moving() const { return moving_; }
  core::CharacterId characterId() const { return characterId_; }

  // The hop's progress now, 0 to 1.
  float HopFraction() const;
  // The per-frame motion; public so a simulation can drive it without the main loop.
  void Tick();

 protected:
  void Update() override { Tick(); }

 private:
  engine::Vector2 PointOf(const BallParams& params, float t, float offset) const;

  engine::Ref<BeatController> clock_;
  core::CharacterId characterId_ = core::CharacterId::Blob;
  bool appeared_ = false;
  bool playing_ = false;
  bool moving_ = true;
};

}  // namespace gameplay
