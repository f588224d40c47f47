#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/EngineLog.h"
#include "engine/ObjectRegistry.h"
#include "engine/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderable.h"

namespace engine {
namespace {
Renderer* g_current = nullptr;

const char* const kFontPaths[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc",
};

SDL_Rect ToSdl(const Rect& r, int screenHeight) {
  return {static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(screenHeight - r.y - r.height)),
          static_cast<int>(std::lround(r.width)), static_cast<int>(std::lround(r.height))};
}
SDL_FRect ToSdlF(const Rect& r, int screenHeight) {
  return {r.x, screenHeight - r.y - r.height, r.width, r.height};
}
}  // namespace

std::unique_ptr<Renderer> Renderer::Create(const RendererOptions& options) {
  if (options.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    EngineLog::Error(std::string("cannot start video: ") + SDL_GetError());
    return nullptr;
  }
  if (TTF_WasInit() == 0 && TTF_Init() != 0) EngineLog::Error(std::string("cannot start fonts: ") + TTF_GetError());
  IMG_Init(IMG_INIT_PNG);
  std::unique_ptr<Renderer> r(new Renderer());
  r->width_ = options.width;
  r->height_ = options.height;
  if (options.headless) {
    r->surface_ = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_RGBA32);
    r->renderer_ = r->surface_ ? SDL_CreateSoftwareRenderer(r->surface_) : nullptr;
  } else {
    r->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (r->window_) {
      r->renderer_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
      if (!r->renderer_) r->renderer_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_SOFTWARE);
      if (r->renderer_) SDL_RenderSetLogicalSize(r->renderer_, options.width, options.height);
    }
  }
  if (!r->renderer_) {
    EngineLog::Error(std::string("cannot create a renderer: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
  g_current = r.get();
  return r;
}

Renderer::~Renderer() {
  if (g_current == this) g_current = nullptr;
  textures_.clear();
  placeholder_.reset();
  for (auto& [size, font] : fonts_) TTF_CloseFont(font);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
}

Renderer* Renderer::Current() { return g_current; }

void Renderer::RenderFrame() {
  Draw();
  Present();
}

void Renderer::Present() { SDL_RenderPresent(renderer_); }

void Renderer::Draw() {
  Camera* camera = Camera::main();
  const Color bg = camera ? camera->backgroundColor : Color::Black();
  SDL_SetRenderDrawColor(renderer_, Color::ToByte(bg.r), Color::ToByte(bg.g), Color::ToByte(bg.b), 255);
  SDL_RenderClear(renderer_);
  std::vector<Renderable*> items;
  ObjectRegistry::Get().ForEachLive([&](Component* c) {
    if (auto* r = dynamic_cast<Renderable*>(c)) items.push_back(r);
  });
  std::stable_sort(items.begin(), items.end(), [](const Renderable* a, const Renderable* b) {
    if (a->space != b->space) return a->space < b->space;
    return a->sortingOrder < b->sortingOrder;
  });
  for (Renderable* item : items) item->Draw(*this, camera);
}

TTF_Font* Renderer::Font(int pixelSize) {
  pixelSize = std::clamp(pixelSize, 4, 512);
  if (auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
  TTF_Font* font = nullptr;
  for (const char* path : kFontPaths)
    if ((font = TTF_OpenFont(path, pixelSize))) break;
  if (!font) EngineLog::Error(std::string("cannot open the font: ") + TTF_GetError());
  fonts_[pixelSize] = font;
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
  return std::make_shared<Texture>(tex, surface->w, surface->h);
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

TexturePtr Renderer::LoadTexture(const std::string& name) {
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  TexturePtr tex;
  auto path = Resources::Find(name);
  if (!path) path = Resources::Find(name + ".png");
  if (path) {
    SDL_Surface* s = IMG_Load(path->c_str());
    if (s) {
      tex = CreateTexture(s);
      SDL_FreeSurface(s);
    }
  }
  if (!tex) {
    EngineLog::Warning("texture not found: " + name + " (showing a placeholder)");
    tex = Placeholder();
  }
  textures_[name] = tex;
  return tex;
}

TexturePtr Renderer::RenderText(const std::string& text, int pixelSize) {
  if (text.empty()) return nullptr;
  TTF_Font* font = Font(pixelSize);
  if (!font) return nullptr;
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
  if (!s) return nullptr;
  auto tex = CreateTexture(s);
  SDL_FreeSurface(s);
  return tex;
}

void Renderer::FillRect(Rect r, Color c) {
  SDL_SetRenderDrawColor(renderer_, Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a));
  const SDL_FRect fr = ToSdlF(r, height_);
  SDL_RenderFillRectF(renderer_, &fr);
}

void Renderer::FillCircle(Vector2 center, float radius, Color c, int segments) {
  if (radius <= 0 || segments < 3) return;
  const SDL_Color col{Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)};
  std::vector<SDL_Vertex> verts;
  verts.reserve(segments * 3);
  const SDL_FPoint mid{center.x, height_ - center.y};
  for (int i = 0; i < segments; ++i) {
    const float a0 = 2 * std::numbers::pi_v<float> * i / segments;
    const float a1 = 2 * std::numbers::pi_v<float> * (i + 1) / segments;
    verts.push_back({mid, col, {0, 0}});
    verts.push_back({{mid.x + radius * std::cos(a0), mid.y - radius * std::sin(a0)}, col, {0, 0}});
    verts.push_back({{mid.x + radius * std::cos(a1), mid.y - radius * std::sin(a1)}, col, {0, 0}});
  }
  SDL_RenderGeometry(renderer_, nullptr, verts.data(), static_cast<int>(verts.size()), nullptr, 0);
}

void Renderer::DrawTexture(const Texture& texture, Rect r, Color tint, float rotationDegrees, bool flipX) {
  SDL_SetTextureColorMod(texture.sdl(), Color::ToByte(tint.r), Color::ToByte(tint.g), Color::ToByte(tint.b));
  SDL_SetTextureAlphaMod(texture.sdl(), Color::ToByte(tint.a));
  const SDL_FRect dst = ToSdlF(r, height_);
  SDL_RenderCopyExF(renderer_, texture.sdl(), nullptr, &dst, -rotationDegrees, nullptr,
                    flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

SDL_Surface* Renderer::ReadPixels(std::optional<Rect> region) {
  const Rect whole{0, 0, static_cast<float>(width_), static_cast<float>(height_)};
  const SDL_Rect area = ToSdl(region.value_or(whole), height_);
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
  // Through a temporary name so a half-written PNG never takes the real name.
  const auto temp = std::filesystem::path(file.string() + ".part");
  const bool ok = IMG_SavePNG(s, temp.c_str()) == 0;
  SDL_FreeSurface(s);
  std::error_code ec;
  if (ok) std::filesystem::rename(temp, file, ec);
  if (!ok || ec) {
    EngineLog::Error("cannot write the screenshot " + file.string());
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace engine
