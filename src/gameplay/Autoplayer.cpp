/*
 * Plays a course by itself, pressing and releasing the jump button through injected input.
 * MakePlan asks RunPlanner for one tap decision and one expected cell per beat; Update then takes
 * the beats in order, compares the ball with the plan and presses where a tap is due. A ball found
 * off the plan leads to a new plan from where it is.
 */
#include "gameplay/Autoplayer.h"

#include "core/logging/Logger.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "gameplay/BallController.h"
#include "gameplay/BeatController.h"
#include "gameplay/GameController.h"
#include "gameplay/LevelController.h"
#include "gameplay/RunConfig.h"
#include "gameplay/RunPlanner.h"
#include "gameplay/view/Ball.h"

namespace gameplay {

void Autoplayer::MakePlan(int32_t beat, const core::Position& cell) {
  auto* game = GameController::Instance();
  auto data = game && game->levelController ? game->levelController->levelData() : nullptr;
  BallController* balls = game ? game->ballController.get() : nullptr;
  // Set even when planning fails, so Update does not try again every frame.
  planned_ = true;
  if (!data || !balls) {
    plannable_ = false;
    return;
  }
  RunPlanner planner(*data, RunConfig::TilesInOneLane());
  RunPlanner::Start start;
  start.cell = cell;
  start.startCell = balls->initialStartPosition;
  start.beat = beat;
  // A ball standing on a spring is thrown on this beat.
  if (data->TypeAt(cell.index, cell.height - 1) == core::TileType::Spring) start.springWillAt = beat;
  auto plan = planner.Plan(start);
  // Entry i of taps_ and cells_ belongs to beat firstBeat_ + i.
  firstBeat_ = beat;
  nextBeat_ = beat;
  if (!plan) {
    core::Logger::LogWarning("Autoplay: the course cannot be finished from " + cell.ToString());
    plannable_ = false;
    taps_.clear();
    cells_.clear();
    return;
  }
  plannable_ = true;
  taps_ = std::move(*plan);
  cells_ = planner.cells();
}

void Autoplayer::Update() {
  auto* game = GameController::Instance();
  if (!game || game->state != GameState::Playing) {
    // Leaving play lets go of the button, so it does not stay held.
    if (pressed_) {
      engine::Input::InjectRelease(engine::Button::Jump);
      pressed_ = false;
    }
    return;
  }
  BeatController* clock = game->beatController.get();
  BallController* balls = game->ballController.get();
  if (!clock || !balls || !balls->ball()) return;
  const float length = clock->Timeline().GetBeatLength();
  const float now = clock->currentTime;
  const float dt = engine::Time::deltaTime();
  if (!planned_) MakePlan(0, balls->ball()->currentPosition);

  if (pressed_ && now > pressedBeat_ * length + releaseAfter) {
    engine::Input::InjectRelease(engine::Button::Jump);
    pressed_ = false;
  }
  // Decide for the next beat once its press would land on the coming frame.
  const float beatTime = static_cast<float>(nextBeat_) * length;
  // With beats of 0.5, beat 4 falls at 2.0; with a lead of 0.02 and a frame of 0.016 it is decided
  // from 1.964 on.
  if (now + dt < beatTime - pressLead) return;
  // Advanced before the returns below, so a beat is not decided again on the next frame.
  const int32_t k = nextBeat_++;
  const size_t i = static_cast<size_t>(k - firstBeat_);
  if (!plannable_ || i >= taps_.size()) return;
  if (stopAtBeat >= 0 && k >= stopAtBeat) return;
  // Half a beat before the beat the ball counts on its landing cell; off the plan, plan again.
  if (k > 0 && balls->ball()->currentPosition != cells_[i]) {
    MakePlan(k, balls->ball()->currentPosition);
    if (!plannable_ || taps_.empty()) return;
    // MakePlan set nextBeat_ back to k, but beat k is being handled now through taps_[0].
    nextBeat_ = k + 1;
    if (!taps_[0]) return;
  } else if (!taps_[i]) {
    return;
  }
  if (!pressed_) {
    engine::Input::InjectPress(engine::Button::Jump);
    pressed_ = true;
  }
  // If the button is still down from an earlier beat, this only puts off its release.
  pressedBeat_ = k;
}

}  // namespace gameplay
