/*
 * Draws the editor menu and turns its buttons into scene changes. Everything revolves around
 * saveNameInputField: Awake fills it from the save, a hand-off table from the scene loader can
 * replace it, and typing or a preset button changes it. Opening the editor or playing stores the
 * name, packs it into a new hand-off table, and then calls LoadLevel followed by ActivateLevel.
 * Going back to the main menu neither stores the name nor passes a table.
 */
#include "devtools/editor/MainMenuPanelController.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "core/save/SaveManager.h"
#include "core/scenes/SceneLoader.h"
#include "core/scenes/StageData.h"

namespace devtools {

MainMenuPanelController::MainMenuPanelController() {
  OnMessage(core::SceneLoader::kMessage, [this](const std::any& value) {
    // The pointer form of any_cast gives null for another type instead of throwing, so a message
    // with a different payload is ignored.
    if (const auto* table = std::any_cast<core::HandOffTable>(&value)) OnLevelDataSet(*table);
  });
}

void MainMenuPanelController::Awake() {
  if (auto* save = core::SaveManager::Instance())
    saveNameInputField = save->ExpandSave_Get_SaveName().value_or("");
}

void MainMenuPanelController::Start() {
  slot_.Attach(this);
}

void MainMenuPanelController::OnDestroy() {
  slot_.Release();
}

void MainMenuPanelController::OnLevelDataSet(const core::HandOffTable& table) {
  const auto* name = core::HandOffValue<std::string>(table, "name");
  // A table without a name empties the field, even if Awake had filled it from the save.
  saveNameInputField = name ? *name : "";
}

void MainMenuPanelController::StoreName() {
  if (auto* save = core::SaveManager::Instance()) save->ExpandSave_Set_SaveName(saveNameInputField);
}

void MainMenuPanelController::OpenEditor(bool load) {
  StoreName();
  core::HandOffTable table;
  // The editor reads its level from this table; loadTerrain is what sets the two editor buttons
  // apart.
  table["name"] = saveNameInputField;
  table["loadTerrain"] = load;
  core::SceneLoader::LoadLevel(core::Scenes::TerrainEditor, true, std::move(table), true);
  core::SceneLoader::ActivateLevel();
}

void MainMenuPanelController::StartTerrainEditor() {
  OpenEditor(false);
}

void MainMenuPanelController::StartTerrainEditorAndLoad() {
  OpenEditor(true);
}

void MainMenuPanelController::Test0SaveNameLoader(int i) {
  // Sets the field alone, so 3 gives "Test03"; the name reaches the save when a level is opened or
  // played.
  saveNameInputField = "Test0" + std::to_string(i);
}

void MainMenuPanelController::Test1SaveNameLoader(int i) {
  saveNameInputField = "Test1" + std::to_string(i);
}

void MainMenuPanelController::TestVeko0SaveNameLoader(int i) {
  saveNameInputField = "TestVeko0" + std::to_string(i);
}

void MainMenuPanelController::StartGame() {
  StoreName();
  core::HandOffTable table;
  // The level is identified by its name here, with -1 passed for both numbers.
  table["stageData"] = core::StageData(saveNameInputField, -1, -1);
  core::SceneLoader::LoadLevel(core::Scenes::Ingame, true, std::move(table), true);
  core::SceneLoader::ActivateLevel();
}

void MainMenuPanelController::ButtonBackToMainMenu() {
  core::SceneLoader::LoadLevel(core::Scenes::MainMenu, true, std::nullopt, true);
  core::SceneLoader::ActivateLevel();
}

void MainMenuPanelController::OnGui() {
  const ImGuiIO& io = ImGui::GetIO();
  // Set on every frame with the pivot at the window's middle, so the menu stays centred when the
  // display size changes.
  ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x / 2, io.DisplaySize.y / 2), ImGuiCond_Always,
                          ImVec2(0.5f, 0.5f));
  // A height of 0 lets the window fit its contents, while the width stays at 560.
  ImGui::SetNextWindowSize(ImVec2(560, 0), ImGuiCond_Always);
  ImGui::Begin("Pályaszerkesztő menü", nullptr,
               ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove);
  ImGui::TextUnformatted("Pálya neve");
  ImGui::SetNextItemWidth(-1);
  // The "##" hides the label but still gives the field its ID; the second text is the hint shown
  // while it is empty.
  ImGui::InputTextWithHint("##name", "pálya neve", &saveNameInputField);
  ImGui::Spacing();
  const ImVec2 wide(ImGui::GetContentRegionAvail().x, 0);
  if (ImGui::Button("Szerkesztő", wide)) StartTerrainEditor();
  if (ImGui::Button("Szerkesztő és betöltés", wide)) StartTerrainEditorAndLoad();
  if (ImGui::Button("Játék", wide)) StartGame();
  ImGui::Spacing();
  ImGui::TextUnformatted("Előre megadott nevek");
  for (int i = 1; i <= 5; ++i) {
    const std::string label = "Test0" + std::to_string(i);
    if (ImGui::Button(label.c_str())) Test0SaveNameLoader(i);
    // SameLine also follows the last button of the row, so the NewLine after the loop is needed to
    // end the row before the next one starts.
    ImGui::SameLine();
  }
  ImGui::NewLine();
  for (int i = 1; i <= 5; ++i) {
    const std::string label = "Test1" + std::to_string(i);
    if (ImGui::Button(label.c_str())) Test1SaveNameLoader(i);
    ImGui::SameLine();
  }
  ImGui::NewLine();
  for (int i = 1; i <= 3; ++i) {
    const std::string label = "TestVeko0" + std::to_string(i);
    if (ImGui::Button(label.c_str())) TestVeko0SaveNameLoader(i);
    ImGui::SameLine();
  }
  ImGui::NewLine();
  ImGui::Spacing();
  if (ImGui::Button("Vissza a főmenübe", wide)) ButtonBackToMainMenu();
  // Begin's result is not tested because ImGui wants an End for each Begin, even when the window
  // is collapsed or clipped.
  ImGui::End();
}

}  // namespace devtools
