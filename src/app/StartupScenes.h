#pragma once
// The scenes from launch to the main menu, each built from its layout under assets/ui/scenes/:
// the splash (build index 0), the init scene (1, named "init", which the splash loads by name),
// the main menu (2) and the loading scene of the loading pass (3); a layout that cannot be built
// (missing, damaged) ends the game with exit code 2, its file named on the log. Also the templates of the
// scene services that live above core ("InputController"), so the menu's scene root can make them
// by name. Scenes already registered are left as they are.
namespace app {

void RegisterStartupScenes();

}  // namespace app
