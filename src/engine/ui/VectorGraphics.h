#pragma once
// Canvas graphics drawn from vector art, rasterised at the pixel size they take on the screen
// (their rectangle times the canvas's scale) and cached per size, so they are sharp at any
// window size and cost one texture draw per frame.
//
// VectorImage: a packaged SVG picture ("art/ui/icons/info"), stretched over the rectangle or,
// with preserveAspect, fitted inside it at the picture's own aspect.
// RoundedBox: the house shape of panels, buttons and badges (assets/art/STYLE.md): a rounded
// rectangle, pill or circle with an ink outline, a lower lip in the shade and a soft shadow,
// drawn in white and greys so that the graphic's colour (and a selectable's tint) carries the
// colour.
#include <optional>
#include <string>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

class VectorImage : public Graphic {
 public:
  std::string picture;  // resource name without ".svg"
  bool preserveAspect = true;

  // Width over height of the picture's view box; nothing when it cannot be read.
  std::optional<float> PictureAspect();

 protected:
  void OnDraw(Renderer& renderer, Color color) override;

 private:
  std::string aspectOf_;
  std::optional<float> aspect_;
  TexturePtr cached_;
  std::string cachedPicture_;
  int cachedW_ = 0, cachedH_ = 0;
};

class RoundedBox : public Graphic {
 public:
  enum class Shape { RoundedRect = 0, Pill = 1, Circle = 2 };
  Shape shape = Shape::RoundedRect;
  float radius = 0.22f;    // RoundedRect: corner radius as a share of the shorter side
  float outline = 0.035f;  // ink outline as a share of the shorter side; 0: none
  float lip = 0.1f;        // lower lip in the shade as a share of the height; 0: flat
  bool shadow = false;     // ink at 25 % below the shape, 6 % of its height
  // Only the outline, in white so the colour carries it (a focus ring); no face, lip or shadow.
  bool ring = false;

  // The SVG document of the shape at a pixel size (tests read it).
  std::string Svg(int width, int height) const;

 protected:
  void OnDraw(Renderer& renderer, Color color) override;

 private:
  // What the document is made from: the key of the cached picture is built only when it changes.
  struct Look {
    Shape shape;
    float radius, outline, lip;
    bool shadow, ring;
    bool operator==(const Look&) const = default;
  };
  TexturePtr cached_;  // the renderer keeps it; this only skips building the document again
  Look cachedLook_{};
  int cachedW_ = 0, cachedH_ = 0;
};

}  // namespace engine
