#include "engine/render/EncodedImageSize.h"

#include <cstdint>

namespace engine {
namespace {
std::uint32_t BigEndian(std::string_view bytes, size_t at, int count) {
  std::uint32_t v = 0;
  for (int i = 0; i < count; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
  return v;
}
}  // namespace

std::optional<std::pair<int, int>> PngSize(std::string_view bytes) {
  // The signature, then the IHDR chunk: length, type, width, height.
  static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR")
    return std::nullopt;
  const std::uint32_t width = BigEndian(bytes, 16, 4), height = BigEndian(bytes, 20, 4);
  if (width == 0 || height == 0 || width > 0x7fffffffu || height > 0x7fffffffu) return std::nullopt;
  return std::pair<int, int>(static_cast<int>(width), static_cast<int>(height));
}

std::optional<std::pair<int, int>> JpegSize(std::string_view bytes) {
  if (bytes.size() < 4 || static_cast<unsigned char>(bytes[0]) != 0xFF ||
      static_cast<unsigned char>(bytes[1]) != 0xD8)
    return std::nullopt;
  size_t at = 2;
  // Segments: FF, a marker, a 16-bit length that counts itself; the frame headers SOF0..SOF15
  // (but not DHT C4, JPG C8 and DAC CC) carry precision, height and width.
  while (at + 4 <= bytes.size()) {
    if (static_cast<unsigned char>(bytes[at]) != 0xFF) return std::nullopt;
    const auto marker = static_cast<unsigned char>(bytes[at + 1]);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // the end, or the data, before a frame
    const std::uint32_t length = BigEndian(bytes, at + 2, 2);
    if (length < 2) return std::nullopt;
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      if (length < 7 || at + 9 > bytes.size()) return std::nullopt;
      const int height = static_cast<int>(BigEndian(bytes, at + 5, 2)),
                width = static_cast<int>(BigEndian(bytes, at + 7, 2));
      if (width == 0 || height == 0) return std::nullopt;
      return std::pair<int, int>(width, height);
    }
    at += 2 + length;
  }
  return std::nullopt;
}

std::optional<std::pair<int, int>> EncodedImageSize(std::string_view bytes) {
  if (auto size = PngSize(bytes)) return size;
  return JpegSize(bytes);
}

}  // namespace engine
