#pragma once
// Buttons and toggles.
//
// UIButton: a click (press and release on it) or a submit while it has the focus raises onClick,
// if it is interactable. onClick.Raise() clicks it from code (the back key does).
// Toggle: a click or submit flips isOn and raises onValueChanged with the new value; its
// graphic (the check mark) shows only while on.
// ToggleGroup: at most one of its toggles is on. A toggle switched on switches the others off
// first, each raising its own onValueChanged before the new one raises its; without
// allowSwitchOff the one that is on cannot be switched off by itself. A toggle that refuses to go
// on (maySwitchOn) leaves its group as it was.
#include <functional>
#include <vector>

#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class UIButton : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  Event<> onClick;

  void OnPointerClick(PointerEventData& data) override;
  void OnSubmit() override;
};

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  Event<bool> onValueChanged;
  Ref<Graphic> graphic;    // shown while on
  Ref<ToggleGroup> group;  // set through ToggleGroup::Add
  // Asked before it goes on, before its group switches another off: false keeps it off.
  std::function<bool()> maySwitchOn;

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

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  void Add(Toggle* toggle);
  const std::vector<Ref<Toggle>>& toggles() const { return toggles_; }
  // Switches every toggle of the group but `on` off, with their notices.
  void NotifyToggleOn(Toggle& on);
  // `toggle` may go off: the group allows it, or another of its toggles is on.
  bool MaySwitchOff(const Toggle& toggle) const;

 private:
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
