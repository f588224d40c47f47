#pragma once
// The templates of the run's view, registered by the names the content registry gives them: a
// tile per TileType ("Tile.Basic" ...), the pickups, the checkpoint marker, the spring dot, the
// end shine, the record marker, the ball with its curves and splash, the start machine, the
// background particles and the shield bursts and toggles. Each factory builds the object tree
// as an editor would have set it up: art, sizes, placements, animators, particles.
//
// World layout they share: a cell's point is (column x tileWidth, row x tileHeight); a tile's
// top surface lies kTileTop below it, where the ball's lowest point rests while it plays.
namespace engine {
class Camera;
class Renderer;
}  // namespace engine

namespace gameplay {

class ViewTemplates {
 public:
  static constexpr float kTileTop = -25;        // the tile's top surface, below the cell's point
  static constexpr float kFaceSize = 96;        // the ball's face picture, world units
  static constexpr float kFaceCentre = 39.36f;  // the picture's centre above the ball's lowest point

  // Registers every template (again: a test cleared them); cheap.
  static void Register();
  static bool Registered();
  // Rasterises what the end of a run shows (end shine, machine, splash) at the camera's size.
  static void WarmEndOfRun(engine::Renderer& renderer, const engine::Camera* camera);
};

}  // namespace gameplay
