#pragma once
// Plays small courses in a real game scene (without drawing, unless asked): courses drawn as text and written
// as level files into a private asset root, the scene loaded with a hand-off, taps pressed
// through the engine's input at chosen beats, and the run's events recorded in order.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/levels/LevelData.h"
#include "core/levels/SerializedLevelDataManager.h"
#include "core/registries/RegistryTemplates.h"
#include "core/scenes/SceneLoader.h"
#include "engine/AppPaths.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "gameplay/BallController.h"
#include "gameplay/BeatController.h"
#include "gameplay/GameController.h"
#include "gameplay/GameScene.h"
#include "gameplay/PlayStatsController.h"
#include "gameplay/view/Ball.h"
#include "support/TempFolder.h"

namespace runtest {

// One character per cell, top row first: '.' Empty, '#' Basic, 'S' Start, 'E' End, '^' Spike,
// 'v' CeilingSpike, 's' Spring, 't' SpringTarget, '<' MovingFromRight, '>' MovingFromLeft,
// 'g' Grow1, 'k' Shrink1, 'G' Grow2, 'K' Shrink2, 'x' GlassBreak, 'o' GlassSafe, 'c' Checkpoint,
// 'u' TubeEntrance, '=' Tube, and 'p' / '$' a Basic tile carrying a point / a coin.
std::shared_ptr<core::LevelData> Course(const std::vector<std::string>& rowsTopFirst);

class RunHarness {
 public:
  // Drawn (`draw`), the scene renders headless into a 640 x 360 picture.
  explicit RunHarness(gameplay::GameSceneOptions options = {}, double fixedStep = 1.0 / 60.0,
                      bool draw = false);
  static constexpr int kDrawWidth = 640, kDrawHeight = 360;
  ~RunHarness();

  void AddLevel(const std::string& name, const core::LevelData& level);
  // Replaces a packaged file (e.g. "registries/config.json") for this run.
  void AddAsset(const std::string& relativePath, const std::string& text);
  void AddLevel(const std::string& name, const std::vector<std::string>& rowsTopFirst) {
    AddLevel(name, *Course(rowsTopFirst));
  }
  // Loads the game scene with the hand-off and runs its set-up until the ball has appeared (or
  // the set-up gave up); false when it did not get there.
  bool Load(const core::HandOffTable& table, int maxFrames = 30);
  bool LoadStage(const std::string& name) {
    core::HandOffTable t;
    t[gameplay::GameController::StageDataKey] = gameplay::StageData(name);
    return Load(t);
  }

  gameplay::GameController& game() const { return *gameplay::GameController::Instance(); }
  gameplay::BallController& balls() const { return *game().ballController; }
  gameplay::Ball& ball() const { return *balls().ball(); }
  gameplay::BeatController& clock() const { return *game().beatController; }

  // A press `lead` seconds before beat k, held until `hold` seconds after it.
  void TapAt(int32_t beat, float lead = 0.04f, float hold = 0.03f);
  void Play() { game().StartGame(); }
  void Step(int frames = 1);
  // Steps until the run has ended (or maxFrames); true when it ended.
  bool RunToEnd(int maxFrames = 6000);

  std::vector<gameplay::BallAction> actions;  // onBallAction, in order
  std::vector<std::string> events;            // the run's events by name, in order

  engine::Engine& engine() { return engine_; }
  const std::filesystem::path& dataFolder() const { return data_.path(); }

 private:
  struct Press {
    double down, up;
    bool pressed = false, released = false;
  };
  void Subscribe();

  testsupport::TempFolder assets_;
  testsupport::TempFolder data_;  // the save and settings of this run only
  std::filesystem::path savedData_;
  std::vector<std::filesystem::path> savedRoots_;
  engine::Engine engine_;
  std::vector<Press> presses_;
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace runtest
