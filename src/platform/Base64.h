#pragma once
// Standard Base64 (with padding, no line breaks) through OpenSSL: the save file's text and the
// cross-promotion pictures sent inline.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

std::string ToBase64(const std::vector<std::uint8_t>& bytes);
// White space is ignored; nothing for any other character outside the alphabet, a length that
// is not a multiple of four or padding other than one or two "=" at the end.
std::optional<std::vector<std::uint8_t>> FromBase64(std::string_view text);

}  // namespace platform
