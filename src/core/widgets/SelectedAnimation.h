#pragma once
// The focus pulse of TV remotes and keys: while a button or toggle holds a focus that follows
// keys (Android TV, or arrows and a d-pad elsewhere; core/ui/KeyFocus.h), its children pulse in
// scale (1 + the curve, repeating every second) under a "Root" child made for that, a "Blob"
// child drawn on top. A control without a "Blob" gets a gold ring in its own shape as one, shown
// only while it pulses. At most one widget in the whole app pulses at a time. The curve is the
// resource "Android TV Animation Curve" when it exists.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/anim/AnimationCurve.h"

namespace core {

class SelectedAnimation : public engine::Component {
 public:
  static constexpr const char* rootObjectName = "Root";
  // Drawn on top of the pulsing children; a control without one gets a focus ring by this name.
  static constexpr const char* blobObjectName = "Blob";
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
  void MakeRing();

  engine::Ref<engine::GameObject> root_;
  engine::Ref<engine::GameObject> ring_;  // the ring this widget made, shown while it pulses
  static inline engine::Ref<SelectedAnimation> selectedAnimation_;
};

}  // namespace core
