#pragma once
// The content registry of a scene: templates of tiles, pickups, ball and markers, the ball
// characters, the palette, the stage packs and the tutorial animations. Its values are data
// (assets/registries/database); templates are named by the names the app registers them under.
// Read-only once created.
#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/levels/TileType.h"
#include "core/registries/CharacterId.h"
#include "core/registries/ColorType.h"
#include "core/registries/LevelPack.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace core {

// The configuration of one ball character.
struct CharacterConfig {
  std::string spriteResourceName;  // face sprites
  float rotationSpeed = 0;
  bool zodiac = false;          // one of the zodiac set
  bool onlyVideoAd = false;     // left out of the slot machine and the character list
  std::string nameReplacement;  // image shown instead of the name; empty for none
};

class Database : public engine::Component {
 public:
  static constexpr const char* kTemplateName = "Database";
  static constexpr const char* kDataResource = "registries/database";

  // Platform type values as the platform check reports them.
  static constexpr int32_t kPlatformEditor = 0;
  static constexpr int32_t kPlatformIos = 8;
  static constexpr int32_t kPlatformAndroid = 11;
  static constexpr int32_t kPlatformAndroidTv = -100;

  struct TileEntry {
    std::string name;  // only a label
    TileType type = TileType::Empty;
    std::string prefab;
  };
  struct CharacterEntry {
    CharacterId id = CharacterId::Blob;
    CharacterConfig character;
  };
  struct PickupEntry {
    PickupType type = PickupType::Point;
    std::string prefab;
  };
  struct ColorEntry {
    ColorType type = ColorType::LevelLockedText;
    engine::Color color;
  };
  struct TutorialAnimEntry {
    int32_t section = 0;
    std::string anim;
  };

  std::vector<TileEntry> tilePrefabEntries;
  std::unordered_map<TileType, std::string> tilePrefabs;
  std::string ballPrefab;
  int32_t howManyDeathForInterstitial = 3;
  std::vector<CharacterEntry> characterEntries;
  std::unordered_map<CharacterId, CharacterConfig> characterConfigs;
  std::vector<CharacterId> iosBannedCharacters;
  std::vector<CharacterId> androidBannedCharacters;
  std::vector<PickupEntry> pickupPrefabEntries;
  std::unordered_map<PickupType, std::string> pickupPrefabs;
  std::vector<ColorEntry> colorEntries;
  std::unordered_map<ColorType, engine::Color> colors;
  std::vector<LevelPack> levelPacks;
  std::string springDotPrefab;
  std::vector<TutorialAnimEntry> tutorialAnimEntries;
  std::map<int32_t, std::string> tutorialAnims;
  std::string checkpointPrefab;

  // The platform type for GetAllCharacters; filled in by the platform layer at start-up. With
  // none, no list of banned characters applies.
  static inline std::function<std::optional<int32_t>()> platformType;

  static Database* Instance();
  void Register();
  bool ReadFrom(const nlohmann::ordered_json& data);

  // Template names; a key without an entry falls back to the first entry (empty when none).
  std::string GetTilePrefab(TileType type) const;
  std::string GetPickupPrefab(PickupType type) const;
  std::string GetTutorialAnim(int32_t section) const;
  // The character's configuration, else the first entry's.
  CharacterConfig GetBallPrefab(CharacterId id) const;
  // The mapped configuration only; nothing (logged) for an id without an entry.
  std::optional<CharacterConfig> GetCharacterconfigById(CharacterId id) const;
  // The mapped colour, or opaque magenta.
  engine::Color GetColor(ColorType type) const;
  // The entries available on this platform, in registry order.
  std::vector<CharacterEntry> GetAllCharacters() const;
  std::vector<CharacterEntry> GetAllCharacters(std::optional<int32_t> platform) const;

 protected:
  void Awake() override { Register(); }

 private:
  void BuildLookups();
};

}  // namespace core
