#pragma once
// Ordinal texts ("1st", "3.", "5-й") for the languages that write them differently from the
// plain number. Language codes are compared exactly, case included.
#include <cstdint>
#include <string>

namespace core {

class NumberToOrdinal {
 public:
  static std::string ToOrdinal(int64_t number, const std::string& languageCode);
  static std::string ToOrdinal(int32_t number, const std::string& languageCode) {
    return ToOrdinal(static_cast<int64_t>(number), languageCode);
  }
};

}  // namespace core
