#include "devtools/DevGui.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"

namespace devtools {
namespace {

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
  if (Hosts().empty()) engine::Input::SetEventFilter(nullptr);
}

void DevGui::Add(DevGuiPanel* panel) {
  if (panel && std::find(panels_.begin(), panels_.end(), panel) == panels_.end()) panels_.push_back(panel);
}

void DevGui::Remove(DevGuiPanel* panel) {
  std::erase(panels_, panel);
}

bool DevGui::wantsPointer() const {
  if (!context_) return false;
  ImGui::SetCurrentContext(context_);
  return ImGui::GetIO().WantCaptureMouse;
}

bool DevGui::wantsKeyboard() const {
  if (!context_) return false;
  ImGui::SetCurrentContext(context_);
  return ImGui::GetIO().WantCaptureKeyboard || ImGui::GetIO().WantTextInput;
}

bool DevGui::OnEvent(const SDL_Event& event) {
  DevGui* host = Current();
  if (!host || !host->context_ || !host->platform_) return false;
  ImGui::SetCurrentContext(host->context_);
  ImGui_ImplSDL2_ProcessEvent(&event);
  const ImGuiIO& io = ImGui::GetIO();
  // A release still reaches the game: a press it saw must not stay held.
  if (event.type == SDL_MOUSEBUTTONUP || event.type == SDL_FINGERUP || event.type == SDL_KEYUP) return false;
  if (PointerEvent(event)) return io.WantCaptureMouse;
  if (KeyEvent(event)) return io.WantCaptureKeyboard || io.WantTextInput;
  return false;
}

bool DevGui::Begin() {
  engine::Renderer* renderer = engine::Renderer::Current();
  if (!renderer) return false;
  if (context_ && sdl_ == renderer->sdl()) return true;
  Shutdown();
  sdl_ = renderer->sdl();
  ImGuiContext* previous = ImGui::GetCurrentContext();
  context_ = ImGui::CreateContext();
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // no layout file written beside the game
  io.LogFilename = nullptr;
  ImGui::StyleColorsDark();
  ImGuiStyle& style = ImGui::GetStyle();
  style.WindowRounding = 6;
  style.FrameRounding = 4;
  style.GrabRounding = 4;
  ImFontConfig font;
  font.OversampleH = 1;
  font.PixelSnapH = true;
  const auto face = engine::Font::Default();
  if (!face || !io.Fonts->AddFontFromFileTTF(face->path().string().c_str(), 17.0f, &font, kGlyphs))
    io.Fonts->AddFontDefault();
  if (SDL_Window* window = SDL_RenderGetWindow(sdl_)) {
    platform_ = ImGui_ImplSDL2_InitForSDLRenderer(window);
  }
  ImGui_ImplSDLRenderer_Init(sdl_);
  if (previous) ImGui::SetCurrentContext(previous);
  return true;
}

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

void DevGui::LateUpdate() {
  framed_ = false;
  if (panels_.empty() || !Begin()) return;
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  ImGui_ImplSDLRenderer_NewFrame();
  if (platform_) {
    ImGui_ImplSDL2_NewFrame();
  } else if (engine::Renderer* renderer = engine::Renderer::Current()) {
    io.DisplaySize = ImVec2(static_cast<float>(renderer->width()), static_cast<float>(renderer->height()));
  }
  io.DeltaTime = std::max(engine::Time::unscaledDeltaTime(), 1e-4f);
  ImGui::NewFrame();
  // A panel may remove itself (or another) while it draws.
  const std::vector<DevGuiPanel*> panels = panels_;
  for (DevGuiPanel* panel : panels)
    if (std::find(panels_.begin(), panels_.end(), panel) != panels_.end()) panel->OnGui();
  ImGui::Render();
  framed_ = true;
}

void DevGui::Draw(engine::Renderer& renderer, const engine::Camera*) {
  if (!framed_ || !context_ || renderer.sdl() != sdl_) return;
  ImGui::SetCurrentContext(context_);
  ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
}

void DevGuiSlot::Attach(DevGuiPanel* panel) {
  Release();
  DevGui* host = DevGui::Ensure();
  if (!host) return;
  panel_ = panel;
  host_ = host;
  host->Add(panel);
}

void DevGuiSlot::Release() {
  if (DevGui* host = host_.get()) host->Remove(panel_);
  host_.reset();
  panel_ = nullptr;
}

}  // namespace devtools
