#pragma once
// Plans a run as a perfect player would: from the ball's cell and beat, for every beat whether to
// tap, so that no hop is blocked, none lands on spikes or below the course, and the ball reaches
// an end cell. It reads only the course and the jump rules: it plays the moves on its own copy
// of the course (moving blocks included) and backtracks out of dead ends.
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include "core/levels/LevelData.h"
#include "core/levels/Position.h"

namespace gameplay {

class RunPlanner {
 public:
  struct Start {
    core::Position cell;        // where the ball stands when play starts
    core::Position startCell;   // the cell the run started on (a tap there is a step)
    int32_t beat = 0;           // the beat of the first move
    int32_t springWillAt = -1;  // a spring throw due at this beat
    int32_t restAt = -1;        // a rest beat after a lane change
  };

  // Copies the course (the copy is prepared like the run's).
  explicit RunPlanner(const core::LevelData& course, int32_t tilesInOneLane);

  // Whether to tap at each beat from start.beat on; nothing when the course cannot be finished
  // from there. The last entry is the beat on which the ball stands on an end cell.
  std::optional<std::vector<bool>> Plan(const Start& start);
  // The cell the ball stands on at each planned beat (same length as the plan).
  const std::vector<core::Position>& cells() const { return cells_; }

 private:
  struct State {
    core::Position cell;
    core::Position target;
    int32_t beat = 0;
    int32_t springWillAt = -1;
    int32_t restAt = -1;
  };
  enum class Outcome { Dead, Alive, Finished };
  Outcome Advance(const State& state, bool tap, State& next);
  bool Search(const State& state, int depth);
  uint64_t Key(const State& state) const;
  // The moving blocks that a step from a column can move (and nothing else), so that a search
  // step costs the same on a course of any length: their first index, then their states.
  void SaveBlocks(int32_t column, std::vector<int32_t>& out) const;
  void RestoreBlocks(const std::vector<int32_t>& saved);

  std::shared_ptr<core::LevelData> course_;
  int32_t tilesInOneLane_;
  core::Position startCell_;
  std::vector<bool> taps_;
  std::vector<core::Position> cells_;
  std::unordered_set<uint64_t> dead_;
  int maxDepth_ = 0;
};

}  // namespace gameplay
