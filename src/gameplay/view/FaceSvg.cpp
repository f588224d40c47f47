/*
 * Builds the small pieces of SVG text: F formats, Hex uses F to write a colour, and Fill wraps Hex
 * in an attribute.
 */
#include "gameplay/view/FaceSvg.h"

#include <cstdarg>
#include <cstdio>

namespace gameplay::facesvg {

std::string F(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  // The first pass only measures and uses up `args`, so the second pass needs the copy. An empty
  // or failed format gives an empty string.
  const int n = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  std::string out;
  if (n > 0) {
    out.resize(static_cast<size_t>(n) + 1);
    std::vsnprintf(out.data(), out.size(), format, again);
    out.resize(static_cast<size_t>(n));
  }
  va_end(again);
  return out;
}

std::string Hex(engine::Color c) {
  return F("#%02X%02X%02X", engine::Color::ToByte(c.r), engine::Color::ToByte(c.g),
           engine::Color::ToByte(c.b));
}

engine::Color Scaled(engine::Color c, float k) {
  return {c.r * k, c.g * k, c.b * k, c.a};
}

std::string Fill(engine::Color c) {
  return "fill=\"" + Hex(c) + "\"";
}

}  // namespace gameplay::facesvg
