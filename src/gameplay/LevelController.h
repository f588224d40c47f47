#pragma once
// Owns the run's level view and drives it on the beat: steps the moving blocks, lets the grow,
// shrink and glass tiles near the ball act once, gives landed tiles their lane colour, and
// makes the course fall apart at the end of the run.
#include <cstdint>
#include <memory>
#include <unordered_set>

#include "core/levels/LevelData.h"
#include "core/registries/ConfigRecords.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "gameplay/IBeatListener.h"
#include "gameplay/view/Level.h"

namespace gameplay {

class LevelController : public engine::Component, public IBeatListener {
 public:
  ~LevelController() override;

  Level* level() const { return level_.get(); }
  std::shared_ptr<core::LevelData> levelData() const;
  engine::Event<Tile*> onJumpedOnTile;
  engine::Event<> onGlassTileCrackEvent;
  std::unordered_set<Tile*> tilesThatDoneTheirAction;
  core::LevelConfig levelConfig;

  void BuildLevel(std::shared_ptr<core::LevelData> levelData);
  void BuildLevel(Level* persistentLevel);
  void WiggleTilesOnShieldUsage() {
    if (level_) level_->WiggleAllTiles();
  }
  void JumpedOnTile(Tile* tile);

  void Play(float) override {}
  void Stop() override {}
  void Beat(int32_t beatIndex, float beatTime) override;
  void EnteringBeat(int32_t, float) override {}
  void LeavingBeat(int32_t, float) override {}

 private:
  void Subscribe();
  void OnMovingTileMoved(const core::MovingTile& movingTile);
  void OnBallEnded(bool finished);
  engine::Task DisableLevelAfter(float seconds);
  engine::Task PickUpNextFrame(core::Position position);

  engine::Ref<Level> level_;
  engine::Subscription pickup_, checkpoint_, ballKilled_, ballFinished_, initialized_, gameEnded_;
};

}  // namespace gameplay
