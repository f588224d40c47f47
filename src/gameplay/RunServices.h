#pragma once
// The services of later subsystems that a run calls: the game platform (leaderboards,
// achievements, platform analytics), the ad facade, the Java bridge's tracking points, and the
// screens and sound the set-up steps initialise. Each later folder fills its slot or subscribes
// to its hook at start-up; an empty slot means the service is not there, and the run carries on.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ids/AudioTypes.h"
#include "engine/Event.h"
#include "platform/Analytics.h"
#include "platform/GamePlatform.h"

namespace gameplay {

class GameController;

class IGamePlatform {
 public:
  virtual ~IGamePlatform() = default;
  // Answers later through result(success, error).
  virtual void SubmitScore(const std::string& leaderboardName, int64_t score,
                           std::function<void(bool success, const std::string& error)> result) = 0;
  virtual void IncrementAchievement(const std::string& name, int32_t steps, int32_t milestone) = 0;
  virtual void UnlockAchievement(const std::string& name) = 0;
  // The platform's analytics service (named events counted up).
  virtual void IncrementEvent(const std::string& eventName, int32_t increment) = 0;
};

class IAdvertManager {
 public:
  virtual ~IAdvertManager() = default;
  virtual void LoadRewardVideo() = 0;
  virtual void LoadInterstitial() = 0;
  // Interstitial pacing per death of a stage or daily run.
  virtual void OnBallKilled() = 0;
};

class ITrackingPoints {
 public:
  virtual ~ITrackingPoints() = default;
  virtual void TriggerManDian(const std::string& title, const std::string& key, const std::string& value) = 0;
};

// A stretch of a song in which the ball's face sings, in seconds from the song's start.
struct SingSpan {
  float start = 0;
  float end = 0;
};

struct RunServices {
  static inline std::shared_ptr<IGamePlatform> gamePlatform;
  static inline std::shared_ptr<IAdvertManager> adverts;
  static inline std::shared_ptr<ITrackingPoints> tracking;
  // The audio tables' sing sections of a song, which the ball's face reads; the audio folder
  // fills it when its tables exist. Empty: no song sings.
  static inline std::function<std::vector<SingSpan>(core::MusicType)> singSections;
  // The localisation tables (a key's text in the current language, none for a missing key) and
  // the current language's code; empty: the stage banner's own English texts, and "en".
  static inline std::function<std::optional<std::string>(const std::string& key)> localizedText;
  static inline std::function<std::string()> languageCode;
  // The Java bridge's channel lock ("1": the one-shield pack is free); empty: no lock.
  static inline std::function<std::string()> adLock;
  // The game display's not-enough-coins popup, opened with the missing amount (the screens mark
  // it open and show it); empty: nothing opens.
  static inline std::function<void(int32_t difference)> openNotEnoughCoinsPopup;

  // The set-up's music step: the sound director starts the run's audio with the selected music.
  static engine::Event<GameController&, core::MusicType>& onInitializeGameAudio();
  // The set-up's floating-number step.
  static engine::Event<GameController&>& onInitializeFloatingNumbers();
  // The effect step: the camera's snow for the festive characters.
  static engine::Event<>& onShowSnowEffect();
  // The run became ready (the not-enough-coins popup's open flag is cleared then).
  static engine::Event<>& onRunReady();
  // The set-up gave up (an unusable hand-off or course), with the reason naming the file; raised
  // before the scene is left for the main menu, whatever the log switch says.
  static engine::Event<const std::string&>& onRunAborted();
};

// The platform's leaderboard and counted-event names, as the run names them.
using platform::GooglePlayEventName;
using platform::GooglePlayEvents;
using platform::LeaderboardName;
using platform::Leaderboards;

}  // namespace gameplay
