/*
 * Turns terrain into a move and a move into the cells it crosses. GetActionForTile picks the move,
 * Offsets gives its cells relative to the ball, and JumpPath::Build places them in the level, adds
 * the landing and marks the first filled cell, from which the caller learns whether and when the
 * hop fails.
 */
#include "gameplay/BallAction.h"

#include "core/levels/Obstacle.h"

namespace gameplay {
namespace {
using core::Position;
constexpr Position kStepOffsets[] = {{0, 1}, {1, 1}};
// The order is the order of crossing, and the first filled cell decides the time of death. With
// the ball's cell and the landing these four fill all six places of JumpPath::cells, so a longer
// table needs a larger array.
constexpr Position kJumpForwardOffsets[] = {{0, 1}, {1, 1}, {1, 2}, {2, 1}};
constexpr Position kJumpUpOffsets[] = {{0, 1}, {1, 2}};
constexpr Position kSpringNowOffsets[] = {{0, 1}};
constexpr Position kSlideOffsets[] = {{1, 0}};
}  // namespace

std::string_view BallActionTypeName(BallActionType type) {
  switch (type) {
    case BallActionType::Step:
      return "Step";
    case BallActionType::JumpForward:
      return "JumpForward";
    case BallActionType::JumpUp:
      return "JumpUp";
    case BallActionType::SpringNext:
      return "SpringNext";
    case BallActionType::SpringNow:
      return "SpringNow";
    case BallActionType::Reveal:
      return "Reveal";
    case BallActionType::Slide:
      return "Slide";
    case BallActionType::JumpDown:
      return "JumpDown";
    case BallActionType::FallDown:
      return "FallDown";
  }
  return "";
}

BallActionType BallActionHelper::GetActionForTile(const core::LevelData& data, const Position& position) {
  // The first match wins, so a stair takes precedence over a spike, a spring or a tube entrance.
  if (core::Obstacle::IsStair(data, position)) return BallActionType::JumpUp;
  if (core::Obstacle::IsSpike(data, position)) return BallActionType::JumpForward;
  if (core::Obstacle::IsSpring(data, position)) return BallActionType::SpringNext;
  if (core::Obstacle::IsTubeEntrance(data, position)) return BallActionType::Slide;
  return BallActionType::Step;
}

std::span<const Position> BallActionHelper::Offsets(BallActionType action) {
  switch (action) {
    case BallActionType::Step:
    case BallActionType::SpringNext:
      return kStepOffsets;
    case BallActionType::JumpForward:
      return kJumpForwardOffsets;
    case BallActionType::JumpUp:
      return kJumpUpOffsets;
    case BallActionType::SpringNow:
      return kSpringNowOffsets;
    case BallActionType::Slide:
      return kSlideOffsets;
    default:
      // JumpDown and FallDown have no cells of their own. Build the path with the original move
      // before renaming it, or the landing falls in the ball's own column.
      return {};
  }
}

JumpPath JumpPath::Build(const Position& ball, BallActionType action, const core::LevelData& data) {
  JumpPath path;
  path.cells[path.count++] = ball;
  for (const Position& o : BallActionHelper::Offsets(action)) path.cells[path.count++] = ball + o;
  const Position last = path.cells[path.count - 1];
  const int32_t row = data.GetTargetHeightForTile(last.index, last.height);
  if (action == BallActionType::SpringNow) {
    Position target;
    // A ball on a spring stands one row above it, so the link is looked up one row below the ball.
    const bool linked = data.GetTargetForSpring(Position(ball.index, ball.height - 1), target);
    path.cells[path.count++] = Position(last.index + 1, linked ? target.height : row);
  } else {
    path.cells[path.count++] = Position(last.index, row);
  }
  // The ball's own cell and the landing are never tested.
  path.blockingIndex = path.count - 1;
  // A leap from (5, 2) crosses (5, 3), (6, 3), (6, 4) and (7, 3). If (6, 3) is filled,
  // blockingIndex is 2 of 5 and the ball dies at 0.4 of the hop.
  for (int i = 1; i <= path.count - 2; ++i) {
    if (!data.IsEmptyAt(path.cells[i].index, path.cells[i].height)) {
      path.blockingIndex = i;
      break;
    }
  }
  return path;
}

}  // namespace gameplay
