/*
 * Draws a character's face as a square texture centred in the element's rectangle. OnDraw compares
 * the chosen character and the on-screen pixel size with those of the kept texture, and rebuilds
 * it only when one differs or the texture is gone.
 */
#include "meta/CharacterPortrait.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/registries/Database.h"
#include "engine/EngineLog.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/view/FaceArt.h"

namespace meta {

// An empty or unknown name leaves the current character in place; only the unknown one logs a
// warning.
void CharacterPortrait::Configure(const engine::LayoutFields& fields) {
  color = fields.ColorOf("color", color);
  raycastTarget = fields.Bool("raycastTarget", false);
  const std::string name = fields.String("character", "");
  for (int v = 0; v < core::kCharacterIdCount && !name.empty(); ++v)
    if (const auto id = core::CharacterIdFromValue(v); id && core::CharacterIdName(*id) == name) {
      character = *id;
      return;
    }
  if (!name.empty()) engine::EngineLog::Warning("CharacterPortrait: no character \"" + name + "\"");
}

void CharacterPortrait::SetCharacter(core::CharacterId id) {
  character = id;
}

void CharacterPortrait::OnDraw(engine::Renderer& renderer, engine::Color tint) {
  engine::Rect r = rectTransform()->rect();
  const float side = std::min(r.width, r.height);
  if (side <= 0) return;
  // The largest centred square keeps the face undistorted: a 100 by 60 rectangle gives side 60,
  // moved in by 20.
  r = {r.x + (r.width - side) / 2, r.y + (r.height - side) / 2, side, side};
  const engine::Canvas* canvas = engine::Canvas::Of(gameObject());
  // Follows the canvas scale, so side 60 at scale 1.5 asks for 90 pixels.
  const int pixels =
      std::max(1, static_cast<int>(std::lround(side * (canvas ? canvas->scaleFactor() : 1.0f))));
  if (!cached_ || !cached_->alive() || cachedCharacter_ != character || cachedSize_ != pixels) {
    cachedCharacter_ = character;
    cachedSize_ = pixels;
    // Dropped before loading, so a character without frames draws nothing instead of the previous
    // face, and the next draw tries again.
    cached_.reset();
    const auto* database = core::Database::Instance();
    const std::string sprite = database ? database->GetBallPrefab(character).spriteResourceName
                                        : "Characters/" + std::string(core::CharacterIdName(character));
    const auto frames = gameplay::FaceArt::Frames(sprite);
    if (!frames.empty() && frames.front())
      cached_ = renderer.LoadSvgText("portrait/" + frames.front()->key,
                                     gameplay::FaceArt::Svg(*frames.front()), pixels, pixels);
  }
  if (cached_) DrawLocalRect(renderer, r, cached_.get(), nullptr, tint);
}

}  // namespace meta
