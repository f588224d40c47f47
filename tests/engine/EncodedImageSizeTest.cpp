// The size a downloaded picture declares, read from its header alone: PNG and JPEG, with the
// malformed headers a hostile host can send.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "engine/render/EncodedImageSize.h"

namespace {

std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out += static_cast<char>(v);
  return out;
}

// Start of image, an APP0 segment of 16 bytes, then what follows.
std::string Jpeg(const std::string& rest) {
  return Bytes({0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10}) + std::string(14, 'J') + rest;
}

TEST(EncodedImageSizeTest, TheDeclaredSizeOrNothing) {
  const std::string png = Bytes({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13,
                                 'I',  'H', 'D', 'R', 0,    0,    0x01, 0x2C, 0, 0, 0, 0xC8});
  // A baseline frame header: length 17, precision 8, height 200, width 300.
  const std::string frame = Bytes({0xFF, 0xC0, 0x00, 0x11, 0x08, 0x00, 0xC8, 0x01, 0x2C, 3});
  const struct {
    const char* what;
    std::string bytes;
    std::optional<std::pair<int, int>> size;
  } cases[] = {
      {"a PNG", png, std::pair(300, 200)},
      {"a PNG cut inside its header", png.substr(0, 22), std::nullopt},
      {"a PNG of no width", png.substr(0, 16) + Bytes({0, 0, 0, 0, 0, 0, 0, 0xC8}), std::nullopt},
      {"a PNG wider than an int", png.substr(0, 16) + Bytes({0x80, 0, 0, 0, 0, 0, 0, 0xC8}), std::nullopt},
      {"a JPEG", Jpeg(frame), std::pair(300, 200)},
      {"a JPEG with fill bytes before its frame", Jpeg(Bytes({0xFF, 0xFF}) + frame), std::pair(300, 200)},
      {"a JPEG whose tables come first", Jpeg(Bytes({0xFF, 0xC4, 0x00, 0x04, 1, 2}) + frame),
       std::pair(300, 200)},
      {"a JPEG cut inside its frame header", Jpeg(frame.substr(0, 7)), std::nullopt},
      {"a JPEG whose data starts before any frame", Jpeg(Bytes({0xFF, 0xDA, 0x00, 0x04, 1, 2}) + frame),
       std::nullopt},
      {"a JPEG segment that claims to run past the end", Jpeg(Bytes({0xFF, 0xE1, 0xFF, 0xFF})), std::nullopt},
      {"a JPEG segment shorter than its length field", Jpeg(Bytes({0xFF, 0xE1, 0x00, 0x01}) + frame),
       std::nullopt},
      {"neither", "GIF89a", std::nullopt},
      {"nothing", "", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::EncodedImageSize(c.bytes), c.size) << c.what;
}

}  // namespace
