#pragma once
// The tuning registry of a scene: stages per pack, jump window, grid sizes, star thresholds,
// prices, music entries and edition switches. Its values are data (assets/registries/config);
// it is read-only once created.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <vector>

#include "core/registries/ConfigRecords.h"
#include "engine/Component.h"

namespace core {

class ConfigDatabase : public engine::Component {
 public:
  static constexpr const char* kTemplateName = "ConfigDatabase";
  static constexpr const char* kDataResource = "registries/config";

  int32_t stagesInPack = 9;
  float jumpTreshold = 0.33f;
  LevelConfig levelConfig;
  PointConfig pointsConfig;
  ProgressConfig progressConfig;
  TipsConfig tipsConfig;
  TutorialConfig tutorialConfig;
  SlotmachineConfig slotmachineConfig;
  CheckpointConfig checkpointConfig;
  DailyCoinsConfig dailyCoinsConfig;
  ShieldCoinsConfig shieldCoinsConfig;
  std::vector<MusicSelectEntry> musicSelectEntries;
  std::unordered_map<MusicType, MusicSelectEntry> musics;  // built from musicSelectEntries
  std::vector<MusicSelectHint> musicSelectHints;
  FeatureConfig featureConfig;

  // The registered instance, or the first found in the loaded scenes, or nullptr.
  static ConfigDatabase* Instance();

  // Registers this as the instance and builds the lookups (done by Awake on a scene object).
  void Register();
  // Reads the fields from a data object; false (notes logged) when some value was unusable.
  bool ReadFrom(const nlohmann::ordered_json& data);

  // checkpointCosts[value] when the value indexes it, else defaultCost.
  int32_t GetCheckpointCostForValue(int32_t value) const;
  // The entry of that song, else the first entry (a default entry when there are none).
  MusicSelectEntry GetMusic(MusicType musicType) const;

 protected:
  void Awake() override { Register(); }

 private:
  void BuildLookups();
};

}  // namespace core
