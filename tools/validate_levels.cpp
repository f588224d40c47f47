// Checks the shipped content: every level file under <assets>/LevelSaveFiles and every registry
// under <assets>/registries. A level must parse, describe exactly its grid (every tile code
// readable, every pickup inside the grid), and write back byte for byte; stages and tutorials
// need a start and an end. The registries must read without a note and agree with each other
// and with the level files they name. Level files named after the folder (a level made in the
// level editor) are checked too, as stages. Prints one line per fault; exits 1 when there is any.
//
//   validate_levels ASSETS_DIR [LEVEL_FILE...]
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "core/levels/SerializedLevelDataManager.h"
#include "core/registries/ConfigDatabase.h"
#include "core/registries/Database.h"
#include "core/registries/QualityManager.h"
#include "core/registries/RegistryTemplates.h"
#include "core/registries/SectionDatabase.h"
#include "engine/AppPaths.h"
#include "engine/EngineLog.h"

namespace {

namespace fs = std::filesystem;
using core::SerializedLevelDataManager;

// Fault is the one place that raises this count, and main turns it into the exit status.
int g_faults = 0;

// Records a fault and returns, so the caller decides whether checking can go on. CheckLevel writes
// "return Fault(...)" where later steps would need a value it does not have.
void Fault(const std::string& where, const std::string& what) {
  std::printf("%s: %s\n", where.c_str(), what.c_str());
  ++g_faults;
}

// Binary mode keeps line endings as stored, which the byte-for-byte comparison needs. A file that
// cannot be opened gives an empty string, which CheckLevel then reports as lacking the byte-order
// mark.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Decides how far CheckLevel goes: Other stops after the round trip, Stage and Tutorial also need
// a start and an end, and Section fixes where those lie as well.
enum class Kind { Stage, Tutorial, Section, Other };

// The record's own text, checked against its size, before the reader's forgiving decode.
void CheckRecord(const std::string& name, const core::SerializedLevelData& record) {
  // The width is widened first so that the product is computed in 64 bits.
  const int64_t cells = int64_t{record.property.width} * record.property.height;
  // Each cell takes two digits, so a 3 by 2 grid needs 12.
  if (static_cast<int64_t>(record.tiles.size()) != 2 * cells)
    Fault(name, "\"tiles\" holds " + std::to_string(record.tiles.size()) + " digits for " +
                    std::to_string(cells) + " cells");
  // A lone last digit is skipped here; an odd length has already failed the size check above.
  for (size_t i = 0; i + 1 < record.tiles.size(); i += 2) {
    const char hi = record.tiles[i], lo = record.tiles[i + 1];
    const bool digits = hi >= '0' && hi <= '9' && lo >= '0' && lo <= '9';
    // "07" becomes 0 * 10 + 7 = 7. The digit test comes first, so other characters never reach the
    // arithmetic.
    if (!digits || !core::TileTypeFromValue((hi - '0') * 10 + (lo - '0'))) {
      Fault(name, "tile code \"" + record.tiles.substr(i, 2) + "\" at cell " + std::to_string(i / 2) +
                      " names no tile");
      // One bad code is enough: a single lost digit would shift every pair after it and flood the
      // output.
      break;
    }
  }
  // Pickups are stored as steps from the one before, and this is the running cell index:
  // "3:1,4:2," puts type 1 at cell 3 and type 2 at cell 7.
  int64_t linear = 0;
  size_t start = 0;
  bool first = true;
  const std::string& p = record.pickups;
  // An empty text means no pickups and passes. Any malformed item ends the loop, since the
  // positions after it depend on its delta.
  while (start < p.size()) {
    const size_t comma = p.find(',', start);
    if (comma == std::string::npos) {
      Fault(name, "\"pickups\" does not end with a comma");
      break;
    }
    const std::string item = p.substr(start, comma - start);
    const size_t colon = item.find(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == item.size()) {
      Fault(name, "pickup item \"" + item + "\" is not delta:type");
      break;
    }
    long long delta = 0, type = 0;
    // stoll throws both when no number can be read and when the number does not fit; both
    // exceptions derive from std::exception.
    try {
      delta = std::stoll(item.substr(0, colon));
      type = std::stoll(item.substr(colon + 1));
    } catch (const std::exception&) {
      Fault(name, "pickup item \"" + item + "\" is not two integers");
      break;
    }
    // The first delta may be 0, for a pickup in cell 0. A later 0 would put two pickups in one
    // cell, and a negative one would break the ascending order.
    if (!first && delta <= 0) {
      Fault(name, "pickup item \"" + item + "\" does not move forward");
      break;
    }
    linear += delta;
    first = false;
    if (linear < 0 || linear >= cells) {
      Fault(name, "pickup at cell " + std::to_string(linear) + " lies outside the grid");
      break;
    }
    if (!core::PickupTypeFromValue(type)) {
      Fault(name, "pickup type " + std::to_string(type) + " is unknown");
      break;
    }
    start = comma + 1;
  }
}

// Runs from the raw bytes to the decoded level, each stage needing the one before. A missing mark
// or a bad record is reported and the checks go on; a failed Deserialize or Decode ends them.
void CheckLevel(const fs::path& path, Kind kind) {
  const std::string name = path.stem().string();
  const std::string bytes = ReadBytes(path);
  if (bytes.rfind("\xEF\xBB\xBF", 0) != 0) Fault(name, "does not start with a byte-order mark");
  auto record = SerializedLevelDataManager::Deserialize(bytes, name);
  if (!record) return Fault(name, "is not a level file");
  CheckRecord(name, *record);
  auto level = SerializedLevelDataManager::Decode(*record, name);
  if (!level) return Fault(name, "does not read as a level");
  // The mark is put in front by hand because bytes still includes it. The comparison also shows up
  // anything that decoding dropped or altered.
  const std::string written =
      "\xEF\xBB\xBF" + SerializedLevelDataManager::Serialize(SerializedLevelDataManager::Encode(*level));
  if (written != bytes) Fault(name, "does not write back byte for byte");
  for (const auto& [position, value] : level->checkpointValues) {
    if (level->TypeAt(position.index, position.height) != core::TileType::Checkpoint)
      Fault(name, "checkpoint value at " + position.ToString() + " is not on a checkpoint tile");
    if (value < 0) Fault(name, "checkpoint value at " + position.ToString() + " is negative");
  }
  level->Prepare();
  if (kind == Kind::Other) return;
  // Counted over the whole grid, because startPosition holds a single position and could not show
  // a second start tile.
  int starts = 0;
  for (int32_t c = 0; c < level->width(); ++c)
    for (int32_t r = 0; r < level->height(); ++r) starts += level->TypeAt(c, r) == core::TileType::Start;
  if (starts != 1) Fault(name, "has " + std::to_string(starts) + " start tiles, not one");
  if (level->endPositions.empty()) Fault(name, "has no end tile");
  if (kind == Kind::Section) {
    // The daily course drops column 0 and comes in and goes out on row 1.
    if (level->startPosition != core::Position(0, 1)) Fault(name, "a section starts at (0, 1)");
    // In a section 10 columns wide this is (9, 1). Further end tiles elsewhere are accepted.
    if (!level->endPositions.Contains(core::Position(level->width() - 1, 1)))
      Fault(name, "a section ends at its last column on row 1");
  }
}

// Registers the registry only after a clean read. main ignores the result and still cross-checks
// the object, so one failed read can bring further faults after it.
template <class T>
bool Fill(const char* what, T& registry) {
  if (!core::RegistryTemplates::Fill(registry)) {
    Fault(what, "does not read cleanly (see the log above)");
    return false;
  }
  registry.Register();
  return true;
}

}  // namespace

// Loads the registries, checks them against each other, gathers the level names they use, then
// compares those names with the folder in both directions. Bad usage exits with 2, apart from the
// 1 that means faults were found.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s ASSETS_DIR [LEVEL_FILE...]\n", argv[0]);
    return 2;
  }
  const fs::path assets = argv[1];
  engine::AppPaths::SetAssetRoots({assets});
  // Fill's fault message sends the reader to the log, so the log has to be visible.
  engine::EngineLog::SetEchoToStderr(true);

  core::ConfigDatabase config;
  core::Database database;
  core::SectionDatabase sections;
  core::QualityManager quality;
  Fill("registries/config", config);
  Fill("registries/database", database);
  Fill("registries/sections", sections);
  Fill("registries/quality", quality);

  for (int32_t i = 0; i < core::kCharacterIdCount; ++i)
    if (!database.characterConfigs.contains(static_cast<core::CharacterId>(i)))
      Fault("registries/database",
            "no character entry for " + std::string(core::CharacterIdName(core::CharacterId(i))));
  for (const auto* banned : {&database.iosBannedCharacters, &database.androidBannedCharacters})
    for (auto id : *banned) {
      // Counting catches both a banned character that is missing (0) and one entered twice (2).
      int count = 0;
      for (const auto& e : database.characterEntries) count += e.id == id;
      if (count != 1)
        Fault("registries/database",
              "banned character " + std::string(core::CharacterIdName(id)) + " is not listed exactly once");
    }
  for (int32_t i = 0; i < core::kColorTypeCount; ++i)
    if (!database.colors.contains(static_cast<core::ColorType>(i)))
      Fault("registries/database", "no colour for " + std::string(core::ColorTypeName(core::ColorType(i))));
  for (int32_t i = 0; i < core::kTileTypeCount; ++i)
    if (!database.tilePrefabs.contains(static_cast<core::TileType>(i)))
      Fault("registries/database",
            "no tile template for " + std::string(core::TileTypeName(core::TileType(i))));
  for (int32_t i = 0; i < core::kPickupTypeCount; ++i)
    if (!database.pickupPrefabs.contains(static_cast<core::PickupType>(i)))
      Fault("registries/database",
            "no pickup template for " + std::string(core::PickupTypeName(core::PickupType(i))));
  if (database.levelPacks.size() != config.progressConfig.levelpackRequirements.size())
    Fault("registries", "the number of level packs and of pack requirements differ");

  // These must be complete before the folder is walked, because a file's kind is looked up in
  // them.
  std::set<std::string> stages, tutorials, sectionNames;
  for (const auto& pack : database.levelPacks) {
    if (static_cast<int32_t>(pack.levelResources.size()) != config.stagesInPack)
      Fault("registries/database",
            pack.packName + " does not hold " + std::to_string(config.stagesInPack) + " stages");
    stages.insert(pack.levelResources.begin(), pack.levelResources.end());
  }
  const auto& tc = config.tutorialConfig;
  if (tc.firstTutorial > tc.lastTutorial) Fault("registries/config", "the tutorial range is empty");
  // Both ends are included: 1 to 3 expects tutorial1, tutorial2 and tutorial3. With an empty range
  // no name is added.
  for (int32_t s = tc.firstTutorial; s <= tc.lastTutorial; ++s) {
    tutorials.insert("tutorial" + std::to_string(s));
    if (!database.tutorialAnims.contains(s))
      Fault("registries/database", "no tutorial animation for section " + std::to_string(s));
  }
  for (const auto* list : {&sections.easySections, &sections.mediumSections, &sections.hardSections}) {
    if (list->empty()) Fault("registries/sections", "a section list is empty");
    sectionNames.insert(list->begin(), list->end());
  }

  std::set<std::string> files;
  const fs::path folder = assets / "LevelSaveFiles";
  if (!fs::is_directory(folder))
    Fault(folder.string(), "is missing");
  else
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (!entry.is_regular_file()) continue;
      if (entry.path().extension() != ".txt") {
        Fault(entry.path().filename().string(), "is not a level file (.txt)");
        continue;
      }
      const std::string name = entry.path().stem().string();
      files.insert(name);
      // The first match wins, so a name listed both as a stage and as a section is checked as a
      // stage.
      const Kind kind = stages.contains(name)         ? Kind::Stage
                        : tutorials.contains(name)    ? Kind::Tutorial
                        : sectionNames.contains(name) ? Kind::Section
                                                      : Kind::Other;
      // The file is still checked after this, up to the round trip.
      if (kind == Kind::Other) Fault(name, "is named by no registry");
      CheckLevel(entry.path(), kind);
    }
  // The other direction: names without a file. It runs before the command-line files join the set,
  // so those cannot stand in for a missing level.
  for (const auto* names : {&stages, &tutorials, &sectionNames})
    for (const auto& name : *names)
      if (!files.contains(name)) Fault(name, "is named by a registry but has no level file");

  for (int i = 2; i < argc; ++i) {
    const fs::path file = argv[i];
    if (!fs::is_regular_file(file)) {
      Fault(file.string(), "is not a file");
      continue;
    }
    // Kept under the path as given, so the total counts it apart from a folder level of the same
    // name.
    files.insert(file.string());
    CheckLevel(file, Kind::Stage);
  }

  std::printf("%zu level files, %d fault(s)\n", files.size(), g_faults);
  // The count itself is not returned, since an exit status keeps only its low 8 bits and 256
  // faults would read as success.
  return g_faults == 0 ? 0 : 1;
}
