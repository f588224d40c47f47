#pragma once
// The moves of the ball and which cells each crosses. BallActionHelper knows the move the terrain
// calls for; JumpPath builds the cells a hop crosses and finds the first one that blocks it.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/levels/LevelData.h"
#include "core/levels/Position.h"

namespace gameplay {

enum class BallActionType : int32_t {
  Step = 0,         // hop one column forward onto the surface of the next column
  JumpForward = 1,  // leap two columns forward over the next one
  JumpUp = 2,       // climb onto the next column, one row higher
  SpringNext = 3,   // step onto a spring in the next column
  SpringNow = 4,    // the spring throws the ball one column forward to its target
  Reveal = 5,       // not a move: the ball's appearance, for the character sounds
  Slide = 6,        // slide from a tube entrance into the tube in the next column
  JumpDown = 7,     // a JumpForward whose landing is lower than its start
  FallDown = 8,     // a Step whose landing is lower than its start
};

std::string_view BallActionTypeName(BallActionType type);

struct BallAction {
  BallActionType action = BallActionType::Step;
  int32_t beatIndex = 0;  // the beat at which the move starts
  BallAction() = default;
  BallAction(BallActionType a, int32_t beat) : action(a), beatIndex(beat) {}
  bool operator==(const BallAction&) const = default;
};

class BallActionHelper {
 public:
  // The move a tap asks for on the ball's cell: a climb, a leap over a spike, a spring, a tube
  // slide, or else a step.
  static BallActionType GetActionForTile(const core::LevelData& data, const core::Position& position);
  // The cells, relative to the ball's, that the move crosses, in order.
  static std::span<const core::Position> Offsets(BallActionType action);
  static std::vector<core::Position> GetOffsetForAction(BallActionType action) {
    auto o = Offsets(action);
    return {o.begin(), o.end()};
  }
  static core::Position GetTargetOffsetForAction(BallActionType action) {
    return action == BallActionType::JumpForward ? core::Position(2, 0) : core::Position(1, 0);
  }
};

// The cells one hop crosses, from the ball's cell to its landing, and the first cell that blocks
// it. At most six cells: no allocation on the beat.
struct JumpPath {
  core::Position cells[6];
  int count = 0;
  int blockingIndex = 0;  // count - 1 when nothing blocks

  core::Position landing() const { return cells[count - 1]; }
  bool blocked() const { return blockingIndex != count - 1; }
  // The fraction of the hop at which a blocked ball dies (1 when nothing blocks).
  float killAtT() const { return static_cast<float>(blockingIndex) / static_cast<float>(count - 1); }

  // The path of `action` from `ball`: the ball's cell, each offset cell, then the landing on the
  // last column's surface (for a spring throw one column further, at the spring's target row).
  static JumpPath Build(const core::Position& ball, BallActionType action, const core::LevelData& data);
};

}  // namespace gameplay
