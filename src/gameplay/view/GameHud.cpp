#include "gameplay/view/GameHud.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/anim/Animator.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/GameController.h"
#include "gameplay/view/ArtGraphic.h"
#include "gameplay/view/Shields.h"
#include "gameplay/view/StageInfo.h"

namespace gameplay {
namespace {
engine::RectTransform* Element(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                               engine::Vector2 position, engine::Vector2 size) {
  auto* rt = engine::RectTransform::Create(name, parent);
  rt->SetAnchors(anchor, anchor);
  rt->SetPivot({0.5f, 0.5f});
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
  return rt;
}

engine::Text* Label(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                    engine::Vector2 size, int fontSize, engine::Color color) {
  auto* text =
      Element(name, parent, {0.5f, 0.5f}, position, size)->gameObject()->AddComponent<engine::Text>();
  text->SetFontSize(fontSize);
  text->SetAlignment(engine::TextAnchor::MiddleCenter);
  text->color = color;
  return text;
}
}  // namespace

void GameHud::Build(engine::Scene& scene) {
  // Laid out for 1920 x 1080; the canvas scales with the window.
  const engine::Color paper = engine::Color::FromBytes(255, 248, 236);
  const engine::Color gold = engine::Color::FromBytes(255, 201, 60);

  auto* root = scene.CreateObject(kCanvasName);
  root->AddComponent<engine::CanvasScaler>();
  root->AddComponent<engine::Canvas>()->sortingOrder = 0;

  // The stage banner, a night plate at the top.
  auto* bannerRect = Element("StageInfo", root, {0.5f, 1}, {0, -120}, {560, 150});
  auto* banner = bannerRect->gameObject();
  banner->AddComponent<engine::CanvasGroup>();
  auto* plate = engine::RectTransform::Create("Plate", banner);
  plate->Stretch();
  plate->gameObject()->AddComponent<ArtGraphic>()->art = "art/ui/banner";
  auto* info = banner->AddComponent<StageInfo>();
  info->packNameText = Label("PackName", banner, {0, 40}, {500, 36}, 26, gold);
  // The middle line keeps clear of the plate's two dots: a longer caption (a tutorial's) is drawn
  // smaller to fit, and only past that takes a second line.
  info->stageNumberText = Label("StageNumber", banner, {0, 2}, {430, 130}, 48, paper);
  info->stageNumberText->SetBestFitMinSize(28);
  info->triesText = Label("Tries", banner, {0, -42}, {500, 34}, 26, {paper.r, paper.g, paper.b, 0.8f});
  info->animator = banner->AddComponent<engine::Animator>("animators/StageInfo");

  // Spent shields burst from the in-game display's shield counter: this sits where it stands.
  auto* counterRect = Element("ShieldCounter", root, {0, 1}, {120, -210}, {120, 120});
  auto* counter = counterRect->gameObject()->AddComponent<ShieldCounter>();
  counter->shieldBreakPrefab = {"ShieldBreak.1", "ShieldBreak.2", "ShieldBreak.3"};
}

}  // namespace gameplay
