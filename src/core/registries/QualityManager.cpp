/*
 * Holds the low and high quality presets and passes quality choices on to storage and listeners.
 * The chosen settings are not kept in the object: reading and saving go through two optional
 * callbacks, with highPreset as the answer when nothing is saved.
 */
#include "core/registries/QualityManager.h"

#include "core/registries/RegistryInstance.h"
#include "core/registries/RegistryJson.h"

namespace core {
namespace {
// The preset tag inside the record is read from the data too; it is not derived from the key.
void ReadPreset(RegistryJson& json, const char* key, QualitySettingsData& out) {
  json.Object(key, [&](RegistryJson& j) {
    j.Enum("preset", out.preset, &QualityPresetFromName);
    j.Bool("showBackground", out.showBackground);
    j.Bool("showBackgroundParticles", out.showBackgroundParticles);
    j.Bool("showBlobParticles", out.showBlobParticles);
    j.Bool("animatePickups", out.animatePickups);
    j.Bool("animateTiles", out.animateTiles);
    j.Bool("animateGui", out.animateGui);
    j.Bool("animatedDroplets", out.animatedDroplets);
  });
}
}  // namespace

QualityManager::QualityManager() {
  // Gives the event one handler that does nothing, so it has a listener before anyone subscribes.
  onQualityChanged.Add([](const QualitySettingsData&) {});
}

QualityManager* QualityManager::Instance() {
  return RegistryInstance<QualityManager>::Get();
}

void QualityManager::Register() {
  RegistryInstance<QualityManager>::Set(this);
}

bool QualityManager::ReadFrom(const nlohmann::ordered_json& data) {
  std::vector<std::string> notes;
  RegistryJson json(data, "quality", notes);
  ReadPreset(json, "lowPreset", lowPreset);
  ReadPreset(json, "highPreset", highPreset);
  return ReportRegistryNotes(kDataResource, notes);
}

QualitySettingsData QualityManager::GetQuality() const {
  if (getSavedQuality)
    if (auto saved = getSavedQuality()) return *saved;
  return highPreset;
}

// A value other than High or Low is ignored: nothing is saved and no event is raised.
void QualityManager::SetQuality(QualityPreset preset) {
  if (preset == QualityPreset::High)
    SetQuality(highPreset);
  else if (preset == QualityPreset::Low)
    SetQuality(lowPreset);
}

void QualityManager::SetQuality(const QualitySettingsData& settings) {
  // Saving comes before the event, so a listener runs after the save callback has been given the
  // new settings.
  if (setSavedQuality) setSavedQuality(settings);
  onQualityChanged.Raise(settings);
}

}  // namespace core
