/*
 * Converts ball characters to and from their stored names, and checks raw numbers, through one
 * table indexed by the enum value.
 */
#include "core/registries/CharacterId.h"

#include <array>

namespace core {
namespace {
// The position is the value: kNames[28] is "Cat" because Cat = 28. Too many names do not compile,
// but too few leave empty views at the end, so the names, the enum and kCharacterIdCount must
// change together.
constexpr std::array<std::string_view, kCharacterIdCount> kNames = {
    "Blob",    "Amigo",   "Beat",        "Cap",     "Cool",       "Cyclops",    "Dana",   "DarkBoy",
    "Devil",   "Ember",   "Global",      "Jelly",   "Magic",      "Mango",      "Moon",   "Nachos",
    "Octogon", "Octopus", "Peach",       "Saturn",  "Shadow",     "Slime",      "Star",   "Sunny",
    "Zoe",     "Droid",   "Thunderbolt", "Sweet",   "Cat",        "LittleGirl", "Panda",  "Owl",
    "Ett",     "Fox",     "Adventure",   "Atom",    "Bat",        "Big",        "Bulb",   "Burden",
    "Chloe",   "Conical", "Daddy",       "Dog",     "Dragon",     "Emo",        "Flex",   "Goat",
    "Honey",   "Horse",   "Joshua",      "Kid",     "Lucy",       "Mia",        "Monkey", "Ox",
    "Pig",     "Plazma",  "Rabbit",      "Rat",     "Robo",       "Rooster",    "Sirius", "Snake",
    "Speedy",  "Tiger",   "Tito",        "Matador", "SantaClaus", "GodOfWealth"};
}  // namespace

std::string_view CharacterIdName(CharacterId id) {
  auto v = static_cast<int32_t>(id);
  return v >= 0 && v < kCharacterIdCount ? kNames[v] : std::string_view{};
}

std::optional<CharacterId> CharacterIdFromName(std::string_view name) {
  for (int32_t i = 0; i < kCharacterIdCount; ++i)
    if (kNames[i] == name) return static_cast<CharacterId>(i);
  return std::nullopt;
}

// The range test runs on the full 64 bits, before the narrowing cast, so 4294967296 gives nothing
// instead of wrapping round to 0, which is Blob.
std::optional<CharacterId> CharacterIdFromValue(int64_t value) {
  if (value < 0 || value >= kCharacterIdCount) return std::nullopt;
  return static_cast<CharacterId>(value);
}

}  // namespace core
