#pragma once
// What a button or toggle does when used, as data: panel moves on the layers of the enclosing
// panel's menu system, or a message to the enclosing panel's object that its controller receives
// (Component::OnMessage). The way a layout binds a control to code without a class per layout.
//
// Layout entry: {"type": "OnClick", "actions": [
//   {"do": "OpenScreen", "panel": "panels/StoreGui"}, {"do": "CloseScreen"},
//   {"do": "OpenPopup", "panel": "popups/ComingSoonPopup"}, {"do": "ClosePopup"}, {"do": "Back"},
//   {"do": "Message", "name": "ButtonPlay", "value": "optional text"}]}
// On a toggle the actions run on every change and a message without a value carries the new
// state (bool). The actions run before the control's other listeners (ButtonController's lock).
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Layouts.h"

namespace core {

class MenuPanel;

class ClickActions : public engine::Component {
 public:
  enum class Kind { OpenScreen, CloseScreen, OpenPopup, ClosePopup, Back, Message };
  struct Action {
    Kind kind = Kind::Message;
    std::string panel;  // OpenScreen, OpenPopup
    std::string name;   // Message
    std::string value;  // Message; empty: none
    bool hasValue = false;
  };
  std::vector<Action> actions;

  void Run(std::optional<bool> toggleState = std::nullopt);
  void Configure(const engine::LayoutFields& fields);

 protected:
  void Awake() override;

 private:
  void Bind();
  MenuPanel* EnclosingPanel() const;
  engine::Subscription subscription_;
};

}  // namespace core
