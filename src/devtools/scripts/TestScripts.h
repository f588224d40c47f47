#pragma once
// The developer's probes that stand beside the game, each a component a developer places in a
// scene: a weighted-lottery check, a spinning reel prototype, and probes of value equality,
// curves, buttons and dates. Nothing in the game places them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/util/GiftPool.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/anim/AnimationCurve.h"

namespace engine {
class Transform;
class UIButton;
}  // namespace engine

namespace devtools {

// Builds a lottery pool of three units weighted 2, 1 and 1 whose actions log "获取礼物1" to
// "获取礼物3", and assigns their ranges; it draws nothing.
class GiftTest : public engine::Component {
 public:
  MibbUtilities::GiftPool pool;

 protected:
  void Start() override;
};

// A reel prototype: the object's children scroll up, the top one recycled below the last; a press
// sets the speed, Space slows it down and then snaps the nearest child to the middle.
class TestTriggerMachine : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> sprites;
  engine::Ref<engine::GameObject> lastSprite;
  int32_t indexResetPos = 0;
  int32_t indexMove = 0;
  float speed = 0;

  void SetSpeedOnPress();  // has no caller

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Task SlowDown(float step);
  engine::Task Snap();
  bool slowing_ = false;
};

struct Student {};

// Logs whether two lists of the same three objects in opposite orders hold the same object at
// each index, then the curve's value over its time each frame.
class TestInstance : public engine::Component {
 public:
  engine::AnimationCurve myCurve;
  float totalTime = 0;
  std::vector<std::shared_ptr<Student>> cluster00, cluster11;
  float cumulativeTime = 0;

 protected:
  void Start() override;
  void Update() override;
};

// Moves its object up from 0 to `endPoint` over two seconds, then holds it there.
class TestCurve : public engine::Component {
 public:
  float acc = 0;
  float startPoint = 500, endPoint = 500;

 protected:
  void Update() override;
};

// Space makes the button non-interactive.
class TestButton : public engine::Component {
 public:
  engine::Ref<engine::UIButton> my_btn;

 protected:
  void Update() override;
};

// Logs the date-time of 1607070172 ticks of 100 ns after the start of year 1.
class TestVirtual : public engine::Component {
 public:
  static std::string DateText();

 protected:
  void Start() override;
};

// The editor menu's commands of the engine's editor; none here.
class EditorMenuCommands : public engine::Component {};

}  // namespace devtools
