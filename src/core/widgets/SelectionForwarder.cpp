/*
 * Passes a key-driven selection on from a task that waits one frame, so the event system is not
 * asked to change its selection from inside OnSelect.
 */
#include "core/widgets/SelectionForwarder.h"

#include "core/ui/KeyFocus.h"
#include "engine/ui/EventSystem.h"

namespace core {

void SelectionForwarder::OnSelect() {
  if (!FocusFollowsKeys() || !forwardToObject) return;
  if (isActiveAndEnabled()) StartTask(ForwardNextFrame());
}

engine::Task SelectionForwarder::ForwardNextFrame() {
  co_await engine::Frames(1);
  // Tested again, since the target may have gone during the wait.
  if (forwardToObject)
    if (auto* es = engine::EventSystem::current()) es->SetSelectedGameObject(forwardToObject.get());
}

void SelectionForwarder::Configure(const engine::LayoutFields& fields) {
  if (auto* o = fields.Object("forwardToObject")) forwardToObject = o;
}

}  // namespace core
