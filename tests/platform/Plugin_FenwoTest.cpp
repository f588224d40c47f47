// The bridge's cloud-save side: its calls to the Java layer, the login and the passive download,
// what each answer does to the save and the cloud-save screen, and the account flow's dialogs
// with their buttons (through a recording host that holds the popup open until a test presses).
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "platform/BridgeScreens.h"
#include "platform/Plugin_Fenwo.h"
#include "platform/standin/JavaMessages.h"
#include "support/LogCapture.h"

namespace {
using platform::Plugin_Fenwo;

// Stands in for the Java layer: it notes each call as text and answers nothing, so a test plays
// the answer itself by calling the matching CallBack on the bridge.
class RecordingActivity : public platform::PublisherActivity {
 public:
  std::vector<std::string> calls;
  void ExitGame() override { calls.push_back("ExitGame()"); }
  void doAndroidCloudSave(const std::string& fileName, const std::string& version,
                          const std::vector<std::uint8_t>& backdata) override {
    calls.push_back("doAndroidCloudSave(" + fileName + "," + version + "," +
                    std::string(backdata.begin(), backdata.end()) + ")");
  }
  void doAndroidCloudLoad(const std::string& fileName) override {
    calls.push_back("doAndroidCloudLoad(" + fileName + ")");
  }
  void doAndroidCloudLogin(const std::string& userOpenID, const std::string& sdkVersion,
                           const std::string& gameName, const std::string& gameVersion,
                           const std::string& publisher) override {
    calls.push_back("doAndroidCloudLogin(" + userOpenID + "," + sdkVersion + "," + gameName + "," +
                    gameVersion + "," + publisher + ")");
  }
};

// Plays the game's side of the bridge. The bridge reads its state from the fields below, and some
// of its calls change them, so a later question sees the new owner.
class RecordingHost : public platform::IBridgeCloudHost {
 public:
  std::vector<std::string> calls;
  bool facade = true, localFile = true, menuReady = true, accepts = true, menuShown = true;
  // The owner "none" means a save of nobody; the tests below treat the empty owner of an old build
  // alike.
  std::optional<std::string> owner = "none";
  std::string saveBytes = "local save";
  std::function<void(int)> pressed;  // the open popup's buttons

  bool HasSaveFacade() override { return facade; }
  // No facade gives no value at all, which is different from an empty owner.
  std::optional<std::string> LocalSaveOwner() override { return facade ? owner : std::nullopt; }
  bool HasLocalSaveData() override { return localFile; }
  // On a refusal the callback runs inside this call, before false is returned. It may be empty,
  // hence the test.
  bool RefreshLocalData(const std::string& cloudData, std::function<void()> rejected, bool keepOld) override {
    calls.push_back("Refresh(" + cloudData + (keepOld ? ",kept)" : ")"));
    if (!accepts && rejected) rejected();
    return accepts;
  }
  void ReLoadArchives() override { calls.push_back("ReLoad"); }
  void SetLocalSaveOwner(const std::string& account) override {
    calls.push_back("SetOwner(" + account + ")");
    owner = account;
  }
  // Leaves a local file owned by the account, so a test that needs another state has to set it
  // again.
  bool StartAnew(const std::string& account) override {
    calls.push_back("StartAnew(" + account + ")");
    owner = account;
    localFile = true;
    return true;
  }
  std::vector<std::uint8_t> LocalDataConvertToByteArray() override {
    return std::vector<std::uint8_t>(saveBytes.begin(), saveBytes.end());
  }
  bool IsMainMenuReady() override { return menuReady; }
  void ResetTansStatus() override { calls.push_back("Reset"); }
  void ShowSuccessTipText(bool isLoad) override { calls.push_back(isLoad ? "Tip(load)" : "Tip(save)"); }
  void ShowUploadFailed() override { calls.push_back("UploadFailed"); }
  bool ShowPopupMessage(int icon, const std::string& message, const std::vector<std::string>& buttons,
                        std::function<void(int)> onPressed) override {
    // A menu that is not there takes no popup: nothing is recorded, onPressed is dropped, and
    // false tells the caller.
    if (!menuShown) return false;
    std::string line = "Popup(" + std::to_string(icon) + "," + message;
    for (const auto& b : buttons) line += "," + b;
    calls.push_back(line + ")");
    pressed = std::move(onPressed);
    return true;
  }
  // Presses a button of the open popup (which the real host closes first).
  void Press(int button) {
    // The handler is taken out before it runs, because it may open the next popup and store a new
    // one; clearing afterwards would wipe that.
    auto onPressed = std::exchange(pressed, nullptr);
    ASSERT_TRUE(onPressed) << "no popup is open";
    onPressed(button);
  }
};

// The texts of the dialogs, as the player reads them in the default language.
const std::string kOffer = "Popup(1,该账号有存档记录，需要下载至云端存档到本地吗?,确认下载,不，我想重新开始)";
// The number to press is the label's position: here 0 confirms and 1 goes back to the offer. The
// offer itself leads to the download on 0 and to starting anew on 1; the exit offer leaves on 0
// and uploads on 1.
const std::string kConfirmDownload = "Popup(2,“确认”下载存档后会覆盖本地的存档进度，确认下载嘛?,确认,返回)";
const std::string kConfirmStartAnew =
    "Popup(2,重新开始之后会删除所有的本地存档，之后再次上传存档，会覆盖你的云存档，请谨慎选择。,确认,返回)";
const std::string kExitOffer =
    "Popup(1,您还没有上传本次游玩的存档，需需要上传存档至云端嘛?,直接退出,上传存档)";
const std::string kLoadFailed = "Popup(1,下载失败,确定)";
const std::string kSaveFailed = "Popup(1,上传失败,确定)";
const std::string kSaveSucceeded = "Popup(1,上传成功,确定)";

// Each test gets a bridge for account "A" on a persistent object, with the recording layer and
// host in place. Game time moves as the test steps the engine, so the one-second waits of the
// dialogs can be checked to the frame.
class Plugin_FenwoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The layer and the host go in before the bridge is made: the passive-load test shows that a
    // bridge made without a layer stays unconnected.
    platform::PublisherActivity::SetInstance(activity_);
    Plugin_Fenwo::SetCloudHost(host_);
    platform::BridgeScreens::reopenMainMenu = [this] {
      host_->calls.push_back("ReopenMainMenu");
      return true;
    };
    bridge_ = Plugin_Fenwo::CreateObject()->GetComponent<Plugin_Fenwo>();
    bridge_->uid = "A";
  }
  void TearDown() override {
    // The reopenMainMenu hook holds a pointer to this fixture, so it has to go before the fixture
    // does.
    platform::BridgeScreens::Clear();
    Plugin_Fenwo::SetCloudHost(nullptr);
    platform::PublisherActivity::SetInstance(nullptr);
  }
  // One second of game time at the engine's fixed step.
  void StepSeconds(double seconds) { engine_.StepFrames(static_cast<int64_t>(seconds * 60) + 1); }
  // The calls since the last look.
  std::vector<std::string> Calls() { return std::exchange(host_->calls, {}); }
  // Presses a button of the open dialog and waits for what it leads to.
  std::vector<std::string> PressThenWait(int button) {
    host_->Press(button);
    // This runs 61 frames, one past the full second, so a dialog that waits a second is open by
    // then. Calls made at the press itself are in the result too, ahead of the dialog.
    StepSeconds(1.0);
    return Calls();
  }

  engine::Engine engine_{engine::EngineOptions{.render = false}};
  std::shared_ptr<RecordingActivity> activity_ = std::make_shared<RecordingActivity>();
  std::shared_ptr<RecordingHost> host_ = std::make_shared<RecordingHost>();
  Plugin_Fenwo* bridge_ = nullptr;
};

TEST_F(Plugin_FenwoTest, TheBridgeHasItsCloudFileAndSurvivesSceneLoads) {
  EXPECT_EQ(Plugin_Fenwo::Instance(), bridge_);
  EXPECT_TRUE(bridge_->HasBridge());
  EXPECT_EQ(bridge_->cs_fileName, "brq");
  EXPECT_EQ(bridge_->cs_version, "10002256");
  EXPECT_EQ(bridge_->gameObject()->scene(), &engine::SceneManager::PersistentScene());
  bridge_->DoAndroidCloudSave(bridge_->cs_fileName, bridge_->cs_version, {'s', 'v'});
  bridge_->DoAndroidCloudLoad(bridge_->cs_fileName);
  // The caller gives just the open id; the bridge adds the versions, the game name and the
  // publisher itself.
  bridge_->DoAndroidCloudLogin("open-7");
  EXPECT_EQ(activity_->calls,
            (std::vector<std::string>{"doAndroidCloudSave(brq,10002256,sv)", "doAndroidCloudLoad(brq)",
                                      "doAndroidCloudLogin(open-7,4.8.6,Brelloq,4.8.6,olvessa)"}));
}

TEST_F(Plugin_FenwoTest, APassiveLoadDownloadsUnlessTheLocalSaveIsTheAccountsOwn) {
  // A download needs the facade, a usable account id, and either no local file or a file of
  // another owner. The last row shows that the missing file outweighs the owner: A asks for A's
  // save and still downloads. The ids "" and "none" count as no account.
  struct Case {
    const char* name;
    bool facade, localFile;
    std::optional<std::string> owner, uid;
    bool downloads;
  } cases[] = {
      {"no save facade yet", false, true, "none", "A", false},
      {"the account's own save", true, true, "A", "A", false},
      {"no account id yet", true, true, "B", std::nullopt, false},
      {"an empty account id", true, false, "", "", false},
      {"an account id of nobody", true, true, "B", "none", false},
      {"a save of nobody", true, true, "none", "A", true},
      {"a save of another account", true, true, "B", "A", true},
      {"no local save file", true, false, "A", "A", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    activity_->calls.clear();
    host_->facade = c.facade;
    host_->localFile = c.localFile;
    host_->owner = c.owner;
    bridge_->uid = c.uid;
    // Raised before each call to show that PassiveLoad lowers it on all these paths, the early
    // stops included.
    bridge_->hasDelayEvent = true;
    testsupport::LogCapture log;
    bridge_->PassiveLoad();
    EXPECT_FALSE(bridge_->hasDelayEvent);
    EXPECT_EQ(bridge_->isPassiveLoad, c.downloads) << "an early stop clears the flag";
    EXPECT_TRUE(log.Contains("开启被动下载"));
    EXPECT_EQ(activity_->calls,
              c.downloads ? std::vector<std::string>{"doAndroidCloudLoad(brq)"} : std::vector<std::string>{});
    EXPECT_EQ(log.Contains("此时SaveManager 还未加载出来"), !c.facade);
  }
  // Without a layer to ask, nothing will answer: the flag goes too.
  platform::PublisherActivity::SetUnavailable();
  // A second bridge is needed because the one from SetUp was made while the layer was there.
  auto* unconnected = Plugin_Fenwo::CreateObject()->GetComponent<Plugin_Fenwo>();
  unconnected->uid = "A";
  unconnected->PassiveLoad();
  EXPECT_FALSE(unconnected->isPassiveLoad);
}

TEST_F(Plugin_FenwoTest, TheLoginSetsTheAccountAndWaitsForTheMainMenu) {
  bridge_->uid.reset();
  bridge_->LoginCallBack("{\"PlayerUid\":\"u-17\",\"other\":1}");
  EXPECT_EQ(bridge_->uid, "u-17");
  EXPECT_TRUE(Plugin_Fenwo::ifLogin);
  // Four ways to carry no usable id: no JSON, no object, a number instead of a string, a missing
  // key. Each leaves the earlier id in place.
  for (const char* bad : {"not json", "[1]", "{\"PlayerUid\":5}", "{}"}) {
    bridge_->LoginCallBack(bad);
    EXPECT_EQ(bridge_->uid, "u-17") << bad;
  }

  // Before the main menu is ready the login is noted but the download is put off: hasDelayEvent
  // stands for it and the layer is not called.
  host_->menuReady = false;
  bridge_->CloudLoginKorvuCallBack("");
  EXPECT_TRUE(bridge_->isLoginCloudSave);
  EXPECT_TRUE(bridge_->hasDelayEvent);
  EXPECT_TRUE(activity_->calls.empty());

  host_->menuReady = true;
  bridge_->hasDelayEvent = false;
  // The same callback now goes straight to the download, since the save belongs to "none" and the
  // account is "u-17".
  bridge_->CloudLoginKorvuCallBack("");
  EXPECT_FALSE(bridge_->hasDelayEvent);
  EXPECT_EQ(activity_->calls, std::vector<std::string>{"doAndroidCloudLoad(brq)"});
}

TEST_F(Plugin_FenwoTest, ADownloadIsShownAsASuccessOnlyWhenItWasAdopted) {
  bridge_->LoadSuccessKorvuCallBack("good");
  // The save is read again before the tip, and the screen is reset last. A refused text, as below,
  // skips the reload and the tip but still resets.
  EXPECT_EQ(host_->calls, (std::vector<std::string>{"Refresh(good)", "ReLoad", "Tip(load)", "Reset"}));

  host_->calls.clear();
  host_->accepts = false;
  bridge_->LoadSuccessKorvuCallBack("garbage");
  EXPECT_EQ(host_->calls, (std::vector<std::string>{"Refresh(garbage)", "Reset"}));
  engine_.StepFrames(30);
  EXPECT_EQ(host_->calls.size(), 2u) << "the failure dialog waits a second";
  StepSeconds(1.0);
  EXPECT_EQ(host_->calls.back(), "Popup(1,下载失败,确定)");
  EXPECT_EQ(host_->calls.size(), 3u);

  host_->calls.clear();
  bridge_->LoadFailedKorvuCallBack("-1003");
  StepSeconds(1.0);
  EXPECT_EQ(host_->calls, (std::vector<std::string>{"Reset", "Popup(1,下载失败,确定)"}));
}

TEST_F(Plugin_FenwoTest, UploadAnswersResetTheScreenAndTellTheOutcome) {
  bridge_->SaveSuccessKorvuCallBack("");
  bridge_->SaveFailedKorvuCallBack("-1003");
  // The reset comes before the tip here, the other way round than after an adopted download.
  EXPECT_EQ(host_->calls, (std::vector<std::string>{"Reset", "Tip(save)", "Reset", "UploadFailed"}));
}

// Each row: the local save (file, player id) when the passive download is answered, and what
// follows within a second of the answer.
TEST_F(Plugin_FenwoTest, EveryAnswerToAPassiveDownloadEndsAsItsRuleSays) {
  // The field then lists the calls in order. A cloud copy leads to the offer alone, and the save
  // stays as it is until a button is pressed. The answer -1002 means there is no copy: a save of
  // nobody is given to A, and one of B is replaced by a new game. With -1003 the storage failed,
  // which decides nothing, so B's save stays.
  struct Case {
    const char* name;
    bool localFile;
    std::optional<std::string> owner;
    bool loaded;
    std::string answer;
    std::vector<std::string> then;
  } cases[] = {
      {"a save of another account, a cloud copy", true, "B", true, "cloud", {kOffer}},
      {"a save of nobody, a cloud copy", true, "none", true, "cloud", {kOffer}},
      {"no save file, a cloud copy", false, "A", true, "cloud", {kOffer}},
      {"a save of nobody, no cloud copy",
       true,
       "none",
       false,
       "-1002",
       {"SetOwner(A)", "Reset", kLoadFailed}},
      {"a save of an old build, no cloud copy",
       true,
       "",
       false,
       "-1002",
       {"SetOwner(A)", "Reset", kLoadFailed}},
      {"a save of another account, no cloud copy",
       true,
       "B",
       false,
       "-1002",
       {"StartAnew(A)", "ReLoad", "ReopenMainMenu", "Reset", kLoadFailed}},
      {"no save file, no cloud copy", false, "B", false, "-1002", {"Reset", kLoadFailed}},
      {"a save of another account, the storage failed", true, "B", false, "-1003", {"Reset", kLoadFailed}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Set again for each row, because SetLocalSaveOwner and StartAnew in the row before may have
    // changed them.
    host_->localFile = c.localFile;
    host_->owner = c.owner;
    host_->pressed = nullptr;
    bridge_->PassiveLoad();
    // Each row must really start a passive download, or the answer below would be handled as one
    // for the cloud-save screen.
    ASSERT_TRUE(bridge_->isPassiveLoad);
    testsupport::LogCapture log;
    if (c.loaded)
      bridge_->LoadSuccessKorvuCallBack(c.answer);
    else
      bridge_->LoadFailedKorvuCallBack(c.answer);
    EXPECT_FALSE(bridge_->isPassiveLoad);
    engine_.StepFrames(30);
    // Popups alone are counted, since calls such as SetOwner and Reset come at once and may
    // already be in the list.
    EXPECT_EQ(std::count_if(host_->calls.begin(), host_->calls.end(),
                            [](const std::string& call) { return call.starts_with("Popup"); }),
              0)
        << "a dialog waits a second";
    StepSeconds(1.0);
    EXPECT_EQ(Calls(), c.then);
    EXPECT_EQ(log.Contains("本地无存档  --- 开始新游戏"), !c.localFile && c.answer == "-1002");
  }
}

TEST_F(Plugin_FenwoTest, TheDownloadOfferGoesBackAndForthWithTheSameText) {
  host_->owner = "B";
  bridge_->PassiveLoad();
  bridge_->LoadSuccessKorvuCallBack("cloud text");
  StepSeconds(1.0);
  ASSERT_EQ(Calls(), std::vector<std::string>{kOffer});
  // The walk is download, back, start anew, back, download, confirm. Each dialog opens a second
  // after the press that leads to it, hence PressThenWait throughout.
  EXPECT_EQ(PressThenWait(0), std::vector<std::string>{kConfirmDownload});
  EXPECT_EQ(PressThenWait(1), std::vector<std::string>{kOffer}) << "返回";
  EXPECT_EQ(PressThenWait(1), std::vector<std::string>{kConfirmStartAnew});
  EXPECT_EQ(PressThenWait(1), std::vector<std::string>{kOffer});
  EXPECT_EQ(PressThenWait(0), std::vector<std::string>{kConfirmDownload});
  // The text downloaded once is the one adopted, with the local save kept.
  EXPECT_EQ(PressThenWait(0),
            (std::vector<std::string>{"Refresh(cloud text,kept)", "ReLoad", "ReopenMainMenu"}));
  EXPECT_TRUE(activity_->calls.size() == 1) << "one download for the whole walk";

  // A text that does not pass the check leaves the save and says so.
  host_->accepts = false;
  // Opens the download confirmation directly, without an offer before it. The text is passed as a
  // shared pointer, so successive dialogs can hold the same one.
  bridge_->Pop2_2Cor(std::make_shared<const std::string>("garbage"));
  StepSeconds(1.0);
  Calls();
  EXPECT_EQ(PressThenWait(0), (std::vector<std::string>{"Refresh(garbage,kept)", kLoadFailed}));
}

TEST_F(Plugin_FenwoTest, StartingAnewTakesOverASaveOfNobodyAndReplacesAnotherAccountsSave) {
  // The owner decides: a save of "none" or of the empty owner is taken over by writing A into it,
  // without a StartAnew, while B's save is replaced, read again and the main menu reopened.
  struct Case {
    std::optional<std::string> owner, uid;
    std::vector<std::string> then;
  } cases[] = {
      {"none", "A", {"SetOwner(A)"}},
      {"", "A", {"SetOwner(A)"}},
      {"B", "A", {"StartAnew(A)", "ReLoad", "ReopenMainMenu"}},
      {"B", std::nullopt, {}},  // the account went meanwhile: nothing is decided
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.owner.value_or("<none>"));
    host_->owner = c.owner;
    bridge_->uid = "A";
    bridge_->Pop2_6Cor(std::make_shared<const std::string>("cloud text"));
    StepSeconds(1.0);
    ASSERT_EQ(Calls(), std::vector<std::string>{kConfirmStartAnew});
    // Changed while the dialog is open: the handler goes by the account at the time of the press,
    // so the last row ends with no calls.
    bridge_->uid = c.uid;
    host_->Press(0);
    EXPECT_EQ(Calls(), c.then);
  }
}

TEST_F(Plugin_FenwoTest, TheExitOffersAnUploadAndLeavesOnlyAfterItsSuccess) {
  bridge_->Exit(true);
  EXPECT_EQ(std::exchange(activity_->calls, {}), std::vector<std::string>{"ExitGame()"}) << "not logged in";

  // From here on the exit asks first instead of calling ExitGame at once.
  bridge_->isLoginCloudSave = true;
  bridge_->Exit(true);
  EXPECT_TRUE(activity_->calls.empty());
  StepSeconds(1.0);
  ASSERT_EQ(Calls(), std::vector<std::string>{kExitOffer});
  host_->Press(0);
  EXPECT_EQ(std::exchange(activity_->calls, {}), std::vector<std::string>{"ExitGame()"}) << "直接退出";

  // "上传存档", and the upload succeeds: the success dialog's button leaves.
  bridge_->Exit(true);
  StepSeconds(1.0);
  Calls();
  host_->Press(1);
  // The flag marks the upload as part of leaving, so that its answer opens a dialog; it drops with
  // the answer.
  EXPECT_TRUE(bridge_->isPassiveSave);
  EXPECT_EQ(std::exchange(activity_->calls, {}),
            std::vector<std::string>{"doAndroidCloudSave(brq,10002256,local save)"});
  bridge_->SaveSuccessKorvuCallBack("");
  EXPECT_FALSE(bridge_->isPassiveSave);
  StepSeconds(1.0);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Reset", "Tip(save)", kSaveSucceeded}));
  EXPECT_TRUE(activity_->calls.empty()) << "the game leaves only after the dialog";
  host_->Press(0);
  EXPECT_EQ(std::exchange(activity_->calls, {}), std::vector<std::string>{"ExitGame()"});

  // The upload fails: the player stays, and a later upload of the screen shows only its tip.
  bridge_->Exit(true);
  StepSeconds(1.0);
  Calls();
  host_->Press(1);
  bridge_->SaveFailedKorvuCallBack("-1003");
  StepSeconds(1.0);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Reset", kSaveFailed}));
  // The button of the failure dialog does not leave: the list checked at the end holds two uploads
  // and no ExitGame.
  host_->Press(0);
  // If the flag had survived the failure, this upload would bring up the success dialog of the
  // exit.
  bridge_->DoAndroidCloudSave("brq", "10002256", {'x'});
  bridge_->SaveSuccessKorvuCallBack("");
  StepSeconds(1.0);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Reset", "Tip(save)"}));
  EXPECT_EQ(activity_->calls, (std::vector<std::string>{"doAndroidCloudSave(brq,10002256,local save)",
                                                        "doAndroidCloudSave(brq,10002256,x)"}));
}

TEST_F(Plugin_FenwoTest, AnEmptySaveIsNeverUploaded) {
  host_->saveBytes.clear();
  bridge_->isLoginCloudSave = true;
  bridge_->Exit(true);
  StepSeconds(1.0);
  Calls();
  // Button 1 asks for the upload, but with no bytes the bridge refuses it itself and the layer is
  // not called.
  host_->Press(1);
  EXPECT_TRUE(Calls().empty()) << "the refusal is answered a frame later, as the layer would";
  StepSeconds(1.0);
  // The refusal ends like an upload that failed in the layer, and so clears isPassiveSave as well.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Reset", kSaveFailed}));
  EXPECT_TRUE(activity_->calls.empty());
  EXPECT_FALSE(bridge_->isPassiveSave);

  // From the cloud-save screen the same refusal shows the screen's failure.
  bridge_->DoAndroidCloudSave("brq", "10002256", {});
  StepSeconds(1.0);
  // With isPassiveSave down, the failure goes to the screen instead of a dialog.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Reset", "UploadFailed"}));
  EXPECT_TRUE(activity_->calls.empty());
}

TEST_F(Plugin_FenwoTest, AnExitOfferThatCannotBeShownLeavesAllTheSame) {
  // ShowPopupMessage now returns false, so no button can be pressed. The exit has to go through
  // without it, or the player could not leave.
  host_->menuShown = false;
  bridge_->isLoginCloudSave = true;
  testsupport::LogCapture log;
  bridge_->Exit(true);
  StepSeconds(1.0);
  EXPECT_EQ(activity_->calls, std::vector<std::string>{"ExitGame()"});
  EXPECT_TRUE(log.Contains("MenuController 尚未启动"));
}

TEST_F(Plugin_FenwoTest, TheLayerReachesTheReceiversByNameOnALaterFrame) {
  // Send puts the message aside and the next step delivers it, by object name and method name. A
  // method with no receiver, such as SomethingNew, is passed over and adds no call.
  platform::JavaMessages::Send(platform::PublisherActivity::gameObjectName, "SaveSuccessKorvuCallBack", "");
  platform::JavaMessages::Send(platform::PublisherActivity::gameObjectName, "SomethingNew", "x");
  EXPECT_TRUE(host_->calls.empty());
  engine_.Step();
  EXPECT_EQ(host_->calls, (std::vector<std::string>{"Reset", "Tip(save)"}));
}

}  // namespace
