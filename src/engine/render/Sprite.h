#pragma once
// Sprites: a region of a texture with a pivot, and the library that finds them by name.
//
// Where sprites come from, in the order a name is looked up:
//   1. registered at run time (art drawn at start-up registers its frames under a name);
//   2. a sheet description "<name>.json": {"texture": "<png name>", "frames": [{"name", "x", "y",
//      "w", "h"}, ...]} (pixel rectangles, origin at the image's top left);
//   3. a folder "<name>/" of PNG files, one frame each;
//   4. a single PNG "<name>.png" (one frame).
// Frames of a sheet come in order of their names, numbers compared by value ("f2" before "f10").
// A sprite asked for and not found is the renderer's checker placeholder, and the miss is logged.
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Texture.h"

namespace engine {

struct Sprite {
  std::string name;
  TexturePtr texture;  // none without a renderer (logic tests): nothing is drawn
  Rect rect;           // pixel region of the texture, origin top left
  Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;  // world size of a world sprite = rect size / pixelsPerUnit
  bool placeholder = false;   // stands in for something that was not found

  Vector2 size() const { return {rect.width, rect.height}; }
};
using SpritePtr = std::shared_ptr<const Sprite>;

class Sprites {
 public:
  // The one frame of a name (the first of a sheet); the placeholder when missing (logged).
  static SpritePtr Load(const std::string& name);
  // Every frame of a name in order; empty when missing (logged).
  static std::vector<SpritePtr> LoadAll(const std::string& name);
  // Frames made by the program; replaces what the name had.
  static void Register(const std::string& name, std::vector<SpritePtr> frames);
  // A sprite covering a whole texture.
  static SpritePtr FromTexture(TexturePtr texture, std::string name = {});
  static SpritePtr Placeholder();
  // Forgets registered and cached sprites (a test, a renderer going away).
  static void Clear();

  // Name order used for frames: digit runs compare by value.
  static bool NaturalLess(const std::string& a, const std::string& b);
};

}  // namespace engine
