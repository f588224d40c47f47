#pragma once
// The meta-game's notion of "today" by the device's local clock: the day rollover that clears
// yesterday's daily counters, today's daily-challenge data (the date's day number is the seed of
// the same generator the course builder uses), and the countdown to the next day.
//
// The clock is the save facade's injectable local clock (core::SaveManager::localNow), so the
// save's day-based rules and these agree on what "now" is, and tests can move it. Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/save/IDailyEvents.h"
#include "core/save/SaveDateTime.h"
#include "core/util/SeededRandom.h"
#include "engine/Component.h"
#include "gameplay/DailyChallengeDay.h"
#include "gameplay/RunRecords.h"

namespace meta {

class DailyEventController : public engine::Component {
 public:
  static constexpr const char* kTemplateName = "DailyEventController";
  using Setting = gameplay::DailyChallengeDay::Setting;

  // Candidate courses per difficulty (packaged data "registries/dailyEvents"; at least one each).
  std::vector<Setting> easySettings, mediumSettings, hardSettings;

  // The hour of the local day at which a new day begins; the save's own day rules read the same
  // constant.
  static constexpr auto& hourWhenDayChange = core::DailyEvents::dayChangeHour;

  // The first controller created in this run of the app; else one found in the scene.
  static DailyEventController* Instance();
  // The device's local date-time.
  static core::SaveDateTime Now();
  // Whole days from the start of the previous time's day (64-bit save form) to now.
  static std::int32_t DaysSincePreviousTime(std::int64_t previousTime);
  // A new day since the last registered launch: clears the daily record and registers now.
  static void ClearOldDailyChallengeProgress();
  // Whole days from 0001-01-01 (at the day-change hour) to now: today's seed.
  static std::int32_t TodaySeed();
  // Today's daily run at the saved difficulty.
  static gameplay::DailyChallengeData GetDailyChallengeDataForToday();
  // The setting of a difficulty among the shared controller's settings.
  static Setting GetRandomSetting(core::SeededRandom& random, core::DailyChallengeDifficulty difficulty);
  // The time left until the next day, "HH:MM:SS".
  static std::string GetNextDayFormattedCountown();

  // Registers the template and installs the controller as the save's daily-event service.
  static void Install();
  // Forgets the shared instance and its settings (tests).
  static void ResetShared();

 protected:
  void Awake() override;
  void Start() override;  // the first frame: the rollover

 private:
  static gameplay::DailyChallengeDay::Settings SharedSettings();
};

// The save facade's daily-event hook, answered by the controller's rules.
class DailyEventService : public core::IDailyEvents {
 public:
  std::int32_t DaysSincePreviousTime(std::int64_t previousTime) override {
    return DailyEventController::DaysSincePreviousTime(previousTime);
  }
  void ClearOldDailyChallengeProgress() override { DailyEventController::ClearOldDailyChallengeProgress(); }
};

}  // namespace meta
