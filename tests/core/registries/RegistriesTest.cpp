/*
 * Checks the registries that hold the game's configuration: the shipped data, the lookups with
 * their fallbacks, and the lifetime of the registered instances. Data arrives through
 * RegistryTemplates::Fill or, for small hand-made cases, through ReadFrom with JSON; Register then
 * makes it ready for lookup by key. Both loading calls return false when something was unusable,
 * yet usable values are still taken over. Some registries ask static hooks for the platform or the
 * saved quality, and tests that set such a hook clear it again before they end.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/registries/ConfigDatabase.h"
#include "core/registries/Database.h"
#include "core/registries/QualityManager.h"
#include "core/registries/RegistryJson.h"
#include "core/registries/RegistryTemplates.h"
#include "core/registries/SectionDatabase.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"

namespace {

using Json = nlohmann::ordered_json;
using core::CharacterId;
using core::ColorType;

TEST(ShippedRegistries, LoadWithoutNotesAndCoverTheEnumerations) {
  core::ConfigDatabase config;
  // A true result means that nothing in the shipped data had to be replaced by a default, so a
  // typing error in the data fails here.
  ASSERT_TRUE(core::RegistryTemplates::Fill(config));
  EXPECT_EQ(config.stagesInPack, 9);
  EXPECT_FLOAT_EQ(config.jumpTreshold, 0.33f);
  EXPECT_EQ(config.levelConfig.tilesInOneLane, 8);
  EXPECT_EQ(config.pointsConfig.TotalPoints(), 50);
  EXPECT_LE(config.tutorialConfig.firstTutorial, config.tutorialConfig.lastTutorial);

  core::Database db;
  ASSERT_TRUE(core::RegistryTemplates::Fill(db));
  // Has to run after Fill and before the keyed tables below are read.
  db.Register();
  ASSERT_EQ(db.characterEntries.size(), 70u);
  // Position and id must agree for each of the 70 characters, so inserting an entry in the middle
  // of the list would fail here.
  for (size_t i = 0; i < db.characterEntries.size(); ++i)
    EXPECT_EQ(static_cast<size_t>(db.characterEntries[i].id), i) << "characters are listed in id order";
  // One entry for each value of an enumeration: a new colour, tile or pickup type without data
  // makes these sizes differ.
  EXPECT_EQ(db.colors.size(), static_cast<size_t>(core::kColorTypeCount));
  EXPECT_EQ(db.tilePrefabs.size(), static_cast<size_t>(core::kTileTypeCount));
  EXPECT_EQ(db.pickupPrefabs.size(), static_cast<size_t>(core::kPickupTypeCount));
  ASSERT_GE(db.levelPacks.size(), 3u);
  // Each pack needs its own unlock requirement, so the two registries have to grow together.
  EXPECT_EQ(db.levelPacks.size(), config.progressConfig.levelpackRequirements.size());
  for (const auto& pack : db.levelPacks) EXPECT_EQ(pack.levelResources.size(), 9u) << pack.packName;
  for (int s = config.tutorialConfig.firstTutorial; s <= config.tutorialConfig.lastTutorial; ++s)
    EXPECT_TRUE(db.tutorialAnims.contains(s)) << s;
  int zodiac = 0;
  // The flag adds 1 for a zodiac character and 0 for another.
  for (const auto& e : db.characterEntries) zodiac += e.character.zodiac;
  EXPECT_EQ(zodiac, 12);

  core::SectionDatabase sections;
  ASSERT_TRUE(core::RegistryTemplates::Fill(sections));
  EXPECT_GE(sections.easySections.size(), 6u);
  EXPECT_GE(sections.mediumSections.size(), 6u);
  EXPECT_GE(sections.hardSections.size(), 6u);

  core::QualityManager quality;
  ASSERT_TRUE(core::RegistryTemplates::Fill(quality));
  EXPECT_EQ(quality.lowPreset.preset, core::QualityPreset::Low);
  // The defaults in code and the shipped high preset must stay equal, so a change to one has to be
  // made to the other.
  EXPECT_EQ(quality.highPreset, core::QualitySettingsData());
}

// Registry data refers to characters by name, as in {"id":"Amigo"}, so renaming one would cut it
// off from its data. The numbers are pinned as well, and Mia at 53 before Ox at 55 shows that they
// don't follow the alphabet.
TEST(CharacterIds, NamesAreFrozenAndRoundTrip) {
  EXPECT_EQ(core::CharacterIdName(CharacterId::Blob), "Blob");
  EXPECT_EQ(core::CharacterIdName(CharacterId::GodOfWealth), "GodOfWealth");
  EXPECT_EQ(static_cast<int>(CharacterId::Ox), 55);
  EXPECT_EQ(static_cast<int>(CharacterId::Mia), 53);
  std::set<std::string_view> seen;
  for (int i = 0; i < core::kCharacterIdCount; ++i) {
    auto name = core::CharacterIdName(static_cast<CharacterId>(i));
    ASSERT_FALSE(name.empty());
    // insert reports false when the name is already in the set, so two ids sharing a name are
    // caught here.
    EXPECT_TRUE(seen.insert(name).second) << name;
    EXPECT_EQ(core::CharacterIdFromName(name), static_cast<CharacterId>(i));
  }
  EXPECT_FALSE(core::CharacterIdFromName("blob").has_value()) << "names are case-sensitive";
  // The ids run from 0 to 69, so 70 is the first value past the end and gives no id.
  EXPECT_FALSE(core::CharacterIdFromValue(70).has_value());
}

// A small registry whose keys repeat, so first-entry-wins and the fallbacks can be seen.
Json SmallDatabase() {
  // Basic appears with T1 and T3, Amigo with A and A2, and TileEasy with green and white, so each
  // lookup shows which entry it picked. The banned lists name Cap for one platform and Amigo,
  // which is listed twice, for the other.
  return Json::parse(R"({
    "tilePrefabEntries": [{"name":"a","type":"Basic","prefab":"T1"},{"name":"b","type":"Spike","prefab":"T2"},
                          {"name":"c","type":"Basic","prefab":"T3"}],
    "characterEntries": [{"id":"Amigo","character":{"spriteResourceName":"A"}},
                         {"id":"Cap","character":{"spriteResourceName":"C"}},
                         {"id":"Amigo","character":{"spriteResourceName":"A2"}}],
    "iosBannedCharacters": ["Cap"], "androidBannedCharacters": ["Amigo"],
    "pickupPrefabEntries": [{"type":"Coin","prefab":"P1"}],
    "colorEntries": [{"type":"TileEasy","color":[0,1,0,1]},{"type":"TileEasy","color":[1,1,1,1]}],
    "tutorialAnimEntries": [{"section":2,"anim":"A2"},{"section":3,"anim":"A3"}]
  })");
}

TEST(RegistryLookups, MissingKeysFallBackAndFirstEntryWins) {
  core::Database db;
  ASSERT_TRUE(db.ReadFrom(SmallDatabase()));
  db.Register();
  // Results are worked out while the table is built, after Register. A missing key gives the first
  // entry of its list: Tube has no entry, so it gets T1, the template for Basic.
  struct Case {
    const char* what;
    std::string got, want;
  } cases[] = {
      {"tile mapped", db.GetTilePrefab(core::TileType::Spike), "T2"},
      {"tile first wins", db.GetTilePrefab(core::TileType::Basic), "T1"},
      {"tile missing -> first", db.GetTilePrefab(core::TileType::Tube), "T1"},
      {"pickup missing -> first", db.GetPickupPrefab(core::PickupType::Point), "P1"},
      {"character first wins", db.GetBallPrefab(CharacterId::Amigo).spriteResourceName, "A"},
      {"character missing -> first", db.GetBallPrefab(CharacterId::Zoe).spriteResourceName, "A"},
      {"tutorial mapped", db.GetTutorialAnim(3), "A3"},
      {"tutorial missing -> first", db.GetTutorialAnim(9), "A2"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
  EXPECT_EQ(db.GetColor(ColorType::TileEasy), engine::Color(0, 1, 0, 1));
  EXPECT_EQ(db.GetColor(ColorType::TileHard), engine::Color(1, 0, 1, 1))
      << "missing colour is opaque magenta";
  // This lookup doesn't fall back as GetBallPrefab does: an unknown id gives no value, so a caller
  // can tell that the character is absent.
  EXPECT_FALSE(db.GetCharacterconfigById(CharacterId::Zoe).has_value());
  EXPECT_EQ(db.GetCharacterconfigById(CharacterId::Cap)->spriteResourceName, "C");

  core::Database empty;
  empty.Register();
  EXPECT_EQ(empty.GetTilePrefab(core::TileType::Basic), "")
      << "an empty table gives no template, not a crash";
  EXPECT_EQ(empty.GetBallPrefab(CharacterId::Blob).spriteResourceName, "");
}

TEST(RegistryLookups, CharactersFollowThePlatformsBannedLists) {
  core::Database db;
  ASSERT_TRUE(db.ReadFrom(SmallDatabase()));
  // The full list counts the repeated Amigo, giving 3. Without Cap 2 remain; without Amigo both of
  // its entries go and 1 remains. The TV platform follows the Android list, and without a platform
  // nothing is filtered. Register isn't called, since this query works on the entry lists
  // themselves.
  struct Case {
    std::optional<int32_t> platform;
    size_t count;
  } cases[] = {{std::nullopt, 3},
               {core::Database::kPlatformEditor, 3},
               {core::Database::kPlatformIos, 2},
               {core::Database::kPlatformAndroid, 1},
               {core::Database::kPlatformAndroidTv, 1}};
  for (const auto& c : cases)
    EXPECT_EQ(db.GetAllCharacters(c.platform).size(), c.count) << c.platform.value_or(999);
  // Called without an argument, the query takes the platform from this hook. It is static, so it
  // is cleared again afterwards.
  core::Database::platformType = [] { return std::optional<int32_t>(core::Database::kPlatformIos); };
  EXPECT_EQ(db.GetAllCharacters().size(), 2u);
  core::Database::platformType = nullptr;
}

TEST(RegistryLookups, ConfigCheckpointCostsAndMusic) {
  core::ConfigDatabase config;
  ASSERT_TRUE(config.ReadFrom(Json::parse(R"({
    "checkpointConfig": {"defaultCost": 7, "checkpointCosts": [1, 2, 3]},
    "musicSelectEntries": [{"musicName":"one","musicType":21},{"musicName":"two","musicType":24},
                           {"musicName":"three","musicType":21}]
  })")));
  config.Register();
  // The value is an index into the costs 1, 2, 3: 0 gives 1 and 2 gives 3. Values below or past
  // the list, here -1, 3 and 1000, give the default cost 7.
  struct Case {
    int value, cost;
  } costs[] = {{-1, 7}, {0, 1}, {2, 3}, {3, 7}, {1000, 7}};
  for (const auto& c : costs) EXPECT_EQ(config.GetCheckpointCostForValue(c.value), c.cost) << c.value;
  // Type 21 is Ingame001 and appears twice, as "one" and "three"; type 24 is Ingame011.
  EXPECT_EQ(config.GetMusic(core::MusicType::Ingame001).musicName, "one") << "first entry of a song wins";
  EXPECT_EQ(config.GetMusic(core::MusicType::Ingame011).musicName, "two");
  EXPECT_EQ(config.GetMusic(core::MusicType::Menu001).musicName, "one")
      << "a song without an entry falls back to the first entry";
  EXPECT_EQ(config.musicSelectEntries.size(), 3u) << "duplicates still show in the list";
  EXPECT_EQ(config.levelConfig.tileWidth, 100) << "absent records keep their defaults";
}

TEST(RegistryLookups, UnusableValuesKeepDefaultsAndAreReported) {
  core::ConfigDatabase config;
  // The result is false, but the rest is still taken: jumpTreshold becomes 0.5 although other
  // members are refused. 4294967296 is 2 to the power 32 and would become 0 if it were cut to 32
  // bits.
  EXPECT_FALSE(config.ReadFrom(Json::parse(R"({
    "stagesInPack": "nine", "jumpTreshold": 0.5,
    "levelConfig": {"tilesInOneLane": 0, "tileWidth": 4294967296},
    "checkpointConfig": {"checkpointCosts": [5, 18446744073709551615]},
    "musicSelectEntries": [{"musicName": "odd", "musicType": 19, "sampleId": "Sample00"}],
    "musicSelectHints": [{"state": 7, "number": 2}]
  })")));
  EXPECT_EQ(config.stagesInPack, 9);
  EXPECT_FLOAT_EQ(config.jumpTreshold, 0.5f);
  EXPECT_EQ(config.levelConfig.tilesInOneLane, 8) << "a lane needs at least one row";
  EXPECT_EQ(config.levelConfig.tileWidth, 100);
  // One bad element rejects the whole list, including the valid 5 before it. Dropping just the bad
  // one would shift later costs to other indices.
  EXPECT_TRUE(config.checkpointConfig.checkpointCosts.empty()) << "a value beyond 32 bits keeps the default";
  ASSERT_EQ(config.musicSelectEntries.size(), 1u);
  // An entry with an unknown value stays in its list with that field at its default, and its other
  // fields are kept, as the hint's number 2 shows.
  EXPECT_EQ(config.musicSelectEntries[0].musicType, core::MusicType{}) << "19 names no song";
  EXPECT_EQ(config.musicSelectEntries[0].sampleId, core::MusicType{}) << "songs are stored by number";
  ASSERT_EQ(config.musicSelectHints.size(), 1u);
  EXPECT_EQ(config.musicSelectHints[0].state, core::HintState::None);
  EXPECT_EQ(config.musicSelectHints[0].number, 2);

  core::Database db;
  EXPECT_FALSE(db.ReadFrom(Json::parse(R"({"characterEntries":[{"id":"Nobody"}, 5],
                                           "colorEntries":[{"type":"TileEasy","color":[1,2]}]})")));
  // The entry with an unknown name is kept and gets the default id, Blob. The bare 5 isn't an
  // object and is left out, so one entry remains.
  EXPECT_EQ(db.characterEntries.size(), 1u);
  EXPECT_EQ(db.characterEntries[0].id, CharacterId::Blob);
}

TEST(Quality, FollowsTheSavedRecord) {
  std::optional<core::QualitySettingsData> saved;
  // The hooks stand in for the save data and capture a local variable by reference, so they must
  // be cleared before the test returns; a later call would otherwise reach a variable that no
  // longer exists.
  core::QualityManager::getSavedQuality = [&] { return saved; };
  core::QualityManager::setSavedQuality = [&](const core::QualitySettingsData& q) { saved = q; };
  core::QualityManager quality;
  ASSERT_TRUE(core::RegistryTemplates::Fill(quality));
  int raised = 0;
  auto sub = quality.onQualityChanged.Subscribe([&](const core::QualitySettingsData&) { ++raised; });

  EXPECT_EQ(quality.GetQuality(), quality.highPreset) << "no saved record: the high preset";
  quality.SetQuality(core::QualityPreset::Low);
  EXPECT_EQ(quality.GetQuality(), quality.lowPreset);
  EXPECT_EQ(raised, 1);
  // Custom names no preset to apply, so nothing is saved and no event is raised. The default
  // quality stays the high preset even while the low one is saved.
  quality.SetQuality(core::QualityPreset::Custom);
  EXPECT_EQ(raised, 1) << "Custom does nothing";
  EXPECT_EQ(quality.GetDefaultQuality(), quality.highPreset);

  core::QualitySettingsData copy(&quality.lowPreset);
  EXPECT_EQ(copy, quality.lowPreset);
  // A null pointer is a valid argument and gives the default settings.
  EXPECT_EQ(core::QualitySettingsData(nullptr), core::QualitySettingsData());
  core::QualityManager::getSavedQuality = nullptr;
  core::QualityManager::setSavedQuality = nullptr;
}

TEST(RegistryInstances, TemplatesRegisterAndDeadInstancesAreNotHandedOut) {
  engine::Engine engine{engine::EngineOptions{.render = false}};
  // Templates are instantiated by name, so they have to be registered before the first
  // Instantiate.
  core::RegistryTemplates::Register();
  auto* object = engine::Templates::Instantiate(core::ConfigDatabase::kTemplateName);
  ASSERT_NE(object, nullptr);
  auto* config = object->GetComponent<core::ConfigDatabase>();
  // No explicit Register call is needed here: instantiating the template fills the component,
  // makes it the current instance and readies its lookups.
  EXPECT_EQ(core::ConfigDatabase::Instance(), config);
  EXPECT_EQ(config->stagesInPack, 9);
  EXPECT_EQ(config->GetMusic(core::MusicType::Ingame001).musicName,
            config->musicSelectEntries.front().musicName);
  EXPECT_EQ(config->musicSelectEntries.front().sampleId, core::MusicType::Sample00);
  EXPECT_EQ(config->musicSelectHints.front().state, core::HintState::Default);

  auto* db = engine::Templates::Instantiate(core::Database::kTemplateName)->GetComponent<core::Database>();
  EXPECT_EQ(core::Database::Instance(), db);
  EXPECT_EQ(db->GetColor(ColorType::TileEasy), db->colorEntries[2].color);

  // Destroys the component together with its object, so the pointer config must not be used from
  // here on. Instance() gives null instead of the old address.
  engine::GameObject::DestroyImmediate(object);
  EXPECT_EQ(core::ConfigDatabase::Instance(), nullptr) << "a destroyed registry is never returned";
  {
    // A registry outside any game object can be the current instance too. Leaving this block
    // destroys it, and Instance() must be null again afterwards.
    core::SectionDatabase standalone;
    standalone.Register();
    EXPECT_EQ(core::SectionDatabase::Instance(), &standalone);
  }
  EXPECT_EQ(core::SectionDatabase::Instance(), nullptr);
}

}  // namespace
