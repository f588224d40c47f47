#include "engine/render/SoftwarePixels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define BRELLOQ_AVX2 1
#include <immintrin.h>
#endif

namespace engine {

namespace {
#if defined(BRELLOQ_AVX2)
// BlendRow's loop eight pixels at once, on a processor that has AVX2; the pixels done.
__attribute__((target("avx2"))) int BlendRowAvx2(uint32_t* px, int w, uint32_t inva, uint32_t add,
                                                 bool exact) {
  const __m256i zero = _mm256_setzero_si256(), keep = _mm256_set1_epi16(static_cast<short>(inva)),
                one = _mm256_set1_epi16(1), colour = _mm256_set1_epi32(static_cast<int>(add));
  int x = 0;
  for (; x + 8 <= w; x += 8) {
    const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(px + x));
    __m256i lo = _mm256_mullo_epi16(_mm256_unpacklo_epi8(p, zero), keep);
    __m256i hi = _mm256_mullo_epi16(_mm256_unpackhi_epi8(p, zero), keep);
    if (exact) {
      lo = _mm256_add_epi16(_mm256_add_epi16(lo, one), _mm256_srli_epi16(lo, 8));
      hi = _mm256_add_epi16(_mm256_add_epi16(hi, one), _mm256_srli_epi16(hi, 8));
    }
    lo = _mm256_srli_epi16(lo, 8);
    hi = _mm256_srli_epi16(hi, 8);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(px + x),
                        _mm256_add_epi8(_mm256_packus_epi16(lo, hi), colour));
  }
  return x;
}
const bool kAvx2 = __builtin_cpu_supports("avx2");
#endif

bool Blendable(const SDL_Surface* surface) {
  const SDL_PixelFormat* f = surface ? surface->format : nullptr;
  return f && f->BytesPerPixel == 4 && f->Amask != 0 && !f->Rloss && !f->Gloss && !f->Bloss && !f->Aloss &&
         !SDL_MUSTLOCK(surface);
}

// One row of pixels d kept at (255 - a) and the colour's share added: d * inva / 255 when `exact`
// (SDL's fill), d * inva >> 8 otherwise (SDL's blit). Eight pixels at once with AVX2, four with
// SSE2, the rest one by one; the same bits every way.
template <bool exact>
void BlendRow(uint32_t* px, int w, uint32_t inva, uint32_t add) {
  int x = 0;
#if defined(BRELLOQ_AVX2)
  if (kAvx2) x = BlendRowAvx2(px, w, inva, add, exact);
#endif
#if defined(__SSE2__)
  // In 16-bit lanes; (x + 1 + (x >> 8)) >> 8 is x / 255 for every x the product can be.
  const __m128i zero = _mm_setzero_si128(), keep = _mm_set1_epi16(static_cast<short>(inva)),
                one = _mm_set1_epi16(1), colour = _mm_set1_epi32(static_cast<int>(add));
  for (; x + 4 <= w; x += 4) {
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(px + x));
    __m128i lo = _mm_mullo_epi16(_mm_unpacklo_epi8(p, zero), keep);
    __m128i hi = _mm_mullo_epi16(_mm_unpackhi_epi8(p, zero), keep);
    if constexpr (exact) {
      lo = _mm_add_epi16(_mm_add_epi16(lo, one), _mm_srli_epi16(lo, 8));
      hi = _mm_add_epi16(_mm_add_epi16(hi, one), _mm_srli_epi16(hi, 8));
    }
    lo = _mm_srli_epi16(lo, 8);
    hi = _mm_srli_epi16(hi, 8);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(px + x), _mm_add_epi8(_mm_packus_epi16(lo, hi), colour));
  }
#endif
  for (; x < w; ++x) {
    uint32_t out = 0;
    for (int k = 0; k < 32; k += 8) {
      const uint32_t kept = ((px[x] >> k) & 0xFF) * inva;
      if constexpr (exact)
        out |= (kept / 255 + ((add >> k) & 0xFF)) << k;
      else
        out |= ((kept >> 8) + ((add >> k) & 0xFF)) << k;
    }
    px[x] = out;
  }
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
  for (int y = area.y; y < area.y + area.h; ++y)
    BlendRow<true>(
        reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch) + area.x,
        area.w, inva, add);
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
    BlendRow<false>(px, area.w, inva, add);
  }
  return true;
}

namespace {
uint32_t BlendPixel(uint32_t d, const SDL_PixelFormat* f, SDL_Color c) {
  if (c.a == 0) return d;
  const uint32_t a = c.a, inva = 255 - a;
  const uint32_t add = ((c.r * a >> 8) << f->Rshift) | ((c.g * a >> 8) << f->Gshift) |
                       ((c.b * a >> 8) << f->Bshift) | ((255 * a >> 8) << f->Ashift);
  if (a == 255)
    return (uint32_t{c.r} << f->Rshift) | (uint32_t{c.g} << f->Gshift) | (uint32_t{c.b} << f->Bshift) |
           (255u << f->Ashift);
  uint32_t out = 0;
  for (int k = 0; k < 32; k += 8) out |= ((((d >> k) & 0xFF) * inva >> 8) + ((add >> k) & 0xFF)) << k;
  return out;
}
}  // namespace

bool BlendTriangles(SDL_Surface* surface, SDL_Rect clip, const PixelVertex* corners, int count) {
  if (!Blendable(surface)) return false;
  const SDL_Rect whole{0, 0, surface->w, surface->h};
  if (!SDL_IntersectRect(&clip, &whole, &clip)) return true;
  const SDL_PixelFormat* f = surface->format;
  for (int t = 0; t + 3 <= count; t += 3) {
    PixelVertex v[3] = {corners[t], corners[t + 1], corners[t + 2]};
    double area = (double{v[1].x} - v[0].x) * (double{v[2].y} - v[0].y) -
                  (double{v[1].y} - v[0].y) * (double{v[2].x} - v[0].x);
    if (area == 0) continue;
    if (area < 0) {  // turned so that the inside is where every edge's function is positive
      std::swap(v[1], v[2]);
      area = -area;
    }
    // Edge i runs from corner i to the next; its function at p is positive inside. A pixel centre
    // on an edge belongs to the triangle only on a top or left edge.
    struct Edge {
      double ax, ay, dx, dy;
      bool keepsTies;
      double at(double px, double py) const { return dx * (py - ay) - dy * (px - ax); }
      bool in(double px, double py) const {
        const double e = at(px, py);
        return e > 0 || (e == 0 && keepsTies);
      }
    } edges[3];
    for (int i = 0; i < 3; ++i) {
      const PixelVertex &a = v[i], &b = v[(i + 1) % 3];
      const double dx = double{b.x} - a.x, dy = double{b.y} - a.y;
      edges[i] = {a.x, a.y, dx, dy, dy < 0 || (dy == 0 && dx > 0)};
    }
    const bool flat = std::memcmp(&v[0].color, &v[1].color, sizeof(SDL_Color)) == 0 &&
                      std::memcmp(&v[0].color, &v[2].color, sizeof(SDL_Color)) == 0;
    const float minY = std::min({v[0].y, v[1].y, v[2].y}), maxY = std::max({v[0].y, v[1].y, v[2].y});
    const float minX = std::min({v[0].x, v[1].x, v[2].x}), maxX = std::max({v[0].x, v[1].x, v[2].x});
    const int y0 = std::max(clip.y, static_cast<int>(std::floor(minY - 0.5f))),
              y1 = std::min(clip.y + clip.h - 1, static_cast<int>(std::ceil(maxY - 0.5f)));
    const int bx0 = std::max(clip.x, static_cast<int>(std::floor(minX - 0.5f))),
              bx1 = std::min(clip.x + clip.w - 1, static_cast<int>(std::ceil(maxX - 0.5f)));
    for (int y = y0; y <= y1; ++y) {
      const double py = y + 0.5;
      // The row's span from each edge's crossing, then settled pixel by pixel at its ends.
      double lo = bx0, hi = bx1;
      bool none = false;
      for (const Edge& e : edges) {
        const double slope = -e.dy;  // the function's growth along the row
        const double value = e.at(0.5, py);
        if (slope == 0) {
          if (value < 0 || (value == 0 && !e.keepsTies)) none = true;
          continue;
        }
        const double cross = 0.5 - value / slope;  // the centre where the function is zero
        if (slope > 0)
          lo = std::max(lo, std::floor(cross - 0.5));
        else
          hi = std::min(hi, std::ceil(cross - 0.5));
      }
      if (none || lo > hi) continue;
      auto inside = [&](int x) {
        const double px = x + 0.5;
        return edges[0].in(px, py) && edges[1].in(px, py) && edges[2].in(px, py);
      };
      int xl = static_cast<int>(lo), xr = static_cast<int>(hi);
      while (xl <= xr && !inside(xl)) ++xl;
      while (xr >= xl && !inside(xr)) --xr;
      if (xl > xr) continue;
      while (xl > bx0 && inside(xl - 1)) --xl;
      while (xr < bx1 && inside(xr + 1)) ++xr;
      if (flat) {
        BlendColor(surface, {xl, y, xr - xl + 1, 1}, v[0].color);
        continue;
      }
      auto* px = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
      for (int x = xl; x <= xr; ++x) {
        const double cx = x + 0.5;
        const double w0 = edges[1].at(cx, py) / area, w1 = edges[2].at(cx, py) / area, w2 = 1 - w0 - w1;
        auto mix = [&](uint8_t SDL_Color::*channel) {
          const double m =
              w0 * (v[0].color.*channel) + w1 * (v[1].color.*channel) + w2 * (v[2].color.*channel);
          return static_cast<uint8_t>(std::clamp(m + 0.5, 0.0, 255.0));
        };
        px[x] = BlendPixel(px[x], f,
                           {mix(&SDL_Color::r), mix(&SDL_Color::g), mix(&SDL_Color::b), mix(&SDL_Color::a)});
      }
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
