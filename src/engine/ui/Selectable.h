#pragma once
// The base of the controls that take the focus (buttons, toggles, sliders, input fields): an
// interactable flag (also switched off by canvas groups above), a colour tint on its target
// graphic for the normal, highlighted (pointer over it or focused), pressed and disabled
// states, and its neighbours for the arrow keys.
//
// The menus' click lock holds a control off over its own flag rather than through it: what the
// control's screen sets meanwhile is what it comes back to when the lock lets go.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.9608f, 0.9608f, 0.9608f, 1};
  Color pressedColor{0.7843f, 0.7843f, 0.7843f, 1};
  Color disabledColor{0.7843f, 0.7843f, 0.7843f, 0.502f};
  float colorMultiplier = 1;
};

class Selectable;

struct Navigation {
  enum class Mode { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };
  Mode mode = Mode::Automatic;
  Ref<Selectable> selectOnUp, selectOnDown, selectOnLeft, selectOnRight;  // Explicit only
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
 public:
  enum class Transition { None = 0, ColorTint = 1 };
  enum class State { Normal = 0, Highlighted = 1, Pressed = 2, Disabled = 3 };

  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  Ref<Graphic> targetGraphic;  // the graphic on the same object unless set
  Navigation navigation;

  // Its own flag, off while the click lock holds it.
  bool interactable() const { return interactable_ && !clickLocked_; }
  void SetInteractable(bool interactable);
  // The flag as its screen last set it, whatever the lock.
  bool ownInteractable() const { return interactable_; }
  void SetClickLocked(bool locked);
  bool clickLocked() const { return clickLocked_; }
  // Interactable and not switched off by a canvas group above.
  bool IsInteractable() const;
  // Gives this control the focus.
  void Select();
  bool IsSelected() const;
  State currentState() const;

  Selectable* FindSelectableOnUp();
  Selectable* FindSelectableOnDown();
  Selectable* FindSelectableOnLeft();
  Selectable* FindSelectableOnRight();
  // The nearest focusable control in a screen direction that a press could reach (nothing that
  // stops the pointer covers it), or nothing.
  Selectable* FindSelectable(Vector2 direction);

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnMove(AxisEventData& data) override;

 protected:
  void Awake() override;
  void OnDisable() override;
  void Update() override;
  // Brings the target graphic's tint in line with the state.
  void UpdateVisualState();
  bool pointerDown() const { return pointerDown_; }

 private:
  void InteractableChanged(bool was);

  bool interactable_ = true;
  bool clickLocked_ = false;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  bool selected_ = false;
  mutable CanvasGroup::Climb climb_;  // the groups above it, for IsInteractable
};

}  // namespace engine
