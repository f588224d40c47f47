#pragma once
// The ink-splash effect of the ball's death and of character previews (not the splash scene):
// two picture elements and a particle burst. Its animation calls EndSplasAnimationEvent at its
// end, which hands the main picture to whoever listens; they place, turn and remove the effect.
//
// Layout entry: "main", "small" (paths of Graphics), "particle" (path of a particle system).
#include <functional>

#include "engine/Component.h"
#include "engine/Layouts.h"
#include "engine/Ref.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Graphic.h"

namespace core {

class SplashController : public engine::Component {
 public:
  // Filled with an empty handler, so raising it needs no test.
  std::function<void(engine::Graphic*)> endAnimationEvent = [](engine::Graphic*) {};
  engine::Ref<engine::Graphic> main;
  engine::Ref<engine::Graphic> small;
  engine::Ref<engine::ParticleSystem> particle;

  SplashController();
  void EndSplasAnimationEvent();
  void Configure(const engine::LayoutFields& fields);
};

}  // namespace core
