/*
 * Tells whether the device is a TV, from an installed answer if there is one and otherwise from a
 * setting read at each call.
 */
#include "platform/standin/AndroidTvChecker.h"

#include "engine/Settings.h"

namespace platform {
namespace {
AndroidTvChecker::Answer& Installed() {
  static AndroidTvChecker::Answer answer;
  return answer;
}
}  // namespace

std::optional<bool> AndroidTvChecker::isRunningOnAndroidTv() {
  if (Installed()) return Installed()();
  return engine::Settings::GetString("PlatformType", "ANDROID") == "ANDROID_TV";
}

void AndroidTvChecker::SetAnswer(Answer answer) {
  Installed() = std::move(answer);
}

}  // namespace platform
