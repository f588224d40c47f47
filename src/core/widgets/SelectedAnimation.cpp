#include "core/widgets/SelectedAnimation.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "platform/PlatformChecker.h"

namespace core {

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
  if (auto loaded = engine::AnimationCurve::Load(curveResource)) curve = *loaded;
}

void SelectedAnimation::Activated() {
  if (isActiveAndEnabled()) StartTask(ActivateNextFrame());
}

engine::Task SelectedAnimation::ActivateNextFrame() {
  co_await engine::Frames(1);
  if (SelectedAnimation* other = selectedAnimation_.get(); other && other != this) other->Deactivated();
  selectedAnimation_ = this;
  if (root_) MoveChildren(gameObject(), root_.get(), true);
  timer = static_cast<float>(engine::Time::unscaledTime());
  selected = true;
}

void SelectedAnimation::MoveChildren(engine::GameObject* from, engine::GameObject* to, bool onlyActive) {
  std::vector<engine::GameObject*> moving;
  for (const auto& child : from->children())
    if (child.get() != root_.get() && (!onlyActive || child->activeSelf())) moving.push_back(child.get());
  engine::GameObject* blob = nullptr;
  for (auto* child : moving) {
    const engine::Vector2 scale = child->transform().localScale();
    child->SetParent(to);
    child->transform().SetLocalScale(scale);
    if (child->name() == "Blob") blob = child;
  }
  if (blob) blob->SetAsLastSibling();
}

void SelectedAnimation::Update() {
  if (!selected) return;
  if (platform::PlatformChecker::PlatformType() == platform::PlatformTypes::ANDROID_TV && root_) {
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
  // Only its own mark: a late deactivation must not stop the widget that pulses now.
  if (selectedAnimation_.get() == this) selectedAnimation_.reset();
}

}  // namespace core
