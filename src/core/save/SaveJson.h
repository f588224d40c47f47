#pragma once
// The JSON dialect of the save text. Writing: compact, strings escaped as the save format wants
// (\a and \0 included, every character above 127 as \u and four lower-case hex digits of its
// UTF-16 unit), floats widened to double and printed with 15 significant digits. Reading
// accepts what the writer produces (also raw control characters in strings) and keeps integers
// exact in 64 bits, never through a double.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace core {

struct SaveJsonMember;

struct SaveJsonValue {
  enum class Type { Null, Bool, Integer, Number, String, Array, Object };

  Type type = Type::Null;
  bool boolean = false;
  std::int64_t integer = 0;  // Integer: a JSON integer that fits in 64 bits
  double number = 0.0;       // Number: any other JSON number
  std::string text;          // String, as UTF-8 bytes
  std::vector<SaveJsonValue> items;
  std::vector<SaveJsonMember> members;  // in text order, duplicates kept
};

struct SaveJsonMember {
  std::string first;  // the name
  SaveJsonValue second;
};

class SaveJson {
 public:
  // Nothing when the text is not one JSON value (with optional surrounding white space); the
  // reason, with its byte offset, goes to `error`.
  static std::optional<SaveJsonValue> Parse(std::string_view text, std::string* error = nullptr);

  static void WriteString(std::string& out, std::string_view utf8);
  static void WriteFloat(std::string& out, float value);
  static void WriteInt(std::string& out, std::int64_t value);
  static void WriteBool(std::string& out, bool value) { out += value ? "true" : "false"; }

  // The texts a non-finite float is written as (a JSON string).
  static std::optional<float> NonFiniteFromText(std::string_view text);
};

}  // namespace core
