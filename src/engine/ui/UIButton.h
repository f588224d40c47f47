#pragma once
// Buttons and toggles.
//
// UIButton: a click (press and release on it) or a submit while it has the focus raises onClick,
// if it is interactable. onClick.Raise() clicks it from code (the back key does).
// Toggle: a click or submit flips isOn and raises onValueChanged with the new value; its
// graphic (the check mark) shows only while on.
#include "engine/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class UIButton : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  Event<> onClick;

  void OnPointerClick(PointerEventData& data) override;
  void OnSubmit() override;
};

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  Event<bool> onValueChanged;
  Ref<Graphic> graphic;  // shown while on

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);               // raises onValueChanged when it changes
  void SetIsOnWithoutNotify(bool on);  // only the look

  void OnPointerClick(PointerEventData& data) override;
  void OnSubmit() override;

 protected:
  void Start() override;

 private:
  void ApplyGraphic();
  bool isOn_ = false;
};

}  // namespace engine
