#pragma once
// The drawing of the developer panels (the level editor's tools, the debug overlays): one Dear
// ImGui context per hosting object, drawn over the game's screen canvas through ImGui's
// SDL_Renderer back end. Panels add themselves and are asked for their widgets once per frame,
// late (after every Update and the tasks), in the order they were added.
//
// Input: in a window the newest host sees the window's SDL events before the game does, and keeps
// the keys from the game while one of its text fields types, and a press from it when the press
// lands on one of its windows as they stood at the last frame (where it lands, not where the
// pointer was when ImGui last looked: a press right after the pointer left a window is the game's).
// Headless there are no events; the panels' operations are called directly (tests do).
// Without a renderer (logic tests) no context is made and no panel is asked. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Renderable.h"
#include "engine/render/SoftwarePixels.h"
#include "engine/render/Texture.h"

struct ImGuiContext;
struct ImDrawList;
struct SDL_Renderer;
union SDL_Event;

namespace devtools {

class DevGuiPanel {
 public:
  virtual ~DevGuiPanel() = default;
  // The panel's widgets for this frame (the host's context is current).
  virtual void OnGui() = 0;
};

class DevGui : public engine::Renderable {
 public:
  ~DevGui() override;

  // The host of the active scene, made on a new object of it when there is none.
  static DevGui* Ensure();
  // The newest live host, or none.
  static DevGui* Current();

  void Add(DevGuiPanel* panel);
  void Remove(DevGuiPanel* panel);
  // Whether the pointer's gesture is the panels' (its press landed on one of their windows, or
  // the pointer is over one now), or the keyboard is (a text field has focus).
  bool wantsPointer() const;
  // Whether a point (screen pixels from the top left) lies on a window that takes input.
  bool PanelAt(float x, float y) const;
  bool wantsKeyboard() const;
  bool drawing() const { return context_ != nullptr; }
  // The ground of the named window as one opaque rectangle (screen pixels from the top left, the
  // window at its corner), which the window then leaves out (ImGuiWindowFlags_NoBackground). Such
  // a window is drawn into a picture of its own and redrawn only when its widgets change: on the
  // software renderer the triangles of a large window take far longer than one copy.
  void Backdrop(const char* window, float x, float y, float width, float height, engine::Color color);

  void Draw(engine::Renderer& renderer, const engine::Camera* camera) override;

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  bool Begin();
  void Shutdown();
  static bool OnEvent(const SDL_Event& event);

  ImGuiContext* context_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  bool platform_ = false;  // the SDL platform back end is fed (a window)
  bool framed_ = false;    // this frame's widgets are built
  struct Area {
    float x0, y0, x1, y1;
  };
  std::vector<Area> inputAreas_;  // the windows that take input, as the last frame left them
  bool pressOnPanel_ = false;     // the last press landed on one of them
  std::vector<DevGuiPanel*> panels_;
  std::vector<DevGuiPanel*> drawing_;  // the panels this frame draws
  struct Ground {
    std::string window;
    float x = 0, y = 0, width = 0, height = 0;  // from the top left
    engine::Color color;
    uint64_t drawn = 0;  // the widgets the picture holds
    engine::TexturePtr picture;
    bool used = false;  // asked for this frame
  };
  void DrawList(const ImDrawList& list, float dx, float dy, int width, int height, engine::Renderer* screen);
  std::vector<Ground> grounds_;
  std::vector<float> shifted_;              // a list's vertex positions moved into its picture
  std::vector<engine::PixelVertex> plain_;  // a run of plain triangles for the renderer's own loop
};

// Adds a panel to the scene's host for the panel component's life.
class DevGuiSlot {
 public:
  DevGuiSlot() = default;
  ~DevGuiSlot() { Release(); }
  DevGuiSlot(const DevGuiSlot&) = delete;
  DevGuiSlot& operator=(const DevGuiSlot&) = delete;
  void Attach(DevGuiPanel* panel);
  void Release();

 private:
  DevGuiPanel* panel_ = nullptr;
  engine::Ref<DevGui> host_;
};

}  // namespace devtools
