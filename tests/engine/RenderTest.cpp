#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderable.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"
#include "support/TempFolder.h"

namespace {

TEST(HeadlessRender, AScreenshotShowsTheSceneAndIsNotBlank) {
  engine::Engine engine({.headless = true, .width = 320, .height = 180});
  ASSERT_NE(engine.renderer(), nullptr);
  auto* cam = engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
  cam->backgroundColor = engine::Color::Black();
  auto* box = engine::GameObject::Create("box")->AddComponent<engine::ShapeRenderer>();
  box->size = {2, 2};
  box->color = {1, 0, 0, 1};
  auto* label = engine::GameObject::Create("label")->AddComponent<engine::TextRenderer>();
  label->space = engine::RenderSpace::Screen;
  label->transform().SetPosition({160, 20});
  label->SetText("Brelloq 节拍");
  label->SetFontSize(16);

  testsupport::TempFolder folder;
  const auto file = folder / "shot.png";
  engine.Run(3, file);
  SDL_Surface* shot = IMG_Load(file.c_str());
  ASSERT_NE(shot, nullptr);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
  auto pixel = [&](int x, int y) {
    const auto* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  // The red box (2 of 10 visible units tall) sits at the centre; the corners stay black.
  EXPECT_EQ(pixel(160, 90), (std::array<int, 3>{255, 0, 0}));
  EXPECT_EQ(pixel(5, 5), (std::array<int, 3>{0, 0, 0}));
  int lit = 0;  // text pixels near the bottom edge
  for (int y = 150; y < 180; ++y)
    for (int x = 100; x < 220; ++x)
      if (pixel(x, y)[0] > 128) ++lit;
  EXPECT_GT(lit, 20);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(shot);
}

}  // namespace

// Counts its draws.
class DrawCounter : public engine::Renderable {
 public:
  int draws = 0;
  void Draw(engine::Renderer&, const engine::Camera*) override { ++draws; }
};

class Quitter : public engine::Component {
 public:
  int64_t atFrame = 0;
  bool sawPointer = false;  // the headless loop said a pointer could be there

 protected:
  void Update() override {
    sawPointer = sawPointer || !engine::Input::pointerless();
    if (engine::Time::frameCount() == atFrame) engine::Engine::Quit(0);
  }
};

TEST(HeadlessRender, TheLoopDrawsOnlyTheFrameItKeeps) {
  testsupport::TempFolder folder;
  engine::Engine engine({.headless = true, .width = 64, .height = 36});
  engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
  auto* counter = engine::GameObject::Create("counter")->AddComponent<DrawCounter>();
  engine.Run(40);
  EXPECT_EQ(counter->draws, 0);  // nobody looks
  engine.Run(40, folder / "a.png");
  EXPECT_EQ(counter->draws, 1);  // the last frame, as the screenshot
  EXPECT_TRUE(std::filesystem::exists(folder / "a.png"));
  // Stepping by hand (what tests of pictures do) draws every frame.
  engine.StepFrames(3);
  EXPECT_EQ(counter->draws, 4);
  // A run that ends before its frame count still keeps its last frame.
  auto* quitter = engine::GameObject::Create("quitter")->AddComponent<Quitter>();
  quitter->atFrame = engine::Time::frameCount() + 5;
  engine.Run(1000, folder / "b.png");
  EXPECT_EQ(counter->draws, 5);
  EXPECT_TRUE(std::filesystem::exists(folder / "b.png"));
  // Nothing points at a headless screen: the event system is spared its search.
  EXPECT_FALSE(quitter->sawPointer);
  EXPECT_FALSE(engine::Input::pointerless());
}

namespace {

// Draws one picture twice, tinted alike: on the left from a static texture, on the right from a
// streaming one with the same pixels (which is never given a baked copy).
class TwinPictures : public engine::Renderable {
 public:
  engine::TexturePtr still, streaming;
  engine::Color tint = engine::Color::White();
  void Draw(engine::Renderer& r, const engine::Camera*) override {
    r.DrawTexture(*still, {0, 0, 32, 32}, tint);
    r.DrawTexture(*streaming, {32, 0, 32, 32}, tint);
  }
};

}  // namespace

// The software renderer blends a tinted texture slowly, so one drawn with the same tint frame
// after frame is drawn from a copy with the tint baked in. The copy must look like the tinted
// draw (blending may round a step apart), follow a new tint at once, and leave fades and
// textures whose pixels change alone.
TEST(HeadlessRender, ASteadilyTintedTextureLooksAlikeFromItsBakedCopy) {
  engine::Engine engine({.headless = true, .width = 64, .height = 32});
  auto* cam = engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
  cam->backgroundColor = {0.9f, 0.3f, 0.1f, 1};
  auto* twins = engine::GameObject::Create("twins")->AddComponent<TwinPictures>();
  twins->space = engine::RenderSpace::Screen;
  auto& renderer = *engine.renderer();
  std::vector<uint8_t> pixels(32 * 32 * 4);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      uint8_t* p = &pixels[static_cast<size_t>((y * 32 + x) * 4)];
      p[0] = static_cast<uint8_t>(x * 8);
      p[1] = static_cast<uint8_t>(y * 8);
      p[2] = static_cast<uint8_t>(255 - x * 4);
      p[3] = static_cast<uint8_t>((x + y) * 4);
    }
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), 32, 32, 32, 32 * 4, SDL_PIXELFORMAT_RGBA32);
  twins->still = renderer.CreateTexture(surface);
  SDL_FreeSurface(surface);
  twins->streaming = renderer.CreateTexture(32, 32, SDL_TEXTUREACCESS_STREAMING);
  SDL_UpdateTexture(twins->streaming->sdl(), nullptr, pixels.data(), 32 * 4);
  auto expectTwinsAlike = [&](const char* when) {
    SDL_Surface* shot = renderer.ReadPixels();
    ASSERT_NE(shot, nullptr);
    int worst = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x)
        for (int c = 0; c < 3; ++c) {
          const auto* row = static_cast<const uint8_t*>(shot->pixels) + y * shot->pitch;
          worst = std::max(worst, std::abs(row[x * 4 + c] - row[(x + 32) * 4 + c]));
        }
    SDL_FreeSurface(shot);
    EXPECT_LE(worst, 2) << when;
  };
  twins->tint = {0.5f, 0.8f, 1.0f, 0.45f};
  engine.Step();
  expectTwinsAlike("the first tinted frame");
  EXPECT_FALSE(twins->still->steadyTint.copy) << "not baked on the first frame";
  engine.StepFrames(2);
  expectTwinsAlike("drawn from the baked copy");
  ASSERT_TRUE(twins->still->steadyTint.copy) << "baked on the second frame";
  EXPECT_FALSE(twins->streaming->steadyTint.copy) << "its pixels may change: never baked";
  twins->tint = {1, 1, 1, 0.9f};
  engine.Step();
  expectTwinsAlike("a new tint, at once");
  for (int i = 0; i < 10; ++i) {
    twins->tint = {1, 1, 1, 0.1f * static_cast<float>(i)};
    engine.Step();
    expectTwinsAlike("fading");
  }
  EXPECT_FALSE(twins->still->steadyTint.copy) << "a fade is never baked";
}
