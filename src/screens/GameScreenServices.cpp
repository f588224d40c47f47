/*
 * Forwards the game screens' calls to MenuServices, checking the platform and bridge slots on
 * every call: with no platform, sign-in reads false and the leaderboards call does nothing.
 */
#include "screens/GameScreenServices.h"

#include "screens/MenuServices.h"

namespace screens {

std::string GameScreenServices::AdLock() {
  return MenuServices::AdLock();
}

bool GameScreenServices::IsSignedIn() {
  return MenuServices::gamePlatform && MenuServices::gamePlatform->IsSignedIn();
}

void GameScreenServices::ShowAllLeaderboards() {
  if (MenuServices::gamePlatform) MenuServices::gamePlatform->ShowAllLeaderboards();
}

bool GameScreenServices::ShowBridgeVideo(const std::string& adCode) {
  if (!MenuServices::bridge) return false;
  MenuServices::bridge->ShowVideoAd(adCode);
  // True says only that the bridge was asked, not that a video played.
  return true;
}

void GameScreenServices::Tracking(const std::string& title, const std::string& key) {
  MenuServices::TrackingPoint(title, key);
}

}  // namespace screens
