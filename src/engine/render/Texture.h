#pragma once
// A GPU (or software) texture owned by a shared handle, with its pixel size. A texture that
// outlives its renderer (SDL frees them together) is not freed a second time. Always made
// shared: a frame the renderer draws later holds the textures it was asked to draw.
#include <SDL_render.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Texture : public std::enable_shared_from_this<Texture> {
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
  // Changes whenever its pixels, or what is known of them, change: a frame asked to draw the same
  // textures with the same stamps in the same way shows the same picture.
  uint64_t stamp() const { return stamp_; }
  void Touch() { stamp_ = NextStamp(); }

  // What the software renderer made of this texture to draw it scaled or tinted (Renderer's
  // DrawTextureRegion): a region at the size it is drawn at with the tint in, kept in the upper
  // left of a copy once the same drawing is asked for on a few frames in a row. The copy outlives the
  // drawing it held, for the next one that fits. They go with the texture.
  struct Prepared {
    SDL_Rect source{};                       // the region of this texture
    int width = 0, height = 0;               // the size it is drawn at
    uint32_t tint = 0xFFFFFFFF;              // as RGBA bytes
    uint64_t firstAsked = 0, lastAsked = 0;  // frames
    bool held = false;                       // the copy holds this drawing
    std::shared_ptr<Texture> copy;
  };
  static constexpr size_t kPreparedSlots = 6;
  mutable std::array<Prepared, kPreparedSlots> prepared;  // in place: the first drawing allocates nothing
  // Every pixel fully opaque (known for textures made from pictures on the software renderer):
  // blending it untinted is a plain copy, which that renderer does many times faster.
  bool opaque = false;
  // The largest opaque rectangle known in it (pixels, origin top left; empty when none is known):
  // that part of an untinted draw is copied, the rest blended.
  SDL_Rect core{};
  // The largest rectangle of one colour known about its middle (a box's face; empty when none is
  // known) and that colour as RGBA bytes: that part of a translucent drawing is blended as a fill
  // of the colour tinted.
  SDL_Rect face{};
  SDL_Color faceColor{};

 private:
  SDL_Texture* texture_;
  int width_, height_;
  std::weak_ptr<void> renderer_;
  bool owned_;
  uint64_t stamp_ = NextStamp();
  static uint64_t NextStamp();
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
