/*
 * Draws and hit-tests a single UI graphic. DrawOnCanvas, called from the canvas's walk, works out
 * the final colour and passes it to OnDraw; DrawLocalRect takes a rectangle in the element's own
 * units to the renderer as a modified mesh, a plain fill, a material or a texture region.
 */
#include "engine/ui/Graphic.h"

#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Awake() {
  rt_ = RectTransform::Of(gameObject());
}

// Looks the transform up on first use, so it also works before Awake has run.
RectTransform* Graphic::rectTransform() {
  if (!rt_) rt_ = RectTransform::Of(gameObject());
  return rt_;
}

Color Graphic::DrawColor(float groupAlpha) const {
  Color c = color * tint_;
  c.a *= groupAlpha;
  return c;
}

void Graphic::DrawOnCanvas(Renderer& renderer, float groupAlpha) {
  // Stored before the visibility test, so it is current even when nothing is drawn.
  drawGroupAlpha_ = groupAlpha;
  const Color c = DrawColor(groupAlpha);
  if (c.a <= 0) return;
  OnDraw(renderer, c);
}

bool Graphic::Raycast(Vector2 screenPoint) {
  // Colour and alpha play no part: a graphic faded to nothing still catches the pointer.
  return rectTransform()->ContainsWorldPoint(screenPoint);
}

void Graphic::DrawLocalRect(Renderer& renderer, Rect local, const Texture* texture, const Rect* source,
                            Color c) {
  const Transform& t = transform();
  const Vector2 scale = t.lossyScale();
  if (scale.x == 0 || scale.y == 0 || local.width <= 0 || local.height <= 0) return;
  const float rotation = t.rotation();
  std::vector<IMeshModifier*> modifiers;
  for (const auto& component : gameObject()->components())
    if (auto* m = dynamic_cast<IMeshModifier*>(component.get()); m && component->isActiveAndEnabled())
      modifiers.push_back(m);
  if (!modifiers.empty() && !material) {
    // The source rectangle counts y from the top, texture coordinates from the bottom. In a
    // texture 100 high, a source at y 10 with height 30 gives v1 = 0.9 and v0 = 0.6.
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;  // texture coordinates, y up
    if (texture && source && texture->width() > 0 && texture->height() > 0) {
      const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
      u0 = source->x / tw;
      u1 = (source->x + source->width) / tw;
      v1 = 1 - source->y / th;
      v0 = 1 - (source->y + source->height) / th;
    }
    std::vector<Vertex> corners = {{{local.x, local.y}, c, {u0, v0}},
                                   {{local.x, local.y + local.height}, c, {u0, v1}},
                                   {{local.x + local.width, local.y + local.height}, c, {u1, v1}},
                                   {{local.x + local.width, local.y}, c, {u1, v0}}};
    // Modifiers run in component order, each on the result of the one before, and in local units,
    // as the transform is applied afterwards.
    for (auto* m : modifiers) m->ModifyMesh(corners);
    // The two triangles below share the diagonal from corner 0 to corner 2, so they need exactly
    // four corners.
    if (corners.size() != 4) return;
    for (auto& v : corners) v.position = t.TransformPoint(v.position);
    renderer.DrawTriangles(texture, {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]});
    return;
  }
  if (!texture && !material) {
    // A plain fill: exact corners, so turned elements stay exact.
    const Vector2 p0 = t.TransformPoint({local.x, local.y});
    const Vector2 p1 = t.TransformPoint({local.x, local.y + local.height});
    const Vector2 p2 = t.TransformPoint({local.x + local.width, local.y + local.height});
    const Vector2 p3 = t.TransformPoint({local.x + local.width, local.y});
    // Only without turning or mirroring are p0 and p2 the lower left and upper right corners,
    // giving a positive size.
    if (rotation == 0 && scale.x > 0 && scale.y > 0) {
      renderer.FillRect({p0.x, p0.y, p2.x - p0.x, p2.y - p0.y}, c);
      return;
    }
    renderer.DrawTriangles(nullptr,
                           {{p0, c, {}}, {p1, c, {}}, {p2, c, {}}, {p0, c, {}}, {p2, c, {}}, {p3, c, {}}});
    return;
  }
  const Vector2 centre = t.TransformPoint({local.x + local.width / 2, local.y + local.height / 2});
  // The size drops the scale's sign, and the flip flags carry it: a width of 50 at scale -2
  // becomes 100, mirrored.
  const float w = local.width * std::fabs(scale.x), h = local.height * std::fabs(scale.y);
  const Rect dst{centre.x - w / 2, centre.y - h / 2, w, h};
  if (material) {
    material->Draw(renderer, MaterialDraw{dst, rotation, c, texture, source});
    return;
  }
  // The texture is not null here: without one, either the fill or the material has already
  // returned.
  renderer.DrawTextureRegion(*texture, source, dst, c, rotation, scale.x < 0, scale.y < 0);
}

}  // namespace engine
