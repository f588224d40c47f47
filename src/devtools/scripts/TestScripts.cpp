/*
 * Hand-run probes: some log a value, others move or switch an object while the scene plays, so
 * their results are read in the log or on screen. The reel is the most involved one. Its Awake
 * collects the children, Update scrolls and recycles them, and Space starts SlowDown, which starts
 * Snap once the speed is down to zero.
 */
#include "devtools/scripts/TestScripts.h"

#include <algorithm>
#include <cmath>

#include "core/logging/Logger.h"
#include "core/save/SaveDateTime.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/UIButton.h"

namespace devtools {
namespace {
// The space key: the jump button without the pointer's press.
bool SpaceDown() {
  return engine::Input::GetButtonDown(engine::Button::Jump) && !engine::Input::GetMouseButtonDown(0);
}
}  // namespace

// ---- GiftTest ----

void GiftTest::Start() {
  pool.AddGiftUnit(MibbUtilities::GiftUnit(2, [] { core::Logger::Log("获取礼物1"); }));
  pool.AddGiftUnit(MibbUtilities::GiftUnit(1, [] { core::Logger::Log("获取礼物2"); }));
  pool.AddGiftUnit(MibbUtilities::GiftUnit(1, [] { core::Logger::Log("获取礼物3"); }));
  pool.AssignGfitUnitRange();
}

// ---- TestTriggerMachine ----

void TestTriggerMachine::Awake() {
  sprites.clear();
  // Recycling counts on the children being listed from top to bottom: index 0 is the first moved,
  // and the last child is the one it is placed below.
  for (const auto& child : gameObject()->children()) sprites.emplace_back(child.get());
  if (!sprites.empty()) lastSprite = sprites.back();
}

void TestTriggerMachine::SetSpeedOnPress() {
  if (engine::Input::GetMouseButtonDown(0)) speed = 10;
}

void TestTriggerMachine::Update() {
  if (engine::Input::GetMouseButtonDown(0)) speed = 10;
  for (auto& sprite : sprites)
    if (sprite)
      sprite->transform().SetLocalPosition(sprite->transform().localPosition() + engine::Vector2(0, speed));
  if (!sprites.empty()) {
    // One child at most is recycled per frame. With the last child at y -200, the one past 100
    // goes to -300 and becomes the new last; with three children the index runs 0, 1, 2, 0. The
    // empty check above also keeps the modulo from dividing by zero.
    engine::GameObject* reset = sprites[static_cast<size_t>(indexResetPos)].get();
    if (reset && lastSprite && reset->transform().localPosition().y > 100) {
      reset->transform().SetLocalPosition(lastSprite->transform().localPosition() - engine::Vector2(0, 100));
      lastSprite = reset;
      indexResetPos = (indexResetPos + 1) % static_cast<int32_t>(sprites.size());
    }
  }
  // `slowing_` keeps a second press from starting another SlowDown, which would brake twice as
  // fast. From speed 10, steps of 0.5 every 0.1 s take 20 rounds, about two seconds.
  if (SpaceDown() && speed >= 10 && !slowing_) StartTask(SlowDown(0.5f));
}

engine::Task TestTriggerMachine::SlowDown(float step) {
  slowing_ = true;
  while (true) {
    co_await engine::Seconds(0.1);
    speed -= step;
    if (speed <= 0) break;
  }
  speed = 0;
  slowing_ = false;
  StartTask(Snap());
}

engine::Task TestTriggerMachine::Snap() {
  engine::GameObject* nearest = nullptr;
  float d = 0;
  for (auto& sprite : sprites) {
    if (!sprite) continue;
    const float y = sprite->transform().localPosition().y;
    // `d` keeps its sign, so the steps below move towards 0 from either side.
    if (!nearest || std::fabs(y) < std::fabs(d)) {
      nearest = sprite.get();
      d = y;
    }
  }
  if (!nearest) co_return;
  engine::Ref<engine::GameObject> target(nearest);
  while (target && std::fabs(target->transform().localPosition().y) > 0.5f) {
    // The whole reel moves, which keeps the spacing. From d = 40 each step is -0.4, and the loop
    // ends after 99 steps with the target at about 0.4.
    for (auto& sprite : sprites)
      if (sprite)
        sprite->transform().SetLocalPosition(sprite->transform().localPosition() +
                                             engine::Vector2(0, -d / 100));
    co_await engine::Seconds(0.001);
  }
}

// ---- TestInstance ----

void TestInstance::Start() {
  for (int i = 0; i < 3; ++i) cluster00.push_back(std::make_shared<Student>());
  // The pointers are copied, not the students, so == compares identity: index 1 logs True, 0 and 2
  // log False.
  cluster11.assign(cluster00.rbegin(), cluster00.rend());
  totalTime = 10;
  for (size_t i = 0; i < 3; ++i)
    core::Logger::Log("第" + std::to_string(i) + "对 ： " +
                      (cluster00[i] == cluster11[i] ? "True" : "False"));
}

void TestInstance::Update() {
  cumulativeTime += engine::Time::deltaTime();
  const float keys = static_cast<float>(myCurve.keys().size());
  // A zero `totalTime` gives 0 instead of a division, and a curve without keys also keeps t at 0.
  const float t = std::clamp(totalTime > 0 ? cumulativeTime / totalTime : 0.0f, 0.0f, keys);
  core::Logger::Log(std::to_string(myCurve.Evaluate(t)));
}

// ---- TestCurve ----

void TestCurve::Update() {
  acc += engine::Time::deltaTime();
  const float y = acc >= 2 ? endPoint : endPoint * (acc / 2);
  transform().SetLocalPosition({0, y});
}

// ---- TestButton ----

void TestButton::Update() {
  if (SpaceDown() && my_btn) my_btn->SetInteractable(false);
}

// ---- TestVirtual ----

std::string TestVirtual::DateText() {
  core::SaveDateTime date;
  date.ticks = 1607070172;
  return date.ToRoundTripString();
}

void TestVirtual::Start() {
  core::Logger::Log("dateTime : " + DateText());
}

}  // namespace devtools
