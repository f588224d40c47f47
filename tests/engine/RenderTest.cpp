#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelTexture.h"
#include "engine/render/Renderable.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VectorGraphics.h"
#include "support/AllocationCount.h"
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
  auto* veil = engine::GameObject::Create("veil")->AddComponent<engine::ShapeRenderer>();
  veil->transform().SetPosition({-6, 0});
  veil->size = {3, 3};
  veil->color = {0.2f, 0.6f, 1, 0.45f};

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
  // The screen is opaque, and so is its picture, under the text and the translucent veil too.
  int seeThrough = 0;
  for (int y = 0; y < rgba->h; ++y)
    for (int x = 0; x < rgba->w; ++x)
      seeThrough += static_cast<const uint8_t*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3] != 255;
  EXPECT_EQ(seeThrough, 0);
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

// Draws one picture twice, tinted alike: on the left from a static texture through the renderer,
// on the right from a streaming one with the same pixels by SDL itself (or, asked, through the
// renderer too).
class TwinPictures : public engine::Renderable {
 public:
  engine::TexturePtr still, streaming;
  engine::Color tint = engine::Color::White();
  float width = 0, height = 0;
  bool streamingThroughRenderer = false;
  void Draw(engine::Renderer& r, const engine::Camera*) override {
    r.DrawTexture(*still, {0, 0, width, height}, tint);
    if (streamingThroughRenderer) {
      r.DrawTexture(*streaming, {width, 0, width, height}, tint);
      return;
    }
    using engine::Color;
    r.DrawDirectly();
    SDL_SetTextureColorMod(streaming->sdl(), Color::ToByte(tint.r), Color::ToByte(tint.g),
                           Color::ToByte(tint.b));
    SDL_SetTextureAlphaMod(streaming->sdl(), Color::ToByte(tint.a));
    const SDL_FRect dst{width, static_cast<float>(r.viewHeight()) - height, width, height};
    SDL_RenderCopyF(r.sdl(), streaming->sdl(), nullptr, &dst);
  }
};

struct Twins {
  TwinPictures* pictures = nullptr;
  engine::Renderer* renderer = nullptr;
  int size = 0;

  Twins(engine::Renderer& r, int pictureSize, float drawnSize, bool opaque = false)
      : renderer(&r), size(pictureSize) {
    r.SetKeepingScreens(false);  // every frame drawn whole: the drawings themselves are looked at
    pictures = engine::GameObject::Create("twins")->AddComponent<TwinPictures>();
    pictures->space = engine::RenderSpace::Screen;
    pictures->width = pictures->height = drawnSize;
    std::vector<uint8_t> pixels(static_cast<size_t>(size * size * 4));
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        uint8_t* p = &pixels[static_cast<size_t>((y * size + x) * 4)];
        p[0] = static_cast<uint8_t>(x * 255 / size);
        p[1] = static_cast<uint8_t>(y * 255 / size);
        p[2] = static_cast<uint8_t>(255 - x * 127 / size);
        p[3] = opaque ? 255 : static_cast<uint8_t>((x + y) * 127 / size);
      }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size, size, 32, size * 4, SDL_PIXELFORMAT_RGBA32);
    pictures->still = r.CreateTexture(surface);
    SDL_FreeSurface(surface);
    pictures->streaming = r.CreateTexture(size, size, SDL_TEXTUREACCESS_STREAMING);
    SDL_UpdateTexture(pictures->streaming->sdl(), nullptr, pixels.data(), size * 4);
  }
  // Whether the texture keeps a copy made for a drawing of it.
  static bool Kept(const engine::Texture& t) {
    for (const auto& slot : t.prepared)
      if (slot.held) return true;
    return false;
  }
  // The two halves of the screen, `steps` apart at most.
  void ExpectAlike(const std::string& when, int steps = 2) const {
    SDL_Surface* shot = renderer->ReadPixels();
    ASSERT_NE(shot, nullptr);
    const int half = static_cast<int>(pictures->width);
    int worst = 0;
    for (int y = 0; y < shot->h; ++y)
      for (int x = 0; x < half; ++x)
        for (int c = 0; c < 3; ++c) {
          const auto* row = static_cast<const uint8_t*>(shot->pixels) + y * shot->pitch;
          worst = std::max(worst, std::abs(row[x * 4 + c] - row[(x + half) * 4 + c]));
        }
    SDL_FreeSurface(shot);
    EXPECT_LE(worst, steps) << when;
  }
};

}  // namespace

// The software renderer blends a tinted or scaled texture slowly, so such a texture is drawn from
// a copy made at the size drawn with the tint in: made afresh while the drawing changes, kept once
// it holds for a few frames; a tiny one is left to SDL. The copy must look like SDL's own
// drawing (blending may round a step apart), follow a new tint at once, fade, and never be kept
// of a texture whose pixels change.
TEST(HeadlessRender, ATintedOrScaledTextureLooksAlikeFromItsCopy) {
  struct Case {
    const char* what;
    int size;
    float drawn;
    bool kept;
  };
  for (const Case& c : {Case{"large, its own size", 80, 80, true}, Case{"small", 32, 32, true},
                        Case{"large, scaled", 80, 70.5f, true}, Case{"tiny", 16, 16, false}}) {
    SCOPED_TRACE(c.what);
    engine::Engine engine(
        {.headless = true, .width = static_cast<int>(2 * c.drawn) + 1, .height = static_cast<int>(c.drawn)});
    auto* cam = engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
    cam->backgroundColor = {0.9f, 0.3f, 0.1f, 1};
    Twins twins(*engine.renderer(), c.size, c.drawn);
    twins.pictures->tint = {0.5f, 0.8f, 1.0f, 0.45f};
    engine.Step();
    twins.ExpectAlike("the first tinted frame");
    EXPECT_FALSE(Twins::Kept(*twins.pictures->still)) << "asked for once";
    engine.StepFrames(4);
    twins.ExpectAlike("a steady tint");
    EXPECT_EQ(Twins::Kept(*twins.pictures->still), c.kept);
    twins.pictures->tint = {1, 1, 1, 0.9f};
    engine.Step();
    twins.ExpectAlike("a new tint, at once");
    for (int i = 0; i < 10; ++i) {
      twins.pictures->tint = {1, 0.5f, 1, 0.1f * static_cast<float>(i)};
      engine.Step();
      twins.ExpectAlike("fading");
    }
    twins.pictures->tint = engine::Color::White();
    engine.Step();
    twins.ExpectAlike("untinted again");
    twins.pictures->tint = {0.5f, 0.8f, 1.0f, 0.45f};
    twins.pictures->streamingThroughRenderer = true;
    engine.StepFrames(3);
    twins.ExpectAlike("both through the renderer");
    EXPECT_FALSE(Twins::Kept(*twins.pictures->streaming)) << "its pixels may change: never kept";
  }
}

// An opaque picture drawn on the screen untinted is copied rather than blended: the same pixels.
// Faded, it is blended.
TEST(HeadlessRender, AnOpaquePictureIsCopiedToTheSamePixels) {
  engine::Engine engine({.headless = true, .width = 81, .height = 40});
  auto* cam = engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
  cam->backgroundColor = {0.9f, 0.3f, 0.1f, 1};
  Twins twins(*engine.renderer(), 40, 40, true);
  EXPECT_TRUE(twins.pictures->still->opaque);
  EXPECT_FALSE(twins.pictures->streaming->opaque) << "its pixels are not known";
  engine.Step();
  twins.ExpectAlike("copied", 0);
  twins.pictures->tint = {1, 1, 1, 0.5f};
  engine.Step();
  twins.ExpectAlike("faded");
}

namespace {
class PictureAt : public engine::Renderable {
 public:
  engine::TexturePtr texture;
  engine::Rect at;
  float turn = 0;
  void Draw(engine::Renderer& r, const engine::Camera*) override {
    r.DrawTextureRegion(*texture, nullptr, at, engine::Color::White(), turn, false, false);
  }
};
}  // namespace

// A picture wholly off the screen is not drawn (nor scaled first); one that reaches in, by its
// size or turned by a corner, still shows.
TEST(HeadlessRender, PicturesOffTheScreenAreSkippedButNotOnesThatReachIn) {
  engine::Engine engine({.headless = true, .width = 100, .height = 100});
  engine::GameObject::Create("camera")->AddComponent<engine::Camera>()->backgroundColor =
      engine::Color::Black();
  auto* picture = engine::GameObject::Create("p")->AddComponent<PictureAt>();
  picture->space = engine::RenderSpace::Screen;
  std::vector<uint32_t> red(20 * 20, 0xFF0000FF);  // RGBA32: R first in memory
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(red.data(), 20, 20, 32, 80, SDL_PIXELFORMAT_RGBA32);
  picture->texture = engine.renderer()->CreateTexture(s);
  SDL_FreeSurface(s);
  auto redAt = [&](int x, int y) {  // screen pixels, origin top left
    SDL_Surface* shot = engine.renderer()->ReadPixels();
    const auto* p = static_cast<const uint8_t*>(shot->pixels) + y * shot->pitch + x * 4;
    const bool lit = p[0] > 128;
    SDL_FreeSurface(shot);
    return lit;
  };
  struct Case {
    const char* what;
    engine::Rect at;
    float turn;
    int x, y;
    bool shown;
  };
  for (const Case& c : {Case{"scaled, reaching in from the left", {-35, 40, 40, 20}, 0, 2, 50, true},
                        Case{"turned, a corner reaching in", {-14.5f, 40, 14, 14}, 45, 1, 52, true},
                        Case{"wholly off the right", {101, 40, 30, 30}, 0, 99, 50, false},
                        Case{"wholly below", {40, -50, 30, 30}, 0, 50, 99, false}}) {
    picture->at = c.at;
    picture->turn = c.turn;
    engine.Step();
    EXPECT_EQ(redAt(c.x, c.y), c.shown) << c.what;
  }
}

// Once every picture of a scene is rasterised, drawing a frame allocates nothing: the canvas's
// walk, its rounded boxes, vector pictures and text, a faded and a tinted picture, world shapes
// and a burst of particles.
TEST(HeadlessRender, DrawingAWarmFrameAllocatesNothing) {
  engine::Engine engine({.headless = true, .width = 320, .height = 180});
  engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
  engine::GameObject::Create("box")->AddComponent<engine::ShapeRenderer>()->size = {2, 2};
  auto* burst = engine::GameObject::Create("burst")->AddComponent<engine::ParticleSystem>();
  burst->loop = true;
  burst->rateOverTime = 120;
  auto* canvasObject = engine::GameObject::Create("canvas");
  canvasObject->AddComponent<engine::Canvas>();
  auto place = [&](const char* name, engine::Rect r) {
    auto* rt = engine::RectTransform::Create(name, canvasObject);
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({r.width, r.height});
    rt->SetAnchoredPosition({r.x, r.y});
    return rt->gameObject();
  };
  auto* plate = place("plate", {10, 10, 200, 64})->AddComponent<engine::RoundedBox>();
  plate->color = {0.2f, 0.3f, 0.8f, 0.9f};
  place("icon", {20, 20, 40, 40})->AddComponent<engine::VectorImage>()->picture = "art/ui/icons/close";
  auto* label = place("label", {70, 20, 120, 40})->AddComponent<engine::Text>();
  label->SetText("1,234 coins");
  label->SetFontSize(24);
  auto* faded = place("faded", {10, 100, 150, 70})->AddComponent<engine::RoundedBox>();
  faded->color = {1, 1, 1, 0.5f};  // its copy with a tint baked in is made while warming up
  for (int i = 0; i < 10; ++i) engine.Step();
  for (int i = 0; i < 30; ++i) {
    faded->color = {1, 1, 1, 0.02f * static_cast<float>(i + 1)};  // fading: a new tint every frame
    testsupport::AllocationCount allocations;
    engine.renderer()->Draw();
    EXPECT_EQ(allocations.count(), 0) << "frame " << i;
    engine.Step();
  }
}

// A still screen is drawn from a picture the renderer keeps of it, but a picture changed in place
// (an upload, a counter's new text) shows its new pixels: from the next frame on, and within a
// frame only where it is drawn after the change.
TEST(HeadlessRender, APictureChangedInPlaceShowsItsNewPixelsWhereverTheScreenIsKept) {
  engine::Engine engine({.headless = true, .width = 320, .height = 180});
  engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
  engine::PixelTexture picture(4, 4);
  picture.Fill({1, 0, 0, 1});
  picture.Apply();
  struct Painter : engine::Renderable {
    engine::PixelTexture* picture = nullptr;
    engine::Color changeTo{};
    bool changeWithin = false;  // after drawing the left half
    float x = 0;
    void Draw(engine::Renderer& r, const engine::Camera*) override {
      r.DrawTexture(*picture->texture(), {0, 0, 160, 180}, engine::Color::White());
      if (changeWithin) {
        picture->Fill(changeTo);
        picture->Apply();
        changeWithin = false;
      }
      r.DrawTexture(*picture->texture(), {160, 0, 160, 180}, engine::Color::White());
      r.FillRect({x, 80, 8, 8}, {1, 1, 1, 1});  // moves every frame: the rest stays still
      x += 1;
    }
  };
  auto* painter = engine::GameObject::Create("painter")->AddComponent<Painter>();
  painter->space = engine::RenderSpace::Screen;
  painter->picture = &picture;
  auto colourAt = [&](int x, int y) {
    SDL_Surface* s = engine.renderer()->ReadPixels();
    const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    const std::array<int, 3> rgb{p[0], p[1], p[2]};
    SDL_FreeSurface(s);
    return rgb;
  };
  engine.StepFrames(6);
  ASSERT_EQ(colourAt(10, 10), (std::array<int, 3>{255, 0, 0}));
  picture.Fill({0, 1, 0, 1});
  picture.Apply();
  engine.Step();
  EXPECT_EQ(colourAt(10, 10), (std::array<int, 3>{0, 255, 0}));
  EXPECT_EQ(colourAt(300, 10), (std::array<int, 3>{0, 255, 0}));
  engine.StepFrames(6);
  painter->changeTo = {0, 0, 1, 1};
  painter->changeWithin = true;
  engine.Step();
  EXPECT_EQ(colourAt(10, 10), (std::array<int, 3>{0, 255, 0}));
  EXPECT_EQ(colourAt(300, 10), (std::array<int, 3>{0, 0, 255}));
  engine.Step();
  EXPECT_EQ(colourAt(10, 10), (std::array<int, 3>{0, 0, 255}));
}
