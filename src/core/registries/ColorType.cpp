/*
 * Maps palette colours to their names and back through one table whose positions are the enum
 * values; Database::ReadFrom uses the name-to-value direction for its colour entries.
 */
#include "core/registries/ColorType.h"

#include <array>

namespace core {
namespace {
// The order must follow the enum, as the index is the value: TileBonus = 14 sits at kNames[14]. A
// name inserted in the middle without renumbering the enum would shift the later ones, and data
// naming those colours would be read as other colours.
constexpr std::array<std::string_view, kColorTypeCount> kNames = {"LevelLockedText",
                                                                  "LevelUnlockedText",
                                                                  "TileEasy",
                                                                  "TileMedium",
                                                                  "TileHard",
                                                                  "TileNeutral",
                                                                  "ButtonInactive",
                                                                  "ButtonGreen",
                                                                  "ButtonYellow",
                                                                  "ButtonBlue",
                                                                  "ButtonGray",
                                                                  "ButtonLightYellow",
                                                                  "FloatingNumberNormal",
                                                                  "FloatingNumberStar",
                                                                  "TileBonus",
                                                                  "Pack1",
                                                                  "Pack2",
                                                                  "ButtonCheckpoint",
                                                                  "ButtonPurple",
                                                                  "ButtonVoiceMakerGreen",
                                                                  "ButtonVoiceMakerWhite",
                                                                  "ButtonVoiceMakerRed",
                                                                  "ButtonVoiceMakerGray",
                                                                  "TextVoiceMakerOrange",
                                                                  "TextVoiceMakerBlack"};
}  // namespace

// An enum variable can hold a number without an enumerator, so both ends are tested before
// indexing: 24 gives "TextVoiceMakerBlack", while 25 and -1 give an empty view. The views point at
// string literals and stay valid for the whole run.
std::string_view ColorTypeName(ColorType type) {
  auto v = static_cast<int32_t>(type);
  return v >= 0 && v < kColorTypeCount ? kNames[v] : std::string_view{};
}

// Compares whole names from position 0 up, case included: "Pack2" is found at 16, "pack2" gives
// nothing.
std::optional<ColorType> ColorTypeFromName(std::string_view name) {
  for (int32_t i = 0; i < kColorTypeCount; ++i)
    if (kNames[i] == name) return static_cast<ColorType>(i);
  return std::nullopt;
}

}  // namespace core
