#pragma once
// Desktop stand-in for Android's runtime permissions by their platform names. Only the
// microphone is ever asked for (the voice maker records with it); whether it is granted is the
// setting "MicrophonePermission": "granted" (the default, as a desktop asks nobody) or "refused".
// A request has nobody to ask on the desktop: it is logged, and the setting stays the answer.
// Main thread.
#include <string>

namespace platform {

class AndroidPermissions {
 public:
  static constexpr const char* Microphone = "android.permission.RECORD_AUDIO";
  static constexpr const char* kSettingKey = "MicrophonePermission";

  static bool CheckPermission(const std::string& permission);
  static void RequestPermissions(const std::string& permission);
};

}  // namespace platform
