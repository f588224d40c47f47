#pragma once
// A picture of the run's art on the canvas: the element's rectangle filled with an SVG picture,
// rasterised at the rectangle's pixel size (tint baked in) and faded with the canvas groups.
#include <string>

#include "engine/ui/Graphic.h"
#include "gameplay/view/ArtImage.h"

namespace gameplay {

class ArtGraphic : public engine::Graphic {
 public:
  std::string art;
  engine::Color tint = engine::Color::White();  // baked into the raster

  ArtGraphic() { raycastTarget = false; }

 protected:
  void OnDraw(engine::Renderer& renderer, engine::Color color) override;

 private:
  RasterSlot raster_;
};

}  // namespace gameplay
