/*
 * Fills two static hooks of a core widget with lambdas that look up the run controller at each
 * call, so installing them needs no run yet.
 */
#include "app/CoreHooks.h"

#include "core/widgets/SetActiveIfDaily.h"
#include "gameplay/GameController.h"

namespace app {

void InstallCoreHooks() {
  core::SetActiveIfDaily::subscribeRunInitialized = [](std::function<void()> handler) {
    auto* game = gameplay::GameController::Instance();
    // With no controller the handler is dropped and the caller gets an empty subscription.
    return game ? game->onInitialized.Subscribe(std::move(handler)) : engine::Subscription();
  };
  core::SetActiveIfDaily::isDailyChallengeRun = [] {
    auto* game = gameplay::GameController::Instance();
    return game && game->IsDailyChallenge();
  };
}

}  // namespace app
