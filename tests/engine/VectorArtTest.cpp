/*
 * Writes small SVG files into the asset folder, loads them as textures through the renderer, and
 * checks size, caching and content. A texture cannot be read directly, so its pixels are looked at
 * by drawing it to a target and reading from there.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/AppPaths.h"
#include "engine/Engine.h"

namespace {

void WriteAsset(const std::string& name, const std::string& text) {
  const auto path = engine::AppPaths::AssetRoots().front() / name;
  std::filesystem::create_directories(path.parent_path());
  // The temporary stream closes at the end of this statement, so the file is complete when the
  // function returns. An earlier file of that name is replaced.
  std::ofstream(path, std::ios::binary) << text;
}

uint32_t PixelAt(engine::Renderer& renderer, const engine::TexturePtr& tex, int x, int y) {
  auto target = renderer.CreateTexture(tex->width(), tex->height(), SDL_TEXTUREACCESS_TARGET);
  SDL_SetRenderTarget(renderer.sdl(), target->sdl());
  // Cleared to full transparency, so parts the picture leaves empty read back with alpha 0.
  SDL_SetRenderDrawColor(renderer.sdl(), 0, 0, 0, 0);
  SDL_RenderClear(renderer.sdl());
  SDL_RenderCopy(renderer.sdl(), tex->sdl(), nullptr, nullptr);
  uint32_t px = 0;
  SDL_Rect r{x, y, 1, 1};
  // RGBA32 fixes the order of the bytes in memory on any machine, so byte 0 is red and byte 3 is
  // alpha.
  SDL_RenderReadPixels(renderer.sdl(), &r, SDL_PIXELFORMAT_RGBA32, &px, 4);
  // The default target is restored before `target` is released at the end of the function.
  SDL_SetRenderTarget(renderer.sdl(), nullptr);
  return px;
}

TEST(VectorArt, IsRasterisedAtTheAskedSizeAndCachedPerSize) {
  engine::Engine engine({.headless = true, .width = 64, .height = 64});
  WriteAsset("art/test/square.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">)"
                                    R"(<rect x="0" y="0" width="5" height="10" fill="#ff0000"/></svg>)");
  auto& r = *engine.renderer();
  auto small = r.LoadVectorTexture("art/test/square", 20, 20);
  auto large = r.LoadVectorTexture("art/test/square", 200, 200);
  ASSERT_TRUE(small && large);
  EXPECT_EQ(small->width(), 20);
  EXPECT_EQ(large->width(), 200);
  EXPECT_EQ(large->height(), 200);
  EXPECT_EQ(r.LoadVectorTexture("art/test/square", 20, 20), small);
  EXPECT_NE(small, large);
  // Left half red, right half empty, at either size.
  const uint32_t left = PixelAt(r, large, 50, 100), right = PixelAt(r, large, 150, 100);
  const auto* l = reinterpret_cast<const uint8_t*>(&left);
  const auto* rt = reinterpret_cast<const uint8_t*>(&right);
  EXPECT_EQ(l[0], 255);
  EXPECT_EQ(l[3], 255);
  EXPECT_EQ(rt[3], 0);
}

TEST(VectorArt, MissingOrMalformedPicturesGiveThePlaceholder) {
  engine::Engine engine({.headless = true, .width = 64, .height = 64});
  WriteAsset("art/test/broken.svg", "<svg this is not");
  auto& r = *engine.renderer();
  auto missing = r.LoadVectorTexture("art/test/nothing", 32, 32);
  auto broken = r.LoadVectorTexture("art/test/broken", 32, 32);
  ASSERT_TRUE(missing && broken);
  EXPECT_EQ(missing, broken);  // both the shared placeholder
  // Absurd sizes are held to something a texture can be.
  EXPECT_TRUE(r.LoadVectorTexture("art/test/nothing", 0, 100000));
}

}  // namespace
