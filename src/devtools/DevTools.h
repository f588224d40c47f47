#pragma once
// The developer tools' start-up: the editor menu and terrain editor scenes (build indices 5 and
// 6, which also makes the main menu show its editor button), and the debug panels of the game
// and menu scenes, which show themselves only with the debug switch on. Installing twice changes
// nothing.
namespace engine {
class Scene;
}

namespace devtools {

void Install();
// The scene builders, for tests that build a scene without the loader.
void BuildEditorMenu(engine::Scene& scene);
void BuildTerrainEditor(engine::Scene& scene);
// The debug panels for a scene that has just been built.
void AttachDebugPanels(engine::Scene& scene);

}  // namespace devtools
