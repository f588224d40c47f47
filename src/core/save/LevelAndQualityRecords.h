#pragma once
// The level-model cell and the graphics-quality record, as the save stores them. They belong to
// the level model and the registries; these definitions give way to theirs when those land.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>

#include "core/ids/EnumNames.h"

namespace core {

// A grid cell: column `index` in the direction of travel, row `height` from the bottom.
struct Position {
  std::int32_t index = 0;
  std::int32_t height = 0;

  constexpr Position() = default;
  constexpr Position(std::int32_t i, std::int32_t h) : index(i), height(h) {}
  friend constexpr bool operator==(const Position&, const Position&) = default;
  friend constexpr Position operator+(Position a, Position b) {
    return {a.index + b.index, a.height + b.height};
  }
  friend std::ostream& operator<<(std::ostream& out, const Position& p) {
    return out << '(' << p.index << ", " << p.height << ')';
  }
};

enum class QualityPreset : std::int32_t { Custom = 0, Low = 1, High = 2 };

template <>
struct EnumTable<QualityPreset> {
  static constexpr EnumEntry<QualityPreset> entries[] = {
      {QualityPreset::Custom, "Custom"}, {QualityPreset::Low, "Low"}, {QualityPreset::High, "High"}};
};

struct QualitySettingsData {
  QualityPreset preset = QualityPreset::High;
  bool showBackground = true;
  bool showBackgroundParticles = true;
  bool showBlobParticles = true;
  bool animatePickups = true;
  bool animateTiles = true;
  bool animateGui = true;
  bool animatedDroplets = true;

  friend bool operator==(const QualitySettingsData&, const QualitySettingsData&) = default;
};

}  // namespace core

template <>
struct std::hash<core::Position> {
  std::size_t operator()(const core::Position& p) const noexcept {
    return std::hash<std::int64_t>{}((static_cast<std::int64_t>(p.index) << 32) ^
                                     static_cast<std::uint32_t>(p.height));
  }
};
