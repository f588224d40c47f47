#pragma once
// The view of one filled cell of the course: its column (the body below the tile's top, merged
// over the tiles beneath it by the level's beautify pass), its decoration, glow, crack and glass,
// and the pickup and checkpoint marker sitting on it. The template of each tile type (one per
// TileType, registered by name) fills the parts; the level builds one object per cell.
//
// At set-up a tile decides what it shows: its first colour (the lane's in the editor, neutral in
// a run), and whether its pickup is still there (a coin collected on an earlier run, a point
// collected before the checkpoint the run restarts from). In the run the level controller tells
// it to colour, glow, dip (Boing), grow, move, crack or fall; the tile draws its own delay for a
// fall, ignores a move, grow or dip while the camera has it switched off, and a moving block does
// not dip. It animates in game time, stepped by its level, so a tile costs nothing per frame
// while it stands still.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/levels/TileData.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/render/Renderable.h"
#include "gameplay/view/ArtImage.h"

namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace gameplay {

class Checkpoint;
class Level;
class Pickup;

class Tile : public engine::Renderable, public WarmableArt {
 public:
  // Template parts. The column is drawn from its top (at cylinderSprite.offset) downwards, as a
  // cap, body pieces and a foot; a tile without one (a glass slab, a tube) is never merged.
  bool hasCylinder = true;
  ArtImage cylinderSprite;  // its offset is the column's top, its size the column's size
  // The column's pieces (a lone top, a stacked top, a body piece of one row, the foot), by art.
  struct ColumnArt {
    std::string single, cap, body, foot;
  };
  std::shared_ptr<const ColumnArt> columnArt;
  std::vector<ArtImage> colorableSprites;  // tinted by Colorize (the column is always one)
  std::vector<ArtImage> decorations;       // the type's marks on top, in their own colours
  std::vector<engine::Ref<engine::ParticleSystem>> colorableParticles;
  std::vector<ArtImage> glowSprites;  // shown and tinted by Glow
  ArtImage crackSprite;
  engine::Ref<engine::ParticleSystem> crackParticle;
  ArtImage glassSprite;
  engine::Ref<engine::ParticleSystem> breakParticle;
  std::vector<engine::Ref<engine::GameObject>> onlyInEditor;
  bool beautifySeparator = false;
  engine::Ref<engine::Animator> animator;

  // Run-time state.
  bool hiddenByBeautify = false;
  std::shared_ptr<core::TileData> data;
  engine::Ref<Pickup> pickup;
  bool single = true;
  engine::Vector2 originalLocalPosition;
  engine::Vector2 originalCylinderSize;
  engine::Ref<Pickup> pickedUpPickup;
  engine::Ref<Checkpoint> checkpoint;

  // The share of the column's width that its body pieces fill (solid; the rest is the gap).
  static constexpr float kBodyShare = 0.96f;
  // The yellow of a lit checkpoint.
  static constexpr engine::Color kCheckpointYellow{1.0f, 0.922f, 0.016f, 1.0f};

  core::Position position() const { return data->position; }
  core::TileType type() const { return data ? data->type : core::TileType::Empty; }
  // Shown: the camera (or the editor) has it switched on.
  bool shown() const;
  engine::Color color() const { return color_; }
  bool glowVisible() const { return glowVisible_; }
  engine::Color glowColor() const { return glowColor_; }
  bool cracked() const { return crackSprite.visible && crackSprite.alpha >= 1; }
  engine::Vector2 cylinderSize() const { return cylinderSprite.size; }
  bool animating() const;

  void Initialize(bool isInEditor, int32_t tilesInOneLane);
  void Colorize(engine::Color color);
  void Glow(bool visible, engine::Color color = engine::Color::White());
  void SetCylinderSize(float width, float height);
  // How far below the tile's place its column is drawn (0 without one).
  float ColumnDepth() const { return hasCylinder ? cylinderSprite.size.y : 0.0f; }
  void MoveTo(float offset);
  void Grow(float offset);
  void Boing();
  void FallDown(float maxDelay);
  void Crack();
  void DoPickup();
  void ActivateCheckpoint();
  void Revert(bool isInEditor, int32_t tilesInOneLane);

  // Tiles order by column, then by row.
  bool operator<(const Tile& other) const;
  // The comparison with anything that is not a tile: fails with "Hibás típus".
  static int CompareTo(const Tile& tile, const engine::Object* other);

  // One step of the running animations at game time `now`; false once none runs.
  bool Animate(double now);
  void SetLevel(Level* level);

  void Draw(engine::Renderer& renderer, const engine::Camera* camera) override;
  // Rasterises the column's pieces (in the tints a run gives it) and the type's pictures.
  void Warm(engine::Renderer& renderer, const engine::Camera* camera) override;

 private:
  struct Motion {
    bool running = false;
    double start = 0;
    float from = 0, to = 0;  // MoveTo: x offsets; Grow: the rise; FallDown: the start height
  };
  void Wake();  // asks the level to step this tile's animations
  void DrawColumn(engine::Renderer& renderer, const engine::Camera* camera) const;
  void SetupPickup(bool isInEditor);

  engine::Ref<Level> level_;
  mutable RasterSlot pieces_[4];  // single, cap, body, foot
  bool queued_ = false;           // in the level's list of animating tiles
  engine::Color color_ = engine::Color::White();
  bool glowVisible_ = false;
  engine::Color glowColor_ = engine::Color::White();
  Motion move_, grow_, fall_;
  float growBaseY_ = 0, growBaseHeight_ = 0;
  bool boingDown_ = false;
  double boingUntil_ = 0;
  bool fallStarted_ = false;
};

}  // namespace gameplay
