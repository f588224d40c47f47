#include "core/widgets/SelectionForwarder.h"

#include "engine/ui/EventSystem.h"
#include "platform/PlatformChecker.h"

namespace core {

void SelectionForwarder::OnSelect() {
  if (platform::PlatformChecker::PlatformType() != platform::PlatformTypes::ANDROID_TV || !forwardToObject)
    return;
  if (isActiveAndEnabled()) StartTask(ForwardNextFrame());
}

engine::Task SelectionForwarder::ForwardNextFrame() {
  co_await engine::Frames(1);
  if (forwardToObject)
    if (auto* es = engine::EventSystem::current()) es->SetSelectedGameObject(forwardToObject.get());
}

void SelectionForwarder::Configure(const engine::LayoutFields& fields) {
  if (auto* o = fields.Object("forwardToObject")) forwardToObject = o;
}

}  // namespace core
