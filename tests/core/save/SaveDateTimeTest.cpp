/*
 * Checks that a date value comes back unchanged from its 64-bit number and from its text form, and
 * that looser date text is read or refused. The tests share a fixture that pins the process time
 * zone, because a local value is written with that zone's offset. They run tables of cases, mostly
 * in both directions, so a change to one half of a conversion shows up against the other half.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "core/save/SaveDateTime.h"

namespace {
using core::DateTimeKind;
using core::SaveDateTime;

// Runs with the device in a fixed zone (UTC+8, no daylight saving) and restores the old one.
class FixedZone : public ::testing::Test {
 protected:
  // The old value is copied into a string before setenv runs, because the pointer from getenv may
  // not survive a change of the environment.
  void SetUp() override {
    if (const char* tz = std::getenv("TZ")) old_ = tz;
    // POSIX counts the offset westwards, so the minus sign in "CST-8" puts local time eight hours
    // ahead of UTC.
    setenv("TZ", "CST-8", 1);
    tzset();
  }
  void TearDown() override {
    // old_ has no value when TZ was not set before the test, and then the variable is removed
    // instead of being given some text.
    if (old_)
      setenv("TZ", old_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  std::optional<std::string> old_;
};

TEST_F(FixedZone, SixtyFourBitValuesKeepTicksAndKind) {
  const SaveDateTime wall = *SaveDateTime::FromCalendar(2024, 3, 10, 20, 30);
  struct Case {
    SaveDateTime value;
    bool negative;
  } cases[] = {
      {SaveDateTime::MinValue(), false},         {wall, false}, {{wall.ticks, DateTimeKind::Utc}, false},
      {{wall.ticks, DateTimeKind::Local}, true},  // local values are negative numbers
      {{-5, DateTimeKind::Local}, true},          // an instant just before year 1 in UTC
  };
  for (const auto& c : cases) {
    const std::int64_t binary = c.value.ToBinary();
    // The kind lives in the top bits: Local makes the number negative, Utc sets bit 62, and the
    // kind of FromCalendar values adds nothing, which is why MinValue gives 0.
    EXPECT_EQ(binary < 0, c.negative);
    EXPECT_EQ(SaveDateTime::FromBinary(binary), c.value);
  }
  EXPECT_EQ(SaveDateTime::MinValue().ToBinary(), 0);
  EXPECT_EQ(SaveDateTime({wall.ticks, DateTimeKind::Utc}).ToBinary(),
            static_cast<std::int64_t>(wall.ticks | (1LL << 62)));
  // A local value holds its UTC instant; its wall clock here is eight hours later.
  EXPECT_EQ(SaveDateTime({wall.ticks, DateTimeKind::Local}).LocalWallTicks(),
            wall.ticks + 8 * 36'000'000'000LL);
}

TEST_F(FixedZone, RoundTripTextForms) {
  // The last argument counts ticks of 100 nanoseconds, so 7'000'000 is 0.7 seconds and prints as
  // ".7000000".
  const SaveDateTime wall = *SaveDateTime::FromCalendar(2021, 2, 3, 4, 5, 6, 7'000'000);
  struct Case {
    SaveDateTime value;
    const char* text;
  } cases[] = {
      {SaveDateTime::MinValue(), "0001-01-01T00:00:00.0000000"},
      {wall, "2021-02-03T04:05:06.7000000"},
      {{wall.ticks, DateTimeKind::Utc}, "2021-02-03T04:05:06.7000000Z"},
      {{wall.ticks, DateTimeKind::Local}, "2021-02-03T12:05:06.7000000+08:00"},
      {*SaveDateTime::FromCalendar(9999, 12, 31, 23, 59, 59, 9'999'999), "9999-12-31T23:59:59.9999999"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.value.ToRoundTripString(), c.text);
    EXPECT_EQ(SaveDateTime::ParseRoundTrip(c.text), c.value) << c.text;
  }
  // Another zone's offset names the same instant, held as a local value.
  EXPECT_EQ(SaveDateTime::ParseRoundTrip("2021-02-03T06:05:06.7000000+02:00"),
            (SaveDateTime{wall.ticks, DateTimeKind::Local}));
  // Refused in turn: empty text, a day February lacks, a missing time, hour 24, an offset that
  // moves the first midnight of year 1 to 19:00 the day before, eight fraction digits, and text
  // after the Z.
  for (const char* bad :
       {"", "2021-02-30T00:00:00.0000000", "2021-02-03", "2021-02-03T24:00:00", "0001-01-01T00:00:00+05:00",
        "2021-02-03T04:05:06.12345678", "2021-02-03T04:05:06Zjunk"})
    EXPECT_FALSE(SaveDateTime::ParseRoundTrip(bad)) << bad;
}

// Slashed dates with the year last are read month first, so 5/4/2019 is 4 May. 12 AM becomes hour
// 0, spaces at the ends are ignored, and a two-digit year is refused.
TEST_F(FixedZone, LenientDatesOfTheFirstGeneration) {
  struct Case {
    const char* text;
    std::optional<SaveDateTime> value;
  } cases[] = {
      {"2019-05-04", SaveDateTime::FromCalendar(2019, 5, 4)},
      {"2019-05-04 13:14:15", SaveDateTime::FromCalendar(2019, 5, 4, 13, 14, 15)},
      {"5/4/2019 1:14:15 PM", SaveDateTime::FromCalendar(2019, 5, 4, 13, 14, 15)},
      {"5/4/2019 12:00:00 AM", SaveDateTime::FromCalendar(2019, 5, 4, 0)},
      {"2019/5/4", SaveDateTime::FromCalendar(2019, 5, 4)},
      {" 2019-05-04T00:00:00 ", SaveDateTime::FromCalendar(2019, 5, 4)},
      {"yesterday", std::nullopt},
      {"13/45/2019", std::nullopt},
      {"5/4/19", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(SaveDateTime::ParseLenient(c.text), c.value) << c.text;
}

}  // namespace
