// The game's command line, arguments split at zero bytes: it parses into a command or a reason,
// never crashes, and a daily date it passes on is checked the same way every time: a date that
// reads is ten characters of digits with dashes at 4 and 7, and names a day of years 1 to 9999.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "gameplay/DailyChallengeDay.h"

namespace {
void CheckDate(const std::string& text) {
  const auto day = gameplay::DailyChallengeDay::ParseDate(text);
  if (!day) return;
  if (text.size() != 10) std::abort();
  for (size_t i = 0; i < text.size(); ++i)
    if ((i == 4 || i == 7) ? text[i] != '-' : (text[i] < '0' || text[i] > '9')) std::abort();
  static const int32_t kLast = *gameplay::DailyChallengeDay::DayNumber(9999, 12, 31);
  if (*day < 0 || *day > kLast) std::abort();
  if (gameplay::DailyChallengeDay::ParseDate(text) != day) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args(1);
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0)
      args.emplace_back();
    else
      args.back() += static_cast<char>(data[i]);
  }
  const auto cl = app::CommandLine::Parse(args);
  if (cl.error.empty() && cl.daily) CheckDate(*cl.daily);
  for (const auto& a : args) CheckDate(a);
  return 0;
}
