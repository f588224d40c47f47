#include "engine/render/SoftwarePixels.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {
bool Blendable(const SDL_Surface* surface) {
  const SDL_PixelFormat* f = surface ? surface->format : nullptr;
  return f && f->BytesPerPixel == 4 && f->Amask != 0 && !f->Rloss && !f->Gloss && !f->Bloss && !f->Aloss &&
         !SDL_MUSTLOCK(surface);
}
}  // namespace

bool BlendFill(SDL_Surface* surface, SDL_Rect rect, SDL_Color c) {
  if (!Blendable(surface)) return false;
  const SDL_PixelFormat* f = surface->format;
  const SDL_Rect whole{0, 0, surface->w, surface->h};
  SDL_Rect area;
  if (!SDL_IntersectRect(&rect, &whole, &area)) return true;
  // SDL premultiplies the colour, then keeps (255 - a) of each channel, alpha included; every
  // channel is treated alike, so the colour is laid out as the pixels are and added to them.
  const uint32_t a = c.a, inva = 255 - a;
  const uint32_t add = ((c.r * a / 255) << f->Rshift) | ((c.g * a / 255) << f->Gshift) |
                       ((c.b * a / 255) << f->Bshift) | (a << f->Ashift);
#if defined(__SSE2__)
  // Four pixels at once in 16-bit lanes; (x + 1 + (x >> 8)) >> 8 is x / 255 for every x the
  // product can be.
  const __m128i zero = _mm_setzero_si128(), keep = _mm_set1_epi16(static_cast<short>(inva)),
                one = _mm_set1_epi16(1), colour = _mm_set1_epi32(static_cast<int>(add));
#endif
  for (int y = area.y; y < area.y + area.h; ++y) {
    auto* px =
        reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch) + area.x;
    int x = 0;
#if defined(__SSE2__)
    for (; x + 4 <= area.w; x += 4) {
      const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(px + x));
      __m128i lo = _mm_mullo_epi16(_mm_unpacklo_epi8(p, zero), keep);
      __m128i hi = _mm_mullo_epi16(_mm_unpackhi_epi8(p, zero), keep);
      lo = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(lo, one), _mm_srli_epi16(lo, 8)), 8);
      hi = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(hi, one), _mm_srli_epi16(hi, 8)), 8);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(px + x), _mm_add_epi8(_mm_packus_epi16(lo, hi), colour));
    }
#endif
    for (; x < area.w; ++x) {
      uint32_t out = 0;
      for (int k = 0; k < 32; k += 8) out |= (((px[x] >> k) & 0xFF) * inva / 255 + ((add >> k) & 0xFF)) << k;
      px[x] = out;
    }
  }
  return true;
}

bool BlendColor(SDL_Surface* surface, SDL_Rect rect, SDL_Color c) {
  if (!Blendable(surface)) return false;
  const SDL_PixelFormat* f = surface->format;
  const SDL_Rect whole{0, 0, surface->w, surface->h};
  SDL_Rect area;
  if (!SDL_IntersectRect(&rect, &whole, &area) || c.a == 0) return true;
  const uint32_t a = c.a, inva = 255 - a;
  // What the colour adds to each channel, laid out as the pixels are.
  const uint32_t add = ((c.r * a >> 8) << f->Rshift) | ((c.g * a >> 8) << f->Gshift) |
                       ((c.b * a >> 8) << f->Bshift) | ((255 * a >> 8) << f->Ashift);
  const uint32_t opaque = (uint32_t{c.r} << f->Rshift) | (uint32_t{c.g} << f->Gshift) |
                          (uint32_t{c.b} << f->Bshift) | (255u << f->Ashift);
  for (int y = area.y; y < area.y + area.h; ++y) {
    auto* px =
        reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch) + area.x;
    if (a == 255) {
      std::fill(px, px + area.w, opaque);
      continue;
    }
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), keep = _mm_set1_epi16(static_cast<short>(inva)),
                  colour = _mm_set1_epi32(static_cast<int>(add));
    for (; x + 4 <= area.w; x += 4) {
      const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(px + x));
      const __m128i lo = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(p, zero), keep), 8);
      const __m128i hi = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(p, zero), keep), 8);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(px + x), _mm_add_epi8(_mm_packus_epi16(lo, hi), colour));
    }
#endif
    for (; x < area.w; ++x) {
      uint32_t out = 0;
      for (int k = 0; k < 32; k += 8) out |= ((((px[x] >> k) & 0xFF) * inva >> 8) + ((add >> k) & 0xFF)) << k;
      px[x] = out;
    }
  }
  return true;
}

namespace {
// The largest rectangle found about the picture's middle in which every pixel passes `keep`.
template <class Keep>
SDL_Rect CoreWhere(const SDL_Surface* surface, Keep keep) {
  const int w = surface->w, h = surface->h, cx = w / 2, cy = h / 2;
  auto at = [&](int x, int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                             y * surface->pitch)[x];
  };
  // Each row's run through the middle column (lists kept: texts are made often).
  static std::vector<int> left, right;
  left.assign(static_cast<size_t>(h), cx);
  right.assign(static_cast<size_t>(h), cx);
  for (int y = 0; y < h; ++y) {
    if (!keep(at(cx, y))) continue;
    int l = cx, r = cx + 1;
    while (l > 0 && keep(at(l - 1, y))) --l;
    while (r < w && keep(at(r, y))) ++r;
    left[y] = l;
    right[y] = r;
  }
  if (right[cy] <= left[cy]) return {};
  // Grown a row at a time from the middle row, towards the side that keeps more, to the end.
  int top = cy, bottom = cy + 1, l = left[cy], r = right[cy];
  SDL_Rect best{l, top, r - l, 1};
  while (true) {
    const int upL = top > 0 ? std::max(l, left[top - 1]) : 0, upR = top > 0 ? std::min(r, right[top - 1]) : 0;
    const int downL = bottom < h ? std::max(l, left[bottom]) : 0,
              downR = bottom < h ? std::min(r, right[bottom]) : 0;
    const int up = top > 0 ? std::max(0, upR - upL) : 0, down = bottom < h ? std::max(0, downR - downL) : 0;
    if (up == 0 && down == 0) break;
    if (up >= down) {
      --top;
      l = upL;
      r = upR;
    } else {
      ++bottom;
      l = downL;
      r = downR;
    }
    if ((r - l) * (bottom - top) > best.w * best.h) best = {l, top, r - l, bottom - top};
  }
  return best;
}

bool Readable(const SDL_Surface* surface) {
  const SDL_PixelFormat* f = surface ? surface->format : nullptr;
  return f && f->BytesPerPixel == 4 && !SDL_MUSTLOCK(surface) && surface->w >= 8 && surface->h >= 8;
}
}  // namespace

SDL_Rect OpaqueCore(const SDL_Surface* surface) {
  if (!Readable(surface)) return {};
  const uint32_t amask = surface->format->Amask;
  return CoreWhere(surface, [amask](uint32_t p) { return amask == 0 || (p & amask) == amask; });
}

SDL_Rect UniformCore(const SDL_Surface* surface, uint32_t& value) {
  if (!Readable(surface)) return {};
  value = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                            surface->h / 2 * surface->pitch)[surface->w / 2];
  return CoreWhere(surface, [value](uint32_t p) { return p == value; });
}

}  // namespace engine
