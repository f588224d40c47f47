#pragma once
// A run named on the command line: the game scene opened at once with the hand-off a selection
// screen would send ("stageData", "tutorialData" or "dailyChallenge"). Played headless by the
// perfect player, the process ends with the run: one line with the outcome on stdout, exit code
// 0 for a finished run and 1 for a death; a run that cannot start gives one line on stderr naming
// the file and the reason, and exit code 2.
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "core/scenes/SceneLoader.h"
#include "engine/Engine.h"
#include "gameplay/GameScene.h"

namespace app {

class RunLauncher {
 public:
  // The game scene (4) and the start-up scenes, so a run's way back leads to the main menu.
  static void RegisterScenes(const gameplay::GameSceneOptions& options);
  // The hand-off of the run the line names; nothing, with the reason in error, when it names no
  // stage or section that exists.
  static std::optional<core::HandOffTable> HandOffFor(const CommandLine& cl, std::string& error);
  // Registers the scenes, opens the game scene and runs the loop; the process's exit code.
  static int Run(const CommandLine& cl, engine::Engine& engine);
};

}  // namespace app
