#pragma once
// The facts of the game's registries that the save reads: the stage packs with their level
// resource names, a few tuning numbers and the characters' zodiac flag. The scene that owns the
// registries fills it in (the save facade's Init does); until then it holds the registries'
// defaults and no packs. Read and set on the main thread.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/registries/CharacterId.h"

namespace core {

class ConfigDatabase;
class Database;

struct SaveContent {
  std::int32_t stagesInPack = 9;                     // tuning: stages in one level pack
  std::vector<std::vector<std::string>> levelPacks;  // content: level resource names per pack
  std::int32_t easyPoints = 10;                      // tuning: points for one star
  std::int32_t mediumPoints = 30;                    // ... two stars
  std::int32_t hardPoints = 50;                      // ... three stars
  std::int32_t levelpackRequirementsCount = 0;       // tuning: number of packs that can unlock
  std::int32_t tilesInOneLane = 8;                   // tuning: rows per difficulty lane
  std::function<bool(CharacterId)> isZodiac;         // content: the character's zodiac flag
  // The landing row of a column in a packaged level, read and prepared from its level file;
  // nothing when the level cannot be read.
  std::function<std::optional<std::int32_t>(const std::string& levelResource, std::int32_t column)>
      targetHeightInLevel;

  // The facts of the two registries (either may be missing: its defaults apply), with the level
  // model reading packaged levels.
  static SaveContent FromRegistries(const ConfigDatabase* config, const Database* content);

  static const SaveContent& Current();
  static void SetCurrent(SaveContent content);
};

}  // namespace core
