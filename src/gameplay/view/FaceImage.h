#pragma once
// The picture of a ball character's face: one frame of its face art, drawn at the pixel size
// its world size has through the camera. The object's turn is drawn into the raster (in steps
// of kTurnStep degrees, each raster kept), so the software renderer never turns it per frame
// and a squash of the ball stays upright. While the face turns, each frame also turns a few steps
// not yet made of the frames it has shown, so soon the rasters are all there and a frame of a
// turning ball makes none.
#include <SDL_surface.h>

#include <array>
#include <limits>
#include <memory>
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
  static constexpr int kSteps = 360 / kTurnStep;
  // A step is a bilinear pass over the raster (a ball's face: some 6,000 pixels): a few a frame
  // make a character's four frames in about a second and a half of turning.
  static constexpr int kTurnsAheadPerFrame = 4;
  struct FrameRasters {
    FaceFramePtr frame;  // held, so its address names no other frame
    std::array<RasterSlot, kSteps> turns;
    // The upright raster the turns are made from, kept at the size they are made at, so a new
    // step does not compose the frame's picture text again.
    const void* renderer = nullptr;
    int width = 0, height = 0;
    std::shared_ptr<SDL_Surface> upright;
    bool allTurned = false;  // every step made at that size
  };
  static bool Holds(const RasterSlot& slot, const engine::Renderer& renderer, int w, int h);
  static bool UprightAt(const FrameRasters& frame, const engine::Renderer& renderer, int w, int h);
  // Rasterises a frame's upright picture at w x h, its turns to be made again from it.
  void RasterizeUpright(FrameRasters& frame, const FaceFrame& face, engine::Renderer& renderer, int w, int h);
  // Turns one step of the frames shown so far that is not made yet, at the size drawn now.
  void TurnAhead(engine::Renderer& renderer, int w, int h);
  std::unordered_map<const FaceFrame*, FrameRasters> rasters_;
  float lastTurn_ = std::numeric_limits<float>::quiet_NaN();  // drawn last: a new one says it turns
  // What `rasterisedAlong` was last rasterised for (its first frame, the size): once a size.
  const FaceFrame* alongFor_ = nullptr;
  int alongW_ = 0, alongH_ = 0;
  std::string svg_;  // the picture's text for a raster, its room kept
};

}  // namespace gameplay
