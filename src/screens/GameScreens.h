#pragma once
// The game scene's screens: the layout kinds of the in-game display, the tutorial and the
// results screen, and the scene objects they live on (the GUI root with its screen and popup
// layers, the labels and numbers over the course), built from the scene layout
// "scenes/IngameGui" after the run's own objects.
#include "engine/Scene.h"

namespace screens {

class GameScreens {
 public:
  // Once at start-up.
  static void Register();
  // Into the game scene being built, after gameplay::GameScene::Build.
  static void Build(engine::Scene& scene);
};

}  // namespace screens
