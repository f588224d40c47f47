/*
 * Apply does the resizing, on enabling and after SetAspectRatio; Configure only stores the ratio,
 * which shows at the next Apply.
 */
#include "platform/moregames/AspectRatioKeeper.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Layouts.h"
#include "engine/ui/RectTransform.h"

namespace VornakMoreGames {

float AspectRatioKeeper::RatioOf(int width, int height) {
  return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 0.0f;
}

void AspectRatioKeeper::SetAspectRatio(float ratio) {
  aspectRatio_ = ratio;
  Apply();
}

void AspectRatioKeeper::Configure(const engine::LayoutFields& fields) {
  aspectRatio_ = fields.Float("aspectRatio", aspectRatio_);
}

void AspectRatioKeeper::Apply() {
  engine::GameObject* parent = gameObject()->parent();
  if (aspectRatio_ <= 0 || !parent) return;
  const engine::Vector2 room = engine::RectTransform::Of(parent)->size();
  if (room.x <= 0 || room.y <= 0) return;
  // The tighter side decides. In a room of 300 x 200, ratio 2 gives min(300, 400) = 300 by 150,
  // and ratio 1 gives min(300, 200) = 200 by 200.
  const float width = std::min(room.x, room.y * aspectRatio_);
  auto* rect = engine::RectTransform::Of(gameObject());
  // With both anchors in one point, the size delta is the whole size.
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetSizeDelta({width, width / aspectRatio_});
  rect->SetAnchoredPosition({0, 0});
}

}  // namespace VornakMoreGames
