/*
 * Holds the installed activity together with a flag that it cannot be had; the setters replace
 * both at once.
 */
#include "platform/standin/PublisherActivity.h"

#include "platform/standin/DesktopPublisherActivity.h"

namespace platform {
namespace {
struct Installed {
  std::shared_ptr<PublisherActivity> activity;
  bool unavailable = false;
};
Installed& Slot() {
  static Installed slot;
  return slot;
}
}  // namespace

std::shared_ptr<PublisherActivity> PublisherActivity::getInstance() {
  Installed& slot = Slot();
  // Tested before the empty slot, or SetUnavailable would be answered with a new desktop activity.
  if (slot.unavailable) return nullptr;
  if (!slot.activity) slot.activity = std::make_shared<DesktopPublisherActivity>();
  return slot.activity;
}

void PublisherActivity::SetInstance(std::shared_ptr<PublisherActivity> activity) {
  Slot() = Installed{std::move(activity), false};
}

void PublisherActivity::SetUnavailable() {
  Slot() = Installed{nullptr, true};
}

}  // namespace platform
