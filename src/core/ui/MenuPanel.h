#pragma once
// The base of every screen and popup. A panel lives in a layer (PanelManager), which activates
// it, calls OnOpened with its open data and plays its animation controller's "Open" bool; on a
// close it calls OnWillClose, plays the close and deactivates it. Panels are created once per
// layer and only activated and deactivated afterwards.
//
// A screen takes its collaborators once, when it is set up (Awake or Configure), and keeps them
// (Refs where they may go first) rather than asking `Instance()` at every call. What several
// screens need lives once here in core/ui: the online buttons' check is a ConnectionCheck the
// screen makes in Awake; a screen that the bridge's receivers reach has a static
// ScreenInstance `instance`, claimed in Awake and given up in OnDestroy (ScreenInstance.h says
// the policy).
//
// Layout entry ("type": "MenuPanel", or a derived kind): "initiallySelected" (paths, first active
// one takes the focus of the keys), "buttonAnimatonNumber", "buttonAnimatonDelay", "buttonAnimationFirst".
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/scenes/HandOffTable.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Layouts.h"
#include "engine/Ref.h"
#include "engine/anim/Animator.h"

namespace core {

class MenuSystem;

// A panel's open data: a table like the scene hand-off, or none.
using PanelData = std::optional<HandOffTable>;

class MenuPanel : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> initiallySelected;
  int32_t buttonAnimatonNumber = 3;
  float buttonAnimatonDelay = 0.25f;
  bool buttonAnimationFirst = true;

  // Raised by every panel's base OnOpened with (button count, delay, first): the sound
  // director plays the panel's reveal sounds from it.
  static inline engine::Event<int32_t, float, bool> OnOpenedEventForSound;
  // Raised by every panel's base OnWillClose: buttons and toggles restore their state.
  static inline engine::Event<> OnClosedEvent;

  // The first entry of initiallySelected that is active in the scene, or none.
  engine::GameObject* InitiallySelected() const;
  // The first animation controller on the panel or below it, looked up once.
  engine::Animator* Animator();
  // The panel's menu system; when none was set, the one of the nearest enclosing panel that has
  // one (a screen embedded in the main menu uses the main menu's).
  MenuSystem* GetMenuSystem() const;
  void SetMenuSystem(MenuSystem* menuSystem);

  virtual void RefreshCoins() {}
  virtual void OnOpened(const PanelData& data);
  virtual void OnWillClose();

  // Handlers for buttons, acting on the layers of the panel's menu system.
  void ButtonOpenScreen(const std::string& panelTemplate);
  void ButtonCloseCurrentScreen();
  void ButtonOpenPopup(const std::string& panelTemplate);
  void ButtonCloseCurrentPopup();
  void ButtonBackToPreviousScreen();

  void Configure(const engine::LayoutFields& fields);

 protected:
  void OnApplicationFocus(bool focus) override;

 private:
  engine::Ref<engine::Animator> animator_;
  bool animatorLooked_ = false;
  engine::Ref<MenuSystem> menuSystem_;
};

}  // namespace core
