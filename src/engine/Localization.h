#pragma once
// The localisation tables: key -> text per language, the language in use and the event raised
// when it changes. Tables are JSON objects under assets/localization/<code>.json; the list of
// languages is assets/localization/languages.json (["zh-CHS", "zh-CHT", "en"]). Tables load on
// first use. Main thread only.
//
// A key missing from the table in use reads as its English text, else as the key itself; each
// missing key is logged once, so a gap in a translation shows up in the log, not as a crash.
#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"

namespace engine {

class Localization {
 public:
  static const std::vector<std::string>& SupportedLanguages();
  static bool IsLanguageSupported(const std::string& code);

  // The device's culture as the code of the table that serves it, or nothing when none does.
  // On the desktop the culture is the locale of the environment (LC_ALL, LC_MESSAGES, LANG):
  // "zh_CN" and "zh_SG" are served by "zh-CHS", "zh_TW", "zh_HK" and "zh_MO" by "zh-CHT", any
  // other by the table of its language ("en_US" by "en").
  static std::optional<std::string> DeviceCultureIfSupported();
  // Replaces the environment's culture ("" for none); nothing goes back to the environment.
  static void SetDeviceCulture(std::optional<std::string> culture);
  // The table code serving a culture name ("zh-TW", "en_GB.UTF-8"), or nothing.
  static std::optional<std::string> TableFor(const std::string& culture);

  // The language in use; the first supported language until one is chosen.
  static const std::string& CurrentLanguage();
  // Switches to a supported language and raises onLanguageChanged (also when it is the same
  // one, so every text refreshes); an unsupported code is logged and changes nothing.
  static bool ChangeLanguage(const std::string& code);

  static bool HasKey(const std::string& key);
  static bool HasKey(const std::string& key, const std::string& language);
  static std::string GetText(const std::string& key);
  // Every key of a language's table (tests check that the tables hold the same keys).
  static std::vector<std::string> Keys(const std::string& language);

  static Event<>& onLanguageChanged();

  // Forgets the loaded tables and the chosen language (tests, a changed asset root).
  static void Reset();
};

}  // namespace engine
