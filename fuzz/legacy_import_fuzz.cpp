// The first generation's save record, whatever the settings store holds under "saveData": the
// import never crashes, gives a save that writes and reads back, places progress only in the
// stages the registry has, and owns each character once.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "core/save/SaveContent.h"
#include "core/save/SaveConverter.h"
#include "core/save/SaveSerializer.h"
#include "engine/AppPaths.h"
#include "engine/EngineLog.h"
#include "engine/Settings.h"

namespace {
[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "legacy import: %s\n", what);
  std::abort();
}

// Two packs of nine and four stages, with a landing row that depends on the column; a data
// folder of its own for what the analytics report writes.
bool SetUp() {
  engine::EngineLog::SetEchoToStderr(false);
  engine::AppPaths::SetDataFolder(std::filesystem::temp_directory_path() /
                                  ("brelloq-legacy-fuzz-" + std::to_string(::getpid())));
  core::SaveContent content;
  content.stagesInPack = 9;
  content.levelPacks = {std::vector<std::string>(9, "level"), std::vector<std::string>(4, "level")};
  content.targetHeightInLevel = [](const std::string&, std::int32_t column) -> std::optional<std::int32_t> {
    return column % 7;
  };
  core::SaveContent::SetCurrent(content);
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = SetUp();
  (void)ready;
  // The store only in memory: nothing here saves it.
  engine::Settings::DeleteAll();
  engine::Settings::SetString(core::SaveConverter::legacyKey,
                              std::string(reinterpret_cast<const char*>(data), size));
  engine::Settings::SetInt("LastPlayedStage", 23);
  const auto result = core::SaveConverter::Load();
  const std::string text = core::SaveSerializer::Serialize(result.save);
  auto again = core::SaveSerializer::Deserialize(text);
  if (!again) Fail("the imported save does not read back");
  if (core::SaveSerializer::Serialize(*again) != text) Fail("the imported save changed on a round");
  if (result.save.progress) {
    if (result.save.progress->size() > 13) Fail("progress beyond the registry's stages");
    for (const auto& [id, progress] : *result.save.progress)
      if (id.levelPack < 0 || id.levelPack > 1 || id.levelNumber < 0 ||
          id.levelNumber >= (id.levelPack ? 4 : 9))
        Fail("progress of a stage the registry does not have");
  }
  if (result.save.ownedCharacters) {
    std::set<core::CharacterId> owned;
    for (const auto& c : *result.save.ownedCharacters)
      if (!owned.insert(c.character).second) Fail("a character is owned twice");
  }
  return 0;
}
