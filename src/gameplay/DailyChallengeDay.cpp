/*
 * Turns a calendar date into a day number and that number into the challenge data of the day.
 * LoadSettings reads the packaged lists, ParseDate checks the text and hands its parts to
 * DayNumber, and ForDay seeds a generator with the number to pick one setting. There is no shared
 * state, so equal inputs give equal data. The order of the settings within a list matters, because
 * the draw is an index into it.
 */
#include "gameplay/DailyChallengeDay.h"

#include <charconv>

#include "core/ids/EnumNames.h"
#include "core/logging/Logger.h"
#include "engine/Resources.h"

namespace gameplay {

namespace {
// A missing key or a value that is not an array gives an empty list, which LoadSettings then fills
// with a default. Entries that are not objects are skipped, and absent fields read as 0. A field
// of the wrong type makes the JSON library throw.
std::vector<DailyChallengeDay::Setting> ReadList(const nlohmann::ordered_json& data, const char* key) {
  std::vector<DailyChallengeDay::Setting> out;
  auto it = data.find(key);
  if (it == data.end() || !it->is_array()) return out;
  for (const auto& entry : *it) {
    if (!entry.is_object()) continue;
    DailyChallengeDay::Setting s;
    s.easyWeight = entry.value("easyWeight", 0.0f);
    s.mediumWeight = entry.value("mediumWeight", 0.0f);
    s.hardWeight = entry.value("hardWeight", 0.0f);
    s.numberOfTiles = entry.value("numberOfTiles", 0);
    out.push_back(s);
  }
  return out;
}
}  // namespace

DailyChallengeDay::Settings DailyChallengeDay::LoadSettings() {
  Settings settings;
  if (auto data = engine::Resources::LoadJson(kDataResource); data && data->is_object()) {
    // A throw ends the reading at that list: lists already read are kept, while the failing one
    // and those after it stay empty and get the default below.
    try {
      settings.easySettings = ReadList(*data, "easySettings");
      settings.mediumSettings = ReadList(*data, "mediumSettings");
      settings.hardSettings = ReadList(*data, "hardSettings");
    } catch (const std::exception& e) {
      core::Logger::LogException(e);
    }
  }
  // Each list holds at least one setting.
  for (auto* list : {&settings.easySettings, &settings.mediumSettings, &settings.hardSettings}) {
    if (list->empty()) {
      core::Logger::LogError(std::string("Daily settings missing in \"") + kDataResource +
                             "\"; a default is used");
      // The default draws from the easy sections alone and asks for 120 tiles.
      list->push_back(Setting{1, 0, 0, 120});
    }
  }
  return settings;
}

std::optional<int32_t> DailyChallengeDay::DayNumber(int32_t year, int32_t month, int32_t day) {
  // The month must be checked before it indexes the table of month lengths. The upper end of the
  // day is tested once the month's length is known.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return std::nullopt;
  auto leap = [](int32_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; };
  static const int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const int32_t inMonth = kDays[month - 1] + (month == 2 && leap(year) ? 1 : 0);
  if (day > inMonth) return std::nullopt;
  const int32_t y = year - 1;
  // Counts the days of the completed years, with a leap day for each fourth year, less the
  // centuries, plus each 400th year. For 2024-03-01, y is 2023: 738395 + 505 - 20 + 5 = 738885.
  // January and a leap February add 60 and the day adds 0, giving 738945.
  int32_t days = y * 365 + y / 4 - y / 100 + y / 400;
  for (int32_t m = 1; m < month; ++m) days += kDays[m - 1] + (m == 2 && leap(year) ? 1 : 0);
  return days + day - 1;
}

std::optional<int32_t> DailyChallengeDay::ParseDate(const std::string& text) {
  // The fixed length and dash positions are checked first, so the reads below stay inside the
  // text.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  auto number = [&](size_t from, size_t length) -> std::optional<int32_t> {
    int32_t v = 0;
    const char* begin = text.data() + from;
    auto [end, ec] = std::from_chars(begin, begin + length, v);
    // Parsing has to use up the whole field, so "1x" is refused although it starts with a number.
    // A minus sign does parse, and DayNumber then rejects the negative value.
    if (ec != std::errc() || end != begin + length) return std::nullopt;
    return v;
  };
  auto y = number(0, 4), m = number(5, 2), d = number(8, 2);
  if (!y || !m || !d) return std::nullopt;
  return DayNumber(*y, *m, *d);
}

DailyChallengeDay::Setting DailyChallengeDay::GetRandomSetting(core::SeededRandom& random,
                                                               DailyChallengeDifficulty difficulty,
                                                               const Settings& settings) {
  // A difficulty other than Hard or Medium uses the easy list.
  const auto& list = difficulty == DailyChallengeDifficulty::Hard     ? settings.hardSettings
                     : difficulty == DailyChallengeDifficulty::Medium ? settings.mediumSettings
                                                                      : settings.easySettings;
  // An empty list returns the default setting, which has 0 tiles, and takes no draw.
  if (list.empty()) return Setting{};
  return list[static_cast<size_t>(random.Next(static_cast<int32_t>(list.size())))];
}

DailyChallengeData DailyChallengeDay::ForDay(int32_t dayNumber, DailyChallengeDifficulty difficulty,
                                             const Settings& settings,
                                             const core::DailyCoinsConfig& coinsConfig) {
  core::Logger::Log("Seed: " + std::to_string(dayNumber));
  // This generator lives just for the choice of setting. DailyChallengeBuilder seeds its own from
  // the data, so its draws start over instead of continuing from here.
  core::SeededRandom random(dayNumber);
  const Setting setting = GetRandomSetting(random, difficulty, settings);
  // The coin count depends on the difficulty alone and takes no draw. A value outside the three
  // named ones gives 0 coins.
  const int32_t coins = difficulty == DailyChallengeDifficulty::Hard     ? coinsConfig.hardCoins
                        : difficulty == DailyChallengeDifficulty::Medium ? coinsConfig.mediumCoins
                        : difficulty == DailyChallengeDifficulty::Easy   ? coinsConfig.easyCoins
                                                                         : 0;
  core::Logger::Log("Difficulty for today: " + std::string(core::EnumName(difficulty).value_or("")));
  core::Logger::Log("Setting for today: easyWeight: " + core::TextForm(setting.easyWeight) +
                    ", mediumWeight: " + core::TextForm(setting.mediumWeight) + ", hardWeight: " +
                    core::TextForm(setting.hardWeight) + ", tiles: " + std::to_string(setting.numberOfTiles) +
                    ", coins: " + std::to_string(coins));
  return DailyChallengeData{dayNumber,          setting.easyWeight,    setting.mediumWeight,
                            setting.hardWeight, setting.numberOfTiles, coins,
                            difficulty};
}

}  // namespace gameplay
