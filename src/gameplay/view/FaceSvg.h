#pragma once
// The pieces of SVG text the face drawings share: the ink and paper of the style, the outline
// and line attributes, and printf-style formatting into a string of any length.
#include <string>

#include "engine/Math.h"

namespace gameplay::facesvg {

inline constexpr const char* kInk = "#1E1B2E";
inline constexpr const char* kPaper = "#FFF8EC";
inline constexpr const char* kTongue = "#F2738C";
inline constexpr const char* kStroke = "stroke=\"#1E1B2E\" stroke-width=\"2.6\" stroke-linejoin=\"round\"";
inline constexpr const char* kLine =
    "fill=\"none\" stroke=\"#1E1B2E\" stroke-width=\"3\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";

// The whole formatted text, however long.
std::string F(const char* format, ...) __attribute__((format(printf, 1, 2)));
// "#RRGGBB" of a colour.
std::string Hex(engine::Color c);
// The colour with its red, green and blue times k (alpha kept).
engine::Color Scaled(engine::Color c, float k);
// The fill attribute of a colour.
std::string Fill(engine::Color c);

}  // namespace gameplay::facesvg
