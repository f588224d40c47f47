/*
 * Keeps one shared client in a slot that getInstance fills on demand and SetInstance replaces.
 */
#include "platform/standin/GameServicesClient.h"

#include "platform/standin/DesktopGameServices.h"

namespace platform {
namespace {
std::shared_ptr<GameServicesClient>& Slot() {
  static std::shared_ptr<GameServicesClient> client;
  return client;
}
}  // namespace

std::shared_ptr<GameServicesClient> GameServicesClient::getInstance() {
  if (!Slot()) Slot() = std::make_shared<DesktopGameServices>();
  return Slot();
}

void GameServicesClient::SetInstance(std::shared_ptr<GameServicesClient> client) {
  // Only the slot's own reference is dropped; a caller holding the old client keeps it alive.
  Slot() = std::move(client);
}

}  // namespace platform
