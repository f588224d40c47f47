/*
 * Saves surfaces as PNG files by writing a neighbouring temporary file and renaming it into place,
 * so a failed encoding leaves an existing file untouched.
 */
#include "engine/render/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <string>
#include <system_error>

#include "engine/EngineLog.h"

namespace engine {

bool WritePngAtomically(SDL_Surface* surface, const std::filesystem::path& file, std::string_view what) {
  // "a.png" is written as "a.png.part" in the same folder, so the rename does not cross file
  // systems.
  const auto temp = std::filesystem::path(file.string() + ".part");
  const bool ok = IMG_SavePNG(surface, temp.c_str()) == 0;
  std::error_code ec;
  if (ok) std::filesystem::rename(temp, file, ec);
  if (!ok || ec) {
    EngineLog::Error("cannot write the " + std::string(what) + " " + file.string());
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

// Changes the caller's surface itself. It must have four bytes per pixel with alpha in the last.
bool WriteOpaquePngAtomically(SDL_Surface* surface, const std::filesystem::path& file,
                              std::string_view what) {
  for (int y = 0; y < surface->h; ++y) {
    auto* row = static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
    for (int x = 0; x < surface->w; ++x) row[x * 4 + 3] = 255;
  }
  return WritePngAtomically(surface, file, what);
}

}  // namespace engine
