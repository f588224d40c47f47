/*
 * Exercises small helpers separately: ordinals by language, shuffling and float ranges, deep
 * copies of records, and components that exist once. The random helpers are fed by a scripted
 * source, so each expected order can be worked out by hand. The singleton tests construct an
 * engine first, because looking up an instance may create a game object in one of its scenes.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <vector>

#include "core/util/ClassCloneCreator.h"
#include "core/util/ListShuffler.h"
#include "core/util/NumberToOrdinal.h"
#include "core/util/SingletonMono.h"
#include "engine/Engine.h"

namespace {

// The rows fix the exceptions: 11, 12, 13 and 111 take "th" although 101 takes "st", and a
// negative number gets no suffix. Language codes are case-sensitive, so "EN" falls back to the
// bare number as "zh-CHS" does. The last row needs more than 32 bits.
TEST(NumberToOrdinal, ByLanguage) {
  struct Case {
    int64_t n;
    const char* lang;
    const char* text;
  } cases[] = {
      {1, "en", "1st"},
      {2, "en", "2nd"},
      {3, "en", "3rd"},
      {4, "en", "4th"},
      {11, "en", "11th"},
      {12, "en", "12th"},
      {13, "en", "13th"},
      {22, "en", "22nd"},
      {101, "en", "101st"},
      {111, "en", "111th"},
      {-3, "en", "-3"},
      {0, "en", "0th"},
      {3, "hu", "3."},
      {3, "de", "3."},
      {5, "ru", "5-й"},
      {7, "pt", "7ª"},
      {3, "EN", "3"},
      {3, "zh-CHS", "3"},
      {int64_t{9000000000}, "en", "9000000000th"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(core::NumberToOrdinal::ToOrdinal(c.n, c.lang), c.text) << c.n << " " << c.lang;
  EXPECT_EQ(core::NumberToOrdinal::ToOrdinal(int32_t{21}, "en"), "21st");
}

// Records each bound it is asked for and answers from a script.
struct ScriptedRandom {
  std::vector<int> answers;
  std::vector<int> asked;
  size_t next = 0;
  // Answers repeat in a cycle, so a script of {0} answers 0 to every draw. The script must not be
  // empty, since the index is taken modulo its size.
  int Next(int n) {
    asked.push_back(n);
    return answers[next++ % answers.size()];
  }
  double NextDouble() { return 0.5; }
};

TEST(ListShuffler, DrawsOncePerPositionFromTheEnd) {
  ScriptedRandom rng{{0}, {}, 0};
  std::vector<int> empty, one{7};
  core::ListShuffler::Shuffle(empty, rng);
  core::ListShuffler::Shuffle(one, rng);
  EXPECT_TRUE(rng.asked.empty());
  EXPECT_EQ(one, std::vector<int>{7});

  std::vector<int> two{1, 2};
  core::ListShuffler::Shuffle(two, rng);
  // Nothing was asked for the two shorter lists, so the single bound of 2 belongs to this call.
  // The answer 0 swaps [1] with [0].
  EXPECT_EQ(rng.asked, std::vector<int>{2});
  EXPECT_EQ(two, (std::vector<int>{2, 1}));

  ScriptedRandom fixed{{0, 1, 0}, {}, 0};
  std::vector<int> four{1, 2, 3, 4};
  core::ListShuffler::Shuffle(four, fixed);
  EXPECT_EQ(fixed.asked, (std::vector<int>{4, 3, 2}));
  // k=0 swaps [0]<->[3]: 4 2 3 1; k=1 swaps [1]<->[2]: 4 3 2 1; k=0 swaps [0]<->[1]: 3 4 2 1
  EXPECT_EQ(four, (std::vector<int>{3, 4, 2, 1}));
}

TEST(RandomFloatRange, ScalesInSinglePrecision) {
  ScriptedRandom rng{{0}, {}, 0};
  // The sample is fixed at 0.5, so 2 + 0.5 * (4 - 2) gives 3.
  EXPECT_FLOAT_EQ(core::RandomFloatRange::Next(rng, 2.0f, 4.0f), 3.0f);
}

struct Pickup : core::ICloneableClass<Pickup> {
  int type = 0;
  Pickup Clone() const override { return *this; }
};
// A plain copy of this record would share the pickup through its pointer, so Clone builds a new
// cell and clones the pickup separately.
struct Cell : core::ICloneableClass<Cell> {
  int tile = 0;
  std::shared_ptr<Pickup> pickup;
  Cell Clone() const override {
    Cell c;
    c.tile = tile;
    c.pickup = core::ClassCloneCreator::Clone(pickup);
    return c;
  }
};

TEST(ClassCloneCreator, CopiesCloneableRecordsWithoutSharing) {
  Cell source;
  source.tile = 4;
  source.pickup = std::make_shared<Pickup>();
  source.pickup->type = 1;
  // The vector's element is an ordinary copy that still shares its pickup with source, which is
  // why the checks below can compare against source.
  std::vector<Cell> cells{source};
  auto copies = core::ClassCloneCreator::Clone(cells);
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(copies[0].tile, 4);
  ASSERT_TRUE(copies[0].pickup);
  EXPECT_NE(copies[0].pickup.get(), source.pickup.get());
  // Writing through the copy must leave the source's pickup at 1.
  copies[0].pickup->type = 0;
  EXPECT_EQ(source.pickup->type, 1);
  static_assert(core::ClassCloneCreator::IsICloneable<Cell>());
  static_assert(!core::ClassCloneCreator::IsICloneable<int>());
  static_assert(core::ClassCloneCreator::IsIList<std::vector<int>>());
  static_assert(core::ClassCloneCreator::IsICollection<std::list<int>>());
  static_assert(!core::ClassCloneCreator::IsICollection<int>());
}

class Clock : public core::SingletonMono<Clock> {};

TEST(SingletonMono, FindsOrCreatesAndForgetsWhenDestroyed) {
  engine::Engine engine(engine::EngineOptions{.render = false});
  // No Clock exists yet, so this call creates one, on an object named after the type and in the
  // persistent scene.
  Clock* created = Clock::Instance();
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->gameObject()->name(), "Clock");
  EXPECT_EQ(created->gameObject()->scene(), &engine::SceneManager::PersistentScene());
  EXPECT_EQ(Clock::Instance(), created);
  // Destroying the object must also clear the remembered instance, or later callers would get a
  // dangling pointer.
  engine::GameObject::DestroyImmediate(created->gameObject());
  EXPECT_FALSE(Clock::HasInstance());
  auto* placed = engine::GameObject::Create("placed")->AddComponent<Clock>();
  EXPECT_EQ(Clock::Instance(), placed);
  EXPECT_EQ(placed->gameObject()->scene(), &engine::SceneManager::ActiveScene()) << "a found one is not kept";
}

// A component that asks for its own instance while it is being created.
class SelfAsking : public core::SingletonMono<SelfAsking> {
 public:
  SelfAsking* seenInAwake = nullptr;

 protected:
  // Runs while the outer Instance() call is still creating this component, so the inner call must
  // neither wait for the outer one nor create another.
  void Awake() override { seenInAwake = Instance(); }
};

TEST(SingletonMono, AskedFromItsOwnCreationItAnswersTheOneBeingCreated) {
  engine::Engine engine(engine::EngineOptions{.render = false});
  // On a thread of its own so that a hang fails the test instead of stopping it; the test
  // thread only waits meanwhile.
  auto answer = std::make_shared<std::promise<SelfAsking*>>();
  auto future = answer->get_future();
  // Detached because joining a hung thread would block the test as well. The promise is shared so
  // that it lives as long as the thread needs it.
  std::thread([answer] { answer->set_value(SelfAsking::Instance()); }).detach();
  ASSERT_EQ(future.wait_for(std::chrono::seconds(5)), std::future_status::ready)
      << "Instance() hangs when asked from inside its own creation";
  SelfAsking* created = future.get();
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->seenInAwake, created);
  EXPECT_EQ(SelfAsking::Instance(), created);
  // A nested call that created its own component would leave two here.
  EXPECT_EQ(engine::SceneManager::FindObjectsOfType<SelfAsking>().size(), 1u);
}

}  // namespace
