/*
 * Builds the view's objects in code and registers a factory for each under a template name, by
 * which they are instantiated. Register binds the names to the Make functions and some small
 * lambdas, which share Art, Sprite and Sparkles for pictures and particle bursts. Several
 * factories switch the new object off, add and wire its components, then switch it on, so that
 * nothing wakes with half its parts. Register has to run before the first instantiation; repeated
 * calls do nothing while the registrations stand.
 */
#include "gameplay/view/ViewTemplates.h"

#include <memory>
#include <string>

#include "core/levels/TileType.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/anim/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/Rigidbody2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIButton.h"
#include "gameplay/view/ArtImage.h"
#include "gameplay/view/Ball.h"
#include "gameplay/view/BallCurves.h"
#include "gameplay/view/BallSpriteAnimation.h"
#include "gameplay/view/Checkpoint.h"
#include "gameplay/view/FaceImage.h"
#include "gameplay/view/Firework.h"
#include "gameplay/view/Pickup.h"
#include "gameplay/view/Shields.h"
#include "gameplay/view/SplashController.h"
#include "gameplay/view/StartMachine.h"
#include "gameplay/view/StartMachineAnimationController.h"
#include "gameplay/view/Tile.h"

namespace gameplay {

using core::TileType;
using engine::GameObject;
using engine::Vector2;

namespace {

constexpr float kTop = ViewTemplates::kTileTop;
constexpr const char* kTiles = "art/tiles/";

// The pivot is the point of the picture that lands on offset, given as shares of its size: {0.5,
// 1} is the middle of the top edge, {0.5, 0} the middle of the bottom edge.
ArtImage Art(const std::string& name, Vector2 size, Vector2 offset, Vector2 pivot = {0.5f, 0.5f}) {
  ArtImage image;
  image.art = name;
  image.size = size;
  image.offset = offset;
  image.pivot = pivot;
  return image;
}

// A picture on its own object.
ArtSprite* Sprite(GameObject* parent, const std::string& name, const std::string& art, Vector2 size,
                  Vector2 position, int sortingOrder, Vector2 pivot = {0.5f, 0.5f}) {
  // The object's position places the picture, whose own offset stays zero, so moving the object
  // moves the picture and its children together.
  auto* object = GameObject::Create(name, parent);
  object->transform().SetLocalPosition(position);
  auto* sprite = object->AddComponent<ArtSprite>();
  sprite->image = Art(art, size, {0, 0}, pivot);
  sprite->sortingOrder = sortingOrder;
  return sprite;
}

// A one-shot burst that waits to be played, since playOnAwake is off. Speeds spread from half to
// full: count 10 and speed 160 give ten sparks at 80 to 160, with room for 20, so a second burst
// can overlap the first. Callers may overwrite fields afterwards.
engine::ParticleSystem* Sparkles(GameObject* parent, engine::Color color, int count, float speed,
                                 int sortingOrder) {
  auto* object = GameObject::Create("Particle", parent);
  auto* p = object->AddComponent<engine::ParticleSystem>();
  p->playOnAwake = false;
  p->loop = false;
  p->duration = 0.6f;
  p->bursts = {{0, count}};
  p->startLifetime = {0.35f, 0.6f};
  p->startSpeed = {speed * 0.5f, speed};
  p->startSize = {8, 16};
  p->endSize = 0.3f;
  p->startColor = color;
  p->endColor = {1, 1, 1, 0};
  p->gravityModifier = 0;
  p->radius = 6;
  p->maxParticles = count * 2;
  p->sortingOrder = sortingOrder;
  return p;
}

std::shared_ptr<const Tile::ColumnArt> ColumnPieces() {
  static const auto art = std::make_shared<const Tile::ColumnArt>(
      Tile::ColumnArt{std::string(kTiles) + "column_single", std::string(kTiles) + "column_cap",
                      std::string(kTiles) + "column_body", std::string(kTiles) + "column_foot"});
  return art;
}

// The decoration of a type sitting on the tile's top face (pivot at the face's top edge).
ArtImage OnFace(const std::string& art) {
  return Art(std::string(kTiles) + art, {100, 45}, {0, kTop}, {0.5f, 1});
}

// Sets up the parts a plain tile has, then lets the switch change them by type; a type without a
// case keeps the plain look. The parts are only described here, and Tile draws them.
GameObject* MakeTile(GameObject* parent, TileType type) {
  auto* object = GameObject::Create("Tile." + std::string(core::TileTypeName(type)), parent);
  auto* tile = object->AddComponent<Tile>();
  tile->columnArt = ColumnPieces();
  tile->cylinderSprite = Art(std::string(kTiles) + "column", {100, 45}, {0, kTop});
  // Centred near the face's middle and larger than it: it reaches 15 above the 45 high face, 14
  // below it and 12 out on each side.
  tile->glowSprites.push_back(Art(std::string(kTiles) + "glow", {124, 74}, {0, kTop - 22}));
  tile->crackSprite = OnFace("glass_crack");
  tile->crackSprite.visible = false;
  tile->glassSprite.visible = false;
  switch (type) {
    case TileType::Start:
      tile->decorations.push_back(OnFace("start"));
      break;
    case TileType::End:
      tile->decorations.push_back(OnFace("end"));
      break;
    case TileType::Spike:
      // The pivot is at the bottom, so the spikes rise from kTop - 2 to kTop + 38, with their feet
      // sunk 2 into the tile.
      tile->decorations.push_back(Art(std::string(kTiles) + "spikes", {84, 40}, {0, kTop - 2}, {0.5f, 0}));
      break;
    case TileType::CeilingSpike:
      // A slab hanging from above, its spikes pointing down at the ball's head.
      tile->hasCylinder = false;
      // The slab spans kTop to kTop + 45, and the spikes hang from kTop + 2 down to kTop - 38,
      // overlapping it by 2. As a colorable sprite the slab still takes the colours that Colorize
      // gives a column.
      tile->colorableSprites.push_back(
          Art(std::string(kTiles) + "column_single", {100, 45}, {0, kTop + 45}, {0.5f, 1}));
      tile->decorations.push_back(
          Art(std::string(kTiles) + "ceiling_spikes", {84, 40}, {0, kTop + 2}, {0.5f, 1}));
      // The glow follows the slab, whose middle lies 22.5 above kTop, not below it.
      tile->glowSprites.back().offset = {0, kTop + 22};
      break;
    case TileType::Spring:
      tile->decorations.push_back(Art(std::string(kTiles) + "spring", {64, 50}, {0, kTop - 3}, {0.5f, 0}));
      break;
    case TileType::SpringTarget:
      tile->decorations.push_back(OnFace("spring_target"));
      break;
    case TileType::MovingFromRight:
    case TileType::MovingFromLeft:
      // Without a column the block is one picture, tinted through colorableSprites. The arrows
      // point the way it travels: from the right means to the left.
      tile->hasCylinder = false;
      tile->colorableSprites.push_back(OnFace("column_single"));
      tile->decorations.push_back(OnFace(type == TileType::MovingFromRight ? "arrows_left" : "arrows_right"));
      break;
    case TileType::Grow1:
    case TileType::Grow2:
    case TileType::Shrink1:
    case TileType::Shrink2:
      tile->beautifySeparator = true;
      tile->decorations.push_back(OnFace(type == TileType::Grow1     ? "grow1"
                                         : type == TileType::Grow2   ? "grow2"
                                         : type == TileType::Shrink1 ? "shrink1"
                                                                     : "shrink2"));
      break;
    case TileType::GlassBreak:
    case TileType::GlassSafe:
      tile->hasCylinder = false;
      // Replaces the whole image, which also lifts the visible = false set above.
      tile->glassSprite = OnFace(type == TileType::GlassBreak ? "glass" : "glass_safe");
      if (type == TileType::GlassBreak) {
        tile->crackParticle = Sparkles(object, {0.86f, 0.95f, 1, 1}, 10, 160, 3);
        tile->crackParticle->transform().SetLocalPosition({0, kTop - 20});
      }
      break;
    case TileType::TubeEntrance:
      tile->decorations.push_back(OnFace("tube_entrance"));
      break;
    case TileType::Tube:
      tile->hasCylinder = false;
      // Spans kTop + 62 down to kTop - 18. With glowSprites emptied below, Glow still stores its
      // state but has no picture to show.
      tile->decorations.push_back(Art(std::string(kTiles) + "tube", {100, 80}, {0, kTop + 62}, {0.5f, 1}));
      tile->glowSprites.clear();
      break;
    default:
      break;
  }
  return object;
}

GameObject* MakePickup(GameObject* parent, bool coin) {
  auto* object = GameObject::Create(coin ? "Pickup.Coin" : "Pickup.Point", parent);
  // Built switched off, so that the pickup wakes with its parts in place.
  object->SetActive(false);
  auto* pickup = object->AddComponent<Pickup>();
  pickup->sortingOrder = 5;
  pickup->pickupGraphics =
      Art(coin ? "art/pickups/coin" : "art/pickups/point", coin ? Vector2{44, 44} : Vector2{38, 38}, {0, 12});
  pickup->pickupParticle =
      Sparkles(object, coin ? engine::Color{1, 0.8f, 0.25f, 1} : engine::Color{0.5f, 0.94f, 1, 1},
               coin ? 16 : 10, 220, 6);
  pickup->pickupParticle->transform().SetLocalPosition({0, 12});
  object->SetActive(true);
  return object;
}

GameObject* MakeCheckpointMarker(GameObject* parent) {
  auto* object = GameObject::Create("CheckpointMarker", parent);
  object->SetActive(false);
  Sprite(object, "Pole", std::string(kTiles) + "flag_pole", {12, 120}, {34, kTop}, 2, {0.5f, 0});
  auto* flag = Sprite(object, "Flag", std::string(kTiles) + "flag_idle", {50, 34}, {38, 22}, 2, {0, 0.5f});
  // A child of the flag at the same spot and one order higher, so it covers the idle flag once
  // switched on and moves with it.
  auto* lit =
      Sprite(flag->gameObject(), "Lit", std::string(kTiles) + "flag_lit", {50, 34}, {0, 0}, 3, {0, 0.5f});
  lit->gameObject()->SetActive(false);
  auto* marker = object->AddComponent<Checkpoint>();
  marker->animator = object->AddComponent<engine::Animator>("animators/Checkpoint");
  marker->particle = Sparkles(object, {1, 0.92f, 0.2f, 1}, 18, 260, 4);
  marker->particle->transform().SetLocalPosition({40, 70});
  object->SetActive(true);
  return object;
}

GameObject* MakeBall(GameObject* parent) {
  auto* object = GameObject::Create("Ball", parent);
  object->SetActive(false);
  auto* imageObject = GameObject::Create("BallImage", object);
  imageObject->transform().SetLocalPosition({0, ViewTemplates::kFaceCentre});
  auto* face = imageObject->AddComponent<FaceImage>();
  face->size = {ViewTemplates::kFaceSize, ViewTemplates::kFaceSize};
  face->sortingOrder = 10;
  imageObject->AddComponent<BallSpriteAnimation>();
  imageObject->AddComponent<engine::Animator>("animators/Ball");
  // One order below the face's 10 and a child of the image object, so the glow stays behind the
  // face and follows it. Alpha 0 keeps it unseen until something raises it.
  auto* glow = Sprite(imageObject, "Glow", "art/fx/ball_glow", {130, 130}, {0, -6}, 9);
  glow->image.alpha = 0;
  object->AddComponent<Ball>();
  object->SetActive(true);
  return object;
}

GameObject* MakeCurves(GameObject* parent) {
  auto* object = GameObject::Create("Curves", parent);
  object->SetActive(false);
  // The curves are read while the object is still off, so they are ready when it wakes.
  object->AddComponent<BallCurves>()->ReadFrom();
  object->SetActive(true);
  return object;
}

GameObject* MakeSplash(GameObject* parent) {
  auto* object = GameObject::Create("BallSplash", parent);
  object->SetActive(false);
  auto* splash = object->AddComponent<SplashController>();
  splash->main = Sprite(object, "Main", "art/fx/splash_main", {156, 104}, {0, 6}, 8);
  splash->small = Sprite(object, "Small", "art/fx/splash_small", {156, 104}, {0, 6}, 8);
  splash->particle = Sparkles(object, {1, 1, 1, 0.9f}, 12, 240, 8);
  // Overrides the setting from Sparkles so that the burst starts with the splash. It has to be set
  // while the object is still off, before the particle system wakes.
  splash->particle->playOnAwake = true;
  object->AddComponent<engine::Animator>("animators/Splash");
  object->SetActive(true);
  return object;
}

GameObject* MakeMachine(GameObject* parent) {
  auto* object = GameObject::Create("StartMachine", parent);
  object->SetActive(false);
  auto* machine = object->AddComponent<StartMachine>();
  // The animator sits on a child, so the animation can move the picture without disturbing the
  // root, which SpawnMachine places on the cell.
  auto* animated = GameObject::Create("Animated", object);
  auto* body = animated->AddComponent<ArtSprite>();
  body->image = Art("art/props/machine", {170, 300}, {0, 46}, {0.5f, 0});
  body->sortingOrder = 11;
  // Goes on the same object as the animator, because the animation's event reaches it as a message
  // there.
  animated->AddComponent<StartMachineAnimationController>();
  machine->animator = animated->AddComponent<engine::Animator>("animators/StartMachine");
  machine->dropAnimationTime = 0.8f;
  object->SetActive(true);
  return object;
}

GameObject* MakeBackgroundParticles(GameObject* parent) {
  auto* object = GameObject::Create("BackgroundParticles", parent);
  auto* p = object->AddComponent<engine::ParticleSystem>();
  p->loop = true;
  p->duration = 10;
  p->bursts.clear();
  // At 5 a second and lifetimes of up to 9, at most about 45 are alive at once, below the cap of
  // 60.
  p->rateOverTime = 5;
  p->startLifetime = {6, 9};
  p->startSpeed = {6, 18};
  p->startSize = {5, 12};
  p->endSize = 0.4f;
  p->startColor = {1, 0.97f, 0.92f, 0.45f};
  p->endColor = {1, 1, 1, 0};
  p->shape = engine::ParticleSystem::Shape::Circle;
  p->radius = 1100;
  p->worldSpace = false;
  p->maxParticles = 60;
  p->sortingOrder = -800;
  return object;
}

GameObject* MakeShieldBreak(GameObject* parent, int variant) {
  auto* object = GameObject::Create("ShieldBreak", parent);
  object->SetActive(false);
  auto* burst = object->AddComponent<ShieldBreak>();
  for (int i = 0; i < 5; ++i) {
    // Each variant uses all five shards but starts at another one: variant 1 gives 2, 3, 4, 5, 1
    // and variant 3 gives 4, 5, 1, 2, 3.
    const int shard = (i + variant) % 5 + 1;
    auto* part = Sprite(object, "Shard", "art/fx/shield_shard" + std::to_string(shard), {26, 26}, {0, 0}, 30);
    part->space = engine::RenderSpace::Screen;
    auto* body = part->gameObject()->AddComponent<engine::Rigidbody2D>();
    body->gravityScale = 90;  // pixels: a fall that shows
    body->drag = 0.5f;
    burst->shieldParts.emplace_back(part);
  }
  burst->multiplier = 220 + 40 * variant;
  burst->isRotating = true;
  object->SetActive(true);
  return object;
}

// The value goes into shieldValue and the object's name and does not change the look. The parts
// stack by sorting order: circle 20, button 21, check mark and coin 22. Each picture is given
// screen space separately, as Sprite does not set it.
GameObject* MakeShieldToggle(GameObject* parent, int value) {
  auto* rect = engine::RectTransform::Create("ShieldToggle." + std::to_string(value), parent);
  auto* object = rect->gameObject();
  object->SetActive(false);
  rect->SetSizeDelta({150, 170});
  auto* toggle = object->AddComponent<engine::Toggle>();
  auto* look = object->AddComponent<ShieldToggleGraphics>();
  look->shieldValue = value;
  look->circleGraphics = Sprite(object, "Circle", "art/ui/pack_circle", {120, 120}, {0, 20}, 20);
  look->circleGraphics->space = engine::RenderSpace::Screen;
  look->normalCircleSprite = "art/ui/pack_circle";
  look->activeCircleSprite = "art/ui/pack_circle_active";
  look->useButtonBaseGraphics = Sprite(object, "UseButton", "art/ui/pill", {130, 44}, {0, -62}, 21);
  look->useButtonBaseGraphics->space = engine::RenderSpace::Screen;
  look->normalUseButtonSprite = look->activeUseButtonSprite = "art/ui/pill";
  look->normalColor = {0.42f, 0.4f, 0.55f, 1};
  look->activeColor = {0.18f, 0.8f, 0.8f, 1};
  auto* check = Sprite(object, "Check", "art/ui/check", {36, 36}, {0, -62}, 22);
  check->space = engine::RenderSpace::Screen;
  look->useButtonCheckGraphics = check->gameObject();
  check->gameObject()->SetActive(false);
  auto* coins = engine::RectTransform::Create("Coins", object)->gameObject()->AddComponent<engine::Text>();
  coins->SetFontSize(30);
  coins->SetAlignment(engine::TextAnchor::MiddleCenter);
  look->coinsText = coins;
  auto* coinIcon = Sprite(object, "Coin", "art/pickups/coin", {30, 30}, {-46, -62}, 22);
  coinIcon->space = engine::RenderSpace::Screen;
  look->coin = coinIcon->gameObject();
  look->shieldAnimator = object->AddComponent<engine::Animator>("animators/ShieldToggle");
  (void)toggle;
  object->SetActive(true);
  return object;
}

bool g_registered = false;

}  // namespace

// The sizes repeat those in the templates: machine 170 by 300, splash 156 by 104, glow 130 by 130,
// shine 420 by 420. Change both places together, or the warmed pictures will not have the size
// that is drawn.
void ViewTemplates::WarmEndOfRun(engine::Renderer& renderer, const engine::Camera* camera) {
  for (const ArtImage& image :
       {Art("art/fx/end_shine", {420, 420}, {}), Art("art/props/machine", {170, 300}, {}),
        Art("art/fx/splash_main", {156, 104}, {}), Art("art/fx/splash_small", {156, 104}, {}),
        Art("art/fx/ball_glow", {130, 130}, {})})
    ArtDraw::Warm(renderer, camera, engine::RenderSpace::World, image);
}

// The flag alone would still say yes after the registry was emptied; asking for Tile.Basic as well
// lets Register fill it again.
bool ViewTemplates::Registered() {
  return g_registered && engine::Templates::Has("Tile.Basic");
}

void ViewTemplates::Register() {
  if (Registered()) return;
  g_registered = true;
  // Walks the enum by value, so it needs Basic to Tube to be consecutive; a type added outside
  // that range would get no template here. The lambda captures type by value because it runs after
  // the loop has moved on.
  for (int32_t v = static_cast<int32_t>(TileType::Basic); v <= static_cast<int32_t>(TileType::Tube); ++v) {
    const auto type = static_cast<TileType>(v);
    engine::Templates::Register("Tile." + std::string(core::TileTypeName(type)),
                                [type](GameObject* parent) { return MakeTile(parent, type); });
  }
  engine::Templates::Register("Pickup.Point", [](GameObject* p) { return MakePickup(p, false); });
  engine::Templates::Register("Pickup.Coin", [](GameObject* p) { return MakePickup(p, true); });
  engine::Templates::Register("CheckpointMarker", MakeCheckpointMarker);
  engine::Templates::Register("SpringDot", [](GameObject* p) {
    return Sprite(p, "SpringDot", std::string(kTiles) + "spring_dot", {26, 26}, {-30, kTop - 16}, 1)
        ->gameObject();
  });
  engine::Templates::Register("EndShine", [](GameObject* p) {
    return Sprite(p, "EndShine", "art/fx/end_shine", {420, 420}, {0, 10}, -1)->gameObject();
  });
  engine::Templates::Register("RecordMarker", [](GameObject* p) {
    auto* object = GameObject::Create("RecordMarker", p);
    auto* marker = object->AddComponent<RecordMarker>();
    marker->image = Art("art/fx/record_marker", {40, 50}, {-34, kTop}, {0.5f, 0});
    marker->minColor = {1, 0.79f, 0.24f, 1};
    marker->maxColor = {1, 0.97f, 0.92f, 1};
    marker->sortingOrder = 2;
    return object;
  });
  engine::Templates::Register("Ball", MakeBall);
  engine::Templates::Register("BallCurves", MakeCurves);
  engine::Templates::Register("BallSplash", MakeSplash);
  engine::Templates::Register("StartMachine", MakeMachine);
  engine::Templates::Register("BackgroundParticles", MakeBackgroundParticles);
  // A firework for a screen's canvas: a burst of sparks in screen pixels, replayed at random
  // places while it is shown.
  engine::Templates::Register("Firework", [](GameObject* p) {
    auto* object = GameObject::Create("Firework", p);
    object->SetActive(false);
    // Sparkles gives a burst without gravity; the lines below turn it into larger, longer-lived
    // sparks that fall, measured in screen pixels. Its maxParticles stays at 80, twice the 40 of
    // one burst.
    auto* burst = Sparkles(object, {1, 0.85f, 0.35f, 1}, 40, 420, 50);
    burst->space = engine::RenderSpace::Screen;
    burst->startSize = {10, 22};
    burst->gravityModifier = 60;
    burst->startLifetime = {0.6f, 1.0f};
    burst->duration = 1.0f;
    object->AddComponent<Firework>()->particle = burst;
    object->SetActive(true);
    return object;
  });
  // The number in the name is the one the builder gets: ShieldBreak.2 makes variant 2 and
  // ShieldToggle.2 has value 2. i is captured by value, since the loop variable is gone when a
  // factory runs.
  for (int i = 1; i <= 3; ++i) {
    engine::Templates::Register("ShieldBreak." + std::to_string(i),
                                [i](GameObject* p) { return MakeShieldBreak(p, i); });
    engine::Templates::Register("ShieldToggle." + std::to_string(i),
                                [i](GameObject* p) { return MakeShieldToggle(p, i); });
  }
}

}  // namespace gameplay
