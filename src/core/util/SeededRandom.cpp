/*
 * Fills a table from the seed, then makes each draw the difference of two table entries and writes
 * it back over the first. Each draw changes the state, so one draw more or less shifts everything
 * after it.
 */
#include "core/util/SeededRandom.h"

#include <limits>

namespace core {
namespace {
// Two's-complement wrap of a 64-bit intermediate back to 32 bits (well defined since C++20).
int32_t Wrap(int64_t v) {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
}
}  // namespace

SeededRandom::SeededRandom(int32_t seed) {
  // The lowest integer has no absolute value on 32 bits; it seeds like the highest.
  const int32_t subtraction = seed == std::numeric_limits<int32_t>::min()
                                  ? std::numeric_limits<int32_t>::max()
                                  : (seed < 0 ? -seed : seed);
  int32_t mj = kMSeed - subtraction;
  seedArray_[55] = mj;
  int32_t mk = 1;
  for (int i = 1; i < 55; ++i) {
    // 21 and 55 share no factor, so i from 1 to 54 fills each of the slots 1 to 54 once, in the
    // order 21, 42, 8 and so on.
    const int ii = (21 * i) % 55;
    seedArray_[ii] = mk;
    mk = Wrap(int64_t{mj} - mk);
    if (mk < 0) mk = Wrap(int64_t{mk} + kMBig);
    mj = seedArray_[ii];
  }
  for (int k = 1; k < 5; ++k) {
    for (int i = 1; i < 56; ++i) {
      int32_t v = Wrap(int64_t{seedArray_[i]} - seedArray_[1 + (i + 30) % 55]);
      if (v < 0) v = Wrap(int64_t{v} + kMBig);
      seedArray_[i] = v;
    }
  }
  inext_ = 0;
  inextp_ = 21;
}

int32_t SeededRandom::InternalSample() {
  if (++inext_ >= 56) inext_ = 1;
  if (++inextp_ >= 56) inextp_ = 1;
  int32_t r = Wrap(int64_t{seedArray_[inext_]} - seedArray_[inextp_]);
  // Lowered by one so that Sample stays below 1.
  if (r == kMBig) r--;
  if (r < 0) r = Wrap(int64_t{r} + kMBig);
  seedArray_[inext_] = r;
  return r;
}

int32_t SeededRandom::Next(int32_t maxValue) {
  if (maxValue <= 0) return 0;
  return static_cast<int32_t>(Sample() * maxValue);
}

int32_t SeededRandom::Next(int32_t minValue, int32_t maxValue) {
  if (maxValue <= minValue) return minValue;
  // Taken in 64 bits because a span such as -2000000000 to 2000000000 does not fit in 32.
  const int64_t range = int64_t{maxValue} - minValue;
  return static_cast<int32_t>(minValue + static_cast<int64_t>(Sample() * static_cast<double>(range)));
}

}  // namespace core
