// The software renderer's own ways of drawing what SDL draws slowly give SDL's pixels: a blended
// fill done on the screen's pixels, a translucent box whose face is blended as one colour, a
// picture whose opaque core is copied and edges blended, and the opaque core found in a picture.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderable.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwarePixels.h"
#include "engine/ui/VectorGraphics.h"

namespace {

// The screen and the render texture share this size, so their pixel buffers can be compared byte
// for byte. Half the width, 80, must also hold the 76 by 90 picture that SideBySide draws twice
// next to itself.
constexpr int kW = 160, kH = 100;

// A picture of every colour and alpha there is, more or less.
engine::TexturePtr Noise(engine::Renderer& r, int w, int h, bool opaque) {
  std::vector<uint32_t> pixels(static_cast<size_t>(w * h));
  uint32_t seed = 12345;
  // The seed is fixed and the arithmetic wraps at 32 bits, so each run gets the same noise. At one
  // size, the opaque and the translucent picture have the same colours and differ in the alpha
  // byte alone.
  for (auto& p : pixels) {
    seed = seed * 1664525u + 1013904223u;
    p = opaque ? (seed | 0xFF000000u) : seed;
  }
  // The surface borrows the vector's memory instead of copying it, so the vector has to live until
  // the texture is made and the surface freed.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
  auto t = r.CreateTexture(s);
  SDL_FreeSurface(s);
  return t;
}

// Gives the current picture as tightly packed rows of four bytes a pixel, so channel c of pixel
// (x, y) is at (y * width + x) * 4 + c. Rows are copied one at a time because a surface's pitch
// may be longer than its pixels.
std::vector<uint8_t> Pixels(engine::Renderer& r) {
  SDL_Surface* shot = r.ReadPixels();
  std::vector<uint8_t> out;
  for (int y = 0; y < shot->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(shot->pixels) + y * shot->pitch;
    out.insert(out.end(), row, row + shot->w * 4);
  }
  SDL_FreeSurface(shot);
  return out;
}

// The background drawn alike on the screen and in a render texture: an opaque noise and a
// translucent one over it.
void Background(engine::Renderer& r, const engine::TexturePtr& solid, const engine::TexturePtr& soft) {
  // A blend depends on what lies beneath it, so both targets must start from equal pixels. The
  // clear and the opaque noise wipe out the previous case; the translucent layer then goes over
  // them.
  r.Clear(engine::Color::Black());
  r.DrawTexture(*solid, {0, 0, kW, kH}, engine::Color::White());
  r.DrawTexture(*soft, {0, 0, kW, kH}, engine::Color::White());
}

// Each case is drawn twice over the same background, first on the screen and then in a render
// texture, and the bytes that differ are counted. No rounding step is allowed: one differing
// channel fails the case.
TEST(SoftwareDrawing, ABlendedFillOnTheScreenIsSdlsToTheBit) {
  engine::Engine engine({.headless = true, .width = kW, .height = kH});
  engine::Renderer& r = *engine.renderer();
  const auto solid = Noise(r, kW, kH, true), soft = Noise(r, kW, kH, false);
  const auto texture = r.CreateTexture(kW, kH, SDL_TEXTUREACCESS_TARGET);
  struct Case {
    const char* what;
    engine::Rect rect;
    engine::Color color;
    std::optional<engine::Rect> clip;
  };
  // The alphas 0.004 and 0.996 are about 1 and 254 of 255, right beside nothing and solid, where
  // rounding shows most. The fractional box runs from -20.6 to 50.2 across, so it is both rounded
  // and cropped.
  for (const Case& c :
       {Case{"the whole screen, a dim", {0, 0, kW, kH}, {0.1f, 0.1f, 0.2f, 0.65f}, {}},
        Case{"fractional, half off the screen", {-20.6f, 30.3f, 70.8f, 90.5f}, {1, 0.5f, 0, 0.5f}, {}},
        Case{"nearly clear", {10, 10, 50, 50}, {1, 1, 1, 0.004f}, {}},
        Case{"nearly opaque", {10, 10, 50, 50}, {0.3f, 0.9f, 0.6f, 0.996f}, {}},
        Case{"clipped", {0, 0, kW, kH}, {0, 0, 1, 0.3f}, engine::Rect{20.5f, 15, 60, 40}},
        Case{"under a pixel wide", {70.2f, 5, 0.5f, 60}, {1, 0, 0, 0.5f}, {}}}) {
    Background(r, solid, soft);
    // The clip is set after the background and lifted before the next one; otherwise the
    // background would be clipped too and pixels of the earlier drawing would remain around it.
    r.SetClip(c.clip);
    r.FillRect(c.rect, c.color);  // on the screen: the renderer's own
    r.SetClip(std::nullopt);
    const auto own = Pixels(r);
    r.SetTarget(texture);
    Background(r, solid, soft);
    r.SetClip(c.clip);
    r.FillRect(c.rect, c.color);  // into a texture: SDL's
    r.SetClip(std::nullopt);
    // Read while the texture is still the target; after the switch back it would be the screen
    // that is compared with itself.
    const auto sdl = Pixels(r);
    r.SetTarget(nullptr);
    // The loop below indexes both buffers by the length of the first, so unequal sizes have to
    // stop the test here.
    ASSERT_EQ(own.size(), sdl.size());
    size_t differing = 0;
    for (size_t i = 0; i < own.size(); ++i) differing += own[i] != sdl[i];
    EXPECT_EQ(differing, 0u) << c.what;
  }
}

TEST(SoftwareDrawing, ATranslucentBoxsFaceOnTheScreenIsBlendedAsSdlBlendsItToTheBit) {
  engine::Engine engine({.headless = true, .width = kW, .height = kH});
  engine::Renderer& r = *engine.renderer();
  const auto solid = Noise(r, kW, kH, true), soft = Noise(r, kW, kH, false);
  const auto texture = r.CreateTexture(kW, kH, SDL_TEXTUREACCESS_TARGET);
  auto* box = engine::GameObject::Create("box")->AddComponent<engine::RoundedBox>();
  const auto face = r.LoadSvgText("face-test", box->Svg(60, 40), 60, 40);
  // A face of more than 800 of the 2400 pixels is required first. Without one, the comparison
  // below could pass while never blending a face as one colour.
  ASSERT_GT(face->face.w * face->face.h, 60 * 40 / 3) << "a box's face is of one colour";
  struct Case {
    const char* what;
    engine::Rect rect;
    engine::Color tint;
    std::optional<engine::Rect> clip;
  };
  for (const Case& c :
       {Case{"at its own size", {10, 20, 60, 40}, {0.1f, 0.1f, 0.2f, 0.6f}, {}},
        Case{"scaled, half off the screen", {-30.4f, 10.6f, 120, 70}, {1, 0.97f, 0.93f, 0.08f}, {}},
        Case{"nearly clear", {20, 20, 90, 60}, {1, 1, 1, 0.004f}, {}},
        Case{"nearly opaque", {20, 20, 90, 60}, {0.3f, 0.9f, 0.6f, 0.996f}, {}},
        Case{"clipped", {5, 5, 140, 90}, {0, 0, 1, 0.3f}, engine::Rect{20.5f, 15, 60, 40}}}) {
    std::vector<uint8_t> drawn[2];
    for (int intoTexture = 0; intoTexture < 2; ++intoTexture) {  // on the screen: the renderer's own
      // A null target is the screen, so drawn[0] holds the renderer's own pixels and drawn[1]
      // those made in the texture.
      r.SetTarget(intoTexture ? texture : nullptr);
      Background(r, solid, soft);
      r.SetClip(c.clip);
      r.DrawTexture(*face, c.rect, c.tint);
      r.SetClip(std::nullopt);
      drawn[intoTexture] = Pixels(r);
    }
    // The last pass leaves the texture as the target. Going back to the screen keeps it from still
    // being bound when it is destroyed at the end of the test.
    r.SetTarget(nullptr);
    size_t differing = 0;
    for (size_t i = 0; i < drawn[0].size(); ++i) differing += drawn[0][i] != drawn[1][i];
    EXPECT_EQ(differing, 0u) << c.what;
  }
}

TEST(SoftwareDrawing, AnOpaqueBoxFadedOnTheScreenIsBlendedAsSdlBlendsItToTheBit) {
  engine::Engine engine({.headless = true, .width = kW, .height = kH});
  engine::Renderer& r = *engine.renderer();
  const auto solid = Noise(r, kW, kH, true), soft = Noise(r, kW, kH, false);
  const auto texture = r.CreateTexture(kW, kH, SDL_TEXTUREACCESS_TARGET);
  // Square corners and an outline: every pixel opaque, the face of one colour inside the outline.
  auto* box = engine::GameObject::Create("band")->AddComponent<engine::RoundedBox>();
  box->radius = 0;
  box->lip = 0;
  box->outline = 0.03f;
  const auto band = r.LoadSvgText("opaque-band-test", box->Svg(120, 60), 120, 60);
  ASSERT_TRUE(band->opaque);
  ASSERT_GT(band->face.w * band->face.h, 120 * 60 / 2) << "an opaque box has its face too";
  struct Case {
    const char* what;
    engine::Rect rect;
    engine::Color tint;
  };
  // The scaled band runs from -12.5 to 177.5 across a screen 160 wide, so it is cut on both sides.
  // The last case has full alpha: there the tint changes the colours but lets nothing through.
  for (const Case& c : {Case{"at its own size", {10, 20, 120, 60}, {0.16f, 0.15f, 0.25f, 0.6f}},
                        Case{"scaled, off the screen's edge", {-12.5f, 30.2f, 190, 80}, {1, 1, 1, 0.3f}},
                        Case{"opaque, tinted", {10, 20, 120, 60}, {0.5f, 0.8f, 1, 1}}}) {
    std::vector<uint8_t> drawn[2];
    for (int intoTexture = 0; intoTexture < 2; ++intoTexture) {  // on the screen: the renderer's own
      r.SetTarget(intoTexture ? texture : nullptr);
      Background(r, solid, soft);
      r.DrawTexture(*band, c.rect, c.tint);
      drawn[intoTexture] = Pixels(r);
    }
    r.SetTarget(nullptr);
    size_t differing = 0;
    for (size_t i = 0; i < drawn[0].size(); ++i) differing += drawn[0][i] != drawn[1][i];
    EXPECT_EQ(differing, 0u) << c.what;
  }
}

TEST(SoftwareDrawing, APictureWithATranslucentFaceOnTheScreenIsBlendedAsSdlBlendsItToTheBit) {
  engine::Engine engine({.headless = true, .width = kW, .height = kH});
  engine::Renderer& r = *engine.renderer();
  const auto solid = Noise(r, kW, kH, true), soft = Noise(r, kW, kH, false);
  const auto texture = r.CreateTexture(kW, kH, SDL_TEXTUREACCESS_TARGET);
  // A dim panel: noise round a face of one translucent colour, and one whose face is clear.
  auto panel = [&](uint32_t faceColour) {
    std::vector<uint32_t> pixels(64 * 48);
    uint32_t seed = 99;
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 64; ++x) {
        // The seed moves on for face pixels as well, so panels with different face colours have
        // the same noise around them.
        seed = seed * 1664525u + 1013904223u;
        // The face takes columns 6 to 57 and rows 5 to 42, which is 52 by 38 pixels, with a noisy
        // border on every side.
        pixels[static_cast<size_t>(y * 64 + x)] = x >= 6 && x < 58 && y >= 5 && y < 43 ? faceColour : seed;
      }
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), 64, 48, 32, 64 * 4, SDL_PIXELFORMAT_RGBA32);
    auto t = r.CreateTexture(s);
    SDL_FreeSurface(s);
    return t;
  };
  // The top byte is the alpha: 0x8C is 140 of 255, a translucent face, while the second face is
  // white with alpha 0 and must leave the background as it was.
  const auto dim = panel(0x8C203040u), clear = panel(0x00FFFFFFu);
  // The face found must be the whole 52 by 38 rectangle, 1976 pixels, neither shrunk nor grown
  // into the noise.
  ASSERT_EQ(dim->face.w * dim->face.h, 52 * 38);
  struct Case {
    const char* what;
    // Only a reference, so the panels must outlive the table; both are locals of the test declared
    // before it.
    const engine::TexturePtr& picture;
    engine::Rect rect;
    engine::Color tint;
  };
  for (const Case& c : {Case{"untinted at its own size", dim, {10, 20, 64, 48}, engine::Color::White()},
                        Case{"untinted, scaled", dim, {-7.3f, 3.5f, 130, 90}, engine::Color::White()},
                        Case{"tinted", dim, {30, 10, 96, 72}, {0.5f, 1, 0.25f, 1}},
                        Case{"tinted and faded", dim, {30, 10, 96, 72}, {1, 0.5f, 0.8f, 0.4f}},
                        Case{"a clear face", clear, {10, 10, 100, 70}, {1, 1, 1, 0.7f}}}) {
    std::vector<uint8_t> drawn[2];
    for (int intoTexture = 0; intoTexture < 2; ++intoTexture) {
      r.SetTarget(intoTexture ? texture : nullptr);
      Background(r, solid, soft);
      r.DrawTexture(*c.picture, c.rect, c.tint);
      drawn[intoTexture] = Pixels(r);
    }
    r.SetTarget(nullptr);
    size_t differing = 0;
    for (size_t i = 0; i < drawn[0].size(); ++i) differing += drawn[0][i] != drawn[1][i];
    EXPECT_EQ(differing, 0u) << c.what;
  }
}

// Draws a picture through the renderer on the left and by SDL itself on the right.
class SideBySide : public engine::Renderable {
 public:
  engine::TexturePtr picture;
  // The part of the picture to draw, in its own pixels. It should hold whole numbers, since Draw
  // cuts them to integers for SDL, and it is drawn unscaled on both sides.
  engine::Rect source;
  void Draw(engine::Renderer& r, const engine::Camera*) override {
    r.DrawTextureRegion(*picture, &source, {0, 0, source.width, source.height}, engine::Color::White(), 0,
                        false, false);
    const SDL_Rect src{static_cast<int>(source.x), static_cast<int>(source.y), static_cast<int>(source.width),
                       static_cast<int>(source.height)};
    // The renderer's rectangle counts y from the bottom and SDL's from the top, so a region 55
    // high at the renderer's y of 0 starts at SDL's row 45.
    const SDL_Rect dst{kW / 2, kH - src.h, src.w, src.h};
    r.DrawDirectly();
    // Colour and alpha modulation stay on an SDL texture between drawings, so they are reset here
    // lest an earlier tint colour the reference half.
    SDL_SetTextureColorMod(picture->sdl(), 255, 255, 255);
    SDL_SetTextureAlphaMod(picture->sdl(), 255);
    SDL_RenderCopy(r.sdl(), picture->sdl(), &src, &dst);
  }
};

TEST(SoftwareDrawing, APictureWithAnOpaqueCoreLooksAsSdlBlendsIt) {
  engine::Engine engine({.headless = true, .width = kW, .height = kH});
  engine::GameObject::Create("camera")->AddComponent<engine::Camera>()->backgroundColor = {0.2f, 0.6f, 0.9f,
                                                                                           1};
  auto* shape = engine::GameObject::Create("shape")->AddComponent<engine::RoundedBox>();
  // The shadow gives the picture translucent pixels around its opaque inside, so one drawing needs
  // both copying and blending.
  shape->shadow = true;
  auto* side = engine::GameObject::Create("side")->AddComponent<SideBySide>();
  side->space = engine::RenderSpace::Screen;
  side->picture = engine.renderer()->LoadSvgText("core-test", shape->Svg(76, 90), 76, 90);
  ASSERT_GT(side->picture->core.w * side->picture->core.h, 0) << "the box has an opaque inside";
  // The second region starts inside the picture and ends before its edges, so the core has to be
  // cut to the region and shifted with it.
  for (const engine::Rect source : {engine::Rect{0, 0, 76, 90}, engine::Rect{20, 30, 50, 55}}) {
    side->source = source;
    engine.Step();
    const auto px = Pixels(*engine.renderer());
    int worst = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW / 2; ++x)
        for (int c = 0; c < 3; ++c)
          worst = std::max(worst, std::abs(px[(y * kW + x) * 4 + c] - px[(y * kW + x + kW / 2) * 4 + c]));
    EXPECT_EQ(worst, 0) << "from " << source.x << "," << source.y;
  }
}

TEST(SoftwareDrawing, TheOpaqueCoreHoldsOnlyOpaquePixels) {
  engine::Engine engine({.headless = true, .width = kW, .height = kH});
  struct Case {
    const char* what;
    engine::RoundedBox::Shape shape;
    bool ring;
    // For the ring it is 0, so even an empty core passes there, and the pixel loop then has
    // nothing to check.
    float least;  // share of the picture the core covers at least
  };
  for (const Case& c : {Case{"a rounded box", engine::RoundedBox::Shape::RoundedRect, false, 0.6f},
                        Case{"a pill", engine::RoundedBox::Shape::Pill, false, 0.5f},
                        Case{"a circle", engine::RoundedBox::Shape::Circle, false, 0.45f},
                        Case{"a ring, clear inside", engine::RoundedBox::Shape::RoundedRect, true, 0}}) {
    auto* box = engine::GameObject::Create(c.what)->AddComponent<engine::RoundedBox>();
    box->shape = c.shape;
    box->ring = c.ring;
    const auto surface = engine.renderer()->RasterizeSvgSurface(c.what, box->Svg(120, 80), 120, 80);
    ASSERT_TRUE(surface);
    const SDL_Rect core = engine::OpaqueCore(surface.get());
    // The lower bound keeps an empty core from passing as correct: the circle, for one, must cover
    // at least 4320 of the 9600 pixels. The loop below checks the opposite error, a core that is
    // too large.
    EXPECT_GE(static_cast<float>(core.w * core.h), c.least * 120 * 80) << c.what;
    for (int y = core.y; y < core.y + core.h; ++y)
      for (int x = core.x; x < core.x + core.w; ++x) {
        const auto* p = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
        ASSERT_EQ(p[3], 255) << c.what << " at " << x << "," << y;
      }
  }
}

}  // namespace

// A translucent polygon cut into a fan of triangles, as a panel's rounded ground is drawn: every
// pixel whose centre lies inside is blended once, whichever corner the fan turns about, and none
// outside the polygon or the clip is touched.
TEST(SoftwareDrawing, AFanOfTranslucentTrianglesBlendsEachPixelInsideOnce) {
  constexpr int w = 120, h = 90;
  // Owned with SDL's own free function, so the surface is released even when an ASSERT leaves the
  // test early.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  ASSERT_TRUE(surface);
  // An octagon with corners off the pixel grid, and two on pixel centres: the fan about the first
  // has an edge through a row of centres, which one of its triangles only may take.
  std::vector<std::pair<float, float>> polygon;
  for (int i = 0; i < 8; ++i) {
    const double angle = i * 3.14159265358979 / 4 + 0.3;
    polygon.push_back(
        {static_cast<float>(60 + 45 * std::cos(angle)), static_cast<float>(45 + 38 * std::sin(angle))});
  }
  // Moving these two corners keeps the octagon convex, which both the fan and the inside test
  // need. They share the height 45.5, so the diagonal between them passes through the centres of
  // pixel row 45.
  polygon[0] = {100.5f, 45.5f};
  polygon[4] = {20.5f, 45.5f};
  const SDL_Color colour{200, 100, 50, 128};
  auto inside = [&](double px, double py) {  // strictly inside every edge
    for (size_t i = 0; i < polygon.size(); ++i) {
      const auto [ax, ay] = polygon[i];
      const auto [bx, by] = polygon[(i + 1) % polygon.size()];
      // The cross product is positive on the inner side of an edge, given the order of the
      // corners; a point on the edge gives 0 and counts as outside. For the first edge, from
      // (100.5, 45.5) to about (81, 78.6), the point (60, 45) gives about 1350.
      if ((bx - ax) * (py - ay) - (by - ay) * (px - ax) <= 0) return false;
    }
    return true;
  };
  const uint32_t ground = 0xFF336699u;
  for (const SDL_Rect clip : {SDL_Rect{0, 0, w, h}, SDL_Rect{30, 20, 50, 40}}) {
    for (size_t pivot = 0; pivot < polygon.size(); pivot += 3) {
      auto* px = static_cast<uint32_t*>(surface->pixels);
      // Every fan starts on fresh ground, as pixels left by the previous one would count as
      // blended.
      std::fill(px, px + w * h, ground);
      std::vector<engine::PixelVertex> fan;
      // Eight corners give six triangles, 18 vertices listed in threes with none shared. The
      // remainder wraps the indices: about corner 6 the first triangle is 6, 7, 0.
      for (size_t i = 1; i + 1 < polygon.size(); ++i)
        for (size_t k : {pivot, (pivot + i) % polygon.size(), (pivot + i + 1) % polygon.size()})
          fan.push_back({polygon[k].first, polygon[k].second, colour});
      ASSERT_TRUE(engine::BlendTriangles(surface.get(), clip, fan.data(), static_cast<int>(fan.size())));
      std::set<uint32_t> blended;
      int wrong = 0;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          // Indexing by w relies on rows without padding: 120 pixels of four bytes fill a pitch of
          // 480.
          const uint32_t p = px[y * w + x];
          const bool inClip = x >= clip.x && x < clip.x + clip.w && y >= clip.y && y < clip.y + clip.h;
          const bool in = inClip && inside(x + 0.5, y + 0.5);
          if (p != ground) blended.insert(p);
          // A centre exactly on an edge may go either way; every other pixel as the test says.
          if (!in && p != ground && inClip &&
              inside(x + 0.5 - 1e-3, y + 0.5) == inside(x + 0.5 + 1e-3, y + 0.5))
            ++wrong;
          // Outside the clip there is no such tolerance: any changed pixel is wrong.
          if (!in && p != ground && !inClip) ++wrong;
          if (in && p == ground) ++wrong;
        }
      EXPECT_EQ(wrong, 0) << "clip " << clip.x << " fan about corner " << pivot;
      // Ground and fill are uniform, so one blend gives one value everywhere: red 153 becomes
      // about 176, and a second blend would move it further. Exactly one colour also proves that
      // something was drawn.
      EXPECT_EQ(blended.size(), 1u) << "a pixel blended twice shows a second colour";
    }
  }
}
