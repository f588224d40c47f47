#pragma once
// The focus pulse of TV remotes: while a button or toggle holds the focus on Android TV, its
// children pulse in scale (1 + the curve, repeating every second) under a "Root" child made for
// that. At most one widget in the whole app pulses at a time. The curve is the resource
// "Android TV Animation Curve" when it exists.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/anim/AnimationCurve.h"

namespace core {

class SelectedAnimation : public engine::Component {
 public:
  static constexpr const char* rootObjectName = "Root";
  static constexpr const char* curveResource = "Android TV Animation Curve";

  bool selected = false;
  float timer = 0;
  engine::AnimationCurve curve = engine::AnimationCurve({{0, 0}, {0.5f, 0.06f}, {1, 0}});

  static SelectedAnimation* Current() { return selectedAnimation_.get(); }

  // Called by the focus handlers of buttons and toggles.
  void Activated();
  void Deactivated();
  engine::GameObject* root() const { return root_.get(); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Task ActivateNextFrame();
  void MoveChildren(engine::GameObject* from, engine::GameObject* to, bool onlyActive);

  engine::Ref<engine::GameObject> root_;
  static inline engine::Ref<SelectedAnimation> selectedAnimation_;
};

}  // namespace core
