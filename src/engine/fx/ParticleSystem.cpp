/*
 * Emits, moves and draws short-lived particles kept in one vector. Update passes the scaled or
 * unscaled frame time to Simulate, which fires due bursts and the steady rate through Emit, then
 * ages and moves the particles and erases the expired ones. Emission and playing are separate
 * states: when the duration runs out or Stop is called, emission ends, but playing lasts until the
 * last particle is gone. Draw works out colour and size from each particle's age and changes
 * nothing.
 */
#include "engine/fx/ParticleSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/fx/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelTexture.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {
// A fixed range draws no random number, so it does not advance the shared sequence.
float Pick(const ParticleSystem::Range& r) {
  return r.min == r.max ? r.min : Random::Range(r.min, r.max);
}

TexturePtr SoftDot(Renderer& renderer) {
  static const std::string kKey = "particle-dot";  // made once, not for every draw
  return renderer.Cached(kKey, [](Renderer&) {
    PixelTexture dot(32, 32, PixelTexture::Filter::Bilinear);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        // Samples at pixel centres, mapping the 32 pixels onto -1 to 1.
        const float dx = (x + 0.5f) / 16 - 1, dy = (y + 0.5f) / 16 - 1;
        const float d = std::sqrt(dx * dx + dy * dy);
        // Opaque out to two thirds of the radius, then fading to nothing at the rim; the clamp
        // clears the corners, where d exceeds 1.
        dot.SetPixel(x, y, {1, 1, 1, std::clamp((1 - d) * 3, 0.0f, 1.0f)});
      }
    dot.Apply();
    return dot.texture();
  });
}
}  // namespace

void ParticleSystem::Awake() {
  if (playOnAwake) Play();
}

// A paused system that is still playing carries on where it was. One whose emission has ended
// restarts its timeline and keeps the particles still alive.
void ParticleSystem::Play() {
  const bool resumed = std::exchange(paused_, false);
  if (resumed && playing_) return;
  if (playing_ && emitting_) return;
  playing_ = emitting_ = true;
  time_ = 0;
  emitCarry_ = 0;
  nextBurst_ = 0;
}

void ParticleSystem::Stop(bool clear) {
  emitting_ = false;
  // Lifting the pause lets the remaining particles age and die; Update would otherwise skip them.
  paused_ = false;
  if (clear) particles_.clear();
  if (particles_.empty()) playing_ = false;
}

void ParticleSystem::Pause() {
  if (playing_ || !particles_.empty()) paused_ = true;
}

void ParticleSystem::Rewind() {
  particles_.clear();
  time_ = 0;
  emitCarry_ = 0;
  nextBurst_ = 0;
  emitting_ = false;
  playing_ = false;
}

// Emits at most up to maxParticles and drops the rest; a negative count adds nothing. Outside
// world space particles start around zero, and Draw applies the transform.
void ParticleSystem::Emit(int count) {
  const Vector2 origin = worldSpace ? transform().position() : Vector2{0, 0};
  // A burst takes its room at once (not doubling up to it), still growing geometrically.
  const size_t wanted = std::min(particles_.size() + static_cast<size_t>(std::max(count, 0)),
                                 static_cast<size_t>(std::max(maxParticles, 0)));
  if (wanted > particles_.capacity()) particles_.reserve(std::max(wanted, 2 * particles_.capacity()));
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    Vector2 dir{0, 1}, offset{0, 0};
    if (shape == Shape::Circle || shape == Shape::Point) {
      const float a = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
      dir = {std::cos(a), std::sin(a)};
      // The square root spreads particles evenly over the area: a draw of 0.25 lands at half the
      // radius, which encloses a quarter of the circle.
      if (shape == Shape::Circle) offset = dir * (radius * std::sqrt(Random::value()));
    } else {
      // Measured from straight up, so an angle of 25 gives directions from 65 to 115 degrees.
      const float a = (90 + Random::Range(-angle, angle)) * std::numbers::pi_v<float> / 180;
      dir = {std::cos(a), std::sin(a)};
      offset = {Random::Range(-radius, radius), 0};
    }
    Particle p;
    p.position = origin + offset;
    p.velocity = dir * Pick(startSpeed);
    p.age = 0;
    // The floor keeps Draw's age / lifetime from dividing by zero.
    p.lifetime = std::max(0.001f, Pick(startLifetime));
    p.size = Pick(startSize);
    p.color = startColor;
    particles_.push_back(p);
  }
}

void ParticleSystem::Simulate(float dt) {
  if (emitting_) {
    const float before = time_;
    time_ += dt;
    // Bursts are taken in list order, so their times must ascend.
    while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= time_ &&
           bursts[nextBurst_].time >= before - 1e-6f)
      Emit(bursts[nextBurst_++].count);
    // Fractions carry over: at 10 a second and steps of 0.016 s each step adds 0.16, and the
    // seventh reaches 1.12, emits one and keeps 0.12.
    emitCarry_ += rateOverTime * dt;
    const int n = static_cast<int>(emitCarry_);
    emitCarry_ -= n;
    Emit(n);
    if (time_ >= duration) {
      if (loop) {
        // Keeps the overshoot so loops do not drift: 1.02 with a duration of 1 goes on from 0.02.
        // Bursts up to that time fire right here, because the next step would refuse them as
        // earlier than its start.
        time_ -= duration;
        nextBurst_ = 0;
        while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= time_)
          Emit(bursts[nextBurst_++].count);
      } else {
        emitting_ = false;
      }
    }
  }
  const Vector2 pull = Rigidbody2D::gravity * gravityModifier;
  for (auto& p : particles_) {
    p.age += dt;
    // Velocity changes before position, so this step's gravity already counts in the move.
    p.velocity += pull * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Update() {
  if (!playing_ || paused_) return;
  Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void ParticleSystem::Draw(Renderer& renderer, const Camera* camera) {
  if (particles_.empty()) return;
  TexturePtr tex = sprite && sprite->texture ? sprite->texture : SoftDot(renderer);
  if (!tex) return;
  const Rect* source = sprite && sprite->texture ? &sprite->rect : nullptr;
  const Vector2 scale = transform().lossyScale();
  const bool screen = space == RenderSpace::Screen || !camera;
  const float ppu = screen ? 1.0f : camera->pixelsPerUnit();
  for (const auto& p : particles_) {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    // Blends from white to endColor, so with the default end colour a particle at half its life
    // has half its alpha.
    const Color mul{1 + (endColor.r - 1) * t, 1 + (endColor.g - 1) * t, 1 + (endColor.b - 1) * t,
                    1 + (endColor.a - 1) * t};
    const Color c = p.color * mul;
    if (c.a <= 0) continue;
    const Vector2 world = worldSpace ? p.position : transform().TransformPoint(p.position);
    const Vector2 at = screen ? world : camera->WorldToScreenPoint(world);
    // Local particles also take the transform's horizontal scale, made positive so that a mirrored
    // object does not give a negative size.
    const float size = p.size * (1 + (endSize - 1) * t) * ppu * (worldSpace ? 1.0f : std::fabs(scale.x));
    renderer.DrawTextureRegion(*tex, source, {at.x - size / 2, at.y - size / 2, size, size}, c, 0, false,
                               false);
  }
}

}  // namespace engine
