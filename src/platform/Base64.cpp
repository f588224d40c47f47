/*
 * Converts between bytes and Base64 text with OpenSSL's block functions, doing the strict checks
 * and the length corrections around them.
 */
#include "platform/Base64.h"

#include <openssl/evp.h>

#include <climits>

namespace platform {
namespace {
bool IsBase64Char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}
}  // namespace

std::string ToBase64(const std::vector<std::uint8_t>& bytes) {
  // Four characters per started group of three bytes, plus one for the terminator OpenSSL writes:
  // 4 bytes need 4 * 2 + 1 = 9, cut to 8 afterwards.
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(),
                                static_cast<int>(bytes.size()));
  out.resize(static_cast<size_t>(n));
  return out;
}

std::optional<std::vector<std::uint8_t>> FromBase64(std::string_view text) {
  std::string clean;
  clean.reserve(text.size());
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') clean += c;
  if (clean.size() % 4 != 0 || clean.size() > static_cast<size_t>(INT_MAX)) return std::nullopt;
  size_t padding = 0;
  for (size_t i = 0; i < clean.size(); ++i) {
    const char c = clean[i];
    // The length is a non-zero multiple of four here, so the subtraction below cannot wrap.
    if (c == '=') {
      // Padding only at the end, at most two.
      if (i < clean.size() - 2) return std::nullopt;
      ++padding;
    } else if (!IsBase64Char(c) || padding > 0) {
      return std::nullopt;
    }
  }
  std::vector<std::uint8_t> out(clean.size() / 4 * 3 + 1);
  const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(clean.data()),
                                static_cast<int>(clean.size()));
  if (n < 0) return std::nullopt;
  // The decoder counts padding as zero bytes: "TQ==" yields 3, less 2 for the padding, leaving 1.
  out.resize(static_cast<size_t>(n) - padding);
  return out;
}

}  // namespace platform
