#pragma once
// A GPU (or software) texture owned by a shared handle, with its pixel size.
#include <SDL_render.h>

#include <memory>
#include <string>

namespace engine {

class Texture {
 public:
  Texture(SDL_Texture* texture, int width, int height) : texture_(texture, SDL_DestroyTexture), width_(width), height_(height) {}
  SDL_Texture* sdl() const { return texture_.get(); }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> texture_;
  int width_, height_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
