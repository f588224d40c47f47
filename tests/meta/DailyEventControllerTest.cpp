#include <gtest/gtest.h>

#include "core/registries/ConfigDatabase.h"
#include "engine/GameObject.h"
#include "meta/MetaFixture.h"

namespace {
using core::DailyChallengeDifficulty;
using meta::DailyEventController;
using metatest::Local;

class DailyEventControllerTest : public metatest::MetaFixture {};

TEST_F(DailyEventControllerTest, TheRolloverClearsOncePerLocalDay) {
  // Each step: the clock, then a launch; whether it counted as a new day.
  struct Step {
    const char* what;
    core::SaveDateTime now;
    int days;
    bool cleared;
  } steps[] = {
      {"first launch ever", Local(2024, 3, 10, 23, 59), 738954, true},
      {"after midnight", Local(2024, 3, 11, 0, 1), 1, true},
      {"again the same day", Local(2024, 3, 11, 22, 0), 0, false},
      {"several days later", Local(2024, 3, 14, 9, 30), 3, true},
      {"clock set back less than a day before the launch's day", Local(2024, 3, 13, 9, 30), 0, false},
      {"clock set back further", Local(2024, 3, 12, 20, 0), -1, false},
  };
  auto lastLaunch = save().GetLastGameLaunchTime();
  ASSERT_EQ(lastLaunch, 0);
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    now_ = step.now;
    save().SetDailyChallengeDifficulty(DailyChallengeDifficulty::Medium);
    save().DailyChallengeSave_Set_tadayVideoCoinsGetCount(4);
    EXPECT_EQ(DailyEventController::DaysSincePreviousTime(save().GetLastGameLaunchTime()), step.days);
    DailyEventController::ClearOldDailyChallengeProgress();
    EXPECT_EQ(save().GetDailyChallengeDifficulty(),
              step.cleared ? DailyChallengeDifficulty::Unselected : DailyChallengeDifficulty::Medium);
    EXPECT_EQ(save().DailyChallengeSave_Get_tadayVideoCoinsGetCount(), step.cleared ? 10 : 4);
    // The stored launch is the first of its day, in the save's local form.
    if (step.cleared) lastLaunch = step.now.ToBinary();
    EXPECT_EQ(save().GetLastGameLaunchTime(), lastLaunch);
    EXPECT_LT(lastLaunch, 0) << "bit 63 marks a local time";
  }
}

TEST_F(DailyEventControllerTest, EachControllerRollsOverOnItsFirstFrameAndServesTheSave) {
  save().SetDailyChallengeDifficulty(DailyChallengeDifficulty::Hard);
  auto* object = engine::Templates::Instantiate(DailyEventController::kTemplateName);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(DailyEventController::Instance(), object->GetComponent<DailyEventController>());
  EXPECT_FALSE(object->GetComponent<DailyEventController>()->easySettings.empty());
  EXPECT_EQ(save().GetDailyChallengeDifficulty(), DailyChallengeDifficulty::Hard);  // not before Start
  engine_.Step();
  EXPECT_EQ(save().GetDailyChallengeDifficulty(), DailyChallengeDifficulty::Unselected);
  // A later controller leaves the first one shared; the save's rules count days by its clock.
  auto* second = engine::Templates::Instantiate(DailyEventController::kTemplateName);
  EXPECT_EQ(DailyEventController::Instance(), object->GetComponent<DailyEventController>());
  EXPECT_NE(DailyEventController::Instance(), second->GetComponent<DailyEventController>());
  now_ = Local(2024, 3, 12, 1);
  EXPECT_EQ(core::SaveManager::DailyEventsService().DaysSincePreviousTime(save().GetLastGameLaunchTime()), 2);
}

TEST_F(DailyEventControllerTest, TheCountdownAtTheDaysEdges) {
  struct Case {
    core::SaveDateTime now;
    const char* text;
  } cases[] = {
      {Local(2024, 3, 10, 0, 0, 0), "00:00:00"},  // a full day left: its hours component is 0
      {Local(2024, 3, 10, 0, 0, 1), "23:59:59"},
      {Local(2024, 3, 10, 12, 34, 56), "11:25:04"},
      {Local(2024, 3, 10, 23, 59, 59), "00:00:01"},
      {{Local(2024, 3, 10, 23, 59, 59).ticks + 9'999'999, core::DateTimeKind::Local}, "00:00:00"},
  };
  for (const auto& c : cases) {
    now_ = c.now;
    EXPECT_EQ(DailyEventController::GetNextDayFormattedCountown(), c.text) << c.now.ToRoundTripString();
  }
}

TEST_F(DailyEventControllerTest, TodaysSeedSettingAndCoins) {
  struct Case {
    core::SaveDateTime now;
    int seed;
  } cases[] = {
      {Local(2024, 1, 1, 0, 0, 0), 738885},
      {Local(2024, 1, 1, 23, 59, 59), 738885},
      {Local(2021, 6, 11, 8), 737951},
      {*core::SaveDateTime::FromCalendar(1, 1, 1), 0},
  };
  for (const auto& c : cases) {
    now_ = c.now;
    EXPECT_EQ(DailyEventController::TodaySeed(), c.seed) << c.now.ToRoundTripString();
  }

  // The first controller's settings decide: four hard settings, so 2024-01-01 picks index 3.
  auto* object = engine::GameObject::Create("Daily");
  object->SetActive(false);
  auto* controller = object->AddComponent<DailyEventController>();
  for (int i = 0; i < 4; ++i) controller->hardSettings.push_back({0.1f * i, 0.2f, 0.7f, 100 + i});
  controller->easySettings.push_back({1, 0, 0, 42});
  object->SetActive(true);
  auto* config = engine::GameObject::Create("Config")->AddComponent<core::ConfigDatabase>();
  config->dailyCoinsConfig = {10, 20, 40};
  now_ = Local(2024, 1, 1, 18);

  save().SetDailyChallengeDifficulty(DailyChallengeDifficulty::Hard);
  const auto hard = DailyEventController::GetDailyChallengeDataForToday();
  EXPECT_EQ(hard.seed, 738885);
  EXPECT_EQ(hard.numberOfTiles, 103);
  EXPECT_FLOAT_EQ(hard.easyWeight, 0.3f);
  EXPECT_EQ(hard.numberOfCoins, 40);
  EXPECT_EQ(hard.difficulty, DailyChallengeDifficulty::Hard);
  // The same generator as the course builder: its first raw value for the seed.
  EXPECT_EQ(core::SeededRandom(hard.seed).Next(), 2049811597);

  save().SetDailyChallengeDifficulty(DailyChallengeDifficulty::Unselected);
  const auto none = DailyEventController::GetDailyChallengeDataForToday();
  EXPECT_EQ(none.numberOfTiles, 42);  // the easy list
  EXPECT_EQ(none.numberOfCoins, 0);
  // Medium has no settings here: a default stands in rather than an empty pick.
  save().SetDailyChallengeDifficulty(DailyChallengeDifficulty::Medium);
  EXPECT_GT(DailyEventController::GetDailyChallengeDataForToday().numberOfTiles, 0);
  EXPECT_EQ(DailyEventController::GetDailyChallengeDataForToday().numberOfCoins, 20);
}

}  // namespace
