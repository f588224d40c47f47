#pragma once
// Imports a first-generation save from the settings store: one JSON record of texts under
// "saveData" and a few loose keys. The import only reads; the save store writes the imported
// tree to disk and only then removes the legacy keys (RemoveLegacyKeys), so a crash or a failed
// write never loses the old progress and a finished import never runs again.
#include <cstdint>
#include <string>

#include "core/ids/EnumNames.h"
#include "core/registries/CharacterId.h"
#include "core/save/SaveData.h"

namespace core {

// The character ids of the first generation, mapped onto CharacterId by name.
enum class OldCharacterID : std::int32_t {
  Blob = 0,
  Chloe = 1,
  Flex = 2,
  Kid = 3,
  Robo = 4,
  Emo = 5,
  Joshua = 6,
  Lucy = 7,
  Atom = 8,
  Mia = 9,
  Daddy = 10,
  Tito = 11,
  Big = 12,
  Rat = 20,
  Ox = 21,
  Tiger = 22,
  Rabbit = 23,
  Dragon = 24,
  Snake = 25,
  Horse = 26,
  Goat = 27,
  Monkey = 28,
  Rooster = 29,
  Dog = 30,
  Pig = 31,
  Adventure = 41,
  Bat = 42,
  Bulb = 43,
  Burden = 44,
  Conical = 45,
  Honey = 46,
  Matador = 47,
  Plazma = 48,
  Sirius = 49,
  Speedy = 50,
};

template <>
struct EnumTable<OldCharacterID> {
  using O = OldCharacterID;
  static constexpr EnumEntry<O> entries[] = {
      {O::Blob, "Blob"},       {O::Chloe, "Chloe"},
      {O::Flex, "Flex"},       {O::Kid, "Kid"},
      {O::Robo, "Robo"},       {O::Emo, "Emo"},
      {O::Joshua, "Joshua"},   {O::Lucy, "Lucy"},
      {O::Atom, "Atom"},       {O::Mia, "Mia"},
      {O::Daddy, "Daddy"},     {O::Tito, "Tito"},
      {O::Big, "Big"},         {O::Rat, "Rat"},
      {O::Ox, "Ox"},           {O::Tiger, "Tiger"},
      {O::Rabbit, "Rabbit"},   {O::Dragon, "Dragon"},
      {O::Snake, "Snake"},     {O::Horse, "Horse"},
      {O::Goat, "Goat"},       {O::Monkey, "Monkey"},
      {O::Rooster, "Rooster"}, {O::Dog, "Dog"},
      {O::Pig, "Pig"},         {O::Adventure, "Adventure"},
      {O::Bat, "Bat"},         {O::Bulb, "Bulb"},
      {O::Burden, "Burden"},   {O::Conical, "Conical"},
      {O::Honey, "Honey"},     {O::Matador, "Matador"},
      {O::Plazma, "Plazma"},   {O::Sirius, "Sirius"},
      {O::Speedy, "Speedy"},
  };
};

class SaveConverter {
 public:
  static constexpr const char* legacyKey = "saveData";
  // Where a legacy record that could not be read is kept for support after its import.
  static constexpr const char* unreadLegacyKey = "saveData_unimported";

  struct Result {
    SaveData save;
    bool succeeded = false;  // the whole legacy record was read
  };

  // True when the settings store holds a first-generation record.
  static bool HasLegacySave();

  // The import: the tree built from the legacy record and keys (as far as they could be read),
  // and whether all of it could be read. Logs and reports the outcome as the analytics event
  // "brq1SaveConversionSucceded" or "brq1SaveConversionFailed".
  static Result Load();

  // Removes the legacy record and the loose keys and saves the settings store; a record that
  // could not be read is moved to `unreadLegacyKey` instead of being dropped.
  static bool RemoveLegacyKeys(bool importSucceeded);

  // The legacy id's name read as a CharacterId name, or a nameless id read as the CharacterId of
  // that number; nothing when that is no character.
  static std::optional<CharacterId> GetBRQ2CharacterID(std::int32_t legacyId);

  // Developer aid: stores the packaged text "saveDummy" as a first-generation save.
  static void ImitateBRQ1Save();
};

}  // namespace core
