// The bridge's cloud-save side: its calls to the Java layer, the login and the passive download,
// and what each answer does to the save and the cloud-save screen (through a recording host).
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "platform/Plugin_Fenwo.h"
#include "platform/standin/JavaMessages.h"
#include "support/LogCapture.h"

namespace {
using platform::Plugin_Fenwo;

class RecordingActivity : public platform::PublisherActivity {
 public:
  std::vector<std::string> calls;
  void doAndroidCloudSave(const std::string& fileName, const std::string& version,
                          const std::vector<std::uint8_t>& backdata) override {
    calls.push_back("doAndroidCloudSave(" + fileName + "," + version + "," +
                    std::string(backdata.begin(), backdata.end()) + ")");
  }
  void doAndroidCloudLoad(const std::string& fileName) override {
    calls.push_back("doAndroidCloudLoad(" + fileName + ")");
  }
};

class RecordingHost : public platform::IBridgeCloudHost {
 public:
  std::vector<std::string> calls;
  bool facade = true, localFile = true, menuReady = true, accepts = true;
  std::optional<std::string> owner = "none";

  bool HasSaveFacade() override { return facade; }
  std::optional<std::string> LocalSaveOwner() override { return facade ? owner : std::nullopt; }
  bool HasLocalSaveData() override { return localFile; }
  bool RefreshLocalData(const std::string& cloudData, std::function<void()> rejected) override {
    calls.push_back("Refresh(" + cloudData + ")");
    if (!accepts && rejected) rejected();
    return accepts;
  }
  void ReLoadArchives() override { calls.push_back("ReLoad"); }
  bool IsMainMenuReady() override { return menuReady; }
  void ResetTansStatus() override { calls.push_back("Reset"); }
  void ShowSuccessTipText(bool isLoad) override { calls.push_back(isLoad ? "Tip(load)" : "Tip(save)"); }
  void ShowUploadFailed() override { calls.push_back("UploadFailed"); }
  bool ShowPopupMessage(int icon, const std::string& message, const std::vector<std::string>& buttons,
                        std::function<void(int)>) override {
    calls.push_back("Popup(" + std::to_string(icon) + "," + message + "," + buttons.at(0) + ")");
    return true;
  }
};

class Plugin_FenwoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::PublisherActivity::SetInstance(activity_);
    Plugin_Fenwo::SetCloudHost(host_);
    bridge_ = Plugin_Fenwo::CreateObject()->GetComponent<Plugin_Fenwo>();
    bridge_->uid = "A";
  }
  void TearDown() override {
    Plugin_Fenwo::SetCloudHost(nullptr);
    platform::PublisherActivity::SetInstance(nullptr);
  }
  // One second of game time at the engine's fixed step.
  void StepSeconds(double seconds) { engine_.StepFrames(static_cast<int64_t>(seconds * 60) + 1); }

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
  EXPECT_EQ(activity_->calls,
            (std::vector<std::string>{"doAndroidCloudSave(brq,10002256,sv)", "doAndroidCloudLoad(brq)"}));
}

TEST_F(Plugin_FenwoTest, APassiveLoadDownloadsUnlessTheLocalSaveIsTheAccountsOwn) {
  struct Case {
    const char* name;
    bool facade, localFile;
    std::optional<std::string> owner, uid;
    bool downloads;
  } cases[] = {
      {"no save facade yet", false, true, "none", "A", false},
      {"the account's own save", true, true, "A", "A", false},
      {"two empty ids are the same", true, true, "", std::nullopt, false},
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
    bridge_->hasDelayEvent = true;
    testsupport::LogCapture log;
    bridge_->PassiveLoad();
    EXPECT_FALSE(bridge_->hasDelayEvent);
    EXPECT_TRUE(bridge_->isPassiveLoad);
    EXPECT_TRUE(log.Contains("开启被动下载"));
    EXPECT_EQ(activity_->calls,
              c.downloads ? std::vector<std::string>{"doAndroidCloudLoad(brq)"} : std::vector<std::string>{});
    EXPECT_EQ(log.Contains("此时SaveManager 还未加载出来"), !c.facade);
  }
}

TEST_F(Plugin_FenwoTest, TheLoginSetsTheAccountAndWaitsForTheMainMenu) {
  bridge_->uid.reset();
  bridge_->LoginCallBack("{\"PlayerUid\":\"u-17\",\"other\":1}");
  EXPECT_EQ(bridge_->uid, "u-17");
  EXPECT_TRUE(Plugin_Fenwo::ifLogin);
  for (const char* bad : {"not json", "[1]", "{\"PlayerUid\":5}", "{}"}) {
    bridge_->LoginCallBack(bad);
    EXPECT_EQ(bridge_->uid, "u-17") << bad;
  }

  host_->menuReady = false;
  bridge_->CloudLoginKorvuCallBack("");
  EXPECT_TRUE(bridge_->isLoginCloudSave);
  EXPECT_TRUE(bridge_->hasDelayEvent);
  EXPECT_TRUE(activity_->calls.empty());

  host_->menuReady = true;
  bridge_->hasDelayEvent = false;
  bridge_->CloudLoginKorvuCallBack("");
  EXPECT_FALSE(bridge_->hasDelayEvent);
  EXPECT_EQ(activity_->calls, std::vector<std::string>{"doAndroidCloudLoad(brq)"});
}

TEST_F(Plugin_FenwoTest, ADownloadIsShownAsASuccessOnlyWhenItWasAdopted) {
  bridge_->LoadSuccessKorvuCallBack("good");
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
  EXPECT_EQ(host_->calls, (std::vector<std::string>{"Reset", "Tip(save)", "Reset", "UploadFailed"}));
}

TEST_F(Plugin_FenwoTest, APassiveDownloadIsHandedToTheAccountFlowUnlessTheSaveIsTheAccountsOwn) {
  std::vector<std::string> handed;
  auto subscription = Plugin_Fenwo::onPassiveLoadAnswered.Subscribe(
      [&](bool ok, const std::string& text) { handed.push_back((ok ? "ok:" : "failed:") + text); });
  host_->owner = "B";
  bridge_->PassiveLoad();
  bridge_->LoadSuccessKorvuCallBack("cloud text");
  EXPECT_FALSE(bridge_->isPassiveLoad);
  bridge_->PassiveLoad();
  bridge_->LoadFailedKorvuCallBack("-1002");
  StepSeconds(1.0);
  EXPECT_EQ(handed, (std::vector<std::string>{"ok:cloud text", "failed:-1002"}));
  EXPECT_TRUE(host_->calls.empty());

  // A passive load stopped because the save is the account's own leaves the flag; the next
  // answer then takes the replace path.
  host_->owner = "A";
  bridge_->PassiveLoad();
  bridge_->LoadSuccessKorvuCallBack("cloud text");
  EXPECT_EQ(handed.size(), 2u);
  EXPECT_EQ(host_->calls.front(), "Refresh(cloud text)");
}

TEST_F(Plugin_FenwoTest, TheLayerReachesTheReceiversByNameOnALaterFrame) {
  platform::JavaMessages::Send(platform::PublisherActivity::gameObjectName, "SaveSuccessKorvuCallBack", "");
  platform::JavaMessages::Send(platform::PublisherActivity::gameObjectName, "SomethingNew", "x");
  EXPECT_TRUE(host_->calls.empty());
  engine_.Step();
  EXPECT_EQ(host_->calls, (std::vector<std::string>{"Reset", "Tip(save)"}));
}

}  // namespace
