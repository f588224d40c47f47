#pragma once
// The developer's way into the level editor from the command line: --editor opens its menu,
// --edit LEVEL the terrain editor with that level loaded (the saved copy, else the packaged one),
// as the editor menu's "start and load" does. The name was checked when the line was read.
#include "app/CommandLine.h"

namespace app {

// Starts loading the scene the command line names; false when it names no editor.
bool OpenLevelEditor(const CommandLine& cl);

}  // namespace app
