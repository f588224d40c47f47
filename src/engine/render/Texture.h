#pragma once
// A GPU (or software) texture owned by a shared handle, with its pixel size. A texture that
// outlives its renderer (SDL frees them together) is not freed a second time.
#include <SDL_render.h>

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Texture {
 public:
  Texture(SDL_Texture* texture, int width, int height, std::weak_ptr<void> renderer = {})
      : texture_(texture),
        width_(width),
        height_(height),
        renderer_(std::move(renderer)),
        owned_(!renderer_.expired()) {}
  ~Texture() {
    if (texture_ && (!owned_ || !renderer_.expired())) SDL_DestroyTexture(texture_);
  }
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  SDL_Texture* sdl() const { return texture_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // False once the renderer that made it has gone (and with it the picture).
  bool alive() const { return !owned_ || !renderer_.expired(); }

  // The software renderer's copy of this texture with a tint baked in (Renderer's
  // DrawTextureRegion); it goes with the texture.
  struct BakedTint {
    uint32_t asked = 0xFFFFFFFF;  // the tint last asked for, as RGBA bytes
    uint64_t since = 0;           // the frame it was first asked for
    uint32_t baked = 0xFFFFFFFF;  // the tint the copy holds
    std::shared_ptr<Texture> copy;
  };
  mutable BakedTint bakedTint;
  // Every pixel fully opaque (known for textures made from pictures on the software renderer):
  // blending it untinted is a plain copy, which that renderer does many times faster.
  bool opaque = false;

 private:
  SDL_Texture* texture_;
  int width_, height_;
  std::weak_ptr<void> renderer_;
  bool owned_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
