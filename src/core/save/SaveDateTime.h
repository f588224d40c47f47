#pragma once
// Date-times as the save keeps them: 100-nanosecond ticks since 00:00 on 1 January of year 1
// with a kind (unspecified, UTC, local). Two stored forms: the 64-bit value (bits 0-61 ticks,
// bit 62 UTC, bit 63 local; a local value carries its instant in UTC) and the round-trip text
// "2024-03-05T10:20:30.1234567+08:00". A local value is held as its UTC instant, so converting
// it back and forth never meets an ambiguous wall-clock hour.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

enum class DateTimeKind : std::int32_t { Unspecified = 0, Utc = 1, Local = 2 };

struct SaveDateTime {
  static constexpr std::int64_t TicksPerSecond = 10'000'000;
  static constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;
  static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
  static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

  std::int64_t ticks = 0;  // wall-clock ticks, or for Local the UTC instant's ticks
  DateTimeKind kind = DateTimeKind::Unspecified;

  friend bool operator==(const SaveDateTime&, const SaveDateTime&) = default;

  static SaveDateTime MinValue() { return {}; }
  // The device's current local date-time.
  static SaveDateTime Now();
  // An unspecified value from calendar fields (no range check beyond what the fields allow).
  static std::optional<SaveDateTime> FromCalendar(int year, int month, int day, int hour = 0, int minute = 0,
                                                  int second = 0, std::int64_t fractionTicks = 0);

  static SaveDateTime FromBinary(std::int64_t value);
  std::int64_t ToBinary() const;

  // The wall clock of the device's time zone for Local and UTC values, the ticks as they are
  // for unspecified ones.
  std::int64_t LocalWallTicks() const;

  std::string ToRoundTripString() const;
  // The round-trip form, with 0 to 7 fraction digits; an offset yields a Local value.
  static std::optional<SaveDateTime> ParseRoundTrip(std::string_view text);
  // Round-trip form, or a date with an optional time as "yyyy-M-d", "yyyy/M/d" or "M/d/yyyy",
  // the time "H:mm[:ss]" with an optional AM/PM.
  static std::optional<SaveDateTime> ParseLenient(std::string_view text);

  // Offset of the device's time zone at a UTC instant, in ticks.
  static std::int64_t LocalOffsetTicks(std::int64_t utcTicks);
};

}  // namespace core
