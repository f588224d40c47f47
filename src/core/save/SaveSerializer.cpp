/*
 * Turns SaveData into JSON text and back, both ways driven by one set of VisitFields templates
 * that call a visitor with each field's name and reference. Writer::Value picks a form from the
 * C++ type at compile time and recurses through records, lists and maps, appending to one string.
 * Reader::Value mirrors it over a parsed Json tree, where a record goes back through VisitFields
 * to look up its members by name. Read makes sure the text parses to an object before a Reader
 * runs, and Deserialize wraps Read.
 */
#include "core/save/SaveSerializer.h"

#include <charconv>
#include <limits>
#include <type_traits>

#include "core/logging/Logger.h"
#include "core/save/SaveJson.h"

namespace core {
namespace {
using Json = SaveJsonValue;
using JType = SaveJsonValue::Type;

// ---- field lists: one per record, in declared order; the writer and the reader share them ----

#define BRELLOQ_FIELD(name) v(#name, r.name)

// The macro turns the member's own name into the JSON key, so renaming a member changes the
// format: values saved under the old key are then ignored as unknown. Reordering changes only the
// written text, as the reader looks fields up by name.
template <class V>
void VisitFields(V& v, SaveData::SettingsSave& r) {
  BRELLOQ_FIELD(masterVolume);
  BRELLOQ_FIELD(musicVolume);
  BRELLOQ_FIELD(soundVolume);
  BRELLOQ_FIELD(language);
  BRELLOQ_FIELD(tapIndicator);
  BRELLOQ_FIELD(autoSync);
}
template <class V>
void VisitFields(V& v, QualitySettingsData& r) {
  BRELLOQ_FIELD(preset);
  BRELLOQ_FIELD(showBackground);
  BRELLOQ_FIELD(showBackgroundParticles);
  BRELLOQ_FIELD(showBlobParticles);
  BRELLOQ_FIELD(animatePickups);
  BRELLOQ_FIELD(animateTiles);
  BRELLOQ_FIELD(animateGui);
  BRELLOQ_FIELD(animatedDroplets);
}
template <class V>
void VisitFields(V& v, SaveData::LevelId& r) {
  BRELLOQ_FIELD(levelPack);
  BRELLOQ_FIELD(levelNumber);
}
template <class V>
void VisitFields(V& v, SaveData::PositionForSave& r) {
  BRELLOQ_FIELD(index);
  BRELLOQ_FIELD(height);
}
template <class V>
void VisitFields(V& v, Position& r) {
  BRELLOQ_FIELD(index);
  BRELLOQ_FIELD(height);
}
template <class V>
void VisitFields(V& v, SaveData::PlayerSave& r) {
  BRELLOQ_FIELD(coins);
  BRELLOQ_FIELD(tutorialCompleted);
  BRELLOQ_FIELD(selectedCharacter);
  BRELLOQ_FIELD(lastPlayedStage);
  BRELLOQ_FIELD(rateItSuppressed);
  BRELLOQ_FIELD(removeAdsPurchased);
  BRELLOQ_FIELD(freeCheckpointsPurchased);
  BRELLOQ_FIELD(removeAdsGiven);
  BRELLOQ_FIELD(unlockedAll);
  BRELLOQ_FIELD(unlockedAllCharacter);
  BRELLOQ_FIELD(unlockedCharacter12);
  BRELLOQ_FIELD(permanentShield);
  BRELLOQ_FIELD(lastRecievedRewardCoin);
  BRELLOQ_FIELD(playCount);
  BRELLOQ_FIELD(dailyChallengeLeaderboardScore);
  BRELLOQ_FIELD(jumpCount);
  BRELLOQ_FIELD(dieBySpikesCount);
  BRELLOQ_FIELD(jumpOverSpikesCount);
  BRELLOQ_FIELD(jumpUpCount);
  BRELLOQ_FIELD(shieldCount);
  BRELLOQ_FIELD(shieldDailyCount);
  BRELLOQ_FIELD(UID);
}
template <class V>
void VisitFields(V& v, SaveData::VoiceMakerSave& r) {
  BRELLOQ_FIELD(existsVoiceType);
}
template <class V>
void VisitFields(V& v, SaveData::MusicSave& r) {
  BRELLOQ_FIELD(type);
}
template <class V>
void VisitFields(V& v, SaveData::SelectedMusicSave& r) {
  BRELLOQ_FIELD(music);
}
template <class V>
void VisitFields(V& v, SaveData::StatsSave& r) {
  BRELLOQ_FIELD(totalPoints);
  BRELLOQ_FIELD(totalCoins);
  BRELLOQ_FIELD(totalJumps);
}
template <class V>
void VisitFields(V& v, SaveData::CharacterSave& r) {
  BRELLOQ_FIELD(character);
}
template <class V>
void VisitFields(V& v, SaveData::LevelProgressSave& r) {
  BRELLOQ_FIELD(finished);
  BRELLOQ_FIELD(pointsCollected);
  BRELLOQ_FIELD(tries);
  BRELLOQ_FIELD(pickedUpCoins);
  BRELLOQ_FIELD(lastDeathPosition);
  BRELLOQ_FIELD(recordsPerLane);
  BRELLOQ_FIELD(allCoinsCollected);
  BRELLOQ_FIELD(percent);
  BRELLOQ_FIELD(bestPercent);
}
template <class V>
void VisitFields(V& v, SaveData::DailyChallengeSave& r) {
  BRELLOQ_FIELD(lastLaunchTime);
  BRELLOQ_FIELD(progress);
  BRELLOQ_FIELD(totalTries);
  BRELLOQ_FIELD(percent);
  BRELLOQ_FIELD(winStreak);
  BRELLOQ_FIELD(lastWinTime);
  BRELLOQ_FIELD(difficulty);
  BRELLOQ_FIELD(dailyAdvLooked);
  BRELLOQ_FIELD(dailyLowSelected);
  BRELLOQ_FIELD(dailyMediumSelected);
  BRELLOQ_FIELD(dailyHighSelected);
  BRELLOQ_FIELD(todayDiscount);
  BRELLOQ_FIELD(todayDiscountRate);
  BRELLOQ_FIELD(buyGiftPackTimes);
  BRELLOQ_FIELD(dayCanDrawLottery);
  BRELLOQ_FIELD(residueDegree);
  BRELLOQ_FIELD(tadayVideoCoinsGetCount);
}
template <class V>
void VisitFields(V& v, SaveData::ExpandSave& r) {
  BRELLOQ_FIELD(FirstDay);
  BRELLOQ_FIELD(tutorialPassed);
  BRELLOQ_FIELD(GIFT);
  BRELLOQ_FIELD(GIFT_1);
  BRELLOQ_FIELD(GIFT_2);
  BRELLOQ_FIELD(firstGetCoinsForAD);
  BRELLOQ_FIELD(DAY_GIFT);
  BRELLOQ_FIELD(VideoSwitch);
  BRELLOQ_FIELD(LeftTaps);
  BRELLOQ_FIELD(RightTaps);
  BRELLOQ_FIELD(PermanentShield);
  BRELLOQ_FIELD(Freecheckpoints_Number);
  BRELLOQ_FIELD(SaveName);
  BRELLOQ_FIELD(seedInputFieldText);
  BRELLOQ_FIELD(tilesInputFieldText);
  BRELLOQ_FIELD(coinsInputFieldText);
  BRELLOQ_FIELD(easySliderValue);
  BRELLOQ_FIELD(mediumSliderValue);
  BRELLOQ_FIELD(hardSliderValue);
  BRELLOQ_FIELD(IsChina);
  BRELLOQ_FIELD(cnActivitySignDay);
  BRELLOQ_FIELD(cnLastSignTime);
  BRELLOQ_FIELD(lastBuyGoods);
}
template <class V>
void VisitFields(V& v, SaveData::DailyChallengeRecord& r) {
  BRELLOQ_FIELD(totalScore);
}
template <class V>
void VisitFields(V& v, SaveData::TutorialProgressSave& r) {
  BRELLOQ_FIELD(tries);
  BRELLOQ_FIELD(finished);
}
template <class V>
void VisitFields(V& v, SaveData& r) {
  BRELLOQ_FIELD(settings);
  BRELLOQ_FIELD(qualitySettings);
  BRELLOQ_FIELD(player);
  BRELLOQ_FIELD(voiceMakerSettingsSave);
  BRELLOQ_FIELD(ownedMusicList);
  BRELLOQ_FIELD(selectedMusic);
  BRELLOQ_FIELD(stats);
  BRELLOQ_FIELD(ownedCharacters);
  BRELLOQ_FIELD(purchasedPacks);
  BRELLOQ_FIELD(progress);
  BRELLOQ_FIELD(winLevelGiftDict);
  BRELLOQ_FIELD(dailyChallenge);
  BRELLOQ_FIELD(expand);
  BRELLOQ_FIELD(dailyChallengeRecords);
  BRELLOQ_FIELD(tutorialProgress);
}
#undef BRELLOQ_FIELD

// ---- kinds of values ----

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsSet : std::false_type {};
template <class T, class H>
struct IsSet<OrderedSet<T, H>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class H>
struct IsMap<OrderedMap<K, V, H>> : std::true_type {};

// Records are whatever has a field list.
struct FieldProbe {
  template <class T>
  void operator()(const char*, T&) {}
};
// Only the signature of VisitFields is tested, since it returns void and its body need not be
// instantiated. A type without a list fails the concept and so trips the static_assert in Value.
template <class T>
concept Record = requires(FieldProbe& p, T& r) {
  VisitFields(p, r);
};

// ---- writing ----

class Writer {
 public:
  std::string out;

  // The tests are for exact types, so a std::uint32_t field matches none of them and stops the
  // build at the static_assert instead of being converted silently.
  template <class T>
  void Value(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      SaveJson::WriteBool(out, value);
    } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>) {
      SaveJson::WriteInt(out, value);
    } else if constexpr (std::is_same_v<T, float>) {
      SaveJson::WriteFloat(out, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
      SaveJson::WriteString(out, value);
    } else if constexpr (std::is_enum_v<T>) {
      // A value without a name can only come from code; it is kept as its number.
      if (auto name = EnumName(value))
        SaveJson::WriteString(out, *name);
      else
        SaveJson::WriteInt(out, static_cast<std::int64_t>(value));
    } else if constexpr (std::is_same_v<T, SaveDateTime>) {
      SaveJson::WriteString(out, value.ToRoundTripString());
    } else if constexpr (IsOptional<T>::value) {
      if (value)
        Value(*value);
      else
        out += "null";
    } else if constexpr (IsVector<T>::value || IsSet<T>::value) {
      out += '[';
      bool first = true;
      for (const auto& item : value) {
        if (!first) out += ',';
        first = false;
        Value(item);
      }
      out += ']';
    } else if constexpr (IsMap<T>::value) {
      Map(value);
    } else {
      static_assert(Record<T>);
      out += '{';
      first_ = true;
      // The field lists take records by reference to serve the reader too; writing changes nothing.
      VisitFields(*this, const_cast<T&>(value));
      out += '}';
    }
  }

  template <class T>
  void operator()(const char* name, const T& value) {
    if (!first_) out += ',';
    SaveJson::WriteString(out, name);
    out += ':';
    Value(value);
    // Set after the value, not before: first_ is shared by all nesting levels and a nested record
    // resets it to true. If that record had no fields, it would stay true and the next field here
    // would lack its comma.
    first_ = false;
  }

 private:
  // An empty map is always {}, a map with enum keys is an object with the keys as member names,
  // and one with other keys is an array of Key/Value objects, as a key such as a record cannot be
  // a member name. Reader::Map accepts all three.
  template <class M>
  void Map(const M& map) {
    using K = std::decay_t<decltype(map.begin()->first)>;
    if (map.empty()) {
      out += "{}";
      return;
    }
    if constexpr (std::is_enum_v<K>) {
      out += '{';
      bool first = true;
      for (const auto& [key, value] : map) {
        if (!first) out += ',';
        first = false;
        // Member names must be strings in JSON, so an unnamed enum key with the value 7 becomes
        // "7"; Reader::EnumValue parses such digits back.
        if (auto name = EnumName(key))
          SaveJson::WriteString(out, *name);
        else
          SaveJson::WriteString(out, std::to_string(static_cast<std::int64_t>(key)));
        out += ':';
        Value(value);
      }
      out += '}';
    } else {
      out += '[';
      bool first = true;
      for (const auto& [key, value] : map) {
        if (!first) out += ',';
        first = false;
        out += "{\"Key\":";
        Value(key);
        out += ",\"Value\":";
        Value(value);
        out += '}';
      }
      out += ']';
    }
  }

  bool first_ = true;
};

// ---- reading ----

class Reader {
 public:
  std::vector<std::string>* warnings = nullptr;
  int sectionsRead = 0;  // fields of the root record that took a value

  // Maps `json` onto `out`; false (and `out` as it was) when it does not fit.
  template <class T>
  bool Value(const Json& json, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
      if (json.type != JType::Bool) return false;
      out = json.boolean;
      return true;
    } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>) {
      // The range test comes before the cast: 3000000000 for a std::int32_t field is refused
      // rather than wrapped to a negative number. A Number node is refused too, even if its value
      // is whole.
      if (json.type != JType::Integer || json.integer < std::numeric_limits<T>::min() ||
          json.integer > std::numeric_limits<T>::max())
        return false;
      out = static_cast<T>(json.integer);
      return true;
    } else if constexpr (std::is_same_v<T, float>) {
      if (json.type == JType::Integer)
        out = static_cast<float>(json.integer);
      else if (json.type == JType::Number)
        out = static_cast<float>(json.number);
      else if (json.type == JType::String && SaveJson::NonFiniteFromText(json.text))
        out = *SaveJson::NonFiniteFromText(json.text);
      else
        return false;
      return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (json.type != JType::String) return false;
      out = json.text;
      return true;
    } else if constexpr (std::is_enum_v<T>) {
      auto value = EnumValue<T>(json);
      if (!value) return false;
      out = *value;
      return true;
    } else if constexpr (std::is_same_v<T, SaveDateTime>) {
      if (json.type != JType::String) return false;
      auto value = SaveDateTime::ParseLenient(json.text);
      if (!value) return false;
      out = *value;
      return true;
    } else if constexpr (IsOptional<T>::value) {
      // Null fits only an optional; for other types it is refused and the field keeps its default.
      if (json.type == JType::Null) {
        out.reset();
        return true;
      }
      typename T::value_type inner{};
      if (!Value(json, inner)) return false;
      out = std::move(inner);
      return true;
    } else if constexpr (IsVector<T>::value || IsSet<T>::value) {
      if (json.type != JType::Array) return false;
      // Items gather in a new container that replaces `out` whole, so defaults the constructor put
      // in the list do not mix with those read. For integers, [1,"x",3] gives 1 and 3, with a
      // warning for element 1, its position in the text.
      T items;
      for (size_t i = 0; i < json.items.size(); ++i) {
        typename T::value_type item = NewElement<typename T::value_type>();
        if (!Value(json.items[i], item)) {
          Warn("list element " + std::to_string(i) + " left out");
          continue;
        }
        if constexpr (IsVector<T>::value)
          items.push_back(std::move(item));
        else
          items.Add(item);
      }
      out = std::move(items);
      return true;
    } else if constexpr (IsMap<T>::value) {
      return Map(json, out);
    } else {
      static_assert(Record<T>);
      if (json.type != JType::Object) return false;
      // The record starts from its constructor's defaults, not from what `out` held, so members
      // absent from the text get defaults. If a section appears twice, the second object replaces
      // the first whole; they are not merged.
      T record{};
      // The top of members_ is the object that operator() searches, so the push must precede
      // VisitFields and the pop must follow it.
      members_.push_back(&json);
      VisitFields(*this, record);
      members_.pop_back();
      out = std::move(record);
      return true;
    }
  }

  // A field of the record being read: every member of that name, in text order.
  template <class T>
  void operator()(const char* name, T& field) {
    // Each field scans all members, and a later value that fits overrides an earlier one: an
    // integer field given 5, then "x", keeps 5 with a warning. The loop holds a reference into the
    // Json node, not into members_, so a nested push that reallocates the vector does no harm.
    for (const auto& [key, value] : members_.back()->members) {
      if (key != name) continue;
      // By the time Value returns, nested pushes are undone, so a size of 1 means this field
      // belongs to the root. A section named twice with fitting values counts twice.
      if (!Value(value, field))
        Warn(std::string("value of \"") + name + "\" skipped");
      else if (members_.size() == 1)
        ++sectionsRead;
    }
  }

 private:
  template <class E>
  static std::optional<E> EnumValue(const Json& json) {
    // Accepts a number, a name, or digits in a string, with the name tried before the digits.
    // EnumFromInt decides in both number cases which values are allowed.
    if (json.type == JType::Integer) return EnumFromInt<E>(json.integer);
    if (json.type != JType::String) return std::nullopt;
    if (auto byName = EnumFromName<E>(json.text)) return byName;
    // A number written as text names the value of that number.
    std::int64_t number = 0;
    const char* first = json.text.data();
    const char* last = first + json.text.size();
    auto [ptr, ec] = std::from_chars(first, last, number);
    // The parse must reach the end of the text, so "12abc" is refused rather than read as 12.
    if (ec != std::errc() || ptr != last || json.text.empty()) return std::nullopt;
    return EnumFromInt<E>(number);
  }

  template <class T>
  static T NewElement() {
    return T{};
  }

  template <class M>
  bool Map(const Json& json, M& out) {
    using K = std::decay_t<decltype(out.begin()->first)>;
    using V = std::decay_t<decltype(out.begin()->second)>;
    // Filled aside, so a return of false leaves `out` untouched. Unlike a list, a map stops at its
    // first bad entry: if the second of three fails, only the first is kept, yet the method
    // returns true and the field counts as read.
    M result;
    if (json.type == JType::Object) {
      if constexpr (std::is_enum_v<K>) {
        for (const auto& [name, value] : json.members) {
          // The member name is wrapped as a string node so that keys pass through the same
          // EnumValue as enum fields.
          Json keyJson;
          keyJson.type = JType::String;
          keyJson.text = name;
          auto key = EnumValue<K>(keyJson);
          V item{};
          if (!key || !Value(value, item)) {
            Warn("dictionary read up to entry \"" + name + "\"");
            break;
          }
          result.Set(*key, std::move(item));
        }
      } else if (!json.members.empty()) {
        // With keys that are not enums an object fits only when empty, the form Writer gives an
        // empty map; otherwise the field keeps its default.
        return false;
      }
    } else if (json.type == JType::Array) {
      for (size_t i = 0; i < json.items.size(); ++i) {
        if (!Entry(json.items[i], result)) {
          Warn("dictionary read up to entry " + std::to_string(i));
          break;
        }
      }
    } else {
      return false;
    }
    out = std::move(result);
    return true;
  }

  template <class M>
  bool Entry(const Json& entry, M& result) {
    using K = std::decay_t<decltype(result.begin()->first)>;
    using V = std::decay_t<decltype(result.begin()->second)>;
    if (entry.type != JType::Object) return false;
    const Json* keyJson = nullptr;
    const Json* valueJson = nullptr;
    for (const auto& [name, value] : entry.members) {
      if (name == "Key")
        keyJson = &value;
      else if (name == "Value")
        valueJson = &value;
    }
    if (!keyJson || !valueJson) return false;
    K key{};
    V value{};
    // A record key fits as soon as it is an object, so a key with a skipped field is stored with
    // that field's default.
    if (!Value(*keyJson, key) || !Value(*valueJson, value)) return false;
    result.Set(key, std::move(value));
    return true;
  }

  void Warn(std::string text) {
    if (warnings) warnings->push_back(std::move(text));
  }

  std::vector<const Json*> members_;
};
}  // namespace

std::string SaveSerializer::Serialize(const SaveData& save) {
  Writer writer;
  writer.out.reserve(4096);
  writer.Value(save);
  // The explicit move is needed because `out` is a member of a local, which return would otherwise
  // copy.
  return std::move(writer.out);
}

std::string SaveSerializer::Serialize(const SaveData::LevelProgressSave& progress) {
  Writer writer;
  writer.Value(progress);
  return std::move(writer.out);
}

SaveSerializer::Reading SaveSerializer::Read(std::string_view text) {
  Reading reading;
  // A byte-order mark inside the text is not part of the JSON.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::string parseError;
  auto json = SaveJson::Parse(text, &parseError);
  if (!json) {
    reading.error = "save text is not JSON: " + parseError;
    return reading;
  }
  if (json->type != JType::Object) {
    reading.error = "save text is not an object";
    return reading;
  }
  Reader reader;
  reader.warnings = &reading.warnings;
  SaveData save;
  // The result can be ignored, as the root is known to be an object and a record then always fits.
  // For {} the save is all defaults, with no warnings and 0 sections, which lets a caller tell it
  // from a filled one.
  reader.Value(*json, save);
  for (const auto& w : reading.warnings) Logger::LogWarning("Save text: " + w);
  reading.sections = reader.sectionsRead;
  reading.save = std::move(save);
  return reading;
}

std::optional<SaveData> SaveSerializer::Deserialize(std::string_view text, std::string* error,
                                                    std::vector<std::string>* warnings) {
  Reading reading = Read(text);
  // `error` is overwritten, so it ends up empty on success, while `warnings` is appended to and
  // keeps what the caller had. The section count is dropped.
  if (error) *error = reading.error;
  if (warnings) warnings->insert(warnings->end(), reading.warnings.begin(), reading.warnings.end());
  return std::move(reading.save);
}

}  // namespace core
