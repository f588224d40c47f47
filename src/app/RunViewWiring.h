#pragma once
// Joins the game scene's screens to the run's view: the stage banner, the slide of the game
// view, the shield pack toggles and the fireworks that the screens drive through their hooks.
#include "engine/Scene.h"

namespace app {

class RunViewWiring {
 public:
  // Fills the screens' hooks; once at start-up (the scene registration does it).
  static void Install();
  // Gives the in-game display's shield pack toggles their price and look; after the game scene's
  // screens are built.
  static void AttachShieldPacks(engine::Scene& scene);
};

}  // namespace app
