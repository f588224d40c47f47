/*
 * Turns a level grid into JSON text and back, and passes the text to and from FileManager. Saving
 * runs Encode, Serialize and then the file write; loading runs the file read, Deserialize and then
 * Decode, and returns a level that is not yet prepared. Both directions walk the cells column by
 * column, rows upwards, and this shared order is what gives the tile digits and the pickup
 * distances their meaning. Damage that leaves a usable level is logged and tolerated, unless the
 * debug switch is on.
 */
#include "core/levels/SerializedLevelDataManager.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <unordered_set>
#include <vector>

#include "core/logging/DebugMode.h"
#include "core/logging/Logger.h"
#include "core/util/JsonInt32.h"
#include "engine/JsonDepth.h"

namespace core {
namespace {
using Json = nlohmann::ordered_json;
constexpr int kMaxJsonDepth = 64;

// Returns nothing, so callers write `return Fail(...), nullptr`: the comma operator reports first
// and then yields the failure value.
void Fail(std::string_view source, const std::string& why, std::string* error) {
  Logger::LogError("Level " + std::string(source) + " can't be read: " + why);
  if (error) *error = why;
}

// Plain comparisons also work for a negative char, which std::isspace does not accept.
bool IsSpace(char ch) {
  return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f';
}

// A decimal 32-bit integer with optional surrounding blanks and sign.
std::optional<int32_t> ParseInt32(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Blanks alone or a lone sign are no number.
  if (text.empty()) return std::nullopt;
  int64_t value = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return std::nullopt;
    value = value * 10 + (ch - '0');
    // Stops long digit strings before the 64-bit value can overflow. One more than the largest
    // int32 is let through here because -2147483648 needs that magnitude; without a minus sign the
    // range test below refuses it.
    if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
    return std::nullopt;
  return static_cast<int32_t>(value);
}

// A missing or null key counts as success and leaves `out` as it was, so the record keeps its
// empty string. Only a value of another type fails.
bool ReadString(const Json& root, const char* key, std::string& out, std::string& why) {
  auto it = root.find(key);
  if (it == root.end() || it->is_null()) return true;
  if (!it->is_string()) {
    why = std::string("\"") + key + "\" is not a string";
    return false;
  }
  out = it->get<std::string>();
  return true;
}

// Without the key, or without one of its two fields, the size stays 0. The checksum is not read,
// and null is refused here, unlike for the string fields.
bool ReadProperty(const Json& root, SerializedLevelData::LevelDataProperty& property, std::string& why) {
  auto it = root.find("property");
  if (it == root.end()) return true;
  if (!it->is_object()) {
    why = "\"property\" is not an object";
    return false;
  }
  for (const char* key : {"width", "height"}) {
    auto field = it->find(key);
    if (field == it->end()) continue;
    auto value = JsonInt32(*field);
    if (!value) {
      why = std::string("\"property.") + key + "\" is not a 32-bit integer";
      return false;
    }
    (key[0] == 'w' ? property.width : property.height) = *value;
  }
  return true;
}

bool ReadCheckpoints(const Json& root, InsertionOrderedMap<Position, int32_t>& out, std::string& why) {
  auto it = root.find("checkpointValues");
  if (it == root.end() || it->is_null()) return true;
  // Serialize writes an empty map as {}, so that form has to be accepted. An object with entries
  // is refused rather than dropped, so no checkpoint is lost unnoticed.
  if (it->is_object()) {
    if (it->empty()) return true;
    why = "\"checkpointValues\" is an object with entries";
    return false;
  }
  if (!it->is_array()) {
    why = "\"checkpointValues\" is neither an array nor {}";
    return false;
  }
  for (const auto& entry : *it) {
    if (!entry.is_object() || !entry.contains("Key") || !entry.contains("Value") ||
        !entry["Key"].is_object()) {
      why = "a checkpoint entry is not {\"Key\":{...},\"Value\":...}";
      return false;
    }
    const Json& key = entry["Key"];
    // A key part that is absent stays 0: {"height":4} alone means the cell (0, 4).
    Position position;
    if (key.contains("index")) {
      auto v = JsonInt32(key["index"]);
      // The comma operator stores the reason first and then returns false.
      if (!v) return why = "a checkpoint index is not a 32-bit integer", false;
      position.index = *v;
    }
    if (key.contains("height")) {
      auto v = JsonInt32(key["height"]);
      if (!v) return why = "a checkpoint height is not a 32-bit integer", false;
      position.height = *v;
    }
    auto value = JsonInt32(entry["Value"]);
    if (!value) return why = "a checkpoint value is not a 32-bit integer", false;
    // A repeated cell fails the read, since neither value could be preferred over the other.
    // Entries keep the order of the file, so a later save writes them in the same order.
    if (!out.TryAdd(position, *value))
      return why = "checkpoint " + position.ToString() + " is given twice", false;
  }
  return true;
}

// Writes exactly two characters whatever the value, because Decode finds a cell by its offset and
// a third digit would shift every cell after it. 7 becomes "07"; 123 becomes "00".
void AppendTwoDigits(std::string& out, int32_t value) {
  if (value < 0 || value > 99) value = 0;
  out.push_back(static_cast<char>('0' + value / 10));
  out.push_back(static_cast<char>('0' + value % 10));
}

// By default dump throws on text that is not valid UTF-8. The second attempt replaces the bad
// bytes, so the result is still valid JSON, and the warning lets SaveLevelData stop the save when
// the debug switch is on.
std::string JsonString(const std::string& text, const char* field, std::vector<std::string>* warnings) {
  try {
    return Json(text).dump();
  } catch (const Json::type_error&) {
    if (warnings)
      warnings->push_back(std::string("\"") + field + "\" is not UTF-8; written with replacements");
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
  }
}
}  // namespace

// The text is put together by hand, which fixes the key order and the compact form. A 2 x 1 grid
// without extras gives
// {"property":{"width":2,"height":1,"checksum":0},"tiles":"0100","pickups":"","checkpointValues":{}}.
// Nothing here checks that the tile digits match the size.
std::string SerializedLevelDataManager::Serialize(const SerializedLevelData& record,
                                                  std::vector<std::string>* warnings) {
  std::string out;
  // Only an estimate to save reallocations; the string still grows if the entries turn out longer.
  out.reserve(96 + record.tiles.size() + record.pickups.size() + 40 * record.checkpointValues.size());
  out += "{\"property\":{\"width\":" + std::to_string(record.property.width) +
         ",\"height\":" + std::to_string(record.property.height) +
         ",\"checksum\":" + std::to_string(record.property.checksum) + "},\"tiles\":";
  out += JsonString(record.tiles, "tiles", warnings);
  out += ",\"pickups\":";
  out += JsonString(record.pickups, "pickups", warnings);
  out += ",\"checkpointValues\":";
  if (record.checkpointValues.empty()) {
    out += "{}";
  } else {
    out += '[';
    bool first = true;
    for (const auto& [position, value] : record.checkpointValues) {
      if (!first) out += ',';
      first = false;
      out += "{\"Key\":{\"index\":" + std::to_string(position.index) +
             ",\"height\":" + std::to_string(position.height) + "},\"Value\":" + std::to_string(value) + "}";
    }
    out += ']';
  }
  out += '}';
  return out;
}

// Checks the form of the JSON and the types of its fields only. Whether the size is acceptable and
// the tile and pickup codes make sense is left to Decode.
std::optional<SerializedLevelData> SerializedLevelDataManager::Deserialize(std::string_view content,
                                                                           std::string_view source,
                                                                           std::string* error) {
  content = StripByteOrderMark(content);
  if (content.size() > FileManager::kMaxLevelFileBytes)
    return Fail(source, "the text is too large", error), std::nullopt;
  // Deeply nested input would only cost stack and memory; no level file nests beyond four.
  if (!engine::JsonNestingWithin(content, kMaxJsonDepth))
    return Fail(source, "the JSON nests too deeply", error), std::nullopt;
  // With exceptions turned off, a syntax error comes back as a discarded value, which has to be
  // tested before anything else is asked of `root`.
  Json root = Json::parse(content.begin(), content.end(), nullptr, false);
  if (root.is_discarded()) return Fail(source, "the text is not JSON", error), std::nullopt;
  if (!root.is_object()) return Fail(source, "the JSON is not an object", error), std::nullopt;
  SerializedLevelData record;
  std::string why;
  // The chain stops at the first reader that fails, so `why` holds the first problem found.
  if (!ReadProperty(root, record.property, why) || !ReadString(root, "tiles", record.tiles, why) ||
      !ReadString(root, "pickups", record.pickups, why) ||
      !ReadCheckpoints(root, record.checkpointValues, why)) {
    Fail(source, why, error);
    return std::nullopt;
  }
  return record;
}

// Reads tile types and pickups but not the empty flags or the collected marks, so a level that has
// been played encodes the same as a fresh one. Doubtful values become warnings instead of errors;
// the caller decides what they mean.
SerializedLevelData SerializedLevelDataManager::Encode(const LevelData& levelData,
                                                       std::vector<std::string>* warnings) {
  SerializedLevelData record;
  const int32_t width = levelData.tiles.width(), height = levelData.tiles.height();
  record.property.width = width;
  record.property.height = height;
  // Widening the first factor makes the whole product size_t, so it cannot overflow as an int32_t.
  record.tiles.reserve(static_cast<size_t>(width) * height * 2);
  // The cell's place in the walk, equal to c * height + r.
  int64_t linear = 0;
  std::optional<int64_t> previousPickup;
  for (int32_t c = 0; c < width; ++c) {
    for (int32_t r = 0; r < height; ++r, ++linear) {
      const TileData* tile = levelData.tiles.Peek(c, r);
      // A slot without a tile is written as code 0, so the digits stay aligned with the cells.
      const int32_t code = tile ? static_cast<int32_t>(tile->type) : 0;
      if (warnings && !TileTypeFromValue(code))
        warnings->push_back("cell " + Position(c, r).ToString() + " has tile type " + std::to_string(code) +
                            ", which has no code; it reads back as Empty");
      AppendTwoDigits(record.tiles, code);
      if (tile && tile->pickupData) {
        const auto type = static_cast<int32_t>(tile->pickupData->type);
        // Unlike a tile code, an unknown pickup type is written as it stands; it is lost only when
        // the text is read back.
        if (warnings && !PickupTypeFromValue(type))
          warnings->push_back("cell " + Position(c, r).ToString() + " has pickup type " +
                              std::to_string(type) + ", which reads back as no pickup");
        // Each item stores the distance from the previous pickup, and the first one its own index.
        // With 10 rows, pickups of types 1 and 2 at (1, 3) and (2, 0) have indices 13 and 20 and
        // are written as "13:1,7:2,".
        record.pickups += std::to_string(previousPickup ? linear - *previousPickup : linear);
        record.pickups += ':';
        record.pickups += std::to_string(static_cast<int32_t>(tile->pickupData->type));
        record.pickups += ',';
        previousPickup = linear;
      }
    }
  }
  record.checkpointValues = levelData.checkpointValues;
  return record;
}

// Pickups are resolved before the grid is built, so a malformed pickup list fails the read early.
// Unreadable tile codes, pickups outside the grid and unknown pickup types cost only the cell or
// pickup concerned, unless the debug switch is on.
std::shared_ptr<LevelData> SerializedLevelDataManager::Decode(const SerializedLevelData& record,
                                                              std::string_view source, std::string* error) {
  const int32_t width = record.property.width, height = record.property.height;
  if (width < 0 || height < 0) return Fail(source, "its size is negative", error), nullptr;
  // The size comes straight from the file, so it is limited before any memory is taken for it. The
  // product is formed in 64 bits, where two int32 values cannot overflow.
  if (width > kMaxWidth || height > kMaxHeight || int64_t{width} * height > kMaxCells)
    return Fail(source,
                "its size " + std::to_string(width) + " x " + std::to_string(height) + " is too large",
                error),
           nullptr;
  const int64_t cells = int64_t{width} * height;

  // Pickups by linear cell index; indices outside the grid are only remembered to find
  // repeats, and only so many of them.
  // Wider than any stored type, so every 32-bit type (even the least) marks its cell as taken.
  constexpr int64_t kNone = std::numeric_limits<int64_t>::min();
  constexpr size_t kMaxOutside = 1 << 16;
  std::vector<int64_t> pickups(static_cast<size_t>(cells), kNone);
  std::unordered_set<int64_t> outsideCells;
  int64_t running = 0;
  int64_t outside = 0, unknownType = 0;
  const std::string_view text = record.pickups;
  for (size_t start = 0;;) {
    const size_t comma = text.find(',', start);
    const std::string_view piece =
        text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
    const size_t colon = piece.find(':');
    // A piece without a colon (the empty one after the last comma) is no item.
    if (colon != std::string_view::npos) {
      std::string_view typeText = piece.substr(colon + 1);
      // Anything after a second colon is ignored: "5:2:9" reads as distance 5, type 2.
      typeText = typeText.substr(0, typeText.find(':'));
      auto delta = ParseInt32(piece.substr(0, colon));
      auto type = ParseInt32(typeText);
      if (!delta || !type)
        return Fail(source, "pickup item \"" + std::string(piece) + "\" is not two integers", error), nullptr;
      // The sum runs on even for items that are left out, because the next distance counts from
      // them. "13:1,7:2," leads to cells 13 and 20. Negative distances are accepted and step back.
      running += *delta;
      bool repeated;
      if (running < 0 || running >= cells) {
        repeated = !outsideCells.insert(running).second;
        ++outside;
        if (outsideCells.size() > kMaxOutside)
          return Fail(source, "too many pickups lie outside the grid", error), nullptr;
      } else {
        int64_t& slot = pickups[static_cast<size_t>(running)];
        repeated = slot != kNone;
        // The slot is filled even when the type is unknown, so a second pickup for the same cell
        // is still noticed.
        slot = *type;
        if (!PickupTypeFromValue(*type)) ++unknownType;
      }
      // After the first item, a distance of 0 ends here, as it names the same cell again.
      if (repeated) return Fail(source, "two pickups for cell " + std::to_string(running), error), nullptr;
    }
    // The test comes after the piece was handled, so a last item without a trailing comma is still
    // read.
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }

  auto level = std::make_shared<LevelData>();
  level->tiles.Resize(width, height);
  // Moves on by two characters per cell, readable or not, so one damaged code does not disturb the
  // cells after it.
  size_t offset = 0;
  int64_t linear = 0, unreadable = 0;
  for (int32_t c = 0; c < width; ++c) {
    for (int32_t r = 0; r < height; ++r, offset += 2, ++linear) {
      std::optional<TileType> type;
      // A tile string that is too short leaves the remaining cells without a code; digits beyond
      // the last cell are ignored.
      if (offset + 2 <= record.tiles.size())
        if (auto code = ParseInt32(std::string_view(record.tiles).substr(offset, 2)))
          type = TileTypeFromValue(*code);
      if (!type) {
        ++unreadable;
        // One report per cell, so a damaged file shows every cell it lost.
        const std::string code =
            offset < record.tiles.size() ? record.tiles.substr(offset, 2) : std::string("(missing)");
        Logger::LogException(std::runtime_error("Level " + std::string(source) + ": cell " +
                                                Position(c, r).ToString() + " has no readable tile code \"" +
                                                code + "\"; it is Empty"));
      }
      auto tile = std::make_shared<TileData>(type.value_or(TileType::Empty), Position(c, r));
      // A cell without a pickup still holds kNone, which names no pickup type, so it gets no
      // pickup data.
      if (auto pickupType = PickupTypeFromValue(pickups[static_cast<size_t>(linear)]))
        tile->pickupData = std::make_shared<PickupData>(*pickupType);
      level->tiles.Set(c, r, std::move(tile));
    }
  }
  if (outside > 0)
    Logger::LogError("Level " + std::string(source) + ": " + std::to_string(outside) +
                     " pickup(s) lie outside the grid and are left out");
  if (unknownType > 0)
    Logger::LogError("Level " + std::string(source) + ": " + std::to_string(unknownType) +
                     " pickup(s) have an unknown type and are left out");
  // A developer wants a damaged level to stop the read rather than play with holes in it.
  if ((unreadable > 0 || outside > 0 || unknownType > 0) && Ulvat::DebugMode::active())
    return Fail(source,
                std::to_string(unreadable) + " unreadable cell(s), " + std::to_string(outside) +
                    " pickup(s) outside the grid, " + std::to_string(unknownType) +
                    " pickup(s) of unknown type; the debug switch fails such a read",
                error),
           nullptr;
  // Taken over as read: the positions are not compared with the grid size.
  level->checkpointValues = record.checkpointValues;
  return level;
}

// Each call starts with an empty lastError_, so after a success it holds nothing from an earlier
// failure.
std::shared_ptr<LevelData> SerializedLevelDataManager::LoadLevelData(const std::string& fileName,
                                                                     FileManager::DirectoryType directoryType,
                                                                     FileManager::FileType fileType) {
  lastError_.clear();
  auto text = FileManager::Load(fileName, directoryType, fileType, &lastError_);
  if (!text) return nullptr;
  std::string why;
  auto record = Deserialize(*text, fileName, &why);
  // Decode runs only on a record that was read, so `why` comes from whichever of the two steps
  // failed.
  auto level = record ? Decode(*record, fileName, &why) : nullptr;
  // The reason alone does not name the file, so its path is put in front. When the load itself
  // fails, the message from FileManager::Load is kept.
  if (!level) lastError_ = FileManager::Where(fileName, directoryType, fileType) + ": " + why;
  return level;
}

bool SerializedLevelDataManager::SaveLevelData(const std::string& fileName, const LevelData& levelData,
                                               bool overrideOldSave, bool createBackup,
                                               FileManager::DirectoryType directoryType,
                                               FileManager::FileType fileType) {
  std::vector<std::string> warnings;
  const SerializedLevelData record = Encode(levelData, &warnings);
  Logger::Log("Serialize: SerializedLevelData");
  // Serialize adds to the same list as Encode, so the warnings can be judged only after both have
  // run.
  const std::string text = Serialize(record, &warnings);
  for (const auto& warning : warnings) Logger::LogWarning("Level " + fileName + ": " + warning);
  // This comes before the write, so a refused save leaves an existing file and its backups alone.
  // With the switch off, the level is saved despite the warnings.
  if (!warnings.empty() && Ulvat::DebugMode::active()) {
    Logger::LogError("Level " + fileName + " is not saved: the debug switch fails a save that warns");
    return false;
  }
  return FileManager::Save(fileName, text, directoryType, fileType, overrideOldSave, createBackup);
}

bool SerializedLevelDataManager::SaveLevelData(const std::string& fileName,
                                               const std::vector<std::shared_ptr<TileData>>& level,
                                               const InsertionOrderedMap<Position, int32_t>& checkpointValues,
                                               bool overrideOldSave, bool createBackup,
                                               FileManager::DirectoryType directoryType,
                                               FileManager::FileType fileType) {
  auto levelData = ConvertTilesToLevelData(level, checkpointValues);
  // The reason was already logged by ConvertTilesToLevelData.
  if (!levelData) return false;
  return SaveLevelData(fileName, *levelData, overrideOldSave, createBackup, directoryType, fileType);
}

// The grid is made just large enough for the outermost tiles, counted from column 0 and row 0.
// Tiles at (4, 2) and (1, 5) give 5 columns and 6 rows; an empty list gives a single Empty cell.
std::shared_ptr<LevelData> SerializedLevelDataManager::ConvertTilesToLevelData(
    const std::vector<std::shared_ptr<TileData>>& tiles,
    const InsertionOrderedMap<Position, int32_t>& checkpointValues) {
  int32_t maxColumn = 0, maxRow = 0;
  for (const auto& tile : tiles) {
    if (!tile) continue;
    const Position p = tile->position;
    // Refusing large positions here also keeps the + 1 below from overflowing.
    if (p.index < 0 || p.height < 0 || p.index >= kMaxWidth || p.height >= kMaxHeight) {
      Fail("of placed tiles", "tile at " + p.ToString() + " lies outside what a grid may hold", nullptr);
      return nullptr;
    }
    maxColumn = std::max(maxColumn, p.index);
    maxRow = std::max(maxRow, p.height);
  }
  const int32_t width = maxColumn + 1, height = maxRow + 1;
  if (int64_t{width} * height > kMaxCells) {
    Fail("of placed tiles",
         "the grid " + std::to_string(width) + " x " + std::to_string(height) + " is too large", nullptr);
    return nullptr;
  }
  auto level = std::make_shared<LevelData>();
  level->tiles.Resize(width, height);
  // Every cell gets its own Empty tile first, so gaps between the placed tiles do not stay null.
  for (int32_t c = 0; c < width; ++c)
    for (int32_t r = 0; r < height; ++r)
      level->tiles.Set(c, r, std::make_shared<TileData>(TileType::Empty, Position(c, r)));
  for (const auto& tile : tiles) {
    if (!tile) continue;
    // The cell is a new object, but its pickup data is shared with the source tile, so a change to
    // that data shows in both. When two tiles name the same position, the later one in the list
    // wins.
    auto cell = std::make_shared<TileData>(tile->type, tile->position);
    cell->pickupData = tile->pickupData;
    level->tiles.Set(tile->position.index, tile->position.height, std::move(cell));
  }
  level->checkpointValues = checkpointValues;
  return level;
}

}  // namespace core
