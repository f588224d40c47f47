// The bridge beside its cloud side: its outgoing calls with their Java names and arguments, the
// tracking JSON, the configuration switches, the receiver table with the rewards it pays only
// for the request they answer, the login texts it takes and refuses, and a Java layer that is
// missing or throws.
#include <gtest/gtest.h>

#include <map>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "platform/BridgeScreens.h"
#include "platform/Plugin_Fenwo.h"
#include "support/LogCapture.h"

namespace {
using platform::BridgeScreens;
using platform::Plugin_Fenwo;
using Awaited = Plugin_Fenwo::Awaited;

// Takes the place of the Java activity and writes each call down as one line of text, name and
// arguments together. Comparing the whole list then checks names, arguments, order and the absence
// of further calls in one step.
class RecordingLayer : public platform::PublisherActivity {
 public:
  std::vector<std::string> calls;
  bool throws = false;
  std::string channelId = "m4399";

  void Record(std::string call) {
    // The throw comes before the line is kept, so a failed call leaves no trace in `calls`. Every
    // override goes through here, which lets one flag make the whole layer fail.
    if (throws) throw std::runtime_error("java.lang.NullPointerException");
    calls.push_back(std::move(call));
  }
  void ExitGame() override { Record("ExitGame()"); }
  void TDAction(const std::string& title, const std::string& json) override {
    Record("TDAction(" + title + "," + json + ")");
  }
  void showVideoAd(const std::string& adCode) override { Record("showVideoAd(" + adCode + ")"); }
  void loadVideoAd() override { Record("loadVideoAd()"); }
  std::string getChannelID() override {
    Record("getChannelID()");
    return channelId;
  }
  void Message(const std::string& text) override { Record("Message(" + text + ")"); }
  void StartMission(const std::string& id) override { Record("StartMission(" + id + ")"); }
  void EndMission(const std::string& id, const std::string& reason) override {
    Record("EndMission(" + id + "," + reason + ")");
  }
  void doAndroidLogin() override { Record("doAndroidLogin()"); }
  void doAndroidCloudLogin(const std::string& a, const std::string& b, const std::string& c,
                           const std::string& d, const std::string& e) override {
    Record("doAndroidCloudLogin(" + a + "," + b + "," + c + "," + d + "," + e + ")");
  }
};

// Every screen slot counts its calls under its name (with its argument).
class BridgeReceiversTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The layer and the screen slots are in place before the bridge object is made. No frame is
    // stepped here, so a test body starts with the configuration request still unfinished and the
    // switches empty.
    platform::PublisherActivity::SetInstance(layer_);
    Fill();
    bridge_ = Plugin_Fenwo::CreateObject()->GetComponent<Plugin_Fenwo>();
  }
  void TearDown() override {
    // The slots are static and their lambdas hold `this`, so they have to be emptied before the
    // fixture is destroyed. The bridge's own static state, such as the awaited reward and the ad
    // type, would otherwise carry over into the next test.
    BridgeScreens::Clear();
    Plugin_Fenwo::ResetState();
    platform::PublisherActivity::SetInstance(nullptr);
  }
  void Fill() {
    // Builds a slot that counts under a fixed name. The inner lambda keeps only the pointer to the
    // name, which is fine for the string literals passed below. It reads screensThere_ when it is
    // called, not when it is built, and returns it as the slot's answer.
    auto count = [this](const char* name) {
      return [this, name] {
        ++paid_[name];
        return screensThere_;
      };
    };
    auto countWith = [this](const char* name) {
      return [this, name](int32_t value) {
        // The argument is part of the key, so a wrong amount is noticed: paying 20 where 10 is due
        // counts under "AddCoins(20)" and leaves "AddCoins(10)" at 0.
        ++paid_[std::string(name) + "(" + std::to_string(value) + ")"];
        return screensThere_;
      };
    };
    BridgeScreens::gameExit = count("GameExit");
    BridgeScreens::videoCoins = count("videosuccessGetCoins");
    BridgeScreens::goOn = count("GoOn");
    BridgeScreens::videoFiled = count("VideoFiled");
    BridgeScreens::noAd = count("NoAd");
    BridgeScreens::doubleAdSuccess = count("DoubleAdSuccess");
    BridgeScreens::oneShield = count("OneShield");
    BridgeScreens::addCoins = countWith("AddCoins");
    BridgeScreens::grantCharacter = countWith("GrantCharacter");
    BridgeScreens::giftVideoCoins = countWith("AddCoins_ad");
    BridgeScreens::setVideoSwitch = [this](const std::string& s) {
      // The comma operator counts first and then gives true, so this slot and the one for the day
      // gift report success whatever screensThere_ says.
      return ++paid_["VideoSwitch(" + s + ")"], true;
    };
    BridgeScreens::setDayGift = [this](const std::string&) { return ++paid_["DAY_GIFT"], true; };
  }
  int Paid(const std::string& name) const {
    // Looked up with find, because operator[] would add an entry for the name asked about, and
    // some tests expect paid_ to be empty.
    auto it = paid_.find(name);
    return it == paid_.end() ? 0 : it->second;
  }

  engine::Engine engine_{engine::EngineOptions{.render = false}};
  std::shared_ptr<RecordingLayer> layer_ = std::make_shared<RecordingLayer>();
  // Borrowed from the object made in SetUp; the fixture does not own it.
  Plugin_Fenwo* bridge_ = nullptr;
  std::map<std::string, int> paid_;
  bool screensThere_ = true;
};

TEST_F(BridgeReceiversTest, EveryCallReachesItsJavaMethodWithItsArgumentsInOrder) {
  bridge_->Exit();
  bridge_->ShowVideoAd("jinbi");
  bridge_->LoadVideoAd();
  EXPECT_EQ(bridge_->GetChannelID(), "m4399");
  bridge_->Message("hello");
  bridge_->StartMission("m1");
  bridge_->EndMission("m1", "done");
  bridge_->DoAndroidLogin();
  // The caller gives one id and the layer gets five strings: the id comes first, the other four
  // are filled in by the bridge.
  bridge_->DoAndroidCloudLogin("open-id");
  // This one has no line in the expected list, so it answers without a Java call.
  EXPECT_FALSE(bridge_->IfADShowTime());
  EXPECT_EQ(layer_->calls,
            (std::vector<std::string>{"ExitGame()", "showVideoAd(jinbi)", "loadVideoAd()", "getChannelID()",
                                      "Message(hello)", "StartMission(m1)", "EndMission(m1,done)",
                                      "doAndroidLogin()",
                                      "doAndroidCloudLogin(open-id,4.8.6,Brelloq,4.8.6,olvessa)"}));
}

TEST_F(BridgeReceiversTest, ATrackingPointIsItsTitleAndItsKeysThenItsValues) {
  struct Case {
    const char* title;
    // The pairs keep the order in which they are given: the row "two" has b before a and expects
    // the keys b, a and the values 2, 1. A sorted container here would turn them round. With no
    // pairs both arrays are still written, empty.
    Plugin_Fenwo::TrackingData datas;
    const char* json;
  } cases[] = {
      {"brq_store_enter", {{"进入商店的人数", "无"}}, R"({"keys":["进入商店的人数"],"values":["无"]})"},
      {"brq_click_dayFree",
       {{"[老虎机]点击“每日奖励摇”的人数", "无"}},
       R"({"keys":["[老虎机]点击“每日奖励摇”的人数"],"values":["无"]})"},
      {"two", {{"b", "2"}, {"a", "1"}}, R"({"keys":["b","a"],"values":["2","1"]})"},
      {"none", {}, R"({"keys":[],"values":[]})"},
      {"quoted", {{"say \"hi\"", "a\\b"}}, R"({"keys":["say \"hi\""],"values":["a\\b"]})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    // The layer lives through the whole test, so without the clearing each row would also see the
    // calls of the rows before it.
    layer_->calls.clear();
    testsupport::LogCapture log;
    bridge_->TDAction(c.title, c.datas);
    EXPECT_EQ(layer_->calls,
              std::vector<std::string>{std::string("TDAction(") + c.title + "," + c.json + ")"});
    EXPECT_TRUE(log.Contains(std::string("[TDAction]") + c.title + " " + c.json));
  }
  layer_->calls.clear();
  // The form for a single key and value gives the same JSON as TDAction with one pair.
  bridge_->TriggerManDian(platform::Statistics::brq_dailyChallenge_successPass, "每日挑战的通关人数", "无");
  EXPECT_EQ(layer_->calls, std::vector<std::string>{R"(TDAction(brq_dailyChallenge_successPass,)"
                                                    R"({"keys":["每日挑战的通关人数"],"values":["无"]}))"});
}

TEST_F(BridgeReceiversTest, TheSwitchesAreEmptyUntilTheConfigurationRequestHasFinished) {
  // Empty is a third state beside "1" and "2". Code that compares value_or("") with either of them
  // finds no match until the request is done.
  EXPECT_FALSE(Plugin_Fenwo::adLock.has_value());
  EXPECT_NE(Plugin_Fenwo::adLock.value_or(""), "1");
  EXPECT_NE(Plugin_Fenwo::adLock.value_or(""), "2");
  engine_.StepFrames(2);  // no address: the request fails at once, which counts as finished
  EXPECT_EQ(Plugin_Fenwo::adLock, "2");
  EXPECT_EQ(Plugin_Fenwo::interProbability, "0");
  // Emptied by hand so that the last check proves something: the "2" of the first request would
  // satisfy it even if the new channel had asked for nothing.
  Plugin_Fenwo::adLock.reset();
  bridge_->Receive("GetChannel", "huawei");
  EXPECT_EQ(Plugin_Fenwo::channel, "huawei");
  engine_.StepFrames(2);
  EXPECT_EQ(Plugin_Fenwo::adLock, "2") << "a new channel asks again";
}

// What each reward receiver pays, armed by the request it answers.
struct Reward {
  const char* name;
  // Takes the bridge as an argument because the table is built before any test has made one.
  std::function<void(Plugin_Fenwo&)> request;
  const char* receiver;
  // The key in paid_ under which the payment is counted, with its argument where the slot has one.
  const char* paid;
};

// A reward is armed in one of two ways. ShowVideoAd can be given the awaited reward, which the
// receiver of the same name then pays. SetAdType names a type, and ShowAdFinish serves all of
// these, choosing the payment by the type: "success_10" becomes AddCoins(10), and "character" with
// 68 becomes GrantCharacter(68).
const Reward kRewards[] = {
    {"coins video", [](Plugin_Fenwo& b) { b.ShowVideoAd("jinbi", Awaited::ADGetCoins); }, "ADGetCoins",
     "videosuccessGetCoins"},
    {"revival video", [](Plugin_Fenwo& b) { b.ShowVideoAd("fuhuo", Awaited::Continues); }, "Continues",
     "GoOn"},
    {"doubling video", [](Plugin_Fenwo& b) { b.ShowVideoAd("jinbi", Awaited::ADDoubleCoins); },
     "ADDoubleCoins", "DoubleAdSuccess"},
    {"doublecoins", [](Plugin_Fenwo&) { Plugin_Fenwo::SetAdType("doublecoins"); }, "ShowAdFinish",
     "DoubleAdSuccess"},
    {"relive", [](Plugin_Fenwo&) { Plugin_Fenwo::SetAdType("relive"); }, "ShowAdFinish", "GoOn"},
    {"getcoin", [](Plugin_Fenwo&) { Plugin_Fenwo::SetAdType("getcoin"); }, "ShowAdFinish",
     "videosuccessGetCoins"},
    {"character", [](Plugin_Fenwo&) { Plugin_Fenwo::SetAdType("character", 68); }, "ShowAdFinish",
     "GrantCharacter(68)"},
    {"oneShield", [](Plugin_Fenwo&) { Plugin_Fenwo::SetAdType("oneShield"); }, "ShowAdFinish", "OneShield"},
    {"success_10", [](Plugin_Fenwo&) { Plugin_Fenwo::SetAdType("success_10"); }, "ShowAdFinish",
     "AddCoins(10)"},
    {"dayGift", [](Plugin_Fenwo&) { Plugin_Fenwo::SetAdType("dayGift"); }, "ShowAdFinish", "AddCoins_ad(20)"},
};

TEST_F(BridgeReceiversTest, EachRewardIsPaidOnceForItsRequestAndNeverWithoutOne) {
  for (const auto& r : kRewards) {
    SCOPED_TRACE(r.name);
    // Several rows pay under the same key. "relive" counts under GoOn as "revival video" does, so
    // a count left standing would break the zero check that opens the row.
    paid_.clear();
    // Without its request the receiver pays nothing, injected as often as the layer likes.
    bridge_->Receive(r.receiver, "");
    EXPECT_EQ(Paid(r.paid), 0);
    r.request(*bridge_);
    bridge_->Receive(r.receiver, "");
    // The first answer has used up the request, so this second one must find nothing to pay and
    // leave the count at 1.
    bridge_->Receive(r.receiver, "");
    EXPECT_EQ(Paid(r.paid), 1);
    // Both ways of arming are checked after every row, whichever the row used, so nothing armed
    // can leak into the next one.
    EXPECT_EQ(Plugin_Fenwo::AwaitedReward(), Awaited::None);
    EXPECT_EQ(Plugin_Fenwo::adType, "");
    EXPECT_EQ(Plugin_Fenwo::characterId, 0);
  }
  // This works after the loop only because "dayGift" is the last row: the clearing at the start of
  // a further row would wipe the count.
  EXPECT_EQ(Paid("DAY_GIFT"), 1) << "the gift's day is marked with its payment";
}

TEST_F(BridgeReceiversTest, ARewardIsDroppedByAFailureANewerRequestOrItsScreenGoing) {
  struct Drop {
    const char* name;
    std::function<void(Plugin_Fenwo&)> drop;
  } drops[] = {
      {"the video failed", [](Plugin_Fenwo& b) { b.Receive("onVideoFailed", "no fill"); }},
      {"the video was closed", [](Plugin_Fenwo& b) { b.Receive("onClosedVideoView", ""); }},
      {"no video could be loaded", [](Plugin_Fenwo& b) { b.Receive("VideoLoadFiled", ""); }},
      {"another video was asked for", [](Plugin_Fenwo& b) { b.ShowVideoAd("jinbi"); }},
      {"the screens went",
       [](Plugin_Fenwo&) {
         // Each call names the request it drops. The loop below arms first an awaited reward and
         // then an ad type, and runs the same step against both, so this row has to drop the two
         // kinds.
         Plugin_Fenwo::DropAwaited(Awaited::Continues);
         Plugin_Fenwo::DropAdType("character");
       }},
  };
  for (const auto& d : drops) {
    SCOPED_TRACE(d.name);
    paid_.clear();
    bridge_->ShowVideoAd("fuhuo", Awaited::Continues);
    // The first pass, against a reward awaited from ShowVideoAd. In the row that asks for another
    // video, the new request awaits nothing and so replaces Continues with no reward at all.
    d.drop(*bridge_);
    bridge_->Receive("Continues", "");
    Plugin_Fenwo::SetAdType("character", 12);
    // The second pass, against an armed ad type. The same events have to clear it too, a newer
    // video request included.
    d.drop(*bridge_);
    bridge_->Receive("ShowAdFinish", "");
    EXPECT_EQ(Paid("GoOn"), 0);
    EXPECT_EQ(Paid("GrantCharacter(12)"), 0);
  }
  // A screen that goes drops only its own request.
  bridge_->ShowVideoAd("fuhuo", Awaited::Continues);
  // The name does not match the awaited Continues, so that request stays armed and is paid. GoOn
  // stood at 0 after the last row, which makes the 1 below the work of this request alone.
  Plugin_Fenwo::DropAwaited(Awaited::ADGetCoins);
  bridge_->Receive("Continues", "");
  EXPECT_EQ(Paid("GoOn"), 1);
}

TEST_F(BridgeReceiversTest, AReceiverWhoseScreenIsNotThereActsOnNothingAndSaysSo) {
  screensThere_ = false;
  BridgeScreens::Clear();
  for (const char* receiver : {"GameExit", "VideoLoadWait", "VideoLoadFiled", "getVideoSwitch"}) {
    testsupport::LogCapture log;
    // True means that a receiver of this name exists, not that it did something; an unknown name
    // gives false, as checked at the end of this test.
    EXPECT_TRUE(bridge_->Receive(receiver, "x"));
    EXPECT_TRUE(log.Contains(std::string(receiver) + ": no ")) << receiver;
  }
  testsupport::LogCapture log;
  bridge_->ShowVideoAd("fuhuo", Awaited::Continues);
  bridge_->Receive("Continues", "");
  EXPECT_TRUE(log.Contains("Continues: no results screen to take it"));
  // A reward whose screen is missing is used up all the same. It is not kept to be paid once the
  // screen comes back.
  EXPECT_EQ(Plugin_Fenwo::AwaitedReward(), Awaited::None);
  EXPECT_FALSE(bridge_->Receive("NoSuchReceiver", "x"));
  EXPECT_TRUE(log.Contains("no receiver \"NoSuchReceiver\"; ignored"));
}

TEST_F(BridgeReceiversTest, ShowAdFinishWithoutATypeOrWithAnUnknownOneOnlyClears) {
  bridge_->Receive("ShowAdFinish", "");
  EXPECT_TRUE(paid_.empty());
  Plugin_Fenwo::SetAdType("nonsense");
  bridge_->Receive("ShowAdFinish", "");
  EXPECT_TRUE(paid_.empty());
  // An unknown type pays nothing but is still cleared, so it cannot stay armed for a later
  // ShowAdFinish.
  EXPECT_EQ(Plugin_Fenwo::adType, "");
  bridge_->Receive("getVideoSwitch", "on");
  EXPECT_EQ(Paid("VideoSwitch(on)"), 1);
}

TEST_F(BridgeReceiversTest, OnlyAWellFormedLoginLogsThePlayerInAndOnlyItsIdIsLogged) {
  struct Case {
    const char* name;
    std::string text;
    // No value stands for a refused login. The id has to be a non-empty string: the number 5 is
    // refused, not turned into "5". The deeply nested rows guard against a parser that recurses
    // until the stack runs out, and one of them carries a valid id "p", which must not be taken
    // from a text that is refused as a whole.
    std::optional<std::string> uid;
  } cases[] = {
      {"empty", "", std::nullopt},
      {"not JSON", "oops", std::nullopt},
      {"an array", "[1,2]", std::nullopt},
      {"null", "null", std::nullopt},
      {"no id", R"({"token":"t"})", std::nullopt},
      {"a number", R"({"PlayerUid":5})", std::nullopt},
      {"an object", R"({"PlayerUid":{"id":"p"}})", std::nullopt},
      {"an empty id", R"({"PlayerUid":""})", std::nullopt},
      {"deep nesting", std::string(100000, '[') + std::string(100000, ']'), std::nullopt},
      {"deep inside a login",
       R"({"PlayerUid":"p","x":)" + std::string(5000, '[') + std::string(5000, ']') + "}", std::nullopt},
      {"a login", R"({"PlayerUid":"p-42","token":"secret-token"})", "p-42"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Put back for every row, so that what is read afterwards was set by this row's text and not
    // by an earlier one.
    bridge_->uid.reset();
    Plugin_Fenwo::ifLogin = false;
    testsupport::LogCapture log;
    EXPECT_TRUE(bridge_->Receive("LoginCallBack", c.text));
    EXPECT_EQ(bridge_->uid, c.uid);
    EXPECT_EQ(Plugin_Fenwo::ifLogin, c.uid.has_value());
    EXPECT_FALSE(log.Contains("secret-token"));
    // The count is held only for refused logins; an accepted one may log as it needs, as long as
    // the token stays out.
    if (!c.uid) EXPECT_EQ(log.size(), 1u) << "one line for a refused login";
  }
  // ExchangeLoginAccount takes the id as it comes and runs the cloud login.
  bridge_->Receive("ExchangeLoginAccount", "abc");
  // "abc" is not JSON, so LoginCallBack would have refused it; this receiver does no parsing of
  // that kind.
  EXPECT_EQ(bridge_->uid, "abc");
  EXPECT_TRUE(bridge_->isLoginCloudSave);
}

TEST_F(BridgeReceiversTest, ExitOffersTheUploadFirstWhileTheCloudAccountIsLoggedIn) {
  bridge_->isLoginCloudSave = true;
  bridge_->Exit(true);
  // With the cloud account logged in, Exit(true) returns before the layer has been asked for
  // anything; the exit follows only as frames are stepped.
  EXPECT_TRUE(layer_->calls.empty()) << "the upload offer comes first";
  engine_.StepFrames(61);  // no menu to show the offer in: the game exits all the same
  bridge_->isLoginCloudSave = false;
  bridge_->Exit(true);
  // One entry from each path: the first came during the frames above, the second straight from the
  // call without a cloud login.
  EXPECT_EQ(layer_->calls, (std::vector<std::string>{"ExitGame()", "ExitGame()"}));
}

TEST_F(BridgeReceiversTest, AJavaLayerThatThrowsIsCaughtAtTheBridge) {
  // Set only now, after SetUp has made the bridge with a working layer.
  layer_->throws = true;
  testsupport::LogCapture log;
  EXPECT_EQ(bridge_->GetChannelID(), "");
  EXPECT_FALSE(bridge_->ShowVideoAd("fuhuo", Awaited::Continues));
  // Were the reward left armed after the failed call, a later Continues would pay for a video that
  // was not shown.
  EXPECT_EQ(Plugin_Fenwo::AwaitedReward(), Awaited::None) << "a video never asked for is not awaited";
  bridge_->TriggerManDian("t", "k", "v");
  bridge_->Exit();  // the layer cannot ask: the game's own confirmation
  EXPECT_EQ(Paid("GameExit"), 1);
  EXPECT_TRUE(log.Contains("getChannelID: the Java call failed: java.lang.NullPointerException"));
  EXPECT_TRUE(log.Contains("TDAction: the Java call failed"));
}

// A plain TEST, because the fixture's SetUp would install a layer. It therefore makes its own
// engine and clears the static state itself at the end.
TEST(BridgeWithoutLayer, WithoutTheActivityEveryCallDoesNothing) {
  engine::Engine engine{engine::EngineOptions{.render = false}};
  platform::PublisherActivity::SetUnavailable();
  testsupport::LogCapture log;
  auto* object = Plugin_Fenwo::CreateObject();
  auto* bridge = object->GetComponent<Plugin_Fenwo>();
  EXPECT_FALSE(bridge->HasBridge());
  // Counted before the calls below, so it covers making the object and asking HasBridge() and
  // nothing else.
  EXPECT_EQ(log.size(), 1u) << "the missing layer is logged once";
  EXPECT_EQ(bridge->GetChannelID(), "");
  EXPECT_FALSE(bridge->ShowVideoAd("jinbi"));
  EXPECT_FALSE(bridge->LoadVideoAd());
  bridge->TriggerManDian("t", "k", "v");
  bridge->Message("m");
  engine.StepFrames(3);
  EXPECT_FALSE(Plugin_Fenwo::adLock.has_value()) << "no configuration request without a layer";
  // Without a layer the object stays in an ordinary scene and is not moved to the persistent one.
  EXPECT_NE(object->scene(), &engine::SceneManager::PersistentScene());
  // The mark set by SetUnavailable is static as well, so it has to be lifted for the tests that
  // follow.
  platform::PublisherActivity::SetInstance(nullptr);
  Plugin_Fenwo::ResetState();
}

}  // namespace
