#pragma once
// One item of the options list: it animates in (the bool "Appear" of the animation controller
// among its children, when it has one) at every opening of the screen and out at every close,
// and on a TV, when it takes the focus, tells the screen to bring it into view.
//
// Layout entry ("type": "OptionItem"): nothing; the screen gives it its place.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/anim/Animator.h"
#include "engine/ui/EventHandlers.h"

namespace screens {

class OptionsGui;

class OptionItem : public engine::Component, public engine::ISelectHandler {
 public:
  int index = 0;
  engine::Ref<OptionsGui> optionsGui;
  engine::Ref<engine::Animator> animator;

  void Initialize(OptionsGui* gui, int itemIndex);
  void Show();
  void Hide();
  void OnSelect() override;

 protected:
  void Awake() override;
};

}  // namespace screens
