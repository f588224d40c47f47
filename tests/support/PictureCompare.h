#pragma once
// Comparing a drawn picture with a committed reference picture, tolerant of the small
// differences between font and vector rasterisers: the mean difference per channel and the share
// of pixels that differ by more than 48 in some channel. BRELLOQ_UPDATE_REFERENCES=1 writes the
// references instead.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace testsupport {

struct PictureDifference {
  double mean = 0;
  double farShare = 0;  // share of pixels off by more than 48 in some channel
};

// Both RGBA32 and of one size.
inline PictureDifference ComparePictures(SDL_Surface* a, SDL_Surface* b) {
  PictureDifference d;
  long far = 0;
  double sum = 0;
  for (int y = 0; y < a->h; ++y)
    for (int x = 0; x < a->w; ++x) {
      const auto* pa = static_cast<const uint8_t*>(a->pixels) + y * a->pitch + x * 4;
      const auto* pb = static_cast<const uint8_t*>(b->pixels) + y * b->pitch + x * 4;
      int worst = 0;
      for (int c = 0; c < 3; ++c) {
        const int diff = std::abs(pa[c] - pb[c]);
        sum += diff;
        worst = std::max(worst, diff);
      }
      if (worst > 48) ++far;
    }
  const double pixels = static_cast<double>(a->w) * a->h;
  d.mean = sum / (pixels * 3);
  d.farShare = far / pixels;
  return d;
}

inline bool UpdatingReferences() {
  return std::getenv("BRELLOQ_UPDATE_REFERENCES") != nullptr;
}

// The reference as RGBA32 (the caller frees it), or none when it cannot be read.
inline SDL_Surface* LoadReference(const std::filesystem::path& file) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  return rgba;
}

}  // namespace testsupport
