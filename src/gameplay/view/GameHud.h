#pragma once
// The game scene's canvas and the parts of it that belong to the run's view: the stage banner
// (StageInfo) at the top and the origin of the shield bursts (ShieldCounter), where the in-game
// display shows its shield count. The in-game display, the
// tutorial and the results screens add themselves to the same canvas ("GameCanvas").
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace engine {
class Scene;
class Text;
}  // namespace engine

namespace gameplay {

class ArtGraphic;

class GameHud {
 public:
  static constexpr const char* kCanvasName = "GameCanvas";
  // Laid out for a 1920 x 1080 screen; the canvas's scaler fits it to the window.
  static void Build(engine::Scene& scene);
};

}  // namespace gameplay
