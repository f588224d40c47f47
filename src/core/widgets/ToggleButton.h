#pragma once
// A button of several states, each shown by its own set of objects; a click (or the remote's
// confirm key) while it can be used moves to the next state, wrapping round, and raises onToggle
// with it. While it cannot be used every state's objects hide and the `deactivated` set shows.
//
// Layout entry: "autoInitialize", "startState", "numberOfStates", "states" (a list of path lists),
// "deactivated" (paths).
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Layouts.h"
#include "engine/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace core {

class ToggleButton : public engine::Component,
                     public engine::IPointerClickHandler,
                     public engine::ISubmitHandler {
 public:
  using Graphics = std::vector<engine::Ref<engine::GameObject>>;
  bool autoInitialize = true;
  int startState = 0;
  int numberOfStates = 0;
  std::vector<Graphics> states;
  Graphics deactivated;
  engine::Event<int> onToggle;
  int currentState = 0;
  bool interactable = false;

  void Initialize(int start);
  void SetInteractable(bool canBeUsed);
  void Toggle();
  void OnPointerClick(engine::PointerEventData&) override { Toggle(); }
  void OnSubmit() override { Toggle(); }

  void Configure(const engine::LayoutFields& fields);

 protected:
  void Start() override;

 private:
  void ShowState(int state);
};

}  // namespace core
