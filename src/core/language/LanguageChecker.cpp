/*
 * Searches a language tag for script and region parts to tell which Chinese script it means, with
 * Unknown as the answer for a null or unmatched tag.
 */
#include "core/language/LanguageChecker.h"

namespace core {

std::string LanguageChecker::GetCurrentLanguage() {
  return "";
}

LanguageChecker::ChineseLanguageType LanguageChecker::GetChineseLanguageType() {
  const std::string tag = GetCurrentLanguage();
  return Classify(&tag);
}

LanguageChecker::ChineseLanguageType LanguageChecker::Classify(const std::string* tag) {
  if (!tag) return ChineseLanguageType::Unknown;
  auto has = [&](const char* part) { return tag->find(part) != std::string::npos; };
  // Script parts are tested before regions because a tag can hold both: "zh-Hans-HK" is Simplified
  // here, whereas the region test alone would make it Traditional.
  if (has("Hant")) return ChineseLanguageType::Traditional;
  if (has("Hans")) return ChineseLanguageType::Simplified;
  if (has("zh-HK") || has("zh-TW") || has("zh-MO")) return ChineseLanguageType::Traditional;
  if (has("zh-CN")) return ChineseLanguageType::Simplified;
  return ChineseLanguageType::Unknown;
}

const char* LanguageChecker::Name(ChineseLanguageType type) {
  switch (type) {
    case ChineseLanguageType::Traditional:
      return "Traditional";
    case ChineseLanguageType::Simplified:
      return "Simplified";
    default:
      return "Unknown";
  }
}

}  // namespace core
