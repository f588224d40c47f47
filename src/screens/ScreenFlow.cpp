/*
 * Starts tutorial and daily runs in the game scene. Each task puts its run into a one-entry
 * hand-off table, starts the load, waits and activates the level; the table's key tells the game
 * scene which kind of run it gets. The tasks do not cover the screen themselves, so a caller that
 * wants it hidden calls Cover first and passes TransitionTime as the wait.
 */
#include "screens/ScreenFlow.h"

#include "core/logging/Logger.h"
#include "core/registries/ConfigDatabase.h"
#include "core/save/SaveManager.h"
#include "core/scenes/MenuController.h"
#include "core/scenes/SceneLoader.h"
#include "core/scenes/ScreenTransition.h"
#include "gameplay/GameController.h"

namespace screens {

void ScreenFlow::Cover() {
  if (auto* transition = core::ScreenTransition::Instance()) transition->Cover(0);
}

float ScreenFlow::TransitionTime() {
  auto* transition = core::ScreenTransition::Instance();
  // Without a transition the callers still wait 0.3 seconds before activating.
  return transition ? transition->transitionTime : 0.3f;
}

void ScreenFlow::AnalyticsSdkEvent(const std::string& eventId) {
  core::MenuController::AnalyticsEvent(eventId);
}

engine::Task ScreenFlow::StartTutorial(float wait) {
  auto* save = core::SaveManager::Instance();
  const auto* config = core::ConfigDatabase::Instance();
  // Without a configuration the range comes from a default TutorialConfig, a temporary that the
  // const reference keeps alive for the rest of the task.
  const auto& range = config ? config->tutorialConfig : core::TutorialConfig{};
  // Progress comes from the save; without one the tutorial starts at the first section of the
  // range.
  const int32_t section =
      save ? save->GetCurrentTutorialSection(range.firstTutorial, range.lastTutorial) : range.firstTutorial;
  core::HandOffTable table;
  table[gameplay::GameController::TutorialDataKey] = gameplay::TutorialData(section);
  // The load is started before the wait so that both run side by side; activating only after the
  // wait keeps a quick load from cutting the transition short.
  core::SceneLoader::LoadLevel(core::Scenes::Ingame, true, std::move(table), true);
  co_await engine::Seconds(wait);
  core::SceneLoader::ActivateLevel();
}

// The record is taken by value because the task goes on after its caller has returned.
engine::Task ScreenFlow::StartDaily(gameplay::DailyChallengeData data, float wait) {
  core::HandOffTable table;
  table[gameplay::GameController::DailyChallengeDataKey] = data;
  core::SceneLoader::LoadLevel(core::Scenes::Ingame, true, std::move(table), true);
  co_await engine::Seconds(wait);
  core::SceneLoader::ActivateLevel();
}

// The wait here is tied to the animation instead of a fixed time, so the caller must have started
// the close before this task runs. The Ref lets the animator disappear in the meantime.
engine::Task ScreenFlow::StartDailyAfterClose(gameplay::DailyChallengeData data,
                                              engine::Ref<engine::Animator> animator) {
  core::HandOffTable table;
  table[gameplay::GameController::DailyChallengeDataKey] = data;
  // Loading begins while the panel is still closing, which uses the length of the animation as
  // loading time.
  core::SceneLoader::LoadLevel(core::Scenes::Ingame, true, std::move(table), true);
  if (auto* a = animator.get())
    core::Logger::Log(
        "Animator normalized time: " + core::TextForm(a->GetCurrentAnimatorStateInfo(0).normalizedTime),
        "ff00ff");
  // The state before the close has finished; then the close itself plays through.
  co_await engine::WaitForStateEnd(animator);
  core::SceneLoader::ActivateLevel();
}

}  // namespace screens
