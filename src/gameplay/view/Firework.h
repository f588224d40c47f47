#pragma once
// A firework: a particle burst that replays at random points of the screen for as long as it is
// shown. Each burst raises the static onExplode (the sound director plays a bang on it). Stop()
// lets the current burst finish and then removes the firework; switching it off ends it at once.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Task.h"

namespace engine {
class ParticleSystem;
}

namespace gameplay {

class Firework : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> particle;  // the burst; found on the object when not set
  float duration = 1;                            // the burst's own duration, read when enabled
  bool stop = false;                             // end after the current burst

  // Raised at every burst of every firework.
  static engine::Event<>& onExplode();

  void Stop() { stop = true; }

 protected:
  void OnEnable() override;

 private:
  engine::Task Loop();
};

}  // namespace gameplay
