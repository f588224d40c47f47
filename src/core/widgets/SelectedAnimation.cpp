#include "core/widgets/SelectedAnimation.h"

#include <vector>

#include "core/ui/KeyFocus.h"
#include "engine/GameObject.h"
#include "engine/Layouts.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VectorGraphics.h"

namespace core {
namespace {
constexpr engine::Color kRingFallback{1.0f, 0.788f, 0.235f, 1.0f};  // the palette's gold
constexpr float kRingMargin = 14;        // design units outside the control's rectangle
constexpr float kRingThickness = 0.06f;  // of the ring's shorter side
}  // namespace

void SelectedAnimation::Awake() {
  engine::RectTransform* only = nullptr;
  if (gameObject()->children().size() == 1)
    only = gameObject()->children().front()->GetComponent<engine::RectTransform>();
  auto* rt = engine::RectTransform::Create(rootObjectName, gameObject());
  if (only) {
    rt->SetAnchors(only->anchorMin(), only->anchorMax());
    rt->SetPivot(only->pivot());
    rt->SetSizeDelta(only->sizeDelta());
    rt->SetAnchoredPosition(only->anchoredPosition());
  } else {
    rt->Stretch();
  }
  root_ = rt->gameObject();
  // Packaged only where a build wants another pulse; without it the pulse keeps its own curve.
  if (auto loaded = engine::AnimationCurve::LoadIfPresent(curveResource)) curve = *loaded;
  if (!gameObject()->FindChild(blobObjectName)) MakeRing();
}

void SelectedAnimation::MakeRing() {
  // The focus is shown by a ring around the control in the control's own shape.
  auto* rt = engine::RectTransform::Create(blobObjectName, gameObject());
  rt->Stretch();
  rt->SetOffsets({-kRingMargin, -kRingMargin}, {kRingMargin, kRingMargin});
  auto* ring = rt->gameObject()->AddComponent<engine::RoundedBox>();
  if (const auto* own = gameObject()->GetComponent<engine::RoundedBox>()) {
    ring->shape = own->shape;
    ring->radius = own->radius;
  }
  ring->ring = true;
  ring->outline = kRingThickness;
  ring->color = engine::Layouts::ParseColor("gold", kRingFallback);
  ring->raycastTarget = false;
  rt->gameObject()->SetActive(false);
  ring_ = rt->gameObject();
}

void SelectedAnimation::Activated() {
  if (isActiveAndEnabled()) StartTask(ActivateNextFrame());
}

engine::Task SelectedAnimation::ActivateNextFrame() {
  co_await engine::Frames(1);
  if (SelectedAnimation* other = selectedAnimation_.get(); other && other != this) other->Deactivated();
  selectedAnimation_ = this;
  if (ring_) ring_->SetActive(true);
  if (root_) MoveChildren(gameObject(), root_.get(), true);
  timer = static_cast<float>(engine::Time::unscaledTime());
  selected = true;
}

void SelectedAnimation::MoveChildren(engine::GameObject* from, engine::GameObject* to, bool onlyActive) {
  std::vector<engine::GameObject*> moving;
  for (const auto& child : from->children())
    if (child.get() != root_.get() && (!onlyActive || child->activeSelf())) moving.push_back(child.get());
  engine::GameObject* blob = nullptr;
  // Back from Root, the children take Root's place in the order: what was added to the control
  // meanwhile (the stage select's marker) stays above them.
  int place = to == gameObject() && root_ ? root_->GetSiblingIndex() + 1 : -1;
  for (auto* child : moving) {
    const engine::Vector2 scale = child->transform().localScale();
    // Under Root or back, a child stays where it is on the screen.
    if (auto* rt = child->GetComponent<engine::RectTransform>())
      rt->SetParentKeepingCorners(to);
    else
      child->SetParent(to);
    child->transform().SetLocalScale(scale);
    if (place >= 0) child->SetSiblingIndex(place++);
    if (child->name() == blobObjectName) blob = child;
  }
  if (blob && to == root_.get()) blob->SetAsLastSibling();  // the ring on top while it shows
}

void SelectedAnimation::Update() {
  if (!selected) return;
  if (FocusFollowsKeys() && root_) {
    const float now = static_cast<float>(engine::Time::unscaledTime());
    const float e = now - timer;
    const float s = 1 + curve.Evaluate(e);
    root_->transform().SetLocalScale({s, s});
    if (e >= 1) timer = now;
  }
  if (selectedAnimation_.get() != this) Deactivated();
}

void SelectedAnimation::Deactivated() {
  selected = false;
  if (root_) {
    root_->transform().SetLocalScale({1, 1});
    MoveChildren(root_.get(), gameObject(), false);
  }
  if (ring_) ring_->SetActive(false);
  // Only its own mark: a late deactivation must not stop the widget that pulses now.
  if (selectedAnimation_.get() == this) selectedAnimation_.reset();
}

}  // namespace core
