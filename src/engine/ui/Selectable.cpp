/*
 * Keeps a control's pointer, press and focus flags, reduces them to one state and tints the target
 * graphic from it. Pointer and focus events set the flags and refresh the tint at once. Changes to
 * the interactable flag or the click lock go through a common step that also gives up the focus.
 * For arrow keys, a move asks for the neighbour in that direction, either set by hand or found by
 * scoring the other controls on the screen, and hands it the focus.
 */
#include "engine/ui/Selectable.h"

#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/ObjectRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Selectable::Awake() {
  RectTransform::Of(gameObject());
  if (!targetGraphic) targetGraphic = gameObject()->GetComponent<Graphic>();
}

// A pointer that leaves or lets go while the control is off may not be reported here, so both
// flags are cleared; otherwise it could come back looking pressed. The focus flag is left to
// OnDeselect.
void Selectable::OnDisable() {
  pointerDown_ = pointerInside_ = false;
  UpdateVisualState();
}

// The tint is refreshed each frame because canvas groups above and the public colours can change
// without a call to this control.
void Selectable::Update() {
  UpdateVisualState();
}

void Selectable::SetInteractable(bool interactable) {
  const bool was = this->interactable();
  interactable_ = interactable;
  InteractableChanged(was);
}

void Selectable::SetClickLocked(bool locked) {
  const bool was = interactable();
  clickLocked_ = locked;
  InteractableChanged(was);
}

// Takes the combined flag from before the change, so callers must read it first. Setting the own
// flag under a click lock leaves the combination off and ends here, with the new flag kept for the
// unlock.
void Selectable::InteractableChanged(bool was) {
  const bool now = interactable();
  if (now == was) return;
  // A control that can no longer be used cannot keep the focus.
  if (!now && IsSelected())
    if (auto* es = EventSystem::current(); es && !es->alreadySelecting()) es->SetSelectedGameObject(nullptr);
  UpdateVisualState();
}

bool Selectable::IsInteractable() const {
  return interactable() && CanvasGroup::AllowsInteraction(gameObject(), climb_);
}

bool Selectable::IsSelected() const {
  auto* es = EventSystem::current();
  return es && es->currentSelectedGameObject() == gameObject();
}

void Selectable::Select() {
  auto* es = EventSystem::Ensure();
  if (!es->alreadySelecting()) es->SetSelectedGameObject(gameObject());
}

// The order of the tests is the priority: disabled beats pressed, and pressed beats highlighted. A
// press whose pointer has slid off shows as highlighted if the control has the focus, else as
// normal, and as pressed again when the pointer returns.
Selectable::State Selectable::currentState() const {
  if (!IsInteractable()) return State::Disabled;
  if (pointerDown_ && pointerInside_) return State::Pressed;
  if (pointerInside_ || selected_) return State::Highlighted;
  return State::Normal;
}

void Selectable::UpdateVisualState() {
  Graphic* g = targetGraphic.get();
  if (!g) return;
  if (transition != Transition::ColorTint) {
    // White leaves the graphic's own colour unchanged and removes a tint left from before the
    // transition was switched.
    g->SetTint(Color::White());
    return;
  }
  Color c = colors.normalColor;
  switch (currentState()) {
    case State::Normal:
      c = colors.normalColor;
      break;
    case State::Highlighted:
      c = colors.highlightedColor;
      break;
    case State::Pressed:
      c = colors.pressedColor;
      break;
    case State::Disabled:
      c = colors.disabledColor;
      break;
  }
  const float m = colors.colorMultiplier;
  // The multiplier applies to alpha as well, and each channel is capped at 1: at a multiplier of
  // 1.5, an alpha of 0.502 becomes 0.753 and a red of 0.9608 becomes 1.
  g->SetTint(
      {std::min(1.0f, c.r * m), std::min(1.0f, c.g * m), std::min(1.0f, c.b * m), std::min(1.0f, c.a * m)});
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  // A control with navigation off can be pressed but does not take the focus from whatever holds
  // it.
  if (navigation.mode != Navigation::Mode::None) Select();
  pointerDown_ = true;
  UpdateVisualState();
}

// No check for interactable here: a control switched off in mid-press must still drop its pressed
// flag.
void Selectable::OnPointerUp(PointerEventData&) {
  pointerDown_ = false;
  UpdateVisualState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  UpdateVisualState();
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  UpdateVisualState();
}

void Selectable::OnSelect() {
  selected_ = true;
  UpdateVisualState();
}

void Selectable::OnDeselect() {
  selected_ = false;
  UpdateVisualState();
}

// Scores the other focusable controls by the vector from this one's edge to their centres. A zero
// direction finds nothing.
Selectable* Selectable::FindSelectable(Vector2 dir) {
  const float len = dir.Length();
  if (len == 0) return nullptr;
  dir = dir / len;
  const Rect mine = RectTransform::Of(gameObject())->worldRect();
  // From the edge of this control facing the direction.
  const Vector2 from{mine.x + mine.width / 2 + dir.x * mine.width / 2,
                     mine.y + mine.height / 2 + dir.y * mine.height / 2};
  Selectable* best = nullptr;
  float bestScore = -std::numeric_limits<float>::infinity();
  for (Selectable* s : ObjectRegistry::Get().FindAll<Selectable>(false)) {
    if (s == this || !s->isActiveAndEnabled() || !s->IsInteractable() ||
        s->navigation.mode == Navigation::Mode::None)
      continue;
    const Rect r = RectTransform::Of(s->gameObject())->worldRect();
    const Vector2 v = Vector2{r.x + r.width / 2, r.y + r.height / 2} - from;
    const float dot = dir.x * v.x + dir.y * v.y;
    // Skips what lies behind or exactly level. It also keeps a centre that coincides with the
    // starting point out of the division below.
    if (dot <= 0) continue;
    // Favour what lies straight ahead and near: the dot product over the squared distance.
    const float score = dot / (v.x * v.x + v.y * v.y);
    // A centre 100 straight ahead scores 100 / 10000 = 0.01, the same as one 50 ahead and 50 aside
    // (50 / 5000); on a tie the first one found stays. Reachability is asked last, just for
    // candidates that would win.
    if (score > bestScore && EventSystem::Reachable(s->gameObject())) {
      bestScore = score;
      best = s;
    }
  }
  return best;
}

namespace {
// None and Explicit both give false, so neither leads to a search.
bool Allows(Navigation::Mode mode, bool horizontal) {
  return mode == Navigation::Mode::Automatic ||
         (horizontal ? mode == Navigation::Mode::Horizontal : mode == Navigation::Mode::Vertical);
}
}  // namespace

// An explicit neighbour is returned as it was set, possibly none, without the checks the search
// makes; there is no fallback to searching.
Selectable* Selectable::FindSelectableOnUp() {
  if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnUp.get();
  return Allows(navigation.mode, false) ? FindSelectable({0, 1}) : nullptr;
}
Selectable* Selectable::FindSelectableOnDown() {
  if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnDown.get();
  return Allows(navigation.mode, false) ? FindSelectable({0, -1}) : nullptr;
}
Selectable* Selectable::FindSelectableOnLeft() {
  if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnLeft.get();
  return Allows(navigation.mode, true) ? FindSelectable({-1, 0}) : nullptr;
}
Selectable* Selectable::FindSelectableOnRight() {
  if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnRight.get();
  return Allows(navigation.mode, true) ? FindSelectable({1, 0}) : nullptr;
}

void Selectable::OnMove(AxisEventData& data) {
  Selectable* next = nullptr;
  switch (data.moveDir) {
    case MoveDirection::Up:
      next = FindSelectableOnUp();
      break;
    case MoveDirection::Down:
      next = FindSelectableOnDown();
      break;
    case MoveDirection::Left:
      next = FindSelectableOnLeft();
      break;
    case MoveDirection::Right:
      next = FindSelectableOnRight();
      break;
    case MoveDirection::None:
      break;
  }
  // The event is marked used just when the focus has somewhere to go. The test for an active
  // object matters for explicit neighbours, which may be hidden.
  if (next && next->gameObject()->activeInHierarchy()) {
    data.used = true;
    next->Select();
  }
}

}  // namespace engine
