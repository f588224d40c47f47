#pragma once
// Makes sure the cross-promotion panel exists when its scene starts; no scene of the game needs
// one, as MoreGamesPanelController::Instance builds the panel on first use.
#include "engine/Component.h"

namespace VornakMoreGames {

class MoreGamePanelLoader : public engine::Component {
 public:
  static void CreateMoreGamesPanel();

 protected:
  void Awake() override;
};

}  // namespace VornakMoreGames
