// The renderer's window, frame and drawing calls. What it draws from (textures, fonts, vector
// pictures and tinted copies) is made and kept in RendererCache.cpp.
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <optional>
#include <vector>

#include "engine/EngineLog.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/PngFile.h"
#include "engine/render/Renderable.h"
#include "engine/render/SoftwarePixels.h"
#include "engine/render/Sprite.h"

namespace engine {

uint64_t Texture::NextStamp() {
  static std::atomic<uint64_t> next{0};
  return ++next;
}

namespace {
Renderer* g_current = nullptr;

SDL_Color ToSdlColor(Color c) {
  return {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)};
}

// The live renderables in drawing order (equal places in the order they were made), into a list
// kept from frame to frame. Sorted by a key that includes that order, as stable_sort would take a
// buffer of its own every frame.
const std::vector<Renderable*>& Collect(std::vector<Renderable*>& items, bool worldOnly) {
  struct Keyed {
    RenderSpace space;
    int order;
    size_t made;
    Renderable* item;
  };
  static std::vector<Keyed> keyed;  // main thread only, as the renderer is
  keyed.clear();
  const auto& all = Renderable::All();
  for (size_t i = 0; i < all.size(); ++i) {
    Renderable* r = all[i];
    if (r->isActiveAndEnabled() && (!worldOnly || r->space == RenderSpace::World))
      keyed.push_back({r->space, r->sortingOrder, i, r});
  }
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    if (a.space != b.space) return a.space < b.space;
    if (a.order != b.order) return a.order < b.order;
    return a.made < b.made;
  });
  items.clear();
  for (const Keyed& k : keyed) items.push_back(k.item);
  return items;
}
}  // namespace

std::unique_ptr<Renderer> Renderer::Create(const RendererOptions& options) {
  if (options.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    EngineLog::Error(std::string("cannot start video: ") + SDL_GetError());
    return nullptr;
  }
  if (TTF_WasInit() == 0 && TTF_Init() != 0)
    EngineLog::Error(std::string("cannot start fonts: ") + TTF_GetError());
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  Sprites::Clear();  // sprites found without a renderer have no textures
  std::unique_ptr<Renderer> r(new Renderer());
  r->width_ = r->targetW_ = options.width;
  r->height_ = r->targetH_ = options.height;
  if (options.headless) {
    r->surface_ =
        SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_RGBA32);
    r->renderer_ = r->surface_ ? SDL_CreateSoftwareRenderer(r->surface_) : nullptr;
  } else {
    r->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (r->window_) {
      r->renderer_ = SDL_CreateRenderer(
          r->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
      if (!r->renderer_) r->renderer_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_SOFTWARE);
      // No logical size: the frame is drawn at the window's own pixels, and the UI canvas and the
      // camera follow its size, so a resized window stays sharp instead of being stretched.
      if (r->renderer_) r->HandleResize();
      SDL_DisplayMode mode;
      if (SDL_GetWindowDisplayMode(r->window_, &mode) == 0 && mode.refresh_rate > 0)
        r->refreshInterval_ = 1.0 / mode.refresh_rate;
      SDL_RendererInfo info;
      if (r->renderer_ && SDL_GetRendererInfo(r->renderer_, &info) == 0)
        r->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    }
  }
  if (!r->renderer_) {
    EngineLog::Error(std::string("cannot create a renderer: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info;
  r->software_ = SDL_GetRendererInfo(r->renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  if (r->software_ && r->surface_) {  // where frames are recorded
    r->record_.Reserve();
    r->last_.Reserve();
  }
  g_current = r.get();
  return r;
}

Renderer::~Renderer() {
  if (g_current == this) g_current = nullptr;
  Sprites::Clear();
  target_.reset();
  textures_.clear();
  made_.clear();
  placeholder_.reset();
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
  record_.Clear();
  last_.Clear();
  life_.reset();  // textures still held elsewhere go with the renderer
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
}

Renderer* Renderer::Current() {
  return g_current;
}

SDL_FRect Renderer::ToSdl(const Rect& r) const {
  return {r.x, targetH_ - r.y - r.height, r.width, r.height};
}

void Renderer::RenderFrame() {
  Draw();
  Present();
}

void Renderer::Present() {
  SDL_RenderPresent(renderer_);
}

void Renderer::Clear(Color c) {
  if (recording_) {
    record_.Add(DrawCommand::Kind::Clear).color = c;
    return;
  }
  ClearNow(c);
}

void Renderer::ClearNow(Color c) {
  if (!target_) screenHoldsLast_ = false;
  SDL_SetRenderDrawColor(renderer_, Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b),
                         Color::ToByte(c.a));
  SDL_RenderClear(renderer_);
}

bool Renderer::DrawnThisFrame() const {
  return drawnFrame_ == Time::frameCount();
}

void Renderer::Draw() {
  ++frame_;
  drawnFrame_ = Time::frameCount();
  Camera* camera = Camera::main();
  const Color bg = camera ? camera->backgroundColor : Color::Black();
  record_.Clear();
  recording_ = keeping_ && software_ && OwnSurface() != nullptr;
  Clear({bg.r, bg.g, bg.b, 1});
  for (Renderable* item : Collect(drawList_, false)) item->Draw(*this, camera);
  if (recording_) PlayRecord(true);
  SetClip(std::nullopt);
}

void Renderer::DrawDirectly() {
  if (recording_) PlayRecord(false);
}

void Renderer::WillChange(Texture& texture) {
  if (recording_ && record_.Holds(&texture) > 0) PlayRecord(false);
  texture.Touch();
}

void Renderer::PlayRecord(bool whole) {
  recording_ = false;
  SDL_Surface* own = OwnSurface();
  // What an ask that hides the whole screen covers is not drawn, nor compared: a change beneath a
  // screen that covers it all changes nothing.
  if (const size_t cover = record_.LastCover(own->w, own->h); cover > 0)
    record_.commands.erase(record_.commands.begin(), record_.commands.begin() + static_cast<std::ptrdiff_t>(cover));
  const size_t count = record_.commands.size();
  const size_t alike = record_.CommonPrefix(last_);
  SDL_RenderFlush(renderer_);
  kept_.Drop(alike);
  size_t from = 0;
  if (screenHoldsLast_ && whole && alike == count && count == last_.commands.size()) {
    from = count;  // the very same frame, still on the screen
  } else {
    from = kept_.Restore(own);
    const DrawCommand* clip = record_.ClipBefore(from);
    SetClipNow(clip && clip->hasRect ? std::optional<Rect>(clip->rect) : std::nullopt);
  }
  // A beginning alike for three frames in a row is kept, where it saves enough drawing.
  const size_t still = std::min(alike, lastAlike_);
  const bool keep = still > from && !kept_.Has(still) &&
                    record_.Weight(from, still, own->w, own->h) >= kKeepGain * own->w * own->h;
  for (size_t i = from; i <= count; ++i) {
    if (keep && i == still) {
      SDL_RenderFlush(renderer_);
      kept_.Take(own, still);
    }
    if (i < count) Play(record_.commands[i]);
  }
  screenHoldsLast_ = whole;
  lastAlike_ = alike;
  std::swap(record_, last_);
  record_.Clear();
}

void Renderer::Play(const DrawCommand& c) {
  switch (c.kind) {
    case DrawCommand::Kind::Clear:
      ClearNow(c.color);
      break;
    case DrawCommand::Kind::Clip:
      SetClipNow(c.hasRect ? std::optional<Rect>(c.rect) : std::nullopt);
      break;
    case DrawCommand::Kind::Fill:
      FillRectNow(c.rect, c.color);
      break;
    case DrawCommand::Kind::Picture:
      DrawTextureRegionNow(*c.texture, c.hasRect ? &c.source : nullptr, c.rect, c.color, c.rotation, c.flipX,
                           c.flipY);
      break;
    case DrawCommand::Kind::Tiled:
      DrawTextureTiledNow(*c.texture, c.rect, c.uvOffset, c.uvScale, c.color);
      break;
    case DrawCommand::Kind::Triangles:
      DrawTrianglesNow(c.texture.get(), record_.vertices.data() + c.first, c.count);
      break;
    case DrawCommand::Kind::BlendTriangles:
      BlendTrianglesNow(record_.corners.data() + c.first, static_cast<int>(c.count));
      break;
  }
}

void Renderer::RenderCamera(const Camera& camera, bool clear) {
  if (clear) Clear(camera.backgroundColor);
  // Its own list: a capture may run while the frame's list is being drawn.
  for (Renderable* item : Collect(captureList_, true)) item->Draw(*this, &camera);
}

void Renderer::HandleResize() {
  if (!window_ || !renderer_) return;
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return;
  // Pictures rasterised for the old size are drawn at new sizes from now on: let them go.
  if (w != width_ || h != height_) ForgetVectorTextures();
  width_ = w;
  height_ = h;
  if (!target_) {
    targetW_ = w;
    targetH_ = h;
  }
}

TexturePtr Renderer::SetTarget(TexturePtr target) {
  DrawDirectly();
  if (target) WillChange(*target);
  TexturePtr previous = target_;
  if (SDL_SetRenderTarget(renderer_, target ? target->sdl() : nullptr) != 0) {
    EngineLog::Error(std::string("cannot draw into the texture: ") + SDL_GetError());
    return previous;
  }
  target_ = std::move(target);
  targetW_ = target_ ? target_->width() : width_;
  targetH_ = target_ ? target_->height() : height_;
  return previous;
}

void Renderer::SetClip(std::optional<Rect> rect) {
  if (recording_) {
    DrawCommand& c = record_.Add(DrawCommand::Kind::Clip);
    c.hasRect = rect.has_value();
    c.rect = rect.value_or(Rect{});
    return;
  }
  SetClipNow(rect);
}

void Renderer::SetClipNow(std::optional<Rect> rect) {
  if (!rect) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const SDL_FRect f = ToSdl(*rect);
  const int x0 = static_cast<int>(std::floor(f.x)), y0 = static_cast<int>(std::floor(f.y));
  const int x1 = static_cast<int>(std::ceil(f.x + f.w)), y1 = static_cast<int>(std::ceil(f.y + f.h));
  // An empty clip would mean "no clip" to SDL; a one-pixel clip off-screen hides everything.
  SDL_Rect clip = (x1 > x0 && y1 > y0) ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{-2, -2, 1, 1};
  SDL_RenderSetClipRect(renderer_, &clip);
}

void Renderer::FillRect(Rect r, Color c) {
  if (recording_) {
    DrawCommand& command = record_.Add(DrawCommand::Kind::Fill);
    command.rect = r;
    command.color = c;
    return;
  }
  FillRectNow(r, c);
}

void Renderer::FillRectNow(Rect r, Color c) {
  if (!target_) screenHoldsLast_ = false;
  const SDL_Color color = ToSdlColor(c);
  if (color.a == 0) return;  // blended, it changes nothing
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  const SDL_FRect fr = ToSdl(r);
  if (software_ && color.a == 255) {
    // Opaque, blending is copying; the software renderer blends even then, pixel by pixel.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRectF(renderer_, &fr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return;
  }
  if (SDL_Surface* own = OwnSurface()) {
    // A blended fill (a dim over the screen) in a loop of our own, as SDL's is slow: the rectangle
    // placed and clipped as SDL places it, once what is queued before it is drawn.
    SDL_Rect rect{static_cast<int>(fr.x), static_cast<int>(fr.y), std::max(static_cast<int>(fr.w), 1),
                  std::max(static_cast<int>(fr.h), 1)};
    SDL_Rect clip{0, 0, own->w, own->h};
    if (SDL_RenderIsClipEnabled(renderer_)) SDL_RenderGetClipRect(renderer_, &clip);
    if (!SDL_IntersectRect(&rect, &clip, &rect)) return;
    SDL_RenderFlush(renderer_);
    if (BlendFill(own, rect, color)) return;
  }
  SDL_RenderFillRectF(renderer_, &fr);
}

void Renderer::FillCircle(Vector2 center, float radius, Color c, int segments) {
  if (radius <= 0 || segments < 3) return;
  std::vector<Vertex> verts;
  verts.reserve(segments * 3);
  for (int i = 0; i < segments; ++i) {
    const float a0 = 2 * std::numbers::pi_v<float> * i / segments;
    const float a1 = 2 * std::numbers::pi_v<float> * (i + 1) / segments;
    verts.push_back({center, c, {}});
    verts.push_back({{center.x + radius * std::cos(a0), center.y + radius * std::sin(a0)}, c, {}});
    verts.push_back({{center.x + radius * std::cos(a1), center.y + radius * std::sin(a1)}, c, {}});
  }
  DrawTriangles(nullptr, verts);
}

void Renderer::DrawTexture(const Texture& texture, Rect r, Color tint, float rotationDegrees, bool flipX) {
  DrawTextureRegion(texture, nullptr, r, tint, rotationDegrees, flipX, false);
}

void Renderer::DrawTextureRegion(const Texture& given, const Rect* source, Rect r, Color tint,
                                 float rotationDegrees, bool flipX, bool flipY) {
  if (recording_) {
    if (TexturePtr held = std::const_pointer_cast<Texture>(given.weak_from_this().lock())) {
      DrawCommand& c = record_.Add(DrawCommand::Kind::Picture);
      c.texture = std::move(held);
      c.stamp = given.stamp();
      c.hasRect = source != nullptr;
      c.source = source ? *source : Rect{};
      c.rect = r;
      c.color = tint;
      c.rotation = rotationDegrees;
      c.flipX = flipX;
      c.flipY = flipY;
      return;
    }
    DrawDirectly();  // a texture nobody shares cannot wait for the frame's end
  }
  DrawTextureRegionNow(given, source, r, tint, rotationDegrees, flipX, flipY);
}

void Renderer::DrawTextureRegionNow(const Texture& given, const Rect* source, Rect r, Color tint,
                                    float rotationDegrees, bool flipX, bool flipY) {
  if (!target_) screenHoldsLast_ = false;
  SDL_FRect dst = ToSdl(r);
  // Wholly outside the target, a picture shows nothing; the software renderer would still scale
  // a scaled one in full into a scratch surface first. Turned, its reach is the circle about its
  // centre.
  const bool turned = std::fmod(rotationDegrees, 360.0f) != 0;
  const float reach = turned ? 0.5f * std::hypot(dst.w, dst.h) : 0;
  const float cx = dst.x + dst.w / 2, cy = dst.y + dst.h / 2;
  const float halfW = reach > 0 ? reach : std::fabs(dst.w) / 2,
              halfH = reach > 0 ? reach : std::fabs(dst.h) / 2;
  if (cx + halfW < 0 || cy + halfH < 0 || cx - halfW > static_cast<float>(targetW_) ||
      cy - halfH > static_cast<float>(targetH_))
    return;
  const SDL_Rect src =
      source ? SDL_Rect{static_cast<int>(std::lround(source->x)), static_cast<int>(std::lround(source->y)),
                        static_cast<int>(std::lround(source->width)),
                        static_cast<int>(std::lround(source->height))}
             : SDL_Rect{0, 0, given.width(), given.height()};
  // A picture rasterised for the pixels it covers but placed a fraction of a pixel off that size
  // is drawn at its own size: scaled by a pixel it would lose or repeat a row.
  if (!turned && std::fabs(dst.w - static_cast<float>(src.w)) < 1 &&
      std::fabs(dst.h - static_cast<float>(src.h)) < 1) {
    dst.w = static_cast<float>(src.w);
    dst.h = static_cast<float>(src.h);
  }
  const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  SDL_Color c = ToSdlColor(tint);
  if (software_) {
    // Turned or mirrored, SDL does the turning from the region at its own size; otherwise the
    // region is made at the size drawn, in whole pixels as SDL places it.
    const bool moved = turned || flip;
    const int w = moved ? src.w : static_cast<int>(dst.w), h = moved ? src.h : static_cast<int>(dst.h);
    if (w <= 0 || h <= 0) return;
    const bool plain = w == src.w && h == src.h && c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
    Region region{&given, src, given.opaque ? SDL_Rect{0, 0, given.width(), given.height()} : given.core};
    if (plain && given.face.w > 0 && given.faceColor.a != 255) {
      region.core = given.face;
      region.fill = given.faceColor;
    }
    if (plain || Prepare(given, src, w, h, c, region)) {
      if (!moved) {
        Blit(region, static_cast<int>(dst.x), static_cast<int>(dst.y));
        return;
      }
      SDL_SetTextureColorMod(region.texture->sdl(), 255, 255, 255);
      SDL_SetTextureAlphaMod(region.texture->sdl(), 255);
      SDL_RenderCopyExF(renderer_, region.texture->sdl(), &region.rect, &dst, -rotationDegrees, nullptr,
                        static_cast<SDL_RendererFlip>(flip));
      return;
    }
  }
  SDL_SetTextureColorMod(given.sdl(), c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(given.sdl(), c.a);
  SDL_RenderCopyExF(renderer_, given.sdl(), &src, &dst, -rotationDegrees, nullptr,
                    static_cast<SDL_RendererFlip>(flip));
}

void Renderer::Blit(const Region& region, int x, int y) {
  SDL_Texture* t = region.texture->sdl();
  const SDL_Rect& src = region.rect;
  SDL_SetTextureColorMod(t, 255, 255, 255);
  SDL_SetTextureAlphaMod(t, 255);
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(t, &blend);
  auto copy = [&](const SDL_Rect& part) {
    if (part.w <= 0 || part.h <= 0) return;
    const SDL_Rect at{x + part.x - src.x, y + part.y - src.y, part.w, part.h};
    SDL_RenderCopy(renderer_, t, &part, &at);
  };
  // Onto the screen, the opaque pixels of a picture blended untinted are the same copied, for a
  // fraction of the work: the opaque core is copied, the edges around it blended. (Into a render
  // texture, whose own alpha SDL's blending keeps, everything is blended as before.)
  SDL_Rect inner{};
  if (!OwnSurface() && region.fill.a != 255) {  // a translucent core is only ever blended by SDL there
    copy(src);
    return;
  }
  if (target_ || blend != SDL_BLENDMODE_BLEND || !SDL_IntersectRect(&region.core, &src, &inner) ||
      (inner.w * inner.h < kCorePixels && !SDL_RectEquals(&inner, &src))) {
    copy(src);
    return;
  }
  copy({src.x, src.y, src.w, inner.y - src.y});
  copy({src.x, inner.y + inner.h, src.w, src.y + src.h - inner.y - inner.h});
  copy({src.x, inner.y, inner.x - src.x, inner.h});
  copy({inner.x + inner.w, inner.y, src.x + src.w - inner.x - inner.w, inner.h});
  if (region.fill.a == 255) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    copy(inner);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return;
  }
  // A translucent core of one colour (a panel's face seen through) is blended as that colour, with
  // SDL's arithmetic, many times faster than its blit: placed and clipped as SDL places the copy,
  // once what is queued before it is drawn.
  SDL_Rect at{x + inner.x - src.x, y + inner.y - src.y, inner.w, inner.h};
  SDL_Surface* own = OwnSurface();
  SDL_Rect clip{0, 0, own->w, own->h};
  if (SDL_RenderIsClipEnabled(renderer_)) SDL_RenderGetClipRect(renderer_, &clip);
  if (!SDL_IntersectRect(&at, &clip, &at)) return;
  SDL_RenderFlush(renderer_);
  if (!BlendColor(own, at, region.fill)) copy(inner);
}

void Renderer::DrawTextureTiled(const Texture& texture, Rect r, Vector2 uvOffset, Vector2 uvScale,
                                Color tint) {
  if (recording_) {
    if (TexturePtr held = std::const_pointer_cast<Texture>(texture.weak_from_this().lock())) {
      DrawCommand& c = record_.Add(DrawCommand::Kind::Tiled);
      c.texture = std::move(held);
      c.stamp = texture.stamp();
      c.rect = r;
      c.uvOffset = uvOffset;
      c.uvScale = uvScale;
      c.color = tint;
      return;
    }
    DrawDirectly();
  }
  DrawTextureTiledNow(texture, r, uvOffset, uvScale, tint);
}

void Renderer::DrawTextureTiledNow(const Texture& texture, Rect r, Vector2 uvOffset, Vector2 uvScale,
                                   Color tint) {
  if (!target_) screenHoldsLast_ = false;
  if (r.width <= 0 || r.height <= 0 || uvScale.x == 0 || uvScale.y == 0) return;
  // Pieces per axis: each whole unit of texture space crossed is one piece. A runaway scale
  // draws at most 64 pieces a side.
  struct Piece {
    float screen0, screen1, tex0, tex1;  // screen span and texture span (0..1) of one piece
  };
  auto split = [](float origin, float length, float uv0, float uvLen) {
    std::vector<Piece> out;
    const float uv1 = uv0 + uvLen;
    const float lo = std::min(uv0, uv1), hi = std::max(uv0, uv1);
    float k = std::floor(lo);
    while (k < hi && out.size() < 64) {
      const float a = std::max(lo, k), b = std::min(hi, k + 1);
      if (b > a) {
        const float s0 = origin + (a - uv0) / uvLen * length, s1 = origin + (b - uv0) / uvLen * length;
        out.push_back({std::min(s0, s1), std::max(s0, s1), a - k, b - k});
      }
      k += 1;
    }
    return out;
  };
  const auto xs = split(r.x, r.width, uvOffset.x, uvScale.x);
  const auto ys = split(r.y, r.height, uvOffset.y, uvScale.y);
  SDL_SetTextureColorMod(texture.sdl(), Color::ToByte(tint.r), Color::ToByte(tint.g), Color::ToByte(tint.b));
  SDL_SetTextureAlphaMod(texture.sdl(), Color::ToByte(tint.a));
  const float tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());
  for (const auto& py : ys) {
    for (const auto& px : xs) {
      // Texture v runs upwards; pixel rows run downwards.
      SDL_Rect src{static_cast<int>(std::floor(px.tex0 * tw)),
                   static_cast<int>(std::floor((1 - py.tex1) * th)), 0, 0};
      src.w = std::max(1, static_cast<int>(std::ceil(px.tex1 * tw)) - src.x);
      src.h = std::max(1, static_cast<int>(std::ceil((1 - py.tex0) * th)) - src.y);
      const SDL_FRect dst = ToSdl({px.screen0, py.screen0, px.screen1 - px.screen0, py.screen1 - py.screen0});
      const int flip = (uvScale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (uvScale.y < 0 ? SDL_FLIP_VERTICAL : 0);
      SDL_RenderCopyExF(renderer_, texture.sdl(), &src, &dst, 0, nullptr,
                        static_cast<SDL_RendererFlip>(flip));
    }
  }
}

void Renderer::DrawTriangles(const Texture* texture, const std::vector<Vertex>& vertices) {
  if (vertices.size() < 3) return;
  if (recording_) {
    TexturePtr held = texture ? std::const_pointer_cast<Texture>(texture->weak_from_this().lock()) : nullptr;
    if (!texture || held) {
      DrawCommand& c = record_.Add(DrawCommand::Kind::Triangles);
      c.stamp = texture ? texture->stamp() : 0;
      c.texture = std::move(held);
      c.first = static_cast<uint32_t>(record_.vertices.size());
      c.count = static_cast<uint32_t>(vertices.size());
      record_.vertices.insert(record_.vertices.end(), vertices.begin(), vertices.end());
      return;
    }
    DrawDirectly();
  }
  DrawTrianglesNow(texture, vertices.data(), vertices.size());
}

void Renderer::DrawTrianglesNow(const Texture* texture, const Vertex* vertices, size_t count) {
  if (!target_) screenHoldsLast_ = false;
  if (count < 3) return;
  sdlVertices_.clear();
  for (size_t i = 0; i < count; ++i) {
    const Vertex& v = vertices[i];
    sdlVertices_.push_back({{v.position.x, targetH_ - v.position.y}, ToSdlColor(v.color), {v.uv.x, 1 - v.uv.y}});
  }
  SDL_RenderGeometry(renderer_, texture ? texture->sdl() : nullptr, sdlVertices_.data(),
                     static_cast<int>(sdlVertices_.size() / 3 * 3), nullptr, 0);
}

bool Renderer::BlendTrianglesOnScreen(const PixelVertex* corners, int count) {
  if (recording_) {
    if (count <= 0) return true;  // asked whether it would: it will, once the frame is drawn
    DrawCommand& c = record_.Add(DrawCommand::Kind::BlendTriangles);
    c.first = static_cast<uint32_t>(record_.corners.size());
    c.count = static_cast<uint32_t>(count);
    record_.corners.insert(record_.corners.end(), corners, corners + count);
    return true;
  }
  return BlendTrianglesNow(corners, count);
}

bool Renderer::BlendTrianglesNow(const PixelVertex* corners, int count) {
  if (!target_) screenHoldsLast_ = false;
  SDL_Surface* own = OwnSurface();
  if (!own) return false;
  SDL_Rect clip{0, 0, own->w, own->h};
  if (SDL_RenderIsClipEnabled(renderer_)) SDL_RenderGetClipRect(renderer_, &clip);
  SDL_RenderFlush(renderer_);
  return BlendTriangles(own, clip, corners, count);
}

SDL_Surface* Renderer::ReadPixels(std::optional<Rect> region) {
  DrawDirectly();
  const Rect whole{0, 0, static_cast<float>(targetW_), static_cast<float>(targetH_)};
  const SDL_FRect f = ToSdl(region.value_or(whole));
  const SDL_Rect area{static_cast<int>(std::lround(f.x)), static_cast<int>(std::lround(f.y)),
                      static_cast<int>(std::lround(f.w)), static_cast<int>(std::lround(f.h))};
  if (area.w <= 0 || area.h <= 0) return nullptr;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!out) return nullptr;
  if (SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch) != 0) {
    EngineLog::Error(std::string("cannot read the screen: ") + SDL_GetError());
    SDL_FreeSurface(out);
    return nullptr;
  }
  return out;
}

bool Renderer::Screenshot(const std::filesystem::path& file, std::optional<Rect> region) {
  SDL_Surface* s = ReadPixels(region);
  if (!s) return false;
  const bool ok = WriteOpaquePngAtomically(s, file, "screenshot");
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace engine
