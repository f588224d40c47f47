#pragma once
// What the game scene's screens call in later folders, beside the menu's services (MenuServices:
// the bridge's video switch and videos, the game platform, tracking points): the meta-game's
// not-enough-coins popup flag, the device's network report and the screenshot share. Each later
// folder fills its slot at start-up; an empty slot answers as a device without the service would.
// Main thread only.
#include <functional>
#include <string>

namespace screens {

struct GameScreenServices {
  // Whether the not-enough-coins popup stands in front of the play button, and marking it so.
  static inline std::function<bool()> notEnoughCoinsOpen;
  static inline std::function<void(bool)> setNotEnoughCoinsOpen;
  // Whether the device reports a network it could reach (asked before a video; no lookup is
  // made). Empty: reachable, as the desktop's video stand-in needs no network.
  static inline std::function<bool()> networkReachable;
  // The screenshot share of the results screen.
  static inline std::function<void()> share;

  static bool NotEnoughCoinsOpen() { return notEnoughCoinsOpen && notEnoughCoinsOpen(); }
  static bool NetworkReachable() { return !networkReachable || networkReachable(); }
  // The menu's services as the game screens ask them.
  static std::string AdLock();
  static bool IsSignedIn();
  static void ShowAllLeaderboards();
  static bool ShowBridgeVideo(const std::string& adCode);  // false: no bridge
  static void Tracking(const std::string& title, const std::string& key);
};

}  // namespace screens
