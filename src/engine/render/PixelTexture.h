#pragma once
// A texture made at run time and written pixel by pixel: 8-bit RGBA kept on the CPU, sent to
// the renderer by Apply. Pixel (0, 0) is the bottom left. Point filtering by default, so small
// lookup tables read back exactly. Without a renderer the pixels still work; nothing uploads.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Texture.h"

namespace engine {

class PixelTexture {
 public:
  enum class Filter { Point = 0, Bilinear = 1 };

  PixelTexture(int width, int height, Filter filter = Filter::Point);

  int width() const { return width_; }
  int height() const { return height_; }
  // Writes outside the texture are ignored; reads outside give transparent black.
  void SetPixel(int x, int y, Color color);
  Color GetPixel(int x, int y) const;
  void Fill(Color color);
  // Uploads the pixels; the texture exists from the first Apply on.
  void Apply();
  TexturePtr texture() const { return texture_; }
  // The pixels as a PNG file (written through a temporary name).
  bool SavePng(const std::filesystem::path& file) const;

 private:
  int width_, height_;
  Filter filter_;
  std::vector<uint8_t> rgba_;  // rows from the top, as textures store them
  TexturePtr texture_;
};

}  // namespace engine
