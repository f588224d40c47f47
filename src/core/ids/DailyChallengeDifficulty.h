#pragma once
// The difficulty of a daily challenge. Its names are keys of the save text.
#include <cstdint>

#include "core/ids/EnumNames.h"

namespace core {

enum class DailyChallengeDifficulty : std::int32_t {
  Unselected = 0,
  Easy = 1,
  Medium = 2,
  Hard = 3,
};

template <>
struct EnumTable<DailyChallengeDifficulty> {
  using D = DailyChallengeDifficulty;
  static constexpr EnumEntry<D> entries[] = {
      {D::Unselected, "Unselected"}, {D::Easy, "Easy"}, {D::Medium, "Medium"}, {D::Hard, "Hard"}};
};

}  // namespace core
