#pragma once
// Registers the cross-promotion module's component kinds for layouts, by their type names:
// MoreGamesPanelController, MoreGamesDataDownloader, GameBox, LoadingCircle,
// ResetGameListPosition, MoreGamesGameBoxes, AspectRatioKeeper, OverrideAnchor, GUIEffects and
// MoreGamePanelLoader.
namespace VornakMoreGames {

void RegisterMoreGamesLayoutKinds();

}  // namespace VornakMoreGames
