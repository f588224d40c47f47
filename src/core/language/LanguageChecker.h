#pragma once
// Classifies the platform's preferred language tag as traditional or simplified Chinese. The
// desktop (like Android) reports no tag, so the answer there is always Unknown.
#include <cstdint>
#include <string>

namespace core {

class LanguageChecker {
 public:
  enum class ChineseLanguageType : int32_t { Unknown = 0, Traditional = 1, Simplified = 2 };

  static std::string GetCurrentLanguage();
  static ChineseLanguageType GetChineseLanguageType();
  // The rule on a given tag (tests).
  static ChineseLanguageType Classify(const std::string* tag);
  static const char* Name(ChineseLanguageType type);
};

}  // namespace core
