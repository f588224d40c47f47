#include "gameplay/RunServices.h"

namespace gameplay {

engine::Event<GameController&, core::MusicType>& RunServices::onInitializeGameAudio() {
  static engine::Event<GameController&, core::MusicType> e;
  return e;
}
engine::Event<GameController&>& RunServices::onInitializeFloatingNumbers() {
  static engine::Event<GameController&> e;
  return e;
}
engine::Event<>& RunServices::onShowSnowEffect() {
  static engine::Event<> e;
  return e;
}
engine::Event<>& RunServices::onRunReady() {
  static engine::Event<> e;
  return e;
}
engine::Event<const std::string&>& RunServices::onRunAborted() {
  static engine::Event<const std::string&> e;
  return e;
}

const char* LeaderboardName(Leaderboards board) {
  switch (board) {
    case Leaderboards::Attempts:
      return "Attempts";
    case Leaderboards::DailyChallengeRank:
      return "DailyChallengeRank";
    case Leaderboards::CompletedLevels:
      return "CompletedLevels";
  }
  return "";
}

const char* GooglePlayEventName(GooglePlayEvents e) {
  static const char* const names[] = {
      "DailyChallengeReward", "DoubleCoinSucceeded", "OfferWallCompleted", "CoinsPurchased",
      "CharacterSpinned",     "CheckpointUsed",      "SongPurchased",      "InterstitialAppeared",
      "RewardedVideoWatched", "Tutorial1Succeeded",  "Tutorial2Succeeded", "Tutorial3Succeeded",
      "Tutorial4Succeeded",   "StageSucceeded",      "StageFailed",        "DailyChallengeSucceeded",
      "DailyChallengeFailed", "StarsEarned"};
  const int i = static_cast<int>(e);
  return i >= 0 && i < 18 ? names[i] : "";
}

}  // namespace gameplay
