#include <gtest/gtest.h>

#include "platform/AnalyticsManager.h"

namespace {

TEST(AnalyticsManagerTest, RoundDownIsAWholeNumberFloor) {
  struct Case {
    int value, significance, expected;
  };
  const Case cases[] = {
      {0, 10, 0},
      {9, 10, 0},
      {10, 10, 10},
      {37, 10, 30},
      {-1, 10, -10},
      {-10, 10, -10},
      {99999999, 10, 99999990},  // a float quotient would give 100000000
      {2147483647, 10, 2147483640},
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform::AnalyticsManager::RoundDown(c.value, c.significance), c.expected)
        << c.value << " / " << c.significance;
}

}  // namespace
