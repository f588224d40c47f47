#pragma once
// Where the bridge's receivers land in the screens and the save, which are built above this
// folder: each screen's folder fills its slots at start-up with a call on its screen's static
// instance. A slot answers whether its screen (or the save facade) was there to take the call;
// an empty slot, or a screen that is not there, leaves the receiver acting on nothing, and the
// bridge logs one line. Main thread.
#include <cstdint>
#include <functional>
#include <string>

namespace platform {

struct BridgeScreens {
  // The main menu (MainMenuGui::instance): its exit confirmation and its free-coins reward.
  static inline std::function<bool()> gameExit;
  static inline std::function<bool()> videoCoins;
  // The results screen (ResultsGui::instance): the revival, the failure and wait popups, the
  // doubled coins and a coin reward with its popup.
  static inline std::function<bool()> goOn;
  static inline std::function<bool()> videoFiled;
  static inline std::function<bool()> noAd;
  static inline std::function<bool()> doubleAdSuccess;
  static inline std::function<bool(int32_t amount)> addCoins;
  // The in-game display (IngameGui::instance): one shield for the run.
  static inline std::function<bool()> oneShield;
  // The character select (CharacterSelectGui::instance): the character granted, as its
  // CharacterId value.
  static inline std::function<bool(int32_t characterId)> grantCharacter;
  // The gift screen: its video reward of coins.
  static inline std::function<bool(int32_t amount)> giftVideoCoins;
  // The main menu shown again after the save changed under it (MainMenuGui::CloseThenOpen).
  static inline std::function<bool()> reopenMainMenu;

  // The save (SaveManager): the video switch and the day-gift date of its expansion record.
  static inline std::function<bool(const std::string&)> setVideoSwitch;
  static inline std::function<bool(const std::string&)> setDayGift;

  // Empties every slot (tests).
  static void Clear() {
    gameExit = videoCoins = goOn = videoFiled = noAd = doubleAdSuccess = oneShield = reopenMainMenu = nullptr;
    addCoins = giftVideoCoins = grantCharacter = nullptr;
    setVideoSwitch = setDayGift = nullptr;
  }
};

}  // namespace platform
