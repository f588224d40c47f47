#pragma once
// The game scene (build index 4, "Ingame"): the run controller with its scene components, wired
// as the scene's editor would set them, created so that the controller wakes last.
#include <cstdint>

#include "engine/Scene.h"

namespace gameplay {

struct GameSceneOptions {
  bool autoplay = false;          // a perfect player taps
  int32_t autoplayStopBeat = -1;  // from this beat on the perfect player taps no more (-1: never)
  bool startAtOnce = false;       // press play as soon as the ball is there
};

class GameScene {
 public:
  static constexpr int kBuildIndex = 4;
  static void Build(engine::Scene& scene, const GameSceneOptions& options);
};

}  // namespace gameplay
