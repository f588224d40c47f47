/*
 * Counts what the player does and reports it to the game platform as steps or unlocks. Initialize
 * ties the instance to the game's events; the other public checks are static and find the game,
 * save and registry through their shared instances, returning quietly when one they need is
 * absent. Jump counts gather in the run's PlayStats and move to the save in CheckFamily, while
 * plays and spike deaths are read from the save's counters. Achievement names are built from a
 * family prefix and a threshold, so both must match the platform's names.
 */
#include "gameplay/AchievementController.h"

#include <charconv>
#include <string>

#include "core/logging/Logger.h"
#include "core/registries/Database.h"
#include "core/save/SaveManager.h"
#include "gameplay/BallController.h"
#include "gameplay/GameController.h"
#include "gameplay/PlayStatsController.h"
#include "gameplay/RunConfig.h"
#include "gameplay/RunSave.h"
#include "gameplay/RunServices.h"
#include "platform/AnalyticsManager.h"
#include "platform/GamePlatform.h"

namespace gameplay {
namespace {

void IncrementAchievement(const std::string& name, int32_t steps, int32_t milestone) {
  // Without a platform the report is dropped; the counters in the save still advance.
  if (auto platform = RunServices::gamePlatform) platform->IncrementAchievement(name, steps, milestone);
}
void UnlockAchievement(const std::string& name) {
  if (auto platform = RunServices::gamePlatform) platform->UnlockAchievement(name);
}

// The families' thresholds, read from the names once.
struct Families {
  std::vector<int32_t> jump, jumpUp, jumpOverSpikes, dieBySpikes, playGame, get;
};
const Families& Thresholds() {
  using A = AchievementController;
  // Built on the first call and kept, so the names are parsed once.
  static const Families families{
      A::AchievementsEnumToIntArray("Jump"),           A::AchievementsEnumToIntArray("JumpUp"),
      A::AchievementsEnumToIntArray("JumpOverSpikes"), A::AchievementsEnumToIntArray("DieBySpikes"),
      A::AchievementsEnumToIntArray("PlayGame"),       A::AchievementsEnumToIntArray("Get")};
  return families;
}

// One jump family: S the saved counter, R the run counter, T the thresholds.
void CheckFamily(const char* prefix, const std::vector<int32_t>& thresholds, int32_t PlayStats::*counter,
                 int32_t (*saved)(), void (*bank)(int32_t)) {
  auto* game = GameController::Instance();
  PlayStats* stats = game ? game->PlayStats() : nullptr;
  if (!stats) return;
  const int32_t s = saved();
  const int32_t r = stats->*counter;
  // During play nothing is reported or banked until the total lands exactly on a threshold. With
  // 190 saved and 10 in the run, 200 is reached: it and the thresholds after it in the list each
  // get 10 steps. The sum is taken in 64 bits so that it cannot overflow.
  if (game->state == GameState::Playing) {
    size_t first = thresholds.size();
    for (size_t i = 0; i < thresholds.size(); ++i)
      if (int64_t{thresholds[i]} == int64_t{s} + r) {
        first = i;
        break;
      }
    if (first == thresholds.size()) return;
    for (size_t i = first; i < thresholds.size(); ++i)
      IncrementAchievement(prefix + std::to_string(thresholds[i]), r, thresholds[i]);
  } else {
    // Outside play the run's count is reported whatever the total: with 150 saved and 30 in the
    // run, each threshold from 150 up gets 30 steps.
    for (int32_t t : thresholds)
      if (t >= s) IncrementAchievement(prefix + std::to_string(t), r, t);
  }
  // Banking and clearing belong together: a counter left standing would be reported and saved
  // again at the next check.
  bank(r);
  stats->*counter = 0;
}
}  // namespace

AchievementController::~AchievementController() = default;

std::vector<int32_t> AchievementController::AchievementsEnumToIntArray(std::string_view prefix) {
  std::vector<int32_t> values;
  for (std::string_view name : platform::AchievementNames()) {
    if (name.find(prefix) == std::string_view::npos) continue;
    const std::string_view rest = name.substr(std::min(prefix.size(), name.size()));
    int32_t value = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    // The number must fill the whole rest of the name, so "GetAll", which leaves "All" after
    // "Get", adds nothing.
    if (error == std::errc() && end == rest.data() + rest.size() && !rest.empty()) values.push_back(value);
  }
  return values;
}

// Needs the GameController instance to exist already; otherwise nothing is subscribed.
void AchievementController::Initialize() {
  auto* game = GameController::Instance();
  if (!game) return;
  initialized_ = game->onInitialized.Subscribe([] {});
  gameStarted_ = game->onGameStarted.Subscribe([this] { OnGameStarted(); });
  gameEnded_ = game->onGameEnded.Subscribe([this](bool success) { OnGameEnded(success); });
  ballKilled_ = game->onBallKilled.Subscribe([this] { OnBallKilled(); });
  if (game->ballController) laneChange_ = game->ballController->onLaneChange.Subscribe([](core::LaneType) {});
}

void AchievementController::CheckForJumpI() {
  CheckFamily("Jump", Thresholds().jump, &PlayStats::achievementJumpCount, &RunSave::GetJumpCount,
              &RunSave::IncrementJumpCount);
}
void AchievementController::CheckForJumpUpI() {
  CheckFamily("JumpUp", Thresholds().jumpUp, &PlayStats::achievementJumpUpCount, &RunSave::GetJumpUpCount,
              &RunSave::IncrementJumpUpCount);
}
void AchievementController::CheckForJumpOverSpikesI() {
  CheckFamily("JumpOverSpikes", Thresholds().jumpOverSpikes, &PlayStats::achievementJumpOverSpikes,
              &RunSave::GetJumpOverSpikesCount, &RunSave::IncrementJumpOverSpikesCount);
}

void AchievementController::OnGameStarted() {
  const int32_t n = RunSave::GetPlayCount();
  const auto& thresholds = Thresholds().playGame;
  for (auto it = thresholds.rbegin(); it != thresholds.rend(); ++it) {
    const int32_t t = *it;
    // Thresholds below the play count are passed and get no more steps. The threshold of 1000 gets
    // its step only when the count divides by 20: at play 40, but not at 41.
    if (t < n) continue;
    if (t == 1000 && n % 20 != 0) continue;
    IncrementAchievement("PlayGame" + std::to_string(t), 1, t);
  }
}

void AchievementController::OnGameEnded(bool) {
  auto* game = GameController::Instance();
  if (!game) return;
  if (game->IsNormalStage() && game->state == GameState::FinishedSuccess) {
    const StageData& stage = *game->stageData;
    try {
      if (RunSave::IsLevelFinished(stage.levelPackNumber, stage.levelNumber)) {
        // Levels and packs count from 0 and the names from 1. With 20 stages in a pack, level 4 of
        // pack 1 is 4 + 1 * 20 + 1 = Stage25.
        const int32_t number = stage.levelNumber + stage.levelPackNumber * RunConfig::StagesInPack() + 1;
        const std::string name = "Stage" + std::to_string(number);
        UnlockAchievement(name);
        platform::AnalyticsManager::CheckedLogEvent("Achievement_" + name);
      }
    } catch (const std::exception& e) {
      // An exception from the stage achievement ends in a log line, so the jump checks below still
      // run.
      core::Logger::LogWarning(std::string("Nincs ilyen achievement! Exception: ") + e.what());
    }
  }
  // Once the state is no longer Playing, these bank what is left in the run's counters, even if no
  // threshold was met.
  CheckForJumpI();
  CheckForJumpUpI();
  CheckForJumpOverSpikesI();
}

void AchievementController::OnBallKilled() {
  auto* game = GameController::Instance();
  PlayStats* stats = game ? game->PlayStats() : nullptr;
  if (!stats || !stats->deathCausedBySpikes) return;
  // The save is raised before it is read, so n includes this death, and clearing the flag keeps
  // one death from counting twice. At n = 10 a threshold of 10 still gets its last step.
  RunSave::IncrementDieBySpikesCount();
  stats->deathCausedBySpikes = false;
  const int32_t n = RunSave::GetDieBySpikesCount();
  const auto& thresholds = Thresholds().dieBySpikes;
  for (auto it = thresholds.rbegin(); it != thresholds.rend(); ++it) {
    const int32_t t = *it;
    if (t < n) continue;
    core::Logger::Log("Achievement Incremented: Die by spikes " + std::to_string(t) +
                          " \t steps: 1 \t count: " + std::to_string(n),
                      "00F0F0");
    IncrementAchievement("DieBySpikes" + std::to_string(t), 1, t);
  }
}

void AchievementController::CheckForCharacterAcquisitionAchievements(bool purchased) {
  auto* registry = core::Database::Instance();
  auto* save = core::SaveManager::Instance();
  if (!registry || !save) return;
  const auto characters = registry->GetAllCharacters();
  int32_t owned = 0;
  for (const auto& entry : characters)
    if (save->HasOwnedCharacter(entry.id)) ++owned;
  // Compared before the starting character is taken off: owning 6 of 6 sets ownsAll and then
  // leaves owned at 5, the number the "Get" thresholds are held against.
  const bool ownsAll = owned == static_cast<int32_t>(characters.size());
  owned -= 1;  // the starting character is everybody's
  const auto& thresholds = Thresholds().get;
  for (auto it = thresholds.rbegin(); it != thresholds.rend(); ++it) {
    const int32_t t = *it;
    if (purchased && t >= owned)
      IncrementAchievement("Get" + std::to_string(t), 1, t);
    else if (!purchased && t == owned)
      UnlockAchievement("Get" + std::to_string(t));
  }
  // With an empty registry 0 equals 0, so ownsAll alone would unlock this for nobody's characters.
  if (ownsAll && !characters.empty()) {
    core::Logger::Log("Achievement Unlocked: Get all");
    UnlockAchievement(platform::AchievementName(platform::Achievements::GetAll));
    platform::AnalyticsManager::CheckedLogEvent("Achievement_GetAll");
  }
}

}  // namespace gameplay
