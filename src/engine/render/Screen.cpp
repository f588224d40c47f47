/*
 * Each size is asked afresh on every call: a live renderer answers first, then the engine's
 * options, and 1280 by 720 stands in without either.
 */
#include "engine/render/Screen.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"

namespace engine {

int Screen::width() {
  if (const Renderer* r = Renderer::Current()) return r->width();
  if (const Engine* e = Engine::Current()) return e->options().width;
  return 1280;
}

int Screen::height() {
  if (const Renderer* r = Renderer::Current()) return r->height();
  if (const Engine* e = Engine::Current()) return e->options().height;
  return 720;
}

}  // namespace engine
