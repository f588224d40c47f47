/*
 * Runs a layer's panels as a small state machine driven by tasks. Init builds the map from
 * template name to instance and must run before a panel can be opened by name. OpenPanel resolves
 * the name, OpenPanelInstance filters out requests that cannot run, and OpenSequence closes the
 * current panel before showing the next. The tasks share currentlyOpen_, which can change during
 * any wait, so they check it and their own panel again after waiting. MenuSystem follows along
 * through panelOpened and panelWillClose.
 */
#include "core/ui/PanelManager.h"

#include "core/logging/Logger.h"
#include "core/scenes/ScreenTransition.h"
#include "core/ui/ButtonController.h"
#include "core/ui/MenuSystem.h"
#include "core/ui/WaitingBlocker.h"
#include "engine/EngineLog.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"

namespace core {

void PanelManager::Init(MenuSystem* menuSystem) {
  prefabToInstance.clear();
  engine::GameObject* holder = canvas ? canvas->gameObject() : gameObject();
  for (size_t i = 0; i < screenPrefabs.size(); ++i) {
    const std::string& name = screenPrefabs[i];
    MenuPanel* instance = nullptr;
    if (useOldWayWithInstantiating) {
      engine::GameObject* object = engine::Templates::Instantiate(name, holder);
      instance = object ? object->GetComponent<MenuPanel>() : nullptr;
      if (object && !instance) {
        engine::EngineLog::Error("the template \"" + name + "\" is not a panel");
        engine::GameObject::Destroy(object);
      }
      if (instance) object->SetActive(false);
    } else if (i < listOfPanelsSameOrderAsPrefabs.size()) {
      // Instances already in the scene are paired with the names by position, so both lists must
      // have the same order. A name without a partner is left out of the map, and opening it is
      // refused.
      instance = listOfPanelsSameOrderAsPrefabs[i].get();
    }
    if (!instance) continue;
    // If a name is listed twice, the later instance replaces the earlier one in the map.
    prefabToInstance[name] = instance;
    instance->SetMenuSystem(menuSystem);
  }
  panelHistory.clear();
  initialized_ = true;
  // The canvas shows only while something of the layer is up.
  ShowCanvas(false);
  // Comes last, since it needs the filled map and the cleared history. The canvas hidden above is
  // shown again by the open task.
  if (!initiallyOpen.empty()) OpenPanel(initiallyOpen, std::nullopt, 0);
}

void PanelManager::InitPopupLayer() {
  // Dropping the old subscriptions first keeps a repeated call from handling the same signal
  // twice.
  popupLayerSubscriptions_.clear();
  auto show = [this] { ShowCanvas(true); };
  // The end of a transition or wait must not hide the canvas under a popup that is still open.
  auto hideWhenEmpty = [this] {
    if (!currentlyOpen_) ShowCanvas(false);
  };
  if (auto* transition = ScreenTransition::Instance()) {
    popupLayerSubscriptions_.push_back(transition->onBeginTransition.Subscribe(show));
    popupLayerSubscriptions_.push_back(transition->onEndTransition.Subscribe(hideWhenEmpty));
  }
  if (auto* blocker = WaitingBlocker::Instance()) {
    popupLayerSubscriptions_.push_back(blocker->onWaitingBlockerShow.Subscribe(show));
    popupLayerSubscriptions_.push_back(blocker->onWaitingBlockerHide.Subscribe(hideWhenEmpty));
  }
}

MenuPanel* PanelManager::InstanceOf(const std::string& panelPrefab) const {
  auto it = prefabToInstance.find(panelPrefab);
  return it == prefabToInstance.end() ? nullptr : it->second.get();
}

void PanelManager::OpenPanel(const std::string& panelPrefab, PanelData data, float extraDelay) {
  MenuPanel* panel = InstanceOf(panelPrefab);
  if (!panel) {
    RefuseRequest("\"" + panelPrefab + "\" is not a panel of the layer " + gameObject()->name());
    return;
  }
  OpenPanelInstance(panel, std::move(data), true, extraDelay);
}

void PanelManager::OpenPanelInstance(MenuPanel* panel, PanelData data, bool useHistory, float extraDelay) {
  if (!panel) {
    RefuseRequest("no panel to open in the layer " + gameObject()->name());
    return;
  }
  // Without this check the open sequence would close the panel and then show it again.
  if (panel == currentlyOpen_.get()) {
    RefuseRequest("");  // already open: nothing to do but let go of the click lock
    return;
  }
  if (!isActiveAndEnabled()) {
    RefuseRequest("the layer " + gameObject()->name() + " is not active");
    return;
  }
  StartTask(OpenSequence(panel, std::move(data), useHistory, extraDelay));
}

void PanelManager::RefuseRequest(const std::string& why) {
  if (!why.empty()) engine::EngineLog::Warning("panel request ignored: " + why);
  // A task needs an active component to run on, so an inactive layer releases the click lock at
  // once instead of a frame later.
  if (isActiveAndEnabled())
    StartTask(UnlockLater());
  else
    ButtonController::onClickEvent.Raise(false);
}

engine::Task PanelManager::UnlockLater() {
  // After the click that asked has taken its lock, whatever order its listeners ran in.
  co_await engine::Frames(1);
  ButtonController::onClickEvent.Raise(false);
}

engine::Task PanelManager::OpenSequence(engine::Ref<MenuPanel> panel, PanelData data, bool useHistory,
                                        float extraDelay) {
  // Awaited in full, so the old panel has normally finished closing before the new one shows. With
  // nothing open it takes just one frame.
  co_await CloseCurrentCoroutine();
  if (extraDelay != 0) co_await engine::RealSeconds(extraDelay);
  co_await engine::Frames(3);
  // The panel may have been destroyed during the waits above.
  if (!panel) co_return;
  // Another request may have opened a panel while this one waited: one panel at a time.
  if (MenuPanel* other = currentlyOpen_.get(); other && other != panel.get()) {
    // This latecomer gets its closing notices but no close animation: it is switched off at once.
    other->OnWillClose();
    panelWillClose.Raise(other);
    other->gameObject()->SetActive(false);
  }
  ShowCanvas(true);
  panel->gameObject()->SetActive(true);
  panel->gameObject()->SetAsLastSibling();
  // Set before OnOpened and panelOpened, so that code they run already sees this panel as the open
  // one.
  currentlyOpen_ = panel;
  // The data is stored with the panel so that going back can open it again with the same content.
  if (useHistory) panelHistory.push_back({panel, data});
  panel->OnOpened(data);
  // OnOpened runs the panel's own code, which may destroy it; the same goes for the listeners
  // below, hence the second check.
  if (!panel) co_return;
  panelOpened.Raise(panel.get());
  ButtonController::onClickEvent.Raise(false);
  if (panel)
    if (auto* animator = panel->Animator()) animator->SetBool(OpenParameterName, true);
}

void PanelManager::OpenPreviousPanel() {
  if (panelHistory.size() < 2) {
    if (screenPrefabs.empty()) {
      RefuseRequest("the layer " + gameObject()->name() + " has no panels to go back to");
      return;
    }
    OpenPanel(screenPrefabs.front(), std::nullopt, 0);
    return;
  }
  // With a history of A, B this picks A and removes B, leaving A. A is then opened without being
  // recorded, as its entry is still there; recording it would give A, A and the next step back
  // would lead to A again.
  PanelHistoryItem previous = panelHistory[panelHistory.size() - 2];
  panelHistory.pop_back();
  OpenPanelInstance(previous.panelInstance.get(), previous.panelData, false, 0);
}

void PanelManager::CloseCurrent() {
  if (!isActiveAndEnabled()) return;
  StartTask(CloseCurrentCoroutine());
}

engine::Task PanelManager::CloseCurrentCoroutine() {
  engine::Ref<MenuPanel> panel = currentlyOpen_;
  if (!panel) {
    ShowCanvas(false);
    co_await engine::Frames(1);
    co_return;
  }
  panel->OnWillClose();
  // Raised while the panel is still active and before its animation starts, so listeners can move
  // the focus away in time.
  if (panel) panelWillClose.Raise(panel.get());
  engine::Ref<engine::Animator> animator = panel ? panel->Animator() : nullptr;
  if (animator) animator->SetBool(OpenParameterName, false);
  // Until the close animation has reached "Closed", or the panel is asked open again. A panel
  // whose animation cannot get there (none, switched off, no such state) closes at once.
  auto canAnimate = [&] {
    // Checked again after each wait, because the animator can be destroyed or switched off
    // meanwhile and the loop would then never see "Closed".
    return animator && animator->isActiveAndEnabled() && animator->HasState(0, ClosedStateName);
  };
  while (canAnimate()) {
    co_await engine::EndOfFrame();
    if (!canAnimate()) break;
    bool closed = false;
    // During a transition the state is not yet settled, so "Closed" counts only once the
    // transition is over.
    if (!animator->IsInTransition(0))
      closed = animator->GetCurrentAnimatorStateInfo(0).IsName(ClosedStateName);
    const bool reopened = animator->GetBool(OpenParameterName);
    if (closed || reopened) break;
  }
  if (canAnimate()) co_await engine::RealSeconds(animator->GetCurrentAnimatorStateInfo(0).length);
  if (panel) panel->gameObject()->SetActive(false);
  // Another request may have put a different panel here during the waits; that one must stay
  // recorded as open.
  if (currentlyOpen_ == panel) currentlyOpen_.reset();
  ButtonController::onClickEvent.Raise(false);
  ShowCanvas(false);
  co_await engine::Frames(1);
}

void PanelManager::ShowCanvas(bool show) {
  if (canvas) canvas->SetEnabled(show);
}

void PanelManager::Configure(const engine::LayoutFields& fields) {
  screenPrefabs = fields.Strings("screenPrefabs");
  initiallyOpen = fields.String("initiallyOpen");
  if (auto* c = fields.Get<engine::Canvas>("canvas")) canvas = c;
  useOldWayWithInstantiating = fields.Bool("useOldWayWithInstantiating", useOldWayWithInstantiating);
  // Cleared before refilling, because leftovers from an earlier call would shift the pairing with
  // screenPrefabs.
  listOfPanelsSameOrderAsPrefabs.clear();
  for (auto* panel : fields.GetAll<MenuPanel>("listOfPanelsSameOrderAsPrefabs"))
    listOfPanelsSameOrderAsPrefabs.emplace_back(panel);
}

}  // namespace core
