/*
 * Counts time in ticks of 100 nanoseconds from the start of year 1 and converts such counts to and
 * from calendar fields, a packed 64-bit number and text. The kind decides what the count means:
 * for Utc and Local it is the UTC instant, and for Unspecified it is a bare wall clock. Calendar
 * work runs through the two day-count helpers, and every parsed date passes FromCalendar's range
 * checks. The two parsers move one Reader through the text and share ParseIso; each must itself
 * check that nothing is left over.
 */
#include "core/save/SaveDateTime.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace core {
namespace {
// The low 62 bits hold the tick count and the top two the kind, so neither can disturb the other
// when packed.
constexpr std::uint64_t TicksMask = 0x3FFF'FFFF'FFFF'FFFFull;
constexpr std::uint64_t UtcBit = 1ull << 62;
constexpr std::uint64_t LocalBit = 1ull << 63;
constexpr std::int64_t TicksCeiling = static_cast<std::int64_t>(UtcBit);

// Days since 1970-01-01 of a proleptic Gregorian date.
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // The year is taken to begin in March, so a leap day falls at its end and shifts no later month.
  // January and February belong to the year before: 1970-01-01 becomes year 1969, day 306.
  y -= m <= 2;
  // Division truncates toward zero, so negative years are shifted first to land in the right
  // 400-year block: year -1 gives block -1, not 0.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // The 153/5 step gives the days before a month counted from March: 31 for April, 61 for May.
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
  std::int64_t year;
  unsigned month, day;
};

// The inverse of DaysFromCivil, using the same March-based year and 400-year blocks of 146097
// days.
constexpr Civil CivilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Leap days are taken out before dividing by 365. Day 1460 is the leap day that closes the
  // fourth year: 1460 - 1 = 1459 gives year 3, where a plain division would give 4.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2), m, d};
}

constexpr std::int64_t DaysBeforeYearOne = -DaysFromCivil(1, 1, 1);  // 719162

bool IsLeap(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}
// The month indexes the table directly, so it must already be known to lie in 1 to 12.
int DaysInMonth(int y, int m) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// Rounds down where plain division rounds toward zero: -1 by 10 gives -1, not 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

bool InRange(std::int64_t ticks) {
  return ticks >= 0 && ticks <= SaveDateTime::MaxTicks;
}

// A cursor over text for the small parsers below.
struct Reader {
  std::string_view text;
  size_t at = 0;
  bool Done() const { return at >= text.size(); }
  // The end of the text reads as a null character, so Take fails there for any ordinary character
  // without a separate check.
  char Peek() const { return Done() ? '\0' : text[at]; }
  bool Take(char c) {
    if (Peek() != c) return false;
    ++at;
    return true;
  }
  // Between minDigits and maxDigits decimal digits.
  std::optional<std::int64_t> Number(int minDigits, int maxDigits, int* count = nullptr) {
    // Digits beyond maxDigits stay unread for the caller to trip over. On failure the digits
    // already read stay consumed, so a caller that wants another attempt must reset the position
    // itself.
    std::int64_t value = 0;
    int n = 0;
    while (n < maxDigits && !Done() && text[at] >= '0' && text[at] <= '9') {
      value = value * 10 + (text[at] - '0');
      ++at;
      ++n;
    }
    if (count) *count = n;
    if (n < minDigits) return std::nullopt;
    return value;
  }
  void SkipSpaces() {
    while (!Done() && (text[at] == ' ' || text[at] == '\t')) ++at;
  }
};

// Scales one to seven digits to ticks: ".5" gives 5000000 and ".0000001" gives 1. An eighth digit
// is left unread, which makes the whole parse fail.
std::optional<std::int64_t> Fraction(Reader& r) {
  int digits = 0;
  auto f = r.Number(1, 7, &digits);
  if (!f) return std::nullopt;
  std::int64_t value = *f;
  for (int i = digits; i < 7; ++i) value *= 10;
  return value;
}
}  // namespace

SaveDateTime SaveDateTime::Now() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  const auto ticks =
      std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(since);
  // The count is the UTC instant even though the kind is Local; the zone offset is added only when
  // a wall clock is asked for.
  return {UnixEpochTicks + ticks.count(), DateTimeKind::Local};
}

std::optional<SaveDateTime> SaveDateTime::FromCalendar(int year, int month, int day, int hour, int minute,
                                                       int second, std::int64_t fractionTicks) {
  // The month is tested before DaysInMonth uses it as an index, so the order of these conditions
  // matters. A second of 60 is refused.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
      hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || fractionTicks < 0 ||
      fractionTicks >= TicksPerSecond)
    return std::nullopt;
  const std::int64_t days =
      DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + DaysBeforeYearOne;
  const std::int64_t ticks =
      days * TicksPerDay + ((hour * 60 + minute) * 60LL + second) * TicksPerSecond + fractionTicks;
  return SaveDateTime{ticks, DateTimeKind::Unspecified};
}

SaveDateTime SaveDateTime::FromBinary(std::int64_t value) {
  const auto bits = static_cast<std::uint64_t>(value);
  auto ticks = static_cast<std::int64_t>(bits & TicksMask);
  // The local bit is tested first, so it decides the kind when both top bits are set.
  if (bits & LocalBit) {
    // A local instant just before year 1 in UTC was stored wrapped by 2^62.
    if (ticks > TicksCeiling - TicksPerDay) ticks -= TicksCeiling;
    return {ticks, DateTimeKind::Local};
  }
  return {ticks, (bits & UtcBit) ? DateTimeKind::Utc : DateTimeKind::Unspecified};
}

std::int64_t SaveDateTime::ToBinary() const {
  if (kind == DateTimeKind::Local) {
    // A negative count cannot fit in 62 unsigned bits, so it is stored plus 2^62: -1 becomes 2^62
    // - 1, which FromBinary recognises as lying in the last day below the ceiling and turns back
    // into -1.
    std::int64_t stored = ticks < 0 ? ticks + TicksCeiling : ticks;
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(stored) & TicksMask) | LocalBit);
  }
  const auto raw = static_cast<std::uint64_t>(ticks) & TicksMask;
  return static_cast<std::int64_t>(kind == DateTimeKind::Utc ? raw | UtcBit : raw);
}

std::int64_t SaveDateTime::LocalOffsetTicks(std::int64_t utcTicks) {
  // Rounding down matters before 1970: half a second before the epoch belongs to second -1, not
  // second 0.
  const std::time_t seconds = static_cast<std::time_t>(FloorDiv(utcTicks - UnixEpochTicks, TicksPerSecond));
  std::tm local{};
  if (!::localtime_r(&seconds, &local)) return 0;
  // The offset is the one in force at that instant, daylight saving included, so it must be looked
  // up per value and not kept.
  return static_cast<std::int64_t>(local.tm_gmtoff) * TicksPerSecond;
}

std::int64_t SaveDateTime::LocalWallTicks() const {
  if (kind == DateTimeKind::Unspecified) return ticks;
  return ticks + LocalOffsetTicks(ticks);
}

std::string SaveDateTime::ToRoundTripString() const {
  std::int64_t offset = kind == DateTimeKind::Local ? LocalOffsetTicks(ticks) : 0;
  std::int64_t wall = ticks + offset;
  // Adding the offset can push an instant near either end out of the calendar; the wall clock is
  // held to the nearest end so that the year keeps four digits.
  if (wall < 0) wall = 0;
  if (wall > MaxTicks) wall = MaxTicks;
  const std::int64_t days = wall / TicksPerDay;
  const std::int64_t inDay = wall % TicksPerDay;
  const Civil date = CivilFromDays(days - DaysBeforeYearOne);
  const std::int64_t secondsInDay = inDay / TicksPerSecond;
  char out[48];
  int n = std::snprintf(
      out, sizeof out, "%04lld-%02u-%02uT%02lld:%02lld:%02lld.%07lld", static_cast<long long>(date.year),
      date.month, date.day, static_cast<long long>(secondsInDay / 3600),
      static_cast<long long>(secondsInDay / 60 % 60), static_cast<long long>(secondsInDay % 60),
      static_cast<long long>(inDay % TicksPerSecond));
  std::string text(out, static_cast<size_t>(n));
  if (kind == DateTimeKind::Utc) {
    text += 'Z';
  } else if (kind == DateTimeKind::Local) {
    const std::int64_t minutes = offset / (60 * TicksPerSecond);
    // The sign is written apart from the digits, as a negative count would give negative
    // remainders: -330 minutes becomes "-05:30".
    const std::int64_t absMinutes = minutes < 0 ? -minutes : minutes;
    n = std::snprintf(out, sizeof out, "%c%02lld:%02lld", minutes < 0 ? '-' : '+',
                      static_cast<long long>(absMinutes / 60), static_cast<long long>(absMinutes % 60));
    text.append(out, static_cast<size_t>(n));
  }
  return text;
}

namespace {
// "yyyy-MM-ddTHH:mm:ss[.f...]" and what follows it.
std::optional<SaveDateTime> ParseIso(Reader& r, bool allowSpace, bool allowDateOnly) {
  // The ending sets the kind: 'Z' gives Utc, an offset gives Local, and neither gives Unspecified.
  // Text after that is not looked at here, so callers must test Done().
  auto year = r.Number(4, 4);
  if (!year || !r.Take('-')) return std::nullopt;
  auto month = r.Number(1, 2);
  if (!month || !r.Take('-')) return std::nullopt;
  auto day = r.Number(1, 2);
  if (!day) return std::nullopt;
  std::int64_t hour = 0, minute = 0, second = 0, fraction = 0;
  if (r.Take('T') || (allowSpace && r.Take(' '))) {
    auto h = r.Number(1, 2);
    if (!h || !r.Take(':')) return std::nullopt;
    auto m = r.Number(2, 2);
    if (!m) return std::nullopt;
    hour = *h;
    minute = *m;
    if (r.Take(':')) {
      auto s = r.Number(2, 2);
      if (!s) return std::nullopt;
      second = *s;
      if (r.Take('.')) {
        auto f = Fraction(r);
        if (!f) return std::nullopt;
        fraction = *f;
      }
    }
  } else if (!allowDateOnly) {
    return std::nullopt;
  }
  auto wall = SaveDateTime::FromCalendar(static_cast<int>(*year), static_cast<int>(*month),
                                         static_cast<int>(*day), static_cast<int>(hour),
                                         static_cast<int>(minute), static_cast<int>(second), fraction);
  if (!wall) return std::nullopt;
  if (r.Take('Z')) return SaveDateTime{wall->ticks, DateTimeKind::Utc};
  const char sign = r.Peek();
  if (sign == '+' || sign == '-') {
    ++r.at;
    auto oh = r.Number(2, 2);
    if (!oh || !r.Take(':')) return std::nullopt;
    auto om = r.Number(2, 2);
    if (!om || *oh > 14 || *om > 59) return std::nullopt;
    const std::int64_t offset =
        ((*oh * 60) + *om) * 60 * SaveDateTime::TicksPerSecond * (sign == '-' ? -1 : 1);
    // The text holds the wall clock at the given offset, so the offset is subtracted to reach UTC:
    // 08:00 with +08:00 is 00:00 UTC. The original offset is not kept.
    const std::int64_t utc = wall->ticks - offset;
    // Only instants whose wall clock here is a date-time too.
    if (!InRange(utc) || !InRange(utc + SaveDateTime::LocalOffsetTicks(utc))) return std::nullopt;
    return SaveDateTime{utc, DateTimeKind::Local};
  }
  return wall;
}
}  // namespace

// Strict form: a time part is required, and spaces or trailing text make it fail.
std::optional<SaveDateTime> SaveDateTime::ParseRoundTrip(std::string_view text) {
  Reader r{text};
  auto value = ParseIso(r, false, false);
  if (!value || !r.Done()) return std::nullopt;
  return value;
}

std::optional<SaveDateTime> SaveDateTime::ParseLenient(std::string_view text) {
  Reader r{text};
  r.SkipSpaces();
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  // Only the end was trimmed, so the position stays valid. For text of spaces alone it lies past
  // the end, which Done() also counts as finished.
  r.text = text;
  const size_t start = r.at;
  if (auto iso = ParseIso(r, true, true); iso && r.Done()) return iso;
  // The ISO attempt may have consumed the year, so the slash forms start again from the first
  // character.
  r.at = start;
  // "yyyy/M/d" or "M/d/yyyy".
  auto first = r.Number(1, 4);
  if (!first || !r.Take('/')) return std::nullopt;
  auto second = r.Number(1, 2);
  if (!second || !r.Take('/')) return std::nullopt;
  int digits = 0;
  auto third = r.Number(1, 4, &digits);
  if (!third) return std::nullopt;
  std::int64_t year, month, day;
  // A first number above 31 can be neither month nor day, so it is the year: "2025/1/31".
  // Otherwise the order is month, day, year, and the year needs four digits, so "1/31/25" is
  // refused.
  if (*first > 31) {
    year = *first, month = *second, day = *third;
  } else {
    if (digits != 4) return std::nullopt;
    month = *first, day = *second, year = *third;
  }
  std::int64_t hour = 0, minute = 0, sec = 0;
  r.SkipSpaces();
  if (!r.Done()) {
    auto h = r.Number(1, 2);
    if (!h || !r.Take(':')) return std::nullopt;
    auto m = r.Number(2, 2);
    if (!m) return std::nullopt;
    hour = *h, minute = *m;
    if (r.Take(':')) {
      auto s = r.Number(2, 2);
      if (!s) return std::nullopt;
      sec = *s;
    }
    r.SkipSpaces();
    if (!r.Done()) {
      const std::string_view rest = r.text.substr(r.at);
      const bool pm = rest == "PM" || rest == "pm";
      if (!pm && rest != "AM" && rest != "am") return std::nullopt;
      if (hour < 1 || hour > 12) return std::nullopt;
      // Twelve counts as zero before the half-day is added: 12 AM gives 0, 12 PM gives 12 and 3 PM
      // gives 15.
      hour = hour % 12 + (pm ? 12 : 0);
    }
  }
  // The fields have only been limited by digit count so far; impossible dates such as 2/30/2025
  // are turned away here. The result is Unspecified, as these forms carry no zone.
  return FromCalendar(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day),
                      static_cast<int>(hour), static_cast<int>(minute), static_cast<int>(sec));
}

}  // namespace core
