/*
 * Draws with a headless engine of 200 by 100 pixels and reads pixels back to check textures,
 * materials, cameras and render textures. The fixture provides a black camera and a canvas; a test
 * places its images there, steps a frame so that they are drawn, and then samples the result.
 * Positions count from the bottom left throughout, both on the canvas and when reading.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/PixelTexture.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/TempFolder.h"

namespace {

using Pixel = std::array<int, 3>;

class MaterialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed assertion in SetUp keeps the test body from running, so the tests can use the
    // renderer without checking it.
    ASSERT_NE(engine_.renderer(), nullptr);
    camera_ = engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
    // Black makes a pixel nobody drew on read as 0, 0, 0, which the tests rely on.
    camera_->backgroundColor = engine::Color::Black();
    canvas_ = engine::GameObject::Create("Canvas");
    canvas_->AddComponent<engine::Canvas>();
  }
  engine::RawImage* RawAt(engine::Rect r) {
    auto* rt = engine::RectTransform::Create("raw", canvas_);
    // With anchors and pivot all at zero, the anchored position is the offset of the image's
    // bottom left corner from the canvas's, so r can be used as it stands.
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({r.width, r.height});
    rt->SetAnchoredPosition({r.x, r.y});
    return rt->gameObject()->AddComponent<engine::RawImage>();
  }
  // Screen pixel, origin bottom left.
  Pixel At(int x, int y) {
    // The surface belongs to the caller. The three colour bytes are copied out before it is freed.
    SDL_Surface* s =
        engine_.renderer()->ReadPixels(engine::Rect{static_cast<float>(x), static_cast<float>(y), 1, 1});
    const auto* p = static_cast<const uint8_t*>(s->pixels);
    Pixel out{p[0], p[1], p[2]};
    SDL_FreeSurface(s);
    return out;
  }
  engine::Engine engine_{{.headless = true, .width = 200, .height = 100}};
  engine::Camera* camera_ = nullptr;
  engine::GameObject* canvas_ = nullptr;
};

TEST_F(MaterialTest, PixelTexturesCountFromTheBottomLeftAndTextureOffsetsWrap) {
  engine::PixelTexture stripes(2, 1);
  stripes.SetPixel(0, 0, {1, 0, 0, 1});
  stripes.SetPixel(1, 0, {0, 0, 1, 1});
  stripes.SetPixel(5, 5, {0, 1, 0, 1});  // outside: ignored
  EXPECT_EQ(stripes.GetPixel(1, 0), (engine::Color{0, 0, 1, 1}));
  EXPECT_EQ(stripes.GetPixel(5, 5), engine::Color::Clear());
  stripes.Apply();

  auto material = std::make_shared<engine::Material>();
  material->SetTexture("_MainTex", stripes.texture());
  // Offsets are fractions of the texture. At x = 10 the image samples 0.1 + 0.5 = 0.6, the blue
  // right half; at x = 90 it samples 1.4, which wraps to 0.4, the red left half.
  material->SetTextureOffset("_MainTex", {0.5f, 0});
  auto* raw = RawAt({0, 0, 100, 100});
  raw->material = material;
  engine_.Step();
  EXPECT_EQ(At(10, 50), (Pixel{0, 0, 255})) << "shifted by half: the right stripe shows on the left";
  EXPECT_EQ(At(90, 50), (Pixel{255, 0, 0}));

  auto copy = material->Clone();
  copy->SetTextureOffset("_MainTex", {0, 0});
  EXPECT_EQ(material->GetTextureOffset("_MainTex"), (engine::Vector2{0.5f, 0})) << "a clone is independent";
}

TEST_F(MaterialTest, NamedShadersDrawWithTheMaterialsParameters) {
  engine::Material::RegisterShader(
      "Test/Fill", [](engine::Renderer& r, const engine::Material& m, const engine::MaterialDraw& d) {
        engine::Color c = m.GetColor("_Color");
        c.g = m.GetFloat("green");
        // The cast comes before the division: 2 / 4 in integers would be 0, while here it is 0.5,
        // read back as 128.
        c.b = static_cast<float>(m.GetInt("_count")) / 4;
        r.FillRect(d.rect, c);
      });
  auto material = std::make_shared<engine::Material>("Test/Fill");
  material->SetColor("_Color", {1, 0, 0, 1});
  material->SetFloat("green", 1);
  material->SetInt("_count", 2);
  RawAt({100, 0, 100, 100})->material = material;
  engine_.Step();
  EXPECT_EQ(At(150, 50), (Pixel{255, 255, 128}));
  EXPECT_EQ(At(50, 50), (Pixel{0, 0, 0}));
}

TEST_F(MaterialTest, ACameraDrawsIntoARenderTextureShownOnTheCanvasAndPointsConvert) {
  // That makes 10 pixels a unit. With the camera at x = 10, the point (12, 1) lies 2 units right
  // of and 1 above the centre (100, 50), so at (120, 60).
  camera_->orthographicSize = 5;  // 10 units tall on 100 pixels
  camera_->transform().SetPosition({10, 0});
  EXPECT_EQ(camera_->WorldToScreenPoint({10, 0}), (engine::Vector2{100, 50}));
  EXPECT_EQ(camera_->WorldToScreenPoint({12, 1}), (engine::Vector2{120, 60}));
  EXPECT_EQ(camera_->ScreenToWorldPoint({120, 60}), (engine::Vector2{12, 1}));
  EXPECT_FLOAT_EQ(camera_->aspect(), 2);

  auto* box = engine::GameObject::Create("box")->AddComponent<engine::ShapeRenderer>();
  // Placed right where the camera looks, so the middle pixel of the target falls inside the box.
  box->transform().SetPosition({10, 0});
  box->size = {4, 4};
  box->color = {0, 1, 0, 1};
  engine::RenderTexture target(50, 50);
  target.Render(*camera_);
  SDL_Surface* inside = target.ReadPixels();
  ASSERT_NE(inside, nullptr);
  // Rows are pitch bytes apart, which may be more than their pixels take. Pixel 25 of row 25
  // starts 25 * 4 bytes into its row, and the 1 picks its green byte.
  EXPECT_EQ(static_cast<const uint8_t*>(inside->pixels)[(25 * inside->pitch) + 25 * 4 + 1], 255)
      << "green at its centre";
  SDL_FreeSurface(inside);

  // Switched off so that the green read from the screen can only come through the render texture.
  box->SetEnabled(false);
  RawAt({0, 0, 50, 50})->texture = target.texture();
  engine_.Step();
  EXPECT_EQ(At(25, 25), (Pixel{0, 255, 0}));
  EXPECT_EQ(At(150, 50), (Pixel{0, 0, 0}));

  testsupport::TempFolder folder;
  ASSERT_TRUE(engine_.renderer()->Screenshot(folder / "part.png", engine::Rect{0, 0, 50, 40}));
  SDL_Surface* shot = IMG_Load((folder / "part.png").c_str());
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 50);
  EXPECT_EQ(shot->h, 40);
  SDL_FreeSurface(shot);

  // The same picture as downloaded bytes; bytes that are no picture give nothing.
  std::ifstream in(folder / "part.png", std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto decoded = engine_.renderer()->DecodeTexture(bytes);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width(), 50);
  EXPECT_FALSE(engine_.renderer()->DecodeTexture("<html>not found</html>"));
}

}  // namespace
