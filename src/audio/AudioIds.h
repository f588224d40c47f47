#pragma once
// The audio identifiers beside those the save stores (core/ids/AudioTypes.h): file extensions
// and the display names of the voice slots. Their names are data too: the extension name is the
// text after the dot of a file name.
#include <cstdint>
#include <string>

#include "core/ids/AudioTypes.h"

namespace audio {

using core::MusicType;
using core::NativeAudioType;
using core::SoundType;
using core::VoiceType;

// Only holds the extension enumeration.
class Audio {
 public:
  enum class Extension : int32_t { wav = 0, ogg = 1, mp3 = 2 };
};

enum class VoiceName : int32_t { BallKilled = 0, BallBorn = 1, BallLaneChange = 2, BallJump = 101 };

// The identifier's name, as file names and the sound pool use it ("" for a value without one).
std::string Name(MusicType type);
std::string Name(SoundType type);
std::string Name(VoiceType type);
std::string Name(NativeAudioType type);
std::string Name(Audio::Extension extension);
std::string Name(VoiceName name);

}  // namespace audio

namespace core {
template <>
struct EnumTable<audio::Audio::Extension> {
  using E = audio::Audio::Extension;
  static constexpr EnumEntry<E> entries[] = {{E::wav, "wav"}, {E::ogg, "ogg"}, {E::mp3, "mp3"}};
};
template <>
struct EnumTable<audio::VoiceName> {
  using V = audio::VoiceName;
  static constexpr EnumEntry<V> entries[] = {{V::BallKilled, "BallKilled"},
                                             {V::BallBorn, "BallBorn"},
                                             {V::BallLaneChange, "BallLaneChange"},
                                             {V::BallJump, "BallJump"}};
};
}  // namespace core
