/*
 * Carries a control's click to the static events of its kind and from there back to every
 * controller subscribed to them, the clicked one included. The derived Awake runs the base's
 * first, because the control must be found before its click can be bound. OnClick raises the lock
 * event, OnClicked applies it, and a closing panel lifts it. OnDeselect and the lock events only
 * set the wanted scale; LateUpdate writes it to the transform.
 */
#include "core/ui/ButtonController.h"

#include "core/ui/KeyFocus.h"
#include "core/ui/MenuPanel.h"
#include "core/widgets/SelectedAnimation.h"
#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace core {
namespace detail {

template <class Derived, class Control>
void ClickControllerBase<Derived, Control>::Awake() {
  control_ = gameObject()->template GetComponent<Control>();
  atvSelectedAnimation = gameObject()->template GetComponent<SelectedAnimation>();
  // Derived's own event keeps the kinds apart: a button's click locks or unlocks buttons and
  // leaves toggles alone, while the panel's close event below reaches both.
  lockSubscription_ = Derived::onClickEvent.Subscribe([this](bool lock) { OnClicked(lock); });
  closedSubscription_ = MenuPanel::OnClosedEvent.Subscribe([this] { OnClosedPanel(); });
  scale = {1, 1};
}

template <class Derived, class Control>
void ClickControllerBase<Derived, Control>::OnClick() {
  doAnimate = false;
  if (!onlySound) Derived::onClickEvent.Raise(switchOtherPanel);
  if (tapSound) Derived::onPlayClickSoundEvent.Raise(soundType);
}

template <class Derived, class Control>
void ClickControllerBase<Derived, Control>::OnClicked(bool lock) {
  // A control that OnDeselect shrank to 0.8 still has doAnimate set, so the next LateUpdate brings
  // it back to full size.
  scale = {1, 1};
  Control* c = control();
  if (!c) return;
  locked_ = lock;
  c->SetClickLocked(lock);
}

template <class Derived, class Control>
void ClickControllerBase<Derived, Control>::OnClosedPanel() {
  if (Control* c = control()) {
    locked_ = false;
    c->SetClickLocked(false);
  }
}

template <class Derived, class Control>
bool ClickControllerBase<Derived, Control>::originalInteractable() const {
  const Control* c = control();
  return c && c->ownInteractable();
}

template <class Derived, class Control>
void ClickControllerBase<Derived, Control>::OnSelect() {
  if (FocusFollowsKeys()) {
    // Added on the first key focus, so a layout need not list the animation for its buttons to
    // pulse.
    if (!atvSelectedAnimation)
      atvSelectedAnimation = gameObject()->template AddComponent<SelectedAnimation>();
    atvSelectedAnimation->Activated();
  } else if (isActiveAndEnabled()) {
    StartTask(ClearFocusNextFrame());
  }
}

template <class Derived, class Control>
engine::Task ClickControllerBase<Derived, Control>::ClearFocusNextFrame() {
  co_await engine::Frames(1);
  // Tapped buttons must not stay selected on touch screens; a key pressed meanwhile keeps it.
  if (FocusFollowsKeys()) co_return;
  // The focus may have moved during the frame's wait; another object's selection must not be
  // cleared.
  if (auto* es = engine::EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
    es->SetSelectedGameObject(nullptr);
}

template <class Derived, class Control>
void ClickControllerBase<Derived, Control>::OnDeselect() {
  doAnimate = true;
  scale = engine::Vector2{1, 1} * 0.8f;
  if (atvSelectedAnimation) atvSelectedAnimation->Deactivated();
}

template <class Derived, class Control>
void ClickControllerBase<Derived, Control>::OnExit() {
  scale = {1, 1};
  doAnimate = false;
}

template <class Derived, class Control>
void ClickControllerBase<Derived, Control>::LateUpdate() {
  // Both flags are needed: without animateMe the 0.8 scale is computed but never shown.
  if (doAnimate && animateMe) transform().SetLocalScale(scale);
}

template <class Derived, class Control>
void ClickControllerBase<Derived, Control>::Configure(const engine::LayoutFields& fields) {
  switchOtherPanel = fields.Bool("switchOtherPanel", switchOtherPanel);
  if (fields.Has("soundType")) {
    // An unknown sound name leaves soundType as it was, just as a missing field does.
    if (auto sound = EnumNaming<SoundType>::FromName(fields.String("soundType"))) soundType = *sound;
  }
  onlySound = fields.Bool("onlySound", onlySound);
  tapSound = fields.Bool("tapSound", tapSound);
  animateMe = fields.Bool("animateMe", animateMe);
}

// The templates' bodies are in this source file, so other sources can link only against the kinds
// instantiated here; a new kind needs its own line.
template class ClickControllerBase<ButtonController, engine::UIButton>;
template class ClickControllerBase<ToggleController, engine::Toggle>;
}  // namespace detail

void ButtonController::Awake() {
  ClickControllerBase::Awake();
  if (auto* b = button()) clickSubscription_ = b->onClick.Subscribe([this] { OnClick(); });
}

void ToggleController::Awake() {
  ClickControllerBase::Awake();
  // bindToToggle is read only here, so it must be set before Awake. Switching on and switching off
  // both count as a click.
  if (auto* t = toggle(); t && bindToToggle)
    clickSubscription_ = t->onValueChanged.Subscribe([this](bool) { OnClick(); });
}

void ToggleController::Configure(const engine::LayoutFields& fields) {
  // Configure is not virtual and this one hides the base's, so the shared fields are read only
  // through this call.
  ClickControllerBase::Configure(fields);
  bindToToggle = fields.Bool("bindToToggle", bindToToggle);
}

}  // namespace core
