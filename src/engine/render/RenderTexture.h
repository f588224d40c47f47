#pragma once
// An off-screen picture that can be drawn into (cameras, effects) and then shown like any
// texture (a raw image on the canvas). Made at run time; without a renderer it is empty and
// drawing into it does nothing.
#include <SDL_surface.h>

#include "engine/Math.h"
#include "engine/render/Texture.h"

namespace engine {

class Camera;

class RenderTexture {
 public:
  RenderTexture(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  TexturePtr texture() const { return texture_; }

  // While a scope lives, drawing goes into the texture; the previous target comes back after.
  class Scope {
   public:
    explicit Scope(RenderTexture& target);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    TexturePtr previous_;
    bool bound_ = false;
  };

  void Clear(Color color);
  // The world through a camera, into this texture.
  void Render(const Camera& camera, bool clear = true);
  // The texture's pixels (RGBA32; the caller frees the surface), or nothing.
  SDL_Surface* ReadPixels();

 private:
  int width_, height_;
  TexturePtr texture_;
};

}  // namespace engine
