#pragma once
// The drawing back end on SDL_Renderer: a window, or (headless) a software renderer on an
// off-screen surface of the same size. Owns the font cache and texture loading, draws every
// live Renderable once per frame (world ones through the main camera first, then the screen
// canvas), and writes screenshots as PNG. Main thread only. The window, the frame and the
// drawing calls are in Renderer.cpp; the texture, font, vector and tint cache in
// RendererCache.cpp.
//
// Coordinates handed to the drawing helpers are pixels of the current target (the screen, or
// a render texture while one is bound), y up with the origin at the bottom left.
#include <SDL_render.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/render/DrawRecord.h"
#include "engine/render/Font.h"
#include "engine/render/KeptScreens.h"
#include "engine/render/SoftwarePixels.h"
#include "engine/render/Texture.h"

namespace engine {

class Camera;

using SurfacePtr = std::shared_ptr<SDL_Surface>;

struct RendererOptions {
  bool headless = true;
  int width = 1280;
  int height = 720;
  std::string title = "Brelloq";
};

enum class TextAlign { Left = 0, Center = 1, Right = 2 };

class Renderer {
 public:
  // Nothing when SDL cannot give a window or renderer (logged).
  static std::unique_ptr<Renderer> Create(const RendererOptions& options);
  ~Renderer();

  static Renderer* Current();
  SDL_Renderer* sdl() const { return renderer_; }
  int width() const { return width_; }
  int height() const { return height_; }
  bool headless() const { return window_ == nullptr; }
  // The size of what is drawn into now: the screen, or the bound render texture.
  int viewWidth() const { return targetW_; }
  int viewHeight() const { return targetH_; }
  // Takes the window's new size after a resize (the main loop calls it).
  void HandleResize();
  // Seconds between two refreshes of the window's display (1/60 when it does not say), and
  // whether presenting waits for the refresh.
  double refreshInterval() const { return refreshInterval_; }
  bool vsync() const { return vsync_; }

  // One frame: clear to the camera's background, draw all renderables, present. Screenshots
  // read what Draw left, before Present. On the software renderer's own screen a frame's asks
  // are recorded first and then drawn, from a picture of the screen kept where the frame begins
  // as the last ones did (the same asks of the same textures, bit for bit): a still screen
  // beneath a popup or a fade is copied, not drawn again.
  void RenderFrame();
  void Draw();
  void Present();
  // Whether the current frame (Time::frameCount) has been drawn: headless runs draw only the
  // frames somebody looks at, so a capture at the end of a frame draws it itself when it was not.
  bool DrawnThisFrame() const;
  // The world renderables through one camera into the current target (a capture of several
  // cameras into one picture binds a render texture and calls this for each).
  void RenderCamera(const Camera& camera, bool clear);

  // Fonts by pixel size (WenQuanYi Micro Hei, covering Chinese and Latin).
  TTF_Font* Font(int pixelSize);
  TTF_Font* OpenFont(const engine::Font& face, int pixelSize);
  // A packaged texture by resource name (PNG), cached; a magenta placeholder when missing.
  TexturePtr LoadTexture(const std::string& name);
  // A PNG by path, cached; nothing when it cannot be read (logged).
  TexturePtr LoadTextureFile(const std::filesystem::path& file);
  TexturePtr CreateTexture(SDL_Surface* surface);
  // A packaged SVG picture by resource name ("art/tiles/basic" finds "art/tiles/basic.svg"),
  // rasterised once at exactly width x height pixels and cached per size, so vector art is sharp
  // at any screen size and costs one texture draw per frame. A missing or malformed file gives
  // the placeholder and one log line per name.
  TexturePtr LoadVectorTexture(const std::string& name, int width, int height);
  // The same, with every pixel's colour multiplied by `tint` once, when it is rasterised: art
  // drawn in white and greys takes the tint without the slow per-draw colour modulation of the
  // software renderer.
  TexturePtr LoadVectorTexture(const std::string& name, int width, int height, Color tint);
  // SVG text made by the program (a face composed from a table), rasterised and tinted the same
  // way and cached under `key` and the size; the placeholder (one log line per key) when the
  // text is not a picture.
  TexturePtr RasterizeSvg(const std::string& key, const std::string& svg, int width, int height,
                          Color tint = Color::White());
  // The rasterised pixels (RGBA32, untinted) behind the two above, kept per size, for art made
  // from a raster (a turned face, a tint); none when the picture is unusable (logged once).
  SurfacePtr LoadVectorSurface(const std::string& name, int width, int height);
  SurfacePtr RasterizeSvgSurface(const std::string& key, const std::string& svg, int width, int height);
  // Forgets every rasterised vector picture (the screen's size changed, so new sizes are drawn).
  void ForgetVectorTextures();
  // An SVG document made by the program (UI shapes), rasterised at width x height and cached
  // per key and size; the key names the document, so equal keys must mean equal documents.
  TexturePtr LoadSvgText(const std::string& key, const std::string& svg, int width, int height);
  // A PNG or JPEG picture from its bytes (a download); nothing when they are not one (logged).
  TexturePtr DecodeTexture(const std::string& bytes);
  // An empty RGBA texture; `access` is SDL_TEXTUREACCESS_STREAMING or _TARGET.
  TexturePtr CreateTexture(int width, int height, int access);
  // How many textures this renderer has made (a frame that makes none shows nothing new).
  uint64_t texturesMade() const { return texturesMade_; }
  // White text (tint it when drawing); nothing for empty text.
  TexturePtr RenderText(const std::string& text, int pixelSize);
  // Text in a face, wrapped at wrapWidth pixels (0: only at line breaks), lines aligned.
  TexturePtr RenderText(const std::string& text, const engine::Font& face, int pixelSize, int wrapWidth,
                        TextAlign align);
  // The same into a texture the caller keeps: one of the same size that nobody else holds takes
  // the new pixels in place; otherwise a new one replaces it (none for empty text).
  void RenderTextInto(TexturePtr& texture, const std::string& text, const engine::Font& face, int pixelSize,
                      int wrapWidth, TextAlign align);
  TexturePtr Placeholder();
  // A texture drawn once per renderer under a key (soft dots, gradients); `make` draws it.
  TexturePtr Cached(const std::string& key, const std::function<TexturePtr(Renderer&)>& make);

  // The whole screen or a region (screen pixels, origin bottom left) as an opaque PNG.
  bool Screenshot(const std::filesystem::path& file, std::optional<Rect> region = std::nullopt);
  // The current target's pixels as a surface (RGBA32), for tests and screenshots.
  SDL_Surface* ReadPixels(std::optional<Rect> region = std::nullopt);

  // Drawing into a render texture (nullptr: back to the screen). Returns the previous target.
  TexturePtr SetTarget(TexturePtr target);
  // Clips drawing to a target rectangle; nothing clears the clip.
  void SetClip(std::optional<Rect> rect);
  void Clear(Color color);

  void FillRect(Rect screenRect, Color color);
  void FillCircle(Vector2 center, float radius, Color color, int segments = 32);
  void DrawTexture(const Texture& texture, Rect screenRect, Color tint, float rotationDegrees = 0,
                   bool flipX = false);
  // A pixel region of a texture (origin top left; nullptr: all of it) into a target rectangle,
  // turned about the rectangle's centre.
  void DrawTextureRegion(const Texture& texture, const Rect* source, Rect screenRect, Color tint,
                         float rotationDegrees, bool flipX, bool flipY);
  // The texture repeated over the rectangle: texture coordinates run from `uvOffset` to
  // `uvOffset + uvScale` across it (y up), wrapping at whole units.
  void DrawTextureTiled(const Texture& texture, Rect screenRect, Vector2 uvOffset, Vector2 uvScale,
                        Color tint);
  // Triangles (three vertices each), textured or plain.
  void DrawTriangles(const Texture* texture, const std::vector<Vertex>& vertices);
  // Plain triangles (three corners each, screen pixels from the top left) blended onto the
  // software renderer's own screen within the clip rectangle, after what is queued before them;
  // false when the drawing goes elsewhere (a render texture, a window), nothing drawn then.
  bool BlendTrianglesOnScreen(const PixelVertex* corners, int count);
  // Whether frames are recorded and drawn from kept pictures where they can be (on by default);
  // off, every frame is drawn whole, as a test compares.
  void SetKeepingScreens(bool on) { keeping_ = on; }
  // Drawing with SDL itself during a frame (not through the calls above) asks for this first:
  // what the frame asked for so far is drawn, and the rest of the frame as it is asked.
  void DrawDirectly();
  // Before a texture's pixels change (an upload, a text drawn into it): what the frame asked of
  // it so far is drawn with the old pixels, and its stamp changes.
  void WillChange(Texture& texture);

 private:
  Renderer() = default;
  SDL_FRect ToSdl(const Rect& r) const;
  SurfacePtr Rasterize(const std::string& key, const std::string& reportName, const std::string* svg,
                       int width, int height);
  TexturePtr TextureOf(const std::string& key, const SurfacePtr& surface, Color tint);
  // What is known of a texture's pixels (opaque, its opaque core), from the surface it was made of;
  // copies made from earlier pixels are dropped.
  void Describe(Texture& texture, SDL_Surface* surface) const;
  // The software renderer blends a texture at its own size untinted in a fast loop, but a scaled,
  // tinted or faded one in a generic loop many times slower. So there a texture drawn scaled or
  // tinted is first made at the size it is drawn with the tint in (a plain stretch, which is fast,
  // and the tint multiplied in here), and that is blended at its own size: made afresh in a scratch
  // texture while the drawing changes (a fade, a growing popup), and kept as a copy of its own
  // once the same drawing has been asked for on kHeldFrames frames after the first. Pictures too
  // small to repay it are left to SDL.
  static constexpr int kPreparedPixels = 32 * 32;
  static constexpr uint64_t kHeldFrames = 3;
  // An opaque core smaller than this is blended with the rest (each piece is a call of its own).
  static constexpr int kCorePixels = 32 * 32;
  struct Region {
    const Texture* texture;
    SDL_Rect rect;                 // the part of it to draw, at its own size
    SDL_Rect core;                 // its opaque part (texture pixels), possibly empty
    SDL_Color fill{0, 0, 0, 255};  // the core's colour where not opaque (of one colour then)
  };
  bool Prepare(const Texture& texture, const SDL_Rect& source, int width, int height, SDL_Color tint,
               Region& out);
  bool MakeInto(const Texture& from, const SDL_Rect& source, SDL_Texture* into, int width, int height,
                SDL_Color tint);
  // A region at its own size onto the current target at whole pixels (x, y from the top left).
  void Blit(const Region& region, int x, int y);
  void ClearNow(Color color);
  void SetClipNow(std::optional<Rect> rect);
  void FillRectNow(Rect screenRect, Color color);
  void DrawTextureRegionNow(const Texture& texture, const Rect* source, Rect screenRect, Color tint,
                            float rotationDegrees, bool flipX, bool flipY);
  void DrawTextureTiledNow(const Texture& texture, Rect screenRect, Vector2 uvOffset, Vector2 uvScale,
                           Color tint);
  void DrawTrianglesNow(const Texture* texture, const Vertex* vertices, size_t count);
  bool BlendTrianglesNow(const PixelVertex* corners, int count);
  // Draws the asks recorded so far (see Draw) and stops recording; `whole`: the frame is all
  // in them (nothing is drawn by other means after).
  void PlayRecord(bool whole);
  void Play(const DrawCommand& command);
  // A picture is kept where the asks it saves drawing touch this many screens' pixels or more:
  // less, and copying it costs what drawing them would.
  static constexpr double kKeepGain = 1.5;
  bool keeping_ = true;
  bool recording_ = false;
  DrawRecord record_, last_;  // this frame's asks and the last recorded frame's
  size_t lastAlike_ = 0;      // how many asks the last frame began with as the one before it
  KeptScreens kept_;
  // The screen shows the last recorded frame, wholly drawn from its asks, and nothing since.
  bool screenHoldsLast_ = false;
  std::vector<SDL_Vertex> sdlVertices_;  // reused by every triangle drawing
  // The surface drawn into when it is ours to touch (the screen of a headless renderer).
  SDL_Surface* OwnSurface() const { return target_ ? nullptr : surface_; }
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // headless target
  SDL_Renderer* renderer_ = nullptr;
  int width_ = 0, height_ = 0;
  double refreshInterval_ = 1.0 / 60.0;
  bool vsync_ = false;
  bool software_ = false;
  uint64_t frame_ = 0;  // frames drawn
  uint64_t texturesMade_ = 0;
  int64_t drawnFrame_ = -1;  // the Time::frameCount of the last Draw
  int targetW_ = 0, targetH_ = 0;
  TexturePtr target_;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
  struct FaceFont {
    std::string path;  // the face's file when it was found, in case another face took its place
    TTF_Font* font;
  };
  std::map<std::pair<const engine::Font*, int>, FaceFont> fontsByFace_;
  std::map<std::string, TexturePtr> textures_;
  std::map<std::string, TexturePtr> made_;      // Cached's
  std::map<std::string, SurfacePtr> surfaces_;  // rasterised vector pictures, untinted
  std::set<std::string> reportedVectors_;       // vector names already reported as unusable
  TexturePtr placeholder_;
  std::vector<class Renderable*> drawList_, captureList_;  // reused by every frame
  std::vector<uint8_t> bakeBuffer_;                        // the pixels of a tint being baked
  TexturePtr scratch_;                                     // prepared drawings that change
};

}  // namespace engine
