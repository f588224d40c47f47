#pragma once
// A canvas on a logic-only engine (1280x720, no SDL) and helpers to place boxes and drive the
// pointer and keys frame by frame.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/InputSteps.h"

namespace testsupport {

class UiFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    canvasObject_ = engine::GameObject::Create("Canvas");
    canvas_ = canvasObject_->AddComponent<engine::Canvas>();
  }

  // An element whose rectangle is (x, y, w, h) in its parent's lower-left-based space.
  engine::RectTransform* Box(const std::string& name, engine::GameObject* parent, engine::Rect r) {
    auto* rt = engine::RectTransform::Create(name, parent ? parent : canvasObject_);
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({r.width, r.height});
    rt->SetAnchoredPosition({r.x, r.y});
    return rt;
  }
  template <class T>
  T* BoxWith(const std::string& name, engine::GameObject* parent, engine::Rect r) {
    auto* rt = Box(name, parent, r);
    rt->gameObject()->AddComponent<engine::Image>();
    return rt->gameObject()->AddComponent<T>();
  }

  void Press(engine::Vector2 p) {
    engine::Input::InjectPointer(p, true);
    engine_.Step();
  }
  void MoveTo(engine::Vector2 p) {
    engine::Input::InjectPointer(p, true);
    engine_.Step();
  }
  void Hover(engine::Vector2 p) { Release(p); }
  void Release(engine::Vector2 p) {
    engine::Input::InjectPointer(p, false);
    engine_.Step();
  }
  void Click(engine::Vector2 p) {
    Press(p);
    Release(p);
  }
  void Key(engine::Button b) { PressKey(engine_, b); }
  engine::GameObject* Selected() { return engine::EventSystem::current()->currentSelectedGameObject(); }

  engine::Engine engine_{engine::EngineOptions{.render = false}};
  engine::GameObject* canvasObject_ = nullptr;
  engine::Canvas* canvas_ = nullptr;
};

}  // namespace testsupport
