#include "engine/ui/UIButton.h"

#include "engine/ui/Graphic.h"

namespace engine {

void UIButton::OnPointerClick(PointerEventData& data) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  data.used = true;
  onClick.Raise();
}

void UIButton::OnSubmit() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Raise();
}

void Toggle::Start() {
  ApplyGraphic();
}

void Toggle::ApplyGraphic() {
  if (Graphic* g = graphic.get()) {
    Color t = g->tint();
    t.a = isOn_ ? 1.0f : 0.0f;
    g->SetTint(t);
  }
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ApplyGraphic();
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Raise(on);
}

void Toggle::OnPointerClick(PointerEventData& data) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  data.used = true;
  SetIsOn(!isOn_);
}

void Toggle::OnSubmit() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

}  // namespace engine
