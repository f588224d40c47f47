/*
 * Decides on each beat which hop the ball makes and whether it survives. EnteringBeat moves the
 * ball to its landing cell, Beat starts a step or a jump, Tick may still turn that step into a
 * jump, and LeavingBeat compares the landing with the current cell before the ball advances. Taps
 * only record times, which Beat and Tick compare with the beat. Both routes end in Action, which
 * hands the hop and its fate to Ball and spends shields from the game's PlayStats.
 */
#include "gameplay/BallController.h"

#include <cmath>

#include "core/levels/LaneCalculator.h"
#include "core/logging/Logger.h"
#include "core/registries/Database.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "gameplay/AchievementController.h"
#include "gameplay/BeatController.h"
#include "gameplay/GameController.h"
#include "gameplay/LevelController.h"
#include "gameplay/PlayStatsController.h"
#include "gameplay/RunConfig.h"
#include "gameplay/view/Ball.h"

namespace gameplay {

using core::Position;
using core::TileType;

BallController::~BallController() = default;

int32_t BallController::TilesInOneLane() const {
  return RunConfig::TilesInOneLane();
}

float BallController::CurrentTime() const {
  return beatController_ ? beatController_->currentTime : 0.0f;
}

void BallController::Initialize(const Position& startPosition) {
  auto* game = GameController::Instance();
  if (game) {
    gameStarted_ = game->onGameStarted.Subscribe([] {});
    // Ball::Tick reports a death to the game, and the ball stops only when the game's event comes
    // back through this handler.
    ballKilled_ = game->onBallKilled.Subscribe([this] {
      if (ball_) ball_->Kill();
    });
    ballFinished_ = game->onBallFinished.Subscribe([this] {
      if (ball_) ball_->Finish();
    });
  }
  beatController_ = game ? game->beatController.get() : BeatController::Instance();
  CreateBall(game ? game->UsedCharacter() : core::CharacterId::Blob, startPosition);
  targetPosition = initialStartPosition = startPosition;
  if (beatController_) beatController_->AddBeatListener(this);
  if (auto* input = game && game->inputController ? game->inputController.get() : InputController::Instance())
    input->AddInputListener(this);
  if (auto* level = game ? game->levelController.get() : nullptr) levelData = level->levelData();
  const float length = beatController_ ? beatController_->Timeline().GetBeatLength() : 0.0f;
  // The window reaches this far to either side of a beat. A 0.5 s beat and a threshold of 0.3 give
  // 0.15 s; the narrower tutorial window below makes that 0.1125 s.
  epsilon = length * RunConfig::JumpTreshold();
  if (game && game->IsTutorial() &&
      game->tutorialData->sectionNumber < RunConfig::Tutorial().lastTutorial - 1)
    epsilon *= 0.75f;
  // A time this far from any beat means no tap is waiting, so the beat below starts a step, not a
  // jump.
  jumpTime = kLowest;
  core::Logger::Log("epsilon: " + core::TextForm(epsilon));
  // Needs the ball, levelData and epsilon set above. beatLength is still 0 unless Play has already
  // run, and a hop of length 0 holds the ball at its start.
  Beat(0, 0);
  onLaneChange.Set([this](core::LaneType lane) { OnLaneChange(lane); });
}

void BallController::CreateBall(core::CharacterId characterId, const Position& startPosition) {
  const auto& config = RunConfig::Level();
  // The ball's template from the content registry; a bare ball where it has none.
  const auto* db = core::Database::Instance();
  const std::string name = db ? db->ballPrefab : "";
  engine::GameObject* object = !name.empty() && engine::Templates::Has(name)
                                   ? engine::Templates::Instantiate(name, gameObject())
                                   : nullptr;
  Ball* b = object ? object->GetComponent<Ball>() : nullptr;
  // A template without a Ball component is discarded and replaced by a plain object, so ball_ is
  // set in either case.
  if (!b) {
    if (object) engine::GameObject::DestroyImmediate(object);
    object = engine::GameObject::Create("Ball", gameObject());
    b = object->AddComponent<Ball>();
  }
  // The tile sizes must be set before Initialize, which computes the ball's world position from
  // them.
  b->tileWidth = static_cast<float>(config.tileWidth);
  b->tileHeight = static_cast<float>(config.tileHeight);
  b->restVerticalOffset = restVerticalOffset;
  b->bouncingVerticalOffset = bouncingVerticalOffset;
  b->Initialize(characterId, startPosition, beatController_.get());
  ball_ = b;
}

bool BallController::IsBallInStartPosition() const {
  return ball_ && ball_->currentPosition == initialStartPosition;
}

int32_t BallController::GetLane() const {
  return core::LaneCalculator::GetLaneHeightForTileHeight(targetPosition.height, TilesInOneLane());
}

void BallController::Beat(int32_t beatIndex, float time) {
  currentBeatIndex = beatIndex;
  if (levelData && ball_ && levelData->endPositions.Contains(ball_->currentPosition)) {
    if (auto* game = GameController::Instance()) game->FinishGame();
  }
  // A tap shortly before the beat jumps at once. afterBeat then keeps the false that EnteringBeat
  // gave it, so Tick cannot jump a second time on this beat.
  if (std::fabs(time - jumpTime) < epsilon) {
    DoJump();
    return;
  }
  Action(BallActionType::Step);
  // Opens the step to a late tap: Tick may replace it with a jump until the next EnteringBeat.
  afterBeat = true;
}

void BallController::Tick() {
  if (!afterBeat) return;
  const bool inWindow = std::fabs(beatTime - jumpTime) < epsilon;
  // Once the window has closed, a shield turns a missed jump that would kill into the jump. Only
  // while playing: after the end (a death early in the step can come in the same frame) the
  // jump would not happen and the shield would be lost.
  auto* game = GameController::Instance();
  const bool playing = game && game->state == GameState::Playing;
  // IsThereStillShield spends a shield as it answers, so it must stay the last condition; placed
  // earlier it would cost a shield on frames that need none.
  if (inWindow || (playing && CurrentTime() > beatTime + epsilon && ball_ && ball_->willBeKilled &&
                   IsThereStillShield())) {
    DoJump();
    // Cleared only after DoJump, because Action passes the flag on to the ball, which then blends
    // from step to jump instead of switching arcs abruptly.
    afterBeat = false;
  }
}

void BallController::DoJump() {
  auto* game = GameController::Instance();
  if (!game || game->state != GameState::Playing || !levelData || !ball_) return;
  BallActionType a = BallActionHelper::GetActionForTile(*levelData, ball_->currentPosition);
  // On plain ground a tap means a leap over the next column, except on the start cell, where it
  // remains a step.
  if (a == BallActionType::Step && ball_->currentPosition != initialStartPosition)
    a = BallActionType::JumpForward;
  if (a == BallActionType::JumpForward) {
    if (auto* stats = game->playStatsController.get()) stats->IncrementJumpCount();
    AchievementController::CheckForJumpI();
  } else if (a == BallActionType::JumpUp) {
    if (auto* stats = game->playStatsController.get()) stats->IncrementJumpUpCount();
    AchievementController::CheckForJumpUpI();
  }
  Action(a);
}

void BallController::Action(BallActionType action) {
  if (!levelData || !ball_) return;
  const Position p = ball_->currentPosition;
  const int32_t c = p.index, h = p.height;
  if (currentBeatIndex == laneChangingIndex) return;  // the rest beat after a lane change
  // A spring takes two beats: this one steps onto it, and on the next one whatever move is asked
  // for becomes the throw.
  if (action == BallActionType::SpringNext) springWillAtIndex = currentBeatIndex + 1;
  if (currentBeatIndex == springWillAtIndex) action = BallActionType::SpringNow;
  // Comes after the spring rule so that it overrides it: with the end in the next column the ball
  // steps onto it and cannot leap past.
  if (!levelData->endPositions.empty() && levelData->endPositions.Contains(Position(c + 1, h)))
    action = BallActionType::Step;
  lastAction = action;

  // Built before the move is renamed to JumpDown or FallDown below, since those have no offsets.
  const JumpPath path = JumpPath::Build(p, action, *levelData);
  const Position landing = path.landing();

  auto* game = GameController::Instance();
  PlayStats* stats = game ? game->PlayStats() : nullptr;
  // From here on game is known to be non-null, as stats come from it.
  if (!stats) return;

  bool doomed = path.blocked();
  // A shield carries a leap through a filled cell; other blocked moves are not saved here.
  if (doomed && action == BallActionType::JumpForward && stats->shields >= 1) {
    IsThereStillShield();
    isShieldSaving = true;
    doomed = false;
  }
  targetPosition = landing;
  if (action == BallActionType::JumpForward && landing.height < h) action = BallActionType::JumpDown;
  if (action == BallActionType::Step && landing.height < h) action = BallActionType::FallDown;

  // Leaving a spike spends a shield; the move that spends it is not also judged by its own
  // landing, so a ball that spends its last shield here is not killed by the same hop.
  if (stats->shields >= 1 && levelData->TypeAt(c, h) == TileType::Spike) {
    IsThereStillShield();
    isShieldSaving = true;
    doomed = false;
  } else if (stats->shields < 1 && levelData->TypeAt(landing.index, landing.height) == TileType::Spike) {
    stats->deathCausedBySpikes = true;
    // An unblocked path has a kill fraction of 1, so the ball dies on touching the spike at the
    // end of the hop.
    doomed = true;
  }

  // Beyond the last column there is nothing left to hit: a ball that fell out of the course would
  // step through the void forever, so a hop from there ends the run.
  if (c >= levelData->width()) doomed = true;

  bool killed = false;
  float killAtT = 0;
  int32_t height = landing.height;
  if (landing.height > h + 1 && IsThereStillShield()) {
    isShieldSaving = true;
  } else if (doomed && !debugInvicncible) {
    killed = true;
    // A step has four cells, so one blocked at index 2 dies at 2 / 3 of the hop. The lower of the
    // two heights keeps a dying ball from climbing onto what stopped it.
    killAtT = path.killAtT();
    height = std::min(landing.height, h);
  }
  // The ball stands one row above the spring, which is where JumpPath::Build expects it when it
  // looks for the spring's target.
  if (action == BallActionType::SpringNext) height += 1;

  ball_->Action(action, c, landing.index, height, beatTime, beatLength, afterBeat);
  // A late jump from the same cell replaces the step's verdict, clearing a death the jump avoids.
  // A death pending from another cell stands.
  if (!ball_->willBeKilled || ball_->killAtIndex == c) ball_->SetWillBeKilled(killed, c, killAtT);

  HandlePickupAndCheckpoint(action);

  if (action == BallActionType::JumpForward) {
    const int32_t surface = levelData->GetTargetHeightForTile(c + 1, h);
    if (levelData->TypeAt(c + 1, surface) == TileType::Spike) {
      if (auto* s = game->playStatsController.get()) s->IncrementJumpOverSpikesCount();
      AchievementController::CheckForJumpOverSpikesI();
    }
  }
  // Hops laid out while the game is not in play move the ball but raise no event.
  if (game->state == GameState::Playing) onBallAction.Raise(BallAction(action, currentBeatIndex));
}

bool BallController::IsThereStillShield() {
  auto* game = GameController::Instance();
  PlayStats* stats = game ? game->PlayStats() : nullptr;
  if (!stats || stats->shields < 1) return false;
  core::Logger::Log("shield --", "ffff00");
  stats->shields -= 1;
  game->onRefreshShieldCounter.Raise();
  return true;
}

void BallController::HandlePickupAndCheckpoint(BallActionType action) {
  const Position p = ball_->currentPosition;
  // The landing cell is not scheduled here; it is the current cell on the following beat. A
  // two-column leap never stands on the middle column, so that one is collected halfway, at 0.5.
  PickupFromPosition(p, 0);
  CheckpointAtPosition(p, 0);
  if (action == BallActionType::JumpDown || action == BallActionType::JumpForward) {
    PickupFromPosition(p + Position(1, 0), 0.5f);
    CheckpointAtPosition(p + Position(1, 0), 0.5f);
  }
}

void BallController::PickupFromPosition(const Position& q, float delay) {
  auto schedule = [&](const Position& cell, bool wanted) {
    if (!wanted) return;
    auto tile = levelData->GetTile(cell);
    if (tile->pickupData) ball_->SetWillPickUp(tile, delay);
  };
  const TileType here = levelData->TypeAt(q.index, q.height);
  // Grow and Shrink tiles also answer for cells above or below their own. For a ball at row 4, a
  // Grow2 tile at row 2 and a Shrink2 tile at row 6 both count, while a Shrink tile at row 4
  // itself does not.
  schedule(q, here != TileType::Shrink1 && here != TileType::Shrink2);
  schedule(q + Position(0, -1), levelData->TypeAt(q.index, q.height - 1) == TileType::Grow1);
  schedule(q + Position(0, -2), levelData->TypeAt(q.index, q.height - 2) == TileType::Grow2);
  schedule(q + Position(0, 1), levelData->TypeAt(q.index, q.height + 1) == TileType::Shrink1);
  schedule(q + Position(0, 2), levelData->TypeAt(q.index, q.height + 2) == TileType::Shrink2);
}

void BallController::CheckpointAtPosition(const Position& q, float delay) {
  if (levelData->TypeAt(q.index, q.height) == TileType::Checkpoint)
    ball_->SetWillCheckpoint(levelData->GetTile(q), delay);
}

void BallController::LeavingBeat(int32_t, float time) {
  // Must run before EnteringBeat advances the ball; after that the landing and the current cell
  // would normally be in the same lane and the change would be missed.
  HandleLaneChange();
  CheckTubeEntrance(time);
}

void BallController::HandleLaneChange() {
  if (!ball_) return;
  const int32_t n = TilesInOneLane();
  const int32_t target = core::LaneCalculator::GetLaneHeightForTileHeight(targetPosition.height, n);
  const int32_t current = core::LaneCalculator::GetLaneHeightForTileHeight(ball_->currentPosition.height, n);
  if (target != current) onLaneChange.Raise(core::LaneCalculator::GetDifficultyForHeight(target, n));
}

void BallController::OnLaneChange(core::LaneType) {
  // Action does nothing on this beat, so the ball rests for one beat in its new lane, and a tap
  // cannot move it either.
  laneChangingIndex = currentBeatIndex + 1;
}

void BallController::CheckTubeEntrance(float time) {
  if (!levelData || !ball_) return;
  const Position p = ball_->currentPosition;
  // On a tube entrance the button must be down at the given time. The release time itself no
  // longer counts as held.
  if (levelData->TypeAt(p.index, p.height) != TileType::TubeEntrance || IsHeldDown(time)) return;
  if (ball_->willBeKilled && ball_->killAtIndex != p.index) return;
  ball_->willBeKilled = true;
  ball_->killAtIndex = p.index;
  ball_->killAtT = 0.6f;
}

void BallController::EnteringBeat(int32_t, float time) {
  // Must precede Beat: Action reads beatTime and the advanced cell, and clearing the shield flag
  // lets input be recorded again.
  isShieldSaving = false;
  beatTime = time;
  afterBeat = false;
  if (ball_) ball_->currentPosition = ball_->nextPosition;
}

void BallController::InputOccured(InputEventType inputType) {
  // While a shield is saving the current hop, later taps are not recorded and so cannot turn it
  // into another move.
  if (isShieldSaving) return;
  switch (inputType) {
    case InputEventType::Jump:
      // Only the latest tap is kept. It can serve the coming beat through Beat or the one just
      // passed through Tick.
      jumpTime = CurrentTime();
      break;
    case InputEventType::HoldDown:
      holdBegin = CurrentTime();
      // The end stays open until the button is released, so a running hold covers any later beat.
      holdEnd = kHighest;
      break;
    case InputEventType::HoldUp:
      holdEnd = CurrentTime();
      break;
    case InputEventType::Back:
      break;
  }
}

void BallController::Play(float length) {
  // Hops started from now on last this long; one already started keeps the length it was given.
  beatLength = length;
  if (ball_) ball_->StartPlaying();
}

}  // namespace gameplay
