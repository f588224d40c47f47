/*
 * Appends a language's ordinal mark to the decimal text of a number; an unknown language code gets
 * the bare number.
 */
#include "core/util/NumberToOrdinal.h"

namespace core {

std::string NumberToOrdinal::ToOrdinal(int64_t number, const std::string& code) {
  const std::string plain = std::to_string(number);
  if (code == "en") {
    if (number < 0) return plain;
    const int64_t lastTwo = number % 100;
    // Tested before the last digit: 112 gives 112th, while 122 goes on to give 122nd.
    if (lastTwo >= 11 && lastTwo <= 13) return plain + "th";
    switch (number % 10) {
      case 1:
        return plain + "st";
      case 2:
        return plain + "nd";
      case 3:
        return plain + "rd";
      default:
        return plain + "th";
    }
  }
  if (code == "hu" || code == "de") return plain + ".";
  if (code == "ru") return plain + "-й";
  if (code == "pt") return plain + "ª";
  return plain;
}

}  // namespace core
