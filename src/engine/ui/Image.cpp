/*
 * Turns a sprite or texture into rectangles or triangles in the element's own space. Image shrinks
 * its rectangle to the sprite's shape if asked, then either draws it whole, cuts rectangle and
 * texture region by the same share for a bar, or hands over to a triangle fan for a pie. RawImage
 * takes its own path, tiled once its uvRect differs from the unit square.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Goes through SetSize, so the pixel size also comes out right when the anchors are stretched.
// Without a sprite the size stays.
void Image::SetNativeSize() {
  if (sprite) rectTransform()->SetSize(sprite->size());
}

void Image::OnDraw(Renderer& renderer, Color c) {
  Rect local = rectTransform()->rect();
  const Texture* tex = sprite && sprite->texture ? sprite->texture.get() : nullptr;
  if (sprite && !tex) return;  // a sprite without pixels (no renderer when it was made)
  Rect source = tex ? sprite->rect : Rect{};
  // Shrinks the longer side and centres the rest: a square sprite in 200 by 100 gets a width of
  // 100 and moves right by 50. A source without area is skipped, as its aspect would divide by
  // zero.
  if (preserveAspect && tex && source.width > 0 && source.height > 0) {
    const float aspect = source.width / source.height;
    if (local.width / local.height > aspect) {
      const float w = local.height * aspect;
      local.x += (local.width - w) / 2;
      local.width = w;
    } else {
      const float h = local.width / aspect;
      local.y += (local.height - h) / 2;
      local.height = h;
    }
  }
  if (type != Type::Filled || fillAmount >= 1) {
    DrawLocalRect(renderer, local, tex, tex ? &source : nullptr, c);
    return;
  }
  const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  if (amount <= 0) return;
  if (fillMethod == FillMethod::Radial360) {
    DrawRadial(renderer, local, c);
    return;
  }
  // Rectangle and source lose the same share, so the picture is cut and not squeezed. At 0.25 of a
  // width of 200 from the right, w is 50 and x moves by 150.
  if (fillMethod == FillMethod::Horizontal) {
    const float w = local.width * amount, sw = source.width * amount;
    if (fillOrigin == 1) {
      local.x += local.width - w;
      source.x += source.width - sw;
    }
    local.width = w;
    source.width = sw;
  } else {
    const float h = local.height * amount, sh = source.height * amount;
    // Pixel rows run downwards: a bar from the bottom keeps the lower rows.
    if (fillOrigin == 1)
      local.y += local.height - h;
    else
      source.y += source.height - sh;
    local.height = h;
    source.height = sh;
  }
  DrawLocalRect(renderer, local, tex, tex ? &source : nullptr, c);
}

// Half a clockwise turn from the bottom gives the angles 270, 225, 135 and 90, so three triangles
// around the centre.
void Image::DrawRadial(Renderer& renderer, Rect local, Color c) {
  // Angles in the unit square around the centre, counter-clockwise from the right; the sweep
  // is cut where it crosses the square's corners so each piece is one straight edge.
  const float startDeg = fillOrigin == 0 ? 270.0f : fillOrigin == 1 ? 0.0f : fillOrigin == 2 ? 90.0f : 180.0f;
  const float sweep = 360.0f * std::clamp(fillAmount, 0.0f, 1.0f) * (fillClockwise ? -1.0f : 1.0f);
  std::vector<float> angles{startDeg};
  for (int k = -8; k <= 8; ++k) {
    const float corner = 45.0f + 90.0f * k;
    const float rel = corner - startDeg;
    if ((sweep < 0 && rel < 0 && rel > sweep) || (sweep > 0 && rel > 0 && rel < sweep))
      angles.push_back(corner);
  }
  angles.push_back(startDeg + sweep);
  // The corners were found in rising order; a clockwise sweep needs them falling, so that
  // neighbours in the list bound one piece.
  std::sort(angles.begin(), angles.end());
  if (sweep < 0) std::reverse(angles.begin(), angles.end());

  const Texture* tex = sprite && sprite->texture ? sprite->texture.get() : nullptr;
  const Rect src = tex ? sprite->rect : Rect{};
  const float tw = tex ? static_cast<float>(tex->width()) : 1,
              th = tex ? static_cast<float>(tex->height()) : 1;
  auto vertex = [&](Vector2 unit) {  // unit: -1..1 in the element's square
    const Vector2 lp{local.x + (unit.x + 1) / 2 * local.width, local.y + (unit.y + 1) / 2 * local.height};
    const float u = (src.x + (unit.x + 1) / 2 * src.width) / tw;
    // Texture v is flipped because the sprite's rows count downwards while the unit square's y
    // points up.
    const float v = 1 - (src.y + (1 - (unit.y + 1) / 2) * src.height) / th;
    return Vertex{transform().TransformPoint(lp), c, {u, v}};
  };
  // Dividing by the larger component pushes the circle's point out to the square: 45 degrees gives
  // (1, 1).
  auto edgePoint = [](float deg) {
    const float r = deg * std::numbers::pi_v<float> / 180.0f;
    const Vector2 d{std::cos(r), std::sin(r)};
    const float m = std::max(std::fabs(d.x), std::fabs(d.y));
    return d / m;
  };
  std::vector<Vertex> verts;
  const Vertex centre = vertex({0, 0});
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    verts.push_back(centre);
    verts.push_back(vertex(edgePoint(angles[i])));
    verts.push_back(vertex(edgePoint(angles[i + 1])));
  }
  renderer.DrawTriangles(tex, verts);
}

void RawImage::OnDraw(Renderer& renderer, Color c) {
  const Rect local = rectTransform()->rect();
  // With no texture there is nothing to show unless a material draws the plain rectangle.
  if (!texture) {
    if (material) DrawLocalRect(renderer, local, nullptr, nullptr, c);
    return;
  }
  if (uvRect.x == 0 && uvRect.y == 0 && uvRect.width == 1 && uvRect.height == 1) {
    DrawLocalRect(renderer, local, texture.get(), nullptr, c);
    return;
  }
  Vector2 corners[4];
  rectTransform()->GetWorldCorners(corners);
  const Rect dst{corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
  renderer.DrawTextureTiled(*texture, dst, {uvRect.x, uvRect.y}, {uvRect.width, uvRect.height}, c);
}

}  // namespace engine
