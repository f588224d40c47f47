#pragma once
// The picture of a ball character's face: one frame of its face art, drawn at the pixel size
// its world size has through the camera. The object's turn is drawn into the raster (in steps
// of kTurnStep degrees, each raster kept), so the software renderer never turns it per frame
// and a squash of the ball stays upright.
#include <SDL_surface.h>

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Renderable.h"
#include "gameplay/view/ArtImage.h"
#include "gameplay/view/FaceArt.h"

namespace gameplay {

class FaceImage : public engine::Renderable {
 public:
  static constexpr int kTurnStep = 4;  // degrees

  FaceFramePtr sprite;                           // none: nothing drawn
  engine::Color color = engine::Color::White();  // alpha fades it
  engine::Vector2 size{96, 96};                  // the whole picture, world units (or canvas pixels)
  // Frames rasterised together with the first raster of the one shown at a size (a blink's
  // closed eyes): a face's first blink would otherwise hold up its frame by a raster of its own.
  std::vector<FaceFramePtr> rasterisedAlong;

  void Draw(engine::Renderer& renderer, const engine::Camera* camera) override;
  void SetAnimatedAlpha(float alpha) override { color.a = alpha; }

  // The upright picture turned by `degrees` (counter-clockwise) about the body's centre.
  static engine::TexturePtr Turned(engine::Renderer& renderer, const SDL_Surface& source, float degrees);

 private:
  std::unordered_map<const FaceFrame*, std::array<RasterSlot, 360 / kTurnStep>> rasters_;
  // What `rasterisedAlong` was last rasterised for (its first frame, the size): once a size.
  const FaceFrame* alongFor_ = nullptr;
  int alongW_ = 0, alongH_ = 0;
  std::string svg_;  // the picture's text for a raster, its room kept
};

}  // namespace gameplay
