/*
 * Draws two scrolling picture layers behind the course, adds an optional particle object and shows
 * the daily challenge's percentage. Initialize chooses the pictures; LateUpdate then turns the
 * camera position into an offset and a scale per layer and writes them to the material, from which
 * BackgroundImage reads them back when it draws. That shared material is the link between the two,
 * and without it no layer is placed. The percentage works apart from this: game events change its
 * text, and drawing renders it anew when the text or size differs.
 */
#include "gameplay/view/Background.h"

#include <SDL_render.h>

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "gameplay/GameController.h"
#include "gameplay/LevelController.h"
#include "gameplay/PlayStatsController.h"
#include "gameplay/RunConfig.h"
#include "gameplay/view/CameraController.h"
#include "gameplay/view/Tile.h"
#include "gameplay/view/ViewQuality.h"

namespace gameplay {

void BackgroundImage::Draw(engine::Renderer& renderer, const engine::Camera*) {
  // The near layer first works out which rows of the view it covers solidly; the far layer
  // then skips them, as each covered pixel would be drawn twice.
  const Placement nearPlace = Place(renderer, "_ForegroundTex", nearArt, 2, near_);
  // If the near layer is solid from row 500 of a 720-row view, the far layer fills rows 0 to 499,
  // the near one is blended over them from its first visible row, and rows 500 to 719 are copied
  // from the near layer alone.
  const int hiddenFromRow =
      nearPlace.valid ? std::max(0, nearPlace.solidFromScreenRow) : renderer.viewHeight();
  const Placement farPlace = Place(renderer, "_BackgroundTex", farArt, 1, far_);
  if (farPlace.valid) DrawBand(renderer, farPlace, far_.solid, 0, hiddenFromRow);
  if (nearPlace.valid) {
    DrawBand(renderer, nearPlace, near_.blended, nearPlace.visibleFromScreenRow,
             nearPlace.solidFromScreenRow);
    DrawBand(renderer, nearPlace, near_.solid, nearPlace.solidFromScreenRow, renderer.viewHeight());
  }
}

BackgroundImage::Placement BackgroundImage::Place(engine::Renderer& renderer, const std::string& slot,
                                                  const std::string& art, int divisor, Layer& layer) {
  Placement p;
  if (art.empty() || !material) return p;
  const int W = renderer.viewWidth(), H = renderer.viewHeight();
  const engine::Vector2 scale = material->GetTextureScale(slot);
  const engine::Vector2 offset = material->GetTextureOffset(slot);
  // The scale is divided by next; a value near zero would ask for an enormous raster.
  if (W <= 0 || H <= 0 || scale.y <= 0.01f) return p;
  // The size at which one texel covers one screen pixel.
  const int texH = static_cast<int>(std::lround(static_cast<float>(H) / scale.y));
  // A 720-row view at scale 0.8 gives a height of 900, and with divisor 2 a width of 1800.
  const int texW = texH * divisor;
  if (!layer.solid || !layer.solid->alive() || layer.renderer != &renderer || layer.width != texW ||
      layer.height != texH) {
    // Clearing the whole layer first drops the old textures and sets both row marks back to 0.
    layer = Layer{};
    layer.renderer = &renderer;
    layer.width = texW;
    layer.height = texH;
    const engine::SurfacePtr surface = renderer.LoadVectorSurface(art, texW, texH);
    if (!surface) {
      // The row marks stay 0 here, so a placeholder counts as solid from its top row.
      layer.solid = layer.blended = renderer.Placeholder();
    } else {
      // The same pixels go into two textures because SDL keeps the blend mode per texture: one
      // copies, the other blends.
      layer.solid = renderer.CreateTexture(surface.get());
      layer.blended = renderer.CreateTexture(surface.get());
      if (layer.solid) SDL_SetTextureBlendMode(layer.solid->sdl(), SDL_BLENDMODE_NONE);
      // The first row with anything in it, and the first of the rows that are solid to the bottom.
      const auto* px = static_cast<const uint8_t*>(surface->pixels);
      // With `any` set, tells whether a row has at least one pixel that is not fully transparent;
      // without it, whether the whole row is opaque. It reads alpha as the last of four bytes per
      // pixel.
      auto rowAlpha = [&](int y, bool any) {
        for (int x = 0; x < surface->w; ++x) {
          const uint8_t a = px[y * surface->pitch + x * 4 + 3];
          if (any && a > 0) return true;
          if (!any && a < 255) return false;
        }
        return !any;
      };
      layer.firstVisibleRow = surface->h;
      for (int y = 0; y < surface->h; ++y)
        if (rowAlpha(y, true)) {
          layer.firstVisibleRow = y;
          break;
        }
      // Walks up from the bottom and stops at the first row that is not opaque. If the bottom row
      // itself fails, the mark stays at the height and no row is copied as solid.
      layer.firstSolidRow = surface->h;
      for (int y = surface->h - 1; y >= 0 && rowAlpha(y, false); --y) layer.firstSolidRow = y;
    }
    material->SetTexture(slot, layer.blended);
  }
  if (!layer.solid || layer.solid->width() <= 0 || layer.solid->height() <= 0) return p;
  p.valid = true;
  p.texture = layer.solid->height();
  const int tw = layer.solid->width(), th = layer.solid->height();
  // Texture v runs upwards from the offset over `scale.y`; pixel rows run downwards.
  p.top = std::clamp(static_cast<int>(std::lround((1.0f - offset.y - scale.y) * static_cast<float>(th))), 0,
                     std::max(0, th - 1));
  // With 900 texture rows, scale 0.8 and offset 0, top is 180 and rows 180 to 899 fill a 720-row
  // view; at offset 0.2 top is 0.
  p.rows = std::min(H, th - p.top);
  p.screenTop = H - p.rows;  // a texture shorter than the view sits at its top
  // Taking off the floor keeps the fraction positive for negative offsets. Rounding can reach the
  // full width, as 0.9999 of 1000 does, and the remainder wraps that to 0.
  p.sx = static_cast<int>(std::lround((offset.x - std::floor(offset.x)) * static_cast<float>(tw))) % tw;
  // Texture rows become screen rows: solid row 500 with top 180 lands on screen row 320. The
  // clamps keep visible at or above solid, so the blended and copied bands do not overlap.
  p.visibleFromScreenRow = std::clamp(p.screenTop + layer.firstVisibleRow - p.top, p.screenTop, H);
  p.solidFromScreenRow = std::clamp(p.screenTop + layer.firstSolidRow - p.top, p.visibleFromScreenRow, H);
  return p;
}

// Screen rows [from, to) (counted from the top) of a placed layer, tiled sideways.
void BackgroundImage::DrawBand(engine::Renderer& renderer, const Placement& p, const engine::TexturePtr& tex,
                               int from, int to) {
  if (!tex) return;
  from = std::max(from, p.screenTop);
  to = std::min(to, p.screenTop + p.rows);
  if (to <= from) return;
  const int W = renderer.viewWidth(), H = renderer.viewHeight(), tw = tex->width();
  const int srcTop = p.top + (from - p.screenTop);
  const float rows = static_cast<float>(to - from);
  int sx = p.sx, x = 0;
  while (x < W) {
    // Only the first piece starts inside the picture: at width 1000 and sx 700, a 1280-pixel view
    // takes 300 pixels and then 980 from column 0.
    const int w = std::min(tw - sx, W - x);
    const engine::Rect source{static_cast<float>(sx), static_cast<float>(srcTop), static_cast<float>(w),
                              rows};
    // Target y runs upwards while rows count downwards, so the band's lower edge is at H - to: 0
    // for a band that reaches the bottom row.
    renderer.DrawTextureRegion(
        *tex, &source, {static_cast<float>(x), static_cast<float>(H - to), static_cast<float>(w), rows},
        engine::Color::White(), 0, false, false);
    x += w;
    sx = 0;
  }
}

void BackgroundShaderController::Initialize() {
  if (!image) image = GetComponent<BackgroundImage>();
  auto* game = GameController::Instance();
  if (game && game->cameraController) cameraController = game->cameraController.get();
  material = image ? image->material : nullptr;
  if (image) {
    // The pictures of the run's pack (the daily challenge and the tutorials have their own).
    std::string theme = "pack1";
    if (game && game->IsDailyChallenge()) {
      theme = "daily";
    } else if (game && game->IsTutorial()) {
      theme = "tutorial";
    } else if (game && game->IsNormalStage()) {
      // Pack numbers count from 0 and the names from 1; a number outside 0 to 2 takes the nearest
      // pack, so 5 gives pack3.
      theme = "pack" + std::to_string(std::clamp(game->stageData->levelPackNumber, 0, 2) + 1);
    }
    if (image->farArt.empty()) image->farArt = "art/backgrounds/" + theme + "_far";
    if (image->nearArt.empty()) image->nearArt = "art/backgrounds/" + theme + "_near";
  }
  const auto& config = RunConfig::Level();
  // The climb is one lane less than the lane count: three lanes make two lane heights.
  maxCameraHeight = static_cast<float>(RunConfig::TilesInOneLane() * (numberOfLanes - 1) * config.tileHeight);
  if (image) image->SetEnabled(ViewQuality::Current().showBackground);
  // Applied here at once, because LateUpdate does nothing while the game is still uninitialised.
  Apply(cameraController ? cameraController->RawPosition() : engine::Vector2());
}

void BackgroundShaderController::Apply(engine::Vector2 followed) {
  if (!material) return;
  const engine::Renderer* r = engine::Renderer::Current();
  screenWidth = r ? static_cast<float>(r->viewWidth()) : 1280.0f;
  screenHeight = r ? static_cast<float>(r->viewHeight()) : 720.0f;
  const float climb = maxCameraHeight > 0 ? std::clamp(followed.y / maxCameraHeight, 0.0f, 1.0f) : 0.0f;
  static const std::string kNear = "_ForegroundTex", kFar = "_BackgroundTex";
  // The scales change only with the screen's shape: written again only then (nothing else writes
  // these slots), as each write looks its slot up by name.
  auto layer = [&](const std::string& slot, float movement, float scale, float divisor, Written& written) {
    // Movement is in picture widths per 1000 units. At x 3000, movement 1 and divisor 2, raw is
    // 1.5 and the offset 0.5, the same place in a tiling picture.
    const float raw = followed.x / 1000 * movement / divisor;
    // The vertical offset ends at 1 - scale, so the visible window stops at the picture's top
    // edge: at scale 0.8 it rises from 0 to 0.2.
    material->SetTextureOffset(slot, {raw - std::floor(raw), (1 - scale) * climb});
    const engine::Vector2 scales{screenWidth / screenHeight * scale / divisor, scale};
    // The material is compared as well, so a replaced one gets its scales even when the screen
    // kept its shape.
    if (written.material == material.get() && written.scale.x == scales.x && written.scale.y == scales.y)
      return;
    material->SetTextureScale(slot, scales);
    written = {material.get(), scales};
  };
  layer(kNear, foregroundMovement, foregroundScale, 2, nearWritten_);
  layer(kFar, backgroundMovement, backgroundScale, 1, farWritten_);
}

void BackgroundShaderController::LateUpdate() {
  auto* game = GameController::Instance();
  if (!game || game->state == GameState::Uninitialized) return;
  Apply(cameraController ? cameraController->RawPosition() : engine::Vector2());
}

void BackgroundParticleSpawner::Start() {
  if (!ViewQuality::Current().showBackgroundParticles || !engine::Templates::Has(prefabToInstantiate)) return;
  auto* object = engine::Templates::Instantiate(prefabToInstantiate, gameObject());
  if (!object) return;
  object->transform().SetLocalPosition(localPosition);
  object->transform().SetLocalScale(localScale);
}

void BackgroundPercent::Start() {
  if (auto* game = GameController::Instance())
    initialized_ = game->onInitialized.Subscribe([this] { OnGameInitialized(); });
}

// Outside the daily challenge the text is emptied and no further event is subscribed to, so it
// stays hidden. Without level data the length keeps its earlier value.
void BackgroundPercent::OnGameInitialized() {
  auto* game = GameController::Instance();
  if (!game || !game->IsDailyChallenge()) {
    text.clear();
    return;
  }
  if (game->levelController) {
    jumped_ = game->levelController->onJumpedOnTile.Subscribe([this](Tile* tile) { OnJumpedOnTile(tile); });
    if (auto data = game->levelController->levelData()) levelLenght = data->width();
  }
  ended_ = game->onGameEnded.Subscribe([this](bool success) { OnGameEnded(success); });
  text = PercentText(0, levelLenght);
}

void BackgroundPercent::OnJumpedOnTile(Tile* tile) {
  if (tile) text = PercentText(tile->position().index, levelLenght);
}

// Success sets the full figure outright, whatever column was landed on last; a failed run keeps
// the last percentage.
void BackgroundPercent::OnGameEnded(bool success) {
  if (success) text = "100%";
}

std::string BackgroundPercent::PercentText(int32_t column, int32_t length) {
  // Column 50 of 200 gives 25. The cast comes before the division to keep the fraction, and a
  // length of 0 or less gives 0 instead of dividing.
  const double share = length > 0 ? static_cast<double>(column) / length * 100.0 : 0.0;
  return std::to_string(PlayStatsController::RoundPercent(share)) + "%";
}

void BackgroundPercent::Draw(engine::Renderer& renderer, const engine::Camera*) {
  if (text.empty()) return;
  // A 720-row view at share 0.3 gives size 216; very small views stop at 8.
  const int size =
      std::max(8, static_cast<int>(std::lround(heightShare * static_cast<float>(renderer.viewHeight()))));
  if (!cached_ || cachedText_ != text || cachedSize_ != size || !cached_->alive()) {
    cached_ = renderer.RenderText(text, size);
    cachedText_ = text;
    cachedSize_ = size;
  }
  if (!cached_) return;
  const float w = static_cast<float>(cached_->width()), h = static_cast<float>(cached_->height());
  // Rounded to whole pixels, as the text is drawn at its own size.
  const float x = std::round((static_cast<float>(renderer.viewWidth()) - w) / 2);
  const float y = std::round(static_cast<float>(renderer.viewHeight()) * 0.62f - h / 2);
  renderer.DrawTexture(*cached_, {x, y, w, h}, {1.0f, 0.97f, 0.93f, 0.22f});
}

}  // namespace gameplay
