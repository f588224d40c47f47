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
  const auto key = std::make_pair(face.path().string(), pixelSize);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(key.first.c_str(), pixelSize);
  if (!font && &face != engine::Font::Default().get()) {
    EngineLog::Error("cannot open the font " + face.name() + ": " + TTF_GetError() +
                     " (using the default face)");
    font = OpenFont(*engine::Font::Default(), pixelSize);
  } else if (!font) {
    EngineLog::Error(std::string("cannot open the font: ") + TTF_GetError());
  }
  fonts_[key] = font;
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
  auto texture = std::make_shared<Texture>(tex, surface->w, surface->h, life_);
  if (software_) texture->opaque = Opaque(surface);
  return texture;
}

TexturePtr Renderer::CreateTexture(int width, int height, int access) {
  if (width <= 0 || height <= 0) return nullptr;
  SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, access, width, height);
  if (!tex) {
    EngineLog::Error(std::string("cannot make a texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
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
  if (text.empty()) return nullptr;
  TTF_Font* font = OpenFont(face, pixelSize);
  if (!font) return nullptr;
  TTF_SetFontWrappedAlign(font, align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                            : TTF_WRAPPED_ALIGN_LEFT);
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                  static_cast<Uint32>(std::max(0, wrapWidth)));
  if (!s) return nullptr;
  auto tex = CreateTexture(s);
  SDL_FreeSurface(s);
  return tex;
}

const Texture* Renderer::Baked(const Texture& texture, SDL_Color c, bool unscaled) {
  const uint32_t key = (uint32_t{c.r} << 24) | (uint32_t{c.g} << 16) | (uint32_t{c.b} << 8) | c.a;
  if (!software_ || key == 0xFFFFFFFF) return nullptr;
  auto& slot = texture.bakedTint;
  if (slot.copy && slot.baked == key) return slot.copy.get();
  if (slot.asked != key) {
    slot.asked = key;
    slot.since = frame_;
  }
  const bool eager = unscaled && texture.width() * texture.height() >= kEagerBakePixels;
  if (!eager && slot.since == frame_) return nullptr;
  int access = -1;
  if (SDL_QueryTexture(texture.sdl(), nullptr, &access, nullptr, nullptr) != 0 ||
      access != SDL_TEXTUREACCESS_STATIC)
    return nullptr;  // its pixels may change
  if (!BakeTint(texture, c, slot.copy)) return nullptr;
  slot.baked = key;
  return slot.copy.get();
}

bool Renderer::BakeTint(const Texture& texture, SDL_Color c, TexturePtr& copy) {
  const int w = texture.width(), h = texture.height();
  if (!copy) copy = CreateTexture(w, h, SDL_TEXTUREACCESS_TARGET);
  if (!copy) return false;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(texture.sdl(), &blend);
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_Rect clip{};
  SDL_RenderGetClipRect(renderer_, &clip);
  const bool clipped = SDL_RenderIsClipEnabled(renderer_);
  if (SDL_SetRenderTarget(renderer_, copy->sdl()) != 0) return false;
  // The picture copied plainly (SDL's fast path), read back, and multiplied by the tint here
  // with SDL's own rounding, which its modulating copy does four times slower.
  SDL_SetTextureBlendMode(texture.sdl(), SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(texture.sdl(), 255, 255, 255);
  SDL_SetTextureAlphaMod(texture.sdl(), 255);
  bakeBuffer_.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  bool baked =
      SDL_RenderCopy(renderer_, texture.sdl(), nullptr, nullptr) == 0 &&
      SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, bakeBuffer_.data(), w * 4) == 0;
  SDL_SetTextureBlendMode(texture.sdl(), blend);
  SDL_SetRenderTarget(renderer_, previous);
  SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
  if (baked) {
    const uint8_t mod[4] = {c.r, c.g, c.b, c.a};  // RGBA32 is R, G, B, A in memory
    for (size_t i = 0; i < bakeBuffer_.size(); i += 4)
      for (size_t k = 0; k < 4; ++k)
        bakeBuffer_[i + k] = static_cast<uint8_t>(bakeBuffer_[i + k] * mod[k] / 255);
    baked = SDL_UpdateTexture(copy->sdl(), nullptr, bakeBuffer_.data(), w * 4) == 0;
  }
  if (!baked) return false;
  SDL_SetTextureBlendMode(copy->sdl(), blend);
  SDL_SetTextureColorMod(copy->sdl(), 255, 255, 255);
  SDL_SetTextureAlphaMod(copy->sdl(), 255);
  return true;
}

}  // namespace engine
