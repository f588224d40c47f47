#pragma once
// The scene changes the menu screens start, in one place: cover the screen, load the game scene
// in the background with the run's hand-off, wait, then let it activate. Shared by the main menu,
// the stage select and the daily difficulty screen, so every start of a run looks the same.
#include <string>

#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/anim/Animator.h"
#include "gameplay/RunRecords.h"

namespace screens {

class ScreenFlow {
 public:
  // Covers the screen with the default transition (nothing without a transition in the scene).
  static void Cover();
  // How long callers wait after covering before they activate a loaded scene.
  static float TransitionTime();
  // One event for the mobile analytics SDK, through the menu's scene root.
  static void AnalyticsSdkEvent(const std::string& eventId);

  // The first unfinished tutorial section: loaded with the loading-screen pass, activated after
  // the wait.
  static engine::Task StartTutorial(float wait);
  // Today's daily run: loaded with the loading-screen pass, activated after the wait.
  static engine::Task StartDaily(gameplay::DailyChallengeData data, float wait);
  // The same, activated once a close animation that has just been started has played through.
  static engine::Task StartDailyAfterClose(gameplay::DailyChallengeData data,
                                           engine::Ref<engine::Animator> animator);
};

}  // namespace screens
