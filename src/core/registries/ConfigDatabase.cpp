/*
 * Fills a scene's tuning values from a JSON object and answers lookups of checkpoint costs and
 * songs. ReadFrom writes the fields and the entry lists, and Register then publishes the object as
 * the shared instance and derives the song map from the music list. The map is not touched by
 * ReadFrom, so the data has to be in place before Register runs. Lookups that find no entry give a
 * fallback value, so callers get no failure signal from the return value.
 */
#include "core/registries/ConfigDatabase.h"

#include "core/logging/Logger.h"
#include "core/registries/RegistryInstance.h"
#include "core/registries/RegistryJson.h"

namespace core {
namespace {
// Reads one tip record; the five tips of tipsConfig share this shape and differ only in their key.
void ReadTip(RegistryJson& json, const char* key, TipsConfig::Entry& entry) {
  json.Object(key, [&](RegistryJson& e) {
    e.String("key", entry.key);
    e.Int("number", entry.number);
  });
}
}  // namespace

ConfigDatabase* ConfigDatabase::Instance() {
  return RegistryInstance<ConfigDatabase>::Get();
}

// Can run again after the entries change: the map is rebuilt from the list each time.
void ConfigDatabase::Register() {
  RegistryInstance<ConfigDatabase>::Set(this);
  BuildLookups();
}

// try_emplace keeps what is already there, so of two entries with the same musicType the earlier
// one wins. Without the clear, a second run would keep the old songs.
void ConfigDatabase::BuildLookups() {
  musics.clear();
  for (const auto& entry : musicSelectEntries) musics.try_emplace(entry.musicType, entry);
}

bool ConfigDatabase::ReadFrom(const nlohmann::ordered_json& data) {
  // Shared by the reader and the range check near the end, so both kinds of complaint end up in
  // the one report that decides the result.
  std::vector<std::string> notes;
  RegistryJson json(data, "config", notes);
  json.Int("stagesInPack", stagesInPack);
  json.Float("jumpTreshold", jumpTreshold);
  json.Object("levelConfig", [&](RegistryJson& j) {
    j.Int("tileWidth", levelConfig.tileWidth);
    j.Int("tileHeight", levelConfig.tileHeight);
    j.Int("tilesInOneLane", levelConfig.tilesInOneLane);
    j.Float("spriteWidth", levelConfig.spriteWidth);
    j.Float("spriteHeight", levelConfig.spriteHeight);
    j.Float("smallHeight", levelConfig.smallHeight);
  });
  json.Object("pointsConfig", [&](RegistryJson& j) {
    j.Int("easyPoints", pointsConfig.easyPoints);
    j.Int("mediumPoints", pointsConfig.mediumPoints);
    j.Int("hardPoints", pointsConfig.hardPoints);
  });
  json.Object("progressConfig", [&](RegistryJson& j) {
    j.IntArray("levelpackRequirements", progressConfig.levelpackRequirements);
  });
  json.Object("tipsConfig", [&](RegistryJson& j) {
    ReadTip(j, "stageFinished", tipsConfig.stageFinished);
    ReadTip(j, "dailyFinished", tipsConfig.dailyFinished);
    ReadTip(j, "diedOnHard", tipsConfig.diedOnHard);
    ReadTip(j, "diedElsewhere", tipsConfig.diedElsewhere);
    ReadTip(j, "diedOnDaily", tipsConfig.diedOnDaily);
  });
  json.Object("tutorialConfig", [&](RegistryJson& j) {
    j.Int("firstTutorial", tutorialConfig.firstTutorial);
    j.Int("lastTutorial", tutorialConfig.lastTutorial);
  });
  json.Object("slotmachineConfig",
              [&](RegistryJson& j) { j.Int("characterCost", slotmachineConfig.characterCost); });
  json.Object("checkpointConfig", [&](RegistryJson& j) {
    j.Int("defaultCost", checkpointConfig.defaultCost);
    j.IntArray("checkpointCosts", checkpointConfig.checkpointCosts);
  });
  json.Object("dailyCoinsConfig", [&](RegistryJson& j) {
    j.Int("easyCoins", dailyCoinsConfig.easyCoins);
    j.Int("mediumCoins", dailyCoinsConfig.mediumCoins);
    j.Int("hardCoins", dailyCoinsConfig.hardCoins);
  });
  json.Object("shieldCoinsConfig", [&](RegistryJson& j) {
    j.Int("smallShieldPackCoins", shieldCoinsConfig.smallShieldPackCoins);
    j.Int("mediumShieldPackCoins", shieldCoinsConfig.mediumShieldPackCoins);
    j.Int("largeShieldPackCoins", shieldCoinsConfig.largeShieldPackCoins);
  });
  // Both song identifiers are read as numbers here, unlike the enums in Database's entries, which
  // are read by name. The list order matters too, as GetMusic falls back to the first entry.
  json.Objects<MusicSelectEntry>("musicSelectEntries", musicSelectEntries,
                                 [](RegistryJson& j, MusicSelectEntry& e) {
                                   j.String("musicName", e.musicName);
                                   j.EnumNumber("musicType", e.musicType);
                                   j.EnumNumber("sampleId", e.sampleId);
                                   j.String("spriteResourceName", e.spriteResourceName);
                                   j.Int("cost", e.cost);
                                 });
  json.Objects<MusicSelectHint>("musicSelectHints", musicSelectHints,
                                [](RegistryJson& j, MusicSelectHint& h) {
                                  j.EnumNumber("state", h.state);
                                  j.Int("number", h.number);
                                });
  json.Object("featureConfig", [&](RegistryJson& j) {
    j.Bool("noAdsNoRateNoMoreGames", featureConfig.noAdsNoRateNoMoreGames);
    j.Bool("noInAppPurchases", featureConfig.noInAppPurchases);
  });
  // Lane arithmetic divides by the rows per lane.
  if (levelConfig.tilesInOneLane <= 0) {
    // A value of 0 in the data ends up as 8 here, yet the note still makes ReadFrom report a
    // problem, so a false result does not mean that the object is unusable.
    notes.push_back("config.levelConfig.tilesInOneLane must be positive; 8 is used");
    levelConfig.tilesInOneLane = 8;
  }
  return ReportRegistryNotes(kDataResource, notes);
}

// With costs {10, 20} and a defaultCost of 50, value 1 gives 20, while 2 and -1 give 50. An empty
// list gives the default for every value.
int32_t ConfigDatabase::GetCheckpointCostForValue(int32_t value) const {
  const auto& costs = checkpointConfig.checkpointCosts;
  if (value >= 0 && static_cast<size_t>(value) < costs.size()) return costs[value];
  return checkpointConfig.defaultCost;
}

// Returns a copy, so changing the result leaves the registry as it was. Before Register has run
// the map is empty, and a song that has an entry still gets the first one.
MusicSelectEntry ConfigDatabase::GetMusic(MusicType musicType) const {
  if (auto it = musics.find(musicType); it != musics.end()) return it->second;
  if (!musicSelectEntries.empty()) return musicSelectEntries.front();
  Logger::LogError("ConfigDatabase: no music select entries; GetMusic(" +
                   std::to_string(static_cast<int32_t>(musicType)) + ") gives an empty entry");
  // The empty entry has a cost of 0, which counts as free, and no name or image.
  return {};
}

}  // namespace core
