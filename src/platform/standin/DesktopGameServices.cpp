/*
 * Plays a game service on the local machine. Calls check that a player is signed in, read or
 * change a JSON document held in memory, and queue an event that reaches the listener some frames
 * later. The document is loaded from disk on first need, stays in memory afterwards and is written
 * back after changes. Scores and achievements change at the call itself and only the answer is
 * delayed, so a later call already sees them. Sign-in is different: it takes effect with its
 * answer, and calls made before that are refused.
 */
#include "platform/standin/DesktopGameServices.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "core/logging/Logger.h"
#include "engine/AppPaths.h"
#include "engine/AtomicFile.h"
#include "engine/JsonDepth.h"
#include "engine/MainThread.h"
#include "engine/Settings.h"

namespace platform {
namespace {
constexpr std::string_view kLogTag = "GameServices";
// 4 << 20 is 4,194,304 bytes, handed to the read of the records as its limit.
constexpr size_t kMaxRecordsBytes = 4 << 20;

int64_t NowMillis() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Whole seconds, used to name a damaged file that is set aside.
std::string Stamp() {
  return std::to_string(std::time(nullptr));
}

// A missing key, a text or a fraction counts as 0: both "12" in quotes and 12.5 give 0.
int64_t Int(const nlohmann::json& record, const char* key) {
  auto it = record.find(key);
  return it != record.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}
bool Flag(const nlohmann::json& record, const char* key) {
  auto it = record.find(key);
  return it != record.end() && it->is_boolean() && it->get<bool>();
}

// The records with every entry of the wrong shape left out, so that reading them never throws.
nlohmann::json WellFormed(const nlohmann::json& read) {
  // The result is built anew from the known fields, so unknown keys are gone after the next write.
  // Both top-level objects exist even for empty input, which the lookups rely on. An entry that is
  // an object but holds a bad field stays, with that field at 0 or false.
  nlohmann::json records = {{"leaderboards", nlohmann::json::object()},
                            {"achievements", nlohmann::json::object()}};
  if (auto boards = read.find("leaderboards"); boards != read.end() && boards->is_object())
    for (const auto& [id, board] : boards->items())
      if (board.is_object())
        for (const auto& [player, entry] : board.items())
          if (entry.is_object())
            records["leaderboards"][id][player] = {{"value", Int(entry, "value")},
                                                   {"time", Int(entry, "time")}};
  if (auto players = read.find("achievements"); players != read.end() && players->is_object())
    for (const auto& [player, achievements] : players->items())
      if (achievements.is_object())
        for (const auto& [id, record] : achievements.items())
          if (record.is_object())
            records["achievements"][player][id] = {{"steps", Int(record, "steps")},
                                                   {"unlocked", Flag(record, "unlocked")},
                                                   {"revealed", Flag(record, "revealed")}};
  return records;
}
}  // namespace

// Both settings are read once here, so a later change does not reach an existing object.
DesktopGameServices::DesktopGameServices() {
  player_ = engine::Settings::GetString(playerSetting, "");
  answerFrames_ = std::max(1, engine::Settings::GetInt("Publisher.AnswerFrames", 45));
}

std::filesystem::path DesktopGameServices::RecordsFile() {
  return engine::AppPaths::DataFolder() / recordsFileName;
}

// The listener is the one set at the time of the call: setting another does not redirect answers
// already queued. It is held weakly, so an answer whose listener has gone is dropped.
void DesktopGameServices::Answer(Event event) {
  engine::MainThread::PostAfterFrames(answerFrames_, [listener = listener_, event = std::move(event)] {
    if (auto live = listener.lock()) event(*live);
  });
}

// The missing player is tested first, so an offline device reports "offline" rather than "not
// signed in".
std::optional<std::string> DesktopGameServices::Refusal() const {
  if (player_.empty()) return offlineError;
  if (!authenticated_) return signedOutError;
  return std::nullopt;
}

// ---- the account ----

void DesktopGameServices::Authenticate() {
  core::PlatformLog::Info(kLogTag, "authenticate");
  if (player_.empty()) {
    Answer([](GameServicesListener& l) { l.OnAuthenticationFailed(offlineError); });
    return;
  }
  // The player counts as signed in once the answer has come, as with the real client.
  Answer([self = weak_from_this()](GameServicesListener& l) {
    // The flag is set before the listener hears of it, so a listener that submits a score from
    // within this event is not refused. The client is held weakly, so a pending answer does not
    // keep it alive.
    if (auto client = self.lock()) client->authenticated_ = true;
    l.OnAuthenticationSucceeded("");
  });
}

void DesktopGameServices::SignOut() {
  core::PlatformLog::Info(kLogTag, "sign out");
  // Cleared at once and not with the answer, so a call made right after signing out is already
  // refused.
  authenticated_ = false;
  Answer([](GameServicesListener& l) { l.OnUserSignedOut(); });
}

std::optional<GameServicesPlayer> DesktopGameServices::CurrentPlayer() const {
  if (Refusal()) return std::nullopt;
  return GameServicesPlayer{player_, player_, ""};
}

void DesktopGameServices::LoadPlayer(const std::string& playerId) {
  if (auto why = Refusal()) {
    Answer([why = *why](GameServicesListener& l) { l.OnPlayerLoaded(std::nullopt, why); });
    return;
  }
  // Only the signed-in player is known on this desktop.
  if (playerId != player_) {
    Answer([](GameServicesListener& l) { l.OnPlayerLoaded(std::nullopt, "no such player"); });
    return;
  }
  Answer([player = GameServicesPlayer{player_, player_, ""}](GameServicesListener& l) {
    l.OnPlayerLoaded(player, "");
  });
}

// ---- leaderboards ----

void DesktopGameServices::LoadScores(const std::string& leaderboardId, int /*timeSpan*/, bool /*friendsOnly*/,
                                     bool /*playerCentered*/) {
  if (auto why = Refusal()) {
    Answer(
        [leaderboardId, why = *why](GameServicesListener& l) { l.OnLoadScoresFailed(leaderboardId, why); });
    return;
  }
  // The time span and the two filters are ignored: the answer carries the whole board as stored.
  std::vector<GameServicesScore> scores;
  const auto& boards = Records()["leaderboards"];
  if (auto board = boards.find(leaderboardId); board != boards.end() && board->is_object())
    for (const auto& [player, entry] : board->items()) {
      const int64_t value = Int(entry, "value");
      scores.push_back({player, value, std::to_string(value), Int(entry, "time")});
    }
  // Highest value first. The sort is stable, so equal scores keep the order of the JSON object,
  // which is by player name: ann 50, bob 70, cid 50 comes out as bob, ann, cid.
  std::stable_sort(scores.begin(), scores.end(),
                   [](const auto& a, const auto& b) { return a.value > b.value; });
  Answer([scores = std::move(scores)](GameServicesListener& l) { l.OnLoadScoresSucceeded(scores); });
}

void DesktopGameServices::SubmitScore(const std::string& leaderboardId, int64_t score) {
  if (auto why = Refusal()) {
    Answer([leaderboardId, why = *why](GameServicesListener& l) { l.OnSubmitFailed(leaderboardId, why); });
    return;
  }
  // Indexing creates a missing board or player as null. The object test below sees that as a first
  // score, so even 0 or a negative score is stored then.
  auto& entry = Records()["leaderboards"][leaderboardId][player_];
  // Only a strictly higher score replaces the stored one. With 120 stored, 90 and 120 change
  // nothing and the old time stays, while 150 is written with a new time.
  if (!entry.is_object() || Int(entry, "value") < score) {
    entry = {{"value", score}, {"time", NowMillis()}};
    WriteRecords();
  }
  core::PlatformLog::Info(kLogTag, "score " + std::to_string(score) + " submitted to " + leaderboardId);
  // The answer carries the score just submitted, not the best one: 90 is reported as 90 even when
  // 120 stays stored.
  Answer([result = GameServicesSubmission{leaderboardId, player_, score}](GameServicesListener& l) {
    l.OnSubmitSucceeded(result.leaderboardId, result);
  });
}

std::optional<int64_t> DesktopGameServices::StoredScore(const std::string& leaderboardId,
                                                        const std::string& playerId) {
  // Bound as const and searched with find, so asking for an unknown board adds nothing to the
  // records. No sign-in is needed here.
  const auto& boards = Records()["leaderboards"];
  auto board = boards.find(leaderboardId);
  if (board == boards.end() || !board->is_object()) return std::nullopt;
  auto entry = board->find(playerId);
  if (entry == board->end() || !entry->is_object()) return std::nullopt;
  return Int(*entry, "value");
}

// ---- achievements ----

nlohmann::json& DesktopGameServices::Achievement(const std::string& achievementId) {
  // The reference points into the records in memory. A caller's changes, and a record newly made
  // here, reach the file only with the caller's WriteRecords.
  auto& record = Records()["achievements"][player_][achievementId];
  if (!record.is_object()) record = {{"steps", 0}, {"unlocked", false}, {"revealed", false}};
  return record;
}

void DesktopGameServices::UnlockAchievement(const std::string& achievementId) {
  if (auto why = Refusal()) {
    Answer([achievementId, why = *why](GameServicesListener& l) {
      l.OnAchievementUnlockFailed(achievementId, why);
    });
    return;
  }
  auto& record = Achievement(achievementId);
  // Taken before the flag is set, as it would be false for a first unlock otherwise.
  const bool newly = !Flag(record, "unlocked");
  record["unlocked"] = true;
  record["revealed"] = true;
  WriteRecords();
  core::PlatformLog::Info(kLogTag,
                          "achievement " + achievementId + (newly ? " unlocked" : " already unlocked"));
  Answer([achievementId, newly](GameServicesListener& l) {
    l.OnAchievementUnlockSucceeded(achievementId, newly);
  });
}

void DesktopGameServices::IncrementAchievement(const std::string& achievementId, int32_t steps,
                                               int32_t totalSteps) {
  if (auto why = Refusal()) {
    Answer([achievementId, why = *why](GameServicesListener& l) {
      l.OnAchievementUnlockFailed(achievementId, why);
    });
    return;
  }
  auto& record = Achievement(achievementId);
  const bool was = Flag(record, "unlocked");
  // The services count an achievement's steps up to its total and no further.
  const int64_t reached =
      std::clamp<int64_t>(Int(record, "steps") + std::max(steps, 0), 0, std::max(totalSteps, 0));
  // With 8 steps stored and a total of 10, 5 more would make 13 and are held at 10. Negative steps
  // count as 0.
  record["steps"] = reached;
  // A total of 0 or less never unlocks, and an achievement already unlocked is not locked again
  // here.
  if (totalSteps > 0 && reached >= totalSteps) record["unlocked"] = true;
  record["revealed"] = true;
  WriteRecords();
  // True only on the call that reaches the total; further steps on an unlocked achievement report
  // false.
  const bool newly = !was && Flag(record, "unlocked");
  Answer([achievementId, newly](GameServicesListener& l) {
    l.OnAchievementUnlockSucceeded(achievementId, newly);
  });
}

void DesktopGameServices::RevealAchievement(const std::string& achievementId) {
  // A reveal has no answer, so a refusal passes silently.
  if (Refusal()) return;
  Achievement(achievementId)["revealed"] = true;
  WriteRecords();
}

std::optional<DesktopGameServices::AchievementState> DesktopGameServices::StoredAchievement(
    const std::string& playerId, const std::string& achievementId) {
  const auto& players = Records()["achievements"];
  auto player = players.find(playerId);
  if (player == players.end() || !player->is_object()) return std::nullopt;
  auto record = player->find(achievementId);
  if (record == player->end() || !record->is_object()) return std::nullopt;
  return AchievementState{static_cast<int32_t>(Int(*record, "steps")), Flag(*record, "unlocked"),
                          Flag(*record, "revealed")};
}

// ---- the service's screens ----

void DesktopGameServices::ShowLeaderboards(const std::string& leaderboardId, int timeSpan) {
  if (auto why = Refusal()) {
    core::PlatformLog::Info(kLogTag, "leaderboards not shown: " + *why);
    return;
  }
  core::PlatformLog::Info(kLogTag, "leaderboards shown: " + (leaderboardId.empty() ? "all" : leaderboardId) +
                                       ", time span " + std::to_string(timeSpan));
}

void DesktopGameServices::ShowAchievements() {
  if (auto why = Refusal()) {
    core::PlatformLog::Info(kLogTag, "achievements not shown: " + *why);
    return;
  }
  core::PlatformLog::Info(kLogTag, "achievements shown");
}

// ---- the records ----

nlohmann::json& DesktopGameServices::Records() {
  if (records_) return *records_;
  const auto file = RecordsFile();
  std::string why;
  auto text = engine::AtomicFile::Read(file, &why, kMaxRecordsBytes);
  std::error_code ec;
  // No file at all is the normal first run: there is nothing to set aside, and no error is logged.
  if (!text && !std::filesystem::exists(file, ec)) {
    records_ = WellFormed(nlohmann::json::object());
    return *records_;
  }
  // The nesting is checked before parsing. Unreadable or too deeply nested text becomes null and
  // broken JSON a discarded value; neither is an object, so both take the branch below, as does
  // valid JSON such as [1].
  nlohmann::json read = text && engine::JsonNestingWithin(*text, 8)
                            ? nlohmann::json::parse(*text, nullptr, false)
                            : nlohmann::json();
  if (!read.is_object()) {
    // Set aside rather than overwritten by the next change, so nothing of it is lost.
    const auto kept = engine::AtomicFile::KeepAside(file, Stamp(), ec);
    core::PlatformLog::Error(kLogTag, "the records " + file.string() + " cannot be read" +
                                          (why.empty() ? "" : " (" + why + ")") + "; kept as " +
                                          kept.string() + ", starting empty");
    read = nlohmann::json::object();
  }
  records_ = WellFormed(read);
  return *records_;
}

void DesktopGameServices::WriteRecords() {
  // After a failed write the change remains in memory, so the next write that succeeds carries it
  // too.
  if (!engine::AtomicFile::Write(RecordsFile(), Records().dump(1)))
    core::PlatformLog::Error(kLogTag, "the records cannot be written");
}

}  // namespace platform
