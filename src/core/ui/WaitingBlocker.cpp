/*
 * Builds a hidden overlay from a template and then shows or hides it by switching its object on
 * and off. Awake reads the canvas and template name that Configure stores, so Configure has to
 * come first. The two panels at the end add layout fields of their own to the base panel's.
 */
#include "core/ui/WaitingBlocker.h"

#include "engine/EngineLog.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace core {
namespace {
engine::Ref<WaitingBlocker> g_instance;
}  // namespace

WaitingBlocker* WaitingBlocker::Instance() {
  // The handle is weak, so once the blocker is destroyed the next call searches the scene again.
  if (!g_instance) g_instance = engine::SceneManager::FindObjectOfType<WaitingBlocker>(true);
  return g_instance.get();
}

void WaitingBlocker::Awake() {
  g_instance = this;
  engine::GameObject* holder = canvas ? canvas->gameObject() : gameObject();
  engine::GameObject* overlay = waitingBlockerPopupPrefab.empty()
                                    ? nullptr
                                    : engine::Templates::Instantiate(waitingBlockerPopupPrefab, holder);
  if (!overlay) {
    engine::EngineLog::Error("waiting blocker: no overlay template \"" + waitingBlockerPopupPrefab + "\"");
    // With no overlay the popup handle stays unset: shows and hides then only raise their events,
    // and IsWaiting answers false.
    return;
  }
  overlay->transform().SetLocalPosition({0, 0});
  overlay->transform().SetLocalScale({1, 1});
  engine::RectTransform::Of(overlay)->Stretch();
  overlay->SetActive(false);
  waitingBlockerPopup = overlay->GetComponent<MenuPanel>();
  // Added only when the template brings no panel of its own.
  if (!waitingBlockerPopup) waitingBlockerPopup = overlay->AddComponent<WaitingBlockerPopup>();
}

void WaitingBlocker::ShowWaitingBlocker() {
  onWaitingBlockerShow.Raise();
  if (waitingBlockerPopup) {
    // Repeated on each show, because siblings added since the last one would otherwise draw over
    // the overlay.
    waitingBlockerPopup->gameObject()->SetAsLastSibling();
    waitingBlockerPopup->gameObject()->SetActive(true);
  }
}

void WaitingBlocker::HideWaitingBlocker() {
  if (waitingBlockerPopup) waitingBlockerPopup->gameObject()->SetActive(false);
  // Raised after the overlay is off, so listeners already see IsWaiting false.
  onWaitingBlockerHide.Raise();
}

bool WaitingBlocker::IsWaiting() const {
  // An active overlay under an inactive canvas does not count as waiting.
  return waitingBlockerPopup && waitingBlockerPopup->gameObject()->activeInHierarchy();
}

void WaitingBlocker::Configure(const engine::LayoutFields& fields) {
  if (auto* c = fields.Get<engine::Canvas>("canvas")) canvas = c;
  waitingBlockerPopupPrefab = fields.String("waitingBlockerPopupPrefab", waitingBlockerPopupPrefab);
}

void WatiGui::Awake() {
  OnMessage("GoMainMenu", [this](const std::any&) { GoMainMenu(); });
}

void WatiGui::GoMainMenu() {
  engine::EngineLog::Info("WatiGui GoMainMenu");
  ButtonOpenScreen(mainMenu);
}

void WatiGui::Configure(const engine::LayoutFields& fields) {
  MenuPanel::Configure(fields);
  mainMenu = fields.String("mainMenu", mainMenu);
}

void ComingSoonPopup::Configure(const engine::LayoutFields& fields) {
  MenuPanel::Configure(fields);
  if (auto* t = fields.Get<engine::Text>("starsText")) starsText = t;
}

}  // namespace core
