#pragma once
// The width and height an encoded picture declares, read from its header before anything is
// decoded, so a download can be refused for its size instead of taking the memory its pixels
// would. PNG (the IHDR chunk) and JPEG (the first start-of-frame marker).
#include <optional>
#include <string_view>
#include <utility>

namespace engine {

// Nothing when the bytes are not a PNG, or declare a side of 0 or beyond 2^31 - 1.
std::optional<std::pair<int, int>> PngSize(std::string_view bytes);
// Nothing when the bytes are not a JPEG or hold no frame header.
std::optional<std::pair<int, int>> JpegSize(std::string_view bytes);
// Either.
std::optional<std::pair<int, int>> EncodedImageSize(std::string_view bytes);

}  // namespace engine
