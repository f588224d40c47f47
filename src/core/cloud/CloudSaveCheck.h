#pragma once
// Whether a copy that came from the cloud is a save of this game, before anything adopts it. A
// text passes when it reads as a save and yields at least one of the save's sections: JSON of
// another shape (another game's save, an empty object) reads as an empty tree and would wipe the
// progress it replaced.
#include <optional>
#include <string_view>

#include "core/save/SaveData.h"

namespace core {

class CloudSaveCheck {
 public:
  static bool YieldsASection(const SaveData& save);
  // The tree of a save file's text (Base64 of the encrypted save text, with or without a
  // byte-order mark); nothing when it does not decrypt, parse or yield a section.
  static std::optional<SaveData> ReadSaveFileText(std::string_view fileText);
};

}  // namespace core
