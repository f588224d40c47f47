/*
 * Translates a permission kind into the platform's name through one table, which both the check
 * and the request consult.
 */
#include "platform/ApplicationPermissions.h"

#include "platform/standin/AndroidPermissions.h"

namespace platform {

const std::map<PermissionType, std::string> ApplicationPermissions::androidPermissions = {
    {PermissionType::RECORD_AUDIO, AndroidPermissions::Microphone},
};

// A kind without an entry in the table counts as not granted, and RequestPermissions does nothing
// for it.
bool ApplicationPermissions::CheckPermission(PermissionType permission) {
  auto it = androidPermissions.find(permission);
  return it != androidPermissions.end() && AndroidPermissions::CheckPermission(it->second);
}

void ApplicationPermissions::RequestPermissions(PermissionType permission) {
  if (auto it = androidPermissions.find(permission); it != androidPermissions.end())
    AndroidPermissions::RequestPermissions(it->second);
}

}  // namespace platform
