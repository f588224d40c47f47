/*
 * Turns the two editor options into one scene load, where a named level wins over the menu option
 * if both are given.
 */
#include "app/EditorLaunch.h"

#include "core/scenes/SceneLoader.h"

namespace app {

bool OpenLevelEditor(const CommandLine& cl) {
  if (!cl.editor && !cl.editLevel) return false;
  if (!cl.editLevel) {
    core::SceneLoader::LoadLevel(core::Scenes::EditorMenu, false, std::nullopt, false);
    return true;
  }
  // The table travels with the load request as the new scene's hand-off.
  core::HandOffTable table;
  table["name"] = *cl.editLevel;
  table["loadTerrain"] = true;
  core::SceneLoader::LoadLevel(core::Scenes::TerrainEditor, false, std::move(table), false);
  return true;
}

}  // namespace app
