#pragma once
// The runtime permissions the game asks for, by kind: only recording audio (the voice maker's
// microphone). Each kind maps to the platform's permission name, which AndroidPermissions checks
// and requests. Nothing listens for the answer to a request; a later check sees it. Main thread.
#include <cstdint>
#include <map>
#include <string>

namespace platform {

enum class PermissionType : int32_t { RECORD_AUDIO = 1 };

class ApplicationPermissions {
 public:
  static const std::map<PermissionType, std::string> androidPermissions;

  static bool CheckPermission(PermissionType permission);
  static void RequestPermissions(PermissionType permission);
};

}  // namespace platform
