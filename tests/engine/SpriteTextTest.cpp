/*
 * Tests sprite loading, text formatting and drawing, and keyboard text entry against real engine
 * objects. The fixture points the asset roots at a temporary folder, so a test can write PNG or
 * JSON files there and load them back by a name without extension. Asset roots, caches, registered
 * sprites and input state are static, so what one test changes has to be put back before the next
 * one runs. The last test uses no assets and feeds hand-made SDL events straight into the input
 * code.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/AppPaths.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/render/Font.h"
#include "engine/render/PixelTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFormat.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

std::vector<std::string> Names(const std::vector<engine::SpritePtr>& frames) {
  std::vector<std::string> out;
  for (const auto& f : frames) out.push_back(f->name);
  return out;
}

// ASSERT_TRUE needs a function that returns void, and a failure leaves only this helper; the
// calling test runs on.
void WritePng(const std::filesystem::path& file, int w, int h) {
  engine::PixelTexture t(w, h);
  t.Fill({1, 1, 1, 1});
  ASSERT_TRUE(t.SavePng(file));
}

class SpriteTextTest : public ::testing::Test {
 protected:
  // The engine_ member is built before SetUp runs, so the roots change under a live engine. The
  // cache is cleared after the switch so that nothing found under the old roots answers for a name
  // in the temporary folder.
  void SetUp() override {
    roots_ = engine::AppPaths::AssetRoots();
    engine::AppPaths::SetAssetRoots({folder_.path()});
    engine::Resources::ClearCache();
  }
  void TearDown() override {
    engine::AppPaths::SetAssetRoots(roots_);
    engine::Resources::ClearCache();
    engine::Sprites::Clear();
  }
  testsupport::TempFolder folder_;
  std::vector<std::filesystem::path> roots_;
  engine::Engine engine_{{.headless = true, .width = 64, .height = 64}};
};

TEST_F(SpriteTextTest, FramesOfASheetComeInNameOrderFromAFolderADescriptionOrTheProgram) {
  std::filesystem::create_directories(folder_ / "faces/Blob");
  // Plain string order would put blob_10 before blob_2; the numbers in the names have to be
  // compared as numbers.
  for (const char* name : {"blob_10", "blob_2", "blob_1", "blob_3"})
    WritePng(folder_ / "faces/Blob" / (std::string(name) + ".png"), 4, 4);
  EXPECT_EQ(Names(engine::Sprites::LoadAll("faces/Blob")),
            (std::vector<std::string>{"blob_1", "blob_2", "blob_3", "blob_10"}));

  WritePng(folder_ / "sheet.png", 16, 8);
  // The temporary stream closes at the end of this statement, so the file is complete before
  // LoadAll reads it. Frame b is listed first, so the order a, b below can only come from sorting.
  std::ofstream(folder_ / "faces/Kit.json")
      << R"({"texture": "sheet", "frames": [{"name": "b", "x": 8, "y": 0, "w": 8, "h": 8},
                                            {"name": "a", "x": 0, "y": 0, "w": 8, "h": 8}]})";
  const auto kit = engine::Sprites::LoadAll("faces/Kit");
  ASSERT_EQ(Names(kit), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(kit[1]->rect, (engine::Rect{8, 0, 8, 8}));
  EXPECT_EQ(kit[1]->texture, kit[0]->texture) << "one texture for the whole sheet";

  auto drawn = std::make_shared<engine::Sprite>();
  drawn->name = "made";
  engine::Sprites::Register("faces/Made", {drawn});
  EXPECT_EQ(engine::Sprites::Load("faces/Made"), drawn);

  testsupport::LogCapture log;
  // A missing set of frames gives an empty list and a log line, while a single Load still returns
  // a sprite, marked as a placeholder.
  EXPECT_TRUE(engine::Sprites::LoadAll("faces/None").empty());
  EXPECT_TRUE(engine::Sprites::Load("../outside")->placeholder) << "names never leave the asset roots";
  EXPECT_TRUE(log.Contains("sprite frames not found: faces/None"));
}

TEST_F(SpriteTextTest, TextsFillInTheirArgumentsAndSwapFacesWithoutLosingTheirText) {
  EXPECT_EQ(engine::Format("Stage {0} of {1}", 3, 9), "Stage 3 of 9");
  EXPECT_EQ(engine::Format("{1}-{0}-{1} {2}", "a", 1.5, true), "1.5-a-1.5 True");
  EXPECT_EQ(engine::Format("{0} {1} {x}", 7), "7 {1} {x}") << "missing arguments stay visible";

  auto* root = engine::GameObject::Create("Canvas");
  root->AddComponent<engine::Canvas>();
  auto* rt = engine::RectTransform::Create("label", root);
  rt->Stretch();
  auto* text = rt->gameObject()->AddComponent<engine::Text>();
  text->SetText("节拍");
  text->SetFontSize(20);
  text->color = {0, 1, 0, 1};
  const engine::Vector2 before = text->renderedSize();
  EXPECT_GT(before.x, 0);

  testsupport::LogCapture log;
  static int run = 0;  // a miss is logged once per name and process
  // When the test is repeated in one process the name goes from fonts/Missing0 to fonts/Missing1,
  // so each run has a fresh miss to log.
  const std::string missing = "fonts/Missing" + std::to_string(run++);
  text->SetFont(engine::Font::Load(missing));
  EXPECT_TRUE(log.Contains("font not found: " + missing));
  EXPECT_EQ(text->font(), engine::Font::Default());
  text->SetFontSize(40);
  EXPECT_GT(text->renderedSize().y, before.y);
  EXPECT_EQ(text->text(), "节拍");
  engine_.Step();
  SDL_Surface* shot = engine_.renderer()->ReadPixels();
  int green = 0;
  // Rows may be padded, so the row offset uses pitch and not w * 4: with w = 64, i = 130 is row 2,
  // column 2, at byte 2 * pitch + 8.
  for (int i = 0; i < shot->w * shot->h; ++i) {
    const auto* p =
        static_cast<const uint8_t*>(shot->pixels) + (i / shot->w) * shot->pitch + (i % shot->w) * 4;
    if (p[1] > 128 && p[0] < 64) ++green;
  }
  SDL_FreeSurface(shot);
  EXPECT_GT(green, 50) << "the text is drawn in its colour";
}

TEST(TextEntryKeys, WhileTypingSpaceAndBackspaceAreTextNotButtons) {
  engine::Engine engine{engine::EngineOptions{.render = false}};
  auto key = [](SDL_Keycode k) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    engine::Input::HandleEvent(e, 1280, 720);
  };
  engine::Input::BeginFrame();
  key(SDLK_BACKSPACE);
  EXPECT_TRUE(engine::Input::GetButtonDown(engine::Button::Back));
  // Forgets the Back press above, which would otherwise spoil the check that typing presses no
  // button.
  engine::Input::Reset();
  engine::Input::SetTextEntry(true);
  engine::Input::BeginFrame();
  key(SDLK_BACKSPACE);
  key(SDLK_SPACE);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::snprintf(text.text.text, sizeof(text.text.text), "%s", " x");
  engine::Input::HandleEvent(text, 1280, 720);
  EXPECT_FALSE(engine::Input::GetButtonDown(engine::Button::Back));
  EXPECT_FALSE(engine::Input::GetButtonDown(engine::Button::Jump));
  // The space key adds nothing by itself: the single space comes from the SDL_TEXTINPUT event,
  // while the backspace is taken from its key press.
  EXPECT_EQ(engine::Input::inputString(), "\b x");
  // Text entry is static state; left on, it would keep these keys from acting as buttons in later
  // tests.
  engine::Input::SetTextEntry(false);
}

}  // namespace
