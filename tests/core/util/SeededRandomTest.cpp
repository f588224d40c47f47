/*
 * Pins the seeded generator to fixed numbers and checks how its draws are scaled and consumed. The
 * shuffle tests run two generators from the same seed, one inside the shuffler and one beside it,
 * so that both the order and the number of draws show up as a difference.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "core/util/ListShuffler.h"
#include "core/util/SeededRandom.h"

namespace {

struct SeedCase {
  int32_t seed;
  std::vector<int32_t> first;
};

// Reference values of the sequence; seeds 0 and 738885 are the documented anchors.
const SeedCase kSeeds[] = {
    {0, {1559595546, 1755192844, 1649316166, 1198642031}},
    {1, {534011718, 237820880, 1002897798, 1657007234}},
    {7, {822959691, 1871007331, 1419354884, 112231158}},
    {-7, {822959691, 1871007331, 1419354884, 112231158}},
    {738885, {2049811597, 928965758, 1093856697, 725692316}},
    {INT32_MAX, {1559595546, 1755192844, 1649316172, 1198642031}},
    {INT32_MIN, {1559595546, 1755192844, 1649316172, 1198642031}},
    {161803398, {1639093931, 386245568, 1693263304, 12808401}},
    {-161803398, {1639093931, 386245568, 1693263304, 12808401}},
};

// The sign of a seed does not matter: 7 and -7 share a row's values, and so do INT32_MIN and
// INT32_MAX, whose magnitude would overflow if simply negated.
TEST(SeededRandomTest, FirstRawValuesOfKnownSeeds) {
  for (const auto& c : kSeeds) {
    core::SeededRandom random(c.seed);
    std::vector<int32_t> got;
    for (size_t i = 0; i < c.first.size(); ++i) got.push_back(random.Next());
    EXPECT_EQ(got, c.first) << "seed " << c.seed;
  }
}

TEST(SeededRandomTest, DrawsScaleTheSample) {
  core::SeededRandom a(738885);
  EXPECT_EQ(a.Next(4), 3);  // floor(2049811597 / 2147483647 * 4)
  core::SeededRandom b(0);
  const double s = 1559595546 * (1.0 / 2147483647);
  EXPECT_DOUBLE_EQ(b.NextDouble(), s);
  // The second draw of seed 0: 1755192844 / 2147483647 is about 0.817, so 10 + 8.17 truncates to
  // 18.
  EXPECT_EQ(b.Next(10, 20), static_cast<int32_t>(10 + 1755192844 * (1.0 / 2147483647) * 10));
  core::SeededRandom c(5);
  // The upper end must stay open: a sample of 1.0 would scale Next(n) to n, one past the last
  // index.
  for (int i = 0; i < 10000; ++i) {
    const double d = c.NextDouble();
    ASSERT_GE(d, 0.0);
    ASSERT_LT(d, 1.0);
  }
}

TEST(SeededRandomTest, ShuffleDrawsOncePerPositionFromTheEnd) {
  std::vector<int> empty, one{1}, two{1, 2};
  // The probe stays level with r only if the empty and the one-element list draw nothing.
  core::SeededRandom r(3), probe(3);
  core::ListShuffler::Shuffle(empty, r);
  core::ListShuffler::Shuffle(one, r);
  EXPECT_EQ(one, std::vector<int>{1});
  core::ListShuffler::Shuffle(two, r);  // the first draw of the sequence decides it
  const int k = probe.Next(2);
  EXPECT_EQ(two, k == 0 ? (std::vector<int>{2, 1}) : (std::vector<int>{1, 2}));
  EXPECT_EQ(r.Next(), probe.Next());  // exactly one draw was made

  std::vector<int> list{0, 1, 2, 3, 4, 5, 6, 7}, expected = list;
  core::SeededRandom a(42), b(42);
  core::ListShuffler::Shuffle(list, a);
  // The expected order written out: positions 7 down to 1 draw with bounds 8 down to 2, and each
  // swaps with an earlier position or itself.
  for (int i = static_cast<int>(expected.size()) - 1; i >= 1; --i)
    std::swap(expected[i], expected[b.Next(i + 1)]);
  EXPECT_EQ(list, expected);
}

}  // namespace
