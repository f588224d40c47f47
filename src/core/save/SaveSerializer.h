#pragma once
// Turns a record tree into the save text and back. Writing lists every field of every record in
// declared order, nulls included. Reading is lenient: unknown keys are ignored, a value that
// does not fit its field leaves the field as its record's constructor set it (noted as a
// warning), a list element that does not fit is left out, a dictionary is read up to its first
// entry that does not fit. Only text that is not JSON, or a root that is not an object, fails.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/SaveData.h"

namespace core {

class SaveSerializer {
 public:
  static std::string Serialize(const SaveData& save);
  static std::string Serialize(const SaveData::LevelProgressSave& progress);

  struct Reading {
    std::optional<SaveData> save;       // nothing when the whole read failed
    std::string error;                  // why it failed
    std::vector<std::string> warnings;  // the values a read that succeeded skipped
    int sections = 0;                   // sections of the save that took a value
  };
  static Reading Read(std::string_view text);
  // Nothing when the whole read fails; its reason goes to `error`, and the skipped values of a
  // read that succeeds go to `warnings`.
  static std::optional<SaveData> Deserialize(std::string_view text, std::string* error = nullptr,
                                             std::vector<std::string>* warnings = nullptr);
};

}  // namespace core
