#pragma once
// Compares a rendered picture with a committed reference PNG, tolerant of the small differences
// of font rasterisers between library versions but not of shapes, places or colours.
// BRELLOQ_UPDATE_REFERENCES=1 writes the reference instead (and skips the comparison).
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace testsupport {

struct ImageDifference {
  double mean = 0;      // mean absolute difference per channel (0-255)
  double farShare = 0;  // share of pixels off by more than 48 in some channel
};

inline ImageDifference CompareImages(SDL_Surface* a, SDL_Surface* b) {
  ImageDifference d;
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

// `shot` is RGBA32. Fails the test on a missing reference or a difference beyond the limits.
inline void ExpectMatchesReference(SDL_Surface* shot, const std::filesystem::path& reference,
                                   double maxMean = 3.0, double maxFarShare = 0.01) {
  ASSERT_NE(shot, nullptr);
  if (std::getenv("BRELLOQ_UPDATE_REFERENCES")) {
    ASSERT_EQ(IMG_SavePNG(shot, reference.c_str()), 0);
    GTEST_SKIP() << "reference written to " << reference;
  }
  SDL_Surface* loaded = IMG_Load(reference.c_str());
  ASSERT_NE(loaded, nullptr) << "missing reference " << reference
                             << " (BRELLOQ_UPDATE_REFERENCES=1 writes it)";
  SDL_Surface* expected = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_EQ(expected->w, shot->w);
  ASSERT_EQ(expected->h, shot->h);
  const ImageDifference d = CompareImages(shot, expected);
  EXPECT_LT(d.mean, maxMean) << "against " << reference;
  EXPECT_LT(d.farShare, maxFarShare) << "against " << reference;
  SDL_FreeSurface(expected);
}

}  // namespace testsupport
