#pragma once
// The jump rules: beat by beat, what the ball does on the grid. On every beat the ball steps one
// column by itself; a tap within the jump window of a beat turns the step into the jump the
// terrain calls for. For each move the controller builds the cells the hop crosses, decides
// whether and where the hop fails, spends shields that save the ball, schedules pickups and
// checkpoints, reports lane changes and raises the move events.
#include <cstdint>
#include <limits>
#include <memory>

#include "core/levels/LevelData.h"
#include "core/levels/TileType.h"
#include "core/registries/CharacterId.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "gameplay/BallAction.h"
#include "gameplay/IBeatListener.h"
#include "gameplay/InputController.h"

namespace gameplay {

class Ball;
class BeatController;

class BallController : public engine::Component, public IBeatListener, public IInputListener {
 public:
  static constexpr float kLowest = std::numeric_limits<float>::lowest();
  static constexpr float kHighest = std::numeric_limits<float>::max();

  float restVerticalOffset = 12;
  float bouncingVerticalOffset = 25;
  engine::Event<core::LaneType> onLaneChange;
  engine::Event<core::LaneType, core::LaneType> onLaneChangeFromTo;
  engine::Event<BallAction> onBallAction;
  engine::Event<float> onGlassTileBreakEvent;

  Ball* ball() const { return ball_.get(); }
  std::shared_ptr<core::LevelData> levelData;
  float beatTime = 0;
  float beatLength = 0;
  float jumpTime = kLowest;
  float epsilon = 0;
  bool afterBeat = false;
  bool debugInvicncible = false;
  bool isShieldSaving = false;
  BallActionType lastAction = BallActionType::Step;
  int32_t currentBeatIndex = 0;
  int32_t springWillAtIndex = -1;
  int32_t laneChangingIndex = -1;
  core::Position targetPosition;
  core::Position initialStartPosition;
  float holdBegin = 0, holdEnd = 0;

  ~BallController() override;

  void Initialize(const core::Position& startPosition);

  float BeatTime() const { return beatTime; }
  float BeatLength() const { return beatLength; }
  float JumpTime() const { return jumpTime; }
  float Epsilon() const { return epsilon; }
  bool DebugInvincible() const { return debugInvicncible; }
  void SetDebugInvincible(bool value) { debugInvicncible = value; }
  int32_t LaneChangingIndex() const { return laneChangingIndex; }
  bool IsBallInStartPosition() const;
  // The lowest row of the lane that holds the landing cell.
  int32_t GetLane() const;

  void Play(float beatLength) override;
  void Stop() override {}
  void Beat(int32_t beatIndex, float beatTime) override;
  void EnteringBeat(int32_t beatIndex, float beatTime) override;
  void LeavingBeat(int32_t beatIndex, float beatTime) override;
  void InputOccured(InputEventType inputType) override;

  // The late-tap check of one frame; public so a simulation can drive it without the main loop.
  void Tick();

 protected:
  void Update() override { Tick(); }

 private:
  void CreateBall(core::CharacterId characterId, const core::Position& startPosition);
  void DoJump();
  void Action(BallActionType action);
  bool IsThereStillShield();
  void HandlePickupAndCheckpoint(BallActionType action);
  void PickupFromPosition(const core::Position& position, float delay);
  void CheckpointAtPosition(const core::Position& position, float delay);
  void HandleLaneChange();
  void OnLaneChange(core::LaneType lane);
  bool IsHeldDown(float time) const { return holdBegin <= time && time < holdEnd; }
  void CheckTubeEntrance(float time);
  int32_t TilesInOneLane() const;
  float CurrentTime() const;

  engine::Ref<Ball> ball_;
  engine::Ref<BeatController> beatController_;
  engine::Subscription gameStarted_, ballKilled_, ballFinished_;
};

}  // namespace gameplay
