/*
 * Turns the legacy JSON record and loose keys of the settings store into a SaveData tree. Load
 * gathers plain values in a Working, loose keys first and the record second, and InjectBRQ1Save
 * then builds the tree from it. The parsing helpers throw ImportError on damaged text; Load
 * catches it and still builds a tree from what was read up to that point. Stage indices are
 * resolved through SaveContent::Current(), which has to be filled before Load, since without packs
 * no stage progress is imported. Deleting the old keys is a separate call that takes Load's
 * success flag.
 */
#include "core/save/SaveConverter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "core/logging/Logger.h"
#include "core/save/SaveContent.h"
#include "core/save/SaveJson.h"
#include "engine/Resources.h"
#include "engine/Settings.h"
#include "platform/AnalyticsManager.h"

namespace core {
namespace {
// These two lists together name the keys LoadLooseKeys reads, and RemoveLegacyKeys deletes by
// them. A key added there belongs in one of them too, or it stays in the store after the import.
const char* const kLooseKeys[] = {"TUTORIAL 10", "LastPlayedStage", "NeedRateNotififaction", "DCLS"};
const char* const kAchievementKeys[] = {"PlayCount", "JumpCount", "JumpUpCount", "DieCount",
                                        "JumpOverSpikeCount"};

struct ImportError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What the import has read so far, starting from the first generation's defaults.
struct Working {
  // Parallel lists indexed by legacy stage number. Their lengths may differ; the scores decide
  // which stages are imported.
  std::vector<std::int32_t> stageScores, stageTries;
  std::vector<float> stageRecords;
  std::int32_t dailyTries = 0;
  // This default survives only when reading stops before ARLS; a record that merely lacks ARLS
  // gives 0.
  std::int32_t dailyScore = 100;
  SaveDateTime dailyDate = SaveDateTime::MinValue();
  std::int32_t dailyLeaderboardScore = 0;
  std::vector<std::int32_t> ownedCharacters;
  std::int32_t usedCharacter = 0;
  std::int32_t coins = 0;
  bool tutorialCompleted = false;
  std::int32_t lastPlayedStage = 0;
  bool rateAllowed = true;
  bool interstitialsOff = false, unlockAll = false, premium = false;
  bool sound = true, voice = true;
  std::int32_t playCount = 0, jumpCount = 0, jumpUpCount = 0, dieCount = 0, jumpOverSpikeCount = 0;
};

std::string Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return std::string(s);
}

// The whole trimmed text has to be one 32-bit integer: " +42 " gives 42, while "", "12.5", "7x"
// and an overflowing number throw.
std::int32_t ParseInt(const std::string& text, const char* what) {
  const std::string t = Trim(text);
  // std::from_chars accepts no leading plus, so it is skipped here. A lone "+" is left in place
  // and fails to parse.
  const char* first = t.data() + (t.size() > 1 && t[0] == '+' ? 1 : 0);
  std::int32_t value = 0;
  auto [ptr, ec] = std::from_chars(first, t.data() + t.size(), value);
  if (t.empty() || ec != std::errc() || ptr != t.data() + t.size())
    throw ImportError(std::string(what) + " is not an integer");
  return value;
}

float ParseFloat(const std::string& text, const char* what) {
  const std::string t = Trim(text);
  float value = 0;
  auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  // std::from_chars also reads "inf" and "nan", which the isfinite test turns into errors.
  if (t.empty() || ec != std::errc() || ptr != t.data() + t.size() || !std::isfinite(value))
    throw ImportError(std::string(what) + " is not a number");
  return value;
}

// The text of a member, as the first generation stored it; numbers count as their text.
std::optional<std::string> Text(const SaveJsonValue& v) {
  if (v.type == SaveJsonValue::Type::String) return v.text;
  if (v.type == SaveJsonValue::Type::Integer) return std::to_string(v.integer);
  if (v.type == SaveJsonValue::Type::Number) {
    char buffer[32];
    // Without a format argument, to_chars writes the shortest text that reads back as the same
    // value, so 2.5 becomes "2.5" and 3.0 becomes "3".
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v.number);
    return std::string(buffer, end);
  }
  // Booleans, nulls, lists and objects have no text form here; Member then treats them like a
  // missing member.
  return std::nullopt;
}

std::optional<std::string> Member(const SaveJsonValue& record, const char* name) {
  std::optional<std::string> found;
  // The loop runs on after a match, so the last of several equal names wins, even when its value
  // has no text and resets the result to nothing.
  for (const auto& [key, value] : record.members)
    if (key == name) found = Text(value);
  return found;
}

// A list member holds a JSON array as text; its elements are read as texts.
std::optional<std::vector<std::string>> ListMember(const SaveJsonValue& record, const char* name) {
  auto text = Member(record, name);
  if (!text) return std::nullopt;
  // The text is wrapped as the value of a single member so that SaveJson::Parse gets an object.
  // The size check below rejects text that would close the list and add members, such as
  // [1],"x":[2].
  auto wrapped = SaveJson::Parse("{\"elem\":" + *text + "}");
  if (!wrapped || wrapped->members.size() != 1 ||
      wrapped->members[0].second.type != SaveJsonValue::Type::Array)
    throw ImportError(std::string(name) + " is not a JSON list");
  std::vector<std::string> items;
  for (const auto& item : wrapped->members[0].second.items) {
    auto t = Text(item);
    if (!t) throw ImportError(std::string(name) + " holds an element that is not a text");
    items.push_back(*t);
  }
  return items;
}

// The first `limit` elements; those past it describe nothing the game has and are not read.
template <class T, class F>
std::vector<T> Convert(const std::vector<std::string>& texts, F parse, const char* what,
                       size_t limit = SIZE_MAX) {
  std::vector<T> out;
  out.reserve(std::min(texts.size(), limit));
  // Texts past the limit are never parsed, so a malformed number there cannot fail the import.
  for (size_t i = 0; i < texts.size() && i < limit; ++i) out.push_back(parse(texts[i], what));
  return out;
}

// How many legacy stage indices name a stage of the registry's packs: index b is stage
// (b / S, b mod S), or (0, b) when S is 0; a pack shorter than S has gaps, left out later.
size_t LegacyStageBound(const SaveContent& content) {
  const auto& packs = content.levelPacks;
  // Has to come before the next line, which reads packs[0].
  if (packs.empty()) return 0;
  if (content.stagesInPack <= 0) return packs[0].size();
  // With 9 stages per pack and 3 packs the bound is 27, so indices 0 to 26 are kept.
  return static_cast<size_t>(content.stagesInPack) * packs.size();
}

// The loose keys are settings of their own: a damaged record does not make them unreadable.
void LoadLooseKeys(Working& w) {
  w.tutorialCompleted = engine::Settings::GetInt("TUTORIAL 10", 0) != 0;
  w.lastPlayedStage = engine::Settings::GetInt("LastPlayedStage", 0);
  w.rateAllowed = engine::Settings::GetInt("NeedRateNotififaction", 0) != 0;
  w.dailyLeaderboardScore = engine::Settings::GetInt("DCLS", 0);
  w.playCount = engine::Settings::GetInt("PlayCount", 0);
  w.jumpCount = engine::Settings::GetInt("JumpCount", 0);
  w.jumpUpCount = engine::Settings::GetInt("JumpUpCount", 0);
  w.dieCount = engine::Settings::GetInt("DieCount", 0);
  w.jumpOverSpikeCount = engine::Settings::GetInt("JumpOverSpikeCount", 0);
}

// The first damaged member throws and ends the reading, so the order here decides what survives. A
// bad LRLD, for instance, keeps the stage lists and daily values already stored but leaves
// characters and coins at Working's defaults.
void LoadBRQ1Save(const SaveJsonValue& record, Working& w, size_t stages) {
  Logger::Log("LoadBRQ1Save");
  // The latest character id and the version are read and not used.
  if (auto lcid = Member(record, "LCID")) ParseInt(*lcid, "LCID");
  if (auto records = ListMember(record, "HR2"))
    w.stageRecords = Convert<float>(*records, ParseFloat, "HR2", stages);
  if (auto scores = ListMember(record, "HS2")) {
    if (scores->size() > stages)
      Logger::LogWarning("LoadBRQ1Save: " + std::to_string(scores->size() - stages) +
                         " stage entries lie beyond the level packs and are left out");
    w.stageScores = Convert<std::int32_t>(*scores, ParseInt, "HS2", stages);
  } else {
    // Without scores the value from the loose key is dropped, which works only because
    // LoadLooseKeys has run before.
    w.lastPlayedStage = 0;
  }
  if (auto tries = ListMember(record, "HT2"))
    w.stageTries = Convert<std::int32_t>(*tries, ParseInt, "HT2", stages);
  if (auto arlt = Member(record, "ARLT")) w.dailyTries = ParseInt(*arlt, "ARLT");
  auto arls = Member(record, "ARLS");
  w.dailyScore = arls ? ParseInt(*arls, "ARLS") : 0;
  if (auto lrld = Member(record, "LRLD")) {
    auto date = SaveDateTime::ParseLenient(*lrld);
    if (!date) throw ImportError("LRLD is not a date");
    w.dailyDate = *date;
  } else {
    w.dailyDate = *SaveDateTime::FromCalendar(1950, 1, 1);
  }
  // The two helpers differ on a missing member: isOne takes it as false, onUnlessZero as true. For
  // both, text that is not an integer fails the import.
  auto isOne = [&](const char* name) {
    auto t = Member(record, name);
    return t && ParseInt(*t, name) == 1;
  };
  auto onUnlessZero = [&](const char* name) {
    auto t = Member(record, name);
    return !t || ParseInt(*t, name) == 1;
  };
  w.interstitialsOff = isOne("HIR");
  w.unlockAll = isOne("HIU");
  w.premium = isOne("IP");
  w.sound = onUnlessZero("ISE");
  w.voice = onUnlessZero("IVE");
  if (auto chars = ListMember(record, "CHARS"))
    w.ownedCharacters = Convert<std::int32_t>(*chars, ParseInt, "CHARS");
  if (auto used = Member(record, "USEDCHAR")) w.usedCharacter = ParseInt(*used, "USEDCHAR");
  auto coins = Member(record, "COINS");
  w.coins = coins ? ParseInt(*coins, "COINS") : 0;
}

SaveData InjectBRQ1Save(const Working& w) {
  Logger::Log("InjectBRQ1Save");
  SaveData save = SaveData::CreateEmpty();
  auto& daily = save.DailyChallenge();
  daily.percent = w.dailyScore;
  daily.lastLaunchTime = w.dailyDate.ToBinary();
  daily.progress.tries = w.dailyTries;

  const auto& content = SaveContent::Current();
  const std::int32_t S = content.stagesInPack;
  // With S = 9, index 13 becomes pack 1, level 4.
  auto stageOf = [S](std::int32_t b) {
    return S > 0 ? SaveData::LevelId{b / S, b % S} : SaveData::LevelId{0, b};
  };
  auto& player = save.Player();
  const auto& packs = content.levelPacks;
  // Convert cut the scores at LegacyStageBound, which keeps packs[id.levelPack] in range: with 2
  // packs and S = 9 the last index is 17, pack 1, level 8. This relies on the current SaveContent
  // being the same one Load used for the bound.
  for (size_t b = 0; b < w.stageScores.size(); ++b) {
    const auto id = stageOf(static_cast<std::int32_t>(b));
    // A pack shorter than the tuning's stages per pack has no stage at the index.
    if (id.levelNumber >= static_cast<std::int32_t>(packs[id.levelPack].size())) continue;
    auto& progress = save.GetProgressForLevel(id.levelPack, id.levelNumber);
    if (w.unlockAll) player.unlockedAll = true;
    const std::int32_t score = w.stageScores[b];
    // The entry was already created above, so a stage with score 0 is still present in the map,
    // with its default progress.
    if (score == 0) continue;
    // Legacy scores are whole percents and the tree holds fractions: 45 becomes 0.45.
    progress.percent = progress.bestPercent = static_cast<float>(score) / 100.0f;
    // Lists shorter than the scores leave the missing entries out.
    progress.tries = b < w.stageTries.size() ? w.stageTries[b] : 0;
    // Only the record position is skipped here; percent and tries are already stored.
    if (b >= w.stageRecords.size()) continue;
    // Rounds a fractional record up to a whole column: 12.3 gives 13, 12.0 stays 12.
    const auto column = static_cast<std::int32_t>(std::ceil(w.stageRecords[b]));
    std::optional<std::int32_t> height;
    if (content.targetHeightInLevel)
      height = content.targetHeightInLevel(packs[id.levelPack][id.levelNumber], column);
    // Reached both when no lookup function is set and when the level gave no height. The stage
    // then keeps its percent but gets no record.
    if (!height) {
      Logger::LogWarning("InjectBRQ1Save: level " + packs[id.levelPack][id.levelNumber] + " cannot be read");
      continue;
    }
    // Only lane 0 receives the record; lanes 1 and 2 keep their initial {-1, -1}.
    progress.recordsPerLane.Set(0, Position(column, *height));
  }
  player.lastPlayedStage = stageOf(w.lastPlayedStage);
  player.rateItSuppressed = !w.rateAllowed;
  player.dailyChallengeLeaderboardScore = w.dailyLeaderboardScore;
  player.removeAdsGiven = w.interstitialsOff;
  // Premium counts as both given and purchased, whereas HIR alone sets just the given flag.
  if (w.premium) player.removeAdsGiven = player.removeAdsPurchased = true;
  save.Settings().masterVolume = w.sound ? 1.0f : 0.0f;
  player.selectedCharacter = SaveConverter::GetBRQ2CharacterID(w.usedCharacter).value_or(CharacterId::Blob);
  // Starts an empty list on purpose: OwnedCharacters() would put Blob in it, but here Blob is
  // owned only if the legacy list names it.
  auto& owned = save.ownedCharacters.emplace();
  // A character is owned once, however often the legacy list names it.
  for (std::int32_t legacy : w.ownedCharacters) {
    auto id = SaveConverter::GetBRQ2CharacterID(legacy);
    if (!id)
      Logger::LogWarning("InjectBRQ1Save: legacy character " + std::to_string(legacy) + " is no character");
    else if (std::find(owned.begin(), owned.end(), SaveData::CharacterSave{*id}) == owned.end())
      owned.push_back({*id});
  }
  player.coins = w.coins;
  player.tutorialCompleted = w.tutorialCompleted;
  player.playCount = w.playCount;
  player.jumpCount = w.jumpCount;
  player.jumpOverSpikesCount = w.jumpOverSpikeCount;
  player.jumpUpCount = w.jumpUpCount;
  player.dieBySpikesCount = w.dieCount;
  return save;
}

void Report(const char* event) {
  platform::AnalyticsManager::LogEvent(event);
}
}  // namespace

bool SaveConverter::HasLegacySave() {
  return engine::Settings::GetString(legacyKey, "nodata") != "nodata";
}

// A missing record counts as success, yields a fresh tree and sends no analytics event.
SaveConverter::Result SaveConverter::Load() {
  const std::string text = engine::Settings::GetString(legacyKey, "nodata");
  if (text == "nodata") {
    Logger::Log("No first-generation save found");
    return {SaveData::CreateEmpty(), true};
  }
  Working w;
  // Outside the try block and ahead of the record, so these values reach the tree even when the
  // JSON is unreadable.
  LoadLooseKeys(w);
  bool succeeded = true;
  try {
    std::string error;
    auto record = SaveJson::Parse(text, &error);
    if (!record || record->type != SaveJsonValue::Type::Object)
      throw ImportError("the record is not a JSON object");
    LoadBRQ1Save(*record, w, LegacyStageBound(SaveContent::Current()));
  } catch (const std::exception& e) {
    // `w` keeps each member assigned before the throw, and the tree below is built from it.
    succeeded = false;
    Logger::LogError("BRQ1 mentés json hiba!");
    Logger::LogException(e);
    Report("brq1SaveConversionFailed");
  }
  if (succeeded) Report("brq1SaveConversionSucceded");
  return {InjectBRQ1Save(w), succeeded};
}

// Returns the result of saving the store.
bool SaveConverter::RemoveLegacyKeys(bool importSucceeded) {
  // The copy has to be made before the legacy key is deleted below.
  if (!importSucceeded)
    engine::Settings::SetString(unreadLegacyKey, engine::Settings::GetString(legacyKey, ""));
  engine::Settings::DeleteKey(legacyKey);
  for (const char* key : kLooseKeys) engine::Settings::DeleteKey(key);
  for (const char* key : kAchievementKeys) engine::Settings::DeleteKey(key);
  return engine::Settings::Save();
}

// A legacy name decides alone: if CharacterId lacks it, the result is empty and the number is not
// tried. An id without a legacy name, such as 13, is looked up by number.
std::optional<CharacterId> SaveConverter::GetBRQ2CharacterID(std::int32_t legacyId) {
  if (auto name = EnumName(static_cast<OldCharacterID>(legacyId))) return EnumFromName<CharacterId>(*name);
  return EnumFromInt<CharacterId>(legacyId);
}

void SaveConverter::ImitateBRQ1Save() {
  Logger::Log("Simulating a first-generation save");
  auto dummy = engine::Resources::LoadText("saveDummy");
  // Returns before any key is changed when the text is missing.
  if (!dummy) return;
  engine::Settings::SetInt("TUTORIAL 10", 1);
  engine::Settings::SetInt("DieCount", 230);
  engine::Settings::SetString(legacyKey, *dummy);
}

}  // namespace core
