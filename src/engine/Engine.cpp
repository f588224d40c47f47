#include "engine/Engine.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/EngineLog.h"
#include "engine/Input.h"
#include "engine/MainThread.h"
#include "engine/ObjectRegistry.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Microphone.h"

namespace engine {
namespace {
Engine* g_engine = nullptr;
enum AppEvent { kQuit = 0, kFocus = 1, kPause = 2 };
}  // namespace

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
  Time::Reset();
  Input::Reset();
  MainThread::Reset();
  if (options_.render) {
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER | SDL_INIT_GAMECONTROLLER) != 0)
      EngineLog::Error(std::string("cannot start SDL: ") + SDL_GetError());
    sdlStarted_ = true;
    renderer_ = Renderer::Create({options_.headless, options_.width, options_.height, options_.title});
  }
  // Headless (and in tests) there is no sound device: the mixer is pulled frame by frame.
  Audio::Start(options_.render && !options_.headless);
  lastCounter_ = SDL_GetPerformanceCounter();
  g_engine = this;
}

Engine::~Engine() {
  SceneManager::Shutdown();
  Settings::Flush();
  Microphone::Shutdown();
  Audio::Shutdown();
  MainThread::Reset();
  renderer_.reset();
  if (g_engine == this) g_engine = nullptr;
  if (sdlStarted_) SDL_Quit();
}

Engine* Engine::Current() {
  return g_engine;
}

void Engine::Quit(int exitCode) {
  if (!g_engine) return;
  g_engine->quit_ = true;
  g_engine->exitCode_ = exitCode;
}

void Engine::PollEvents() {
  if (!options_.render) return;
  SDL_Event e;
  const int w = renderer_ ? renderer_->width() : options_.width;
  const int h = renderer_ ? renderer_->height() : options_.height;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        quit_ = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) BroadcastApplicationEvent(kFocus, true);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) BroadcastApplicationEvent(kFocus, false);
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) BroadcastApplicationEvent(kPause, true);
        if (e.window.event == SDL_WINDOWEVENT_RESTORED) BroadcastApplicationEvent(kPause, false);
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && renderer_) renderer_->HandleResize();
        break;
      case SDL_CONTROLLERDEVICEADDED:
        SDL_GameControllerOpen(e.cdevice.which);
        break;
      default:
        if (!Input::Filtered(e)) Input::HandleEvent(e, w, h);
        break;
    }
  }
}

void Engine::BroadcastApplicationEvent(int kind, bool value) {
  ObjectRegistry::Get().ForEachLive([&](Component* c) { c->SendApplicationEvent(kind, value); });
}

void Engine::Step() {
  StepFrame(true);
}

void Engine::StepFrame(bool draw) {
  double dt = options_.fixedStep;
  if (!options_.headless) dt = PaceFrame();
  Time::AdvanceFrame(dt);
  Audio::BeginFrame(Time::time());
  Input::BeginFrame();
  // Headless, nothing but a quit request (a signal) comes from SDL: look now and then.
  if (!options_.headless || draw || Time::frameCount() % kHeadlessPollInterval == 0) PollEvents();
  MainThread::RunPending();
  auto& registry = ObjectRegistry::Get();
  registry.RunStarts();
  // Fixed steps catch up with game time; a long stall runs at most a few of them.
  fixedAccumulator_ = std::min(fixedAccumulator_ + Time::deltaTime(), 8.0 * Time::fixedDeltaTime());
  while (fixedAccumulator_ + 1e-9 >= Time::fixedDeltaTime()) {
    fixedAccumulator_ -= Time::fixedDeltaTime();
    Time::BeginFixedStep();
    registry.RunFixedUpdates();
  }
  registry.RunUpdates();
  registry.ResumeTasks(false);
  registry.RunLateUpdates();
  if (renderer_ && draw) renderer_->Draw();
  registry.ResumeTasks(true);
  SceneManager::EndOfFrame();
  Audio::EndFrame(dt);
  Microphone::Update(dt);
}

double Engine::PaceFrame() {
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const double refresh = renderer_ ? renderer_->refreshInterval() : 1.0 / 60.0;
  uint64_t now = SDL_GetPerformanceCounter();
  // Without a refresh to wait for, the loop waits itself, so it runs at the display's rate.
  if (renderer_ && !renderer_->vsync()) {
    const double spent = static_cast<double>(now - lastCounter_) / frequency;
    if (spent < refresh) SDL_Delay(static_cast<Uint32>((refresh - spent) * 1000.0));
    now = SDL_GetPerformanceCounter();
  }
  double measured = static_cast<double>(now - lastCounter_) / frequency;
  lastCounter_ = now;
  measured = std::clamp(measured, 0.0, 1.0 / 3.0);  // a stall must not skip a whole run ahead
  // A frame of about a whole number of refreshes counts as exactly that many, so game time moves
  // in even steps instead of the timer's jitter; what that leaves out is paid back once it grows
  // to half a refresh, so game time never drifts from real time (the music follows it).
  double dt = measured;
  for (int n = 1; n <= 4; ++n)
    if (std::fabs(measured - n * refresh) < 0.15 * refresh) {
      dt = n * refresh;
      break;
    }
  paceDebt_ += measured - dt;
  if (std::fabs(paceDebt_) > refresh / 2) {
    dt += paceDebt_;
    paceDebt_ = 0;
  }
  return std::max(dt, 0.0);
}

void Engine::StepFrames(int64_t count) {
  for (int64_t i = 0; i < count && !quit_; ++i) {
    Step();
    if (renderer_) renderer_->Present();
  }
}

int Engine::Run(std::optional<int64_t> maxFrames, std::optional<std::filesystem::path> screenshot) {
  int64_t frames = 0;
  // Headless, nobody looks at a frame but the one kept as the screenshot: only that one is drawn
  // (also when the run ends before the last frame asked for).
  const bool drawAll = !options_.headless;
  Input::SetPointerless(options_.headless);
  while (!quit_) {
    const bool lastByCount = maxFrames && frames + 1 >= *maxFrames;
    StepFrame(drawAll || (screenshot && lastByCount));
    ++frames;
    const bool last = quit_ || lastByCount;
    if (last && screenshot && renderer_) {
      if (!drawAll && !lastByCount) renderer_->Draw();
      if (renderer_->Screenshot(*screenshot))
        EngineLog::Info("screenshot written to " + screenshot->string());
    }
    if (renderer_ && drawAll) renderer_->Present();
    if (last) break;
  }
  Input::SetPointerless(false);
  BroadcastApplicationEvent(kQuit, true);
  return exitCode_;
}

}  // namespace engine
