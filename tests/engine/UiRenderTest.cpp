/*
 * Renders small canvases in a headless engine and examines the pixels that come out. One scene
 * combines the kinds of drawing in use and is compared with a stored picture; the other asks for a
 * sprite that does not exist and looks for the placeholder and the log line. Each test builds its
 * objects, steps the engine once to draw them, and only then reads the pixels back.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/PixelTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/LogCapture.h"
#include "support/ReferenceImage.h"

namespace {

using engine::Rect;

// Found from this source file's own path, so the picture is read from the source tree and need not
// be copied to the build.
const std::filesystem::path kReference =
    std::filesystem::path(__FILE__).parent_path() / "data" / "ui_canvas.png";

// With anchors and pivot at zero, the position is the lower left corner and sizeDelta the full
// size, so `r` can be read as a plain rectangle inside the parent.
engine::RectTransform* Place(const std::string& name, engine::GameObject* parent, Rect r) {
  auto* rt = engine::RectTransform::Create(name, parent);
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0, 0});
  rt->SetSizeDelta({r.width, r.height});
  rt->SetAnchoredPosition({r.x, r.y});
  return rt;
}

engine::Image* ImageAt(const std::string& name, engine::GameObject* parent, Rect r, engine::Color c) {
  auto* image = Place(name, parent, r)->gameObject()->AddComponent<engine::Image>();
  image->color = c;
  return image;
}

// A small canvas with every kind of drawing the screens use.
void BuildScene(engine::GameObject* root) {
  auto* bg = engine::RectTransform::Create("background", root);
  bg->Stretch();
  bg->gameObject()->AddComponent<engine::Image>()->color = {0.1f, 0.2f, 0.4f, 1};

  engine::PixelTexture checker(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      checker.SetPixel(x, y, (x + y) % 2 ? engine::Color{1, 0, 0, 1} : engine::Color::White());
  checker.Apply();
  // Drawing happens after BuildScene has returned and `checker` is gone, so the sprite itself must
  // keep the texture alive. The white tint leaves the texture's colours as they are.
  ImageAt("checker", root, {8, 8, 40, 40}, engine::Color::White())->sprite =
      engine::Sprites::FromTexture(checker.texture());

  auto* faded = ImageAt("faded", root, {56, 8, 32, 32}, {0, 1, 0, 1});
  // The image's own colour is opaque, so any background showing through comes from the group's
  // alpha.
  faded->gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;

  auto* pie = ImageAt("pie", root, {100, 8, 40, 40}, {1, 0.9f, 0, 1});
  pie->type = engine::Image::Type::Filled;
  pie->fillAmount = 0.75f;

  auto* mask = Place("mask", root, {100, 56, 40, 16});
  mask->gameObject()->AddComponent<engine::RectMask2D>();
  // Reaches past the mask on all four sides, so exactly the mask's 40 by 16 should show red.
  ImageAt("clipped", mask->gameObject(), {-20, -10, 80, 40}, {1, 0, 0, 1});

  auto* label = Place("label", root, {0, 72, 160, 24})->gameObject()->AddComponent<engine::Text>();
  label->SetText("Brelloq 节拍");
  label->SetFontSize(16);
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
}

TEST(UiRender, ACanvasOfTextsAndImagesMatchesItsReferencePicture) {
  engine::Engine engine({.headless = true, .width = 160, .height = 96});
  ASSERT_NE(engine.renderer(), nullptr);
  auto* root = engine::GameObject::Create("Canvas");
  root->AddComponent<engine::Canvas>();
  BuildScene(root);
  engine.Step();
  SDL_Surface* shot = engine.renderer()->ReadPixels();
  // Font rasterisers differ slightly between versions; shapes and colours may not.
  testsupport::ExpectMatchesReference(shot, kReference);
  SDL_FreeSurface(shot);
}

TEST(UiRender, AMissingSpriteShowsThePlaceholderAndIsLogged) {
  engine::Engine engine({.headless = true, .width = 64, .height = 64});
  // Must exist before SetSprite, or the message about the missing sprite could be logged unheard.
  testsupport::LogCapture log;
  auto* root = engine::GameObject::Create("Canvas");
  root->AddComponent<engine::Canvas>();
  auto* image = Place("missing", root, {0, 0, 64, 64})->gameObject()->AddComponent<engine::Image>();
  image->SetSprite("sprites/does-not-exist");
  engine.Step();
  EXPECT_TRUE(image->sprite->placeholder);
  EXPECT_TRUE(log.Contains("sprite not found: sprites/does-not-exist"));
  SDL_Surface* shot = engine.renderer()->ReadPixels();
  const auto* p = static_cast<const uint8_t*>(shot->pixels);  // top left square of the checker
  EXPECT_EQ(p[0], 0);
  // Row 40 of 64 lies in the lower half, which starts at 32. The step is the surface's pitch,
  // since a row may take more bytes than its pixels need.
  const auto* q = p + 40 * shot->pitch;  // one square (half the picture) down: magenta
  EXPECT_EQ(q[0], 255);
  EXPECT_EQ(q[2], 255);
  SDL_FreeSurface(shot);
}

}  // namespace
