#pragma once
// Pictures of the screen kept part-way through a recorded frame (see DrawRecord): each as the
// screen stood after the first `at` asks, valid while the frames since begin with the same asks.
// A few are kept at different depths, so that a small change late in the frame (a blinking face
// beneath a popup) starts from the picture just before it, and one earlier (a clock ticking)
// from an earlier one, instead of drawing the whole frame again.
#include <SDL_surface.h>

#include <array>
#include <cstddef>

namespace engine {

class KeptScreens {
 public:
  KeptScreens() = default;
  ~KeptScreens();
  KeptScreens(const KeptScreens&) = delete;
  KeptScreens& operator=(const KeptScreens&) = delete;

  // Forgets every picture deeper than the frame's `alike` first asks (they no longer show it).
  void Drop(size_t alike);
  // The deepest picture left, copied onto the screen; how many asks it holds (0: none).
  size_t Restore(SDL_Surface* screen) const;
  bool Has(size_t at) const;
  // Keeps the screen as it stands now as the picture after `at` asks, in place of the shallowest
  // one when all places are taken. False when no picture of its size can be made.
  bool Take(SDL_Surface* screen, size_t at);

 private:
  static constexpr size_t kPictures = 3;
  struct Kept {
    SDL_Surface* picture = nullptr;
    size_t at = 0;
    bool valid = false;
  };
  std::array<Kept, kPictures> kept_;
};

}  // namespace engine
