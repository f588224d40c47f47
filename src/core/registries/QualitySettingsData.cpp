/*
 * Converts quality presets to their saved names and back; both functions must keep the same
 * spellings, or a written name would no longer read back.
 */
#include "core/registries/QualitySettingsData.h"

namespace core {

std::string_view QualityPresetName(QualityPreset preset) {
  switch (preset) {
    case QualityPreset::Custom:
      return "Custom";
    case QualityPreset::Low:
      return "Low";
    case QualityPreset::High:
      return "High";
  }
  // Reached only by a value outside the three enumerators; the result is an empty view.
  return {};
}

std::optional<QualityPreset> QualityPresetFromName(std::string_view name) {
  if (name == "Custom") return QualityPreset::Custom;
  if (name == "Low") return QualityPreset::Low;
  if (name == "High") return QualityPreset::High;
  return std::nullopt;
}

}  // namespace core
