#pragma once
// What the game scene shows in answer to the run, besides the in-game display's texts:
// - TapCircle: a ring where the player tapped, green and normal-sized on the beat, red and
//   larger off it, fading over 0.3 s;
// - RedCircle: a red ring that bursts where the ball died;
// - FloatingNumberController and FloatingNumber: the count of points picked up, rising from
//   each point pickup, in the star colour when the count reaches a star threshold;
// - CameraExpand: the snow in front of the game camera for the festive characters.
//
// Layout entries: "TapCircle" ("sprite"), "RedCircle" ("redCircle"), "FloatingNumberController"
// ("floatingNumberPrefab"), "FloatingNumber" ("text"), "CameraExpand" ("snowEffect").
#include <memory>
#include <string>
#include <vector>

#include "core/levels/TileData.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Layouts.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/render/Shapes.h"
#include "engine/ui/Graphic.h"

namespace screens {

class TapCircle : public engine::Component {
 public:
  engine::Ref<engine::Graphic> sprite;
  double startTime = 0;
  float duration = 0.3f;
  bool bigger = false;
  engine::Vector2 normalScale{1, 1};
  engine::Vector2 biggerScale{1.5f, 1.5f};

  void Play(engine::Color color, bool bigger);
  // The alpha `elapsed` seconds into a play.
  static float AlphaAt(bool bigger, double elapsed, float duration);
  void Configure(const engine::LayoutFields& fields);

 protected:
  void Update() override;
};

class RedCircle : public engine::Component {
 public:
  engine::Ref<engine::GameObject> redCircle;  // world-space ring, hidden until a death
  engine::Vector2 offset{100, 50};
  void Configure(const engine::LayoutFields& fields);

 protected:
  void Start() override;

 private:
  void OnBallKilled();
  engine::Task Burst();
  engine::Subscription killed_;
};

class FloatingNumberController;

class FloatingNumber : public engine::Component {
 public:
  engine::Ref<engine::TextRenderer> text;
  engine::Ref<FloatingNumberController> pool;  // where it waits, switched off, once it has gone
  void Initialize(int32_t points, engine::Color color);
  void Configure(const engine::LayoutFields& fields);

 protected:
  void Update() override;

 private:
  double born_ = 0;
};

// Shows a number over each point picked up. A number that has risen and faded waits, switched
// off, for the next pickup, so a run's numbers are made once and a warm frame allocates nothing.
class FloatingNumberController : public engine::Component {
 public:
  std::string floatingNumberPrefab = "widgets/FloatingNumber";
  void Initialize();
  void Configure(const engine::LayoutFields& fields);
  void Park(FloatingNumber* number);

 protected:
  void Awake() override;

 private:
  engine::Task Show(std::shared_ptr<core::TileData> tile);
  engine::Subscription pickup_, setUp_;
  std::vector<engine::Ref<FloatingNumber>> parked_;
};

class CameraExpand : public engine::Component {
 public:
  engine::Ref<engine::GameObject> snowEffect;
  void ShowSnowEffect();
  void Configure(const engine::LayoutFields& fields);

 protected:
  void Awake() override;

 private:
  engine::Subscription snow_;
};

}  // namespace screens
