#pragma once
// A capture tool for large pictures (store art): renders its cameras, in order, into an
// off-screen picture of resWidth x resHeight and stores it as
// "<data folder>/Screenshots/Screenshot <yyyyMMddHHmmss> <width>x<height>.png". One capture at a
// time; a call while one runs is ignored. Nothing in the game calls it: a developer binds it to a
// key or a button. Main thread.
#include <ctime>
#include <filesystem>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/render/Camera.h"

struct SDL_Surface;

namespace engine {
class LayoutFields;
}

namespace platform {

class ScreenshotCreator : public engine::Component {
 public:
  int resWidth = 2550;
  int resHeight = 3300;
  std::vector<engine::Ref<engine::Camera>> camerasInOrder;
  bool isTakingScreenshot = false;

  // "resWidth", "resHeight" and "camerasInOrder" (paths of camera objects).
  void Configure(const engine::LayoutFields& fields);
  void TakeScreenshot();
  // The picture of every camera (the caller frees it); none without a renderer.
  SDL_Surface* CaptureFromAllCamera();
  // Writes the picture under ScreenShotName, making the folder when missing; false when it fails.
  bool SaveImage(SDL_Surface* picture);
  static std::filesystem::path ScreenShotName(int width, int height);
  static std::filesystem::path ScreenShotName(int width, int height, const std::tm& localTime);

 protected:
  // A capture cut short by the disabling lets the next one start.
  void OnDisable() override { isTakingScreenshot = false; }

 private:
  engine::Task Capture();
};

}  // namespace platform
