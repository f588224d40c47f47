#pragma once
// Level files to and from the level model. The file is one compact JSON object (format below);
// reading is strict about the JSON and the record's shape, and forgiving about cells: a cell
// whose code can't be read becomes an Empty cell, and the level still loads. With the debug
// switch on nothing is forgiven: a read that reports anything fails, and so does a write that
// warns. Every caller makes its own manager; main thread only.
//
//   {"property":{"width":W,"height":H,"checksum":0},"tiles":"0201...","pickups":"2:1,3:0,",
//    "checkpointValues":[{"Key":{"index":C,"height":R},"Value":V}]}   (or {} without values)
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/levels/FileManager.h"
#include "core/levels/LevelData.h"
#include "core/levels/SerializedLevelData.h"

namespace core {

class SerializedLevelDataManager {
 public:
  // The largest grid a level file may describe; larger sizes fail the read before any cell is
  // made.
  static constexpr int32_t kMaxWidth = 100000;
  static constexpr int32_t kMaxHeight = 1024;
  static constexpr int64_t kMaxCells = 1 << 20;

  // nullptr (logged, and the file and the reason in lastError()) when the file is missing, not
  // JSON, or does not fit the record.
  std::shared_ptr<LevelData> LoadLevelData(const std::string& fileName,
                                           FileManager::DirectoryType directoryType,
                                           FileManager::FileType fileType);
  // Why the last LoadLevelData gave nothing: the file, then the reason.
  const std::string& lastError() const { return lastError_; }
  bool SaveLevelData(const std::string& fileName, const LevelData& levelData, bool overrideOldSave,
                     bool createBackup, FileManager::DirectoryType directoryType,
                     FileManager::FileType fileType);
  // The placed tiles of a level view (each carries its cell record) and their checkpoint values.
  bool SaveLevelData(const std::string& fileName, const std::vector<std::shared_ptr<TileData>>& level,
                     const InsertionOrderedMap<Position, int32_t>& checkpointValues, bool overrideOldSave,
                     bool createBackup, FileManager::DirectoryType directoryType,
                     FileManager::FileType fileType);

  // A grid just large enough for the tiles, Empty elsewhere; each placed tile's pickup record is
  // shared with the new cell. nullptr (logged) when a tile lies outside what a grid may hold.
  static std::shared_ptr<LevelData> ConvertTilesToLevelData(
      const std::vector<std::shared_ptr<TileData>>& tiles,
      const InsertionOrderedMap<Position, int32_t>& checkpointValues);

  // A text that is not UTF-8 is written with replacement characters, noted in `warnings`.
  static std::string Serialize(const SerializedLevelData& serializedLevelData,
                               std::vector<std::string>* warnings = nullptr);
  // Nothing (logged, with `source` naming the text, and the reason in `error`) when the text is
  // not JSON or does not fit.
  static std::optional<SerializedLevelData> Deserialize(std::string_view content,
                                                        std::string_view source = "level",
                                                        std::string* error = nullptr);

  // The record of a level model (a tile or pickup type that has no code is noted in `warnings`),
  // and the model of a record (nullptr, logged, with the reason in `error`, on failure).
  static SerializedLevelData Encode(const LevelData& levelData, std::vector<std::string>* warnings = nullptr);
  static std::shared_ptr<LevelData> Decode(const SerializedLevelData& record,
                                           std::string_view source = "level", std::string* error = nullptr);

 private:
  std::string lastError_;
};

}  // namespace core
