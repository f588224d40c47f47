#pragma once
// Everything the game installs before its first scene: templates, layout kinds, the screens' and
// the meta-game's services, the bridge to the publisher's layer, the start-up scenes and the
// hooks of core toward the run. Shared by main() and the benchmarks, so they measure the game as
// it ships.
namespace app {

// Call once, after the engine is made.
void InstallServices();

}  // namespace app
