#pragma once
// A guard for JSON read from outside: how deeply a text nests its objects and arrays, found by
// one scan without parsing. nlohmann's parser copes with any depth, but printing, copying and
// comparing a value recurse once per level, so a file nested deeply enough overflows the stack
// long after it was read. Readers of outside files test the text first and refuse it whole.
#include <string_view>

namespace engine {

// True when no object or array of the text lies more than `limit` levels deep (brackets inside
// strings do not count). The text need not be valid JSON.
bool JsonNestingWithin(std::string_view text, int limit);

}  // namespace engine
