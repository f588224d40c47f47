/*
 * Stores a frame's drawing commands in a flat list, with triangle corners in two side pools that
 * the commands index by first and count. Two records can be compared to find where their frames
 * part, and one record can be searched for the point from which drawing may start and the clip
 * that holds there. The estimate of touched pixels helps weigh redrawing a stretch against copying
 * a picture. Nothing here draws.
 */
#include "engine/render/DrawRecord.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace engine {
namespace {
// Bits, not values: two asks alike bit for bit draw alike, and a NaN equals itself.
bool Same(float a, float b) {
  // 0 and -0 differ here, though they are equal as values; such a mismatch just shortens the
  // common prefix.
  return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}
bool Same(Vector2 a, Vector2 b) {
  return Same(a.x, b.x) && Same(a.y, b.y);
}
bool Same(const Rect& a, const Rect& b) {
  return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.width, b.width) && Same(a.height, b.height);
}
bool Same(const Color& a, const Color& b) {
  return Same(a.r, b.r) && Same(a.g, b.g) && Same(a.b, b.b) && Same(a.a, b.a);
}
bool Same(const Vertex& a, const Vertex& b) {
  return Same(a.position, b.position) && Same(a.color, b.color) && Same(a.uv, b.uv);
}
bool Same(const PixelVertex& a, const PixelVertex& b) {
  return Same(a.x, b.x) && Same(a.y, b.y) && std::memcmp(&a.color, &b.color, sizeof a.color) == 0;
}
}  // namespace

// The three lists are emptied together because commands point into the pools by index; a command
// left behind would name corners that are gone.
void DrawRecord::Clear() {
  commands.clear();
  vertices.clear();
  corners.clear();
}

void DrawRecord::Reserve() {
  commands.reserve(2048);
  vertices.reserve(4096);
  corners.reserve(4096);
}

// The caller fills in the rest through the reference, and must finish before the next Add, which
// may move the whole list.
DrawCommand& DrawRecord::Add(DrawCommand::Kind kind) {
  DrawCommand& c = commands.emplace_back();
  c.kind = kind;
  return c;
}

// Stops at the first command that differs and returns its index, which is also the number that
// matched. When one record is wholly the start of the other, the result is the shorter one's
// length.
size_t DrawRecord::CommonPrefix(const DrawRecord& other) const {
  const size_t n = std::min(commands.size(), other.commands.size());
  for (size_t i = 0; i < n; ++i) {
    const DrawCommand& a = commands[i];
    const DrawCommand& b = other.commands[i];
    // The same texture object can hold new pixels, so its stamp is compared as well as its
    // pointer. Equal counts are settled here, which lets the loops below read both pools over the
    // same range.
    if (a.kind != b.kind || a.hasRect != b.hasRect || a.flipX != b.flipX || a.flipY != b.flipY ||
        a.texture != b.texture || a.stamp != b.stamp || !Same(a.rect, b.rect) || !Same(a.source, b.source) ||
        !Same(a.color, b.color) || !Same(a.rotation, b.rotation) || !Same(a.uvOffset, b.uvOffset) ||
        !Same(a.uvScale, b.uvScale) || a.count != b.count)
      return i;
    bool alike = true;
    // Corners are compared by content, each record reading from its own first; the positions in
    // the pools are not compared themselves.
    if (a.kind == DrawCommand::Kind::Triangles)
      for (uint32_t k = 0; alike && k < a.count; ++k) alike = Same(vertices[a.first + k], other.vertices[b.first + k]);
    if (a.kind == DrawCommand::Kind::BlendTriangles)
      for (uint32_t k = 0; alike && k < a.count; ++k) alike = Same(corners[a.first + k], other.corners[b.first + k]);
    if (!alike) return i;
  }
  return n;
}

// Sums bounding boxes, so overlapping commands count more than once, and rotation is left out. An
// end past the last command is cut to the list.
double DrawRecord::Weight(size_t from, size_t to, int targetWidth, int targetHeight) const {
  const float w = static_cast<float>(targetWidth), h = static_cast<float>(targetHeight);
  // The part of a box (x0..x1 across, y0..y1 up or down alike) that lies on the target.
  auto area = [w, h](float x0, float y0, float x1, float y1) {
    // Both edges are clamped before subtracting: on a target 100 wide, a box from -20 to 30 counts
    // 30 across, and one from 120 to 150 counts 100 - 100 = 0. Taking the larger and smaller edge
    // first lets a negative width count as a positive one.
    const float dx = std::clamp(std::max(x0, x1), 0.0f, w) - std::clamp(std::min(x0, x1), 0.0f, w);
    const float dy = std::clamp(std::max(y0, y1), 0.0f, h) - std::clamp(std::min(y0, y1), 0.0f, h);
    return static_cast<double>(dx) * dy;
  };
  double sum = 0;
  for (size_t i = from; i < to && i < commands.size(); ++i) {
    const DrawCommand& c = commands[i];
    switch (c.kind) {
      case DrawCommand::Kind::Clear:
        sum += static_cast<double>(w) * h;
        break;
      case DrawCommand::Kind::Clip:
        break;
      case DrawCommand::Kind::Fill:
      case DrawCommand::Kind::Picture:
      case DrawCommand::Kind::Tiled:
        sum += area(c.rect.x, c.rect.y, c.rect.x + c.rect.width, c.rect.y + c.rect.height);
        break;
      case DrawCommand::Kind::Triangles:
      case DrawCommand::Kind::BlendTriangles: {
        // An empty list must stop here: the untouched infinities below would be sorted and clamped
        // by area into a box as large as the whole target.
        if (c.count == 0) break;
        float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
        for (uint32_t k = 0; k < c.count; ++k) {
          const Vector2 p = c.kind == DrawCommand::Kind::Triangles
                                ? vertices[c.first + k].position
                                : Vector2{corners[c.first + k].x, corners[c.first + k].y};
          x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        sum += area(x0, y0, x1, y1);
        break;
      }
    }
  }
  return sum;
}

// Counts commands, not distinct uses: a texture drawn three times gives 3, matching the three
// references those commands hold.
long DrawRecord::Holds(const Texture* texture) const {
  return static_cast<long>(std::count_if(commands.begin(), commands.end(),
                                         [texture](const DrawCommand& c) { return c.texture.get() == texture; }));
}

// Walks forward keeping track of the clip, and remembers the latest command that hides the rest. A
// result of 0 can mean the first command or none; drawing starts at the beginning either way. A
// clip asked before a clear still holds after it, so whoever starts at the result needs ClipBefore
// for that index.
size_t DrawRecord::LastCover(int targetWidth, int targetHeight) const {
  const float w = static_cast<float>(targetWidth), h = static_cast<float>(targetHeight);
  // Placed on whole pixels over the target, or past it by a pixel on every side.
  auto covers = [w, h](const Rect& r) {
    const bool exact = r.x == 0 && r.y == 0 && r.width == w && r.height == h;
    // On a 1920 by 1080 target, a rectangle at (-1, -1) sized 1922 by 1082 just passes, while one
    // at (0, 0) sized 1921 by 1081 fails both tests.
    return exact || (r.x <= -1 && r.y <= -1 && r.x + r.width >= w + 1 && r.y + r.height >= h + 1);
  };
  auto solid = [](const Color& c) { return Color::ToByte(c.a) == 255; };
  auto white = [&solid](const Color& c) {
    return solid(c) && Color::ToByte(c.r) == 255 && Color::ToByte(c.g) == 255 && Color::ToByte(c.b) == 255;
  };
  size_t last = 0;
  bool clipped = false;
  for (size_t i = 0; i < commands.size(); ++i) {
    const DrawCommand& c = commands[i];
    bool hides = false;
    switch (c.kind) {
      case DrawCommand::Kind::Clear:
        hides = true;  // a clear ignores the clip
        break;
      case DrawCommand::Kind::Clip:
        clipped = c.hasRect;
        break;
      case DrawCommand::Kind::Fill:
        hides = !clipped && solid(c.color) && covers(c.rect);
        break;
      case DrawCommand::Kind::Picture:
        // A picture hides what lies beneath only if its own pixels are opaque and its tint leaves
        // them so. Each Picture command must hold a texture, as it is read here. Turning down a
        // picture that does cover the target costs extra drawing, nothing more.
        hides = !clipped && c.texture->opaque && white(c.color) && c.rotation == 0 && !c.flipX && !c.flipY &&
                covers(c.rect);
        break;
      default:
        break;
    }
    if (hides) last = i;
  }
  return last;
}

// Searches backwards from the command at count - 1. Null means no clip was asked by then; a result
// without hasRect means that the clip was lifted. The pointer leads into the list, so adding or
// clearing commands can invalidate it.
const DrawCommand* DrawRecord::ClipBefore(size_t count) const {
  for (size_t i = std::min(count, commands.size()); i > 0; --i)
    if (commands[i - 1].kind == DrawCommand::Kind::Clip) return &commands[i - 1];
  return nullptr;
}

}  // namespace engine
