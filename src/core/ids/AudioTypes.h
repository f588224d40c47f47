/*
 * Defines the integer-backed enumerations for music, sound effects, voices and audio channels, and
 * pairs each value with its spelling in an EnumTable specialisation. The generic lookups of
 * EnumNaming scan these arrays to turn a value into its name, a name into its value, or a number
 * into a value. An enumerator without a row still compiles, but it has no name and neither reverse
 * lookup can find it, so the enumerator and its row have to be added together.
 */
#pragma once
// Audio identifiers the save and the registries store. Values and names are data (save text,
// music folder names, voice file names): never renumber or rename.
#include <cstdint>

#include "core/ids/EnumNames.h"

namespace core {

// The numbers do not follow the names: Ingame051 and Ingame061 hold 31 and 32, ahead of Ingame041
// at 33, so a value has to come from the table and not from arithmetic on the name. There is no
// entry for 0, so a zero-initialised MusicType is no defined value, and EnumFromInt<MusicType>(0)
// returns nothing. The same holds in the gap from 36 to 912.
enum class MusicType : std::int32_t {
  Menu001 = 1,
  Tutorial100 = 11,
  Tutorial140 = 12,
  IngameBeat = 20,
  Ingame001 = 21,
  Ingame002 = 22,
  Ingame003 = 23,
  Ingame011 = 24,
  Ingame012 = 25,
  Ingame013 = 26,
  Ingame021 = 27,
  Ingame022 = 28,
  Ingame023 = 29,
  Ingame031 = 30,
  Ingame051 = 31,
  Ingame061 = 32,
  Ingame041 = 33,
  Ingame042 = 34,
  Ingame043 = 35,
  SampleBeat = 913,
  Sample00 = 914,
  Sample01 = 915,
  Sample02 = 916,
  Sample03 = 917,
  Sample04 = 918,
};

// Sound effects. The name is the sound pool's identifier of the loaded file and the file's name.
enum class SoundType : std::int32_t {
  // None has a row in the table, so looking up 0 or "None" succeeds and returns this value; an
  // empty optional means an unknown sound, which is a different answer.
  None = 0,
  Button001 = 1,
  GUI_Tap = 2,
  GUI_Reveal = 3,
  GUI_Blink_01 = 4,
  ResultsStars_01 = 5,
  ResultsStars_02 = 6,
  ResultsStars_03 = 7,
  Game_VendingMachine_Rolling = 8,
  Game_VendingMachine_Loose = 9,
  Game_VendingMachine_Win = 10,
  Firework_01 = 11,
  Firework_02 = 12,
  Firework_03 = 13,
  Firework_04 = 14,
  // The numbers 15 to 60 belong to no sound, and neither do 77 to 100 further down; EnumFromInt
  // returns nothing for them.
  SuccessEnd = 61,
  Game_Die_01 = 62,
  Game_BigJump_01 = 63,
  Game_PickUp_Coin_01 = 64,
  // The capitals differ from the coin's entry ("Pickup" here, "PickUp" there). Name lookup
  // compares exactly, so the two spellings cannot be made alike without losing the match with
  // stored names.
  Game_Pickup_Star_01 = 65,
  Game_StartAnim_01 = 66,
  Game_EndAnim_01 = 67,
  Game_Bubbles_01 = 68,
  Game_Blob_Reveal_01 = 69,
  Game_Glass_Platform_01 = 70,
  Game_Glass_Platform_Smash_01 = 71,
  Game_Jumped_Up = 72,
  Game_Coins = 73,
  Game_Checkpoint = 74,
  Game_EndAnim_asia = 75,
  Shield_break = 76,
  JumpOver01 = 101,
  JumpOver02 = 102,
  JumpOver03 = 103,
  JumpOver04 = 104,
  JumpOver05 = 105,
  JumpOver06 = 106,
  JumpOver07 = 107,
  JumpOver08 = 108,
  JumpOver09 = 109,
  JumpOver10 = 110,
  JumpOver11 = 111,
  JumpOver12 = 112,
  // Four groups of three follow each other without a gap, so JumpUpC02 is 113 + 2 * 3 + 1 = 120.
  JumpUpA01 = 113,
  JumpUpA02 = 114,
  JumpUpA03 = 115,
  JumpUpB01 = 116,
  JumpUpB02 = 117,
  JumpUpB03 = 118,
  JumpUpC01 = 119,
  JumpUpC02 = 120,
  JumpUpC03 = 121,
  JumpUpD01 = 122,
  JumpUpD02 = 123,
  JumpUpD03 = 124,
  // From here to 136 the numbers follow the alphabetical order of the names; a new name that sorts
  // between two of them still needs a number that is not taken.
  JumpDog = 125,
  JumpDragon = 126,
  JumpGoat = 127,
  JumpHorse = 128,
  JumpMonkey = 129,
  JumpOx = 130,
  JumpPig = 131,
  JumpRabbit = 132,
  JumpRat = 133,
  JumpRooster = 134,
  JumpSnake = 135,
  JumpTiger = 136,
};

// Starts at 1 and leaves 3 to 39 undefined, so a zero-initialised VoiceType is not a valid voice
// and has no name.
enum class VoiceType : std::int32_t {
  BallKilled = 1,
  BallBorn = 2,
  Jump001 = 40,
  Jump002 = 41,
  Jump003 = 42,
  Jump004 = 43,
};

// Zero is Music here, not an empty state, so a zero-initialised value silently means the music
// channel.
enum class NativeAudioType : std::int32_t {
  Music = 0,
  Sound = 1,
  Voice = 2,
  Master = 3,
};

// The primary EnumTable is only declared, so this specialisation must be visible wherever a
// MusicType is looked up; without it the lookup does not compile.
template <>
struct EnumTable<MusicType> {
  using M = MusicType;
  // A static constexpr member is implicitly inline, so including this header in many source files
  // still gives one array. The names are views of string literals, so a name returned by a lookup
  // stays valid for the whole run.
  static constexpr EnumEntry<M> entries[] = {
      {M::Menu001, "Menu001"},       {M::Tutorial100, "Tutorial100"}, {M::Tutorial140, "Tutorial140"},
      {M::IngameBeat, "IngameBeat"}, {M::Ingame001, "Ingame001"},     {M::Ingame002, "Ingame002"},
      {M::Ingame003, "Ingame003"},   {M::Ingame011, "Ingame011"},     {M::Ingame012, "Ingame012"},
      {M::Ingame013, "Ingame013"},   {M::Ingame021, "Ingame021"},     {M::Ingame022, "Ingame022"},
      {M::Ingame023, "Ingame023"},   {M::Ingame031, "Ingame031"},     {M::Ingame051, "Ingame051"},
      {M::Ingame061, "Ingame061"},   {M::Ingame041, "Ingame041"},     {M::Ingame042, "Ingame042"},
      {M::Ingame043, "Ingame043"},   {M::SampleBeat, "SampleBeat"},   {M::Sample00, "Sample00"},
      {M::Sample01, "Sample01"},     {M::Sample02, "Sample02"},       {M::Sample03, "Sample03"},
      {M::Sample04, "Sample04"},
  };
};

template <>
struct EnumTable<SoundType> {
  using S = SoundType;
  // Lookups walk the rows from the top and stop at the first match, so a repeated value or name
  // would hide the later row.
  static constexpr EnumEntry<S> entries[] = {
      {S::None, "None"},
      {S::Button001, "Button001"},
      {S::GUI_Tap, "GUI_Tap"},
      {S::GUI_Reveal, "GUI_Reveal"},
      {S::GUI_Blink_01, "GUI_Blink_01"},
      {S::ResultsStars_01, "ResultsStars_01"},
      {S::ResultsStars_02, "ResultsStars_02"},
      {S::ResultsStars_03, "ResultsStars_03"},
      {S::Game_VendingMachine_Rolling, "Game_VendingMachine_Rolling"},
      {S::Game_VendingMachine_Loose, "Game_VendingMachine_Loose"},
      {S::Game_VendingMachine_Win, "Game_VendingMachine_Win"},
      {S::Firework_01, "Firework_01"},
      {S::Firework_02, "Firework_02"},
      {S::Firework_03, "Firework_03"},
      {S::Firework_04, "Firework_04"},
      {S::SuccessEnd, "SuccessEnd"},
      {S::Game_Die_01, "Game_Die_01"},
      {S::Game_BigJump_01, "Game_BigJump_01"},
      {S::Game_PickUp_Coin_01, "Game_PickUp_Coin_01"},
      {S::Game_Pickup_Star_01, "Game_Pickup_Star_01"},
      {S::Game_StartAnim_01, "Game_StartAnim_01"},
      {S::Game_EndAnim_01, "Game_EndAnim_01"},
      {S::Game_Bubbles_01, "Game_Bubbles_01"},
      {S::Game_Blob_Reveal_01, "Game_Blob_Reveal_01"},
      {S::Game_Glass_Platform_01, "Game_Glass_Platform_01"},
      {S::Game_Glass_Platform_Smash_01, "Game_Glass_Platform_Smash_01"},
      {S::Game_Jumped_Up, "Game_Jumped_Up"},
      {S::Game_Coins, "Game_Coins"},
      {S::Game_Checkpoint, "Game_Checkpoint"},
      {S::Game_EndAnim_asia, "Game_EndAnim_asia"},
      {S::Shield_break, "Shield_break"},
      {S::JumpOver01, "JumpOver01"},
      {S::JumpOver02, "JumpOver02"},
      {S::JumpOver03, "JumpOver03"},
      {S::JumpOver04, "JumpOver04"},
      {S::JumpOver05, "JumpOver05"},
      {S::JumpOver06, "JumpOver06"},
      {S::JumpOver07, "JumpOver07"},
      {S::JumpOver08, "JumpOver08"},
      {S::JumpOver09, "JumpOver09"},
      {S::JumpOver10, "JumpOver10"},
      {S::JumpOver11, "JumpOver11"},
      {S::JumpOver12, "JumpOver12"},
      {S::JumpUpA01, "JumpUpA01"},
      {S::JumpUpA02, "JumpUpA02"},
      {S::JumpUpA03, "JumpUpA03"},
      {S::JumpUpB01, "JumpUpB01"},
      {S::JumpUpB02, "JumpUpB02"},
      {S::JumpUpB03, "JumpUpB03"},
      {S::JumpUpC01, "JumpUpC01"},
      {S::JumpUpC02, "JumpUpC02"},
      {S::JumpUpC03, "JumpUpC03"},
      {S::JumpUpD01, "JumpUpD01"},
      {S::JumpUpD02, "JumpUpD02"},
      {S::JumpUpD03, "JumpUpD03"},
      {S::JumpDog, "JumpDog"},
      {S::JumpDragon, "JumpDragon"},
      {S::JumpGoat, "JumpGoat"},
      {S::JumpHorse, "JumpHorse"},
      {S::JumpMonkey, "JumpMonkey"},
      {S::JumpOx, "JumpOx"},
      {S::JumpPig, "JumpPig"},
      {S::JumpRabbit, "JumpRabbit"},
      {S::JumpRat, "JumpRat"},
      {S::JumpRooster, "JumpRooster"},
      {S::JumpSnake, "JumpSnake"},
      {S::JumpTiger, "JumpTiger"},
  };
};

template <>
struct EnumTable<VoiceType> {
  using V = VoiceType;
  static constexpr EnumEntry<V> entries[] = {
      {V::BallKilled, "BallKilled"}, {V::BallBorn, "BallBorn"}, {V::Jump001, "Jump001"},
      {V::Jump002, "Jump002"},       {V::Jump003, "Jump003"},   {V::Jump004, "Jump004"},
  };
};

template <>
struct EnumTable<NativeAudioType> {
  using N = NativeAudioType;
  static constexpr EnumEntry<N> entries[] = {
      {N::Music, "Music"}, {N::Sound, "Sound"}, {N::Voice, "Voice"}, {N::Master, "Master"}};
};

}  // namespace core
