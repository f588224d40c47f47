#pragma once
// Stand-in for the maker's Java class "com.vornak.android.checkfortv.AndroidTvChecker", whose
// static isRunningOnAndroidTv(activity) tells whether the device is an Android TV. On the desktop
// the answer is the setting "PlatformType": a TV exactly when it reads "ANDROID_TV". A test may
// install its own answer; none (nullopt) stands for a Java test that failed. Main thread.
#include <functional>
#include <optional>

namespace platform {

class AndroidTvChecker {
 public:
  using Answer = std::function<std::optional<bool>()>;

  static std::optional<bool> isRunningOnAndroidTv();
  // nullptr puts the desktop's answer back.
  static void SetAnswer(Answer answer);
};

}  // namespace platform
