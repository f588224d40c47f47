/*
 * Collects the level packs, tuning numbers and two lookup functions that save code needs, so that
 * code can ask one process-wide SaveContent instead of the registries. FromRegistries builds a
 * value, SetCurrent installs it and Current reads it.
 */
#include "core/save/SaveContent.h"

#include "core/levels/LevelData.h"
#include "core/registries/ConfigDatabase.h"
#include "core/registries/Database.h"

namespace core {
namespace {
SaveContent& CurrentRef() {
  static SaveContent content;
  return content;
}
}  // namespace

// Without `content`, isZodiac stays an empty function, and calling an empty std::function throws,
// so test it first. targetHeightInLevel is set in either case.
SaveContent SaveContent::FromRegistries(const ConfigDatabase* config, const Database* content) {
  SaveContent facts;
  facts.targetHeightInLevel = [](const std::string& levelResource,
                                 std::int32_t column) -> std::optional<std::int32_t> {
    auto level = LevelData::CreateFromSave(levelResource);
    if (!level) return std::nullopt;
    // Each call loads and prepares the level again; nothing is cached.
    level->Prepare();
    return level->GetTargetHeightForTile(column, 1);
  };
  if (config) {
    facts.stagesInPack = config->stagesInPack;
    facts.easyPoints = config->pointsConfig.easyPoints;
    facts.mediumPoints = config->pointsConfig.mediumPoints;
    facts.hardPoints = config->pointsConfig.hardPoints;
    facts.levelpackRequirementsCount =
        static_cast<std::int32_t>(config->progressConfig.levelpackRequirements.size());
    facts.tilesInOneLane = config->levelConfig.tilesInOneLane;
  }
  if (content) {
    for (const auto& pack : content->levelPacks) facts.levelPacks.push_back(pack.levelResources);
    // Asked at the time of the question, of the registry then in use.
    facts.isZodiac = [](CharacterId id) {
      const Database* db = Database::Instance();
      return db && db->GetBallPrefab(id).zodiac;
    };
  }
  return facts;
}

const SaveContent& SaveContent::Current() {
  return CurrentRef();
}
// Replaces the contents in place, so references from Current() then see the new facts.
void SaveContent::SetCurrent(SaveContent content) {
  CurrentRef() = std::move(content);
}

}  // namespace core
