/*
 * Looks every audio identifier up in its name table through one shared template, so a value
 * without an entry gives an empty string instead of an error.
 */
#include "audio/AudioIds.h"

namespace audio {
namespace {
template <class E>
std::string NameOf(E value) {
  return std::string(core::EnumName(value).value_or(""));
}
}  // namespace

std::string Name(MusicType type) {
  return NameOf(type);
}
std::string Name(SoundType type) {
  return NameOf(type);
}
std::string Name(VoiceType type) {
  return NameOf(type);
}
std::string Name(NativeAudioType type) {
  return NameOf(type);
}
std::string Name(Audio::Extension extension) {
  return NameOf(extension);
}
std::string Name(VoiceName name) {
  return NameOf(name);
}

}  // namespace audio
