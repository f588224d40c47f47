#pragma once
// Audio identifiers the save and the registries store. Values and names are data (save text,
// music folder names, voice file names): never renumber or rename.
#include <cstdint>

#include "core/ids/EnumNames.h"

namespace core {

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

enum class VoiceType : std::int32_t {
  BallKilled = 1,
  BallBorn = 2,
  Jump001 = 40,
  Jump002 = 41,
  Jump003 = 42,
  Jump004 = 43,
};

enum class NativeAudioType : std::int32_t {
  Music = 0,
  Sound = 1,
  Voice = 2,
  Master = 3,
};

template <>
struct EnumTable<MusicType> {
  using M = MusicType;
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
