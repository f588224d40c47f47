#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>
#include <vector>

#include "engine/AtomicFile.h"
#include "engine/EngineLog.h"
#include "engine/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/PngFile.h"
#include "engine/render/Renderable.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {
Renderer* g_current = nullptr;

SDL_Color ToSdlColor(Color c) {
  return {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)};
}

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
  SDL_SetRenderDrawColor(renderer_, Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b),
                         Color::ToByte(c.a));
  SDL_RenderClear(renderer_);
}

void Renderer::Draw() {
  ++frame_;
  Camera* camera = Camera::main();
  const Color bg = camera ? camera->backgroundColor : Color::Black();
  Clear({bg.r, bg.g, bg.b, 1});
  for (Renderable* item : Collect(drawList_, false)) item->Draw(*this, camera);
  SetClip(std::nullopt);
}

void Renderer::RenderCamera(const Camera& camera, bool clear) {
  if (clear) Clear(camera.backgroundColor);
  // Its own list: a capture may run while the frame's list is being drawn.
  for (Renderable* item : Collect(captureList_, true)) item->Draw(*this, &camera);
}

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
  SDL_SetRenderDrawColor(renderer_, Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b),
                         Color::ToByte(c.a));
  const SDL_FRect fr = ToSdl(r);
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

void Renderer::DrawTextureRegion(const Texture& given, const Rect* source, Rect r, Color tint,
                                 float rotationDegrees, bool flipX, bool flipY) {
  const SDL_FRect dst = ToSdl(r);
  // Wholly outside the target, a picture shows nothing; the software renderer would still scale
  // a scaled one in full into a scratch surface first. Turned, its reach is the circle about its
  // centre.
  const float reach = std::fmod(rotationDegrees, 360.0f) == 0 ? 0 : 0.5f * std::hypot(dst.w, dst.h);
  const float cx = dst.x + dst.w / 2, cy = dst.y + dst.h / 2;
  const float halfW = reach > 0 ? reach : std::fabs(dst.w) / 2,
              halfH = reach > 0 ? reach : std::fabs(dst.h) / 2;
  if (cx + halfW < 0 || cy + halfH < 0 || cx - halfW > static_cast<float>(targetW_) ||
      cy - halfH > static_cast<float>(targetH_))
    return;
  SDL_Rect src;
  if (source)
    src = {static_cast<int>(std::lround(source->x)), static_cast<int>(std::lround(source->y)),
           static_cast<int>(std::lround(source->width)), static_cast<int>(std::lround(source->height))};
  const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  // The software renderer copies what it is given pixel for pixel when the target's whole-pixel
  // size is the source's, and nothing turns it.
  const bool unscaled = !flip && std::fmod(rotationDegrees, 360.0f) == 0 &&
                        static_cast<int>(dst.w) == (source ? src.w : given.width()) &&
                        static_cast<int>(dst.h) == (source ? src.h : given.height());
  SDL_Color c = ToSdlColor(tint);
  const Texture* baked = Baked(given, c, unscaled);
  const Texture& texture = baked ? *baked : given;
  if (baked) c = {255, 255, 255, 255};
  SDL_SetTextureColorMod(texture.sdl(), c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture.sdl(), c.a);
  // An opaque picture blended onto the screen without fading is copied: the same pixels, for a
  // fraction of the work. (Into a render texture, whose own alpha SDL's blending may keep, it is
  // blended as before.)
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  const bool copy = texture.opaque && c.a == 255 && !target_ &&
                    SDL_GetTextureBlendMode(texture.sdl(), &blend) == 0 && blend == SDL_BLENDMODE_BLEND;
  if (copy) SDL_SetTextureBlendMode(texture.sdl(), SDL_BLENDMODE_NONE);
  SDL_RenderCopyExF(renderer_, texture.sdl(), source ? &src : nullptr, &dst, -rotationDegrees, nullptr,
                    static_cast<SDL_RendererFlip>(flip));
  if (copy) SDL_SetTextureBlendMode(texture.sdl(), SDL_BLENDMODE_BLEND);
}

void Renderer::DrawTextureTiled(const Texture& texture, Rect r, Vector2 uvOffset, Vector2 uvScale,
                                Color tint) {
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
  std::vector<SDL_Vertex> out;
  out.reserve(vertices.size());
  for (const Vertex& v : vertices)
    out.push_back({{v.position.x, targetH_ - v.position.y}, ToSdlColor(v.color), {v.uv.x, 1 - v.uv.y}});
  SDL_RenderGeometry(renderer_, texture ? texture->sdl() : nullptr, out.data(),
                     static_cast<int>(out.size() / 3 * 3), nullptr, 0);
}

SDL_Surface* Renderer::ReadPixels(std::optional<Rect> region) {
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
  const bool ok = WritePngAtomically(s, file, "screenshot");
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace engine
