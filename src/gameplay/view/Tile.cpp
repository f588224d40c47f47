/*
 * Draws one course cell from layered pictures and steps its short animations. MoveTo, Grow and
 * FallDown record a start time and targets, while Boing dips at once and leaves the rise for
 * later; each then calls Wake to join the level's list. Animate turns the time into a position and
 * column height, and returns false when the tile can leave the list. Initialize picks the first
 * look and records the rest position that MoveTo and Revert measure from, so it must run while the
 * tile stands at rest.
 */
#include "gameplay/view/Tile.h"

#include <SDL_render.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/levels/LaneCalculator.h"
#include "core/logging/Logger.h"
#include "core/registries/Database.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "gameplay/GameController.h"
#include "gameplay/RunConfig.h"
#include "gameplay/RunSave.h"
#include "gameplay/view/Checkpoint.h"
#include "gameplay/view/Level.h"
#include "gameplay/view/Pickup.h"
#include "gameplay/view/ViewQuality.h"

namespace gameplay {

using core::TileType;

namespace {
constexpr double kMoveTime = 0.12;
constexpr double kGrowTime = 0.12;
constexpr double kBoingTime = 0.07;
constexpr float kBoingDepth = 4;
constexpr double kFallTime = 0.5;
constexpr float kFallDistance = 750;

engine::Color PaletteColor(core::ColorType type) {
  if (auto* db = core::Database::Instance()) return db->GetColor(type);
  return {0.62f, 0.64f, 0.7f, 1};
}

float Progress(double now, double start, double duration) {
  return static_cast<float>(std::clamp((now - start) / duration, 0.0, 1.0));
}
}  // namespace

bool Tile::shown() const {
  return gameObject() && gameObject()->activeInHierarchy();
}

void Tile::SetLevel(Level* level) {
  level_ = level;
}

bool Tile::animating() const {
  return move_.running || grow_.running || fall_.running || boingDown_;
}

// queued_ keeps the tile from entering the level's list twice when a second animation starts
// during the first. Without a level nothing is queued and the flag stays false, so a later call
// can try again.
void Tile::Wake() {
  if (queued_) return;
  Level* level = level_.get();
  if (!level) return;
  queued_ = true;
  level->AddAnimating(this);
}

void Tile::Initialize(bool isInEditor, int32_t tilesInOneLane) {
  SetupPickup(isInEditor);
  if (crackParticle) crackParticle->gameObject()->SetActive(false);
  if (breakParticle) breakParticle->gameObject()->SetActive(false);
  crackSprite.tint = engine::Color::White();
  crackSprite.alpha = 0;
  glassSprite.alpha = 1;
  Glow(false);
  if (isInEditor)
    Colorize(PaletteColor(core::LaneCalculator::GetColorForHeight(position().height, tilesInOneLane)));
  else
    Colorize(PaletteColor(core::ColorType::TileNeutral));
  for (const auto& o : onlyInEditor)
    if (o) o->SetActive(isInEditor);
  if (type() == TileType::Checkpoint) {
    // Revert runs Initialize again, so the old marker goes first; otherwise two would stand on the
    // tile.
    if (checkpoint) engine::GameObject::DestroyImmediate(checkpoint->gameObject());
    const std::string name = core::Database::Instance() ? core::Database::Instance()->checkpointPrefab : "";
    if (!name.empty() && engine::Templates::Has(name)) {
      auto* marker = engine::Templates::Instantiate(name, gameObject());
      marker->transform().SetLocalPosition({0, 0});
      marker->transform().SetLocalScale({1, 1});
      checkpoint = marker->GetComponent<Checkpoint>();
    }
  }
  if (animator) animator->SetEnabled(ViewQuality::Current().animateTiles);
  originalLocalPosition = transform().localPosition();
}

// Leaves the tile with a fresh pickup or none. In a run, a coin saved as collected and any pickup
// at one of the checkpoint's collected points are dropped; the editor drops none. The template is
// instantiated only when no pickup object exists yet, so a second set-up reuses one that was not
// taken.
void Tile::SetupPickup(bool isInEditor) {
  if (!data || !data->pickupData) return;
  if (!isInEditor) {
    auto* game = GameController::Instance();
    bool hidden = false;
    if (game && data->pickupData->type == core::PickupType::Coin) {
      if (game->IsNormalStage())
        hidden = RunSave::IsCoinCollected(game->stageData->levelPackNumber, game->stageData->levelNumber,
                                          position());
      else if (game->IsDailyChallenge())
        hidden = RunSave::IsDailyCoinCollected(position());
    }
    if (game && game->checkpointData)
      for (const auto& p : game->checkpointData->pointsCollected)
        if (p == position()) hidden = true;
    if (hidden) {
      if (pickup) engine::GameObject::DestroyImmediate(pickup->gameObject());
      return;
    }
  }
  if (!pickup) {
    auto* db = core::Database::Instance();
    const std::string name = db ? db->GetPickupPrefab(data->pickupData->type) : "";
    if (name.empty() || !engine::Templates::Has(name)) return;
    auto* object = engine::Templates::Instantiate(name, gameObject());
    object->transform().SetLocalPosition({0, 0});
    pickup = object->GetComponent<Pickup>();
    if (!pickup) return;
  }
  pickup->gameObject()->SetActive(true);
  pickup->Setup(data->pickupData);
  data->pickupData->isPickedUp = false;
}

void Tile::Colorize(engine::Color c) {
  color_ = c;
  cylinderSprite.tint = c;
  for (auto& image : colorableSprites) image.tint = c;
  for (const auto& p : colorableParticles)
    if (p) p->startColor = {c.r, c.g, c.b, p->startColor.a};
}

void Tile::Glow(bool visible, engine::Color c) {
  glowVisible_ = visible;
  glowColor_ = c;
  for (auto& image : glowSprites) {
    image.visible = visible;
    image.tint = c;
  }
}

void Tile::SetCylinderSize(float width, float height) {
  if (!hasCylinder) return;
  cylinderSprite.size = {width, height};
  // Stored so that Revert can undo the changes Grow and Boing make to the height.
  originalCylinderSize = cylinderSprite.size;
}

void Tile::MoveTo(float offset) {
  if (!shown()) return;
  // Starts from the present offset, not from zero, so a new target during a move causes no jump:
  // with the rest x at 200 and the tile now at 230, MoveTo(0) runs from 30 to 0.
  move_ = {true, engine::Time::time(), transform().localPosition().x - originalLocalPosition.x, offset};
  Wake();
}

// The rise counts from the height at the call, unlike MoveTo, whose offset counts from the rest
// position. The top rises and the column lengthens by the same amount, so the foot stays in place.
void Tile::Grow(float offset) {
  if (!shown()) return;
  grow_ = {true, engine::Time::time(), 0, offset};
  growBaseY_ = transform().localPosition().y;
  growBaseHeight_ = cylinderSprite.size.y;
  Wake();
}

void Tile::Boing() {
  if (!shown() || type() == TileType::MovingFromRight || type() == TileType::MovingFromLeft) return;
  boingUntil_ = engine::Time::time() + kBoingTime;
  if (boingDown_) return;  // already down: only the wait starts again
  boingDown_ = true;
  // The top sinks by 4 and a stacked column is shortened by 4, so its foot does not move; a single
  // tile sinks whole. Animate adds the same amounts back, so the two places must agree.
  transform().Translate({0, -kBoingDepth});
  if (!single && hasCylinder) cylinderSprite.size.y -= kBoingDepth;
  Wake();
}

// The start may lie in the future by up to maxDelay. Until then Animate does not apply the fall
// but keeps the tile queued, since running is already true.
void Tile::FallDown(float maxDelay) {
  fall_ = {true, engine::Time::time() + engine::Random::Range(0.0f, maxDelay), 0, 0};
  fallStarted_ = false;
  Wake();
}

void Tile::Crack() {
  crackSprite.tint = engine::Color::White();
  crackSprite.alpha = 1;
  crackSprite.visible = true;
  if (crackParticle) {
    crackParticle->gameObject()->SetActive(true);
    crackParticle->Play();
  }
}

// The taken pickup moves to pickedUpPickup, which makes a second call do nothing and leaves Revert
// an object to destroy before SetupPickup builds a new one.
void Tile::DoPickup() {
  if (!pickup || !pickup->gameObject()->activeSelf()) return;
  pickup->DoPickup();
  pickedUpPickup = pickup;
  pickup.reset();
}

void Tile::ActivateCheckpoint() {
  core::Logger::Log("Checkpoint tile activated");
  Colorize(kCheckpointYellow);
  Glow(true, kCheckpointYellow);
  if (checkpoint) checkpoint->Activate();
}

// Order matters: position and column size go back before Initialize, which records the current
// position as the rest position. Clearing queued_ is needed too, as Wake returns early while it is
// set.
void Tile::Revert(bool isInEditor, int32_t tilesInOneLane) {
  if (pickedUpPickup) engine::GameObject::DestroyImmediate(pickedUpPickup->gameObject());
  pickedUpPickup.reset();
  move_ = grow_ = fall_ = {};
  boingDown_ = false;
  queued_ = false;  // the level dropped its list of running animations
  transform().SetLocalPosition(originalLocalPosition);
  if (hasCylinder) cylinderSprite.size = originalCylinderSize;
  Initialize(isInEditor, tilesInOneLane);
}

bool Tile::operator<(const Tile& other) const {
  const core::Position a = position(), b = other.position();
  return a.index != b.index ? a.index < b.index : a.height < b.height;
}

int Tile::CompareTo(const Tile& tile, const engine::Object* other) {
  const auto* t = dynamic_cast<const Tile*>(other);
  if (!t) throw std::invalid_argument("Hibás típus");
  return tile < *t ? -1 : *t < tile ? 1 : 0;
}

// The steps share p and run in a fixed order. A move sets x and y outright, so growth, the end of
// a dip and the fall must come after it, or their change of y would be lost.
bool Tile::Animate(double now) {
  engine::Vector2 p = transform().localPosition();
  if (move_.running) {
    const float t = Progress(now, move_.start, kMoveTime);
    p = {originalLocalPosition.x + move_.from + (move_.to - move_.from) * t, originalLocalPosition.y};
    if (t >= 1) move_.running = false;
  }
  if (grow_.running) {
    const float t = Progress(now, grow_.start, kGrowTime);
    p.y = growBaseY_ + grow_.to * t;
    if (hasCylinder) cylinderSprite.size.y = growBaseHeight_ + grow_.to * t;
    if (t >= 1) grow_.running = false;
  }
  // The small tolerance ends the dip on a step that misses boingUntil_ only by rounding, not one
  // step later.
  if (boingDown_ && now + 1e-7 >= boingUntil_) {
    boingDown_ = false;
    p.y += kBoingDepth;
    if (!single && hasCylinder) cylinderSprite.size.y += kBoingDepth;
  }
  if (fall_.running && now >= fall_.start) {
    if (!fallStarted_) {
      fallStarted_ = true;
      fall_.from = p.y;  // the height at the start of the fall
    }
    const float t = Progress(now, fall_.start, kFallTime);
    // Quadratic, so the fall speeds up: halfway through its 0.5 the tile is 187.5 down, at the end
    // 750.
    p.y = fall_.from - kFallDistance * t * t;
    if (now >= fall_.start + kFallTime) fall_.running = false;
  }
  transform().SetLocalPosition(p);
  queued_ = animating();
  return queued_;
}

// Pixel sizes are rounded before the pictures are requested, and the pieces are placed downwards
// from one rounded top edge. A size that comes to zero draws nothing.
void Tile::DrawColumn(engine::Renderer& renderer, const engine::Camera* camera) const {
  if (!hasCylinder || !columnArt || !cylinderSprite.visible) return;
  const float ppu = ArtDraw::PixelsPerUnit(camera, space);
  const auto& level = RunConfig::Level();
  const float width = cylinderSprite.size.x, height = cylinderSprite.size.y;
  if (width <= 0 || height <= 0) return;
  const int w = static_cast<int>(std::lround(width * ppu));
  const int capH = static_cast<int>(std::lround(level.smallHeight * ppu));
  const int bodyH = static_cast<int>(std::lround(level.spriteHeight * ppu));
  if (w <= 0 || capH <= 0 || bodyH <= 0) return;
  const engine::Vector2 topWorld = transform().TransformPoint(cylinderSprite.offset);
  const engine::Vector2 top =
      camera && space == engine::RenderSpace::World ? camera->WorldToScreenPoint(topWorld) : topWorld;
  const float left = std::round(top.x - static_cast<float>(w) / 2);
  const float topY = std::round(top.y);
  const float totalPx = height * ppu;
  // The body pieces are solid from edge to edge of their narrower picture: copied, not blended.
  const int bodyW = static_cast<int>(std::lround(width * kBodyShare * ppu));
  // At width 100 and one pixel per unit the body is 96 wide and inset by 2 on each side, while cap
  // and foot keep the full 100.
  const float bodyLeft = left + std::round((width * (1 - kBodyShare) / 2) * ppu);
  // y is the piece's top edge; the rectangle is given by its lower edge, hence y - h. A drawH of 0
  // means the texture's own height, unstretched. The tint is already in the texture, so it is
  // drawn with white. The body rows all share slot 2 of pieces_.
  auto piece = [&](int slot, const std::string& art, int asked, float y, float drawH) {
    const bool body = slot == 2;
    const engine::TexturePtr tex =
        ArtDraw::Texture(renderer, art, nullptr, cylinderSprite.tint, body ? bodyW : w, asked, pieces_[slot]);
    if (!tex) return;
    if (body) SDL_SetTextureBlendMode(tex->sdl(), SDL_BLENDMODE_NONE);
    const float h = drawH > 0 ? drawH : static_cast<float>(tex->height());
    renderer.DrawTextureRegion(*tex, nullptr,
                               {body ? bodyLeft : left, y - h, static_cast<float>(tex->width()), h},
                               engine::Color::White(), 0, false, false);
  };
  if (height <= level.smallHeight + 0.5f) {
    const bool exact = std::fabs(height - level.smallHeight) < 0.01f;
    piece(0, columnArt->single, capH, topY, exact ? 0 : totalPx);
    return;
  }
  // A top, then body pieces of one row each, the last one the foot; a column caught between two
  // whole heights (growing, dipping) stretches its pieces for those few frames.
  const int count =
      std::max(1, static_cast<int>(std::lround((height - level.smallHeight) / level.spriteHeight)));
  // Suppose smallHeight is 45, spriteHeight 40 and a unit one pixel. Height 125 leaves 80, exactly
  // two rows: one body and the foot. During a dip the height is 121, still two rows but only 76
  // pixels, so each is drawn 38 high.
  const float restPx = totalPx - static_cast<float>(capH);
  const bool exact = std::fabs(restPx - static_cast<float>(count * bodyH)) < 0.5f;
  piece(1, columnArt->cap, capH, topY, 0);
  const float start = topY - static_cast<float>(capH);
  for (int i = 0; i < count; ++i) {
    // Whole-pixel edges, so stretched pieces meet without a seam.
    const float step = exact ? static_cast<float>(bodyH) : restPx / static_cast<float>(count);
    const float y0 = start - std::round(step * static_cast<float>(i));
    const float y1 = start - std::round(step * static_cast<float>(i + 1));
    const bool foot = i == count - 1;
    piece(foot ? 3 : 2, foot ? columnArt->foot : columnArt->body, bodyH, y0, exact ? 0 : y0 - y1);
  }
}

// Sizes use the same rounding as DrawColumn, since a raster of another size would not be the one
// it asks for.
void Tile::Warm(engine::Renderer& renderer, const engine::Camera* camera) {
  const float ppu = ArtDraw::PixelsPerUnit(camera, space);
  const auto& level = RunConfig::Level();
  // The colours a run paints tiles in: neutral, the four lanes, a lit checkpoint.
  std::vector<engine::Color> tints{color_, kCheckpointYellow};
  if (auto* db = core::Database::Instance())
    for (auto type : {core::ColorType::TileNeutral, core::ColorType::TileEasy, core::ColorType::TileMedium,
                      core::ColorType::TileHard, core::ColorType::TileBonus})
      tints.push_back(db->GetColor(type));
  const int w = static_cast<int>(std::lround(cylinderSprite.size.x * ppu));
  const int capH = static_cast<int>(std::lround(level.smallHeight * ppu));
  const int bodyH = static_cast<int>(std::lround(level.spriteHeight * ppu));
  for (const auto& tint : tints) {
    if (hasCylinder && columnArt && w > 0 && capH > 0 && bodyH > 0) {
      ArtDraw::Raster(renderer, columnArt->single, nullptr, tint, w, capH);
      ArtDraw::Raster(renderer, columnArt->cap, nullptr, tint, w, capH);
      ArtDraw::Raster(renderer, columnArt->body, nullptr, tint,
                      static_cast<int>(std::lround(cylinderSprite.size.x * kBodyShare * ppu)), bodyH);
      ArtDraw::Raster(renderer, columnArt->foot, nullptr, tint, w, bodyH);
    }
    // Iterates over copies: the tint changes for warming only, and the tile's own pictures keep
    // theirs.
    for (ArtImage image : glowSprites) {
      image.tint = tint;
      ArtDraw::Warm(renderer, camera, space, image);
    }
    for (ArtImage image : colorableSprites) {
      image.tint = tint;
      ArtDraw::Warm(renderer, camera, space, image);
    }
  }
  for (const auto& image : decorations) ArtDraw::Warm(renderer, camera, space, image);
  ArtDraw::Warm(renderer, camera, space, glassSprite);
  ArtDraw::Warm(renderer, camera, space, crackSprite);
}

void Tile::Draw(engine::Renderer& renderer, const engine::Camera* camera) {
  const engine::Transform& frame = transform();
  // Back to front: the glow lies behind the column, and the glass and then the crack lie over
  // everything else.
  for (const auto& glow : glowSprites) ArtDraw::Draw(renderer, camera, space, frame, glow);
  DrawColumn(renderer, camera);
  for (const auto& image : colorableSprites) ArtDraw::Draw(renderer, camera, space, frame, image);
  for (const auto& image : decorations) ArtDraw::Draw(renderer, camera, space, frame, image);
  ArtDraw::Draw(renderer, camera, space, frame, glassSprite);
  ArtDraw::Draw(renderer, camera, space, frame, crackSprite);
}

}  // namespace gameplay
