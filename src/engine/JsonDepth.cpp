/*
 * Counts open brackets in one pass, stepping over strings and their escapes, and stops at the
 * first bracket too deep.
 */
#include "engine/JsonDepth.h"

namespace engine {

bool JsonNestingWithin(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false, escaped = false;
  for (char ch : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (ch == '\\')
        escaped = true;
      else if (ch == '"')
        inString = false;
    } else if (ch == '"') {
      inString = true;
    } else if (ch == '{' || ch == '[') {
      // With limit 2, "[[[" fails at the third bracket.
      if (++depth > limit) return false;
    } else if (ch == '}' || ch == ']') {
      --depth;
    }
  }
  return true;
}

}  // namespace engine
