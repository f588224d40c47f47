/*
 * Turns enumerators into the names used on the platform, and those names into the identifiers a
 * concrete platform has registered. The two name maps start empty and are filled through
 * AddLeaderboard and AddAchievement, which must therefore run before an operation looks a name up.
 * The leaderboard helpers at the end keep no state and work only on the board they are given.
 */
#include "platform/GamePlatform.h"

#include "core/logging/Logger.h"

namespace platform {
namespace {
// Indexed by enumerator value, so the order must match Achievements exactly: PlayGame50 is value
// 20 and its name sits at index 20. Insert or move an entry in both places together.
constexpr std::array<const char*, kAchievementCount> kAchievementNames{
    "Jump200",
    "Jump500",
    "Jump1000",
    "Jump5000",
    "Jump10000",
    "DieBySpikes50",
    "DieBySpikes100",
    "DieBySpikes200",
    "DieBySpikes500",
    "DieBySpikes1000",
    "JumpOverSpikes10",
    "JumpOverSpikes20",
    "JumpOverSpikes50",
    "JumpOverSpikes100",
    "JumpOverSpikes500",
    "JumpUp100",
    "JumpUp200",
    "JumpUp500",
    "JumpUp1000",
    "JumpUp5000",
    "PlayGame50",
    "PlayGame100",
    "PlayGame200",
    "PlayGame500",
    "PlayGame1000",
    "Stage1",
    "Stage2",
    "Stage3",
    "Stage4",
    "Stage5",
    "Stage6",
    "Stage7",
    "Stage8",
    "Stage9",
    "Stage10",
    "Stage11",
    "Stage12",
    "Stage13",
    "Stage14",
    "Stage15",
    "Stage16",
    "Stage17",
    "Stage18",
    "Stage19",
    "Stage20",
    "Stage21",
    "Stage22",
    "Stage23",
    "Stage24",
    "Stage25",
    "Stage26",
    "Stage27",
    "Stage28",
    "Stage29",
    "Stage30",
    "Stage31",
    "Stage32",
    "Stage33",
    "Stage34",
    "Stage35",
    "Stage36",
    "Get1",
    "Get5",
    "Get10",
    "GetAll",
};
// Ties the count to the last enumerator, 64 for 65 entries. It does not compare the names or their
// order, and a table with too few strings would still compile, with null pointers at its end.
static_assert(static_cast<int>(Achievements::GetAll) == kAchievementCount - 1);

std::optional<std::string> Lookup(const std::map<std::string, std::string>& table, const std::string& name,
                                  const char* warning) {
  // Searches without inserting, so an unknown name stays unknown and warns again on the next
  // lookup.
  if (auto it = table.find(name); it != table.end()) return it->second;
  core::Logger::LogWarning(warning + name);
  return std::nullopt;
}
}  // namespace

const char* LeaderboardName(Leaderboards board) {
  switch (board) {
    case Leaderboards::Attempts:
      return "Attempts";
    case Leaderboards::DailyChallengeRank:
      return "DailyChallengeRank";
    case Leaderboards::CompletedLevels:
      return "CompletedLevels";
  }
  // Reached only by a value cast from outside the enumeration.
  return "";
}

std::span<const char* const> AchievementNames() {
  return kAchievementNames;
}

const char* AchievementName(Achievements achievement) {
  const auto i = static_cast<size_t>(achievement);
  // A negative value becomes a huge size_t in the cast, so this one comparison rejects both ends
  // of the range.
  return i < kAchievementNames.size() ? kAchievementNames[i] : "";
}

void GamePlatform::AddLeaderboard(const std::string& leaderboardName, const std::string& leaderboardId) {
  leaderBoardNameToId.emplace(leaderboardName, leaderboardId);
}

void GamePlatform::AddAchievement(const std::string& achievementName, const std::string& achievementId) {
  achievementNameToId.emplace(achievementName, achievementId);
}

std::optional<std::string> GamePlatform::GetLeaderboardId(const std::string& leaderboardName) const {
  return Lookup(leaderBoardNameToId, leaderboardName, "Nincs ilyen leaderboard név felvéve: ");
}

std::optional<std::string> GamePlatform::GetAchievementId(const std::string& achievementName) const {
  return Lookup(achievementNameToId, achievementName, "Nincs ilyen achievement név felvéve: ");
}

std::optional<LeaderboardData::Score> LeaderboardHelper::FindScoreForPlayer(
    const LeaderboardData& leaderboard, const std::string& playerId) {
  for (const auto& score : leaderboard.scores)
    if (score.playerId == playerId) return score;
  return std::nullopt;
}

// One pass in any order of scores; the board need not be sorted. With others at 10, 30 and 20 and
// a playerScore of 25, below ends at 20, above at 30, and playersBeaten holds the players at 10
// and 20.
std::array<std::optional<LeaderboardData::Score>, 2> LeaderboardHelper::FindNeighbouringScoreInLeaderboard(
    const LeaderboardData& leaderboard, const std::string& playerId, int64_t playerScore,
    std::vector<std::string>& playersBeaten) {
  playersBeaten.clear();
  std::optional<LeaderboardData::Score> below, above;
  for (const auto& score : leaderboard.scores) {
    if (score.playerId == playerId) continue;
    if (score.value < playerScore) playersBeaten.push_back(score.playerId);
    // Both comparisons with playerScore include equality, so another player on exactly that score
    // can fill below and above at once, yet is not counted as beaten. The strict comparison with
    // the current best keeps the first among equals.
    if (score.value <= playerScore && (!below || score.value > below->value)) below = score;
    if (score.value >= playerScore && (!above || score.value < above->value)) above = score;
  }
  return {below, above};
}

}  // namespace platform
