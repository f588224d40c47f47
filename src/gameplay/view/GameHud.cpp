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

void ShieldCount::Start() {
  Refresh();
  if (auto* game = GameController::Instance()) {
    refreshed_ = game->onRefreshShieldCounter.Subscribe([this] { Refresh(); });
    started_ = game->onGameStarted.Subscribe([this] { Refresh(); });
    initialized_ = game->onInitialized.Subscribe([this] { Refresh(); });
  }
}

void ShieldCount::Refresh() {
  auto* game = GameController::Instance();
  const auto* stats = game ? game->PlayStats() : nullptr;
  const int shields = stats ? stats->shields : 0;
  std::string text;
  if (shields > 0) {
    text = "x";
    text += std::to_string(shields);
  }
  if (count) count->SetText(text);
  if (icon) icon->color.a = shields > 0 ? 1.0f : 0.0f;
}

void GameHud::Build(engine::Scene& scene) {
  // Laid out for 1920 x 1080; the canvas scales with the window.
  auto px = [](float v) { return v; };
  auto font = [](int size) { return size; };
  const engine::Color paper = engine::Color::FromBytes(255, 248, 236);
  const engine::Color gold = engine::Color::FromBytes(255, 201, 60);

  auto* root = scene.CreateObject(kCanvasName);
  root->AddComponent<engine::CanvasScaler>();
  root->AddComponent<engine::Canvas>()->sortingOrder = 0;

  // The stage banner, a night plate at the top.
  auto* bannerRect = Element("StageInfo", root, {0.5f, 1}, {0, px(-120)}, {px(560), px(150)});
  auto* banner = bannerRect->gameObject();
  banner->AddComponent<engine::CanvasGroup>();
  auto* plate = engine::RectTransform::Create("Plate", banner);
  plate->Stretch();
  plate->gameObject()->AddComponent<ArtGraphic>()->art = "art/ui/banner";
  auto* info = banner->AddComponent<StageInfo>();
  info->packNameText = Label("PackName", banner, {0, px(40)}, {px(500), px(36)}, font(26), gold);
  info->stageNumberText = Label("StageNumber", banner, {0, px(2)}, {px(500), px(56)}, font(48), paper);
  info->triesText =
      Label("Tries", banner, {0, px(-42)}, {px(500), px(34)}, font(26), {paper.r, paper.g, paper.b, 0.8f});
  info->animator = banner->AddComponent<engine::Animator>("animators/StageInfo");

  // The shield counter at the top left; spent shields burst from it.
  auto* counterRect = Element("ShieldCounter", root, {0, 1}, {px(90), px(-90)}, {px(70), px(80)});
  auto* counter = counterRect->gameObject()->AddComponent<ShieldCounter>();
  counter->shieldBreakPrefab = {"ShieldBreak.1", "ShieldBreak.2", "ShieldBreak.3"};
  auto* iconRect = engine::RectTransform::Create("Icon", counterRect->gameObject());
  iconRect->Stretch();
  auto* icon = iconRect->gameObject()->AddComponent<ArtGraphic>();
  icon->art = "art/fx/shield";
  auto* shieldCount = counterRect->gameObject()->AddComponent<ShieldCount>();
  shieldCount->icon = icon;
  shieldCount->count =
      Label("Count", counterRect->gameObject(), {px(70), 0}, {px(90), px(50)}, font(34), paper);
}

}  // namespace gameplay
