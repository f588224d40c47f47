/*
 * Turns the state of engine::Input into calls on the UI's handler interfaces, once per frame:
 * first the pointer, then the navigation keys, then the selected object's own update. Hits are
 * found by walking the canvases in drawing order, so the last one found is the topmost. Hover,
 * press, drag and focus are kept from frame to frame as Refs and tested again between calls,
 * because a handler may change the tree.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/EngineLog.h"
#include "engine/Input.h"
#include "engine/ObjectRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
Ref<EventSystem> g_current;
}  // namespace

// The remembered system answers while it is active and enabled; otherwise a new search replaces
// it, and the result may be null.
EventSystem* EventSystem::current() {
  if (auto* es = g_current.get(); es && es->isActiveAndEnabled()) return es;
  g_current = ObjectRegistry::Get().FindFirst<EventSystem>(false);
  return g_current.get();
}

EventSystem* EventSystem::Ensure() {
  if (auto* es = current()) return es;
  auto* object = GameObject::Create("EventSystem");
  GameObject::DontDestroyOnLoad(object);
  g_current = object->AddComponent<EventSystem>();
  return g_current.get();
}

void EventSystem::OnDestroy() {
  // Only the current system clears the entry, so the end of a second one leaves it alone.
  if (g_current.get() == this) g_current.reset();
}

namespace {
// Calls f(graphic, state) for every graphic under the point that catches the pointer, bottom first.
template <class F>
void ForEachHit(Vector2 p, F&& f) {
  // One list serves every call, so f must not route the pointer again: that would refill the list
  // while it is being looped over. The callbacks in use only record what they are given.
  static std::vector<Canvas*> canvases;  // main thread only; kept, as the pointer is routed every frame
  Canvas::AllInDrawOrder(canvases);
  for (Canvas* canvas : canvases) {
    // Rectangles are brought up to date before the test, so hits do not depend on the canvas
    // having been drawn already.
    canvas->Layout();
    canvas->Walk([&](Graphic& g, const Canvas::WalkState& state) {
      if (!g.raycastTarget || !state.blocksRaycasts) return;
      if (state.clip && !(p.x >= state.clip->x && p.x <= state.clip->x + state.clip->width &&
                          p.y >= state.clip->y && p.y <= state.clip->y + state.clip->height))
        return;
      if (g.Raycast(p)) f(g, state);
    });
  }
}
}  // namespace

GameObject* EventSystem::RaycastTop(Vector2 p) {
  GameObject* top = nullptr;
  // Each later hit overwrites the earlier one, which leaves the one drawn last.
  ForEachHit(p, [&](Graphic& g, const Canvas::WalkState&) { top = g.gameObject(); });
  return top;
}

std::vector<GameObject*> EventSystem::RaycastAll(Vector2 p) {
  std::vector<GameObject*> hits;
  ForEachHit(p, [&](Graphic& g, const Canvas::WalkState&) { hits.push_back(g.gameObject()); });
  std::reverse(hits.begin(), hits.end());
  return hits;
}

// An object without a RectTransform has no centre to test and counts as reachable. For the rest,
// alpha is the group alpha at the topmost hit; it starts at 0, so a centre that hits nothing is
// refused by the same test as a faded one.
bool EventSystem::Reachable(GameObject* object) {
  if (!object) return false;
  const auto* rt = object->GetComponent<RectTransform>();
  if (!rt) return true;
  const Rect r = rt->worldRect();
  GameObject* top = nullptr;
  float alpha = 0;
  ForEachHit({r.x + r.width / 2, r.y + r.height / 2}, [&](Graphic& g, const Canvas::WalkState& state) {
    top = g.gameObject();
    alpha = state.alpha;
  });
  // A control faded out to nothing is not there for the keys, though a finger may still find it.
  if (alpha <= 0) return false;
  // The topmost graphic may be the object or anything below it: a label on a button leaves the
  // button reachable, while a popup drawn over it from another branch does not.
  for (GameObject* o = top; o; o = o->parent())
    if (o == object) return true;
  return false;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
  // A handler that moves the focus from within OnDeselect or OnSelect is refused here, so the two
  // calls cannot nest.
  if (selecting_) {
    EngineLog::Warning("the focus was changed while it was changing; ignored");
    return;
  }
  if (object == selected_.get()) return;
  selecting_ = true;
  Ref<GameObject> old = selected_;
  Execute<IDeselectHandler>(old.get(), [](IDeselectHandler& h) { h.OnDeselect(); });
  // Set between the two calls: during OnDeselect the selected object is still the old one, during
  // OnSelect it is the new one.
  selected_ = object;
  Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
  selecting_ = false;
}

void EventSystem::Update() {
  if (current() != this) return;  // a second system stays out of the way
  ProcessPointer();
  if (sendNavigationEvents) ProcessNavigation();
  Execute<IUpdateSelectedHandler>(selected_.get(), [](IUpdateSelectedHandler& h) { h.OnUpdateSelected(); });
}

// Compares the chain from the hit to its root with last frame's chain. Moving from button A to
// button B in the same panel exits A and enters B, while the panel, being in both, hears nothing.
// Exits run from the innermost object outwards, enters from the outermost inwards. A null hit
// gives an empty chain, so everything is exited.
void EventSystem::ProcessHover(GameObject* hit) {
  std::vector<Ref<GameObject>>& path = hoverScratch_;
  path.clear();
  for (GameObject* o = hit; o; o = o->parent()) path.emplace_back(o);
  auto contains = [](const std::vector<Ref<GameObject>>& list, const Ref<GameObject>& o) {
    return std::any_of(list.begin(), list.end(),
                       [&](const Ref<GameObject>& x) { return x.get() == o.get(); });
  };
  for (auto& old : hoverPath_)
    if (old && !contains(path, old))
      Execute<IPointerExitHandler>(old.get(), [&](IPointerExitHandler& h) { h.OnPointerExit(pointer_); });
  for (auto it = path.rbegin(); it != path.rend(); ++it)
    if (*it && !contains(hoverPath_, *it))
      Execute<IPointerEnterHandler>(it->get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(pointer_); });
  std::swap(hoverPath_, path);  // the old path's storage serves the next frame
  hovered_ = hit;
}

// Press, drag and release are handled in this order within one call, so a press and release that
// arrive in the same frame still make a click.
void EventSystem::ProcessPointer() {
  if (Input::pointerless()) return;
  PointerEventData& d = pointer_;
  const Vector2 pos = Input::mousePosition();
  d.delta = pos - lastPosition_;
  d.position = pos;
  lastPosition_ = pos;
  GameObject* hit = RaycastTop(pos);
  d.hit = hit;
  ProcessHover(hit);

  if (Input::GetMouseButtonDown(0)) {
    d.pressPosition = pos;
    // The move that brought the pointer here came before the press, so the press handlers see no
    // movement.
    d.delta = {0, 0};
    d.dragging = false;
    d.eligibleForClick = true;
    d.used = false;
    pressing_ = true;
    if (keyNavigation_) {
      // The pointer takes over: what the keys focused is let go, so a tap leaves nothing behind.
      keyNavigation_ = false;
      SetSelectedGameObject(nullptr);
    }
    // A press outside the focused element takes the focus away, unless it selects something.
    GameObject* selectHandler = GetEventHandler<ISelectHandler>(hit);
    // The old focus goes before the down handlers run, so a selection they make is not cleared
    // again.
    if (selectHandler != selected_.get()) SetSelectedGameObject(nullptr);
    GameObject* pressed = nullptr;
    // The press belongs to the nearest object upwards whose down handler ran. Without one, the
    // nearest click handler takes it, so that the release has something to match.
    for (GameObject* o = hit; o && !pressed; o = o->parent())
      if (Execute<IPointerDownHandler>(o, [&](IPointerDownHandler& h) { h.OnPointerDown(d); })) pressed = o;
    if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(hit);
    press_ = pressed;
    drag_ = GetEventHandler<IDragHandler>(hit);
    d.pointerPress = press_.get();
    d.pointerDrag = drag_.get();
    Execute<IInitializePotentialDragHandler>(
        drag_.get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
  }

  if (pressing_ && drag_) {
    const Vector2 travel = pos - d.pressPosition;
    // With a threshold of 10, a travel of (6, 8) has length 10 and starts the drag. Once started
    // it lasts until the release, even if the pointer comes back.
    if (!d.dragging && travel.Length() >= dragThreshold) {
      d.dragging = true;
      Execute<IBeginDragHandler>(drag_.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
    }
    if (d.dragging) {
      // A drag that belongs to another object ends the press early with an up and no click. When
      // one object takes both, the press stays and a click can still follow the drag.
      if (press_ && press_.get() != drag_.get()) {
        Execute<IPointerUpHandler>(press_.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        d.eligibleForClick = false;
        press_.reset();
        d.pointerPress = nullptr;
      }
      // A frame without movement sends no OnDrag. The drag target is tested again because the
      // handlers above may have removed it.
      if (!(d.delta == Vector2{0, 0}) && drag_)
        Execute<IDragHandler>(drag_.get(), [&](IDragHandler& h) { h.OnDrag(d); });
    }
  }

  // A release counts only after a press seen here. Up comes first, then the click if the release
  // lies over the same click handler, then the end of the drag; the press and drag targets are
  // cleared last, so these handlers still find them in the data.
  if (Input::GetMouseButtonUp(0) && pressing_) {
    Execute<IPointerUpHandler>(press_.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(hit);
    if (press_ && press_.get() == clickHandler && d.eligibleForClick)
      Execute<IPointerClickHandler>(press_.get(), [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    if (d.dragging && drag_)
      Execute<IEndDragHandler>(drag_.get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    pressing_ = false;
    d.dragging = false;
    press_.reset();
    drag_.reset();
    d.pointerPress = d.pointerDrag = nullptr;
  }
}

// One direction is taken per frame, in the order up, down, left, right. If submit is pressed in
// the same frame, it wins and the focus does not move.
void EventSystem::ProcessNavigation() {
  AxisEventData axis;
  if (Input::GetButtonDown(Button::Up))
    axis.moveDir = MoveDirection::Up;
  else if (Input::GetButtonDown(Button::Down))
    axis.moveDir = MoveDirection::Down;
  else if (Input::GetButtonDown(Button::Left))
    axis.moveDir = MoveDirection::Left;
  else if (Input::GetButtonDown(Button::Right))
    axis.moveDir = MoveDirection::Right;
  const bool submit = Input::GetButtonDown(Button::Submit);
  if (axis.moveDir == MoveDirection::None && !submit) return;
  if (axis.moveDir != MoveDirection::None) keyNavigation_ = true;

  GameObject* selected = selected_.get();
  // Without a usable focus, submit does nothing. A direction lets go of the stale focus and raises
  // the event, and is not also sent as a move.
  if (!selected || !selected->activeInHierarchy() || !Reachable(selected)) {
    if (axis.moveDir == MoveDirection::None) return;
    if (selected) SetSelectedGameObject(nullptr);
    onNavigateWithoutFocus.Raise();
    return;
  }
  if (submit) {
    Execute<ISubmitHandler>(selected, [](ISubmitHandler& h) { h.OnSubmit(); });
    return;
  }
  if (axis.moveDir != MoveDirection::None)
    Execute<IMoveHandler>(selected, [&](IMoveHandler& h) { h.OnMove(axis); });
}

}  // namespace engine
