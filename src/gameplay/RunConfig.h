#pragma once
// The tuning values the run reads, from the scene's tuning registry or, in a scene without one,
// the registry's shipped defaults.
#include <cstdint>

#include "core/registries/ConfigRecords.h"

namespace gameplay {

class RunConfig {
 public:
  static const core::LevelConfig& Level();
  static float JumpTreshold();
  static int32_t StagesInPack();
  static const core::TutorialConfig& Tutorial();
  static const core::PointConfig& Points();
  // Rows per lane, never below 1.
  static int32_t TilesInOneLane();
};

}  // namespace gameplay
