/*
 * Turns a layout's action entries into a list and runs it in order each time the control is used.
 * Configure fills the list and binds; Awake binds as well, for a component whose Configure
 * returned early or never ran. Run finds the enclosing panel anew for each action, then calls one
 * of its layer handlers or sends its object a message.
 */
#include "core/ui/ClickActions.h"

#include <any>

#include "core/ui/MenuPanel.h"
#include "engine/EngineLog.h"
#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"

namespace core {

void ClickActions::Awake() {
  Bind();
}

void ClickActions::Bind() {
  // Configure and Awake both come here; a second subscription would run every action twice per
  // click.
  if (subscription_.active()) return;
  // A button takes precedence: the toggle is looked for only when the object has no button.
  if (auto* button = gameObject()->GetComponent<engine::UIButton>())
    subscription_ = button->onClick.Subscribe([this] { Run(); });
  else if (auto* toggle = gameObject()->GetComponent<engine::Toggle>())
    subscription_ = toggle->onValueChanged.Subscribe([this](bool on) { Run(on); });
}

MenuPanel* ClickActions::EnclosingPanel() const {
  // The search begins at the control's own object, so a control that sits on the panel's object
  // counts as inside it.
  for (auto* o = gameObject(); o; o = o->parent())
    if (auto* panel = o->GetComponent<MenuPanel>()) return panel;
  return nullptr;
}

void ClickActions::Run(std::optional<bool> toggleState) {
  engine::Ref<ClickActions> self(this);
  // A copy of the list: an action may close the panel or change this control.
  const std::vector<Action> list = actions;
  for (const Action& action : list) {
    // An earlier action may have destroyed this component; the Ref is then empty, and going on
    // would touch freed members.
    if (!self) return;
    MenuPanel* panel = EnclosingPanel();
    if (!panel) {
      engine::EngineLog::Warning("the control " + gameObject()->name() +
                                 " is in no panel; its action is lost");
      return;
    }
    switch (action.kind) {
      case Kind::OpenScreen:
        panel->ButtonOpenScreen(action.panel);
        break;
      case Kind::CloseScreen:
        panel->ButtonCloseCurrentScreen();
        break;
      case Kind::OpenPopup:
        panel->ButtonOpenPopup(action.panel);
        break;
      case Kind::ClosePopup:
        panel->ButtonCloseCurrentPopup();
        break;
      case Kind::Back:
        panel->ButtonBackToPreviousScreen();
        break;
      case Kind::Message: {
        // The layout's text wins over the toggle's state. A toggle switched on sends its text if
        // it has one, else true; a button without text sends an empty std::any. The receiver must
        // be ready for the type it gets.
        std::any value;
        if (action.hasValue)
          value = action.value;
        else if (toggleState)
          value = *toggleState;
        if (panel->gameObject()->SendMessage(action.name, value) == 0)
          engine::EngineLog::Warning("no component of " + panel->gameObject()->name() + " receives \"" +
                                     action.name + "\"");
        break;
      }
    }
  }
}

void ClickActions::Configure(const engine::LayoutFields& fields) {
  // Cleared first, so configuring again replaces the list instead of adding to it.
  actions.clear();
  if (!fields.Has("actions") || !fields.json()["actions"].is_array()) return;
  for (const auto& entry : fields.json()["actions"]) {
    if (!entry.is_object()) continue;
    const std::string what = entry.value("do", std::string());
    Action a;
    if (what == "OpenScreen")
      a.kind = Kind::OpenScreen;
    else if (what == "CloseScreen")
      a.kind = Kind::CloseScreen;
    else if (what == "OpenPopup")
      a.kind = Kind::OpenPopup;
    else if (what == "ClosePopup")
      a.kind = Kind::ClosePopup;
    else if (what == "Back")
      a.kind = Kind::Back;
    else if (what == "Message")
      a.kind = Kind::Message;
    else {
      engine::EngineLog::Error("OnClick on " + gameObject()->name() + ": no action \"" + what + "\"");
      continue;
    }
    a.panel = entry.value("panel", std::string());
    a.name = entry.value("name", std::string());
    // Only a JSON string counts as a value: with "value": 5 a toggle still sends its own state.
    a.hasValue = entry.contains("value") && entry["value"].is_string();
    if (a.hasValue) a.value = entry["value"].get<std::string>();
    actions.push_back(std::move(a));
  }
  // Bound while the layout is built, before the control's other listeners wake: the actions run
  // first, as a scene's own bindings do, and a click lock taken after them holds.
  Bind();
}

}  // namespace core
