#pragma once
// The states of the voice-maker's hint line (the hint controller's State). The tuning registry
// stores them by value in its music-select hints; a hint text's key is
// "MusicSelect.Voicemaker.Hint." + the state's name + "." + its number. Never renumber.
#include <cstdint>

#include "core/ids/EnumNames.h"

namespace core {

enum class HintState : std::int32_t {
  None = 0,
  Default = 1,
  SelectOwnedMusic = 2,
  SelectLockedMusic = 3,
  SelectEmptyVoice = 4,
  SelectExistsVoice = 5,
  RecordVoice = 6,
};

template <>
struct EnumTable<HintState> {
  using H = HintState;
  static constexpr EnumEntry<H> entries[] = {
      {H::None, "None"},
      {H::Default, "Default"},
      {H::SelectOwnedMusic, "SelectOwnedMusic"},
      {H::SelectLockedMusic, "SelectLockedMusic"},
      {H::SelectEmptyVoice, "SelectEmptyVoice"},
      {H::SelectExistsVoice, "SelectExistsVoice"},
      {H::RecordVoice, "RecordVoice"},
  };
};

}  // namespace core
