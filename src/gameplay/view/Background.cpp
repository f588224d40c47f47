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
#include "gameplay/RunConfig.h"
#include "gameplay/view/CameraController.h"
#include "gameplay/view/Tile.h"
#include "gameplay/view/ViewQuality.h"

namespace gameplay {

void BackgroundImage::Draw(engine::Renderer& renderer, const engine::Camera*) {
  DrawLayer(renderer, "_BackgroundTex", farArt, 1, true, far_);
  DrawLayer(renderer, "_ForegroundTex", nearArt, 2, false, near_);
}

void BackgroundImage::DrawLayer(engine::Renderer& renderer, const std::string& slot, const std::string& art,
                                int divisor, bool opaque, RasterSlot& raster) {
  if (art.empty() || !material) return;
  const int W = renderer.viewWidth(), H = renderer.viewHeight();
  const engine::Vector2 scale = material->GetTextureScale(slot);
  const engine::Vector2 offset = material->GetTextureOffset(slot);
  if (W <= 0 || H <= 0 || scale.y <= 0.01f) return;
  // The size at which one texel covers one screen pixel.
  const float texH = static_cast<float>(H) / scale.y;
  const float texW = texH * static_cast<float>(divisor);
  const bool fresh = !raster.texture || raster.width != static_cast<int>(std::lround(texW)) ||
                     raster.height != static_cast<int>(std::lround(texH)) || raster.renderer != &renderer;
  const engine::TexturePtr tex =
      ArtDraw::Texture(renderer, art, nullptr, engine::Color::White(), static_cast<int>(std::lround(texW)),
                       static_cast<int>(std::lround(texH)), raster);
  if (!tex || tex->width() <= 0 || tex->height() <= 0) return;
  if (fresh) {
    SDL_SetTextureBlendMode(tex->sdl(), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    material->SetTexture(slot, tex);
  }
  const int tw = tex->width(), th = tex->height();
  // Texture v runs upwards from the offset over `scale.y`; pixel rows run downwards.
  int top = static_cast<int>(std::lround((1.0f - offset.y - scale.y) * static_cast<float>(th)));
  top = std::clamp(top, 0, std::max(0, th - 1));
  const int rows = std::min(H, th - top);
  const float u = offset.x - std::floor(offset.x);
  int sx = static_cast<int>(std::lround(u * static_cast<float>(tw))) % tw;
  int x = 0;
  const float y = static_cast<float>(H - rows);  // a texture shorter than the view sits at its top
  while (x < W) {
    const int w = std::min(tw - sx, W - x);
    const engine::Rect source{static_cast<float>(sx), static_cast<float>(top), static_cast<float>(w),
                              static_cast<float>(rows)};
    renderer.DrawTextureRegion(*tex, &source,
                               {static_cast<float>(x), y, static_cast<float>(w), static_cast<float>(rows)},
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
      theme = "pack" + std::to_string(std::clamp(game->stageData->levelPackNumber, 0, 2) + 1);
    }
    if (image->farArt.empty()) image->farArt = "art/backgrounds/" + theme + "_far";
    if (image->nearArt.empty()) image->nearArt = "art/backgrounds/" + theme + "_near";
  }
  const auto& config = RunConfig::Level();
  maxCameraHeight = static_cast<float>(RunConfig::TilesInOneLane() * (numberOfLanes - 1) * config.tileHeight);
  if (image) image->SetEnabled(ViewQuality::Current().showBackground);
  Apply(cameraController ? cameraController->RawPosition() : engine::Vector2());
}

void BackgroundShaderController::Apply(engine::Vector2 followed) {
  if (!material) return;
  const engine::Renderer* r = engine::Renderer::Current();
  screenWidth = r ? static_cast<float>(r->viewWidth()) : 1280.0f;
  screenHeight = r ? static_cast<float>(r->viewHeight()) : 720.0f;
  const float climb = maxCameraHeight > 0 ? std::clamp(followed.y / maxCameraHeight, 0.0f, 1.0f) : 0.0f;
  auto layer = [&](const char* slot, float movement, float scale, float divisor) {
    const float raw = followed.x / 1000 * movement / divisor;
    material->SetTextureOffset(slot, {raw - std::floor(raw), (1 - scale) * climb});
    material->SetTextureScale(slot, {screenWidth / screenHeight * scale / divisor, scale});
  };
  layer("_ForegroundTex", foregroundMovement, foregroundScale, 2);
  layer("_BackgroundTex", backgroundMovement, backgroundScale, 1);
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

void BackgroundPercent::OnGameEnded(bool success) {
  if (success) text = "100%";
}

std::string BackgroundPercent::PercentText(int32_t column, int32_t length) {
  const double share = length > 0 ? static_cast<double>(column) / length * 100.0 : 0.0;
  return std::to_string(static_cast<int64_t>(std::nearbyint(share))) + "%";
}

void BackgroundPercent::Draw(engine::Renderer& renderer, const engine::Camera*) {
  if (text.empty()) return;
  const int size =
      std::max(8, static_cast<int>(std::lround(heightShare * static_cast<float>(renderer.viewHeight()))));
  if (!cached_ || cachedText_ != text || cachedSize_ != size || !cached_->alive()) {
    cached_ = renderer.RenderText(text, size);
    cachedText_ = text;
    cachedSize_ = size;
  }
  if (!cached_) return;
  const float w = static_cast<float>(cached_->width()), h = static_cast<float>(cached_->height());
  const float x = std::round((static_cast<float>(renderer.viewWidth()) - w) / 2);
  const float y = std::round(static_cast<float>(renderer.viewHeight()) * 0.62f - h / 2);
  renderer.DrawTexture(*cached_, {x, y, w, h}, {1.0f, 0.97f, 0.93f, 0.22f});
}

}  // namespace gameplay
