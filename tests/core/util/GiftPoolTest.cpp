#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "core/util/GiftPool.h"
#include "engine/Random.h"
#include "support/LogCapture.h"

namespace {
using MibbUtilities::GiftPool;
using MibbUtilities::GiftUnit;

// The first reel's pool: weights 45, 25, 15, 9, 5, 1; each unit records its index when granted.
struct Fixture {
  GiftPool pool;
  std::vector<int> granted;
  Fixture() {
    const float weights[] = {45, 25, 15, 9, 5, 1};
    for (int i = 0; i < 6; ++i) pool.AddGiftUnit(GiftUnit(weights[i], [this, i] { granted.push_back(i); }));
    pool.AssignGfitUnitRange();
  }
};

TEST(GiftPoolTest, ADrawGoesToTheFirstClosedRangeThatHoldsIt) {
  Fixture f;
  EXPECT_FLOAT_EQ(f.pool.totalWeight, 100);
  EXPECT_FLOAT_EQ(f.pool.poolUnits[1].range.start, 45);
  EXPECT_FLOAT_EQ(f.pool.poolUnits[1].range.end, 70);
  struct Case {
    float r;
    int unit;
  } cases[] = {{0, 0},      {44.99f, 0}, {45, 0} /* a shared end goes to the earlier unit */,
               {45.01f, 1}, {70, 1},     {70.5f, 2},
               {99, 4},     {99.5f, 5},  {100, 5}};
  for (const auto& c : cases) {
    EXPECT_EQ(f.pool.SelectFor(c.r), c.unit) << "r = " << c.r;
    EXPECT_EQ(f.pool.selectedGiftUnit, c.unit) << "r = " << c.r;
  }
  // Outside every range: -1, and the last selection stands.
  EXPECT_EQ(f.pool.SelectFor(100.5f), -1);
  EXPECT_EQ(f.pool.SelectFor(-1), -1);
  EXPECT_EQ(f.pool.selectedGiftUnit, 5);

  // The engine's float draw holds both ends of [0, total].
  engine::Random::SetSource([] { return 0u; });
  EXPECT_EQ(f.pool.DoSelectGiftUnit(), 0);
  engine::Random::SetSource([] { return std::numeric_limits<uint32_t>::max(); });
  EXPECT_EQ(f.pool.DoSelectGiftUnit(), 5);
  engine::Random::SetSource(nullptr);
}

TEST(GiftPoolTest, AGrantHandsOutTheLastGoodDrawAndNothingBeforeOne) {
  Fixture f;
  f.pool.DoGainGiftUnit();
  EXPECT_TRUE(f.granted.empty());
  f.pool.SelectFor(80);
  f.pool.DoGainGiftUnit();
  f.pool.DoGainGiftUnit();
  EXPECT_EQ(f.granted, (std::vector<int>{2, 2}));
  // A unit without an action grants nothing, and a draw that found nothing keeps the old unit.
  GiftPool quiet;
  quiet.AddGiftUnit(GiftUnit(1, nullptr));
  quiet.AssignGfitUnitRange();
  quiet.DoDrawLottery();
  EXPECT_EQ(quiet.selectedGiftUnit, 0);

  GiftPool empty;
  EXPECT_EQ(empty.DoSelectGiftUnit(), -1);
  empty.DoGainGiftUnit();
  EXPECT_EQ(empty.selectedGiftUnit, -1);
}

TEST(GiftPoolTest, LateUnitsAndBadWeights) {
  testsupport::LogCapture log;
  GiftPool pool;
  pool.AddGiftUnit(GiftUnit(2, nullptr));
  pool.AssignGfitUnitRange();
  pool.AddGiftUnit(GiftUnit(3, nullptr));  // after the ranges: counted, never drawn
  EXPECT_FLOAT_EQ(pool.totalWeight, 5);
  EXPECT_FLOAT_EQ(pool.poolUnits[1].range.end, 0);
  EXPECT_EQ(pool.SelectFor(4), -1);
  EXPECT_FALSE(log.Contains("礼物权重必须为正数"));
  pool.AddGiftUnit(GiftUnit(0, nullptr));
  EXPECT_TRUE(log.Contains("礼物权重必须为正数"));
  EXPECT_EQ(pool.poolUnits.size(), 3u);
}

}  // namespace
