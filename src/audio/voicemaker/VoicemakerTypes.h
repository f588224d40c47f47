#pragma once
// The voice maker's states and button actions, stored as their numbers; layouts name actions.
#include <cstdint>

#include "core/ids/EnumNames.h"

namespace audio {

enum class VoicemakerState : int32_t {
  NullClip = 0,
  Recording = 1,
  Playing = 2,
  Stopped = 3,
  Deleted = 4,
  Wait = 5
};
enum class VoicemakerActionType : int32_t { None = 0, Play = 1, Stop = 2, Record = 3, Delete = 4 };

}  // namespace audio

namespace core {
template <>
struct EnumTable<audio::VoicemakerActionType> {
  using A = audio::VoicemakerActionType;
  static constexpr EnumEntry<A> entries[] = {
      {A::None, "None"}, {A::Play, "Play"}, {A::Stop, "Stop"}, {A::Record, "Record"}, {A::Delete, "Delete"}};
};
}  // namespace core
