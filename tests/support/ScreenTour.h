#pragma once
// Every screen of the game, each reached the way a player reaches it, in an app installed as
// main() installs it on a private data folder. The screens benchmark times frames of each; the
// app tests find that a warm frame of each allocates nothing. One table serves both, so a new
// screen is measured and held to the budget by one line in ScreenTour.cpp's table:
//
//   {"music select", [](ScreenTour& t) { return t.OpenStageSelect() &&
//   t.OpenMenuScreen("panels/MusicSelectGui"); }},
//
// The clock of the save reads a fixed day that moves on with the frames, and the language is
// fixed, so every run of a stop draws the same pictures.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace core {
class MenuSystem;
class PanelManager;
}  // namespace core

namespace testsupport {

class LoopbackServer;

class ScreenTour {
 public:
  struct Stop {
    std::string name;
    // Brings the screen up from a freshly made tour; false when it did not come up.
    std::function<bool(ScreenTour&)> open;
    // Only timed, not held by the app tests to drawing without allocating once warm: a run,
    // whose ball keeps making the rasters of its face turned at each angle it has not shown.
    bool onlyTimed = false;
  };
  // Every screen, in the order the benchmark prints them.
  static const std::vector<Stop>& Stops();

  // The app's services, start-up and game scenes on a fresh data folder of its own, in the engine
  // given (the caller picks the size; the tour leaves drawing to it).
  explicit ScreenTour(engine::Engine& engine);
  ~ScreenTour();
  ScreenTour(const ScreenTour&) = delete;
  ScreenTour& operator=(const ScreenTour&) = delete;

  // ---- what the table's rows are made of ----
  // The main-menu scene as it opens on a new save (the tutorial still to do).
  bool OpenMainMenu();
  // The same after the tutorial: the stage select's grid of the first pack.
  bool OpenStageSelect();
  // A screen of the main menu's screen layer, by the message of the hub's button that opens it,
  // or (no such message) by its template name.
  bool OpenMenuScreen(const std::string& messageOrTemplate);
  // A message to the screen open on the main menu's screen layer, as one of its buttons sends it.
  bool Press(const std::string& message);
  // A popup of the main menu's popup layer, opened by the message of the hub's button that opens it.
  bool OpenMenuPopup(const std::string& message);
  // A popup of the main menu's popup layer, opened by what `open` does.
  bool OpenMenuPopup(const std::function<void()>& open);
  // The main menu's cross-promotion panel over the stage select, listing the games of a promotion
  // host of the tour's own.
  bool OpenMoreGames();
  // The level editor: its menu (no level), or the terrain editor on that level as `--edit` opens it.
  bool OpenEditor(const std::string& level = "");
  // The game scene on a shipped stage, ready for play with the in-game display up; with
  // `autoplay` the perfect player taps once play starts, stopping at `stopBeat` (-1: never).
  bool OpenStage(int pack, int level, bool autoplay = false, int stopBeat = -1);
  // Presses play and lets the run go on for `frames`.
  bool Play(int frames);
  // Plays the open stage (opened with autoplay) to its end and waits for the results screen;
  // popups that open by themselves on the way are closed unless `keepPopups`.
  bool PlayToResults(bool keepPopups = false);
  // A popup on the game scene's popup layer: `open` opens it the way the game does.
  bool OpenGamePopup(const std::function<void(core::MenuSystem&)>& open);

  // A save in the data folder of a player who has done the tutorial.
  static void CompleteTutorial();
  // The main menu stands open on the stage select, its stage buttons grown in.
  static bool StageSelectReady();
  // Steps (undrawn) until `done` holds, at most `limit` frames.
  bool StepUntil(const std::function<bool()>& done, int limit);
  engine::Engine& engine() { return engine_; }

 private:
  void RegisterGameScene(bool autoplay, int stopBeat);
  bool SettleMenu();
  static core::PanelManager* MenuLayer();
  bool PopupOpen() const;

  engine::Engine& engine_;
  std::filesystem::path data_, savedData_;
  std::unique_ptr<LoopbackServer> promotionHost_;
};

}  // namespace testsupport
