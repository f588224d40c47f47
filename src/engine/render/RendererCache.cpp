// The renderer's texture, font, vector and tint cache: what turns files, SVG text and fonts
// into textures once and keeps them. Drawing and the frame are in Renderer.cpp.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <optional>

#include "engine/AtomicFile.h"
#include "engine/EngineLog.h"
#include "engine/Resources.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwarePixels.h"

namespace engine {
namespace {
// Whether every pixel of the picture is fully opaque.
bool Opaque(SDL_Surface* surface) {
  const SDL_PixelFormat* f = surface->format;
  if (f->Amask == 0) return true;
  if (f->BytesPerPixel != 4 || SDL_MUSTLOCK(surface)) return false;
  for (int y = 0; y < surface->h; ++y) {
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x)
      if ((row[x] & f->Amask) != f->Amask) return false;
  }
  return true;
}

}  // namespace

TTF_Font* Renderer::Font(int pixelSize) {
  return OpenFont(*engine::Font::Default(), pixelSize);
}

TTF_Font* Renderer::OpenFont(const engine::Font& face, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 4, 512);
  // Asked for at every text change: found by the face first, without building a key.
  if (auto it = fontsByFace_.find({&face, pixelSize});
      it != fontsByFace_.end() && it->second.path == face.path().native())
    return it->second.font;
  const auto key = std::make_pair(face.path().string(), pixelSize);
  TTF_Font* font = nullptr;
  if (auto it = fonts_.find(key); it != fonts_.end()) {
    font = it->second;
  } else {
    font = TTF_OpenFont(key.first.c_str(), pixelSize);
    if (!font && &face != engine::Font::Default().get()) {
      EngineLog::Error("cannot open the font " + face.name() + ": " + TTF_GetError() +
                       " (using the default face)");
      font = OpenFont(*engine::Font::Default(), pixelSize);
    } else if (!font) {
      EngineLog::Error(std::string("cannot open the font: ") + TTF_GetError());
    }
    fonts_[key] = font;
  }
  fontsByFace_[{&face, pixelSize}] = {face.path().native(), font};
  return font;
}

TexturePtr Renderer::CreateTexture(SDL_Surface* surface) {
  if (!surface) return nullptr;
  SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, surface);
  if (!tex) {
    EngineLog::Error(std::string("cannot make a texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  ++texturesMade_;
  auto texture = std::make_shared<Texture>(tex, surface->w, surface->h, life_);
  Describe(*texture, surface);
  return texture;
}

void Renderer::Describe(Texture& texture, SDL_Surface* surface) const {
  texture.Touch();
  for (auto& slot : texture.prepared) slot.held = false;  // made from other pixels
  if (!software_) return;
  texture.opaque = Opaque(surface);
  texture.core = !texture.opaque && surface->w * surface->h >= kCorePixels ? OpaqueCore(surface) : SDL_Rect{};
  // An opaque picture has its face too: faded or tinted translucent (a band over the sky), that
  // part is blended as one colour rather than pixel by pixel.
  uint32_t value = 0;
  texture.face = surface->w * surface->h >= kCorePixels ? UniformCore(surface, value) : SDL_Rect{};
  if (texture.face.w * texture.face.h < kCorePixels) texture.face = {};
  if (texture.face.w > 0)
    SDL_GetRGBA(value, surface->format, &texture.faceColor.r, &texture.faceColor.g, &texture.faceColor.b,
                &texture.faceColor.a);
}

TexturePtr Renderer::CreateTexture(int width, int height, int access) {
  if (width <= 0 || height <= 0) return nullptr;
  SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, access, width, height);
  if (!tex) {
    EngineLog::Error(std::string("cannot make a texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  ++texturesMade_;
  return std::make_shared<Texture>(tex, width, height, life_);
}

TexturePtr Renderer::Placeholder() {
  if (placeholder_) return placeholder_;
  // A magenta and black checker: impossible to mistake for real art.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  auto* px = static_cast<uint32_t*>(s->pixels);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      px[y * (s->pitch / 4) + x] = ((x / 4 + y / 4) % 2) ? SDL_MapRGBA(s->format, 255, 0, 255, 255)
                                                         : SDL_MapRGBA(s->format, 0, 0, 0, 255);
  placeholder_ = CreateTexture(s);
  SDL_FreeSurface(s);
  return placeholder_;
}

TexturePtr Renderer::Cached(const std::string& key, const std::function<TexturePtr(Renderer&)>& make) {
  // A table of its own, found by the key as given: asked every frame, it builds no string.
  if (auto it = made_.find(key); it != made_.end()) return it->second;
  TexturePtr tex = make(*this);
  made_[key] = tex;
  return tex;
}

TexturePtr Renderer::DecodeTexture(const std::string& bytes) {
  if (bytes.empty()) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* s = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!s) {
    EngineLog::Warning(std::string("cannot decode the picture: ") + IMG_GetError());
    return nullptr;
  }
  TexturePtr tex = CreateTexture(s);
  SDL_FreeSurface(s);
  return tex;
}

TexturePtr Renderer::LoadTextureFile(const std::filesystem::path& file) {
  const std::string key = "file:" + file.string();
  if (auto it = textures_.find(key); it != textures_.end()) return it->second;
  TexturePtr tex;
  if (SDL_Surface* s = IMG_Load(file.c_str())) {
    tex = CreateTexture(s);
    SDL_FreeSurface(s);
  } else {
    EngineLog::Warning("cannot read the picture " + file.string() + ": " + IMG_GetError());
  }
  if (tex) textures_[key] = tex;
  return tex;
}

TexturePtr Renderer::LoadTexture(const std::string& name) {
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  TexturePtr tex;
  auto path = Resources::Find(name);
  if (!path) path = Resources::Find(name + ".png");
  if (path) tex = LoadTextureFile(*path);
  if (!tex) {
    EngineLog::Warning("texture not found: " + name + " (showing a placeholder)");
    tex = Placeholder();
  }
  textures_[name] = tex;
  return tex;
}

namespace {
std::string TintKey(Color tint) {
  if (tint == Color::White()) return "";
  char text[16];
  std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", Color::ToByte(tint.r), Color::ToByte(tint.g),
                Color::ToByte(tint.b), Color::ToByte(tint.a));
  return text;
}

// Multiplies every pixel by the tint (the surface is 32-bit).
void TintSurface(SDL_Surface* s, Color tint) {
  if (tint == Color::White() || SDL_LockSurface(s) != 0) return;
  const uint32_t r = Color::ToByte(tint.r), g = Color::ToByte(tint.g), b = Color::ToByte(tint.b),
                 a = Color::ToByte(tint.a);
  for (int y = 0; y < s->h; ++y) {
    auto* px = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      uint8_t pr, pg, pb, pa;
      SDL_GetRGBA(px[x], s->format, &pr, &pg, &pb, &pa);
      px[x] = SDL_MapRGBA(
          s->format, static_cast<uint8_t>((pr * r + 127) / 255), static_cast<uint8_t>((pg * g + 127) / 255),
          static_cast<uint8_t>((pb * b + 127) / 255), static_cast<uint8_t>((pa * a + 127) / 255));
    }
  }
  SDL_UnlockSurface(s);
}
}  // namespace

TexturePtr Renderer::LoadVectorTexture(const std::string& name, int width, int height) {
  return LoadVectorTexture(name, width, height, Color::White());
}

namespace {
std::string SizeKey(int width, int height) {
  char text[32];
  std::snprintf(text, sizeof text, "@%dx%d", std::clamp(width, 1, 8192), std::clamp(height, 1, 8192));
  return text;
}
}  // namespace

TexturePtr Renderer::LoadVectorTexture(const std::string& name, int width, int height, Color tint) {
  const std::string key = "svg:" + name + SizeKey(width, height) + TintKey(tint);
  if (auto it = textures_.find(key); it != textures_.end()) return it->second;
  return TextureOf(key, LoadVectorSurface(name, width, height), tint);
}

TexturePtr Renderer::RasterizeSvg(const std::string& key, const std::string& svg, int width, int height,
                                  Color tint) {
  const std::string full = "svg:" + key + SizeKey(width, height) + TintKey(tint);
  if (auto it = textures_.find(full); it != textures_.end()) return it->second;
  return TextureOf(full, RasterizeSvgSurface(key, svg, width, height), tint);
}

SurfacePtr Renderer::LoadVectorSurface(const std::string& name, int width, int height) {
  const std::string key = "svg:" + name + SizeKey(width, height);
  if (auto it = surfaces_.find(key); it != surfaces_.end()) return it->second;
  std::optional<std::string> bytes;
  if (auto path = Resources::Find(name.ends_with(".svg") ? name : name + ".svg"))
    bytes = AtomicFile::Read(*path);
  return Rasterize(key, name, bytes ? &*bytes : nullptr, width, height);
}

SurfacePtr Renderer::RasterizeSvgSurface(const std::string& key, const std::string& svg, int width,
                                         int height) {
  const std::string full = "svg:" + key + SizeKey(width, height);
  if (auto it = surfaces_.find(full); it != surfaces_.end()) return it->second;
  return Rasterize(full, key, &svg, width, height);
}

SurfacePtr Renderer::Rasterize(const std::string& key, const std::string& reportName, const std::string* svg,
                               int width, int height) {
  width = std::clamp(width, 1, 8192);
  height = std::clamp(height, 1, 8192);
  SurfacePtr surface;
  std::string problem = svg ? "" : "not found";
  if (svg) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg->data(), static_cast<int>(svg->size()));
    SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
    if (rw) SDL_RWclose(rw);
    SDL_Surface* rgba = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (s) SDL_FreeSurface(s);
    if (rgba)
      surface = SurfacePtr(rgba, SDL_FreeSurface);
    else
      problem = std::string("cannot be rasterised: ") + IMG_GetError();
  }
  if (!surface && reportedVectors_.insert(reportName).second)
    EngineLog::Warning("vector picture " + reportName + " " + problem + " (showing a placeholder)");
  surfaces_[key] = surface;
  return surface;
}

TexturePtr Renderer::TextureOf(const std::string& key, const SurfacePtr& surface, Color tint) {
  TexturePtr tex;
  if (surface && tint == Color::White()) {
    tex = CreateTexture(surface.get());
  } else if (surface) {
    if (SDL_Surface* copy = SDL_DuplicateSurface(surface.get())) {
      TintSurface(copy, tint);
      tex = CreateTexture(copy);
      SDL_FreeSurface(copy);
    }
  }
  if (!tex) tex = Placeholder();
  textures_[key] = tex;
  return tex;
}

void Renderer::ForgetVectorTextures() {
  std::erase_if(textures_, [](const auto& entry) { return entry.first.starts_with("svg:"); });
  surfaces_.clear();
}

TexturePtr Renderer::LoadSvgText(const std::string& key, const std::string& svg, int width, int height) {
  return RasterizeSvg(key, svg, width, height);
}

TexturePtr Renderer::RenderText(const std::string& text, int pixelSize) {
  return RenderText(text, *engine::Font::Default(), pixelSize, 0, TextAlign::Left);
}

TexturePtr Renderer::RenderText(const std::string& text, const engine::Font& face, int pixelSize,
                                int wrapWidth, TextAlign align) {
  TexturePtr texture;
  RenderTextInto(texture, text, face, pixelSize, wrapWidth, align);
  return texture;
}

void Renderer::RenderTextInto(TexturePtr& texture, const std::string& text, const engine::Font& face,
                              int pixelSize, int wrapWidth, TextAlign align) {
  TTF_Font* font = text.empty() ? nullptr : OpenFont(face, pixelSize);
  if (!font) {
    texture.reset();
    return;
  }
  TTF_SetFontWrappedAlign(font, align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                            : TTF_WRAPPED_ALIGN_LEFT);
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                  static_cast<Uint32>(std::max(0, wrapWidth)));
  if (!s) {
    texture.reset();
    return;
  }
  // A counter or a clock changes its text every so often at the same size: its texture, held by
  // nobody else, takes the new pixels, so the change makes and frees nothing.
  Uint32 format = 0;
  int access = -1;
  // (The frames recorded to be drawn, or to be compared with the next, may hold it too: a frame
  // still to be drawn draws it with its old pixels first, and its new stamp tells the next one.)
  if (texture && texture.use_count() == 1 + record_.Holds(texture.get()) + last_.Holds(texture.get()) &&
      texture->alive() && texture->width() == s->w && texture->height() == s->h &&
      SDL_QueryTexture(texture->sdl(), &format, &access, nullptr, nullptr) == 0 &&
      format == s->format->format && access == SDL_TEXTUREACCESS_STATIC &&
      (WillChange(*texture), SDL_UpdateTexture(texture->sdl(), nullptr, s->pixels, s->pitch) == 0)) {
    Describe(*texture, s);
  } else {
    texture = CreateTexture(s);
  }
  SDL_FreeSurface(s);
}

namespace {
// Where the opaque part of a region lands once the region is stretched to width x height: SDL's
// stretch takes for each pixel the source pixel under its middle. One pixel less on each side of
// a scaled one, to stay inside whatever the rounding does.
SDL_Rect StretchedCore(const SDL_Rect& part, const SDL_Rect& source, int width, int height) {
  SDL_Rect core{};
  if (!SDL_IntersectRect(&part, &source, &core)) return {};
  core.x -= source.x;
  core.y -= source.y;
  if (width == source.w && height == source.h) return core;
  auto span = [](int from, int to, int sourceLength, int length, int& outFrom, int& outTo) {
    const uint32_t step = (static_cast<uint32_t>(sourceLength) << 16) / static_cast<uint32_t>(length);
    outFrom = length;
    outTo = 0;
    for (int i = 0; i < length; ++i) {
      const int at = static_cast<int>((step / 2 + static_cast<uint32_t>(i) * step) >> 16);
      if (at >= from && at < to) {
        outFrom = std::min(outFrom, i);
        outTo = i + 1;
      }
    }
    ++outFrom;
    --outTo;
  };
  int x0, x1, y0, y1;
  span(core.x, core.x + core.w, source.w, width, x0, x1);
  span(core.y, core.y + core.h, source.h, height, y0, y1);
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

uint32_t TintBytes(SDL_Color c) {
  return (uint32_t{c.r} << 24) | (uint32_t{c.g} << 16) | (uint32_t{c.b} << 8) | c.a;
}
}  // namespace

bool Renderer::Prepare(const Texture& texture, const SDL_Rect& source, int width, int height, SDL_Color c,
                       Region& out) {
  // Larger than the screen (a picture mostly off it), it is left to SDL, which draws only the part
  // in view.
  if (width * height < kPreparedPixels || width > width_ || height > height_) return false;
  int access = -1;
  if (SDL_QueryTexture(texture.sdl(), nullptr, &access, nullptr, nullptr) != 0) return false;
  const uint32_t tint = TintBytes(c);
  // A face of one colour seen through (the picture's or the tint's alpha) is blended as a fill of
  // that colour tinted; otherwise, under an opaque tint, the opaque part of the picture is copied.
  const SDL_Rect whole{0, 0, texture.width(), texture.height()};
  const SDL_Color& f = texture.faceColor;
  const bool uniform = texture.face.w > 0 && (c.a != 255 || f.a != 255);
  const SDL_Rect core = uniform ? StretchedCore(texture.face, source, width, height)
                        : c.a == 255
                            ? StretchedCore(texture.opaque ? whole : texture.core, source, width, height)
                            : SDL_Rect{};
  const SDL_Color fill =
      uniform ? SDL_Color{static_cast<uint8_t>(f.r * c.r / 255), static_cast<uint8_t>(f.g * c.g / 255),
                          static_cast<uint8_t>(f.b * c.b / 255), static_cast<uint8_t>(f.a * c.a / 255)}
              : SDL_Color{0, 0, 0, 255};
  const SDL_Rect made{0, 0, width, height};
  // Only a texture whose pixels never change keeps copies of itself.
  if (access == SDL_TEXTUREACCESS_STATIC) {
    auto& slots = texture.prepared;
    Texture::Prepared* slot = nullptr;
    for (auto& s : slots)
      if (s.width == width && s.height == height && s.tint == tint && s.source.x == source.x &&
          s.source.y == source.y && s.source.w == source.w && s.source.h == source.h)
        slot = &s;
    if (slot && slot->held) {
      slot->lastAsked = frame_;
      out = {slot->copy.get(), made, core, fill};
      return true;
    }
    // Asked for on every frame since it was first: counted from now when a frame went without.
    if (slot && slot->lastAsked + 1 < frame_) slot->firstAsked = frame_;
    if (slot && frame_ - slot->firstAsked >= kHeldFrames) {
      // A drawing that holds, worth keeping. It goes into the slot's copy, or one of a slot not
      // asked for lately, when either is large enough; a larger one is made otherwise (so that
      // sizes that come and go make none in the end).
      slot->lastAsked = frame_;
      auto fits = [&](const Texture::Prepared& s) {
        return s.copy && s.copy->width() >= width && s.copy->height() >= height;
      };
      if (!fits(*slot))
        for (auto& s : slots)
          if (&s != slot && fits(s) && s.lastAsked + 1 < frame_) {
            std::swap(slot->copy, s.copy);
            s.held = false;
            break;
          }
      if (!fits(*slot)) {
        // With room to grow by a few pixels, as a breathing button does.
        auto room = [](int size, int old) { return std::max((size + 31) / 32 * 32, old); };
        const int w = room(width, slot->copy ? slot->copy->width() : 0);
        const int h = room(height, slot->copy ? slot->copy->height() : 0);
        slot->copy = CreateTexture(w, h, SDL_TEXTUREACCESS_TARGET);
      }
      slot->held = slot->copy && MakeInto(texture, source, slot->copy->sdl(), width, height, c);
      if (!slot->held) return false;
      out = {slot->copy.get(), made, core, fill};
      return true;
    }
    if (slot) {
      slot->lastAsked = frame_;
    } else {
      slot = &*std::min_element(slots.begin(), slots.end(),
                                [](const auto& a, const auto& b) { return a.lastAsked < b.lastAsked; });
      *slot = Texture::Prepared{source, width, height, tint, frame_, frame_, false, std::move(slot->copy)};
    }
  }
  // A drawing that changes (or not asked for before) is made afresh in the scratch texture.
  if (!scratch_ || scratch_->width() != width_ || scratch_->height() != height_)
    scratch_ = CreateTexture(width_, height_, SDL_TEXTUREACCESS_TARGET);
  if (!scratch_ || !MakeInto(texture, source, scratch_->sdl(), width, height, c)) return false;
  out = {scratch_.get(), made, core, fill};
  return true;
}

bool Renderer::MakeInto(const Texture& from, const SDL_Rect& source, SDL_Texture* into, int width, int height,
                        SDL_Color c) {
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(from.sdl(), &blend);
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_Rect clip{};
  SDL_RenderGetClipRect(renderer_, &clip);
  const bool clipped = SDL_RenderIsClipEnabled(renderer_);
  if (SDL_SetRenderTarget(renderer_, into) != 0) return false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  // The region stretched plainly (SDL's fast path) and, tinted, read back and multiplied by the
  // tint here with SDL's own rounding, which its modulating copy does four times slower.
  SDL_SetTextureBlendMode(from.sdl(), SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(from.sdl(), 255, 255, 255);
  SDL_SetTextureAlphaMod(from.sdl(), 255);
  const SDL_Rect made{0, 0, width, height};
  bool ok = SDL_RenderCopy(renderer_, from.sdl(), &source, &made) == 0;
  SDL_SetTextureBlendMode(from.sdl(), blend);
  const bool tinted = TintBytes(c) != 0xFFFFFFFF;
  const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  if (ok && tinted) {
    // Room for the whole screen at once: it never grows again while frames are drawn.
    if (bakeBuffer_.size() < bytes)
      bakeBuffer_.resize(std::max(bytes, static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4));
    ok = SDL_RenderReadPixels(renderer_, &made, SDL_PIXELFORMAT_RGBA32, bakeBuffer_.data(), width * 4) == 0;
  }
  SDL_SetRenderTarget(renderer_, previous);
  SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
  if (ok && tinted) {
    const uint8_t mod[4] = {c.r, c.g, c.b, c.a};  // RGBA32 is R, G, B, A in memory
    uint8_t* px = bakeBuffer_.data();
    for (size_t i = 0; i < bytes; i += 4)
      for (size_t k = 0; k < 4; ++k) px[i + k] = static_cast<uint8_t>(px[i + k] * mod[k] / 255);
    ok = SDL_UpdateTexture(into, &made, px, width * 4) == 0;
  }
  SDL_SetTextureBlendMode(into, blend);
  return ok;
}

}  // namespace engine
