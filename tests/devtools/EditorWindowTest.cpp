// The terrain editor in a real window (a private X server of its own), driven by the window's
// events as a developer's mouse makes them: the panels see each event before the grid does, and
// what they draw stands where a developer looks. Skipped where no X server can be started.
#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "devtools/EditorFixture.h"
#include "devtools/editor/TerrainEditorGuiController.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace {

using core::Position;

// An X server on a display number it picks itself, for this test program's life.
class PrivateDisplay {
 public:
  static bool Start() {
    if (pid_ > 0) return true;
    int fds[2];
    if (pipe(fds) != 0) return false;
    const pid_t pid = fork();
    if (pid == 0) {
      close(fds[0]);
      const std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    if (pid < 0) {
      close(fds[0]);
      return false;
    }
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) {
      waitpid(pid, nullptr, 0);
      return false;
    }
    pid_ = pid;
    display_ = ":" + number;
    return true;
  }
  static void Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  static const std::string& display() { return display_; }

 private:
  static inline pid_t pid_ = -1;
  static inline std::string display_;
};

class EditorWindowTest : public editortest::EditorFixture {
 protected:
  EditorWindowTest() : EditorFixture(engine::EngineOptions{.headless = false}) {}
  static void SetUpTestSuite() {
    if (!PrivateDisplay::Start()) return;
    setenv("DISPLAY", PrivateDisplay::display().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    // Drawn without GL: the GL driver a window would load leaks inside itself when it unloads.
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
  }
  static void TearDownTestSuite() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    unsetenv("SDL_RENDER_DRIVER");
    unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
    PrivateDisplay::Stop();
  }
  void SetUp() override {
    EditorFixture::SetUp();
    if (PrivateDisplay::display().empty() || !engine_.renderer())
      GTEST_SKIP() << "no X server to open a window on";
    window_ = SDL_RenderGetWindow(engine_.renderer()->sdl());
    ASSERT_NE(window_, nullptr);
    OpenEditor("brq1_001", true);
    MoveTo(640, 400);
  }
  // The pointer to a window point (from the top left); the X server tells the window meanwhile.
  void MoveTo(int x, int y) {
    SDL_WarpMouseInWindow(window_, x, y);
    Step(6);
  }
  // A press and its release at a window point, both before the next frame (a quick click).
  void Click(int x, int y, bool press = true, bool release = true) {
    SDL_WarpMouseInWindow(window_, x, y);
    for (const bool down : {true, false}) {
      if (down ? !press : !release) continue;
      SDL_Event e{};
      e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
      e.button.windowID = SDL_GetWindowID(window_);
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
      e.button.clicks = 1;
      e.button.x = x;
      e.button.y = y;
      SDL_PushEvent(&e);
    }
    Step(3);
  }
  // A cell's centre in window points.
  SDL_Point PointOf(Position cell) {
    const engine::Vector2 p = editor()->mainCamera->WorldToScreenPoint(editor()->CellCenter(cell));
    return {static_cast<int>(p.x), engine_.renderer()->height() - static_cast<int>(p.y)};
  }
  // The pixels of a band of the screen (rows from the top) as the last frame drew them.
  std::vector<uint32_t> Band(int top, int rows) {
    const int h = engine_.renderer()->height(), w = engine_.renderer()->width();
    SDL_Surface* shot = engine_.renderer()->ReadPixels(
        engine::Rect{0, static_cast<float>(h - top - rows), static_cast<float>(w), static_cast<float>(rows)});
    std::vector<uint32_t> pixels;
    if (!shot) return pixels;
    for (int y = 0; y < shot->h; ++y) {
      const auto* row =
          reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(shot->pixels) + y * shot->pitch);
      pixels.insert(pixels.end(), row, row + shot->w);
    }
    SDL_FreeSurface(shot);
    return pixels;
  }
  static constexpr int kPanelX = 1180, kPanelY = 120;  // on the panel, beside its widgets

  SDL_Window* window_ = nullptr;
};

TEST_F(EditorWindowTest, TheFirstClickOnTheGridAfterThePanelSelectsItsCell) {
  struct Case {
    const char* what;
    bool waitOverTheGrid;  // the pointer rests on the grid before the click, or comes straight
    Position cell;
  };
  for (const Case& c :
       {Case{"after resting on the grid", true, {3, 1}}, Case{"coming straight", false, {5, 2}}}) {
    SCOPED_TRACE(c.what);
    Click(kPanelX, kPanelY);
    const SDL_Point at = PointOf(c.cell);
    if (c.waitOverTheGrid) MoveTo(at.x, at.y);
    Click(at.x, at.y);
    EXPECT_EQ(editor()->selectedTileData.position, c.cell);
  }
  // A press on the panel stays the panel's when it is let go over the grid.
  const Position before = editor()->selectedTileData.position;
  Click(kPanelX, kPanelY, true, false);
  const SDL_Point at = PointOf({7, 2});
  Click(at.x, at.y, false, true);
  EXPECT_EQ(editor()->selectedTileData.position, before);
}

TEST_F(EditorWindowTest, AClickOnThePanelLeavesTheStatusLineStandingOverIt) {
  // The status line (the position and every operation's message) stands over the panel's opaque
  // ground; the click that focuses the panel must not bury it.
  const int top = static_cast<int>(devtools::TerrainEditorGuiController::kPanelHeight) - 34;
  const auto before = Band(top, 24);
  ASSERT_FALSE(before.empty());
  ASSERT_NE(std::count(before.begin(), before.end(), before.front()), static_cast<long>(before.size()))
      << "the status line shows the position";
  Click(kPanelX, kPanelY);
  MoveTo(640, 400);
  EXPECT_EQ(Band(top, 24), before);
}

}  // namespace
