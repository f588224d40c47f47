#pragma once
// The size of the screen in pixels: the renderer's output, or the engine's configured size when
// nothing is drawn (logic tests), so layout and input behave the same with and without SDL.
namespace engine {

class Screen {
 public:
  static int width();
  static int height();
};

}  // namespace engine
