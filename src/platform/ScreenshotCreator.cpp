/*
 * TakeScreenshot raises isTakingScreenshot and starts the Capture task, which waits for the end of
 * the frame, lets CaptureFromAllCamera draw into an off-screen target and passes the surface to
 * SaveImage. The flag falls when the task finishes or the component is disabled. Capture owns the
 * surface and frees it whether or not the file could be written.
 */
#include "platform/ScreenshotCreator.h"

#include <SDL_surface.h>

#include "core/logging/Logger.h"
#include "engine/AppPaths.h"
#include "engine/Layouts.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderTexture.h"

namespace platform {

std::filesystem::path ScreenshotCreator::ScreenShotName(int width, int height, const std::tm& localTime) {
  char stamp[32];
  // Zero-padded fields from the year down to the second make names sort by time; the digits and
  // the terminator fit the buffer.
  std::strftime(stamp, sizeof stamp, "%Y%m%d%H%M%S", &localTime);
  return engine::AppPaths::DataFolder() / "Screenshots" /
         ("Screenshot " + std::string(stamp) + " " + std::to_string(width) + "x" + std::to_string(height) +
          ".png");
}

std::filesystem::path ScreenshotCreator::ScreenShotName(int width, int height) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return ScreenShotName(width, height, local);
}

void ScreenshotCreator::Configure(const engine::LayoutFields& fields) {
  resWidth = fields.Int("resWidth", resWidth);
  resHeight = fields.Int("resHeight", resHeight);
  for (auto* camera : fields.GetAll<engine::Camera>("camerasInOrder")) camerasInOrder.emplace_back(camera);
}

void ScreenshotCreator::TakeScreenshot() {
  if (isTakingScreenshot) return;
  isTakingScreenshot = true;
  StartTask(Capture());
}

engine::Task ScreenshotCreator::Capture() {
  co_await engine::EndOfFrame();
  if (SDL_Surface* picture = CaptureFromAllCamera()) {
    SaveImage(picture);
    SDL_FreeSurface(picture);
  } else {
    core::Logger::LogWarning("ScreenshotCreator: nothing to capture without a renderer");
  }
  isTakingScreenshot = false;
}

SDL_Surface* ScreenshotCreator::CaptureFromAllCamera() {
  engine::RenderTexture target(resWidth, resHeight);
  if (!target.texture()) return nullptr;
  bool first = true;
  for (const auto& camera : camerasInOrder)
    if (const engine::Camera* c = camera.get()) {
      // Dead references are skipped without using up `first`, so it is true for the first camera
      // that really draws. If it is still true after the loop, nothing was drawn and the target is
      // cleared to black before it is read.
      target.Render(*c, first);
      first = false;
    }
  if (first) target.Clear(engine::Color::Black());
  return target.ReadPixels();
}

bool ScreenshotCreator::SaveImage(SDL_Surface* picture) {
  const auto file = ScreenShotName(resWidth, resHeight);
  std::error_code ec;
  // The error_code overload does not throw; without the folder, the write below fails and returns
  // false.
  std::filesystem::create_directories(file.parent_path(), ec);
  if (!engine::WriteOpaquePngAtomically(picture, file, "screenshot")) return false;
  core::Logger::Log("Took screenshot to: " + file.string());
  return true;
}

}  // namespace platform
