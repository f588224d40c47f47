// The cloud-save screen in the menu rig, on the real bridge, the desktop publisher layer and a
// real save store: what each button asks, what each answer shows, and when.
#include <gtest/gtest.h>

#include "core/cloud/CloudBridgeHost.h"
#include "core/cloud/CloudSaveCheck.h"
#include "core/cloud/CloudSaveGui.h"
#include "core/cloud/ConflictPopup.h"
#include "core/levels/FileManager.h"
#include "core/save/FixKeyEncryptor.h"
#include "core/save/SaveDatabase.h"
#include "core/save/SaveManager.h"
#include "core/save/SaveSerializer.h"
#include "core/scenes/MenuController.h"
#include "core/ui/MenuFixture.h"
#include "core/ui/MessagePopup.h"
#include "engine/AtomicFile.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "platform/Plugin_Fenwo.h"
#include "platform/standin/DesktopPublisherActivity.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {
using core::CloudSaveGui;
using core::MessagePopup;
using platform::DesktopPublisherActivity;
using platform::Plugin_Fenwo;

// Frames the layer takes to answer. It is long enough for a popup to close and another button to
// be pressed while a transfer is still under way, and the waits below are sized from it.
constexpr int kAnswerFrames = 40;

// Builds the menu with one panel manager for screens and one for popups, then opens the cloud
// screen. Each test starts with the login done, the screen open and no transfer running.
class CloudSaveGuiTest : public menutest::MenuFixture {
 protected:
  void SetUp() override {
    // The data folder is shared by the whole process, so the old one is remembered here and put
    // back in TearDown. The settings are reloaded after each change of folder, so that they belong
    // to the folder in use.
    savedData_ = engine::AppPaths::DataFolder();
    engine::AppPaths::SetDataFolder(data_.path());
    engine::Settings::Reload();
    engine::Settings::SetString("Publisher.PlayerUid", "alice");
    engine::Settings::SetInt("Publisher.AnswerFrames", kAnswerFrames);
    MenuFixture::SetUp();
    platform::PublisherActivity::SetInstance(nullptr);
    core::CloudBridgeHost::Install();
    store_.emplace(core::SaveDatabase::Options{std::chrono::hours(1)});
    facade_ = engine::GameObject::Create("save")->AddComponent<core::SaveManager>();
    facade_->Init(&*store_, nullptr);
    bridge_ = Plugin_Fenwo::CreateObject()->GetComponent<Plugin_Fenwo>();
    layer_ = std::dynamic_pointer_cast<DesktopPublisherActivity>(platform::PublisherActivity::getInstance());
    // The main menu's scene root as far as the bridge looks at it: its menu system, and whether
    // it has made its managers yet.
    auto* rootObject = engine::GameObject::Create("MenuController");
    // Switched off before the controller is added. The two fields the bridge looks at are filled
    // in by hand further down.
    rootObject->SetActive(false);
    menuRoot_ = rootObject->AddComponent<core::MenuController>();
    // The login has to finish while the controller has no menu system and engineStart is unset.
    // With the menu ready, a login starts a download at once, and that transfer would run into the
    // tests.
    engine_.StepFrames(DesktopPublisherActivity::loginFrames + 2);  // the layer's own login
    ASSERT_EQ(bridge_->uid, "alice");
    EXPECT_TRUE(bridge_->hasDelayEvent) << "the main menu was not ready";

    // Screens and popups get separate managers, so a popup can be open above the cloud screen
    // while that screen remains the open one in its own layer.
    nlohmann::ordered_json rig = {{"template", "rigs/MenuRoot"}};
    rig["patch"]["GuiCanvas/GuiLayer"]["components"] = nlohmann::ordered_json::array(
        {{{"type", "PanelManager"}, {"screenPrefabs", {"panels/CloudSaveGui"}}}});
    rig["patch"]["PopupCanvas/PopupLayer"]["components"] = nlohmann::ordered_json::array(
        {{{"type", "PanelManager"}, {"screenPrefabs", {"popups/MessagePopup", "popups/ConflictPopup"}}}});
    root_ = engine::Layouts::Build(rig, nullptr, "cloud menu");
    ASSERT_NE(root_, nullptr);
    menu_ = root_->GetComponent<core::MenuSystem>();
    menuRoot_->menuSystem = menu_;
    menuRoot_->engineStart = true;
    engine_.Step();
    gui_ = dynamic_cast<CloudSaveGui*>(Gui().InstanceOf("panels/CloudSaveGui"));
    ASSERT_NE(gui_, nullptr);
    ASSERT_EQ(CloudSaveGui::Instance(), gui_) << "the screen is the instance from its creation";
    Gui().OpenPanel("panels/CloudSaveGui", std::nullopt, 0);
    ASSERT_TRUE(StepUntil([&] { return Gui().CurrentlyOpen() == gui_; }));
    Steps(20);
  }
  void TearDown() override {
    Plugin_Fenwo::SetCloudHost(nullptr);
    platform::PublisherActivity::SetInstance(nullptr);
    // The objects go before the store that the facade points to, and the folder is restored only
    // after the store is gone.
    engine::SceneManager::Shutdown();
    store_.reset();
    engine::AppPaths::SetDataFolder(savedData_);
    engine::Settings::Reload();
  }

  // Gives null when nothing is open, when the open popup is of another type, or when it has not
  // received its data. A result that is not null can therefore be read without checking
  // messageData again.
  MessagePopup* Message() {
    auto* popup = dynamic_cast<MessagePopup*>(Popups().CurrentlyOpen());
    return popup && popup->messageData ? popup : nullptr;
  }
  // Waits for the message popup and answers it with the button of that text.
  std::string Answer(const std::string& button) {
    // Failures come back as text in angle brackets, so the caller's comparison fails and prints
    // what went wrong.
    if (!StepUntil([&] { return Message() != nullptr; })) return "<no popup>";
    Steps(20);
    MessagePopup* popup = Message();
    const auto& texts = popup->messageData->buttonTexts;
    const auto it = std::find(texts.begin(), texts.end(), button);
    if (it == texts.end()) return "<no button " + button + ">";
    // Copied before the click, since the click closes the popup and its data need not outlive
    // that.
    const std::string message = popup->messageData->message;
    // Buttons are addressed by index, which is the position of the text in the list.
    popup->ButtonClicked(static_cast<int32_t>(it - texts.begin()));
    // Waits until the popup has gone, so that a following Answer cannot pick up the same message
    // again.
    StepUntil([&] { return Popups().CurrentlyOpen() == nullptr; });
    return message;
  }
  void Press(engine::Ref<engine::UIButton>& button) { Click(button->gameObject()); }
  static std::string SaveFileText(int coins) {
    core::SaveData save = core::SaveData::CreateEmpty();
    save.Player().coins = coins;
    return *core::FixKeyEncryptor::Encrypt(core::SaveSerializer::Serialize(save));
  }
  void PutInCloud(const std::string& text) {
    std::filesystem::create_directories(layer_->CloudFile("brq").parent_path());
    // A failed ASSERT leaves only this helper, and the calling test goes on with the failure
    // recorded.
    ASSERT_TRUE(engine::AtomicFile::Write(layer_->CloudFile("brq"), text));
  }
  // Answers -1 both for a missing file and for text that is not a readable save, so neither can
  // pass for a coin count.
  static int CoinsOf(const std::optional<std::string>& file) {
    auto save = file ? core::CloudSaveCheck::ReadSaveFileText(*file) : std::nullopt;
    return save ? save->Player().coins : -1;
  }
  bool TipShows(const std::string& text) {
    // Both parts are needed: a hidden label may still hold the text it showed last.
    return gui_->TipText->gameObject()->activeSelf() && gui_->TipText->text() == text;
  }

  testsupport::TempFolder data_;
  std::filesystem::path savedData_;
  std::optional<core::SaveDatabase> store_;
  core::SaveManager* facade_ = nullptr;
  Plugin_Fenwo* bridge_ = nullptr;
  std::shared_ptr<DesktopPublisherActivity> layer_;
  CloudSaveGui* gui_ = nullptr;
  core::MenuController* menuRoot_ = nullptr;
};

TEST_F(CloudSaveGuiTest, WithoutAnAccountBothButtonsShowTheLoginFailure) {
  // A missing id, "none" and an empty id all count as no account. Each is tried with both buttons,
  // which makes six popups.
  for (std::optional<std::string> uid :
       {std::optional<std::string>(), std::optional<std::string>("none"), std::optional<std::string>("")}) {
    bridge_->uid = uid;
    for (auto* button : {&gui_->LoadBtn, &gui_->SaveBtn}) {
      // A new capture for each press, so a line logged for one button cannot satisfy the check for
      // the next.
      testsupport::LogCapture log;
      Press(*button);
      EXPECT_EQ(Answer("好的"), "云存账号登录失败，请登录后重试");
      EXPECT_TRUE(log.Contains("用户云存账号登录失败弹窗"));
      EXPECT_FALSE(log.Contains("DoAndroidCloud")) << "the bridge is not asked";
      EXPECT_FALSE(gui_->isLoading || gui_->isSaving);
    }
  }
}

TEST_F(CloudSaveGuiTest, AConfirmedDownloadFlashesThenAdoptsAndShowsItsTip) {
  PutInCloud(SaveFileText(500));
  Press(gui_->LoadBtn);
  // Going back closes the question without starting anything, so neither the flag nor the flashing
  // may change.
  EXPECT_EQ(Answer("返回"), CloudSaveGui::LoadInfo);
  EXPECT_FALSE(gui_->isLoading);
  EXPECT_FALSE(gui_->LoadFillImg->isFlashing);

  Press(gui_->LoadBtn);
  ASSERT_TRUE(StepUntil([&] { return Message() != nullptr; }));
  Steps(20);
  // Clicked directly instead of through Answer, which steps frames until the popup has closed. The
  // flag and the flashing have to be seen right after the click.
  Message()->ButtonClicked(0);  // "确认"
  EXPECT_TRUE(gui_->isLoading);
  EXPECT_TRUE(gui_->LoadFillImg->isFlashing);
  // The popup must be gone within 20 frames. The answer takes 40, so the press on the other button
  // below still falls inside the running download.
  ASSERT_TRUE(StepUntil([&] { return Popups().CurrentlyOpen() == nullptr; }, kAnswerFrames / 2));
  {
    testsupport::LogCapture log;
    Press(gui_->SaveBtn);
    EXPECT_TRUE(log.Contains("######正在进行上传或下载操作 ， 该操作无效，请等待后重试"));
  }
  // Allows the 40 frames of the answer and 30 more for reading and adopting the save.
  ASSERT_TRUE(StepUntil([&] { return !gui_->isLoading; }, kAnswerFrames + 30));
  EXPECT_EQ(facade_->GetTotalCollectedCoins(), 500) << "adopted and read again";
  EXPECT_FALSE(TipShows("下载成功")) << "the tip waits 0.2 s";
  // Twenty frames are a third of a second at sixty a second, enough for the 0.2 s delay.
  ASSERT_TRUE(StepUntil([&] { return TipShows("下载成功"); }, 20));
  // Four seconds at sixty frames each. With the 90 frames allowed below, the tip has to last
  // between 4 and about 5.5 seconds.
  Steps(60 * 4);
  EXPECT_TRUE(TipShows("下载成功"));
  EXPECT_TRUE(gui_->LoadFillImg->isFlashing) << "the fill flashes on for five seconds";
  ASSERT_TRUE(StepUntil([&] { return !gui_->TipText->gameObject()->activeSelf(); }, 90));
  ASSERT_TRUE(StepUntil([&] { return !gui_->LoadFillImg->isFlashing; }, 30));
  // However far the last flash had got, the image ends up full.
  EXPECT_EQ(gui_->LoadFillImg->img()->fillAmount, 1.0f);
}

TEST_F(CloudSaveGuiTest, AnUploadCarriesTheCoinsJustChangedAndShowsItsTip) {
  // The writer's interval is an hour, so the 57 expected in the cloud, 50 plus these 7, shows that
  // the upload does not rely on the file as last written.
  facade_->AddCoinsOutsideOfStage(7);  // queued for the writer, not yet written
  Press(gui_->SaveBtn);
  ASSERT_TRUE(StepUntil([&] { return Message() != nullptr; }));
  EXPECT_EQ(Message()->messageData->message, CloudSaveGui::SaveInfo);
  Steps(20);
  Message()->ButtonClicked(0);
  EXPECT_TRUE(gui_->isSaving);
  EXPECT_TRUE(gui_->SaveFillImg->isFlashing);
  ASSERT_TRUE(StepUntil([&] { return TipShows("上传成功"); }, kAnswerFrames + 60));
  EXPECT_FALSE(gui_->isSaving);
  EXPECT_EQ(CoinsOf(engine::AtomicFile::Read(layer_->CloudFile("brq"))), 57);
}

TEST_F(CloudSaveGuiTest, GarbageFromTheCloudChangesNothingAndIsShownAsAFailure) {
  facade_->AddCoinsOutsideOfStage(5);
  // Written out first, so that the bytes compared later already hold the 55 coins.
  store_->Flush();
  const std::string before = *engine::AtomicFile::Read(core::FileManager::LocalSaveFile());
  PutInCloud("certainly not a save");
  Press(gui_->LoadBtn);
  ASSERT_TRUE(StepUntil([&] { return Message() != nullptr; }));
  Steps(20);
  Message()->ButtonClicked(0);
  ASSERT_TRUE(StepUntil([&] { return !gui_->isLoading; }, kAnswerFrames + 30));
  EXPECT_EQ(Answer("确定"), "下载失败");
  EXPECT_EQ(*engine::AtomicFile::Read(core::FileManager::LocalSaveFile()), before);
  EXPECT_EQ(facade_->GetTotalCollectedCoins(), 55);
  Steps(60 * 6);
  EXPECT_FALSE(gui_->TipText->gameObject()->activeSelf()) << "no success tip for a failure";
}

TEST_F(CloudSaveGuiTest, AFailedTransferResetsTheScreenAndSaysSo) {
  // Scripts a failing answer for the save. The download further down needs no script, because an
  // account without a cloud copy fails by itself.
  layer_->script.saves.push_back({.fail = true, .code = "-1003"});
  Press(gui_->SaveBtn);
  ASSERT_TRUE(StepUntil([&] { return Message() != nullptr; }));
  Steps(20);
  Message()->ButtonClicked(0);
  // The confirmation has to close first, or Answer would find that popup and look for its button
  // there.
  StepUntil([&] { return Popups().CurrentlyOpen() == nullptr; });
  EXPECT_EQ(Answer("好的"), "存档上传/下载似乎问题，请检查网络情况后重试");
  EXPECT_FALSE(gui_->isSaving);

  Press(gui_->LoadBtn);  // the account has no cloud copy yet
  ASSERT_TRUE(StepUntil([&] { return Message() != nullptr; }));
  Steps(20);
  Message()->ButtonClicked(0);
  StepUntil([&] { return Popups().CurrentlyOpen() == nullptr; });
  // A failed download has its own message and button, different from those of the failed upload
  // above.
  EXPECT_EQ(Answer("确定"), "下载失败");
  EXPECT_FALSE(gui_->isLoading);
}

TEST_F(CloudSaveGuiTest, OpeningAndClosingResetTheTransfer) {
  // Set by hand, with no transfer behind it, so only the closing of the screen can clear it.
  gui_->isLoading = true;
  gui_->LoadFillImg->FlashMode();
  testsupport::LogCapture log;
  Gui().CloseCurrent();
  ASSERT_TRUE(StepUntil([&] { return Gui().CurrentlyOpen() == nullptr; }));
  EXPECT_TRUE(log.Contains("CloudSaveGui 关闭了"));
  EXPECT_TRUE(log.Contains("重置传输状态UI"));
  EXPECT_FALSE(gui_->isLoading);
  Gui().OpenPanel("panels/CloudSaveGui", std::nullopt, 0);
  ASSERT_TRUE(StepUntil([&] { return Gui().CurrentlyOpen() == gui_; }));
  EXPECT_TRUE(log.Contains("CloudSaveGui 打开了"));
  EXPECT_FALSE(gui_->LoadFillImg->isFlashing) << "a closed screen's flashing ended with it";
  // FlashMode starts no second task while one is running, so closing must leave the image in a
  // state from which flashing can begin again.
  gui_->LoadFillImg->FlashMode();
  EXPECT_TRUE(gui_->LoadFillImg->isFlashing) << "and starts again";
}

TEST_F(CloudSaveGuiTest, ALoginWithTheMainMenuReadyDownloadsAtOnce) {
  testsupport::LogCapture log;
  // In SetUp the same login had to wait for the menu. Here the controller is ready, so nothing is
  // put off and the download counts as passive, since no button was pressed.
  bridge_->CloudLoginKorvuCallBack("");
  EXPECT_FALSE(bridge_->hasDelayEvent);
  EXPECT_TRUE(bridge_->isPassiveLoad);
  EXPECT_TRUE(log.Contains("DoAndroidCloudLoad"));
}

TEST_F(CloudSaveGuiTest, TheConflictPopupSetsTheTwoSavesSideBySideAndAnswersOnce) {
  core::SaveData local = core::SaveData::CreateEmpty(), remote = core::SaveData::CreateEmpty();
  // An empty save already owns one character, so adding one makes the remote side show 2 against
  // 1.
  remote.OwnedCharacters().push_back({core::CharacterId::Rat});
  remote.DailyChallenge().totalTries = 12;
  std::vector<core::ConflictPopup::Result> answers;
  core::HandOffTable table;
  table[core::ConflictPopup::localSaveKey] = local;
  table[core::ConflictPopup::remoteSaveKey] = remote;
  table[core::ConflictPopup::callbackKey] =
      core::ConflictPopup::Callback([&](core::ConflictPopup::Result r) { answers.push_back(r); });
  Popups().OpenPanel("popups/ConflictPopup", table, 0);
  auto* popup = dynamic_cast<core::ConflictPopup*>(Popups().InstanceOf("popups/ConflictPopup"));
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(StepUntil([&] { return Popups().CurrentlyOpen() == popup; }));
  Steps(20);
  EXPECT_EQ(popup->localSaveInfo.charactersText->text(), "1");
  EXPECT_EQ(popup->remoteSaveInfo.charactersText->text(), "2");
  EXPECT_EQ(popup->remoteSaveInfo.triesText->text(), "12");
  EXPECT_EQ(popup->localSaveInfo.starsText->text(), "0");
  Click(Find(popup->gameObject(), "Window/KeepRemote"));
  ASSERT_TRUE(StepUntil([&] { return Popups().CurrentlyOpen() == nullptr; }));
  // Called directly, as a late press would be, after the popup has handed over its answer.
  popup->ButtonKeepLocal();  // closed: its callback is a no-op again
  // Comparing the whole list checks the choice and also that it was reported once.
  EXPECT_EQ(answers, std::vector<core::ConflictPopup::Result>{core::ConflictPopup::Result::KeepRemote});
}

}  // namespace
