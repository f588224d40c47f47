#include "gameplay/RunAdverts.h"

#include "core/registries/ConfigDatabase.h"
#include "core/registries/Database.h"
#include "engine/Settings.h"
#include "gameplay/GameController.h"
#include "gameplay/RunSave.h"
#include "platform/PlatformChecker.h"

namespace gameplay {

void RunAdverts::OnBallKilled() {
  auto* game = GameController::Instance();
  if (!game || !(game->IsNormalStage() || game->IsDailyChallenge())) return;
  if (RunSave::IsRemoveAdsPurchased()) return;
  if (auto* config = core::ConfigDatabase::Instance(); config && config->featureConfig.noAdsNoRateNoMoreGames)
    return;
  if (platform::PlatformChecker::PlatformType() == platform::PlatformTypes::ANDROID_TV) return;
  const int count = engine::Settings::GetInt("BallKilled", 0);
  auto* db = core::Database::Instance();
  const int every = db ? db->howManyDeathForInterstitial : 3;
  if (count >= every - 1 && IsLoadedInterstitial()) {
    engine::Settings::SetInt("BallKilled", 0);
    LaunchInterstitial();
  } else {
    engine::Settings::SetInt("BallKilled", count + 1);
  }
  engine::Settings::SaveSoon();  // at the run's end: that frame does not wait for the disk
}

}  // namespace gameplay
