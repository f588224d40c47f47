#pragma once
// The ball characters. Values and names are both stored: the save text names a character by
// its name, so neither may change once shipped.
#include <cstdint>
#include <optional>
#include <string_view>

namespace core {

enum class CharacterId : int32_t {
  Blob = 0,
  Amigo = 1,
  Beat = 2,
  Cap = 3,
  Cool = 4,
  Cyclops = 5,
  Dana = 6,
  DarkBoy = 7,
  Devil = 8,
  Ember = 9,
  Global = 10,
  Jelly = 11,
  Magic = 12,
  Mango = 13,
  Moon = 14,
  Nachos = 15,
  Octogon = 16,
  Octopus = 17,
  Peach = 18,
  Saturn = 19,
  Shadow = 20,
  Slime = 21,
  Star = 22,
  Sunny = 23,
  Zoe = 24,
  Droid = 25,
  Thunderbolt = 26,
  Sweet = 27,
  Cat = 28,
  LittleGirl = 29,
  Panda = 30,
  Owl = 31,
  Ett = 32,
  Fox = 33,
  Adventure = 34,
  Atom = 35,
  Bat = 36,
  Big = 37,
  Bulb = 38,
  Burden = 39,
  Chloe = 40,
  Conical = 41,
  Daddy = 42,
  Dog = 43,
  Dragon = 44,
  Emo = 45,
  Flex = 46,
  Goat = 47,
  Honey = 48,
  Horse = 49,
  Joshua = 50,
  Kid = 51,
  Lucy = 52,
  Mia = 53,
  Monkey = 54,
  Ox = 55,
  Pig = 56,
  Plazma = 57,
  Rabbit = 58,
  Rat = 59,
  Robo = 60,
  Rooster = 61,
  Sirius = 62,
  Snake = 63,
  Speedy = 64,
  Tiger = 65,
  Tito = 66,
  Matador = 67,
  SantaClaus = 68,
  GodOfWealth = 69,
};
inline constexpr int32_t kCharacterIdCount = 70;

// The name of a value ("" for a value without one).
std::string_view CharacterIdName(CharacterId id);
// The value of a name (exact spelling), or nothing.
std::optional<CharacterId> CharacterIdFromName(std::string_view name);
std::optional<CharacterId> CharacterIdFromValue(int64_t value);

}  // namespace core
