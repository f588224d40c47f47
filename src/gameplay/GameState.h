#pragma once
// The run states of the game scene and whether the in-run music selection is open.
#include <cstdint>

namespace gameplay {

enum class GameState : int32_t {
  Uninitialized = 0,
  Initialized = 1,
  BallAppeared = 2,
  Playing = 3,
  FinishedSuccess = 4,
  FinishedFailed = 5,
  Paused = 6,  // never entered
};

enum class MusicSelectState : int32_t {
  Hidden = 0,
  Selecting = 1,
};

}  // namespace gameplay
