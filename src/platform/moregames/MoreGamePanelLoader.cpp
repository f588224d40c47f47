/*
 * Loads the module's settings and then calls Instance for its side effect, as that call finds or
 * builds the panel.
 */
#include "platform/moregames/MoreGamePanelLoader.h"

#include "platform/moregames/MoreGamesPanelController.h"
#include "platform/moregames/MoreGamesSettings.h"

namespace VornakMoreGames {

void MoreGamePanelLoader::Awake() {
  MoreGamesSettings::LoadSettings();
  CreateMoreGamesPanel();
}

void MoreGamePanelLoader::CreateMoreGamesPanel() {
  MoreGamesPanelController::Instance();
}

}  // namespace VornakMoreGames
