#pragma once
// The graphics-quality switches, a preset's record and a section of the save record. Preset
// names are written into the save text, so they never change.
#include <cstdint>
#include <optional>
#include <string_view>

namespace core {

enum class QualityPreset : int32_t { Custom = 0, Low = 1, High = 2 };

std::string_view QualityPresetName(QualityPreset preset);
std::optional<QualityPreset> QualityPresetFromName(std::string_view name);

struct QualitySettingsData {
  QualityPreset preset = QualityPreset::High;  // which preset the record came from
  bool showBackground = true;
  bool showBackgroundParticles = true;
  bool showBlobParticles = true;  // carried and saved only
  bool animatePickups = true;
  bool animateTiles = true;
  bool animateGui = true;  // carried and saved only
  bool animatedDroplets = true;

  QualitySettingsData() = default;
  // A field-by-field copy of another record, or of a new default one when given none.
  explicit QualitySettingsData(const QualitySettingsData* other)
      : QualitySettingsData(other ? *other : QualitySettingsData()) {}
  bool operator==(const QualitySettingsData&) const = default;
};

}  // namespace core
