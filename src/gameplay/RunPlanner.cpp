/*
 * Searches depth first for a tap pattern that brings the ball to an end cell. Plan resets the
 * search and calls Search, which tries each beat without a tap and then with one, using Advance to
 * play the beat on the private course copy. All branches share that copy's moving blocks, so
 * Search saves their states before trying and restores them after a failed try. States from which
 * both choices failed are remembered by Key and not searched again.
 */
#include "gameplay/RunPlanner.h"

#include "core/levels/LaneCalculator.h"
#include "gameplay/BallAction.h"

namespace gameplay {

using core::Position;
using core::TileType;

RunPlanner::RunPlanner(const core::LevelData& course, int32_t tilesInOneLane)
    : course_(std::make_shared<core::LevelData>()), tilesInOneLane_(tilesInOneLane > 0 ? tilesInOneLane : 1) {
  course_->tiles.Resize(course.width(), course.height());
  for (int32_t c = 0; c < course.width(); ++c)
    for (int32_t r = 0; r < course.height(); ++r) {
      // Each cell gets a TileData of its own, because RestoreBlocks writes isEmpty and must not
      // change the caller's course.
      auto cell = std::make_shared<core::TileData>(course.TypeAt(c, r), Position(c, r));
      course_->tiles.Set(c, r, std::move(cell));
    }
  for (const auto& [cell, value] : course.checkpointValues) course_->checkpointValues.Set(cell, value);
  course_->Prepare();
  course_->startPosition = course.startPosition;
}

void RunPlanner::SaveBlocks(int32_t column, std::vector<int32_t>& out) const {
  const auto [first, last] = course_->MovingWindow(column);
  // The layout is the column, the index of the first block, then one state per block. Column 7
  // with the window 3 to 5 gives 7, 3 and the states of blocks 3 and 4.
  out.assign({column, static_cast<int32_t>(first)});
  for (size_t i = first; i < last; ++i) out.push_back(static_cast<int32_t>(course_->movingTiles[i]->state));
}

void RunPlanner::RestoreBlocks(const std::vector<int32_t>& saved) {
  if (saved.size() < 2) return;
  const size_t first = static_cast<size_t>(saved[1]);
  for (size_t i = first; i < course_->movingTiles.size() && i - first + 2 < saved.size(); ++i)
    course_->movingTiles[i]->state = static_cast<core::MovingTile::State>(saved[i - first + 2]);
  // The cells the blocks empty and fill, in list order as a full pass would set them: those of the
  // restored blocks and of their neighbours a column either side, which may share a cell.
  const size_t from = course_->MovingWindow(saved[0] - 1).first,
               to = course_->MovingWindow(saved[0] + 1).second;
  for (size_t i = from; i < to; ++i) {
    core::MovingTile& block = *course_->movingTiles[i];
    const Position p = block.tile->position;
    // A block shares two neighbouring cells, one filled and one empty. A MovingFromRight tile at
    // column 5 uses columns 4 and 5: in state Left, 5 is empty and 4 filled, otherwise the
    // reverse. Other blocks pair their own column with the next one to the right.
    const bool left = block.state == core::MovingTile::State::Left;
    if (block.tile->type == TileType::MovingFromRight) {
      block.tile->isEmpty = left;
      course_->GetTile(p.index - 1, p.height)->isEmpty = !left;
    } else {
      block.tile->isEmpty = !left;
      course_->GetTile(p.index + 1, p.height)->isEmpty = left;
    }
  }
}

RunPlanner::Outcome RunPlanner::Advance(const State& s, bool tap, State& next) {
  const core::LevelData& level = *course_;
  const int32_t k = s.beat;
  // Runs before any outcome is decided, so the block states may have changed even when the result
  // is Dead; Search therefore restores them after every failed try.
  course_->Beat(k, s.cell.index);
  if (level.endPositions.Contains(s.cell)) return Outcome::Finished;
  // Leaving a tube entrance needs the button held through the beat.
  if (level.TypeAt(s.cell.index, s.cell.height) == TileType::TubeEntrance && !tap) return Outcome::Dead;
  // From here on next is filled in; the two returns above leave it untouched.
  next = s;
  next.beat = k + 1;
  if (k == s.restAt) return Outcome::Alive;  // the ball rests where it is

  BallActionType action = BallActionType::Step;
  if (tap) {
    action = BallActionHelper::GetActionForTile(level, s.cell);
    if (action == BallActionType::Step && s.cell != startCell_) action = BallActionType::JumpForward;
  }
  // The throw comes one beat later: SpringNext on beat 6 sets springWillAt to 7, and beat 7
  // becomes SpringNow whether or not the button is tapped.
  if (action == BallActionType::SpringNext) next.springWillAt = k + 1;
  if (k == next.springWillAt) action = BallActionType::SpringNow;
  const Position front(s.cell.index + 1, s.cell.height);
  // An end cell directly ahead overrides every action chosen above, even a spring throw due now.
  if (!level.endPositions.empty() && level.endPositions.Contains(front)) action = BallActionType::Step;

  const JumpPath path = JumpPath::Build(s.cell, action, level);
  const Position landing = path.landing();
  if (path.blocked()) return Outcome::Dead;
  if (level.TypeAt(landing.index, landing.height) == TileType::Spike) return Outcome::Dead;
  if (landing.height < 0) return Outcome::Dead;
  next.target = landing;
  // For SpringNext the ball stands one row above its landing cell: landing at height 4 gives cell
  // height 5, while target keeps 4.
  next.cell = Position(landing.index, landing.height + (action == BallActionType::SpringNext ? 1 : 0));
  const int32_t laneTarget =
      core::LaneCalculator::GetLaneHeightForTileHeight(landing.height, tilesInOneLane_);
  const int32_t laneHere = core::LaneCalculator::GetLaneHeightForTileHeight(s.cell.height, tilesInOneLane_);
  // A hop on beat 10 into another lane sets restAt to 11, so beat 11 returns early without moving
  // the ball.
  if (laneTarget != laneHere) next.restAt = k + 1;
  return Outcome::Alive;
}

// Packs the column from bit 32, the low 16 bits of the height from bit 8, the beat modulo 4 in
// bits 2 and 3, and in bits 0 and 1 whether a throw or a rest is due on this beat. Beats 5 and 9
// with the same cell and flags share a key.
uint64_t RunPlanner::Key(const State& s) const {
  const uint64_t flags = (s.beat == s.springWillAt ? 1u : 0u) | (s.beat == s.restAt ? 2u : 0u);
  return (static_cast<uint64_t>(static_cast<uint32_t>(s.cell.index)) << 32) ^
         (static_cast<uint64_t>(static_cast<uint32_t>(s.cell.height) & 0xffffu) << 8) ^
         (static_cast<uint64_t>(s.beat & 3) << 2) ^ flags;
}

bool RunPlanner::Search(const State& state, int depth) {
  if (depth > maxDepth_) return false;
  const uint64_t key = Key(state);
  if (dead_.contains(key)) return false;
  std::vector<int32_t> blocks;
  SaveBlocks(state.cell.index, blocks);
  for (bool tap : {false, true}) {
    State next;
    const Outcome outcome = Advance(state, tap, next);
    if (outcome == Outcome::Finished) {
      // Advance reports Finished whatever the tap, so this last beat is recorded as no tap.
      taps_.push_back(false);
      cells_.push_back(state.cell);
      return true;
    }
    if (outcome == Outcome::Alive) {
      // Pushed and popped together, so taps_ and cells_ keep the same length and hold just the
      // current branch.
      taps_.push_back(tap);
      cells_.push_back(state.cell);
      if (Search(next, depth + 1)) return true;
      taps_.pop_back();
      cells_.pop_back();
    }
    RestoreBlocks(blocks);
  }
  dead_.insert(key);
  return false;
}

std::optional<std::vector<bool>> RunPlanner::Plan(const Start& start) {
  taps_.clear();
  cells_.clear();
  dead_.clear();
  startCell_ = start.startCell;
  // Bounds the recursion, since jumps need not bring the ball forward; a course 100 columns wide
  // allows a depth of 464.
  maxDepth_ = 4 * course_->width() + 64;
  State s;
  s.cell = start.cell;
  s.target = start.cell;
  s.beat = start.beat;
  s.springWillAt = start.springWillAt;
  s.restAt = start.restAt;
  if (!Search(s, 0)) return std::nullopt;
  return taps_;
}

}  // namespace gameplay
