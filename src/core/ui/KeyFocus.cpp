/*
 * Android TV answers true before any event system is looked for; elsewhere, having none means
 * false.
 */
#include "core/ui/KeyFocus.h"

#include "engine/ui/EventSystem.h"
#include "platform/PlatformChecker.h"

namespace core {

bool FocusFollowsKeys() {
  if (platform::PlatformChecker::PlatformType() == platform::PlatformTypes::ANDROID_TV) return true;
  auto* es = engine::EventSystem::current();
  return es && es->keyNavigation();
}

}  // namespace core
