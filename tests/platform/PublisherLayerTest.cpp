// The publisher's layer on the desktop: its answers as receiver calls a frame or more later,
// its cloud folder per account, its login, and its scripted failures and delays.
#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <functional>

#include "core/logging/DebugMode.h"
#include "engine/AppPaths.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "platform/standin/DesktopPublisherActivity.h"
#include "platform/standin/JavaMessages.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {
using platform::DesktopPublisherActivity;
using platform::JavaMessages;

// Records every receiver call that reaches its object.
class Recorder : public engine::Component {
 public:
  // One entry per delivery, written as receiver(value)@frame, with the frame read on arrival. The
  // tests compare these strings to check content, order and timing together.
  std::vector<std::string> calls;
  // The name is captured by value because the handler runs long after this call returns. The
  // any_cast accepts a std::string payload; another type would throw std::bad_any_cast.
  void Listen(const std::string& receiver) {
    OnMessage(receiver, [this, receiver](const std::any& value) {
      calls.push_back(receiver + "(" + std::any_cast<std::string>(value) + ")@" +
                      std::to_string(engine::Time::frameCount()));
    });
  }
};

// Gives each test an empty data folder and fresh settings, so that stored cloud files and
// Publisher or Ads values do not pass from one test to the next.
class PublisherLayerTest : public ::testing::Test {
 protected:
  // The folder is switched before Reload so that the settings belong to the temporary folder. The
  // former folder and log state are kept for TearDown, since both are process-wide.
  void SetUp() override {
    saved_ = engine::AppPaths::DataFolder();
    engine::AppPaths::SetDataFolder(data_.path());
    engine::Settings::Reload();
    wasLogging_ = Ulvat::DebugMode::activeLog();
    Ulvat::DebugMode::SetIsLog(true);
  }
  // Mirrors SetUp: the old folder is put back first, then the settings are reloaded from it. This
  // runs while data_ still exists, because members are destroyed after TearDown.
  void TearDown() override {
    Ulvat::DebugMode::SetIsLog(wasLogging_);
    engine::AppPaths::SetDataFolder(saved_);
    engine::Settings::Reload();
  }
  // Creates the one object the layer addresses by name and registers the receivers it knows. A
  // name missing from this list counts as an unknown receiver, which the first test relies on with
  // NoSuchReceiver.
  Recorder* Bridge() {
    auto* recorder = engine::GameObject::Create("Plugin_Fenwo")->AddComponent<Recorder>();
    for (const char* name :
         {"LoginCallBack", "CloudLoginKorvuCallBack", "LoadSuccessKorvuCallBack", "LoadFailedKorvuCallBack",
          "SaveSuccessKorvuCallBack", "SaveFailedKorvuCallBack", "GameExit", "onLoadVideoOk",
          "onVideoCompleted", "onVideoFailed", "onClosedVideoView", "VideoLoadWait", "VideoLoadFiled",
          "ADGetCoins", "Continues", "ShowAdFinish"})
      recorder->Listen(name);
    return recorder;
  }
  // The calls that arrived since the last look, without their frames.
  static std::vector<std::string> Take(Recorder* bridge) {
    // Each entry is cut at its first '@', so a value that itself held an '@' would be shortened.
    // Clearing afterwards makes the next look report new calls only.
    std::vector<std::string> names;
    for (const auto& call : bridge->calls) names.push_back(call.substr(0, call.find('@')));
    bridge->calls.clear();
    return names;
  }
  // Copies the characters one for one, without a terminating zero, so the stored file has exactly
  // the text's length.
  static std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

  // Declared before engine_, so it is destroyed after it: the folder outlasts the engine and
  // whatever objects go down with the engine.
  testsupport::TempFolder data_;
  std::filesystem::path saved_;
  bool wasLogging_ = false;
  engine::Engine engine_{engine::EngineOptions{.render = false}};
};

TEST_F(PublisherLayerTest, AnswersArriveOnALaterFrameInTheOrderSentAndUnknownReceiversAreIgnored) {
  Recorder* bridge = Bridge();
  testsupport::LogCapture log;
  engine_.Step();
  // Taken after a step and before the sends, so the expected frames below are offsets from the
  // frame in which the messages were sent.
  const auto sent = engine::Time::frameCount();
  JavaMessages::Send("Plugin_Fenwo", "SaveSuccessKorvuCallBack", "a");
  JavaMessages::Send("Plugin_Fenwo", "NoSuchReceiver", "b");
  JavaMessages::Send("Nobody", "SaveSuccessKorvuCallBack", "c");
  // The last argument is the delay in frames. This message is sent before "e" but arrives after
  // it, two frames later.
  JavaMessages::Send("Plugin_Fenwo", "SaveFailedKorvuCallBack", "d", 3);
  JavaMessages::Send("Plugin_Fenwo", "LoadFailedKorvuCallBack", "e");
  // Nothing may be delivered inside Send itself, so the list is still empty until the engine
  // steps.
  EXPECT_TRUE(bridge->calls.empty());
  engine_.StepFrames(3);
  const auto at = [&](int later) { return "@" + std::to_string(sent + later); };
  // With no delay given, a and e arrive one frame after sending, in sending order; d arrives at
  // three. The messages b and c leave no entry, and they do not hold up those behind them.
  EXPECT_EQ(bridge->calls, (std::vector<std::string>{"SaveSuccessKorvuCallBack(a)" + at(1),
                                                     "LoadFailedKorvuCallBack(e)" + at(1),
                                                     "SaveFailedKorvuCallBack(d)" + at(3)}));
  // Undeliverable messages are dropped with a log line each, one for a missing receiver on a known
  // object and one for a missing object.
  EXPECT_TRUE(log.Contains("has no receiver NoSuchReceiver; ignored"));
  EXPECT_TRUE(log.Contains("no object \"Nobody\""));
}

TEST_F(PublisherLayerTest, TheLayerLogsInByItselfWithTheAccountOfTheSettings) {
  // Must come before the layer is constructed, because the layer takes its account from the
  // settings at that point.
  engine::Settings::SetString("Publisher.PlayerUid", "player-7");
  Recorder* bridge = Bridge();
  DesktopPublisherActivity layer;
  // The login state is already true on construction; only its two answers to the game wait for
  // frames to pass.
  EXPECT_TRUE(layer.loggedIn());
  // The two extra frames leave room for the second answer and for the delivery of messages on a
  // later frame.
  engine_.StepFrames(DesktopPublisherActivity::loginFrames + 2);
  ASSERT_EQ(bridge->calls.size(), 2u);
  EXPECT_EQ(bridge->calls[0].substr(0, bridge->calls[0].find('@')),
            "LoginCallBack({\"PlayerUid\":\"player-7\"})");
  EXPECT_EQ(bridge->calls[1].substr(0, bridge->calls[1].find('@')), "CloudLoginKorvuCallBack()");

  // Affects layers created from here on. The list is cleared so that the count below covers the
  // offline layer alone.
  engine::Settings::SetInt("Publisher.Login", 0);
  bridge->calls.clear();
  DesktopPublisherActivity offline;
  EXPECT_FALSE(offline.loggedIn());
  // Without a login both requests are still answered, as failures with code -1001, so the game is
  // never left waiting for a reply.
  offline.doAndroidCloudLoad("brq");
  offline.doAndroidCloudSave("brq", "10002256", Bytes("x"));
  // Runs well past the time a login answer would need. Exactly two calls then prove that the
  // offline layer sent its two failures and no login callbacks.
  engine_.StepFrames(DesktopPublisherActivity::loginFrames + 50);
  EXPECT_EQ(bridge->calls.size(), 2u);
  for (const auto& call : bridge->calls) EXPECT_NE(call.find("(-1001)"), std::string::npos) << call;
}

TEST_F(PublisherLayerTest, CloudFilesLiveInAFolderPerAccountAndComeBackAsTheyWereSent) {
  engine::Settings::SetInt("Publisher.AnswerFrames", 2);
  Recorder* bridge = Bridge();
  // The setting changes between the two constructions, and each layer keeps the account it was
  // built with. Both can therefore work side by side in this test.
  engine::Settings::SetString("Publisher.PlayerUid", "alice");
  DesktopPublisherActivity alice;
  engine::Settings::SetString("Publisher.PlayerUid", "bob");
  DesktopPublisherActivity bob;
  // Lets the login answers of both layers arrive, then drops them, so that only cloud answers are
  // compared.
  engine_.StepFrames(DesktopPublisherActivity::loginFrames + 2);
  bridge->calls.clear();

  // The first load comes before any save and answers -1002, nothing stored. Bob's load answers
  // -1002 too, although alice has saved a file of the same name by then; her second load returns
  // the text.
  alice.doAndroidCloudLoad("brq");
  alice.doAndroidCloudSave("brq", "10002256", Bytes("alice's save"));
  bob.doAndroidCloudLoad("brq");
  alice.doAndroidCloudLoad("brq");
  // Reads run off the main thread. Waiting for them here makes the frame of the answer depend on
  // AnswerFrames alone and not on disk speed.
  DesktopPublisherActivity::WaitForReads();
  engine_.StepFrames(1);
  EXPECT_TRUE(bridge->calls.empty()) << "answers wait for the layer's delay";
  engine_.StepFrames(1);
  std::vector<std::string> names;
  for (const auto& call : bridge->calls) names.push_back(call.substr(0, call.find('@')));
  // All four answers fall due on the same frame and keep the order of the requests, even though
  // saves and loads are mixed.
  EXPECT_EQ(names, (std::vector<std::string>{"LoadFailedKorvuCallBack(-1002)", "SaveSuccessKorvuCallBack()",
                                             "LoadFailedKorvuCallBack(-1002)",
                                             "LoadSuccessKorvuCallBack(alice's save)"}));
  EXPECT_EQ(alice.CloudFile("brq"), data_.path() / "cloud" / "alice" / "brq");
}

// A cloud copy the layer cannot serve (a folder in its place, or larger than the setting allows)
// is a storage failure named in one line; the copy is left as it is. One within the bound is read
// whole, off the main thread, and answered after the usual delay.
TEST_F(PublisherLayerTest, ACopyThatCannotBeReadOrIsTooLargeIsAStorageFailure) {
  engine::Settings::SetInt("Publisher.AnswerFrames", 2);
  // The bound is inclusive: the nine-character file below is refused and the eight-character one
  // is served.
  engine::Settings::SetInt("Publisher.CloudMaxBytes", 8);
  Recorder* bridge = Bridge();
  DesktopPublisherActivity layer;
  engine_.StepFrames(DesktopPublisherActivity::loginFrames + 2);
  // A case puts something at the cloud path, then names the expected answer and a piece of the log
  // line. A null line means that no log text is checked.
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    const char* answer;
    const char* line;
  } cases[] = {
      {"a folder", [](const auto& f) { std::filesystem::create_directories(f / "inside"); },
       "LoadFailedKorvuCallBack(-1003)", "cannot be read: it is a folder"},
      {"too large", [](const auto& f) { std::ofstream(f) << "123456789"; }, "LoadFailedKorvuCallBack(-1003)",
       "it holds 9 bytes, more than the 8 allowed"},
      {"within the bound", [](const auto& f) { std::ofstream(f) << "12345678"; },
       "LoadSuccessKorvuCallBack(12345678)", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto file = layer.CloudFile("brq");
    // Clears what the previous case left. It has to be remove_all, since the first case leaves a
    // folder with another inside, which a plain remove would refuse.
    std::filesystem::remove_all(file);
    // Opening an ofstream does not create missing folders, so the account's folder must exist
    // before the case writes its file.
    std::filesystem::create_directories(file.parent_path());
    c.make(file);
    bridge->calls.clear();
    // A new capture for each case, so a line logged by an earlier case cannot satisfy this one.
    testsupport::LogCapture log;
    layer.doAndroidCloudLoad("brq");
    DesktopPublisherActivity::WaitForReads();
    engine_.StepFrames(1);
    EXPECT_TRUE(bridge->calls.empty()) << "answers wait for the layer's delay";
    engine_.StepFrames(1);
    // An ASSERT, because the next line indexes the first call and would read past the end of an
    // empty list.
    ASSERT_EQ(bridge->calls.size(), 1u);
    EXPECT_EQ(bridge->calls[0].substr(0, bridge->calls[0].find('@')), c.answer);
    if (c.line) EXPECT_TRUE(log.Contains(file.string() + " cannot be read") && log.Contains(c.line));
    EXPECT_TRUE(std::filesystem::exists(file)) << "the copy stays";
  }
}

TEST_F(PublisherLayerTest, ANameThatIsNotPlainCannotLeaveTheCloudFolder) {
  struct Case {
    const char* account;
    const char* file;
  } cases[] = {{"../../etc", "brq"}, {"alice", "../../saveData"}, {"/abs", "a/b"}, {".", ".."}, {"a b", "é"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.account) + " " + c.file);
    engine::Settings::SetString("Publisher.PlayerUid", c.account);
    DesktopPublisherActivity layer;
    const auto file = layer.CloudFile(c.file);
    // Exactly two levels below the cloud folder: account and file name have each become a single
    // path component, whatever slashes they contained.
    EXPECT_EQ(file.parent_path().parent_path(), data_.path() / "cloud");
    // A path equal to its normal form has no "." or ".." parts left, which matters for the case
    // that uses those two as account and file.
    EXPECT_EQ(file.lexically_normal(), file);
    // A real write follows the path check. No frame is stepped before the file is looked for, so
    // the save stores at once and only its answer is delayed.
    layer.doAndroidCloudSave(c.file, "1", Bytes("x"));
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
  }
  // A name that is not plain becomes an x followed by the hex value of every byte: '.' is 2e, '.'
  // is 2e, '/' is 2f and 'x' is 78.
  EXPECT_EQ(DesktopPublisherActivity::StoredName("../x"), "x2e2e2f78");
}

TEST_F(PublisherLayerTest, ScriptedFailuresAndDelaysComeFirstAndInOrder) {
  engine::Settings::SetInt("Publisher.AnswerFrames", 1);
  Recorder* bridge = Bridge();
  DesktopPublisherActivity layer;
  // Saves and loads have separate scripts, and each request takes the next entry of its own kind.
  // This one belongs to the first save, wherever the loads stand.
  layer.script.saves.push_back({.fail = true, .code = "-42", .frames = 5});
  // An entry that does not fail changes only the delay. The load then behaves as usual and finds
  // nothing, since the scripted save before it stored nothing.
  layer.script.loads.push_back({.fail = false, .frames = 3});
  layer.script.loads.push_back({.fail = true, .code = "-7"});
  layer.doAndroidCloudSave("brq", "1", Bytes("first"));  // fails: nothing stored
  layer.doAndroidCloudLoad("brq");                       // 3 frames, finds nothing
  layer.doAndroidCloudLoad("brq");                       // fails
  // Both scripts are used up by now, so this save and the load after it take the normal path with
  // the one-frame delay from the settings.
  layer.doAndroidCloudSave("brq", "1", Bytes("second"));
  layer.doAndroidCloudLoad("brq");
  DesktopPublisherActivity::WaitForReads();
  // Five frames cover the longest scripted delay, that of the first save.
  engine_.StepFrames(5);
  std::vector<std::string> names;
  // The login is left on in this test, so its two callbacks arrive among the answers and are
  // filtered out by their prefixes.
  for (const auto& call : bridge->calls)
    if (call.rfind("Login", 0) != 0 && call.rfind("CloudLogin", 0) != 0)
      names.push_back(call.substr(0, call.find('@')));
  // Sorted by due frame, then by request: -7, the second save and the last load after one frame,
  // -1002 after three, -42 after five. The first request is therefore answered last.
  EXPECT_EQ(names,
            (std::vector<std::string>{"LoadFailedKorvuCallBack(-7)", "SaveSuccessKorvuCallBack()",
                                      "LoadSuccessKorvuCallBack(second)", "LoadFailedKorvuCallBack(-1002)",
                                      "SaveFailedKorvuCallBack(-42)"}));
}

TEST_F(PublisherLayerTest, ExitChannelAndTrackingAreAnsweredAsOnADevice) {
  // With the login off no login callbacks arrive, so GameExit can be expected as the sole call.
  engine::Settings::SetInt("Publisher.Login", 0);
  engine::Settings::SetInt("Publisher.AnswerFrames", 1);
  engine::Settings::SetString("Publisher.ChannelId", "m4399");
  Recorder* bridge = Bridge();
  DesktopPublisherActivity layer;
  EXPECT_EQ(layer.getChannelID(), "m4399");
  layer.ExitGame();
  engine_.StepFrames(1);
  EXPECT_EQ(Take(bridge), std::vector<std::string>{"GameExit()"});
  // Text that parses as JSON is stored as an object under "datas"; text that does not, as in the
  // next call, is stored as a quoted string, so each line stays valid JSON.
  layer.TDAction("brq_store_enter", R"({"keys":["进入商店的人数"],"values":["无"]})");
  layer.TDAction("odd", "not json");
  std::ifstream file(DesktopPublisherActivity::TrackingFile());
  std::string first, second, third;
  std::getline(file, first);
  std::getline(file, second);
  // The third read must fail: one line per action, in call order, and nothing more.
  EXPECT_FALSE(std::getline(file, third));
  EXPECT_EQ(first, R"({"title":"brq_store_enter","datas":{"keys":["进入商店的人数"],"values":["无"]}})");
  EXPECT_EQ(second, R"({"title":"odd","datas":"not json"})");
}

TEST_F(PublisherLayerTest, VideosLoadPlayAndEndAsTheSettingsSay) {
  engine::Settings::SetInt("Publisher.Login", 0);
  engine::Settings::SetInt("Publisher.AnswerFrames", 1);
  engine::Settings::SetFloat("Ads.LoadSeconds", 0.5f);
  engine::Settings::SetFloat("Ads.VideoSeconds", 1.0f);
  Recorder* bridge = Bridge();
  auto layer = std::make_shared<DesktopPublisherActivity>();  // caches its first video
  // Nothing cached yet: the show fails at once and the game is told to wait.
  layer->showVideoAd("fuhuo");
  // Both answers come on the next frame, while the first video is still loading. VideoLoadWait
  // carries the ad code so that the game knows which request is meant.
  engine_.StepFrames(1);
  EXPECT_EQ(Take(bridge), (std::vector<std::string>{"onVideoFailed(desktop video fuhuo is not loaded)",
                                                    "VideoLoadWait(fuhuo)"}));
  // A load takes 0.5 s, or 30 frames at 60 steps a second; with the step above that makes 32, a
  // small margin over it.
  engine_.StepFrames(31);
  EXPECT_EQ(Take(bridge), std::vector<std::string>{"onLoadVideoOk(desktop video)"});
  // Pairs an outcome and an ad code with the answers in order. Completed videos end with
  // ShowAdFinish, and fuhuo and jinbi add their own call before it; failed or closed videos give
  // one answer and no reward.
  struct Case {
    const char* outcome;
    const char* adCode;
    std::vector<std::string> answers;
  } cases[] = {
      {"completed", "fuhuo", {"onVideoCompleted(desktop video fuhuo)", "Continues()", "ShowAdFinish()"}},
      {"completed", "jinbi", {"onVideoCompleted(desktop video jinbi)", "ADGetCoins()", "ShowAdFinish()"}},
      {"completed", "other", {"onVideoCompleted(desktop video other)", "ShowAdFinish()"}},
      {"failed", "jinbi", {"onVideoFailed(desktop video jinbi failed)"}},
      {"closed", "fuhuo", {"onClosedVideoView(desktop video fuhuo closed)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.outcome) + " " + c.adCode);
    // Set before the show so that the video about to play ends this way.
    engine::Settings::SetString("Ads.VideoOutcome", c.outcome);
    ASSERT_TRUE(layer->videoCached());
    layer->showVideoAd(c.adCode);
    // Showing uses up the cached video at once, not when it ends, so a second show during playback
    // would find none.
    EXPECT_FALSE(layer->videoCached());
    // The video lasts 1 s, or 60 frames. After 50 nothing may have been sent; the 12 below carry
    // it past the end.
    engine_.StepFrames(50);
    EXPECT_TRUE(Take(bridge).empty()) << "the video is still playing";
    engine_.StepFrames(12);
    EXPECT_EQ(Take(bridge), c.answers);
    engine_.StepFrames(32);  // the next video is cached
    EXPECT_EQ(Take(bridge), std::vector<std::string>{"onLoadVideoOk(desktop video)"});
  }
  // Loads that fail: no video ever, and a show says that none could be loaded.
  engine::Settings::SetInt("Ads.LoadFails", 1);
  // The earlier layer still exists with its video cached and has nothing to report, so the calls
  // below come from the new one.
  auto failing = std::make_shared<DesktopPublisherActivity>();
  engine_.StepFrames(32);
  EXPECT_EQ(Take(bridge), std::vector<std::string>{"onVideoFailed(no fill)"});
  failing->showVideoAd("fuhuo");
  engine_.StepFrames(1);
  // The first answer is the same as for a video still loading. The second differs: VideoLoadFiled
  // says that the load has already failed, where VideoLoadWait asked the game to wait.
  EXPECT_EQ(Take(bridge), (std::vector<std::string>{"onVideoFailed(desktop video fuhuo is not loaded)",
                                                    "VideoLoadFiled(fuhuo)"}));
}

}  // namespace
