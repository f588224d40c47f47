// The game platform over the game-services client: the sign-in choice kept under
// "GPG_Supressed", one parked completion per kind with the replaced one told it failed, names
// without identifiers, leaderboards built from the client's entries and the helpers over them,
// the authoring tool's double, and the plugin manager's installers.
#include <gtest/gtest.h>

#include "core/logging/DebugMode.h"
#include "engine/AppPaths.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "platform/EditorPlatform.h"
#include "platform/GooglePlayPlatform.h"
#include "platform/PlatformChecker.h"
#include "platform/PluginManager.h"
#include "platform/standin/DesktopGameServices.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {
using platform::GamePlatform;
using platform::GooglePlayPlatform;
using platform::LeaderboardData;

// A client that answers nothing by itself: the test raises its events.
struct SilentClient : platform::GameServicesClient {
  // The listener is not kept, so no event can come from here; the tests call the platform's On...
  // handlers directly.
  void SetListener(std::weak_ptr<platform::GameServicesListener>) override {}
  void Authenticate() override { calls.push_back("authenticate"); }
  // Stays false even after a test has raised a successful sign-in. A later Login() therefore still
  // goes to the client and parks its completion instead of being answered at once.
  bool IsAuthenticated() const override { return false; }
  void SignOut() override { calls.push_back("sign out"); }
  std::optional<platform::GameServicesPlayer> CurrentPlayer() const override { return std::nullopt; }
  void LoadPlayer(const std::string& id) override { calls.push_back("player " + id); }
  // Only the identifier and the span are written down; a change in the two flags would not show in
  // `calls`.
  void LoadScores(const std::string& id, int span, bool, bool) override {
    calls.push_back("scores " + id + " " + std::to_string(span));
  }
  void SubmitScore(const std::string& id, int64_t score) override {
    calls.push_back("submit " + id + " " + std::to_string(score));
  }
  void UnlockAchievement(const std::string& id) override { calls.push_back("unlock " + id); }
  void IncrementAchievement(const std::string& id, int32_t steps, int32_t) override {
    calls.push_back("increment " + id + " " + std::to_string(steps));
  }
  void RevealAchievement(const std::string& id) override { calls.push_back("reveal " + id); }
  void ShowLeaderboards(const std::string&, int) override {}
  void ShowAchievements() override {}
  // In order of arrival, with the client's identifiers and not the game's names.
  std::vector<std::string> calls;
};

// Gives each test an empty settings store in a temporary folder and an engine that draws nothing.
// The answer delay is set to three frames, the number the tests step before they expect an answer
// from the desktop services.
class GamePlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = engine::AppPaths::DataFolder();
    engine::AppPaths::SetDataFolder(data_.path());
    engine::Settings::Reload();
    platform::PlatformChecker::Reset();
    // Written after the reload, which would otherwise discard it along with the rest of the values
    // in memory.
    engine::Settings::SetInt("Publisher.AnswerFrames", 3);
  }
  void TearDown() override {
    // The client instance and the platform found by the checker are static, so both are dropped
    // here before the old settings folder returns.
    platform::GameServicesClient::SetInstance(nullptr);
    platform::PlatformChecker::Reset();
    engine::AppPaths::SetDataFolder(saved_);
    engine::Settings::Reload();
  }
  // The settings as the next start reads them.
  static void Restart() {
    // The flush has to come first: the reload takes the values from the file, and what had not
    // been written yet would be missing from it.
    engine::Settings::Flush();
    engine::Settings::Reload();
    engine::Settings::SetInt("Publisher.AnswerFrames", 3);
  }
  // Answers collected as "ok" or the error text.
  static GamePlatform::Completion Into(std::vector<std::string>& answers) {
    // Holds the vector by reference, and a completion can stay parked for a while, so the vector
    // has to outlive every event that may still answer it.
    return [&answers](const GamePlatform::AsyncResult& r) { answers.push_back(r.success ? "ok" : r.error); };
  }

  testsupport::TempFolder data_;
  std::filesystem::path saved_;
  engine::Engine engine_{engine::EngineOptions{.render = false}};
};

TEST_F(GamePlatformTest, TheSignInChoiceIsKeptAcrossStartsAndASuccessfulSignInLiftsIt) {
  // A first start: no key, so the start-up signs in; offline, the sign-in fails and is remembered.
  auto offline = GooglePlayPlatform::Create(std::make_shared<platform::DesktopGameServices>());
  EXPECT_FALSE(offline->IsAutoSignInSupressed());
  std::vector<std::string> answers;
  offline->Login(Into(answers));
  EXPECT_TRUE(answers.empty()) << "the answer comes after the layer's delay";
  // Three frames, as set in SetUp, bring the parked answer.
  engine_.StepFrames(3);
  EXPECT_EQ(answers, (std::vector<std::string>{platform::DesktopGameServices::offlineError}));
  EXPECT_FALSE(offline->IsSignedIn());
  Restart();
  // The failed sign-in has stored the refusal, and it is still there after the settings were read
  // back from the file.
  EXPECT_TRUE(offline->IsAutoSignInSupressed());

  // The player signs in by hand later: the next start signs in by itself again.
  engine::Settings::SetString(platform::DesktopGameServices::playerSetting, "tester");
  auto online = GooglePlayPlatform::Create(std::make_shared<platform::DesktopGameServices>());
  answers.clear();
  online->Login(Into(answers));
  engine_.StepFrames(3);
  EXPECT_EQ(answers, (std::vector<std::string>{"ok"}));
  EXPECT_TRUE(online->IsSignedIn());
  Restart();
  EXPECT_FALSE(online->IsAutoSignInSupressed());
  // A login while signed in answers at once.
  online->Login(Into(answers));
  // No frame is stepped between the call and this check, so an answer that came through the usual
  // delay would fail here.
  EXPECT_EQ(answers.back(), "ok");

  // Signing out is a choice too, and the services confirm it.
  online->Logout();
  // Signing out takes effect within the call. The refusal is stored by then too, since the restart
  // below finds it before any frame is stepped.
  EXPECT_FALSE(online->IsSignedIn());
  Restart();
  EXPECT_TRUE(online->IsAutoSignInSupressed());
  engine_.StepFrames(3);
  // The confirmation from the services arrives during these frames and must leave the stored
  // choice as it is.
  EXPECT_EQ(engine::Settings::GetInt(GooglePlayPlatform::AutoSignInSupressedKey, 0), 1);
}

TEST_F(GamePlatformTest, EachKindParksOneCompletionAndTheReplacedOneIsToldItFailed) {
  auto client = std::make_shared<SilentClient>();
  auto gp = GooglePlayPlatform::Create(client);
  // Names are tied to identifiers first. The calls below use the names, while the client and its
  // events know only L1 and A1.
  gp->AddLeaderboard("Attempts", "L1");
  gp->AddAchievement("Jump200", "A1");
  struct Case {
    const char* kind;
    // Takes any completion, so that one loop can drive all the kinds; those with another callback
    // type wrap it to fit.
    std::function<void(GamePlatform::Completion)> call;  // hands over a completion
    // Unlock and increment are answered by the same client event. Its flag tells them apart: true
    // finds the parked unlock, false the parked increment.
    std::function<void()> success;                       // the client's event of success
  };
  const Case cases[] = {
      {"login", [&](auto c) { gp->Login(std::move(c)); }, [&] { gp->OnAuthenticationSucceeded(""); }},
      {"score", [&](auto c) { gp->SubmitScore("Attempts", 5, std::move(c)); },
       [&] {
         gp->OnSubmitSucceeded("L1", {"L1", "p", 5});
       }},
      {"unlock", [&](auto c) { gp->UnlockAchievent("Jump200", std::move(c)); },
       [&] { gp->OnAchievementUnlockSucceeded("A1", true); }},
      {"increment", [&](auto c) { gp->IncrementAchievement("Jump200", 3, 200, std::move(c)); },
       [&] { gp->OnAchievementUnlockSucceeded("A1", false); }},
      {"player",
       [&](auto c) {
         gp->LoadPlayerData("p", [c](std::shared_ptr<platform::PlayerData> player, const std::string& error) {
           // A player that is there counts as success, whatever the error text; a null one would
           // be recorded by its error.
           c({player != nullptr, error});
         });
       },
       [&] {
         gp->OnPlayerLoaded(platform::GameServicesPlayer{"p", "Player", ""}, "");
       }},
      {"leaderboard",
       [&](auto c) {
         gp->LoadLeaderboardData("Attempts", LeaderboardData::TimeScope::AllTime, false, false,
                                 [c](const LeaderboardData::Result& r) {
                                   c({r.success, r.error});
                                 });
       },
       [&] { gp->OnLoadScoresSucceeded({}); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    std::vector<std::string> first, second;
    // The first completion is only parked. Handing over the second pushes it out, and it is told
    // so at once, before any event from the client. The event then answers the second alone.
    c.call(Into(first));
    EXPECT_TRUE(first.empty());
    c.call(Into(second));
    EXPECT_EQ(first, (std::vector<std::string>{GooglePlayPlatform::replacedError}));
    c.success();
    EXPECT_EQ(second, (std::vector<std::string>{"ok"}));
    // A second event finds nothing parked; nobody is answered twice.
    c.success();
    // One answer each: the replaced error for the first and "ok" for the second. The repeated
    // event added none.
    EXPECT_EQ(first.size() + second.size(), 2u);
  }
  EXPECT_EQ(client->calls.front(), "authenticate");
  EXPECT_NE(std::find(client->calls.begin(), client->calls.end(), "submit L1 5"), client->calls.end());
  // "Attempts" has become L1, and AllTime has become the span 3, in line with TimeSpan as checked
  // further down.
  EXPECT_NE(std::find(client->calls.begin(), client->calls.end(), "scores L1 3"), client->calls.end());

  // Failures carry the client's error text; a login failure also stores the refusal.
  std::vector<std::string> answers;
  gp->Login(Into(answers));
  gp->OnAuthenticationFailed("no network");
  EXPECT_EQ(answers, (std::vector<std::string>{"no network"}));
  // The key was not at 1 through the sign-in that succeeded in the loop; the failure just raised
  // has to write it.
  EXPECT_EQ(engine::Settings::GetInt(GooglePlayPlatform::AutoSignInSupressedKey, 0), 1);
}

TEST_F(GamePlatformTest, NamesWithoutIdentifiersAreWarnedAboutAndAnsweredAtOnce) {
  // The log switch is global, so it is turned off again at the end of the test.
  Ulvat::DebugMode::SetIsLog(true);
  testsupport::LogCapture log;
  auto client = std::make_shared<SilentClient>();
  auto gp = GooglePlayPlatform::Create(client);
  gp->AddAchievement("Jump200", "first");
  gp->AddAchievement("Jump200", "second");
  // The first identifier given for a name wins; adding the name again does not replace it.
  EXPECT_EQ(gp->GetAchievementId("Jump200"), "first");
  EXPECT_EQ(gp->GetLeaderboardId("Nowhere"), std::nullopt);
  EXPECT_TRUE(log.Contains("Nincs ilyen leaderboard név felvéve: Nowhere"));
  std::vector<std::string> answers;
  gp->SubmitScore("Nowhere", 1, Into(answers));
  gp->UnlockAchievent("Nothing", Into(answers));
  // Both come back inside the call, with no event raised, so a caller is not left waiting on a
  // name that has no identifier.
  EXPECT_EQ(answers, (std::vector<std::string>{"no such leaderboard", "no such achievement"}));
  EXPECT_TRUE(log.Contains("Nincs ilyen achievement név felvéve: Nothing"));
  EXPECT_TRUE(client->calls.empty()) << "nothing unnamed reaches the services";
  Ulvat::DebugMode::SetIsLog(false);
}

TEST_F(GamePlatformTest, LeaderboardsComeFromTheClientsEntriesAndTheHelpersReadThem) {
  const auto board = GooglePlayPlatform::BuildLeaderboard(
      {{"a", 50, "50", 0}, {"me", 30, "30", 1500}, {"b", 30, "30", 0}, {"c", 10, "10", 0}});
  ASSERT_EQ(board->scores.size(), 4u);
  EXPECT_EQ(board->scores[0].date.time_since_epoch().count(), 0) << "1970-01-01 00:00:00 UTC";
  // The client's time stamp is taken over as a count since the epoch: 1500 stays 1500, and 0 is
  // the epoch itself.
  EXPECT_EQ(board->scores[1].date.time_since_epoch().count(), 1500);

  // Filled beforehand to show that the helper empties the list: appending would give "stale" and
  // "c".
  std::vector<std::string> beaten{"stale"};
  // Index 0 is the nearest score at or below the given one, index 1 the nearest at or above. For
  // 30 the player's own entry is passed over and b, also at 30, serves both sides. Beaten means
  // strictly lower, so c with 10 is listed and b is not.
  const auto around =
      platform::LeaderboardHelper::FindNeighbouringScoreInLeaderboard(*board, "me", 30, beaten);
  ASSERT_TRUE(around[0] && around[1]);
  EXPECT_EQ(around[0]->playerId, "b");  // an equal score is the neighbour on both sides
  EXPECT_EQ(around[1]->playerId, "b");
  EXPECT_EQ(beaten, (std::vector<std::string>{"c"}));
  // The score passed in counts, not the 30 on the board. For 60 the nearest below is a with 50,
  // and nobody stands above, so the second place is empty.
  const auto top = platform::LeaderboardHelper::FindNeighbouringScoreInLeaderboard(*board, "me", 60, beaten);
  EXPECT_EQ(top[0]->playerId, "a");
  EXPECT_FALSE(top[1]);
  EXPECT_EQ(platform::LeaderboardHelper::FindScoreForPlayer(*board, "me")->value, 30);
  EXPECT_FALSE(platform::LeaderboardHelper::FindScoreForPlayer(*board, "nobody"));

  using Scope = LeaderboardData::TimeScope;
  EXPECT_EQ(GooglePlayPlatform::TimeSpan(Scope::Today), 1);
  EXPECT_EQ(GooglePlayPlatform::TimeSpan(Scope::ThisWeek), 2);
  EXPECT_EQ(GooglePlayPlatform::TimeSpan(Scope::AllTime), 3);
  // A value outside the enum falls back to the span of all time.
  EXPECT_EQ(GooglePlayPlatform::TimeSpan(static_cast<Scope>(7)), 3);
}

TEST_F(GamePlatformTest, TheAuthoringToolsDoubleAnswersAtOnce) {
  platform::EditorPlatform editor;
  std::vector<std::string> answers;
  editor.Login(Into(answers));
  // 2^40 does not fit the 32-bit setting, so the stored record stops at INT32_MAX instead of
  // keeping the low bits, which would be 0.
  editor.SubmitScore("Attempts", int64_t{1} << 40, Into(answers));
  editor.UnlockAchievent("Jump200", Into(answers));
  editor.IncrementAchievement("Jump200", 1, 200, Into(answers));
  // Signing in and the score succeed; the two achievement calls fail with the class's name as
  // their error text. No frame is needed for any of them.
  EXPECT_EQ(answers, (std::vector<std::string>{"ok", "ok", "EditorPlatform", "EditorPlatform"}));
  EXPECT_EQ(engine::Settings::GetInt(platform::EditorPlatform::ALL_TIME_RECORD, 0), INT32_MAX);
  EXPECT_TRUE(editor.IsSignedIn());
  bool empty = false;
  editor.LoadLeaderboardData(
      "Attempts", LeaderboardData::TimeScope::Today, false, false,
      [&](const LeaderboardData::Result& r) { empty = r.success && r.leaderboard->scores.empty(); });
  EXPECT_TRUE(empty);
}

TEST_F(GamePlatformTest, TheManagerInstallsThePlatformsServicesOnce) {
  // One already in the scene is taken as it is.
  auto* placed = engine::GameObject::Create("Placed")->AddComponent<platform::PluginManager>();
  EXPECT_EQ(platform::PluginManager::Instance(), placed);
  // Instance() returns the placed manager without installing anything on it; the services come
  // only with a manager that it makes itself.
  EXPECT_FALSE(placed->GamePlatform());
  EXPECT_FALSE(placed->Analytics());
  // Destroyed at once, so that the next Instance() finds no manager in the scene and makes one.
  engine::GameObject::DestroyImmediate(placed->gameObject());

  // Made afresh on a phone: the game platform with every identifier, the do-nothing analytics,
  // no cloud save. A setting replaces a packaged identifier.
  engine::Settings::SetString("GameServices.Achievement.Stage7", "FROMSETTING");
  auto* made = platform::PluginManager::Instance();
  auto gp = std::dynamic_pointer_cast<GooglePlayPlatform>(made->GamePlatform());
  ASSERT_TRUE(gp);
  EXPECT_TRUE(std::dynamic_pointer_cast<platform::MockAnalytics>(made->Analytics()));
  EXPECT_FALSE(made->CloudSave());
  for (const char* name : platform::AchievementNames()) {
    const auto id = gp->GetAchievementId(name);
    ASSERT_TRUE(id) << name;
    // Packaged identifiers are 18 characters long. Stage7 is left out because its replacement,
    // "FROMSETTING", has 11.
    if (std::string(name) != "Stage7") EXPECT_EQ(id->size(), 18u) << name;
  }
  EXPECT_EQ(gp->GetAchievementId("Stage7"), "FROMSETTING");
  // Leaderboards and achievements share the first 16 characters of their identifiers, so a
  // packaged one from another set would show up here.
  EXPECT_EQ(gp->GetLeaderboardId("CompletedLevels")->substr(0, 16),
            gp->GetAchievementId("Jump200")->substr(0, 16));
  EXPECT_EQ(platform::PluginManager::Instance(), made);
  engine::GameObject::DestroyImmediate(made->gameObject());

  // The authoring tool gets its own set.
  engine::Settings::SetString("PlatformType", "EDITOR");
  // The checker has answered for a phone earlier in this test, so it is reset after the setting is
  // written and before the manager asks for its platform.
  platform::PlatformChecker::Reset();
  auto* editor = platform::PluginManager::Instance();
  EXPECT_TRUE(std::dynamic_pointer_cast<platform::EditorPlatform>(editor->GamePlatform()));
  // Only the authoring tool's set brings a cloud save here; the phone's manager above had none.
  EXPECT_TRUE(editor->CloudSave());
  engine::GameObject::DestroyImmediate(editor->gameObject());
}

}  // namespace
