#pragma once

#include <filesystem>
#include <string_view>

struct SDL_Surface;

namespace engine {

// Writes the surface as a PNG through a temporary name, so a half-written file never takes the
// real one; `what` names the picture in the error line. The surface stays the caller's.
bool WritePngAtomically(SDL_Surface* surface, const std::filesystem::path& file, std::string_view what);
// The same for a picture of what was drawn (an RGBA32 surface read back from a target): its alpha
// is what blending left, which the screen never shows, so the picture is written opaque.
bool WriteOpaquePngAtomically(SDL_Surface* surface, const std::filesystem::path& file, std::string_view what);

}  // namespace engine
