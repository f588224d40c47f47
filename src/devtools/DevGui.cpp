/*
 * Runs Dear ImGui inside the engine: registered panels draw once a frame, and the result goes over
 * the game. LateUpdate builds the ImGui frame and records the windows' rectangles, Draw sends the
 * finished lists to the SDL renderer, and OnEvent uses those rectangles to decide whether a press
 * belongs to the panels or to the game. The host that woke last receives the input. A window given
 * a backdrop is kept as a texture and redrawn when its contents change. DevGuiSlot ties one panel
 * at a time to the active scene's host.
 */
#include "devtools/DevGui.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cstring>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"

namespace devtools {
namespace {

// Hosts in the order they woke; the last one is Current().
std::vector<DevGui*>& Hosts() {
  static std::vector<DevGui*> hosts;
  return hosts;
}

// Latin with the accented letters of the editor's Hungarian texts (ő and ű are Latin
// Extended-A); the panels show no other script.
const ImWchar kGlyphs[] = {0x0020, 0x017F, 0x2010, 0x2027, 0};

bool PointerEvent(const SDL_Event& e) {
  return e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP || e.type == SDL_MOUSEWHEEL ||
         e.type == SDL_FINGERDOWN || e.type == SDL_FINGERUP;
}

bool KeyEvent(const SDL_Event& e) {
  return e.type == SDL_KEYDOWN || e.type == SDL_KEYUP || e.type == SDL_TEXTINPUT;
}

}  // namespace

DevGui::~DevGui() {
  Shutdown();
}

// Looks for a host by scene, so each scene has its own and a second call in the same scene finds
// the first one's host.
DevGui* DevGui::Ensure() {
  auto& scene = engine::SceneManager::ActiveScene();
  for (DevGui* host : Hosts())
    if (host->gameObject() && host->gameObject()->scene() == &scene) return host;
  return scene.CreateObject("DevGui")->AddComponent<DevGui>();
}

DevGui* DevGui::Current() {
  return Hosts().empty() ? nullptr : Hosts().back();
}

void DevGui::Awake() {
  space = engine::RenderSpace::Screen;
  sortingOrder = 1 << 20;  // over every canvas
  Hosts().push_back(this);
  engine::Input::SetEventFilter(&DevGui::OnEvent);
}

void DevGui::OnDestroy() {
  Shutdown();
  std::erase(Hosts(), this);
  // The filter is one static function for all hosts and looks up Current() per event, so it stays
  // while another host lives.
  if (Hosts().empty()) engine::Input::SetEventFilter(nullptr);
}

// Panels are held as plain pointers and not owned: one must be removed before it is destroyed.
// Adding it twice has no effect.
void DevGui::Add(DevGuiPanel* panel) {
  if (panel && std::find(panels_.begin(), panels_.end(), panel) == panels_.end()) panels_.push_back(panel);
}

void DevGui::Remove(DevGuiPanel* panel) {
  std::erase(panels_, panel);
}

bool DevGui::wantsPointer() const {
  if (!context_) return false;
  const engine::Renderer* renderer = engine::Renderer::Current();
  const engine::Vector2 p = engine::Input::mousePosition();  // from the bottom left
  // The mouse is measured from the bottom and the areas from the top: at height 720, a mouse y of
  // 700 becomes 20.
  return pressOnPanel_ || (renderer && PanelAt(p.x, static_cast<float>(renderer->height()) - p.y));
}

// Tests the rectangles of the last built frame. Right and bottom edges are excluded, so of two
// windows side by side only one owns the shared edge.
bool DevGui::PanelAt(float x, float y) const {
  return std::any_of(inputAreas_.begin(), inputAreas_.end(),
                     [x, y](const Area& a) { return x >= a.x0 && x < a.x1 && y >= a.y0 && y < a.y1; });
}

bool DevGui::wantsKeyboard() const {
  if (!context_) return false;
  ImGui::SetCurrentContext(context_);
  return ImGui::GetIO().WantCaptureKeyboard || ImGui::GetIO().WantTextInput;
}

// True keeps the event from the game. ImGui is given the event first, whatever the answer, so its
// own state follows releases and movement too.
bool DevGui::OnEvent(const SDL_Event& event) {
  DevGui* host = Current();
  if (!host || !host->context_ || !host->platform_) return false;
  ImGui::SetCurrentContext(host->context_);
  ImGui_ImplSDL2_ProcessEvent(&event);
  const ImGuiIO& io = ImGui::GetIO();
  // A press is the panels' where it lands on one of their windows; ImGui's own flag is as old as
  // the pointer it last saw, which may still be over the panel the pointer just left.
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    host->pressOnPanel_ =
        host->PanelAt(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
    return host->pressOnPanel_;
  }
  if (event.type == SDL_FINGERDOWN) {
    const engine::Renderer* renderer = engine::Renderer::Current();
    const float w = renderer ? static_cast<float>(renderer->width()) : 0.0f;
    const float h = renderer ? static_cast<float>(renderer->height()) : 0.0f;
    // SDL gives finger positions as fractions of the window: 0.5 across a width of 1280 is pixel
    // 640.
    host->pressOnPanel_ = host->PanelAt(event.tfinger.x * w, event.tfinger.y * h);
    return host->pressOnPanel_;
  }
  // A release still reaches the game: a press it saw must not stay held.
  if (event.type == SDL_MOUSEBUTTONUP || event.type == SDL_FINGERUP || event.type == SDL_KEYUP) return false;
  // Presses and releases have returned above, so of the pointer events only the wheel gets here.
  if (PointerEvent(event)) return io.WantCaptureMouse;
  if (KeyEvent(event)) return io.WantCaptureKeyboard || io.WantTextInput;
  return false;
}

// Creates the ImGui context on first use and again when the SDL renderer has changed, because the
// font texture and the backends belong to the renderer they were made with.
bool DevGui::Begin() {
  engine::Renderer* renderer = engine::Renderer::Current();
  if (!renderer) return false;
  if (context_ && sdl_ == renderer->sdl()) return true;
  Shutdown();
  sdl_ = renderer->sdl();
  ImGuiContext* previous = ImGui::GetCurrentContext();
  context_ = ImGui::CreateContext();
  // CreateContext makes the new context current only if there was none, and the set-up below works
  // on the current one.
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // no layout file written beside the game
  io.LogFilename = nullptr;
  ImGui::StyleColorsDark();
  ImGuiStyle& style = ImGui::GetStyle();
  style.WindowRounding = 6;
  style.FrameRounding = 4;
  style.GrabRounding = 4;
  // Lines drawn from the font texture's gradient: on the software renderer a line as long as the
  // screen is two sliver triangles whose texture lookup fails along one of them (a separator
  // showed only its left half).
  style.AntiAliasedLinesUseTex = false;
  ImFontConfig font;
  font.OversampleH = 1;
  font.PixelSnapH = true;
  const auto face = engine::Font::Default();
  // ImGui keeps the pointer to the glyph ranges until the atlas is built, so kGlyphs has to
  // outlive this call. Without a usable face the built-in font is used.
  if (!face || !io.Fonts->AddFontFromFileTTF(face->path().string().c_str(), 17.0f, &font, kGlyphs))
    io.Fonts->AddFontDefault();
  // Without a window platform_ stays false: OnEvent then ignores input and LateUpdate sets the
  // display size itself.
  if (SDL_Window* window = SDL_RenderGetWindow(sdl_)) {
    platform_ = ImGui_ImplSDL2_InitForSDLRenderer(window);
  }
  ImGui_ImplSDLRenderer_Init(sdl_);
  if (previous) ImGui::SetCurrentContext(previous);
  return true;
}

// Does nothing without a context, so Begin, OnDestroy and the destructor can all call it. The
// backends keep their data in the current context, so they are shut down before it is destroyed.
void DevGui::Shutdown() {
  if (!context_) return;
  ImGui::SetCurrentContext(context_);
  ImGui_ImplSDLRenderer_Shutdown();
  if (platform_) ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext(context_);
  context_ = nullptr;
  sdl_ = nullptr;
  platform_ = false;
  framed_ = false;
}

// Has to be called again in each frame that wants the backdrop, as LateUpdate clears `used`. The
// record itself stays, and with it the picture, so an unchanged window need not be redrawn. The
// name must equal the window's own, which Draw compares.
void DevGui::Backdrop(const char* window, float x, float y, float width, float height, engine::Color color) {
  for (Ground& ground : grounds_)
    if (ground.window == window) {
      ground.x = x, ground.y = y, ground.width = width, ground.height = height, ground.color = color;
      ground.used = true;
      return;
    }
  Ground ground;
  ground.window = window;
  ground.x = x, ground.y = y, ground.width = width, ground.height = height, ground.color = color;
  ground.used = true;
  grounds_.push_back(std::move(ground));
}

void DevGui::LateUpdate() {
  // Cleared before the early return, so with no panels or no renderer Draw shows nothing and no
  // old rectangle catches a press.
  framed_ = false;
  inputAreas_.clear();
  for (Ground& ground : grounds_) ground.used = false;
  if (panels_.empty() || !Begin()) return;
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  // The backends go first: they supply the display size and input that ImGui::NewFrame reads.
  ImGui_ImplSDLRenderer_NewFrame();
  if (platform_) {
    ImGui_ImplSDL2_NewFrame();
  } else if (engine::Renderer* renderer = engine::Renderer::Current()) {
    io.DisplaySize = ImVec2(static_cast<float>(renderer->width()), static_cast<float>(renderer->height()));
  }
  // ImGui requires a positive time step, and the engine's can be 0.
  io.DeltaTime = std::max(engine::Time::unscaledDeltaTime(), 1e-4f);
  ImGui::NewFrame();
  // A panel may remove itself (or another) while it draws.
  drawing_.assign(panels_.begin(), panels_.end());  // kept: a frame allocates nothing
  // Walks the copy but asks panels_ before each call, so a panel removed by an earlier one is not
  // called. One added meanwhile first draws in the next frame.
  for (DevGuiPanel* panel : drawing_)
    if (std::find(panels_.begin(), panels_.end(), panel) != panels_.end()) panel->OnGui();
  ImGui::Render();
  framed_ = true;
  // These areas serve the events that arrive before the next LateUpdate. NoInputs combines several
  // flags, and a window with even one of them is left out, so presses pass through it.
  for (const ImGuiWindow* window : GImGui->Windows)
    if (window->Active && !window->Hidden && !(window->Flags & ImGuiWindowFlags_NoInputs))
      inputAreas_.push_back(
          {window->Pos.x, window->Pos.y, window->Pos.x + window->Size.x, window->Pos.y + window->Size.y});
}

namespace {
// What a list draws, for telling whether a window's picture is still right.
uint64_t Fingerprint(const ImDrawList& list) {
  uint64_t hash = 1469598103934665603ull;
  // Each byte is mixed in before the multiplication, so the order of the bytes counts as well as
  // their values.
  auto mix = [&hash](const void* data, size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < bytes; ++i) hash = (hash ^ p[i]) * 1099511628211ull;
  };
  mix(list.VtxBuffer.Data, sizeof(ImDrawVert) * static_cast<size_t>(list.VtxBuffer.Size));
  mix(list.IdxBuffer.Data, sizeof(ImDrawIdx) * static_cast<size_t>(list.IdxBuffer.Size));
  // Mixed field by field, which keeps padding and fields that do not affect the picture's
  // triangles out of the hash.
  for (const ImDrawCmd& cmd : list.CmdBuffer) {
    mix(&cmd.ClipRect, sizeof cmd.ClipRect);
    const ImTextureID texture = cmd.GetTexID();
    mix(&texture, sizeof texture);
    mix(&cmd.ElemCount, sizeof cmd.ElemCount);
  }
  return hash;
}
}  // namespace

// One list's triangles into the current target, moved by (dx, dy), clipped to width x height.
// Onto the software renderer's own screen (`screen`), the plain triangles (a window's rounded
// ground, a button's face, their soft edges) are blended by the renderer's own loop, in their
// order among the textured ones (the letters), which SDL draws.
void DevGui::DrawList(const ImDrawList& list, float dx, float dy, int width, int height,
                      engine::Renderer* screen) {
  const ImDrawVert* vertices = list.VtxBuffer.Data;
  if (dx != 0 || dy != 0) {
    // Moved positions go into a separate packed x, y array, since the list belongs to ImGui. The
    // buffer is a member, so its memory is reused.
    shifted_.resize(2 * static_cast<size_t>(list.VtxBuffer.Size));
    for (int i = 0; i < list.VtxBuffer.Size; ++i) {
      shifted_[2 * static_cast<size_t>(i)] = vertices[i].pos.x + dx;
      shifted_[2 * static_cast<size_t>(i) + 1] = vertices[i].pos.y + dy;
    }
  }
  // ImGui gives untextured shapes this one texture coordinate, so a triangle with all three
  // corners on it is plain colour.
  const ImVec2 white = ImGui::GetIO().Fonts->TexUvWhitePixel;
  for (const ImDrawCmd& cmd : list.CmdBuffer) {
    if (cmd.UserCallback) continue;
    // ClipRect holds two corners, not a size. Moved by dx = -80, a clip from x = 100 to 300
    // becomes 20 to 220, and a target 200 wide cuts it to 20 to 200.
    const float x0 = std::max(cmd.ClipRect.x + dx, 0.0f), y0 = std::max(cmd.ClipRect.y + dy, 0.0f);
    const float x1 = std::min(cmd.ClipRect.z + dx, static_cast<float>(width));
    const float y1 = std::min(cmd.ClipRect.w + dy, static_cast<float>(height));
    if (x1 <= x0 || y1 <= y0) continue;
    const SDL_Rect clip{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                        static_cast<int>(y1 - y0)};
    SDL_RenderSetClipRect(sdl_, &clip);
    // Indices count from the command's own first vertex, so positions, colours and texture
    // coordinates all start at VtxOffset.
    const ImDrawVert* first = vertices + cmd.VtxOffset;
    const float* xy = dx != 0 || dy != 0 ? shifted_.data() + 2 * cmd.VtxOffset
                                         : reinterpret_cast<const float*>(&first->pos);
    const int xyStride =
        dx != 0 || dy != 0 ? static_cast<int>(2 * sizeof(float)) : static_cast<int>(sizeof(ImDrawVert));
    auto bySdl = [&](const ImDrawIdx* indices, int count) {
      if (count <= 0) return;
      SDL_RenderGeometryRaw(sdl_, static_cast<SDL_Texture*>(cmd.GetTexID()), xy, xyStride,
                            reinterpret_cast<const SDL_Color*>(&first->col),
                            static_cast<int>(sizeof(ImDrawVert)), reinterpret_cast<const float*>(&first->uv),
                            static_cast<int>(sizeof(ImDrawVert)),
                            list.VtxBuffer.Size - static_cast<int>(cmd.VtxOffset), indices, count,
                            static_cast<int>(sizeof(ImDrawIdx)));
    };
    const ImDrawIdx* indices = list.IdxBuffer.Data + cmd.IdxOffset;
    const int count = static_cast<int>(cmd.ElemCount);
    // The empty call draws nothing and only asks whether the renderer can blend here itself. A
    // moved list has to go through SDL, because the loop below reads the unmoved positions.
    if (!screen || dx != 0 || dy != 0 || !screen->BlendTrianglesOnScreen(nullptr, 0)) {
      bySdl(indices, count);
      continue;
    }
    // Runs of plain triangles and of textured ones, each drawn when the other kind begins.
    int textured = 0;  // the start of the run of textured triangles not drawn yet
    auto flushPlain = [&] {
      if (plain_.empty()) return;
      screen->BlendTrianglesOnScreen(plain_.data(), static_cast<int>(plain_.size()));
      plain_.clear();
    };
    // For plain, plain, textured, textured, plain: the first two collect in plain_, the third
    // flushes them, and the fifth first sends indices 6 to 11 to SDL and then starts a new plain
    // run. Overlapping shapes thus keep their order.
    for (int i = 0; i + 3 <= count; i += 3) {
      const ImDrawVert* v[3] = {first + indices[i], first + indices[i + 1], first + indices[i + 2]};
      bool isPlain = true;
      for (const ImDrawVert* c : v) isPlain = isPlain && c->uv.x == white.x && c->uv.y == white.y;
      if (!isPlain) {
        flushPlain();
        continue;
      }
      bySdl(indices + textured, i - textured);
      textured = i + 3;
      for (const ImDrawVert* c : v) {
        SDL_Color colour;
        std::memcpy(&colour, &c->col, sizeof colour);
        plain_.push_back({c->pos.x, c->pos.y, colour});
      }
    }
    // At most one of these two has work: after a plain triangle `textured` equals count, and after
    // a textured one plain_ is empty.
    flushPlain();
    bySdl(indices + textured, count - textured);
  }
}

void DevGui::Draw(engine::Renderer& renderer, const engine::Camera*) {
  // The lists refer to textures of the renderer that Begin set up, so they cannot be drawn with
  // another.
  if (!framed_ || !context_ || renderer.sdl() != sdl_) return;
  renderer.DrawDirectly();  // what follows is drawn by SDL itself, in its place in the frame
  ImGui::SetCurrentContext(context_);
  const ImDrawData* data = ImGui::GetDrawData();
  if (!data) return;
  SDL_Rect viewport;
  // Kept for the end, because changing the render target can change the viewport.
  SDL_RenderGetViewport(sdl_, &viewport);
  const int width = renderer.viewWidth(), height = renderer.viewHeight();
  for (int n = 0; n < data->CmdListsCount; ++n) {
    const ImDrawList& list = *data->CmdLists[n];
    Ground* ground = nullptr;
    for (Ground& g : grounds_)
      if (g.used && list._OwnerName && g.window == list._OwnerName) ground = &g;
    if (!ground) {
      DrawList(list, 0, 0, width, height, &renderer);
      continue;
    }
    const int w = static_cast<int>(ground->width), h = static_cast<int>(ground->height);
    if (w <= 0 || h <= 0) continue;
    // The size is mixed in so that a resized backdrop is redrawn even when the window's triangles
    // are the same. Vertices are in screen coordinates, so moving the window changes the hash too.
    const uint64_t print = Fingerprint(list) ^ (static_cast<uint64_t>(w) << 40) ^ static_cast<uint64_t>(h);
    if (!ground->picture || !ground->picture->alive() || ground->drawn != print) {
      // A new texture is made only for a new size or a lost one; otherwise changed contents are
      // drawn into the existing one.
      if (!ground->picture || !ground->picture->alive() || ground->picture->width() != w ||
          ground->picture->height() != h)
        ground->picture = renderer.CreateTexture(w, h, SDL_TEXTUREACCESS_TARGET);
      if (!ground->picture) continue;
      auto previous = renderer.SetTarget(ground->picture);
      SDL_RenderSetClipRect(sdl_, nullptr);
      renderer.Clear(ground->color);
      // Moves the backdrop's corner to the texture's origin: with the ground at (200, 50), a
      // vertex at (210, 60) lands on (10, 10). No screen is passed, as the target is now a
      // texture.
      DrawList(list, -ground->x, -ground->y, w, h, nullptr);
      SDL_RenderSetClipRect(sdl_, nullptr);
      renderer.SetTarget(previous);
      // The copy replaces the pixels beneath it without blending; the backdrop colour is already
      // in the picture.
      SDL_SetTextureBlendMode(ground->picture->sdl(), SDL_BLENDMODE_NONE);
      ground->drawn = print;
    }
    SDL_RenderSetClipRect(sdl_, nullptr);
    const SDL_Rect to{static_cast<int>(ground->x), static_cast<int>(ground->y), w, h};
    SDL_RenderCopy(sdl_, ground->picture->sdl(), nullptr, &to);
  }
  SDL_RenderSetViewport(sdl_, &viewport);
  SDL_RenderSetClipRect(sdl_, nullptr);
}

// Releases first, so a slot never leaves its former panel registered. The slot does not own the
// panel either.
void DevGuiSlot::Attach(DevGuiPanel* panel) {
  Release();
  DevGui* host = DevGui::Ensure();
  if (!host) return;
  panel_ = panel;
  host_ = host;
  host->Add(panel);
}

void DevGuiSlot::Release() {
  // The host may have gone with its scene; the reference is tested, so releasing later is
  // harmless.
  if (DevGui* host = host_.get()) host->Remove(panel_);
  host_.reset();
  panel_ = nullptr;
}

}  // namespace devtools
