#pragma once
// The graphics-quality service of a scene: the two presets (data: assets/registries/quality)
// and the current record, which lives in the save. The save facade fills in the two hooks at
// start-up; without them nothing is saved and the current record is the high preset.
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

#include "core/registries/QualitySettingsData.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace core {

class QualityManager : public engine::Component {
 public:
  static constexpr const char* kTemplateName = "QualityManager";
  static constexpr const char* kDataResource = "registries/quality";

  QualitySettingsData lowPreset;
  QualitySettingsData highPreset;
  engine::Event<const QualitySettingsData&> onQualityChanged;

  // The save's quality record (nothing when the save holds none), and the store that saves it.
  static inline std::function<std::optional<QualitySettingsData>()> getSavedQuality;
  static inline std::function<void(const QualitySettingsData&)> setSavedQuality;

  QualityManager();

  static QualityManager* Instance();
  void Register();
  bool ReadFrom(const nlohmann::ordered_json& data);

  // The saved record, or highPreset when the save holds none.
  QualitySettingsData GetQuality() const;
  // High and Low store their preset; Custom does nothing.
  void SetQuality(QualityPreset preset);
  // Saves the record, then raises onQualityChanged.
  void SetQuality(const QualitySettingsData& settings);
  QualitySettingsData GetDefaultQuality() const { return highPreset; }

 protected:
  void Awake() override { Register(); }
};

}  // namespace core
