/*
 * Keeps one state number and makes the scene objects match it: Toggle, Initialize and Start change
 * the number, and ShowState and SetInteractable switch the objects.
 */
#include "core/widgets/ToggleButton.h"

#include "engine/GameObject.h"

namespace core {

void ToggleButton::Start() {
  if (!autoInitialize) return;
  startState = 0;
  currentState = 0;
  ShowState(0);
  SetInteractable(true);
}

void ToggleButton::Initialize(int start) {
  startState = currentState = start;
  ShowState(start);
  SetInteractable(true);
}

void ToggleButton::ShowState(int state) {
  // Stops at the shorter of the count and the list, so a numberOfStates beyond the configured sets
  // reads nothing out of range.
  for (int i = 0; i < numberOfStates && i < static_cast<int>(states.size()); ++i)
    for (auto& g : states[i])
      if (g) g->SetActive(i == state);
}

void ToggleButton::SetInteractable(bool canBeUsed) {
  interactable = canBeUsed;
  if (!interactable)
    for (auto& set : states)
      for (auto& g : set)
        if (g) g->SetActive(false);
  for (auto& g : deactivated)
    if (g) g->SetActive(!interactable);
  // currentState is kept while the button is unusable, so the same state comes back here.
  if (interactable) ShowState(currentState);
}

void ToggleButton::Toggle() {
  if (!interactable || numberOfStates <= 0) return;
  // With three states, 0, 1, 2 become 1, 2, 0.
  currentState = currentState + 1 >= numberOfStates ? 0 : currentState + 1;
  onToggle.Raise(currentState);
  ShowState(currentState);
}

void ToggleButton::Configure(const engine::LayoutFields& fields) {
  autoInitialize = fields.Bool("autoInitialize", autoInitialize);
  startState = fields.Int("startState", startState);
  numberOfStates = fields.Int("numberOfStates", numberOfStates);
  states.clear();
  if (fields.Has("states") && fields.json()["states"].is_array())
    for (const auto& set : fields.json()["states"]) {
      Graphics graphics;
      if (set.is_array())
        for (const auto& path : set)
          if (path.is_string())
            if (auto* o = fields.Resolve(path.get<std::string>())) graphics.emplace_back(o);
      // An entry that is not a list still adds an empty set, which keeps the index equal to the
      // state number.
      states.push_back(std::move(graphics));
    }
  deactivated.clear();
  for (auto* o : fields.Objects("deactivated"))
    if (o) deactivated.emplace_back(o);
}

}  // namespace core
