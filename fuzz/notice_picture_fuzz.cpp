// The main menu's notice picture as a download brings it: the header check passes only a PNG
// of sane size, and what it passes either decodes to a picture of exactly the size its header
// declares or is refused; nothing crashes.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/AppPaths.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/render/Texture.h"
#include "screens/NoticePicture.h"

namespace {
engine::Renderer* Headless() {
  engine::EngineLog::SetEchoToStderr(false);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::AppPaths::SetDataFolder(std::filesystem::temp_directory_path() /
                                  ("brelloq-notice-fuzz-" + std::to_string(::getpid())));
  static engine::Engine engine({.headless = true, .width = 64, .height = 64});
  return engine.renderer();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static engine::Renderer* renderer = Headless();
  if (!renderer) std::abort();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const auto declared = screens::NoticePicture::PngSize(bytes);
  if (!declared) return 0;
  if (declared->first <= 0 || declared->second <= 0) std::abort();
  using screens::NoticePicture;
  if (declared->first > NoticePicture::kMaxSide || declared->second > NoticePicture::kMaxSide) return 0;
  auto texture = renderer->DecodeTexture(bytes);
  if (texture && (texture->width() != declared->first || texture->height() != declared->second)) {
    std::fprintf(stderr, "notice picture: declared %dx%d, decoded %dx%d\n", declared->first, declared->second,
                 texture->width(), texture->height());
    std::abort();
  }
  return 0;
}
