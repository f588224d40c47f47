/*
 * Decides which local day it is and derives the daily run, the seed and the countdown from that.
 * The first controller to wake copies its settings into a static slot, and the static methods work
 * from that copy, so they need no live controller. Start runs the rollover through the save
 * manager, which also gets these rules as its daily-event service in Install. All times come from
 * the save manager's local clock.
 */
#include "meta/DailyEventController.h"

#include <cstdio>

#include "core/logging/Logger.h"
#include "core/registries/ConfigDatabase.h"
#include "core/save/SaveManager.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"

namespace meta {
namespace {
constexpr std::int64_t kTicksPerHour = core::SaveDateTime::TicksPerDay / 24;

// The first controller of the app's run, and a copy of its settings that outlives its scene.
engine::Ref<DailyEventController>& SharedSlot() {
  static engine::Ref<DailyEventController> slot;
  return slot;
}
std::optional<gameplay::DailyChallengeDay::Settings>& SharedSettingsSlot() {
  static std::optional<gameplay::DailyChallengeDay::Settings> settings;
  return settings;
}

// Rounds down for a positive divisor, where plain division rounds toward zero: -1 by 24 gives -1
// instead of 0, and -25 gives -2.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}
}  // namespace

DailyEventController* DailyEventController::Instance() {
  if (auto* live = SharedSlot().get()) return live;
  return engine::SceneManager::FindObjectOfType<DailyEventController>(true);
}

void DailyEventController::Awake() {
  // The test is on the settings, not the reference: the reference empties when the first
  // controller is destroyed, while the settings stay. Instance then searches the scene.
  if (SharedSettingsSlot()) return;  // a later controller never replaces the first
  SharedSlot() = this;
  // This is a copy, so later changes to the controller's lists don't reach the shared settings.
  SharedSettingsSlot() = gameplay::DailyChallengeDay::Settings{easySettings, mediumSettings, hardSettings};
}

void DailyEventController::Start() {
  ClearOldDailyChallengeProgress();
}

void DailyEventController::ResetShared() {
  SharedSlot().reset();
  SharedSettingsSlot().reset();
}

gameplay::DailyChallengeDay::Settings DailyEventController::SharedSettings() {
  // Before any controller has woken, the packaged settings are used.
  if (!SharedSettingsSlot()) return gameplay::DailyChallengeDay::LoadSettings();
  // Works on a copy, so the filler entries below are not written back to the shared slot.
  auto settings = *SharedSettingsSlot();
  // Each list holds at least one entry, whatever a controller was given.
  const auto fallback = gameplay::DailyChallengeDay::Setting{1, 0, 0, 120};
  for (auto* list : {&settings.easySettings, &settings.mediumSettings, &settings.hardSettings})
    if (list->empty()) list->push_back(fallback);
  return settings;
}

core::SaveDateTime DailyEventController::Now() {
  return core::SaveManager::localNow();
}

std::int32_t DailyEventController::DaysSincePreviousTime(std::int64_t previousTime) {
  // The debug switch makes every check look like a new day, so each rollover call clears the
  // progress.
  if (core::DailyEvents::debugAlwaysTomorrow) return 1;
  return core::DailyEvents::DaysBetween(previousTime, Now(), hourWhenDayChange);
}

void DailyEventController::ClearOldDailyChallengeProgress() {
  core::SaveManager* save = core::SaveManager::Instance();
  if (!save) return;
  const std::int32_t days = DaysSincePreviousTime(save->GetLastGameLaunchTime());
  core::Logger::Log("Days Since Previous Launch: " + std::to_string(days));
  // The launch time is registered only when a day has passed, so it marks the first launch of the
  // day. At 0 days, or fewer after the clock is set back, nothing is cleared or registered.
  if (days >= 1) {
    save->ClearDailyChallengeProgress();
    save->RegisterGameLaunch(Now().ToBinary());
  }
}

std::int32_t DailyEventController::TodaySeed() {
  // Moves the clock back by the change hour before counting days. Were that hour 4, 03:00 on day
  // 100 would still give 99, and 04:00 would give 100.
  const std::int64_t wall = Now().LocalWallTicks() - hourWhenDayChange * kTicksPerHour;
  return static_cast<std::int32_t>(FloorDiv(wall, core::SaveDateTime::TicksPerDay));
}

DailyEventController::Setting DailyEventController::GetRandomSetting(
    core::SeededRandom& random, core::DailyChallengeDifficulty difficulty) {
  return gameplay::DailyChallengeDay::GetRandomSetting(random, difficulty, SharedSettings());
}

gameplay::DailyChallengeData DailyEventController::GetDailyChallengeDataForToday() {
  // Without a save the difficulty counts as unselected, and without a config the default coin
  // settings apply.
  const auto difficulty = core::SaveManager::Instance()
                              ? core::SaveManager::Instance()->GetDailyChallengeDifficulty()
                              : core::DailyChallengeDifficulty::Unselected;
  const auto* config = core::ConfigDatabase::Instance();
  return gameplay::DailyChallengeDay::ForDay(TodaySeed(), difficulty, SharedSettings(),
                                             config ? config->dailyCoinsConfig : core::DailyCoinsConfig{});
}

std::string DailyEventController::GetNextDayFormattedCountown() {
  constexpr std::int64_t day = core::SaveDateTime::TicksPerDay;
  const std::int64_t now = Now().LocalWallTicks();
  const std::int64_t dayStart = FloorDiv(now, day) * day;
  // This may lie more than 24 hours ahead: with a change hour of 4, it is 25 hours away at 03:00.
  // Taking the hours modulo 24 below brings that back to "01:00:00". Exactly at the change, the
  // text is "00:00:00".
  const std::int64_t boundary = dayStart + hourWhenDayChange * kTicksPerHour + day;
  // A time span's components, truncated toward zero as a clock shows them.
  const std::int64_t seconds = (boundary - now) / core::SaveDateTime::TicksPerSecond;
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600 % 24),
                static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
  return text;
}

void DailyEventController::Install() {
  core::SaveManager::SetDailyEvents(std::make_shared<DailyEventService>());
  engine::Templates::Register(kTemplateName, [](engine::GameObject* parent) {
    auto* object = engine::GameObject::Create(kTemplateName, parent);
    // The settings are in place before the controller wakes and shares them.
    object->SetActive(false);
    auto* controller = object->AddComponent<DailyEventController>();
    const auto settings = gameplay::DailyChallengeDay::LoadSettings();
    controller->easySettings = settings.easySettings;
    controller->mediumSettings = settings.mediumSettings;
    controller->hardSettings = settings.hardSettings;
    // Activation is what lets Awake run, so the three lists must be filled before this line.
    object->SetActive(true);
    return object;
  });
}

}  // namespace meta
