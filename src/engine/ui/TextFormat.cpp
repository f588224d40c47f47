/*
 * Copies the pattern and fills in its placeholders in one pass, so braces inside an inserted
 * argument are not read as placeholders.
 */
#include "engine/ui/TextFormat.h"

namespace engine::detail {

std::string FormatWith(std::string_view pattern, const std::vector<std::string>& arguments) {
  std::string out;
  out.reserve(pattern.size());
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{') {
      size_t j = i + 1;
      size_t index = 0;
      bool digits = false;
      // At most five digits are read, so the index cannot overflow.
      while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9' && j - i < 6) {
        index = index * 10 + static_cast<size_t>(pattern[j] - '0');
        digits = true;
        ++j;
      }
      if (digits && j < pattern.size() && pattern[j] == '}' && index < arguments.size()) {
        out += arguments[index];
        i = j;
        continue;
      }
    }
    // A brace that opens no valid placeholder is copied like other characters.
    out += pattern[i];
  }
  return out;
}

}  // namespace engine::detail
