/*
 * Language tables live in one function-local state that the first query fills from JSON, and
 * lookups then read it without touching resources again. Text lookup tries the current language,
 * then "en", then falls back to the key. Culture matching is separate: it maps a locale name to a
 * table code but does not switch language, so a caller passes the result to ChangeLanguage.
 */
#include "engine/Localization.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

#include "engine/EngineLog.h"
#include "engine/Resources.h"

namespace engine {
namespace {
struct State {
  bool loaded = false;
  std::vector<std::string> languages;
  std::map<std::string, std::map<std::string, std::string>> tables;
  std::string current;
  bool cultureOverridden = false;
  std::optional<std::string> culture;
  // Holds "language:key" entries already warned about, so the same gap is logged again under
  // another language.
  std::set<std::string> reported;
};

State& S() {
  static State state;
  return state;
}

void EnsureLoaded() {
  State& s = S();
  if (s.loaded) return;
  // Set before reading, so a failed load is not retried at every query; only Reset allows another
  // attempt.
  s.loaded = true;
  if (auto list = Resources::LoadJson("localization/languages"); list && list->is_array())
    for (const auto& code : *list)
      if (code.is_string()) s.languages.push_back(code.get<std::string>());
  if (s.languages.empty()) {
    EngineLog::Warning("localization: no language list; texts show their keys");
    return;
  }
  for (const auto& code : s.languages) {
    // Creates the table before its file is read, so a listed language with an unreadable file
    // stays supported with an empty table.
    auto& table = s.tables[code];
    auto json = Resources::LoadJson("localization/" + code);
    if (!json || !json->is_object()) {
      EngineLog::Warning("localization: the table " + code + " cannot be read");
      continue;
    }
    for (const auto& [key, value] : json->items())
      if (value.is_string()) table[key] = value.get<std::string>();
  }
  if (s.current.empty()) s.current = s.languages.front();
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::optional<std::string> EnvironmentCulture() {
  // The first variable that is set and not empty wins: with LC_ALL="" and LANG="de_DE" the result
  // is "de_DE".
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = std::getenv(name); v && *v) return std::string(v);
  return std::nullopt;
}
}  // namespace

const std::vector<std::string>& Localization::SupportedLanguages() {
  EnsureLoaded();
  return S().languages;
}

bool Localization::IsLanguageSupported(const std::string& code) {
  const auto& list = SupportedLanguages();
  return std::find(list.begin(), list.end(), code) != list.end();
}

// An exact code is returned at once. Otherwise encoding and modifier are cut and case and
// separators evened out: "en_GB.UTF-8" becomes "en-gb", matches no code, and its language part
// "en" finds the "en" table.
std::optional<std::string> Localization::TableFor(const std::string& culture) {
  if (IsLanguageSupported(culture)) return culture;
  // "zh_CN.UTF-8@x" -> "zh-cn"
  std::string c = Lower(culture.substr(0, culture.find_first_of(".@")));
  std::replace(c.begin(), c.end(), '_', '-');
  // "C" and "POSIX" name no language, so "C.UTF-8" yields nothing.
  if (c.empty() || c == "c" || c == "posix") return std::nullopt;
  auto pick = [](const char* code) -> std::optional<std::string> {
    if (IsLanguageSupported(code)) return std::string(code);
    return std::nullopt;
  };
  const std::string language = c.substr(0, c.find('-'));
  if (language == "zh") {
    // Script or region decides here, since both tables share the language "zh": "zh_TW" becomes
    // "zh-tw" and picks "zh-CHT", while plain "zh" picks "zh-CHS".
    const bool traditional = c.find("hant") != std::string::npos || c.ends_with("-tw") ||
                             c.ends_with("-hk") || c.ends_with("-mo") || c == "zh-cht";
    return pick(traditional ? "zh-CHT" : "zh-CHS");
  }
  for (const auto& code : SupportedLanguages())
    if (Lower(code) == c || Lower(code) == language) return code;
  return std::nullopt;
}

std::optional<std::string> Localization::DeviceCultureIfSupported() {
  const State& s = S();
  // An override holding nullopt still counts, and hides the environment.
  const auto culture = s.cultureOverridden ? s.culture : EnvironmentCulture();
  if (!culture || culture->empty()) return std::nullopt;
  return TableFor(*culture);
}

void Localization::SetDeviceCulture(std::optional<std::string> culture) {
  S().cultureOverridden = true;
  S().culture = std::move(culture);
}

const std::string& Localization::CurrentLanguage() {
  EnsureLoaded();
  return S().current;
}

bool Localization::ChangeLanguage(const std::string& code) {
  if (!IsLanguageSupported(code)) {
    EngineLog::Warning("localization: no table for the language \"" + code + "\"");
    return false;
  }
  // Stored before the event is raised, so handlers that call GetText already read the new
  // language.
  S().current = code;
  onLanguageChanged().Raise();
  return true;
}

// Looks only in the current table, so this can be false for a key that GetText still shows in
// English.
bool Localization::HasKey(const std::string& key) {
  return HasKey(key, CurrentLanguage());
}

bool Localization::HasKey(const std::string& key, const std::string& language) {
  EnsureLoaded();
  auto table = S().tables.find(language);
  return table != S().tables.end() && table->second.count(key) > 0;
}

std::string Localization::GetText(const std::string& key) {
  EnsureLoaded();
  State& s = S();
  for (const std::string& language : {s.current, std::string("en")}) {
    auto table = s.tables.find(language);
    if (table == s.tables.end()) continue;
    if (auto it = table->second.find(key); it != table->second.end()) {
      // The insert succeeds only once per language and key, which keeps a text fetched every frame
      // from flooding the log.
      if (language != s.current && s.reported.insert(s.current + ":" + key).second)
        EngineLog::Warning("localization: \"" + key + "\" is missing from " + s.current +
                           "; showing English");
      return it->second;
    }
  }
  if (s.reported.insert(s.current + ":" + key).second)
    EngineLog::Warning("localization: no text for \"" + key + "\" in " + s.current);
  return key;
}

std::vector<std::string> Localization::Keys(const std::string& language) {
  EnsureLoaded();
  std::vector<std::string> out;
  if (auto table = S().tables.find(language); table != S().tables.end())
    for (const auto& [key, text] : table->second) out.push_back(key);
  return out;
}

Event<>& Localization::onLanguageChanged() {
  static Event<> event;
  return event;
}

// The culture override is carried across the wipe, and subscribers stay because the event lives
// outside State.
void Localization::Reset() {
  State& s = S();
  const bool overridden = s.cultureOverridden;
  const auto culture = s.culture;
  s = State{};
  s.cultureOverridden = overridden;
  s.culture = culture;
}

}  // namespace engine
