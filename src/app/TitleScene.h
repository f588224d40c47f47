#pragma once
// The first scene until the start-up scenes exist: the game's name and a ball hopping on the
// beat, so a window or a headless screenshot shows the engine working.
#include "engine/Scene.h"

namespace app {

void BuildTitleScene(engine::Scene& scene);

}  // namespace app
