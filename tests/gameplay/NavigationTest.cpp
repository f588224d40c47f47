/*
 * Follows the ways out of a run: to the menu, to an editor scene, to the next stage or section,
 * and into a restart that keeps the course. Leaving only requests a load, which is held until
 * ActivateLevel lets it through, so the tests call the game, step until the load waits, release it
 * and then look at the active scene. Where the target scene itself is of no interest, a probe
 * stands in for it and copies the hand-off table into globals that the checks read.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "RunFixture.h"
#include "core/save/SaveManager.h"
#include "engine/GameObject.h"
#include "gameplay/LevelController.h"

namespace {

using gameplay::GameController;

// Keeps the hand-off its scene received.
std::optional<core::HandOffTable> g_received;
// Stays -1 until a probe gets a table, like g_received stays empty.
int g_receivedScene = -1;
class Probe : public engine::Component {
 protected:
  // The handler is registered in Awake so that it is in place before the loader delivers its
  // message to the new scene.
  void Awake() override {
    OnMessage(core::SceneLoader::kMessage, [this](const std::any& v) {
      // The pointer form of any_cast gives null for another type, so a message without a table
      // leaves the globals untouched instead of throwing.
      if (auto* t = std::any_cast<core::HandOffTable>(&v)) {
        g_received = *t;
        g_receivedScene = gameObject()->scene()->buildIndex();
      }
    });
  }
};

// Replaces the builders of scenes 2, 6 and 7 by one that makes only a probe. The globals outlive a
// single case, so they are cleared here; otherwise a table from the case before could pass for a
// new one.
void RegisterProbes() {
  for (int index : {2, 6, 7})
    engine::SceneManager::Register(index, "probe",
                                   [](engine::Scene& s) { s.CreateObject("probe")->AddComponent<Probe>(); });
  g_received.reset();
  g_receivedScene = -1;
}

// Lets the held load through and steps until it has arrived.
int Arrive(runtest::RunHarness& run) {
  // Ten frames at most: a load that is never requested ends in a failed scene check, not in an
  // endless loop.
  for (int i = 0; i < 10 && !core::SceneLoader::IsLoadWaiting(); ++i) run.engine().Step();
  core::SceneLoader::ActivateLevel();
  run.engine().StepFrames(2);
  return engine::SceneManager::ActiveScene().buildIndex();
}

// Each case starts a run from its own hand-off table, leaves it one way and names the expected
// scene together with a check of the table that arrived there.
TEST(NavigationTest, LeavingForTheMenuOrTheEditor) {
  struct Case {
    const char* name;
    core::HandOffTable start;
    std::function<void(GameController&)> leave;
    int scene;
    std::function<void(const std::optional<core::HandOffTable>&)> check;
  };
  core::HandOffTable stage;
  stage[GameController::StageDataKey] = gameplay::StageData("flat", 0, 0);
  core::HandOffTable daily;
  daily[GameController::DailyChallengeDataKey] = gameplay::DailyChallengeData{3, 1, 0, 0, 0, 0, {}};
  const Case cases[] = {
      {"menu from a stage", stage, [](GameController& g) { g.ReturnToMainMenu(true); }, 2,
       [](const auto& t) {
         // Guards the dereferences below; it returns from this lambda only, so the remaining cases
         // still run.
         ASSERT_TRUE(t);
         EXPECT_EQ(core::HandOffValue<gameplay::StageData>(*t, "levelToSelect")->levelResource, "flat");
         EXPECT_TRUE(*core::HandOffValue<bool>(*t, "IsShop"));
       }},
      {"menu from a daily run", daily, [](GameController& g) { g.ReturnToMainMenu(false); }, 2,
       [](const auto& t) {
         ASSERT_TRUE(t);
         // A daily run belongs to no pack, yet the menu still gets a StageData, marked by pack -1.
         EXPECT_EQ(core::HandOffValue<gameplay::StageData>(*t, "levelToSelect")->levelPackNumber, -1);
       }},
      {"editor from a stage", stage, [](GameController& g) { g.ReturnToEditor(); }, 6,
       [](const auto& t) {
         ASSERT_TRUE(t);
         EXPECT_EQ(*core::HandOffValue<std::string>(*t, "name"), "flat");
         EXPECT_TRUE(*core::HandOffValue<bool>(*t, "loadTerrain"));
       }},
      {"editor from a daily run", daily, [](GameController& g) { g.ReturnToEditor(); }, 7,
       [](const auto& t) { EXPECT_FALSE(t); }},
  };
  for (const auto& c : cases) {
    runtest::RunHarness run;
    run.AddLevel("flat", {"S###E"});
    ASSERT_TRUE(run.Load(c.start)) << c.name;
    RegisterProbes();
    int exits = 0;
    engine::Subscription s = run.game().onGameWillExit.Subscribe([&] { ++exits; });
    c.leave(run.game());
    // Checked before Arrive steps any frame: the event has to be raised inside the leaving call,
    // while the old scene still exists.
    EXPECT_EQ(exits, 1) << c.name;
    EXPECT_EQ(Arrive(run), c.scene) << c.name;
    c.check(g_received);
  }
}

TEST(NavigationTest, NextStageAndNextSection) {
  {  // A finished first stage unlocks the second, which is loaded with its packaged name.
    runtest::RunHarness run;
    run.AddLevel("flat", {"S###E"});
    core::HandOffTable t;
    t[GameController::StageDataKey] = gameplay::StageData("flat", 0, 0);
    ASSERT_TRUE(run.Load(t));
    run.Play();
    ASSERT_TRUE(run.RunToEnd());
    run.game().NextLevel();
    // No probes are registered in this block, because the real run scene must be built for its
    // stageData to be read.
    ASSERT_EQ(Arrive(run), 4);
    ASSERT_TRUE(run.game().IsNormalStage());
    EXPECT_EQ(run.game().stageData->levelResource, "brq1_002");
    EXPECT_EQ(run.game().stageData->levelNumber, 1);
  }
  {  // A stage that the save keeps locked is not loaded; a daily run has no next.
    runtest::RunHarness run;
    run.AddLevel("flat", {"S###E"});
    core::HandOffTable t;
    t[GameController::StageDataKey] = gameplay::StageData("flat", 1, 3);
    ASSERT_TRUE(run.Load(t));
    // Pack 1, stage 3 has no finished stage before it in the save, so the call must request
    // nothing, even some frames later.
    run.game().NextLevel();
    run.engine().StepFrames(3);
    EXPECT_FALSE(core::SceneLoader::IsLoadWaiting());
  }
  {  // After the last tutorial section the menu selects the first stage.
    runtest::RunHarness run;
    run.AddLevel("tutorial4", {"S###E"});
    core::HandOffTable t;
    t[GameController::TutorialDataKey] = gameplay::TutorialData(4);
    ASSERT_TRUE(run.Load(t));
    RegisterProbes();
    run.game().NextLevel();
    EXPECT_EQ(Arrive(run), 2);
    ASSERT_TRUE(g_received);
    const auto* select = core::HandOffValue<gameplay::StageData>(*g_received, "levelToSelect");
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->levelPackNumber, 0);
    EXPECT_EQ(select->levelNumber, 0);
    EXPECT_EQ(select->levelResource, "");
  }
}

// Restarting without a checkpoint takes the tiles out of the old level in portions, and the load
// may begin only when none are left: 45, then 25, then 5, and the third frame takes the last five.
TEST(NavigationTest, TheKeptCourseMovesTwentyTilesAFrame) {
  runtest::RunHarness run;
  run.AddLevel("long", {"S" + std::string(43, '#') + "E"});  // 45 tiles
  ASSERT_TRUE(run.LoadStage("long"));
  auto* old = run.game().levelController->level()->gameObject();
  ASSERT_EQ(old->children().size(), 45u);
  run.game().RestartGame(false);
  for (size_t expected : {25u, 5u}) {
    run.engine().Step();
    EXPECT_EQ(old->children().size(), expected);
    EXPECT_FALSE(core::SceneLoader::IsLoadWaiting());
  }
  run.engine().Step();
  EXPECT_TRUE(core::SceneLoader::IsLoadWaiting());
  ASSERT_TRUE(core::SceneLoader::ActivateLevel());
  // From here the old pointer is not used again, since its scene has been replaced; the level is
  // fetched anew. Children and tile entries are both counted, so a tile lost or doubled on the way
  // would show.
  run.engine().StepFrames(12);
  EXPECT_TRUE(run.game().IsRestarted());
  EXPECT_EQ(run.game().levelController->level()->gameObject()->children().size(), 45u);
  EXPECT_EQ(run.game().levelController->level()->tiles.size(), 45u);
}

}  // namespace
