/*
 * Links a run to the platform's ad facade in both directions. Install hands the facade four
 * callbacks that query the registries, the save and the live run, then registers an instance whose
 * overrides pass the run's ad calls on.
 */
#include "gameplay/RunAdverts.h"

#include "core/registries/ConfigDatabase.h"
#include "core/registries/Database.h"
#include "gameplay/GameController.h"
#include "gameplay/RunSave.h"
#include "platform/AdvertManager.h"

namespace gameplay {

void RunAdverts::Install() {
  auto& conditions = platform::AdvertManager::conditions;
  conditions.noAds = [] {
    auto* config = core::ConfigDatabase::Instance();
    return config && config->featureConfig.noAdsNoRateNoMoreGames;
  };
  conditions.removed = [] { return RunSave::IsRemoveAdsPurchased(); };
  conditions.runCountsDeaths = [] {
    auto* game = GameController::Instance();
    return game && (game->IsNormalStage() || game->IsDailyChallenge());
  };
  // The registry is looked up on each call, so Install may run before one exists; until then the
  // answer is 3.
  conditions.howManyDeathForInterstitial = []() -> int32_t {
    auto* db = core::Database::Instance();
    return db ? db->howManyDeathForInterstitial : 3;
  };
  RunServices::adverts = std::make_shared<RunAdverts>();
}

void RunAdverts::LoadRewardVideo() {
  platform::AdvertManager::Instance()->LoadRewardVideo({});
}

void RunAdverts::LoadInterstitial() {
  platform::AdvertManager::Instance()->LoadInterstitial();
}

void RunAdverts::OnBallKilled() {
  platform::AdvertManager::Instance()->OnBallKilled();
}

}  // namespace gameplay
