/*
 * Plays one short course under four patterns of button input, each in a new harness, then goes to
 * the menu and dumps the save. Every pattern must end the run within 3600 frames and leave a dump
 * that parses as JSON. Button state outlives a harness, so each round lets go of the buttons
 * before the next begins.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "RunFixture.h"
#include "core/save/SaveDump.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"

namespace {

enum class Pattern { EveryFrame, HeldForMinutes, Random, BackMidRun };

// No input sequence may crash the run, keep it from ending or leave a save that does not read.
// (What the back key does is the game screens': their tests follow it to the menu.)
TEST(HostileInputTest, TheRunEndsAndTheSaveReadsWhateverIsPressed) {
  for (Pattern pattern :
       {Pattern::EveryFrame, Pattern::HeldForMinutes, Pattern::Random, Pattern::BackMidRun}) {
    runtest::RunHarness run;
    run.AddLevel("course", {"......##..#....E", "S#^#s###..##t###"});
    core::HandOffTable t;
    t[gameplay::GameController::StageDataKey] = gameplay::StageData("course", 0, 0);
    ASSERT_TRUE(run.Load(t));
    run.Play();
    // The fixed seed repeats the same presses in each test run, so a failure can be reproduced.
    std::mt19937 rng(17);
    bool held = false, ended = false;
    for (int frame = 0; frame < 60 * 60 && !ended; ++frame) {
      switch (pattern) {
        case Pattern::EveryFrame:
          // Press and release both come before the Step, so the controller gets them within one
          // frame.
          engine::Input::InjectPress(engine::Button::Jump);
          engine::Input::InjectRelease(engine::Button::Jump);
          break;
        case Pattern::HeldForMinutes:
          if (!held) engine::Input::InjectPress(engine::Button::Jump);
          held = true;
          break;
        case Pattern::Random:
          // Flips the button on about one frame in three, so holds and gaps vary in length. Back
          // is pressed far less often and not let go until the round is over.
          if (rng() % 3 == 0)
            (held = !held) ? engine::Input::InjectPress(engine::Button::Jump)
                           : engine::Input::InjectRelease(engine::Button::Jump);
          if (rng() % 200 == 0) engine::Input::InjectPress(engine::Button::Back);
          break;
        case Pattern::BackMidRun:
          if (frame == 40) engine::Input::InjectPress(engine::Button::Back);
          break;
      }
      run.engine().Step();
      // The scene is checked first so that the game's state is read only while the run's scene is
      // active.
      if (engine::SceneManager::ActiveScene().buildIndex() != 4) {
        ended = true;  // back to the menu
      } else {
        const auto s = run.game().state;
        ended = s == gameplay::GameState::FinishedSuccess || s == gameplay::GameState::FinishedFailed;
      }
    }
    EXPECT_TRUE(ended) << static_cast<int>(pattern);
    engine::Input::InjectRelease(engine::Button::Jump);
    engine::Input::InjectRelease(engine::Button::Back);
    core::SceneLoader::LoadLevel(core::Scenes::MainMenu, false, std::nullopt, false);
    // Gives the scene change frames to run in before the save is read.
    run.engine().StepFrames(2);
    std::ostringstream out, err;
    ASSERT_EQ(core::SaveDump(out, err), 0) << err.str();
    EXPECT_TRUE(nlohmann::json::accept(out.str())) << static_cast<int>(pattern);
  }
}

}  // namespace
