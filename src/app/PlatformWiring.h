#pragma once
// The platform services as the folders above them call them: the bridge's tracking points and
// videos, the ad facade and the rewarded-video manager behind the run's and the menus' slots, the
// screens and the save behind the bridge's receivers (BridgeScreens), each reached through its
// static instance when the call comes, and the music an ad network's video pauses.
namespace app {

void InstallPlatformWiring();
// The main menu's cross-promotion slot: the one panel of the process, made on first use.
void InstallMoreGamesWiring();

}  // namespace app
