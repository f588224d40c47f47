// The analytics facade: RoundDown's whole-number floor, and the once-only markers, which hold
// across starts and send their event only in the form that names a parameter.
#include <gtest/gtest.h>

#include "engine/AppPaths.h"
#include "engine/Settings.h"
#include "platform/Analytics.h"
#include "platform/AnalyticsManager.h"
#include "support/TempFolder.h"

namespace {
using platform::AnalyticsManager;

TEST(AnalyticsManagerTest, RoundDownIsAWholeNumberFloor) {
  struct Case {
    int value, significance, expected;
  };
  const Case cases[] = {
      {0, 10, 0},
      {9, 10, 0},
      {10, 10, 10},
      {37, 10, 30},
      {57, 10, 50},
      {60, 10, 60},
      {-1, 10, -10},
      {-3, 10, -10},
      {-10, 10, -10},
      {-11, 5, -15},
      {99999999, 10, 99999990},  // a float quotient would give 100000000
      {16777217, 1, 16777217},   // 2^24 + 1, which a float cannot hold
      {-16777217, 10, -16777220},
      {2147483647, 10, 2147483640},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AnalyticsManager::RoundDown(c.value, c.significance), c.expected)
        << c.value << " / " << c.significance;
    EXPECT_EQ(platform::Analytics::RoundDown(c.value, c.significance), c.expected)
        << "the service's is the same";
  }
}

TEST(AnalyticsManagerTest, OnceOnlyMarkersHoldAcrossStarts) {
  testsupport::TempFolder data;
  const auto saved = engine::AppPaths::DataFolder();
  engine::AppPaths::SetDataFolder(data.path());
  engine::Settings::Reload();
  std::vector<std::string> events;
  engine::Subscription s = AnalyticsManager::onEventLogged().Subscribe(
      [&](const std::string& name, const platform::AnalyticsParameters&) { events.push_back(name); });
  for (int start = 0; start < 2; ++start) {
    AnalyticsManager::CheckedLogEvent("InstalledOn", "platform", "ANDROID");
    AnalyticsManager::CheckedLogEvent("Achievement_Stage15");
    // The next start reads the store from its file.
    engine::Settings::Flush();
    engine::Settings::Reload();
  }
  EXPECT_EQ(events, (std::vector<std::string>{"InstalledOn"})) << "the table form only marks";
  EXPECT_EQ(engine::Settings::GetString("Analytics_InstalledOn", ""), "EXISTS");
  EXPECT_EQ(engine::Settings::GetString("Analytics_Achievement_Stage15", ""), "EXISTS");
  // The typed values under the same prefix, and what a missing one reads as.
  EXPECT_EQ(AnalyticsManager::LoadInt("count"), -1);
  EXPECT_EQ(AnalyticsManager::LoadString("text"), "notExists");
  AnalyticsManager::Save("count", 7);
  AnalyticsManager::Save("text", std::string("seen"));
  EXPECT_EQ(AnalyticsManager::LoadInt("count"), 7);
  EXPECT_TRUE(AnalyticsManager::LoadExists("text"));
  engine::AppPaths::SetDataFolder(saved);
  engine::Settings::Reload();
}

}  // namespace
