// Scene changes with the hand-off: at once or held, with the loading pass, and the transition
// signal and spinner that go with them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/scenes/LoadingCircle.h"
#include "core/scenes/SceneLoader.h"
#include "core/scenes/ScreenTransition.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "support/LogCapture.h"

namespace {

using core::HandOffTable;
using core::SceneLoader;
using core::Scenes;

// Every table a scene's receiver was handed: (the scene's build index, the table's tag).
std::vector<std::pair<int, std::string>> g_handed;

// Counts what it receives and whether that came before its Start.
class Receiver : public engine::Component {
 public:
  // The handler is registered in the constructor, so the component can hear a message that arrives
  // before its Start.
  Receiver() {
    OnMessage(SceneLoader::kMessage, [this](const std::any& value) {
      ++received;
      // Overwritten by each message, so it describes the latest one, not the first.
      receivedBeforeStart = !started;
      // The pointer form of any_cast gives null for another type, so a message without a table
      // still counts as received but leaves no tag.
      if (const auto* t = std::any_cast<HandOffTable>(&value))
        if (const auto* tag = core::HandOffValue<std::string>(*t, "tag")) {
          lastTag = *tag;
          // A receiver goes away with its scene. This list outlives it and lets a test look at
          // deliveries to scenes already replaced.
          g_handed.emplace_back(scene, *tag);
        }
    });
  }
  // Set by the scene's builder right after the component is added; -1 means no builder has done
  // so.
  int scene = -1;
  int received = 0;
  bool started = false, receivedBeforeStart = false;
  std::string lastTag;

 protected:
  void Start() override { started = true; }
};

// How often each scene was built, indexed by build index.
int g_builds[8] = {};

// Starts each test in scene 1, with every registered scene holding one Receiver marked with its
// build index. The counters and the delivery list are globals, so SetUp must reset them or one
// test would see another's numbers.
class SceneLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::fill(std::begin(g_builds), std::end(g_builds), 0);
    g_handed.clear();
    // Index 3, the loading scene, is left out; the test that needs it registers its own.
    for (int i : {1, 2, 4}) {
      engine::SceneManager::Register(i, core::SceneName(i), [i](engine::Scene& s) {
        ++g_builds[i];
        s.CreateObject("Receiver")->AddComponent<Receiver>()->scene = i;
      });
    }
    engine::SceneManager::LoadScene(1);
    engine_.Step();
  }
  void TearDown() override {
    // Registrations are not tied to the fixture's engine object, so they are taken back here,
    // including the loading scene that one test adds.
    for (int i : {1, 2, 3, 4}) engine::SceneManager::Unregister(i);
  }

  static Receiver* Live() { return engine::SceneManager::FindObjectOfType<Receiver>(); }
  // Counts the loaders among the persistent root objects. One already marked for destruction may
  // still be in the list and is not counted.
  static int Loaders() {
    int n = 0;
    for (const auto& root : engine::SceneManager::PersistentScene().roots())
      n += root->GetComponent<SceneLoader>() != nullptr && !root->destroyPending();
    return n;
  }
  static HandOffTable Tag(const std::string& tag) { return {{"tag", tag}}; }

  engine::Engine engine_{engine::EngineOptions{.render = false}};
};

TEST_F(SceneLoaderTest, ALoadAtOnceDeliversTheTableOnceBeforeTheSceneStarts) {
  // The arguments are the scene, whether to go through the loading scene, the table to hand over,
  // and whether to hold the load until ActivateLevel.
  SceneLoader::LoadLevel(Scenes::Ingame, false, Tag("run"), false);
  engine_.Step();
  Receiver* r = Live();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(engine::SceneManager::ActiveScene().buildIndex(), 4);
  EXPECT_EQ(r->received, 1);
  EXPECT_TRUE(r->receivedBeforeStart);
  EXPECT_EQ(r->lastTag, "run");
  // Extra frames, to show that the table is not delivered again and the loader has removed itself.
  engine_.StepFrames(3);
  EXPECT_EQ(r->received, 1);
  EXPECT_EQ(Loaders(), 0);
  EXPECT_EQ(g_builds[4], 1);
}

// Both requests come before any frame runs. The second must replace the first together with its
// table, otherwise "run" would reach the menu or wait for the next game scene.
TEST_F(SceneLoaderTest, TwoLoadsAtOnceInOneFrameHandEachSceneOnlyItsOwnTable) {
  SceneLoader::LoadLevel(Scenes::Ingame, false, Tag("run"), false);
  SceneLoader::LoadLevel(Scenes::MainMenu, false, Tag("menu"), false);
  engine_.StepFrames(4);
  EXPECT_EQ(engine::SceneManager::ActiveScene().buildIndex(), 2) << "the later load wins";
  ASSERT_NE(Live(), nullptr);
  EXPECT_EQ(Live()->received, 1);
  EXPECT_EQ(Live()->lastTag, "menu");
  EXPECT_EQ(Loaders(), 0) << "the replaced load waits on with its table";
  // The game scene that comes later gets its own table, and only that.
  SceneLoader::LoadLevel(Scenes::Ingame, false, Tag("later"), false);
  engine_.StepFrames(2);
  ASSERT_EQ(engine::SceneManager::ActiveScene().buildIndex(), 4);
  EXPECT_EQ(Live()->received, 1);
  // Looks at the whole delivery history, not just the live receiver, so a stray "run" handed to a
  // scene since replaced would show up too.
  for (const auto& [scene, tag] : g_handed)
    EXPECT_EQ(tag, scene == 4 ? "later" : "menu") << "scene " << scene << " was handed another's table";
}

TEST_F(SceneLoaderTest, AHeldLoadWaitsForActivationAndOnlyTheLaterOfTwoActivates) {
  SceneLoader::LoadLevel(Scenes::MainMenu, false, Tag("first"), true);
  // An unheld load has arrived well within this many frames, so still being in scene 1 is due to
  // the hold.
  engine_.StepFrames(5);
  EXPECT_EQ(engine::SceneManager::ActiveScene().buildIndex(), 1) << "held until ActivateLevel";
  EXPECT_TRUE(SceneLoader::IsLoadWaiting());
  SceneLoader::LoadLevel(Scenes::MainMenu, false, Tag("second"), true);
  engine_.Step();
  EXPECT_EQ(Loaders(), 1) << "the replaced load goes with its loader";
  EXPECT_TRUE(SceneLoader::ActivateLevel());
  // The first activation uses up the waiting load, so a second one finds nothing and says so.
  EXPECT_FALSE(SceneLoader::ActivateLevel());
  engine_.StepFrames(2);
  ASSERT_EQ(engine::SceneManager::ActiveScene().buildIndex(), 2);
  EXPECT_EQ(Live()->received, 1);
  EXPECT_EQ(Live()->lastTag, "second");
  EXPECT_EQ(Loaders(), 0);
}

// No table differs from an empty one: nullopt means no message is sent at all, yet the scene still
// changes and the loader still goes.
TEST_F(SceneLoaderTest, ALoadWithoutATableBroadcastsNothingAndStillGoes) {
  SceneLoader::LoadLevel(Scenes::Ingame, false, std::nullopt, false);
  engine_.StepFrames(2);
  EXPECT_EQ(Live()->received, 0);
  EXPECT_EQ(Loaders(), 0);
}

TEST_F(SceneLoaderTest, TheLoadingPassShowsTheLoadingTextAndBuildsTheTargetOnce) {
  engine::Localization::Reset();
  engine::SceneManager::Register(3, "Loading", [](engine::Scene& s) {
    ++g_builds[3];
    s.CreateObject("Text")->AddComponent<engine::Text>();
  });
  SceneLoader::LoadLevel(Scenes::Ingame, true, Tag("run"), true);
  // Activation is accepted right after the request, before a frame has run and before the loading
  // scene is up. The target then follows without another call.
  EXPECT_TRUE(SceneLoader::ActivateLevel());
  engine_.StepFrames(2);
  ASSERT_EQ(engine::SceneManager::ActiveScene().buildIndex(), 3);
  auto* text = engine::SceneManager::FindObjectOfType<engine::Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), engine::Localization::GetText("Loading.Loading"));
  engine_.StepFrames(4);
  ASSERT_EQ(engine::SceneManager::ActiveScene().buildIndex(), 4);
  EXPECT_EQ(g_builds[4], 1) << "the target is built once per load";
  EXPECT_EQ(Live()->received, 1);
  EXPECT_TRUE(Live()->receivedBeforeStart);
  EXPECT_EQ(Loaders(), 0);
}

TEST_F(SceneLoaderTest, UnknownScenesAndEmptyActivationsChangeNothing) {
  testsupport::LogCapture log;
  EXPECT_FALSE(SceneLoader::ActivateLevel());
  // No scene is registered under 7. The request is logged, leaves no loader behind and keeps the
  // current scene.
  SceneLoader::LoadLevel(7, false, Tag("x"), false);
  engine_.Step();
  EXPECT_TRUE(log.Contains("no scene has that build index"));
  EXPECT_EQ(Loaders(), 0);
  EXPECT_EQ(engine::SceneManager::ActiveScene().buildIndex(), 1);
}

TEST_F(SceneLoaderTest, UnCoverEndsOneFrameAfterItBeginsAndHideImmediateOnlyEnds) {
  auto* transition = engine::GameObject::Create("Transition")->AddComponent<core::ScreenTransition>();
  std::vector<std::string> signals;
  auto b = transition->onBeginTransition.Subscribe(
      [&] { signals.push_back("begin@" + std::to_string(engine::Time::frameCount())); });
  auto e = transition->onEndTransition.Subscribe(
      [&] { signals.push_back("end@" + std::to_string(engine::Time::frameCount())); });
  // Taken before the call, because the begin signal is raised in the same frame. With f = 10 the
  // list must be begin@10, end@11.
  const auto f = engine::Time::frameCount();
  transition->UnCover(0);
  engine_.StepFrames(3);
  EXPECT_EQ(signals,
            (std::vector<std::string>{"begin@" + std::to_string(f), "end@" + std::to_string(f + 1)}));
  signals.clear();
  transition->HideImmediate(0);
  // No frame is stepped after HideImmediate, so the end signal must be raised inside the call
  // itself.
  EXPECT_EQ(signals.size(), 1u);
  EXPECT_EQ(signals[0].rfind("end", 0), 0u);
  EXPECT_EQ(core::ScreenTransition::Instance(), transition);
}

TEST_F(SceneLoaderTest, TheSpinnerStepsOnUnscaledTimeOnly) {
  auto* spinner = engine::GameObject::Create("Spinner")->AddComponent<core::LoadingCircle>();
  engine::Time::SetTimeScale(0);  // a paused game
  // A frame is 1/60 s, so 11 frames are 0.183 s, just short of the 0.2 s step. Two more make 0.217
  // s and exactly one turn of -30 degrees.
  engine_.StepFrames(11);         // 0.183 s
  EXPECT_FLOAT_EQ(spinner->transform().localRotation(), 0);
  engine_.StepFrames(2);  // past 0.2 s
  EXPECT_FLOAT_EQ(spinner->transform().localRotation(), -30);
  // The time scale is global state; left at 0 it would freeze game time for whatever runs next.
  engine::Time::SetTimeScale(1);
}

}  // namespace
