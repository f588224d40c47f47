/*
 * Builds daily challenge courses from small sections written as text and checks the result down to
 * single cells, pickups and the recorded section ranges. Shelf plays the section loader that the
 * builder calls by name, Data packs the day's values, and Dump turns a finished course into text
 * so that two builds can be compared. Expected numbers depend on the fixed seeds, so a change in
 * the number or order of random draws can break these tests even when the courses still look
 * right.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "RunFixture.h"
#include "core/logging/DebugMode.h"
#include "core/util/SeededRandom.h"
#include "gameplay/DailyChallengeBuilder.h"
#include "support/LogCapture.h"

namespace {

using gameplay::DailyChallengeBuilder;
using gameplay::DailyChallengeData;

// Sections as text; each read gives fresh cells, as a file read does.
struct Shelf {
  std::map<std::string, std::vector<std::string>> rows;
  // An unknown name gives nullptr, which is how the "missing" case below reaches the builder.
  std::shared_ptr<core::LevelData> operator()(const std::string& name) const {
    auto it = rows.find(name);
    return it == rows.end() ? nullptr : runtest::Course(it->second);
  }
};

// Types as letters column by column, '|' between columns, '$' for a coin.
std::string Dump(const core::LevelData& level) {
  std::string out;
  for (int32_t c = 0; c < level.width(); ++c) {
    for (int32_t r = 0; r < level.height(); ++r) {
      const core::TileData* t = level.tiles.Peek(c, r);
      // A coin hides the letter of its tile, while a tile with another pickup still shows its
      // type. The text is only compared with other dumps, never read back.
      out += t->pickupData && t->pickupData->type == core::PickupType::Coin
                 ? '$'
                 : static_cast<char>('a' + int(t->type));
      // A tile taken from a section must carry its place in the joined course, not the one it had
      // in the section.
      EXPECT_EQ(t->position, core::Position(c, r));
    }
    out += '|';
  }
  return out;
}

// The three weights are for the easy, medium and hard lists, in the same order as the lists given
// to Build.
DailyChallengeData Data(int32_t seed, float e, float m, float h, int32_t tiles, int32_t coins) {
  return DailyChallengeData{seed, e, m, h, tiles, coins, core::DailyChallengeDifficulty::Medium};
}

TEST(DailyChallengeBuilderTest, NoSectionsGivesWarmUpAndEndBlock) {
  DailyChallengeBuilder builder;
  auto course = builder.Build(Data(1, 1, 1, 1, 0, 5), {}, Shelf{});
  ASSERT_NE(course, nullptr);
  // Five warm-up columns and four of the end block, which is all that remains when the target
  // length is 0.
  EXPECT_EQ(course->width(), 9);
  EXPECT_EQ(course->height(), 2);
  EXPECT_EQ(course->TypeAt(0, 1), core::TileType::Start);
  EXPECT_EQ(course->TypeAt(8, 1), core::TileType::End);
  EXPECT_EQ(course->TypeAt(4, 1), core::TileType::Basic);
  EXPECT_TRUE(course->GetTile(3, 0)->isEmpty);
  EXPECT_TRUE(builder.generatedSections.empty());
}

TEST(DailyChallengeBuilderTest, SectionsAreJoinedUntilTheLengthIsReached) {
  // Seed 0 draws 0.726, 0.817, 0.768, 0.558: with an easy share of 0.75 the first section is
  // easy and the second medium.
  Shelf shelf;
  shelf.rows["a"] = {"....", "....", "....", "....", "..E.", "####$#######"};
  shelf.rows["b"] = {"####################"};
  DailyChallengeBuilder builder;
  // Section "a" adds 11 columns, still below the target of 25, so "b" follows and adds 19. The
  // width is then 5 + 11 + 19 + 4 = 39. The limit of 100 coins leaves the single coin in place.
  auto course = builder.Build(Data(0, 0.75f, 0.25f, 0, 25, 100), {{"a"}, {"b"}, {}}, shelf);
  ASSERT_NE(course, nullptr);
  EXPECT_EQ(course->width(), 39);
  EXPECT_EQ(course->height(), 6);
  ASSERT_EQ(builder.generatedSections.size(), 2u);
  // fromIndex is the course width before the join and toIndex adds the section's full width, 5 +
  // 12 = 17. As one column is dropped, only 11 are added and the next section starts at 16, so
  // neighbouring ranges overlap by one.
  EXPECT_EQ(builder.generatedSections[0].fromIndex, 5);
  EXPECT_EQ(builder.generatedSections[0].toIndex, 17);
  EXPECT_EQ(builder.generatedSections[0].name, "a");
  EXPECT_EQ(builder.generatedSections[1].fromIndex, 16);
  EXPECT_EQ(builder.generatedSections[1].toIndex, 36);
  // The warm-up's upper rows are new empty cells; the section's own first column is dropped.
  EXPECT_EQ(course->TypeAt(2, 4), core::TileType::Empty);
  EXPECT_TRUE(course->GetTile(2, 4)->isEmpty);
  // Column k of "a" lands at 4 + k: its column 1 is here, its coin moves from 4 to 8 and its End
  // from 2 to 6.
  EXPECT_EQ(course->TypeAt(5, 0), core::TileType::Basic);
  EXPECT_NE(course->GetTile(8, 0)->pickupData, nullptr);  // the coin of column 4 of "a"
  // The section's End became Basic; only the end block's End is left.
  EXPECT_EQ(course->TypeAt(6, 1), core::TileType::Basic);
  EXPECT_EQ(course->TypeAt(38, 1), core::TileType::End);
  course->Prepare();
  // Prepare must run first, as the test reads endPositions from the prepared course.
  EXPECT_EQ(course->endPositions.size(), 1u);
}

// Sections are joined while the length so far (each section adds its width less the column it
// shares) is below the target.
TEST(DailyChallengeBuilderTest, TheCourseStopsOnceItsLengthIsReached) {
  Shelf shelf;
  shelf.rows["five"] = {"#####"};
  shelf.rows["two"] = {"##"};
  struct Case {
    const char* section;
    int32_t target;
    // "five" adds 4 columns a time. A target of 4 is met by one section, 5 needs a second, and 8
    // is met exactly by two. "two" adds a single column, so a target of 3 takes three sections.
    size_t sections;
  } cases[] = {{"five", 4, 1}, {"five", 5, 2}, {"five", 8, 2}, {"five", 9, 3}, {"two", 3, 3}, {"five", 0, 0}};
  for (const auto& c : cases) {
    DailyChallengeBuilder builder;
    auto course = builder.Build(Data(1, 1, 0, 0, c.target, 0), {{c.section}, {}, {}}, shelf);
    ASSERT_NE(course, nullptr);
    EXPECT_EQ(builder.generatedSections.size(), c.sections) << c.section << " to " << c.target;
  }
}

// Every section of a list can be drawn, the last one too.
TEST(DailyChallengeBuilderTest, DrawsComeFromTheWholeList) {
  Shelf shelf;
  shelf.rows["first"] = {"###"};
  shelf.rows["last"] = {"###"};
  DailyChallengeBuilder builder;
  ASSERT_NE(builder.Build(Data(11, 1, 0, 0, 40, 0), {{"first", "last"}, {}, {}}, shelf), nullptr);
  std::map<std::string, int> drawn;
  for (const auto& s : builder.generatedSections) ++drawn[s.name];
  // Each section adds 2 columns, so 40 tiles take 20 draws, enough for this seed to show both
  // names.
  EXPECT_EQ(builder.generatedSections.size(), 20u);
  EXPECT_GT(drawn["first"], 0);
  EXPECT_GT(drawn["last"], 0);
}

TEST(DailyChallengeBuilderTest, SameDataSameCourseAndTheSeedsSignDoesNotMatter) {
  Shelf shelf;
  for (int i = 0; i < 4; ++i) {
    std::string row = "#";
    // Gives rows of 6 to 9 columns with coins and spikes at shifting places, so that different
    // draws show up in the dump. For i = 0 the row is "###$^#".
    for (int c = 1; c < 6 + i; ++c) row += (c + i) % 3 == 0 ? '$' : (c % 4 == 0 ? '^' : '#');
    shelf.rows["s" + std::to_string(i)] = {row};
  }
  const DailyChallengeBuilder::Sections lists{{"s0", "s1"}, {"s2"}, {"s3"}};
  auto build = [&](int32_t seed) {
    DailyChallengeBuilder b;
    // The weights add up to 4, not 1. The limit of 4 coins makes the choice of coins to keep part
    // of the comparison as well.
    auto course = b.Build(Data(seed, 2, 1, 1, 60, 4), lists, shelf);
    std::string names;
    for (const auto& s : b.generatedSections) names += s.name + " ";
    return Dump(*course) + names;
  };
  EXPECT_EQ(build(7), build(7));
  EXPECT_EQ(build(7), build(-7));
  // INT32_MIN has no positive counterpart in 32 bits, so dropping its sign needs a case of its
  // own: it must give the course of INT32_MAX.
  EXPECT_EQ(build(INT32_MIN), build(INT32_MAX));
  EXPECT_NE(build(7), build(8));
}

TEST(DailyChallengeBuilderTest, WeightsThatChooseNothingFallBackToTheEasyList) {
  Shelf shelf;
  shelf.rows["e"] = {"###"};
  shelf.rows["h"] = {"^^^"};
  testsupport::LogCapture log;
  Ulvat::DebugMode::SetIsLog(true);
  DailyChallengeBuilder builder;
  auto course = builder.Build(Data(3, 0, 0, 0, 4, 0), {{"e"}, {}, {"h"}}, shelf);
  // Switched off before the first ASSERT, which would leave the test on failure and keep logging
  // on for later tests.
  Ulvat::DebugMode::SetIsLog(false);
  ASSERT_NE(course, nullptr);
  EXPECT_EQ(builder.generatedSections.size(), 2u);
  // The hard list has a section too, so this shows that the fallback goes to the easy list and not
  // to whichever list is filled.
  for (const auto& s : builder.generatedSections) EXPECT_EQ(s.name, "e");
  EXPECT_TRUE(log.Contains("ASSERT: random value is out of bounds"));
}

TEST(DailyChallengeBuilderTest, CoinsAreReducedWithTheDaysGenerator) {
  auto course = runtest::Course({"$$$$$$$$$$$$p"});  // 12 coins and a point
  // Generators with equal seeds stay equal only while both have made the same number of draws, so
  // the next value of the twin shows how many ReduceCoins used.
  core::SeededRandom a(11), b(11);
  DailyChallengeBuilder::ReduceCoins(*course, 15, a);
  EXPECT_EQ(a.Next(), b.Next());  // all stay; no draw was made
  core::SeededRandom c(11), d(11);
  // Works on the same course, which still has its 12 coins. Shuffling 12 entries takes 11 draws,
  // one fewer than the entries.
  DailyChallengeBuilder::ReduceCoins(*course, 5, c);
  for (int i = 0; i < 11; ++i) d.Next(12);
  EXPECT_EQ(c.Next(), d.Next());  // eleven shuffle draws
  int coins = 0;
  for (int32_t i = 0; i < course->width(); ++i)
    if (auto p = course->GetTile(i, 0)->pickupData) coins += p->type == core::PickupType::Coin;
  EXPECT_EQ(coins, 5);
  EXPECT_NE(course->GetTile(12, 0)->pickupData, nullptr);  // points are never removed
}

TEST(DailyChallengeBuilderTest, UnusableSectionsFailTheBuild) {
  Shelf shelf;
  shelf.rows["one"] = {"#"};
  shelf.rows["ok"] = {"####"};
  struct Case {
    const char* name;
    DailyChallengeBuilder::Sections lists;
  };
  // With all the weight on the easy list, the filled medium and hard lists must not stand in for
  // an empty one. A section of one column would add nothing once its shared column is dropped, so
  // the target could never be reached.
  for (const auto& c : {Case{"empty list", {{}, {"ok"}, {"ok"}}}, Case{"one column", {{"one"}, {}, {}}},
                        Case{"missing", {{"nowhere"}, {}, {}}}}) {
    DailyChallengeBuilder builder;
    EXPECT_EQ(builder.Build(Data(5, 1, 0, 0, 10, 0), c.lists, shelf), nullptr) << c.name;
  }
}

}  // namespace
