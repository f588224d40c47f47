#pragma once
// Stand-in for the publisher's activity, the Java class "com.olvessa.game.MainActivity" that the
// bridge (Plugin_Fenwo) reaches through its static getInstance(). Each operation is one Java
// method, under its Java name, with its arguments in Java order. The layer answers by calling
// receivers of the scene object named gameObjectName (JavaMessages), on the main thread, a frame
// or more later; it also logs in by itself and reports the login the same way.
//
// A call may throw, as a Java call raises its exception through the native interface; the bridge
// catches it. getInstance() answers nothing when the class cannot be had (SetUnavailable), and
// the bridge then stays unconnected. Every operation of this base does nothing (getChannelID
// answers ""), so a test's layer overrides only what it watches.
//
// The desktop implementation (DesktopPublisherActivity) is installed unless a test installs its
// own. Main thread.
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

  // The orderly exit: the layer asks the game for its confirmation (receiver GameExit).
  virtual void ExitGame() {}
  // A tracking point: its title and the JSON {"keys": [...], "values": [...]}.
  virtual void TDAction(const std::string& /*title*/, const std::string& /*json*/) {}
  // Plays a rewarded video; the outcome comes back through the video receivers.
  virtual void showVideoAd(const std::string& /*adCode*/) {}
  // Asks for a video to be cached; onLoadVideoOk reports one.
  virtual void loadVideoAd() {}
  // Stores `backdata` as the account's cloud file; answered by SaveSuccessKorvuCallBack or
  // SaveFailedKorvuCallBack.
  virtual void doAndroidCloudSave(const std::string& /*fileName*/, const std::string& /*version*/,
                                  const std::vector<std::uint8_t>& /*backdata*/) {}
  // Answered by LoadSuccessKorvuCallBack with the file's text, or LoadFailedKorvuCallBack with an
  // error code ("-1002": the account has no cloud file).
  virtual void doAndroidCloudLoad(const std::string& /*fileName*/) {}
  // The distribution channel the app was published through.
  virtual std::string getChannelID() { return ""; }
  virtual void Message(const std::string& /*text*/) {}
  virtual void StartMission(const std::string& /*missionID*/) {}
  virtual void EndMission(const std::string& /*missionID*/, const std::string& /*reason*/) {}
  // Starts the account login (answered by LoginCallBack).
  virtual void doAndroidLogin() {}
  // Logs the account in to the cloud store (answered by CloudLoginKorvuCallBack).
  virtual void doAndroidCloudLogin(const std::string& /*userOpenID*/, const std::string& /*sdkVersion*/,
                                   const std::string& /*gameName*/, const std::string& /*gameVersion*/,
                                   const std::string& /*publisher*/) {}

  // The static getter: the installed activity, made (the desktop one) on first use; nothing
  // after SetUnavailable.
  static std::shared_ptr<PublisherActivity> getInstance();
  // Installs another activity (tests); nullptr makes the next getInstance make the desktop one.
  static void SetInstance(std::shared_ptr<PublisherActivity> activity);
  // The Java class cannot be had: getInstance answers nothing until SetInstance.
  static void SetUnavailable();
};

}  // namespace platform
