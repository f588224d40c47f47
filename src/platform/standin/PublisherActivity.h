#pragma once
// Stand-in for the publisher's activity, the Java class "com.olvessa.game.MainActivity" that the
// bridge (Plugin_Fenwo) reaches through its static getInstance(). Each operation is one Java
// method, under its Java name, with its arguments in Java order. The layer answers by calling
// receivers of the scene object named gameObjectName (JavaMessages), on the main thread, a frame
// or more later; it also logs in by itself and reports the login the same way.
//
// The desktop implementation (DesktopPublisherActivity) is installed unless a test installs its
// own. The full bridge's calls (exit, tracking, ads, channel) join this interface as they are built.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class PublisherActivity {
 public:
  // The scene object the layer sends its answers to.
  static constexpr const char* gameObjectName = "Plugin_Fenwo";

  virtual ~PublisherActivity() = default;

  // Stores `backdata` as the account's cloud file; answered by SaveSuccessKorvuCallBack or
  // SaveFailedKorvuCallBack.
  virtual void doAndroidCloudSave(const std::string& fileName, const std::string& version,
                                  const std::vector<std::uint8_t>& backdata) = 0;
  // Answered by LoadSuccessKorvuCallBack with the file's text, or LoadFailedKorvuCallBack with an
  // error code ("-1002": the account has no cloud file).
  virtual void doAndroidCloudLoad(const std::string& fileName) = 0;

  // The static getter: the installed activity, made (the desktop one) on first use.
  static std::shared_ptr<PublisherActivity> getInstance();
  // Installs another activity (tests); nullptr makes the next getInstance make the desktop one.
  static void SetInstance(std::shared_ptr<PublisherActivity> activity);
};

}  // namespace platform
