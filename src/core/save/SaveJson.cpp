/*
 * Parses JSON text by recursive descent into a tree of SaveJsonValue, and writes single strings
 * and numbers in the same dialect. Reading stops at the first error, which is passed up as false
 * until Run turns it into a message. The writing functions append to the caller's string and add
 * no commas, colons or brackets, so the caller supplies the structure. Reader and writer depend on
 * each other: escapes, the decimal point in floats and the quoted non-finite texts must change on
 * both sides together.
 */
#include "core/save/SaveJson.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace core {
namespace {
// Deep enough for any save text; shallow enough that hostile nesting cannot exhaust the stack.
constexpr int MaxDepth = 128;

// Holds the state of one parse. Each ParseX method starts with at_ on the first character of its
// construct and on success leaves it just past the last one. After a failure the partly filled
// value must be discarded, as Run does.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  std::optional<SaveJsonValue> Run(std::string* error) {
    SaveJsonValue value;
    SkipSpace();
    if (!ParseValue(value, 0)) return Fail(error);
    SkipSpace();
    // A valid value followed by anything but white space is refused, so two values in a row or a
    // number such as 01 fail here.
    if (at_ != text_.size()) {
      error_ = "unexpected text after the value";
      return Fail(error);
    }
    return value;
  }

 private:
  std::optional<SaveJsonValue> Fail(std::string* error) {
    // The offset is where reading stopped, which may lie past the start of the faulty token: for a
    // bad escape it is just after the escape letter.
    if (error) *error = error_ + " at byte " + std::to_string(at_);
    return std::nullopt;
  }
  bool Done() const { return at_ >= text_.size(); }
  // Returning a zero character at the end lets callers test the next character without a bounds
  // check, since no JSON token starts with it.
  char Peek() const { return Done() ? '\0' : text_[at_]; }
  void SkipSpace() {
    while (!Done() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
      ++at_;
  }
  bool Literal(std::string_view word) {
    // On a mismatch at_ stays put. Only the word itself is compared, so in "truex" the x is left
    // for the caller to refuse.
    if (text_.substr(at_, word.size()) != word) {
      error_ = "unknown literal";
      return false;
    }
    at_ += word.size();
    return true;
  }

  bool ParseValue(SaveJsonValue& out, int depth) {
    // The outermost value has depth 0 and each object or array adds one, so depth 128 is accepted
    // and 129 is refused before any further recursion.
    if (depth > MaxDepth) {
      error_ = "nesting too deep";
      return false;
    }
    switch (Peek()) {
      case '{':
        return ParseObject(out, depth);
      case '[':
        return ParseArray(out, depth);
      case '"':
        out.type = SaveJsonValue::Type::String;
        return ParseString(out.text);
      case 't':
        out.type = SaveJsonValue::Type::Bool;
        out.boolean = true;
        return Literal("true");
      case 'f':
        out.type = SaveJsonValue::Type::Bool;
        out.boolean = false;
        return Literal("false");
      case 'n':
        out.type = SaveJsonValue::Type::Null;
        return Literal("null");
      default:
        // Anything else is tried as a number, including the end of the text and a stray bracket,
        // which then fail as "unexpected character".
        return ParseNumber(out);
    }
  }

  bool ParseObject(SaveJsonValue& out, int depth) {
    out.type = SaveJsonValue::Type::Object;
    ++at_;
    SkipSpace();
    if (Peek() == '}') {
      ++at_;
      return true;
    }
    for (;;) {
      SkipSpace();
      // This test also runs after a comma, so a trailing comma before the closing brace is an
      // error.
      if (Peek() != '"') {
        error_ = "expected a member name";
        return false;
      }
      std::string name;
      if (!ParseString(name)) return false;
      SkipSpace();
      if (Peek() != ':') {
        error_ = "expected ':'";
        return false;
      }
      ++at_;
      SkipSpace();
      SaveJsonValue value;
      if (!ParseValue(value, depth + 1)) return false;
      // Appending without a lookup keeps repeated names; choosing between them is left to whoever
      // reads the members.
      out.members.push_back({std::move(name), std::move(value)});
      SkipSpace();
      if (Peek() == ',') {
        ++at_;
        continue;
      }
      if (Peek() == '}') {
        ++at_;
        return true;
      }
      error_ = "expected ',' or '}'";
      return false;
    }
  }

  bool ParseArray(SaveJsonValue& out, int depth) {
    out.type = SaveJsonValue::Type::Array;
    ++at_;
    SkipSpace();
    if (Peek() == ']') {
      ++at_;
      return true;
    }
    for (;;) {
      SkipSpace();
      SaveJsonValue value;
      // After a comma a value is required, so [1,] fails because the closing bracket cannot start
      // one.
      if (!ParseValue(value, depth + 1)) return false;
      out.items.push_back(std::move(value));
      SkipSpace();
      if (Peek() == ',') {
        ++at_;
        continue;
      }
      if (Peek() == ']') {
        ++at_;
        return true;
      }
      error_ = "expected ',' or ']'";
      return false;
    }
  }

  // Reads four hex digits of either case, and moves at_ only when all four are valid. The
  // surrogate handling in ParseString depends on that.
  std::optional<unsigned> Hex4() {
    if (at_ + 4 > text_.size()) return std::nullopt;
    unsigned value = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = text_[at_ + i];
      value <<= 4;
      if (c >= '0' && c <= '9')
        value |= static_cast<unsigned>(c - '0');
      else if (c >= 'a' && c <= 'f')
        value |= static_cast<unsigned>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F')
        value |= static_cast<unsigned>(c - 'A' + 10);
      else
        return std::nullopt;
    }
    at_ += 4;
    return value;
  }

  // Encodes a code point in one to four bytes; U+20AC becomes E2 82 AC. ParseString replaces lone
  // surrogates beforehand, as this function does not check for them.
  static void AppendUtf8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }

  bool ParseString(std::string& out) {
    ++at_;  // opening quote
    for (;;) {
      if (Done()) {
        error_ = "unterminated string";
        return false;
      }
      const char c = text_[at_++];
      if (c == '"') return true;
      if (c != '\\') {
        // Other bytes are copied as they are, so raw control characters pass and UTF-8 is not
        // validated here.
        out += c;
        continue;
      }
      if (Done()) {
        error_ = "unterminated string";
        return false;
      }
      const char e = text_[at_++];
      switch (e) {
        case '"':
          out += '"';
          break;
        case '\\':
          out += '\\';
          break;
        case '/':
          out += '/';
          break;
        case 'a':
          out += '\a';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case '0':
          out += '\0';
          break;
        case 'u': {
          auto unit = Hex4();
          if (!unit) {
            error_ = "bad \\u escape";
            return false;
          }
          unsigned cp = *unit;
          if (cp >= 0xD800 && cp <= 0xDBFF) {
            // A high surrogate counts only with the low one right after it.
            const size_t mark = at_;
            std::optional<unsigned> low;
            if (text_.substr(at_, 2) == "\\u") {
              at_ += 2;
              low = Hex4();
            }
            if (low && *low >= 0xDC00 && *low <= 0xDFFF) {
              // Each half supplies ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 =
              // 0x1F600.
              cp = 0x10000 + ((cp - 0xD800) << 10) + (*low - 0xDC00);
            } else {
              at_ = mark;
              cp = 0xFFFD;
            }
          } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            cp = 0xFFFD;
          }
          AppendUtf8(out, cp);
          break;
        }
        default:
          error_ = "bad escape";
          return false;
      }
    }
  }

  // Walks the JSON number grammar first and converts afterwards, so from_chars sees only an
  // accepted span. After a leading zero no further digit is taken.
  bool ParseNumber(SaveJsonValue& out) {
    const size_t start = at_;
    if (Peek() == '-') ++at_;
    if (Peek() == '0') {
      ++at_;
    } else if (Peek() >= '1' && Peek() <= '9') {
      while (Peek() >= '0' && Peek() <= '9') ++at_;
    } else {
      error_ = "unexpected character";
      return false;
    }
    bool integral = true;
    if (Peek() == '.') {
      integral = false;
      ++at_;
      if (!(Peek() >= '0' && Peek() <= '9')) {
        error_ = "bad number";
        return false;
      }
      while (Peek() >= '0' && Peek() <= '9') ++at_;
    }
    if (Peek() == 'e' || Peek() == 'E') {
      integral = false;
      ++at_;
      if (Peek() == '+' || Peek() == '-') ++at_;
      if (!(Peek() >= '0' && Peek() <= '9')) {
        error_ = "bad number";
        return false;
      }
      while (Peek() >= '0' && Peek() <= '9') ++at_;
    }
    const char* first = text_.data() + start;
    const char* last = text_.data() + at_;
    if (integral) {
      std::int64_t value = 0;
      auto [ptr, ec] = std::from_chars(first, last, value);
      // An integer too large for 64 bits fails here and falls through to the double conversion:
      // 9223372036854775807 stays an Integer, while 9223372036854775808 becomes a Number.
      if (ec == std::errc() && ptr == last) {
        out.type = SaveJsonValue::Type::Integer;
        out.integer = value;
        return true;
      }
    }
    double value = 0.0;
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec == std::errc::result_out_of_range) {
      // Too large or too small for a double: keep the sign, as a reader of floats would.
      const bool negative = *first == '-';
      bool tiny = false;
      for (const char* p = first; p < last; ++p)
        if (*p == 'e' || *p == 'E') tiny = p + 1 < last && p[1] == '-';
      value = tiny ? (negative ? -0.0 : 0.0)
                   : (negative ? -std::numeric_limits<double>::infinity()
                               : std::numeric_limits<double>::infinity());
    } else if (ec != std::errc() || ptr != last) {
      error_ = "bad number";
      return false;
    }
    out.type = SaveJsonValue::Type::Number;
    out.number = value;
    return true;
  }

  // A view, not a copy: the caller's text must outlive the parser.
  std::string_view text_;
  // Never exceeds text_.size(); substr would throw if it did, so advance only over characters
  // already checked.
  size_t at_ = 0;
  std::string error_;
};

// Next code point of UTF-8 text; malformed bytes yield U+FFFD one byte at a time.
unsigned NextCodePoint(std::string_view s, size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int length = 0;
  // The smallest code point that needs this length. It exposes overlong forms: C0 80 decodes to 0,
  // below 0x80, and is rejected.
  unsigned cp = 0, min = 0;
  if ((b0 & 0xE0) == 0xC0)
    length = 2, cp = b0 & 0x1F, min = 0x80;
  else if ((b0 & 0xF0) == 0xE0)
    length = 3, cp = b0 & 0x0F, min = 0x800;
  else if ((b0 & 0xF8) == 0xF0)
    length = 4, cp = b0 & 0x07, min = 0x10000;
  else {
    ++i;
    return 0xFFFD;
  }
  if (i + static_cast<size_t>(length) > s.size()) {
    ++i;
    return 0xFFFD;
  }
  for (int k = 1; k < length; ++k) {
    const auto b = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
    if ((b & 0xC0) != 0x80) {
      // Skipping one byte rather than the whole sequence keeps valid text that follows: E2 82 41
      // gives U+FFFD twice and then A.
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return 0xFFFD;
  }
  i += static_cast<size_t>(length);
  return cp;
}

void AppendUnit(std::string& out, unsigned unit) {
  static constexpr char hex[] = "0123456789abcdef";
  out += "\\u";
  out += hex[(unit >> 12) & 0xF];
  out += hex[(unit >> 8) & 0xF];
  out += hex[(unit >> 4) & 0xF];
  out += hex[unit & 0xF];
}
}  // namespace

std::optional<SaveJsonValue> SaveJson::Parse(std::string_view text, std::string* error) {
  return Parser(text).Run(error);
}

void SaveJson::WriteString(std::string& out, std::string_view utf8) {
  out += '"';
  size_t i = 0;
  while (i < utf8.size()) {
    const unsigned cp = NextCodePoint(utf8, i);
    switch (cp) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\a':
        out += "\\a";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case 0:
        out += "\\0";
        break;
      default:
        if (cp <= 127) {
          // Control characters without a short escape, such as 0x01, are written raw, so the
          // parser has to keep accepting them.
          out += static_cast<char>(cp);
        } else if (cp < 0x10000) {
          AppendUnit(out, cp);
        } else {
          const unsigned v = cp - 0x10000;
          AppendUnit(out, 0xD800 + (v >> 10));
          AppendUnit(out, 0xDC00 + (v & 0x3FF));
        }
    }
  }
  out += '"';
}

void SaveJson::WriteFloat(std::string& out, float value) {
  // ParseNumber has no form for non-finite values, so they are written as strings and come back
  // through NonFiniteFromText.
  if (std::isnan(value)) {
    out += "\"NaN\"";
    return;
  }
  if (std::isinf(value)) {
    out += value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    return;
  }
  char buffer[40];
  // Widening shows the float's exact value: 0.1f prints as 0.100000001490116. Fifteen digits with
  // sign and exponent fit well within the buffer, so ec is not consulted.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                 std::chars_format::general, 15);
  bool pointOrExponent = false;
  for (char* p = buffer; p < end; ++p) {
    if (*p == 'e') *p = 'E';
    if (*p == '.' || *p == 'E') pointOrExponent = true;
  }
  out.append(buffer, end);
  // Without a point or exponent the parser would read an Integer. The suffix turns 2 into 2.0 and
  // keeps the sign of -0.0, which an integer would lose.
  if (!pointOrExponent) out += ".0";
}

void SaveJson::WriteInt(std::string& out, std::int64_t value) {
  // The longest 64-bit value, -9223372036854775808, takes 20 characters, so the conversion cannot
  // run out of room.
  char buffer[24];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, end);
}

// Matches the exact, case-sensitive spellings that WriteFloat uses, without their quotes, since
// the parser has already removed them. Other text gives nullopt, which lets the caller tell it
// from a float.
std::optional<float> SaveJson::NonFiniteFromText(std::string_view text) {
  if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
  if (text == "Infinity") return std::numeric_limits<float>::infinity();
  if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
  return std::nullopt;
}

}  // namespace core
