/*
 * Keeps up to three copies of the screen, each marked with the number of commands it shows. For a
 * new frame, Drop must run before Restore, or a picture showing commands that have since changed
 * could be copied back. Take then refills places, reusing their surfaces where the shape still
 * fits.
 */
#include "engine/render/KeptScreens.h"

#include <cstring>

namespace engine {
namespace {
// The pitch must match too, since pictures are copied as one block, row padding included.
bool SameShape(const SDL_Surface* a, const SDL_Surface* b) {
  return a->w == b->w && a->h == b->h && a->pitch == b->pitch && a->format->format == b->format->format;
}
}  // namespace

KeptScreens::~KeptScreens() {
  for (Kept& k : kept_)
    if (k.picture) SDL_FreeSurface(k.picture);
}

void KeptScreens::Drop(size_t alike) {
  for (Kept& k : kept_)
    if (k.at > alike) k.valid = false;
}

size_t KeptScreens::Restore(SDL_Surface* screen) const {
  const Kept* best = nullptr;
  // The valid flag is tested first because a place never filled has a null picture.
  for (const Kept& k : kept_)
    if (k.valid && SameShape(k.picture, screen) && (!best || k.at > best->at)) best = &k;
  if (!best) return 0;
  std::memcpy(screen->pixels, best->picture->pixels, static_cast<size_t>(screen->pitch) * screen->h);
  return best->at;
}

bool KeptScreens::Has(size_t at) const {
  for (const Kept& k : kept_)
    if (k.valid && k.at == at) return true;
  return false;
}

bool KeptScreens::Take(SDL_Surface* screen, size_t at) {
  Kept* slot = &kept_[0];
  // A free place is taken at once; otherwise, with depths 5, 9 and 12 kept, the picture at 5 gives
  // way.
  for (Kept& k : kept_) {
    if (!k.valid) {
      slot = &k;
      break;
    }
    if (k.at < slot->at) slot = &k;
  }
  if (slot->picture && !SameShape(slot->picture, screen)) {
    SDL_FreeSurface(slot->picture);
    slot->picture = nullptr;
  }
  if (!slot->picture)
    slot->picture = SDL_CreateRGBSurfaceWithFormat(0, screen->w, screen->h, 32, screen->format->format);
  if (!slot->picture || !SameShape(slot->picture, screen)) {
    // The old picture may already be freed, so the place must not stay valid.
    slot->valid = false;
    return false;
  }
  std::memcpy(slot->picture->pixels, screen->pixels, static_cast<size_t>(screen->pitch) * screen->h);
  slot->at = at;
  slot->valid = true;
  return true;
}

}  // namespace engine
