/*
 * Runs the options screen's debug window and the watcher that decides when it is visible. The
 * watcher polls the menu's panel layer each frame, creates the window's object the first time it
 * is wanted and from then on only switches it on and off. Those switches reach OnEnable and
 * OnDisable, which attach the panel to the GUI host and release it. The reset takes two steps,
 * with confirmReset choosing which buttons OnGui draws.
 */
#include "devtools/debug/DebugMenuPanels.h"

#include <imgui.h>

#include "core/logging/DebugMode.h"
#include "core/save/SaveManager.h"
#include "core/ui/MenuPanel.h"
#include "core/ui/MenuSystem.h"
#include "core/ui/PanelManager.h"
#include "devtools/debug/SuperSecret.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"

namespace devtools {
namespace {
constexpr const char* kMainMenuScreen = "panels/MainMenuGui";
constexpr ImGuiWindowFlags kPanelFlags = ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoCollapse;
}  // namespace

// ---- options ----

void DebugOptionsGui::Start() {
  started_ = true;
  if (!Ulvat::DebugMode::IsDebug())
    gameObject()->SetActive(false);
  else
    slot_.Attach(this);
}

void DebugOptionsGui::OnEnable() {
  if (started_) slot_.Attach(this);
}

void DebugOptionsGui::OnDisable() {
  slot_.Release();
  // Hiding the panel drops a pending question, so reopening the screen starts again at "Reset
  // progress" and not one click from the wipe.
  confirmReset = false;
}

// Wiping every stage, coin and character is not undone, so it asks first.
void DebugOptionsGui::ButtonResetProgress() {
  confirmReset = true;
}

void DebugOptionsGui::ConfirmResetProgress() {
  confirmReset = false;
  // The store writes the empty save under the files lock and drops every snapshot still queued,
  // so no earlier save lands on the reset.
  if (auto* save = core::SaveManager::Instance()) save->ResetAllProgress();
}

void DebugOptionsGui::ButtonSkipTutorial() {
  if (auto* save = core::SaveManager::Instance()) save->RegisterTutorialCompleted();
}

void DebugOptionsGui::OnGui() {
  ImGui::SetNextWindowPos(ImVec2(12, 96), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowBgAlpha(0.85f);
  ImGui::Begin("Debug options", nullptr, kPanelFlags);
  if (!confirmReset) {
    if (ImGui::Button("Reset progress")) ButtonResetProgress();
  } else {
    ImGui::TextUnformatted("Reset all progress?");
    if (ImGui::Button("Reset")) ConfirmResetProgress();
    ImGui::SameLine();
    if (ImGui::Button("Cancel")) confirmReset = false;
  }
  if (ImGui::Button("Skip tutorial")) ButtonSkipTutorial();
  if (ImGui::Button("Reset achievements")) ButtonResetAchievements();
  if (ImGui::Button("Cloud save UI")) ButtonShowCloudSaveUi();
  ImGui::End();
}

// ---- the watcher ----

void DebugMenuWatcher::Update() {
  // Retried every frame until a menu system turns up; until it has a layer the rest of Update is
  // skipped.
  if (!menu_) menu_ = engine::SceneManager::FindObjectOfType<core::MenuSystem>();
  core::PanelManager* layer = menu_ ? menu_->guiLayer.get() : nullptr;
  if (!layer) return;
  // The main menu screen may not exist yet, so the search repeats until both screen and logo are
  // found, then stops for good. A logo that already has the tap code keeps it, since a second one
  // would record the same presses again.
  if (!logoArmed_)
    if (core::MenuPanel* mainMenu = layer->InstanceOf(kMainMenuScreen))
      if (engine::GameObject* logo = mainMenu->gameObject()->FindChild(logoPath)) {
        if (!logo->GetComponent<SuperSecret>()) logo->AddComponent<SuperSecret>();
        logoArmed_ = true;
      }
  const bool debug = Ulvat::DebugMode::active();
  core::MenuPanel* open = layer->CurrentlyOpen();
  // The test of open matters: with nothing open and no options screen made, both sides would be
  // null and compare equal.
  const bool wanted = debug && open && open == layer->InstanceOf(optionsScreen);
  if (wanted && !options_)
    options_ = engine::GameObject::Create("DebugOptionsGui", gameObject())->AddComponent<DebugOptionsGui>();
  // SetActive is called just when the state differs, so an unchanged frame does not touch the
  // object.
  if (options_ && options_->gameObject()->activeSelf() != wanted) options_->gameObject()->SetActive(wanted);
}

}  // namespace devtools
