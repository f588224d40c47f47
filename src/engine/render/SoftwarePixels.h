#pragma once
// Pixel loops the software renderer's own paths are slow at, done on the pixels directly. Each
// gives exactly what SDL would give for the same drawing, only faster; the renderer uses them for
// what it draws onto its own surface (headless, RGBA32). Main thread only, like the renderer.
#include <SDL_surface.h>

#include <cstdint>

namespace engine {

// SDL's blended fill of a rectangle (clipped to the surface, not to its clip rectangle, which
// SDL's renderer leaves as its last drawing set it), with its own arithmetic: the colour premultiplied by its
// alpha, then each channel d = d * (255 - a) / 255 + c, truncated. Only 32-bit surfaces with 8-bit channels
// and alpha; false for others (nothing drawn).
bool BlendFill(SDL_Surface* surface, SDL_Rect rect, SDL_Color color);

// SDL's blend of a picture whose pixels in `rect` are all of one colour (the translucent inside of
// a tinted box) onto the surface, with the arithmetic of its blit: a clear pixel leaves the
// surface as it is, an opaque one is copied, otherwise each channel d = (c * a >> 8) +
// (d * (255 - a) >> 8), the alpha channel's c being 255. `rect` is clipped to the surface only, as
// BlendFill's. The same surfaces as BlendFill; false for others (nothing drawn).
bool BlendColor(SDL_Surface* surface, SDL_Rect rect, SDL_Color color);

// The largest rectangle found about the picture's middle whose pixels are all the middle one's
// (a box's face inside its outline), or an empty one; `value` is that pixel as the surface holds it.
SDL_Rect UniformCore(const SDL_Surface* surface, uint32_t& value);

// The largest opaque rectangle found about the picture's middle (every pixel in it at full
// alpha), or an empty one. The renderer copies that part of a picture instead of blending it.
SDL_Rect OpaqueCore(const SDL_Surface* surface);

}  // namespace engine
