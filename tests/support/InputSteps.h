#pragma once
// Presses as a player makes them, each down for one frame and up the next: a tap on an element's
// centre and a key (or pad button).
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/RectTransform.h"

namespace testsupport {

inline void Tap(engine::Engine& engine, engine::GameObject* o) {
  const auto r = engine::RectTransform::Of(o)->worldRect();
  const engine::Vector2 p{r.x + r.width / 2, r.y + r.height / 2};
  engine::Input::InjectPointer(p, true);
  engine.Step();
  engine::Input::InjectPointer(p, false);
  engine.Step();
}

inline void PressKey(engine::Engine& engine, engine::Button b) {
  engine::Input::InjectPress(b);
  engine.Step();
  engine::Input::InjectRelease(b);
  engine.Step();
}

}  // namespace testsupport
