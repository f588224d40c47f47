#pragma once
// The named colours of the palette (Database::GetColor). Values are fixed; the palette data
// names its entries by them.
#include <cstdint>
#include <optional>
#include <string_view>

namespace core {

enum class ColorType : int32_t {
  LevelLockedText = 0,
  LevelUnlockedText = 1,
  TileEasy = 2,
  TileMedium = 3,
  TileHard = 4,
  TileNeutral = 5,
  ButtonInactive = 6,
  ButtonGreen = 7,
  ButtonYellow = 8,
  ButtonBlue = 9,
  ButtonGray = 10,
  ButtonLightYellow = 11,
  FloatingNumberNormal = 12,
  FloatingNumberStar = 13,
  TileBonus = 14,
  Pack1 = 15,
  Pack2 = 16,
  ButtonCheckpoint = 17,
  ButtonPurple = 18,
  ButtonVoiceMakerGreen = 19,
  ButtonVoiceMakerWhite = 20,
  ButtonVoiceMakerRed = 21,
  ButtonVoiceMakerGray = 22,
  TextVoiceMakerOrange = 23,
  TextVoiceMakerBlack = 24,
};
inline constexpr int32_t kColorTypeCount = 25;

std::string_view ColorTypeName(ColorType type);
std::optional<ColorType> ColorTypeFromName(std::string_view name);

}  // namespace core
