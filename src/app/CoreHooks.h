#pragma once
// What core's widgets need of the run, which lives above core: the run controller's
// "initialised" event and whether the run is a daily challenge, for SetActiveIfDaily.
namespace app {

void InstallCoreHooks();

}  // namespace app
