/*
 * Runs the splash as a small state machine on two timers, of which Update advances the fade first
 * and the display time second. A finished fade-in starts the display timer, its expiry or a tap
 * starts the fade-out, and a finished fade-out calls nextSplash. Stepping past the last picture
 * starts LoadingTask, whose loadingOver flag lets the machine come to its end. Draw reads the
 * resulting index and alpha.
 */
#include "core/scenes/SplashScreenManager.h"

#include <algorithm>

#include "engine/EngineLog.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace core {
namespace {
float Now() {
  return static_cast<float>(engine::Time::time());
}
}  // namespace

void SplashScreenManager::Awake() {
  // The picture list must be filled by now: with an empty one, index 0 already equals the count
  // and loading begins.
  nextSplash();
  if (DontDestroy_Fenwo) engine::GameObject::DontDestroyOnLoad(DontDestroy_Fenwo.get());
}

void SplashScreenManager::nextSplash() {
  const int32_t count = static_cast<int32_t>(splashes.size());
  const int32_t n = splashIndex + 1;
  if (n <= count) {
    splashIndex = n;
    // With two pictures this is reached at index 2: one more round of the timers runs with no
    // picture to draw, while the scene loads.
    if (n == count) StartTask(LoadingTask());
    const float from = loadingOver ? 3.0f : 0.0f, to = loadingOver ? 0.0f : 3.0f;
    splashOldAlphaValue = splashCurrentAlphaValue = from;
    splashNewAlphaValue = to;
    splashStartFadeTimer = Now();
    // The last picture's display time must not run on into this one's fade-in.
    splashDisplayTimer = -3;
  } else if (loadingOver) {
    splashStartFadeTimer = splashDisplayTimer = -3;
    splashDisplayed = true;
  }
}

void SplashScreenManager::StartFadeOut() {
  splashCurrentAlphaValue = splashOldAlphaValue = 3;
  splashNewAlphaValue = 0;
  splashDisplayTimer = -3;
  splashStartFadeTimer = Now();
}

void SplashScreenManager::Update() {
  const int32_t count = static_cast<int32_t>(splashes.size());
  const float now = Now();
  if (!splashDisplayed) {
    const bool released = engine::Input::GetMouseButtonUp(0);
    // A tap counts while the display timer runs; during a fade it is ignored.
    if (released && splashIndex + 1 <= count && splashDisplayTimer != -3) StartFadeOut();
  }
  if (splashStartFadeTimer != -3) {
    const float t = now - splashStartFadeTimer;
    // A fade duration of 0 fails this test at once, so the alpha jumps to its target and the
    // division below is never reached.
    if (t < splashFadeDuration) {
      splashCurrentAlphaValue =
          splashOldAlphaValue + (splashNewAlphaValue - splashOldAlphaValue) * (t / splashFadeDuration);
    } else {
      // Both timers are set before nextSplash is called, because it writes them again for the next
      // picture; the other order would wipe out the new fade.
      splashDisplayTimer = now;
      splashStartFadeTimer = -3;
      splashCurrentAlphaValue = splashNewAlphaValue;
      if (splashNewAlphaValue == 0) nextSplash();
    }
  }
  if (splashDisplayTimer != -3 && now - splashDisplayTimer >= splashDisplayDuration) {
    // Past the last picture the fade-out waits for loadingOver, and the test repeats each frame
    // until it is set.
    if (splashIndex + 1 <= count || (loadingOver && splashIndex + 1 >= count)) StartFadeOut();
  }
}

engine::Task SplashScreenManager::LoadingTask() {
  // With LoginScreen set, no scene is loaded from here.
  if (LoginScreen) {
    loadingOver = true;
    co_return;
  }
  const int index = engine::SceneManager::BuildIndexOf(kInitSceneName);
  if (index < 0)
    engine::EngineLog::Error("the splash has no scene named \"init\" to load");
  else
    async = engine::SceneManager::LoadSceneAsync(index);
  co_await engine::Frames(1);
  // Set even when the scene was not found, so the splash still ends.
  loadingOver = true;
}

float SplashScreenManager::DrawnAlpha() const {
  return std::clamp(splashCurrentAlphaValue, 0.0f, 1.0f);
}

void SplashScreenManager::Draw(engine::Renderer& renderer, const engine::Camera*) {
  const int32_t count = static_cast<int32_t>(splashes.size());
  // The index is -1 before the first step and equals the count after the last picture, so both
  // ends are kept out of the list access below.
  if (splashDisplayed || splashIndex >= count || splashIndex < 0) return;
  const float w = static_cast<float>(engine::Screen::width()),
              h = static_cast<float>(engine::Screen::height());
  const engine::Rect whole{0, 0, w, h};
  const int pw = static_cast<int>(w), ph = static_cast<int>(h);
  auto picture = [&](const std::string& name) {
    return name.empty() ? nullptr : renderer.LoadVectorTexture(name, pw, ph);
  };
  if (auto black = picture(blackPixel))
    renderer.DrawTexture(*black, whole, engine::Color::White());
  else
    renderer.FillRect(whole, engine::Color::Black());
  const engine::Color faded{1, 1, 1, DrawnAlpha()};
  if (auto black = picture(blackPixel))
    renderer.DrawTexture(*black, whole, faded);
  else
    renderer.FillRect(whole, {0, 0, 0, faded.a});
  if (auto current = picture(splashes[splashIndex])) renderer.DrawTexture(*current, whole, faded);
}

// The picture list is replaced outright, while the other fields keep their values when the entry
// omits them.
void SplashScreenManager::Configure(const engine::LayoutFields& fields) {
  splashes = fields.Strings("splashes");
  blackPixel = fields.String("blackPixel", blackPixel);
  splashFadeDuration = fields.Float("splashFadeDuration", splashFadeDuration);
  splashDisplayDuration = fields.Float("splashDisplayDuration", splashDisplayDuration);
  LoginScreen = fields.Bool("LoginScreen", LoginScreen);
  if (auto* keep = fields.Object("DontDestroy_Fenwo")) DontDestroy_Fenwo = keep;
}

}  // namespace core
