// The cloud account flow in the main menu as the game wires it, on the desktop publisher layer
// with two accounts and more: what a login brings on screen over the device's save, where each
// button of the dialogs leads, what the save files hold afterwards and what is kept, and the
// upload offered at exit.
#include <filesystem>
#include <map>

#include "app/MenuScreensFixture.h"
#include "app/PlatformWiring.h"
#include "core/cloud/CloudBridgeHost.h"
#include "core/cloud/CloudSaveCheck.h"
#include "core/cloud/CloudSaveGui.h"
#include "core/save/FixKeyEncryptor.h"
#include "core/save/SaveSerializer.h"
#include "core/ui/MessagePopup.h"
#include "core/ui/WaitingBlocker.h"
#include "engine/AtomicFile.h"
#include "engine/Localization.h"
#include "gameplay/RunServices.h"
#include "platform/BridgeScreens.h"
#include "platform/Plugin_Fenwo.h"
#include "platform/standin/DesktopPublisherActivity.h"
#include "screens/MainMenuGui.h"
#include "screens/MenuServices.h"
#include "screens/options/OptionsGui.h"
#include "support/LogCapture.h"

namespace apptest {
namespace {
using platform::DesktopPublisherActivity;
using platform::Plugin_Fenwo;

// As long as a popup takes to close: an answer sooner would find the message popup still open.
constexpr int kAnswerFrames = 40;
// From a receiver to its dialog standing open: the dialog's second and the popup's opening.
constexpr int kDialogFrames = 200;

class CloudAccountFlowTest : public MenuScreensFixture {
 protected:
  using MenuScreensFixture::Press;
  void TearDown() override {
    platform::BridgeScreens::Clear();
    screens::MenuServices::bridge.reset();
    screens::MenuServices::adverts.reset();
    gameplay::RunServices::adverts.reset();
    gameplay::RunServices::tracking.reset();
    Plugin_Fenwo::SetCloudHost(nullptr);
    platform::PublisherActivity::SetInstance(nullptr);
    Plugin_Fenwo::ResetState();
    MenuScreensFixture::TearDown();
  }
  // The device's save (coins and player id), the main menu on it, then the publisher's layer,
  // which logs in as `account` half a second later.
  void StartWith(int coins, const std::string& owner, const std::string& account) {
    LoadMenu([&](core::SaveManager& save) {
      save.AddCoinsOutsideOfStage(coins - save.GetTotalCollectedCoins());
      save.PlayerSave_Set_UID(owner);
    });
    engine::Settings::SetString("Publisher.PlayerUid", account);
    engine::Settings::SetInt("Publisher.AnswerFrames", kAnswerFrames);
    platform::PublisherActivity::SetInstance(nullptr);
    core::CloudBridgeHost::Install();
    app::InstallPlatformWiring();
    bridge_ = Plugin_Fenwo::CreateObject()->GetComponent<Plugin_Fenwo>();
    layer_ = std::dynamic_pointer_cast<DesktopPublisherActivity>(platform::PublisherActivity::getInstance());
    ASSERT_NE(layer_, nullptr);
  }
  static std::string SaveText(int coins, const std::string& owner) {
    core::SaveData save = core::SaveData::CreateEmpty();
    save.Player().coins = coins;
    save.Player().UID = owner;
    return *core::FixKeyEncryptor::Encrypt(core::SaveSerializer::Serialize(save));
  }
  std::filesystem::path CloudFile(const std::string& account) const {
    return data_.path() / "cloud" / account / "brq";
  }
  void PutInCloud(const std::string& account, const std::string& text) {
    std::filesystem::create_directories(CloudFile(account).parent_path());
    ASSERT_TRUE(engine::AtomicFile::Write(CloudFile(account), text));
  }
  // (coins, player id) of a save file's text, as stored or as uploaded.
  static std::pair<int, std::string> Holds(const std::filesystem::path& file) {
    const auto text = engine::AtomicFile::Read(file);
    auto save = text ? core::CloudSaveCheck::ReadSaveFileText(*text) : std::nullopt;
    if (!save) return {-1, "<no save>"};
    return {save->Player().coins, save->Player().UID.value_or("<null>")};
  }
  std::pair<int, std::string> Loaded() {
    return {Save().GetTotalCollectedCoins(), *Save().PlayerSave_Get_UID()};
  }
  // What each kept copy of the main save file holds, oldest name first.
  std::vector<std::pair<int, std::string>> Kept() const {
    std::map<std::string, std::filesystem::path> copies;
    for (const auto& e : std::filesystem::directory_iterator(data_.path()))
      if (e.path().filename().string().starts_with("saveData.kept-"))
        copies[e.path().filename().string()] = e.path();
    std::vector<std::pair<int, std::string>> held;
    for (const auto& [name, path] : copies) held.push_back(Holds(path));
    return held;
  }

  static core::MessagePopup* Dialog() {
    auto* ms = Menu();
    auto* popup =
        ms && ms->popupLayer ? dynamic_cast<core::MessagePopup*>(ms->popupLayer->CurrentlyOpen()) : nullptr;
    return popup && popup->messageData ? popup : nullptr;
  }
  // Waits for the next dialog: "message [button|button]".
  std::string Next() {
    if (!StepUntil([] { return Dialog() != nullptr; }, kDialogFrames)) return "<no dialog>";
    engine_.StepFrames(20);
    const auto& data = *Dialog()->messageData;
    std::string line = data.message + " [";
    for (size_t i = 0; i < data.buttonTexts.size(); ++i) line += (i ? "|" : "") + data.buttonTexts[i];
    return line + "]";
  }
  // Presses the open dialog's button of that text and waits until the popup has gone.
  void Press(const std::string& button) {
    core::MessagePopup* popup = Dialog();
    ASSERT_NE(popup, nullptr) << "no dialog for " << button;
    const auto& texts = popup->messageData->buttonTexts;
    const auto it = std::find(texts.begin(), texts.end(), button);
    ASSERT_NE(it, texts.end()) << button;
    popup->ButtonClicked(static_cast<int32_t>(it - texts.begin()));
    ASSERT_TRUE(StepUntil([] { return Dialog() == nullptr; }, 100));
  }
  // The next dialog is `dialog`, and the player presses `button`.
  void Answer(const std::string& dialog, const std::string& button) {
    ASSERT_EQ(Next(), dialog);
    Press(button);
  }

  Plugin_Fenwo* bridge_ = nullptr;
  std::shared_ptr<DesktopPublisherActivity> layer_;
};

const std::string kOffer = "该账号有存档记录，需要下载至云端存档到本地吗? [确认下载|不，我想重新开始]";
const std::string kConfirmDownload = "“确认”下载存档后会覆盖本地的存档进度，确认下载嘛? [确认|返回]";
const std::string kConfirmStartAnew =
    "重新开始之后会删除所有的本地存档，之后再次上传存档，会覆盖你的云存档，请谨慎选择。 [确认|返回]";
const std::string kExitOffer = "您还没有上传本次游玩的存档，需需要上传存档至云端嘛? [直接退出|上传存档]";
const std::string kLoadFailed = "下载失败 [确定]";

TEST_F(CloudAccountFlowTest, AnotherAccountsCloudCopyReplacesTheDeviceSaveOnceConfirmedAndTheOldOneIsKept) {
  StartWith(300, "alice", "bob");
  PutInCloud("bob", SaveText(900, "bob"));
  ASSERT_EQ(Next(), kOffer);
  EXPECT_EQ(bridge_->uid, "bob");
  Press("确认下载");
  Answer(kConfirmDownload, "返回");
  Answer(kOffer, "确认下载");
  ASSERT_EQ(Next(), kConfirmDownload);
  EXPECT_EQ(Loaded(), std::make_pair(300, std::string("alice"))) << "nothing changes before the last press";
  Press("确认");
  EXPECT_EQ(Loaded(), std::make_pair(900, std::string("bob")));
  EXPECT_EQ(Holds(data_.path() / "saveData"), std::make_pair(900, std::string("bob")));
  EXPECT_EQ(Kept(), (std::vector<std::pair<int, std::string>>{{300, "alice"}}));
  ASSERT_TRUE(StepUntil([] { return dynamic_cast<core::WatiGui*>(OpenMenuScreen()) != nullptr; }, 200))
      << "the menu is shown again over the new save";

  // The player switches to the first account, which has no cloud copy: bob's save is kept and a
  // fresh one starts for alice.
  layer_->ExchangeAccount("alice");
  EXPECT_EQ(Next(), kLoadFailed);
  EXPECT_EQ(Loaded(), std::make_pair(50, std::string("alice")));
  EXPECT_EQ(Kept().size(), 2u);
  EXPECT_EQ(Kept().back(), std::make_pair(900, std::string("bob")));
  Press("确定");

  // And back to an account whose save now lies on the device: nothing is downloaded.
  testsupport::LogCapture log;
  layer_->ExchangeAccount("alice");
  EXPECT_EQ(Next(), "<no dialog>");
  EXPECT_FALSE(log.Contains("doAndroidCloudLoad"));
  EXPECT_EQ(Loaded(), std::make_pair(50, std::string("alice")));
}

TEST_F(CloudAccountFlowTest, StartingAnewTakesOverASaveOfNobodyAndKeepsAnotherAccountsSave) {
  StartWith(120, "none", "bob");
  PutInCloud("bob", SaveText(900, "bob"));
  PutInCloud("carol", SaveText(700, "carol"));
  Answer(kOffer, "不，我想重新开始");
  Answer(kConfirmStartAnew, "返回");
  Answer(kOffer, "不，我想重新开始");
  Answer(kConfirmStartAnew, "确认");
  EXPECT_EQ(Loaded(), std::make_pair(120, std::string("bob"))) << "the progress stays; it becomes bob's";
  core::SaveDatabase::FlushAllStores();
  EXPECT_EQ(Holds(data_.path() / "saveData"), std::make_pair(120, std::string("bob")));
  EXPECT_TRUE(Kept().empty()) << "nothing was replaced";

  layer_->ExchangeAccount("carol");
  Answer(kOffer, "不，我想重新开始");
  Answer(kConfirmStartAnew, "确认");
  EXPECT_EQ(Loaded(), std::make_pair(50, std::string("carol")));
  EXPECT_EQ(Holds(data_.path() / "saveData_backup"), std::make_pair(50, std::string("carol")));
  EXPECT_EQ(Kept(), (std::vector<std::pair<int, std::string>>{{120, "bob"}}));
  EXPECT_EQ(Holds(CloudFile("carol")), std::make_pair(700, std::string("carol")))
      << "the cloud is not touched";
}

TEST_F(CloudAccountFlowTest, AnAccountWithoutACloudCopyTakesOverASaveOfNobody) {
  StartWith(120, "none", "bob");
  EXPECT_EQ(Next(), kLoadFailed);
  EXPECT_EQ(Loaded(), std::make_pair(120, std::string("bob")));
  core::SaveDatabase::FlushAllStores();
  EXPECT_EQ(Holds(data_.path() / "saveData"), std::make_pair(120, std::string("bob")));
  EXPECT_TRUE(Kept().empty());
}

TEST_F(CloudAccountFlowTest, ACloudCopyThatDoesNotDecryptChangesNothingAndSaysSo) {
  StartWith(300, "alice", "bob");
  // Base64, but no text of this game's cipher.
  const std::string foreign = "U2FsdGVkX1+c29tZXRoaW5nIGVsc2UgZW50aXJlbHkgLS0gbm90IG91cnM=";
  PutInCloud("bob", foreign);
  core::SaveDatabase::FlushAllStores();
  const auto main = engine::AtomicFile::Read(data_.path() / "saveData");
  const auto backup = engine::AtomicFile::Read(data_.path() / "saveData_backup");
  Answer(kOffer, "确认下载");
  Answer(kConfirmDownload, "确认");
  EXPECT_EQ(Next(), kLoadFailed);
  EXPECT_EQ(engine::AtomicFile::Read(data_.path() / "saveData"), main);
  EXPECT_EQ(engine::AtomicFile::Read(data_.path() / "saveData_backup"), backup);
  EXPECT_TRUE(Kept().empty());
  EXPECT_EQ(Loaded(), std::make_pair(300, std::string("alice")));
  EXPECT_EQ(dynamic_cast<core::WatiGui*>(OpenMenuScreen()), nullptr) << "the menu stays as it was";
}

TEST_F(CloudAccountFlowTest, LeavingOffersAnUploadAndLeavesOnlyOnceItSucceeded) {
  StartWith(300, "alice", "alice");
  StepUntil([&] { return bridge_->isLoginCloudSave; }, 100);
  EXPECT_EQ(Next(), "<no dialog>") << "the device holds the account's own save";
  auto* hub = screens::MainMenuGui::instance.get();
  ASSERT_NE(hub, nullptr);

  // The upload fails: the player stays in the game.
  layer_->script.saves.push_back({.fail = true, .code = "-1003"});
  Press(hub, "ButtonExitPressed");
  Answer(kExitOffer, "上传存档");
  EXPECT_EQ(Next(), "上传失败 [确定]");
  Press("确定");
  EXPECT_EQ(Next(), "<no dialog>");
  EXPECT_FALSE(std::filesystem::exists(CloudFile("alice")));

  // It succeeds, with the coins just earned: the success dialog's button leads to the exit.
  Save().AddCoinsOutsideOfStage(5);
  Press(hub, "ButtonExitPressed");
  Answer(kExitOffer, "上传存档");
  EXPECT_EQ(Next(), "上传成功 [确定]");
  EXPECT_EQ(Holds(CloudFile("alice")), std::make_pair(305, std::string("alice")));
  Press("确定");
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_EQ(Next().substr(0, engine::Localization::GetText("Popup.ExitGame.Message").size()),
            engine::Localization::GetText("Popup.ExitGame.Message"))
      << "the layer asks for the game's own exit confirmation";
  Press(engine::Localization::GetText("Popup.Generic.No"));

  // "直接退出" leaves at once.
  Press(hub, "ButtonExitPressed");
  Answer(kExitOffer, "直接退出");
  EXPECT_NE(Next().find(engine::Localization::GetText("Popup.ExitGame.Message")), std::string::npos);
}

// The options screen leads to the cloud-save screen, whose buttons travel the same way as the
// flow's: the upload carries the coins just earned, and a download is adopted with its tip.
TEST_F(CloudAccountFlowTest, TheOptionsScreensCloudButtonsUploadAndDownloadTheAccountsCopy) {
  StartWith(300, "alice", "alice");
  StepUntil([&] { return bridge_->isLoginCloudSave; }, 100);
  EXPECT_EQ(Next(), "<no dialog>");
  auto* options = Open<screens::OptionsGui>("panels/OptionsGui");
  ASSERT_NE(options, nullptr);
  Press(options, "OpenCloudSaveGui");
  core::CloudSaveGui* gui = nullptr;
  ASSERT_TRUE(
      StepUntil([&] { return (gui = dynamic_cast<core::CloudSaveGui*>(OpenMenuScreen())) != nullptr; }, 200));
  engine_.StepFrames(30);
  auto tipShows = [&](const std::string& text) {
    return gui->TipText->gameObject()->activeSelf() && gui->TipText->text() == text;
  };

  Save().AddCoinsOutsideOfStage(5);
  Tap(gui->SaveBtn->gameObject());
  Answer(std::string(core::CloudSaveGui::SaveInfo) + " [确认|返回]", "确认");
  ASSERT_TRUE(StepUntil([&] { return tipShows("上传成功"); }, 200));
  EXPECT_EQ(Holds(CloudFile("alice")), std::make_pair(305, std::string("alice")));

  PutInCloud("alice", SaveText(900, "alice"));
  Tap(gui->LoadBtn->gameObject());
  Answer(std::string(core::CloudSaveGui::LoadInfo) + " [确认|返回]", "确认");
  ASSERT_TRUE(StepUntil([&] { return tipShows("下载成功"); }, 200));
  EXPECT_EQ(Loaded(), std::make_pair(900, std::string("alice")));
  EXPECT_EQ(Holds(data_.path() / "saveData_backup"), std::make_pair(900, std::string("alice")));
  EXPECT_EQ(Next(), "<no dialog>") << "the screen's own transfers open none of the flow's dialogs";
}

}  // namespace
}  // namespace apptest
