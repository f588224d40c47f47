#pragma once
// A particle burst or stream: particles born at the system's place (within a circle or a cone),
// flying out at a start speed, pulled by gravity, fading and shrinking over their lifetime, drawn
// as sprites (or soft dots). In world space (units) or on the screen (pixels), like any
// renderable. Cosmetic draws come from engine::Random, so a seeded test sees the same burst.
//
// Play starts it (or resumes it from a pause); Stop ends the emission and lets the particles live
// out their lives (or clears them); Pause freezes everything; Rewind goes back to time 0 with no
// particles, keeping the pause.
#include <vector>

#include "engine/Math.h"
#include "engine/render/Renderable.h"
#include "engine/render/Sprite.h"

namespace engine {

class ParticleSystem : public Renderable {
 public:
  enum class Shape { Point = 0, Circle = 1, Cone = 2 };
  struct Burst {
    float time = 0;
    int count = 10;
  };
  struct Range {
    float min = 1, max = 1;
  };

  float duration = 1;
  bool loop = false;
  bool playOnAwake = true;
  bool useUnscaledTime = false;
  bool worldSpace = true;  // particles stay where they were born when the system moves
  int maxParticles = 1000;
  Range startLifetime{1, 1};
  Range startSpeed{5, 5};
  Range startSize{1, 1};
  Color startColor = Color::White();
  Color endColor{1, 1, 1, 0};  // multiplies the start colour at the end of a life
  float endSize = 1;           // share of the start size at the end of a life
  float gravityModifier = 0;
  float rateOverTime = 0;  // particles a second
  std::vector<Burst> bursts{{0, 30}};
  Shape shape = Shape::Circle;
  float radius = 0.5f;
  float angle = 25;  // a cone's half-opening, degrees either side of up
  SpritePtr sprite;  // none: a soft round dot

  void Play();
  void Stop(bool clear = false);
  void Pause();
  void Rewind();
  void Clear() { particles_.clear(); }
  void Emit(int count);

  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool isEmitting() const { return emitting_; }
  bool isAlive() const { return emitting_ || !particles_.empty(); }
  float time() const { return time_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  void Draw(Renderer& renderer, const Camera* camera) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  struct Particle {
    Vector2 position, velocity;
    float age, lifetime, size;
    Color color;
  };
  void Simulate(float dt);

  std::vector<Particle> particles_;
  float time_ = 0;
  float emitCarry_ = 0;
  size_t nextBurst_ = 0;
  bool playing_ = false, paused_ = false, emitting_ = false;
};

}  // namespace engine
