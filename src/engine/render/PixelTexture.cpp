/*
 * Holds an image in memory as rows of RGBA bytes and copies it to a renderer texture or a PNG file
 * on request. Callers count y from the bottom while the bytes run from the top, so SetPixel and
 * GetPixel turn rows over; the copies need no turning. Changes stay in memory until Apply is
 * called.
 */
#include "engine/render/PixelTexture.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/EngineLog.h"
#include "engine/render/PngFile.h"
#include "engine/render/Renderer.h"

namespace engine {

// Sides below 1 become 1, so the buffer is never empty. It starts as zeros, which is transparent
// black.
PixelTexture::PixelTexture(int width, int height, Filter filter)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      filter_(filter),
      rgba_(static_cast<size_t>(width_) * height_ * 4, 0) {}

void PixelTexture::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  // In a texture 4 wide and 3 high, pixel (1, 0) lies in stored row 3 - 1 - 0 = 2 and starts at
  // byte (2 * 4 + 1) * 4 = 36.
  uint8_t* p = &rgba_[(static_cast<size_t>(height_ - 1 - y) * width_ + x) * 4];
  p[0] = Color::ToByte(c.r);
  p[1] = Color::ToByte(c.g);
  p[2] = Color::ToByte(c.b);
  p[3] = Color::ToByte(c.a);
}

Color PixelTexture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
  const uint8_t* p = &rgba_[(static_cast<size_t>(height_ - 1 - y) * width_ + x) * 4];
  return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void PixelTexture::Fill(Color c) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) SetPixel(x, y, c);
}

// The texture is made once and then updated in place, so holders of the pointer see later uploads.
// If it cannot be made, the next Apply tries again.
void PixelTexture::Apply() {
  Renderer* r = Renderer::Current();
  if (!r) return;
  if (!texture_) {
    texture_ = r->CreateTexture(width_, height_, SDL_TEXTUREACCESS_STREAMING);
    if (!texture_) return;
    SDL_SetTextureScaleMode(texture_->sdl(),
                            filter_ == Filter::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  }
  // Comes before the upload because a recorded frame may still hold commands that use the
  // texture's present pixels.
  r->WillChange(*texture_);
  if (SDL_UpdateTexture(texture_->sdl(), nullptr, rgba_.data(), width_ * 4) != 0)
    EngineLog::Error(std::string("cannot upload pixels: ") + SDL_GetError());
}

bool PixelTexture::SavePng(const std::filesystem::path& file) const {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  // Copied row by row, since the surface may pad its rows beyond width * 4 bytes.
  for (int y = 0; y < height_; ++y)
    std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch, &rgba_[static_cast<size_t>(y) * width_ * 4],
                width_ * 4);
  const bool ok = WritePngAtomically(s, file, "picture");
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace engine
