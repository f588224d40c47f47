/*
 * Turns clicks and submits into events for buttons and toggles, and keeps a group to one choice. A
 * toggle's input ends in SetIsOn, which asks the group and maySwitchOn before it changes anything,
 * then stores the state, has the group switch the others off, and raises its own event last. The
 * group uses SetIsOnWithoutNotify for the others, so MaySwitchOff does not stop it.
 */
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
    // Only the alpha changes; the rest of the tint is kept.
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
  ToggleGroup* g = group.get();
  // Clicking the only toggle that is on ends here, unless the group has allowSwitchOff.
  if (!on && g && !g->MaySwitchOff(*this)) return;
  if (on && maySwitchOn && !maySwitchOn()) return;
  SetIsOnWithoutNotify(on);
  if (on && g) g->NotifyToggleOn(*this);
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

void ToggleGroup::Add(Toggle* toggle) {
  if (!toggle) return;
  for (const auto& t : toggles_)
    if (t.get() == toggle) return;
  toggles_.emplace_back(toggle);
  toggle->group = this;
}

void ToggleGroup::NotifyToggleOn(Toggle& on) {
  // A copy: a notice may add to the group.
  const auto toggles = toggles_;
  for (const auto& t : toggles)
    if (Toggle* other = t.get(); other && other != &on && other->isOn()) {
      other->SetIsOnWithoutNotify(false);
      other->onValueChanged.Raise(false);
    }
}

bool ToggleGroup::MaySwitchOff(const Toggle& toggle) const {
  if (allowSwitchOff) return true;
  for (const auto& t : toggles_)
    if (Toggle* other = t.get(); other && other != &toggle && other->isOn()) return true;
  return false;
}

}  // namespace engine
