#pragma once
// The events of the ad facade and of the cross-promotion panel that the sound follows (it mutes
// during an interstitial and pauses the menu music under the panel). Their owners expose them
// under their own names: AdvertManager::onInterstitalOpened, and in
// VornakMoreGames::MoreGamesPanelController the show and hide events likewise.
#include "engine/Event.h"

namespace platform {

struct AdvertManagerEvents {
  // True when an interstitial ad opens, false when it closes.
  static engine::Event<bool>& onInterstitalOpened() {
    static engine::Event<bool> e;
    return e;
  }
  // True when a video ad opens, false when it closes.
  static engine::Event<bool>& onVideoAdOpened() {
    static engine::Event<bool> e;
    return e;
  }
};

struct MoreGamesPanelEvents {
  static engine::Event<>& showPanelEvent() {
    static engine::Event<> e;
    return e;
  }
  static engine::Event<>& hidePanelEvent() {
    static engine::Event<> e;
    return e;
  }
};

}  // namespace platform
