#pragma once
// The library of face features the table names (ears, horns, hats, hair, marks, props): each
// adds its drawing to the layers behind the body, on the body and in front of the face, in the
// recipe's colours.
#include <functional>
#include <map>
#include <string>

#include "gameplay/view/FaceArt.h"

namespace gameplay {

struct FaceLayers {
  std::string back, marks, front;
};
using FaceFeature = std::function<void(const FaceRecipe&, FaceLayers&)>;

// Every feature by the name the table uses.
const std::map<std::string, FaceFeature>& FaceFeatures();

}  // namespace gameplay
