#pragma once
// The game scene's camera: it follows the ball along the course (the ball's drawn line) and
// keeps the lane of the ball's landing cell in view, easing half-way to a new target each frame;
// it shows only the tiles near its view (culling through the level's filled cells, column by
// column, visiting only the band around the view); and it slides sideways while the player picks the music.
// It positions itself late in the frame, after the ball has moved.
#include <cstdint>
#include <limits>
#include <vector>

#include "core/ids/AudioTypes.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace gameplay {

class RiseUp;
class Tile;

class CameraController : public engine::Component {
 public:
  engine::Ref<engine::Camera> gameCamera;
  engine::Vector2 offset{330, 290};  // from the followed point to the camera
  float musicSelectOffsetX = -567;
  float musicSelectTime = 1.5f;
  bool useCulling = true;
  engine::Vector2 rawPosition;
  engine::Vector2 moverPosition, previousPosition;
  int32_t currentBase = 0;
  bool firstFrame = true;
  float currentMusicSelectXOffset = 0, previousMusicSelectXOffset = 0, targetMusicSelectXOffset = 0;
  double musicSelectStartTime = -std::numeric_limits<double>::infinity();
  engine::Ref<RiseUp> rise;

  void Initialize();
  engine::Vector2 RawPosition() const { return rawPosition; }
  void PositionCamera();
  void CullLevel();
  void OnBeginMusicSelect();
  void OnEndMusicSelect(core::MusicType music);
  // Rasterises the course's pictures before the run is seen, so no frame of it waits for one.
  void WarmArt(class Level* level);

  // The culling grid's size, and its tile at a cell (none outside or on an empty cell).
  int32_t gridWidth() const { return gridWidth_; }
  int32_t gridHeight() const { return gridHeight_; }
  Tile* GridTile(int32_t column, int32_t row) const;

 protected:
  void Update() override;
  void LateUpdate() override;

 private:
  // The level's tiles column by column, rows rising: a course is mostly empty cells, so only the
  // filled ones are kept and visited. Most of a deep course's tiles are merged into the column of
  // the tile above them (hidden, and switched off by the level when it merged them): they are
  // passed over, by a flag kept here, so culling never touches them.
  struct Cell {
    int32_t row = 0;
    bool hidden = false;  // the tile's hiddenByBeautify when the flags were taken
    engine::Ref<Tile> tile;
  };
  void TakeHiddenFlags();
  std::vector<Cell> cells_;
  uint64_t hiddenTakenAt_ = 0;        // Level::beautifyPasses() then
  std::vector<int32_t> columnStart_;  // column c's cells: [columnStart_[c], columnStart_[c + 1])
  int32_t gridWidth_ = 0, gridHeight_ = 0;
  int32_t columnRows_ = 0;  // the deepest column, in rows: its top may stand that far above the view
  engine::Ref<engine::GameObject> levelObject_;
  engine::Subscription beginMusicSelect_, musicSelected_;
};

}  // namespace gameplay
