#pragma once
// What the game scene's screens call in later folders (the meta-game's popups, the publisher's
// bridge, the game platform, the screenshot share): each later folder fills its slot at
// start-up; an empty slot answers as an offline device without the service would (no video
// switch, not signed in, nothing shared), so every screen works and can be tested without them.
// Main thread only.
#include <functional>
#include <string>

namespace screens {

struct GameScreenServices {
  // The bridge's video switch ("" until configured, then "1" or "2").
  static inline std::function<std::string()> adLock;
  // A rewarded video through the bridge by ad code ("fuhuo": a revival); the outcome comes back
  // through the results screen's receivers.
  static inline std::function<void(const std::string& adCode)> showBridgeVideo;
  // Whether the not-enough-coins popup stands in front of the play button, and marking it so.
  static inline std::function<bool()> notEnoughCoinsOpen;
  static inline std::function<void(bool)> setNotEnoughCoinsOpen;
  // The game platform.
  static inline std::function<bool()> isSignedIn;
  static inline std::function<void()> showAllLeaderboards;
  // Whether the device reports a network it could reach (asked before a video; no lookup is
  // made). Empty: reachable, as the desktop's video stand-in needs no network.
  static inline std::function<bool()> networkReachable;
  // The screenshot share of the results screen.
  static inline std::function<void()> share;

  static std::string AdLock() { return adLock ? adLock() : ""; }
  static bool NotEnoughCoinsOpen() { return notEnoughCoinsOpen && notEnoughCoinsOpen(); }
  static bool IsSignedIn() { return isSignedIn && isSignedIn(); }
  static bool NetworkReachable() { return !networkReachable || networkReachable(); }
  // A tracking point of the bridge with the value "无".
  static void Tracking(const std::string& title, const std::string& key);
};

}  // namespace screens
