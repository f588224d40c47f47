#pragma once
// The splash scene: the splash pictures one after the other, each fading in, staying and fading
// out over a black ground, drawn straight over the whole screen; a tap while a picture stays cuts
// its stay short. After the last one the scene named "init" is loaded in the background and then
// nothing more is drawn. With no pictures the load starts at once.
//
// Alphas run from 0 to 3 and are drawn clamped to 1, so a picture is opaque one third into its
// fade-in and stays so until one third before the end of its fade-out; -3 marks a timer that
// does not run.
//
// Layout entry: "splashes" (picture names), "blackPixel", "splashFadeDuration",
// "splashDisplayDuration", "LoginScreen", "DontDestroy_Fenwo" (path of an object to keep).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Layouts.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"
#include "engine/Task.h"
#include "engine/render/Renderable.h"

namespace core {

class SplashScreenManager : public engine::Renderable {
 public:
  static constexpr const char* kInitSceneName = "init";

  float splashStartFadeTimer = -3;
  float splashFadeDuration = 3;
  float splashOldAlphaValue = 0;
  float splashNewAlphaValue = 3;
  float splashCurrentAlphaValue = 0;
  std::vector<std::string> splashes;  // pictures (SVG resources), shown in order
  int32_t splashIndex = -1;
  float splashDisplayTimer = -3;
  float splashDisplayDuration = 2;
  bool splashDisplayed = false;
  std::string blackPixel;
  bool loadingOver = false;
  engine::Ref<engine::GameObject> DontDestroy_Fenwo;
  bool LoginScreen = false;
  std::shared_ptr<engine::AsyncOperation> async;

  SplashScreenManager() { space = engine::RenderSpace::Screen; }
  void Draw(engine::Renderer& renderer, const engine::Camera* camera) override;
  // The opacity drawn this frame.
  float DrawnAlpha() const;

  void Configure(const engine::LayoutFields& fields);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void nextSplash();
  void StartFadeOut();
  engine::Task LoadingTask();
};

}  // namespace core
