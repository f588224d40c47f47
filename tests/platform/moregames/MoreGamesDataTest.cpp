// The cross-promotion module's data: its settings text, the host's game list and the referrer
// added to store links, and the downloader against a host of the test's own: the retry schedule
// on the game clock, one request at a time, replies that append, and pictures inline or by link.
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "platform/moregames/AspectRatioKeeper.h"
#include "platform/moregames/GameBoxData.h"
#include "platform/moregames/MoreGamesDataDownloader.h"
#include "platform/moregames/MoreGamesLogger.h"
#include "platform/moregames/MoreGamesSettings.h"
#include "support/LoopbackServer.h"

namespace {
using VornakMoreGames::GameList;
using VornakMoreGames::GuiType;
using VornakMoreGames::MoreGamesDataDownloader;
using VornakMoreGames::MoreGamesSettings;

// A 3 x 2 PNG.
constexpr const char* kPicture =
    "iVBORw0KGgoAAAANSUhEUgAAAAMAAAACCAIAAAASFvFNAAAAEElEQVR4nGP4z8AAQQxwFgBB0gX7h/C5SAAAAABJRU5ErkJggg==";

// A well-formed 2049 x 1 PNG: one pixel wider than a picture may be.
constexpr const char* kTooWide =
    "iVBORw0KGgoAAAANSUhEUgAACAEAAAABCAIAAAAqtLKbAAAAHElEQVR42u3BAQ0AAADCoPdPbQ8HFAAAAAAA8GgYBAABHIqt7wAAAABJ"
    "RU5ErkJggg==";

TEST(MoreGamesSettingsTest, ATextOverwritesOnlyTheSettingsItNames) {
  // Set before Reset so that the module starts from this address; the text loaded next does not
  // mention one.
  engine::Settings::SetString("MoreGames.PromoUrl", "http://promo.test:81/");
  MoreGamesSettings::Reset();
  // Values may be strings or real booleans, and letter case does not matter for "TRUE" and
  // "False". The number in quotes, "3", is read as a GUI type.
  MoreGamesSettings::LoadData(
      R"({"Settings": {"GameName": "brelloq", "GuiType": "3", "AutomaticDownloadData": "TRUE",
                                  "trackingFunction": "False", "LogMode": true}})");
  EXPECT_EQ(MoreGamesSettings::promoUrl, "http://promo.test:81/")
      << "a text without PromoUrl keeps the address";
  EXPECT_EQ(MoreGamesSettings::gameName, "brelloq");
  EXPECT_EQ(MoreGamesSettings::guiType, GuiType::EngineUi);
  EXPECT_TRUE(MoreGamesSettings::automaticDownloadData);
  EXPECT_FALSE(MoreGamesSettings::trackingFunction);
  EXPECT_TRUE(MoreGamesSettings::logMode);
  EXPECT_FALSE(MoreGamesSettings::debugMode);
  // Values of the wrong kind leave the settings as they were.
  MoreGamesSettings::LoadData(
      R"({"Settings": {"PromoUrl": 7, "GuiType": "three", "LogMode": "yes", "DebugMode": 1}})");
  // A number is no address, "three" is no number, "yes" is no boolean and neither is 1, so all
  // four keep the values they had.
  EXPECT_EQ(MoreGamesSettings::promoUrl, "http://promo.test:81/");
  EXPECT_EQ(MoreGamesSettings::guiType, GuiType::EngineUi);
  EXPECT_TRUE(MoreGamesSettings::logMode);
  EXPECT_FALSE(MoreGamesSettings::debugMode);
  MoreGamesSettings::LoadData("not json");
  // Settings are judged one by one: type 9 is refused, yet the address in the same text is taken.
  MoreGamesSettings::LoadData(R"({"Settings": {"GuiType": 9, "PromoUrl": "http://other/"}})");
  EXPECT_EQ(MoreGamesSettings::guiType, GuiType::EngineUi) << "no such GUI type";
  EXPECT_EQ(MoreGamesSettings::promoUrl, "http://other/");
  // The key would otherwise stay in the settings and change the address for later tests in this
  // process.
  engine::Settings::DeleteKey("MoreGames.PromoUrl");
  MoreGamesSettings::Reset();
  MoreGamesSettings::LoadSettings();
  EXPECT_EQ(MoreGamesSettings::gameName, "brelloq") << "the packaged text names the game";
  EXPECT_TRUE(MoreGamesSettings::trackingFunction);
}

TEST(MoreGamesSettingsTest, TheModuleLogSpeaksOnlyInLogMode) {
  std::vector<std::pair<engine::LogLevel, std::string>> lines;
  // The sink writes into a local list by reference, so the previous one must be back in place
  // before this test returns.
  auto previous = engine::EngineLog::SetSink([&](engine::LogLevel l, const std::string& t) {
    lines.push_back({l, t});
  });
  // Reset leaves log mode off, so the warning that follows must not reach the sink.
  MoreGamesSettings::Reset();
  VornakMoreGames::Logger::LogWarning("quiet");
  MoreGamesSettings::logMode = true;
  VornakMoreGames::Logger::LogError("heard");
  VornakMoreGames::Logger::LogException(std::runtime_error("thrown"));
  // The closing brace is missing, so parsing fails and the module reports its own fixed message,
  // not the parser's.
  MoreGamesSettings::LoadData("{\"Settings\": 1");
  engine::EngineLog::SetSink(previous);
  MoreGamesSettings::Reset();
  EXPECT_EQ(lines, (std::vector<std::pair<engine::LogLevel, std::string>>{
                       {engine::LogLevel::Error, "More Games LOG: heard"},
                       {engine::LogLevel::Error, "More Games LOG: thrown"},
                       {engine::LogLevel::Error, "More Games LOG: More Games settings error."}}));
}

TEST(GameListTest, StoreLinksGetTheReferrerAndNothingElseChanges) {
  // A link without "id=" gets the default one, joined by '?' or, when it already has a query, by
  // '&'. In the last case "id=5" in the path counts as an id, so only the referrer is added, after
  // a '?'.
  const struct {
    const char* link;
    const char* withReferrer;
  } cases[] = {
      {"https://store.test/app",
       "https://store.test/app?id=com.vornak.moregames&referrer=utm_source%3Dvornak_more_games"},
      {"https://store.test/details?id=com.x.y",
       "https://store.test/details?id=com.x.y&referrer=utm_source%3Dvornak_more_games"},
      {"https://store.test/details?hl=en",
       "https://store.test/details?hl=en&id=com.vornak.moregames&referrer=utm_source%3Dvornak_more_games"},
      {"https://store.test/app/id=5", "https://store.test/app/id=5?referrer=utm_source%3Dvornak_more_games"},
  };
  for (const auto& c : cases) EXPECT_EQ(GameList::WithReferrer(c.link), c.withReferrer) << c.link;

  // The list mixes two games with a bare 7, and the header names a picture by link only, so absent
  // and skipped values can be told apart.
  const std::string reply = R"({"header": {"header-title": "Ours", "image-link": "http://h/p.png"},
    "games": [{"name": "A", "download-link": "https://store.test/a", "trailer-link": "https://video.test/a",
               "image-link": "https://img.test/a.png"},
              7,
              {"name": "B", "description": "b", "image-data": "QUJD"}],
    "other": true})";
  // The second argument is the first ID to give out. Starting at 5 the games get 5 and 6; the
  // skipped element uses up no number.
  auto tracked = GameList::Read(reply, 5, true);
  ASSERT_TRUE(tracked);
  EXPECT_TRUE(tracked->hasHeader);
  EXPECT_EQ(tracked->headerText, "Ours");
  // A picture link does not fill the inline data; a field the reply leaves out stays unset instead
  // of becoming an empty text.
  EXPECT_FALSE(tracked->headerImageData);
  ASSERT_EQ(tracked->games.size(), 2u) << "an element that is not a game is no entry";
  EXPECT_EQ(tracked->games[0].ID, 5);
  EXPECT_EQ(tracked->games[1].ID, 6);
  EXPECT_EQ(tracked->games[0].downloadLink, GameList::WithReferrer("https://store.test/a"));
  EXPECT_EQ(tracked->games[0].trailerLink, "https://video.test/a") << "trailer links stay as they are";
  EXPECT_EQ(tracked->games[0].imageLink, "https://img.test/a.png") << "and so do picture links";
  EXPECT_FALSE(tracked->games[1].downloadLink);
  EXPECT_EQ(tracked->games[1].imageData, "QUJD");
  auto untracked = GameList::Read(reply, 0, false);
  EXPECT_EQ(untracked->games[0].downloadLink, "https://store.test/a")
      << "without tracking, links stay as given";

  // Replies that cannot be used as a whole give no list at all, unlike a bad element, which is
  // merely left out.
  EXPECT_FALSE(GameList::Read("[1, 2]", 0, true)) << "not an object";
  EXPECT_FALSE(GameList::Read("{\"games\": [", 0, true)) << "not JSON";
  EXPECT_FALSE(GameList::Read(std::string(100, '[') + std::string(100, ']'), 0, true)) << "nested too deeply";
  auto headless = GameList::Read(R"({"games": [{"name": "C"}]})", 0, true);
  EXPECT_FALSE(headless->hasHeader);
  EXPECT_EQ(headless->games.size(), 1u);
  auto gameless = GameList::Read(R"({"header": {}, "games": {"name": "D"}})", 0, true);
  EXPECT_TRUE(gameless->hasHeader);
  EXPECT_TRUE(gameless->games.empty()) << "\"games\" that is not a list holds none";
}

// Joins a downloader to records of what it reports, so tests can check its results, their game
// times and the pictures it hands over. The HTTP replies arrive in real time while retries follow
// the game clock.
class DownloaderTest : public ::testing::Test {
 protected:
  explicit DownloaderTest(engine::EngineOptions options = engine::EngineOptions{.render = false})
      : engine(options) {}
  // The packaged settings are loaded after the reset because the game's name becomes part of the
  // address asked for, as in /android_brelloq.
  void SetUp() override {
    MoreGamesSettings::Reset();
    MoreGamesSettings::LoadSettings();
    object = engine::GameObject::Create("Downloader");
    downloader = object->AddComponent<MoreGamesDataDownloader>();
    // Reads the member at each call, so a test can change the number of built boxes after this
    // set-up.
    downloader->builtBoxes = [this] { return boxes; };
    downloader->showBoxPicture = [this](engine::TexturePtr picture, int id) {
      shown.push_back({id, picture});
    };
    // The game time is kept with each result so that the wait before the next attempt can be
    // measured.
    downloader->downloadResult.Add([this](bool success, const std::string&) {
      results.push_back({engine::Time::time(), success});
    });
    downloader->jsonReadSuccess.Add([this] { ++successes; });
  }
  // Can be called again in mid-test: the next request goes to the server named last.
  void Host(const testsupport::LoopbackServer& server) { MoreGamesSettings::promoUrl = server.url("/"); }
  // Steps frames (letting the HTTP worker run) until the condition holds; false after 5 s.
  bool StepUntil(const std::function<bool()>& done) {
    // The limit is in real time because the reply comes from another thread. The short sleep gives
    // that thread a chance to run between frames.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  void StepSeconds(double seconds) {
    const double end = engine::Time::time() + seconds;
    while (engine::Time::time() + 1e-9 < end) engine.Step();
  }

  // The constructor's options take precedence over this initialiser, which is how a derived
  // fixture runs with different ones.
  engine::Engine engine{engine::EngineOptions{.render = false}};
  engine::GameObject* object = nullptr;
  MoreGamesDataDownloader* downloader = nullptr;
  std::vector<std::pair<double, bool>> results;
  int successes = 0;
  int boxes = 0;
  std::vector<std::pair<int, engine::TexturePtr>> shown;
};

TEST_F(DownloaderTest, FailedRequestsAreRetriedTenSecondsLaterFourTimesInAll) {
  // Answers every request with a 503, so the downloader goes through its whole retry schedule.
  testsupport::LoopbackServer host("gone", true, "503 Service Unavailable");
  Host(host);
  downloader->DownloadJSONData();
  downloader->DownloadJSONData();  // a second request waits for the first
  // One first attempt and four retries make five failures; a retry is pending after each except
  // the last.
  for (int failure = 1; failure <= 5; ++failure) {
    SCOPED_TRACE("failure " + std::to_string(failure));
    ASSERT_TRUE(StepUntil([&] { return static_cast<int>(results.size()) == failure; }));
    EXPECT_FALSE(results.back().second);
    EXPECT_EQ(downloader->downloadCount, failure);
    EXPECT_EQ(downloader->retryWaiting(), failure < 5);
    // The game time from the failure to the next request (which a fast host may already have
    // answered within the frame it started in).
    const double failed = results.back().first;
    // Looks for a running request or a result already in, since either proves that the retry
    // began. After the fifth failure neither comes, and the loop below runs its full 30 game
    // seconds.
    const auto next = [&] {
      return downloader->requestRunning() || static_cast<int>(results.size()) > failure;
    };
    while (!next() && engine::Time::time() < failed + 30) engine.Step();
    if (failure < 5) {
      // Never early apart from rounding, and at most 0.05 s late, which allows for the retry
      // starting on a frame boundary.
      EXPECT_GE(engine::Time::time() - failed, 10.0 - 1e-6);
      EXPECT_LT(engine::Time::time() - failed, 10.05);
    } else {
      EXPECT_FALSE(next()) << "the fifth failure schedules nothing";
    }
  }
  EXPECT_EQ(results.size(), 5u);
  // Five requests in all also show that the second call at the start did not send one of its own.
  EXPECT_EQ(host.requests(), 5);
  EXPECT_EQ(host.requestLine(), "GET /android_brelloq HTTP/1.1");
}

TEST_F(DownloaderTest, RepliesAppendTheirGamesAndOnlyAHeaderCountsAsRead) {
  {
    // Each server lives in its own block and is gone before the next one takes over the address.
    testsupport::LoopbackServer host(R"({"games": [{"name": "A"}]})");
    Host(host);
    downloader->DownloadJSONData();
    ASSERT_TRUE(StepUntil([&] { return results.size() == 1; }));
  }
  // The success event depends on the header, while the games are added either way. A caller
  // waiting for the event alone would miss this reply's game.
  EXPECT_EQ(successes, 0) << "a reply without a header is not read";
  EXPECT_EQ(downloader->gameBoxDataList.size(), 1u) << "but its games are kept";
  {
    testsupport::LoopbackServer host("not json");
    Host(host);
    downloader->DownloadJSONData();
    ASSERT_TRUE(StepUntil([&] { return results.size() == 2; }));
  }
  EXPECT_EQ(downloader->gameBoxDataList.size(), 1u);
  // Only failed requests are tried again. This one was answered, and the same text would probably
  // come back.
  EXPECT_FALSE(downloader->retryWaiting()) << "a reply that is not JSON is not retried";
  testsupport::LoopbackServer host(
      R"({"header": {"header-title": "T"}, "games": [{"name": "B"}, {"name": "C"}]})");
  Host(host);
  downloader->DownloadJSONData();
  ASSERT_TRUE(StepUntil([&] { return results.size() == 3; }));
  EXPECT_EQ(successes, 1);
  ASSERT_EQ(downloader->gameBoxDataList.size(), 3u);
  // The IDs go on from the games already held: A keeps 0 from the first reply, B and C become 1
  // and 2, and actualID ends at 3, the next one free.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(downloader->gameBoxDataList[i].ID, i) << "IDs are the list's indices";
  EXPECT_EQ(downloader->headerText, "T");
  EXPECT_EQ(downloader->actualID, 3);
}

TEST_F(DownloaderTest, APendingRetryIsDroppedOnceTheListIsRead) {
  {
    testsupport::LoopbackServer failing("", true, "500 Internal Server Error");
    Host(failing);
    downloader->DownloadJSONData();
    ASSERT_TRUE(StepUntil([&] { return results.size() == 1; }));
  }
  // The retry must really be pending here, or the rest of the test would prove nothing.
  ASSERT_TRUE(downloader->retryWaiting());
  testsupport::LoopbackServer host(R"({"header": {}, "games": [{"name": "A"}]})");
  Host(host);
  downloader->DownloadJSONData();  // the panel opened again meanwhile
  ASSERT_TRUE(StepUntil([&] { return results.size() == 2; }));
  EXPECT_FALSE(downloader->retryWaiting());
  // Longer than the ten-second wait, so a retry that was still scheduled would have reached the
  // host by now.
  StepSeconds(11);
  EXPECT_EQ(host.requests(), 1) << "the list is not asked for again";
  EXPECT_EQ(downloader->gameBoxDataList.size(), 1u) << "so no game is there twice";
}

// Runs the downloader fixture with the headless option in place of rendering turned off, for a
// test that looks at the finished texture.
class PictureTest : public DownloaderTest {
 protected:
  PictureTest() : DownloaderTest(engine::EngineOptions{.headless = true}) {}
};

TEST_F(PictureTest, InlinePicturesComeFirstAndAFailedPictureDoesNotStopTheChain) {
  testsupport::LoopbackServer pictures("not a picture");
  const std::string link = pictures.url("/p.png");
  downloader->gameBoxDataList = {
      {0, "inline", {}, link, std::string(kPicture), {}, {}},   // the data wins; the link is never asked for
      {1, "by link", {}, link, {}, {}, {}},                     // a download that is no picture
      {2, "bad data", {}, {}, std::string("####"), {}, {}},     // neither
      {3, "too large", {}, {}, std::string(kTooWide), {}, {}},  // refused by its header, never decoded
      {4, "not built", {}, {}, std::string(kPicture), {}, {}},
  };
  // Box 4 has a good picture but no built box to receive it, as valid indices end at 3, so it must
  // not show up in the results.
  boxes = 4;
  std::vector<int> byLink;
  // Reports the pictures asked for by link, with their box ID. The subscription is held in a
  // variable so that it lasts through the wait below.
  auto watch =
      downloader->gameBoxImageResults.Subscribe([&](engine::TexturePtr, int id) { byLink.push_back(id); });
  // Started once for box 0; the downloader goes on to the following boxes by itself, past those
  // whose picture fails.
  downloader->DowloadGameBoxTexture(0);
  ASSERT_TRUE(StepUntil([&] { return !byLink.empty(); }));
  // Box 1's reply is no picture, yet its result is still reported with its ID, so a listener
  // learns that the attempt is over.
  EXPECT_EQ(byLink, std::vector<int>{1});
  // Of the five entries only box 0 yields a picture, 3 pixels wide as its data says.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].first, 0);
  EXPECT_EQ(shown[0].second->width(), 3);
  EXPECT_EQ(pictures.requests(), 1) << "only the box without data asked for its link";
  EXPECT_FLOAT_EQ(VornakMoreGames::AspectRatioKeeper::RatioOf(3, 2), 1.5f) << "the ratio keeps its fraction";
  // A height of zero gives a ratio of 0 instead of a division by zero.
  EXPECT_FLOAT_EQ(VornakMoreGames::AspectRatioKeeper::RatioOf(3, 0), 0.0f);
}

}  // namespace
