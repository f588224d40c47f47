#pragma once
// The panel's loading indicator is the engine's spinner (12 steps, 0.2 s a step, on real time).
#include "engine/ui/LoadingCircle.h"

namespace VornakMoreGames {

using LoadingCircle = engine::LoadingCircle;

}  // namespace VornakMoreGames
