#include "platform/standin/PublisherActivity.h"

#include "platform/standin/DesktopPublisherActivity.h"

namespace platform {
namespace {
std::shared_ptr<PublisherActivity>& Installed() {
  static std::shared_ptr<PublisherActivity> activity;
  return activity;
}
}  // namespace

std::shared_ptr<PublisherActivity> PublisherActivity::getInstance() {
  if (!Installed()) Installed() = std::make_shared<DesktopPublisherActivity>();
  return Installed();
}

void PublisherActivity::SetInstance(std::shared_ptr<PublisherActivity> activity) {
  Installed() = std::move(activity);
}

}  // namespace platform
