#pragma once
// Plays a run by itself: plans the taps a perfect player would make (RunPlanner) when play
// starts and presses the jump button through the engine's input, a little before each planned
// beat and held through it, so the run goes through the same input path as a player's taps.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/levels/Position.h"
#include "engine/Component.h"

namespace gameplay {

class Autoplayer : public engine::Component {
 public:
  float pressLead = 0.04f;     // seconds before the beat the press lands
  float releaseAfter = 0.03f;  // seconds after the beat the button is let go
  // From this beat on no more taps, so the run ends at the next jump it needed (-1: never).
  int32_t stopAtBeat = -1;

  bool planned() const { return planned_; }
  bool plannable() const { return plannable_; }

 protected:
  void Update() override;

 private:
  void MakePlan(int32_t beat, const core::Position& cell);

  bool planned_ = false;
  bool plannable_ = true;
  std::vector<bool> taps_;
  std::vector<core::Position> cells_;
  int32_t firstBeat_ = 0;
  int32_t nextBeat_ = 0;
  bool pressed_ = false;
  int32_t pressedBeat_ = -1;
};

}  // namespace gameplay
