/*
 * Start enters the button in a list shared by all back buttons and subscribes it to the input
 * service; OnDestroy undoes both. In between, InputOccured passes each key through the waiting
 * blocker, the button's own visibility, open popups and rival priorities, then the shared
 * debounce, before it raises the button's click.
 */
#include "core/ui/BackButtonController.h"

#include "core/ui/MenuPanel.h"
#include "core/ui/MenuSystem.h"
#include "core/ui/PanelManager.h"
#include "core/ui/WaitingBlocker.h"
#include "engine/EngineLog.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace core {
namespace {
// Every back button that has started and not yet gone, to compare priorities.
std::vector<BackButtonController*>& Started() {
  static std::vector<BackButtonController*> all;
  return all;
}
}  // namespace

void BackButtonController::Start() {
  Started().push_back(this);
  service_ = InputService::Current();
  if (service_) {
    // The token outlives the service's object, so OnDestroy can tell whether the service went
    // first and skip a call through a dangling pointer.
    if (auto* object = dynamic_cast<engine::Object*>(service_)) serviceLife_ = object->life();
    service_->AddInputListener(this);
  } else {
    engine::EngineLog::Warning("back button " + gameObject()->name() + ": the scene has no input service");
  }
  button = gameObject()->GetComponent<engine::UIButton>();
  for (auto* o = gameObject(); o && !panel; o = o->parent()) panel = o->GetComponent<MenuPanel>();
}

void BackButtonController::OnDestroy() {
  std::erase(Started(), this);
  if (service_ && serviceLife_ && serviceLife_->object) service_->RemoveInputListener(this);
  service_ = nullptr;
}

bool BackButtonController::ExistsPopup() const {
  if (!panel) return false;
  MenuSystem* ms = panel->GetMenuSystem();
  return ms && ms->popupLayer && ms->popupLayer->CurrentlyOpen() != nullptr;
}

bool BackButtonController::Outranked() const {
  for (const auto* other : Started())
    if (other != this && other->priority > priority && other->isActiveAndEnabled() &&
        other->gameObject()->activeInHierarchy())
      return true;
  return false;
}

void BackButtonController::InputOccured(InputEventType inputType) {
  if (auto* blocker = WaitingBlocker::Instance(); blocker && blocker->IsWaiting()) return;
  if (inputType != InputEventType::Back || !button || !isActiveAndEnabled() ||
      !gameObject()->activeInHierarchy())
    return;
  // Returns before lastClickTime is touched: with a Normal (1) and a Popup (10) button on show,
  // the Normal one leaves the key for the other, whichever registered first.
  if ((ExistsPopup() || Outranked()) && priority < BackPriority::Popup) return;
  const double now = engine::Time::unscaledTime();
  if (now < lastClickTime + delay) return;
  // Stamped even when the button is not interactable, so the key is used up. After a key at 10.0
  // s, one at 10.2 is dropped and one at 10.5 passes.
  lastClickTime = now;
  if (button->IsInteractable()) button->onClick.Raise();
}

void BackButtonController::Configure(const engine::LayoutFields& fields) {
  priority = fields.String("priority") == "Popup" ? BackPriority::Popup : BackPriority::Normal;
}

}  // namespace core
