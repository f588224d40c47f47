#pragma once
// Desktop stand-in for Android's runtime permissions. Only the microphone is asked for (the voice
// maker records with it); whether it is granted is the setting "MicrophonePermission": "granted"
// (the default, as a desktop asks nobody) or "refused". Main thread.
#include <string>

namespace platform {

class AndroidPermissions {
 public:
  static constexpr const char* Microphone = "android.permission.RECORD_AUDIO";
  static constexpr const char* kSettingKey = "MicrophonePermission";

  static bool HasUserAuthorizedPermission(const std::string& permission);
};

}  // namespace platform
