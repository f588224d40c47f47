#pragma once
// The platform services as the folders above them call them: the bridge's tracking points and
// videos behind the run's and the menus' slots, and the screens and the save behind the bridge's
// receivers (BridgeScreens), each reached through its static instance when the call comes.
namespace app {

void InstallPlatformWiring();

}  // namespace app
