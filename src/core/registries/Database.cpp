/*
 * Loads a scene's content tables from JSON and answers lookups by type, character, colour or
 * tutorial section. Each keyed table exists twice: a list in data order, filled by ReadFrom, and a
 * map that Register builds from it for the lookups. ReadFrom must therefore come before Register,
 * or the maps miss the new entries. The lists stay in use afterwards, for the first-entry
 * fallbacks and for GetAllCharacters, which needs their order.
 */
#include "core/registries/Database.h"

#include <algorithm>

#include "core/logging/Logger.h"
#include "core/registries/RegistryInstance.h"
#include "core/registries/RegistryJson.h"

namespace core {

// Uses the same template as ConfigDatabase::Instance, so the result can be nullptr when no
// registry exists.
Database* Database::Instance() {
  return RegistryInstance<Database>::Get();
}

void Database::Register() {
  RegistryInstance<Database>::Set(this);
  BuildLookups();
}

// Empties the maps before refilling them, so a repeated Register drops entries that have left the
// lists. For a repeated key the first entry wins, since try_emplace does not overwrite.
void Database::BuildLookups() {
  tilePrefabs.clear();
  characterConfigs.clear();
  pickupPrefabs.clear();
  colors.clear();
  tutorialAnims.clear();
  for (const auto& e : tilePrefabEntries) tilePrefabs.try_emplace(e.type, e.prefab);
  for (const auto& e : characterEntries) characterConfigs.try_emplace(e.id, e.character);
  for (const auto& e : pickupPrefabEntries) pickupPrefabs.try_emplace(e.type, e.prefab);
  for (const auto& e : colorEntries) colors.try_emplace(e.type, e.color);
  for (const auto& e : tutorialAnimEntries) tutorialAnims.try_emplace(e.section, e.anim);
}

bool Database::ReadFrom(const nlohmann::ordered_json& data) {
  std::vector<std::string> notes;
  RegistryJson json(data, "database", notes);
  // Enum fields are read by name through the matching FromName function, so the data spells a tile
  // or colour as its name table does, case included.
  json.Objects<TileEntry>("tilePrefabEntries", tilePrefabEntries, [](RegistryJson& j, TileEntry& e) {
    j.String("name", e.name);
    j.Enum("type", e.type, &TileTypeFromName);
    j.String("prefab", e.prefab);
  });
  json.String("ballPrefab", ballPrefab);
  json.Int("howManyDeathForInterstitial", howManyDeathForInterstitial);
  json.Objects<CharacterEntry>("characterEntries", characterEntries, [](RegistryJson& j, CharacterEntry& e) {
    j.Enum("id", e.id, &CharacterIdFromName);
    j.Object("character", [&](RegistryJson& c) {
      c.String("spriteResourceName", e.character.spriteResourceName);
      c.Float("rotationSpeed", e.character.rotationSpeed);
      c.Bool("zodiac", e.character.zodiac);
      c.Bool("onlyVideoAd", e.character.onlyVideoAd);
      c.String("nameReplacement", e.character.nameReplacement);
    });
  });
  json.EnumArray("iosBannedCharacters", iosBannedCharacters, &CharacterIdFromName);
  json.EnumArray("androidBannedCharacters", androidBannedCharacters, &CharacterIdFromName);
  json.Objects<PickupEntry>("pickupPrefabEntries", pickupPrefabEntries, [](RegistryJson& j, PickupEntry& e) {
    j.Enum("type", e.type, &PickupTypeFromName);
    j.String("prefab", e.prefab);
  });
  json.Objects<ColorEntry>("colorEntries", colorEntries, [](RegistryJson& j, ColorEntry& e) {
    j.Enum("type", e.type, &ColorTypeFromName);
    j.Color("color", e.color);
  });
  // The order of the packs, and of the levels in each, is part of a stage's address, so moving one
  // in the data changes which stage an index pair means.
  json.Objects<LevelPack>("levelPacks", levelPacks, [](RegistryJson& j, LevelPack& p) {
    j.String("packName", p.packName);
    j.StringArray("levelResources", p.levelResources);
  });
  json.String("springDotPrefab", springDotPrefab);
  json.Objects<TutorialAnimEntry>("tutorialAnimEntries", tutorialAnimEntries,
                                  [](RegistryJson& j, TutorialAnimEntry& e) {
                                    j.Int("section", e.section);
                                    j.String("anim", e.anim);
                                  });
  json.String("checkpointPrefab", checkpointPrefab);
  return ReportRegistryNotes(kDataResource, notes);
}

std::string Database::GetTilePrefab(TileType type) const {
  if (auto it = tilePrefabs.find(type); it != tilePrefabs.end()) return it->second;
  // The fallback comes from the list because the map is unordered and has no meaningful first
  // entry.
  return tilePrefabEntries.empty() ? std::string() : tilePrefabEntries.front().prefab;
}

std::string Database::GetPickupPrefab(PickupType type) const {
  if (auto it = pickupPrefabs.find(type); it != pickupPrefabs.end()) return it->second;
  return pickupPrefabEntries.empty() ? std::string() : pickupPrefabEntries.front().prefab;
}

std::string Database::GetTutorialAnim(int32_t section) const {
  if (auto it = tutorialAnims.find(section); it != tutorialAnims.end()) return it->second;
  return tutorialAnimEntries.empty() ? std::string() : tutorialAnimEntries.front().anim;
}

// Despite the name, this gives a character's configuration; the template name of the ball is the
// field ballPrefab.
CharacterConfig Database::GetBallPrefab(CharacterId id) const {
  if (auto it = characterConfigs.find(id); it != characterConfigs.end()) return it->second;
  if (!characterEntries.empty()) return characterEntries.front().character;
  Logger::LogError("Database: no character entries; GetBallPrefab gives an empty configuration");
  return {};
}

// Does not fall back to another character, unlike GetBallPrefab. The error line is written only
// while logging is switched on, so the empty result is the signal to check for.
std::optional<CharacterConfig> Database::GetCharacterconfigById(CharacterId id) const {
  if (auto it = characterConfigs.find(id); it != characterConfigs.end()) return it->second;
  Logger::LogError("Database: no configuration for character " + std::to_string(static_cast<int32_t>(id)));
  return std::nullopt;
}

// A missing colour is not logged; the magenta itself is the visible sign.
engine::Color Database::GetColor(ColorType type) const {
  if (auto it = colors.find(type); it != colors.end()) return it->second;
  return engine::Color::Magenta();
}

std::vector<Database::CharacterEntry> Database::GetAllCharacters() const {
  // Calling an empty std::function throws, hence the test; without a callback the platform counts
  // as unknown.
  return GetAllCharacters(platformType ? platformType() : std::nullopt);
}

// With entries Blob, Cat, Owl and Cat on the Android list, platforms 11 and -100 both give Blob,
// Owl. The editor's 0 or an empty optional matches neither branch and gives all three. onlyVideoAd
// is not looked at here, so a caller that leaves those characters out has to filter them itself.
std::vector<Database::CharacterEntry> Database::GetAllCharacters(std::optional<int32_t> platform) const {
  const std::vector<CharacterId>* banned = nullptr;
  if (platform == kPlatformIos)
    banned = &iosBannedCharacters;
  else if (platform == kPlatformAndroid || platform == kPlatformAndroidTv)
    banned = &androidBannedCharacters;
  std::vector<CharacterEntry> out;
  out.reserve(characterEntries.size());
  for (const auto& e : characterEntries)
    if (!banned || std::find(banned->begin(), banned->end(), e.id) == banned->end()) out.push_back(e);
  return out;
}

}  // namespace core
