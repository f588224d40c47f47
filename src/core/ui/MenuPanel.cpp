/*
 * Links screens and popups to their menu system and gives buttons the moves between panels. The
 * Button handlers find the system through GetMenuSystem, act on its screen or popup layer, and do
 * nothing when either is absent. OnOpened and OnWillClose raise events shared by all panels, so an
 * override that skips the base also skips the reveal sounds and the unlocking of buttons.
 */
#include "core/ui/MenuPanel.h"

#include "core/ui/KeyFocus.h"
#include "core/ui/MenuSystem.h"
#include "core/ui/PanelManager.h"
#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace core {

engine::GameObject* MenuPanel::InitiallySelected() const {
  for (const auto& candidate : initiallySelected)
    if (candidate && candidate->activeInHierarchy()) return candidate.get();
  return nullptr;
}

engine::Animator* MenuPanel::Animator() {
  // An empty Ref starts a new search, so an animator that was destroyed or added late is still
  // picked up.
  if (!animatorLooked_ || !animator_) {
    animatorLooked_ = true;
    animator_ = gameObject()->GetComponentInChildren<engine::Animator>(true);
  }
  return animator_.get();
}

MenuSystem* MenuPanel::GetMenuSystem() const {
  // The panel's own system wins. Otherwise the walk starts at the parent and passes over panels
  // that have none set themselves.
  if (menuSystem_) return menuSystem_.get();
  for (auto* o = gameObject()->parent(); o; o = o->parent())
    for (auto* panel : o->GetComponents<MenuPanel>())
      if (panel->menuSystem_) return panel->menuSystem_.get();
  return nullptr;
}

void MenuPanel::SetMenuSystem(MenuSystem* menuSystem) {
  menuSystem_ = menuSystem;
}

void MenuPanel::OnOpened(const PanelData&) {
  OnOpenedEventForSound.Raise(buttonAnimatonNumber, buttonAnimatonDelay, buttonAnimationFirst);
}

void MenuPanel::OnWillClose() {
  OnClosedEvent.Raise();
}

void MenuPanel::ButtonOpenScreen(const std::string& panelTemplate) {
  if (auto* ms = GetMenuSystem(); ms && ms->guiLayer) ms->guiLayer->OpenPanel(panelTemplate, std::nullopt, 0);
}

void MenuPanel::ButtonCloseCurrentScreen() {
  if (auto* ms = GetMenuSystem(); ms && ms->guiLayer) ms->guiLayer->CloseCurrent();
}

void MenuPanel::ButtonOpenPopup(const std::string& panelTemplate) {
  if (auto* ms = GetMenuSystem(); ms && ms->popupLayer)
    ms->popupLayer->OpenPanel(panelTemplate, std::nullopt, 0);
}

void MenuPanel::ButtonCloseCurrentPopup() {
  if (auto* ms = GetMenuSystem(); ms && ms->popupLayer) ms->popupLayer->CloseCurrent();
}

void MenuPanel::ButtonBackToPreviousScreen() {
  if (auto* ms = GetMenuSystem(); ms && ms->guiLayer) ms->guiLayer->OpenPreviousPanel();
}

void MenuPanel::Configure(const engine::LayoutFields& fields) {
  initiallySelected.clear();
  for (auto* o : fields.Objects("initiallySelected"))
    if (o) initiallySelected.emplace_back(o);
  buttonAnimatonNumber = fields.Int("buttonAnimatonNumber", buttonAnimatonNumber);
  buttonAnimatonDelay = fields.Float("buttonAnimatonDelay", buttonAnimatonDelay);
  buttonAnimationFirst = fields.Bool("buttonAnimationFirst", buttonAnimationFirst);
}

void MenuPanel::OnApplicationFocus(bool focus) {
  if (!focus || !FocusFollowsKeys()) return;
  auto* es = engine::EventSystem::current();
  // A selection that survived the loss of focus is kept; only an empty one is filled.
  if (es && !es->currentSelectedGameObject())
    if (auto* first = InitiallySelected()) es->SetSelectedGameObject(first);
}

}  // namespace core
