#pragma once
// The run controller of the game scene: builds the run over several frames from the hand-off,
// owns the run state and carries the run's events.
#include "engine/Component.h"
#include "engine/Event.h"
#include "gameplay/GameState.h"

namespace gameplay {

class GameController : public engine::Component {
 public:
  GameController();
  ~GameController() override;

  // The scene's run controller: stored at creation, else found by one scene search.
  static GameController* Instance();

  GameState state = GameState::Uninitialized;
  engine::Event<bool> onGameEnded;
};

}  // namespace gameplay
