#pragma once
// The services of later folders that the menu screens call: the meta-game's day and event clock
// and its coin popups, the ad facade, the publisher's bridge, the game platform and the
// cross-promotion panel. Each later folder fills its slot at start-up; an empty slot answers as
// an offline device without the service would (no ads, no channel, not signed in), so every
// screen works and can be tested without them. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/save/SaveDateTime.h"
#include "engine/Event.h"
#include "gameplay/RunRecords.h"
#include "gameplay/RunServices.h"
#include "platform/IAdManager.h"

namespace screens {

// The meta-game's notion of today and its event clock.
struct DailyServices {
  std::function<gameplay::DailyChallengeData()> dailyChallengeForToday;
  std::function<std::string()> nextDayCountdown;  // "HH:MM:SS"
  std::function<core::SaveDateTime()> eventTime;  // the event clock's stored time
  std::function<void()> refetchEventTime;
  std::function<void()> checkSignWave;            // the event calendar's check, when that screen exists
  core::SaveDateTime eventStart, eventEnd;        // the dated event's window (local date-times)
  std::function<void()> clearNotEnoughCoinsOpen;  // the not-enough-coins popup's flag

  // The window holds both its ends: the event's button and its press ask the same of a time.
  bool EventNotBegun(const core::SaveDateTime& t) const {
    return t.LocalWallTicks() < eventStart.LocalWallTicks();
  }
  bool EventOver(const core::SaveDateTime& t) const { return t.LocalWallTicks() > eventEnd.LocalWallTicks(); }
};

// The ad facade (AdvertManager) and the rewarded-video manager over the bridge (ADMgr) as the
// menus call them.
class IMenuAdverts {
 public:
  virtual ~IMenuAdverts() = default;
  // ---- the facade ----
  // loaded is answered, maybe never, when the load ends.
  virtual void LoadRewardVideo(std::function<void(bool loaded)> loaded = {}) = 0;
  virtual bool IsRewardVideoLoaded() = 0;
  // The facade's own video, answered with how it ended and the coins it earned.
  virtual void ShowRewardVideo(std::function<void(platform::VideoFinishedResult, int32_t amount)> result) = 0;
  virtual void LoadInterstitial() = 0;
  virtual void LoadOfferWall() = 0;
  virtual void LaunchOfferWall(const std::string& currency) = 0;
  // Answers, maybe later, with the coins the offer wall has granted since the last call. The
  // screens poll every few seconds with one callback: copy it only to answer later.
  virtual void RefreshCoinRewards(const std::function<void(int32_t)>& coins) = 0;
  // ---- the videos over the bridge ----
  virtual void LoadVideoAd() = 0;
  // A rewarded video; completed runs after it was watched to the end (at once with none cached).
  virtual void ShowVideoAd(std::function<void()> completed) = 0;
};

// The publisher's bridge as the menus call it.
class IMenuBridge {
 public:
  virtual ~IMenuBridge() = default;
  virtual std::string AdLock() const = 0;            // "" until configured, then "1" or "2"
  virtual std::string InterProbability() const = 0;  // the interstitial chance, as text
  virtual std::string GetChannelID() const = 0;
  // A rewarded video by ad code ("jinbi"); the reward comes back through the menu's receivers.
  virtual void ShowVideoAd(const std::string& adCode) = 0;
  // A rewarded video paid by the bridge's typed reward `rewardType` ("dayGift") once watched.
  virtual void ShowTypedVideoAd(const std::string& /*adCode*/, const std::string& /*rewardType*/) {}
  // The screen that asked for a video of that ad code goes: its reward is no longer awaited.
  virtual void DropVideoReward(const std::string& /*adCode*/) {}
  // The orderly exit; the bridge asks for the confirmation through the menu's GameExit.
  virtual void Exit(bool channel) = 0;
};

// The game platform's menu functions.
class IMenuGamePlatform {
 public:
  virtual ~IMenuGamePlatform() = default;
  virtual bool IsSignedIn() const = 0;
  virtual void Login(std::function<void(bool success, const std::string& error)> result) = 0;
  virtual void ShowAllAchievements() = 0;
  virtual void ShowAllLeaderboards() = 0;
  virtual void Logout() = 0;
};

// The cross-promotion panel.
class IMoreGames {
 public:
  virtual ~IMoreGames() = default;
  virtual void Show() = 0;
  virtual engine::Event<>& onShow() = 0;
  virtual engine::Event<>& onHide() = 0;
};

struct MenuServices {
  static inline DailyServices daily;
  static inline std::shared_ptr<IMenuAdverts> adverts;
  static inline std::shared_ptr<IMenuBridge> bridge;
  static inline std::shared_ptr<IMenuGamePlatform> gamePlatform;
  static inline std::shared_ptr<IMoreGames> moreGames;
  // The game platform's analytics counters (an empty slot counts nothing, as without the service).
  static inline std::function<void(const std::string& name, int32_t by)> incrementEvent;
  // The game scene's dimming background, shown after a delay (popups of the game scene).
  static inline std::function<void(bool show, float delay)> showGameBackground;

  // The slots' answers, with the offline behaviour of an empty slot.
  static gameplay::DailyChallengeData DailyChallengeForToday();
  static std::string NextDayCountdown();
  static std::string AdLock() { return bridge ? bridge->AdLock() : ""; }
  static std::string ChannelId() { return bridge ? bridge->GetChannelID() : ""; }
  static void IncrementEvent(const std::string& name, int32_t by) {
    if (incrementEvent) incrementEvent(name, by);
  }
  // A tracking point of the bridge, with the value "无".
  static void TrackingPoint(const std::string& title, const std::string& key);
};

}  // namespace screens
