#pragma once
// Routes the pointer and the keys to the UI, once per frame in its update:
// - the pointer (engine::Input's mouse position and button 0) hits the topmost graphic that
//   catches rays; enter/exit, down, up, click and drags go to the nearest handlers above it. A
//   press that turns into a drag of another element (a button inside a scroll view) is cancelled
//   without a click.
// - the focus: one selected element; a press on a selectable selects it, a press elsewhere
//   clears it. The arrow keys move the focus (explicit neighbours, else the nearest element in
//   that direction, among the reachable ones); Enter submits the selected element. A focus that
//   is gone or covered counts as none: Enter does nothing, and a direction asks the owner of the
//   screens for a first element (onNavigateWithoutFocus).
// - key navigation: from the first direction key until the next pointer press the player steers
//   with keys; that press also lets go of the focus the keys left.
// There is one event system for the whole app: the first canvas makes it, kept across scenes.
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class EventSystem : public Component {
 public:
  static EventSystem* current();
  // The current one, made (and kept across scenes) when there is none.
  static EventSystem* Ensure();

  // Arrow keys and Enter reach the focus (TV remotes and keyboards); the pointer always works.
  bool sendNavigationEvents = true;
  // Pixels the pointer must travel before a press becomes a drag.
  float dragThreshold = 10;

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  // Deselects the old focus and selects the new one (nullptr: none).
  void SetSelectedGameObject(GameObject* object);
  bool alreadySelecting() const { return selecting_; }
  // Whether the player steers the focus with keys (see above).
  bool keyNavigation() const { return keyNavigation_; }
  // A direction key found nothing focused (or only an element that is gone).
  Event<> onNavigateWithoutFocus;
  // Whether the pointer is over an element that catches it.
  bool IsPointerOverGameObject() const { return static_cast<bool>(hovered_); }

  // Whether a press at the element's centre would reach it, and it shows there (not faded out
  // to nothing). The keys honour what stops the pointer (a popup's ground, an input blocker, the
  // waiting screen), so they never press what a finger could not.
  static bool Reachable(GameObject* object);
  // The topmost element under a screen point, or nothing; all of them, topmost first.
  static GameObject* RaycastTop(Vector2 screenPoint);
  static std::vector<GameObject*> RaycastAll(Vector2 screenPoint);

  // Calls `f` with every live component of the object that has the handler; false when none.
  template <class H, class F>
  static bool Execute(GameObject* object, F&& f) {
    if (!object) return false;
    std::vector<Ref<Component>> comps;
    for (const auto& c : object->components())
      if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) comps.emplace_back(c.get());
    for (auto& c : comps)
      if (c && c->isActiveAndEnabled()) f(*dynamic_cast<H*>(c.get()));
    return !comps.empty();
  }
  // The nearest object, from this one upwards, with a live component that has the handler.
  template <class H>
  static GameObject* GetEventHandler(GameObject* object) {
    for (GameObject* o = object; o; o = o->parent())
      for (const auto& c : o->components())
        if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return o;
    return nullptr;
  }

 protected:
  void OnDestroy() override;
  void Update() override;

 private:
  void ProcessPointer();
  void ProcessHover(GameObject* hit);
  void ProcessNavigation();

  Ref<GameObject> selected_;
  bool selecting_ = false;
  bool keyNavigation_ = false;
  PointerEventData pointer_;
  Vector2 lastPosition_;
  bool pressing_ = false;
  Ref<GameObject> press_, drag_, hovered_;
  std::vector<Ref<GameObject>> hoverPath_;
  std::vector<Ref<GameObject>> hoverScratch_;  // the path being found, kept between frames
};

}  // namespace engine
