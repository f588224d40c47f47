#pragma once
// What one frame asked the renderer to draw, in order. The software renderer records a frame's
// asks before drawing them, so that it can tell how much of the frame begins as the last one did
// and start from a picture of the screen kept at that point (a screen left unchanged beneath a
// popup is copied, not drawn again). Main thread only, like the renderer.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/render/SoftwarePixels.h"
#include "engine/render/Texture.h"

namespace engine {

// One corner of a drawn triangle: target pixels (y up), colour, texture coordinate (0..1).
struct Vertex {
  Vector2 position;
  Color color = Color::White();
  Vector2 uv;
};

struct DrawCommand {
  enum class Kind : uint8_t { Clear, Clip, Fill, Picture, Tiled, Triangles, BlendTriangles };
  Kind kind = Kind::Clear;
  bool hasRect = false;  // a clip rectangle (Clip), a source region (Picture)
  bool flipX = false, flipY = false;
  TexturePtr texture;  // held: a texture dropped while the frame is recorded is drawn after
  uint64_t stamp = 0;  // the texture's pixels as they were when asked
  Rect rect{}, source{};
  Color color{};
  float rotation = 0;
  Vector2 uvOffset{}, uvScale{};
  uint32_t first = 0, count = 0;  // vertices (Triangles) or corners (BlendTriangles) in the pools
};

class DrawRecord {
 public:
  std::vector<DrawCommand> commands;
  std::vector<Vertex> vertices;
  std::vector<PixelVertex> corners;

  // Forgets the asks and the textures they hold, keeping the memory for the next frame.
  void Clear();
  // Room for a busy frame's asks made at once, so that frames growing busier take nothing from
  // the heap until they pass it.
  void Reserve();
  DrawCommand& Add(DrawCommand::Kind kind);
  // How many asks this record begins with that `other` begins with too, bit for bit.
  size_t CommonPrefix(const DrawRecord& other) const;
  // Roughly how many target pixels the asks in [from, to) touch, clipped to the target: what
  // drawing them again would cost against copying a kept picture of `targetPixels`.
  double Weight(size_t from, size_t to, int targetWidth, int targetHeight) const;
  // How many of the asks recorded so far draw this texture (and so hold it).
  long Holds(const Texture* texture) const;
  // The last of the asks that hides everything drawn before it (a clear, an opaque picture or
  // fill over the whole target, unclipped): the frame can be drawn from there. 0 when none.
  size_t LastCover(int targetWidth, int targetHeight) const;
  // The clip in effect after the first `count` asks: the last clip asked before them.
  const DrawCommand* ClipBefore(size_t count) const;
};

}  // namespace engine
