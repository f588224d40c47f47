#pragma once
// The drawing back end on SDL_Renderer: a window, or (headless) a software renderer on an
// off-screen surface of the same size. Owns the font cache and texture loading, draws every
// live Renderable once per frame (world ones through the main camera first, then the screen
// canvas), and writes screenshots as PNG. Main thread only.
#include <SDL_render.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/Math.h"
#include "engine/render/Texture.h"

namespace engine {

class Camera;

struct RendererOptions {
  bool headless = true;
  int width = 1280;
  int height = 720;
  std::string title = "Brelloq";
};

class Renderer {
 public:
  // Nothing when SDL cannot give a window or renderer (logged).
  static std::unique_ptr<Renderer> Create(const RendererOptions& options);
  ~Renderer();

  static Renderer* Current();
  SDL_Renderer* sdl() const { return renderer_; }
  int width() const { return width_; }
  int height() const { return height_; }
  bool headless() const { return window_ == nullptr; }

  // One frame: clear to the camera's background, draw all renderables, present. Screenshots
  // read what Draw left, before Present.
  void RenderFrame();
  void Draw();
  void Present();

  // Fonts by pixel size (WenQuanYi Micro Hei, covering Chinese and Latin).
  TTF_Font* Font(int pixelSize);
  // A packaged texture by resource name (PNG), cached; a magenta placeholder when missing.
  TexturePtr LoadTexture(const std::string& name);
  TexturePtr CreateTexture(SDL_Surface* surface);
  // White text (tint it when drawing); nothing for empty text.
  TexturePtr RenderText(const std::string& text, int pixelSize);
  TexturePtr Placeholder();

  // The whole screen or a region (screen pixels, origin bottom left) as PNG.
  bool Screenshot(const std::filesystem::path& file, std::optional<Rect> region = std::nullopt);
  // The last frame's pixels as a surface (RGBA32), for tests and screenshots.
  SDL_Surface* ReadPixels(std::optional<Rect> region = std::nullopt);

  // Screen-space helpers: y up, origin bottom left.
  void FillRect(Rect screenRect, Color color);
  void FillCircle(Vector2 center, float radius, Color color, int segments = 32);
  void DrawTexture(const Texture& texture, Rect screenRect, Color tint, float rotationDegrees = 0,
                   bool flipX = false);

 private:
  Renderer() = default;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // headless target
  SDL_Renderer* renderer_ = nullptr;
  int width_ = 0, height_ = 0;
  std::map<int, TTF_Font*> fonts_;
  std::map<std::string, TexturePtr> textures_;
  TexturePtr placeholder_;
};

}  // namespace engine
