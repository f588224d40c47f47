/*
 * Draws the in-game debug window and carries out its buttons against the running game and the
 * save. Update works out the stage label from the game's state, DebugSectionText does the same for
 * the numbered section, and OnGui prints those strings along with the counter's. The panel is
 * registered with the GUI host through its slot: attached from Start or a later OnEnable, released
 * in OnDisable. The game, ball and save are looked up afresh at each use, because they may not be
 * there.
 */
#include "devtools/debug/DebugIngameGui.h"

#include <imgui.h>

#include "core/logging/DebugMode.h"
#include "core/save/SaveManager.h"
#include "devtools/debug/FpsCounter2.h"
#include "engine/GameObject.h"
#include "gameplay/BallController.h"
#include "gameplay/DailyChallengeBuilder.h"
#include "gameplay/GameController.h"
#include "gameplay/PlayStats.h"
#include "gameplay/view/Ball.h"

namespace devtools {
namespace {
gameplay::Ball* RunBall(gameplay::GameController& game) {
  return game.ballController ? game.ballController->ball() : nullptr;
}
}  // namespace

// Decides once whether the panel shows: without the debug switch the whole object is turned off,
// which also stops the section text and the counter that sit on it.
void DebugIngameGui::Start() {
  invincibleButtonText = "Invincible off";
  started_ = true;
  if (!Ulvat::DebugMode::IsDebug())
    gameObject()->SetActive(false);
  else
    slot_.Attach(this);
}

void DebugIngameGui::OnEnable() {
  // An enable that comes before Start attaches nothing, so the window can't appear before the
  // debug switch has been checked there. Later enables put back what OnDisable released.
  if (started_) slot_.Attach(this);
}

void DebugIngameGui::OnDisable() {
  slot_.Release();
}

void DebugIngameGui::ButtonInvinciblePressed() {
  auto* game = gameplay::GameController::Instance();
  if (!game || !game->ballController) return;
  auto* balls = game->ballController.get();
  balls->SetDebugInvincible(!balls->DebugInvincible());
  // The label is taken from the controller's state after the change, so it shows what was really
  // set.
  invincibleButtonText = balls->DebugInvincible() ? "Invincible on" : "Invincible off";
}

void DebugIngameGui::ButtonCompletePressed() {
  if (auto* game = gameplay::GameController::Instance()) game->FinishGame();
}

void DebugIngameGui::ButtonCompleteWithPointsPressed(int points) {
  auto* game = gameplay::GameController::Instance();
  if (!game) return;
  // Adds one entry at position (0, 0) per point, so 20 points means 20 entries, and does so before
  // FinishGame so that they are in the stats when the game ends. Without stats the game still
  // finishes.
  if (auto* stats = game->PlayStats())
    for (int i = 0; i < points; ++i) stats->pointsCollected.push_back(core::Position(0, 0));
  game->FinishGame();
}

void DebugIngameGui::ButtonAddCoinsPressed() {
  if (auto* save = core::SaveManager::Instance()) save->AddCoinsOutsideOfStage(100);
}

void DebugIngameGui::Update() {
  auto* game = gameplay::GameController::Instance();
  if (!game) return;
  gameplay::Ball* ball = RunBall(*game);
  if (game->IsDailyChallenge() && ball)
    if (auto* builder = gameplay::DailyChallengeBuilder::Instance()) {
      const int32_t column = ball->currentPosition.index;
      // A section covers fromIndex up to but not including toIndex: one from 10 to 20 holds
      // columns 10 to 19. The loop runs on after a hit, so if sections overlapped the last would
      // win, whereas DebugSectionText takes the first.
      for (const auto& section : builder->generatedSections)
        if (section.fromIndex <= column && column < section.toIndex) stageInfoText = section.name;
    }
  // Both numbers count from zero, so pack 0, level 4 reads "1-5".
  if (game->IsNormalStage())
    stageInfoText = std::to_string(game->stageData->levelPackNumber + 1) + "-" +
                    std::to_string(game->stageData->levelNumber + 1);
}

void DebugIngameGui::OnGui() {
  const ImGuiIO& io = ImGui::GetIO();
  // The pivot (1, 0) places the window's top right corner, so it stays 12 pixels from the right
  // edge whatever its width. FirstUseEver leaves a window the user has moved where it is.
  ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x - 12, 96), ImGuiCond_FirstUseEver, ImVec2(1, 0));
  ImGui::SetNextWindowBgAlpha(0.85f);
  ImGui::Begin("Debug", nullptr, ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoCollapse);
  if (ImGui::Button(invincibleButtonText.c_str())) ButtonInvinciblePressed();
  if (ImGui::Button("Complete")) ButtonCompletePressed();
  for (int points : {5, 20, 50}) {
    ImGui::SameLine();
    const std::string label = "+" + std::to_string(points);
    if (ImGui::Button(label.c_str())) ButtonCompleteWithPointsPressed(points);
  }
  if (ImGui::Button("+100 coins")) ButtonAddCoinsPressed();
  // Names go through "%s", so a percent sign in one is printed and not read as a format.
  if (!stageInfoText.empty()) ImGui::Text("%s", stageInfoText.c_str());
  if (sectionText && !sectionText->text.empty()) ImGui::Text("%s", sectionText->text.c_str());
  if (fpsCounter) {
    const auto c = fpsCounter->fpsColor, m = fpsCounter->minColor;
    ImGui::TextColored(ImVec4(c.r, c.g, c.b, c.a), "%s", fpsCounter->fpsText.c_str());
    ImGui::SameLine();
    ImGui::TextColored(ImVec4(m.r, m.g, m.b, m.a), "%s", fpsCounter->minText.c_str());
  }
  ImGui::End();
}

void DebugSectionText::Update() {
  auto* game = gameplay::GameController::Instance();
  if (!game || game->state == gameplay::GameState::Uninitialized || !game->IsDailyChallenge()) return;
  gameplay::Ball* ball = RunBall(*game);
  auto* builder = gameplay::DailyChallengeBuilder::Instance();
  if (!ball || !builder) return;
  const int32_t column = ball->currentPosition.index;
  const auto& sections = builder->generatedSections;
  for (size_t i = 0; i < sections.size(); ++i)
    if (sections[i].fromIndex <= column && column < sections[i].toIndex) {
      // The number is the section's place in the list, counted from zero. When no section holds
      // the column, the previous text stays.
      text = std::to_string(i) + ": " + sections[i].name;
      return;
    }
}

}  // namespace devtools
