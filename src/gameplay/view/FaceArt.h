#pragma once
// The faces of the ball characters, composed as SVG from a table (assets/art/characters/
// faces.json): each character is a body shape in its colours, a pair (or one) of eyes, a mouth,
// and features from a shared library (ears, horns, hats, hair, marks, props). Each face has
// the four frames the face animation plays: at rest, eyes closed, and the two singing mouths.
// A frame can be drawn turned about the body's centre, so the raster carries the turn and the
// ball's squash stays upright.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace gameplay {

struct FaceFrame {
  std::string key;      // cache key of the raster: "face/<name>/<frame>"
  std::string content;  // the drawing inside the picture, before any turn
};
using FaceFramePtr = std::shared_ptr<const FaceFrame>;

struct FaceRecipe {
  std::string name;
  std::string shape = "round";
  engine::Color body{0.36f, 0.75f, 0.92f, 1};
  engine::Color accent{1, 1, 1, 1};
  engine::Color iris{0.12f, 0.11f, 0.18f, 1};
  std::string eyes = "round";
  std::string mouth = "smile";
  std::vector<std::string> features;
};

class FaceArt {
 public:
  static constexpr int kFrameCount = 4;                 // Basic, EyesClosed, SingWide, SingRound
  static constexpr float kCenterX = 50, kCenterY = 56;  // the body's centre in the picture
  static constexpr float kBodyBottom = 91;              // the body's lowest point

  // The frames of a face by its sprite resource name ("Characters/Blob", or just the name);
  // empty when the table has no such face.
  static std::vector<FaceFramePtr> Frames(const std::string& spriteResourceName);
  // A frame as a whole picture (100 x 100 design units), turned by `degrees` about the body's
  // centre (counter-clockwise, as the engine turns things).
  static std::string Svg(const FaceFrame& frame, float degrees = 0);
  // The same written into `svg`, in its room: a buffer kept for it allocates once it is large enough.
  static void Svg(const FaceFrame& frame, float degrees, std::string& svg);
  // The table's recipe of a face, or none.
  static std::optional<FaceRecipe> Recipe(const std::string& spriteResourceName);
  // Every recipe of the table, in its order (empty when the table is missing or unusable).
  static const std::vector<FaceRecipe>& Table();
  // Composes the four frames of a recipe (the table's, or a test's).
  static std::vector<FaceFramePtr> Compose(const FaceRecipe& recipe);
  // Forgets the loaded table (a test replaced it).
  static void Reload();
};

}  // namespace gameplay
