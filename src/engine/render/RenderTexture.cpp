/*
 * Clearing, rendering and reading back each make the texture the renderer's target through a
 * Scope, so nested drawing returns to the target it interrupted.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)) {
  if (Renderer* r = Renderer::Current())
    texture_ = r->CreateTexture(width_, height_, SDL_TEXTUREACCESS_TARGET);
}

RenderTexture::Scope::Scope(RenderTexture& target) {
  Renderer* r = Renderer::Current();
  if (!r || !target.texture_) return;
  previous_ = r->SetTarget(target.texture_);
  bound_ = true;
}

RenderTexture::Scope::~Scope() {
  // A null previous_ means the screen; bound_ tells that from a scope that switched nothing.
  if (Renderer* r = Renderer::Current(); r && bound_) r->SetTarget(previous_);
}

void RenderTexture::Clear(Color color) {
  Scope scope(*this);
  // Without texture_ the scope switched nothing, and this would clear whatever target is current.
  if (Renderer* r = Renderer::Current(); r && texture_) r->Clear(color);
}

void RenderTexture::Render(const Camera& camera, bool clear) {
  Scope scope(*this);
  if (Renderer* r = Renderer::Current(); r && texture_) r->RenderCamera(camera, clear);
}

SDL_Surface* RenderTexture::ReadPixels() {
  Scope scope(*this);
  Renderer* r = Renderer::Current();
  // The pixels are read before the scope ends and restores the old target.
  return r && texture_ ? r->ReadPixels() : nullptr;
}

}  // namespace engine
