#pragma once
// The main loop. One frame, in order:
//   1. time advances (fixed step headless and in tests, the real clock in a window)
//   2. input takes the frame's events (or injected presses)
//   3. work posted to the main thread (MainThread.h) runs
//   4. Start for components new since last frame
//   5. FixedUpdate once per fixed step of game time that has passed (none, one or several)
//   6. Update, then tasks waiting on frames, seconds or predicates resume
//   7. LateUpdate
//   8. the frame is drawn (when there is a renderer); end-of-frame tasks resume
//   9. deferred destruction, then a pending scene load is applied
//  10. without a sound device (headless, tests), the mixer is pulled for the frame's time
//  11. a running microphone recording takes what was captured (or the stand-in file's next part)
// Everything runs on the main thread, apart from the sound devices' callbacks (audio/Audio.h,
// audio/Microphone.h).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Renderer.h"

namespace engine {

struct EngineOptions {
  bool headless = true;  // dummy video driver, software renderer, stepped clock
  bool render = true;    // false: no SDL at all (pure logic tests)
  int width = 1280;
  int height = 720;
  double fixedStep = 1.0 / 60.0;
  std::string title = "Brelloq";
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* Current();

  // One frame, drawn when there is a renderer (tests read what it drew).
  void Step();
  void StepFrames(int64_t count);
  // One frame without drawing it: the frames on the way to something a test or a benchmark looks
  // at.
  void StepUndrawn() { StepFrame(false); }
  // Runs until quit is asked (window closed, Quit()) or maxFrames have run; writes the
  // screenshot of the last frame when asked. Headless, it draws only that frame (and none
  // without a screenshot), looks at SDL's events only every kHeadlessPollInterval frames, and
  // the pointer is known to be absent.
  // Returns the exit code set by Quit.
  int Run(std::optional<int64_t> maxFrames = std::nullopt,
          std::optional<std::filesystem::path> screenshot = std::nullopt);

  static constexpr int64_t kHeadlessPollInterval = 30;
  static void Quit(int exitCode = 0);
  bool quitRequested() const { return quit_; }
  Renderer* renderer() const { return renderer_.get(); }
  const EngineOptions& options() const { return options_; }

 private:
  void StepFrame(bool draw);
  void PollEvents();
  // The length of a frame in a window: measured, evened out to the display's refresh.
  double PaceFrame();
  void BroadcastApplicationEvent(int kind, bool value);

  EngineOptions options_;
  std::unique_ptr<Renderer> renderer_;
  uint64_t lastCounter_ = 0;
  double fixedAccumulator_ = 0;
  double paceDebt_ = 0;  // real time not yet handed out as game time (seconds)
  bool quit_ = false;
  int exitCode_ = 0;
  bool sdlStarted_ = false;
};

}  // namespace engine
