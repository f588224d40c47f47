#pragma once
// The editor menu (scene EditorMenu): the level name, typed or set by the preset buttons, opens
// the terrain editor with or without loading that level, or plays it at once; the name is kept in
// the save for the next visit. Its texts are the editor's fixed Hungarian strings.
#include <string>

#include "core/scenes/HandOffTable.h"
#include "devtools/DevGui.h"
#include "engine/Component.h"

namespace devtools {

class MainMenuPanelController : public engine::Component, public DevGuiPanel {
 public:
  std::string saveNameInputField;

  MainMenuPanelController();
  void OnLevelDataSet(const core::HandOffTable& table);
  void StartTerrainEditor();
  void StartTerrainEditorAndLoad();
  void Test0SaveNameLoader(int i);
  void Test1SaveNameLoader(int i);
  void TestVeko0SaveNameLoader(int i);
  void StartGame();
  void ButtonBackToMainMenu();
  void OnGui() override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void StoreName();
  void OpenEditor(bool load);
  DevGuiSlot slot_;
};

}  // namespace devtools
