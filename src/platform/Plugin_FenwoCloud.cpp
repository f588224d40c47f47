// The bridge's cloud-save side: the cloud calls, the login and its passive download, the answers
// of downloads and uploads, and the account flow's dialogs.
#include <utility>

#include "engine/Localization.h"
#include "platform/BridgeLog.h"
#include "platform/BridgeScreens.h"
#include "platform/Plugin_Fenwo.h"

namespace platform {
namespace {
using bridgelog::Error;
using bridgelog::Excerpt;
using bridgelog::Log;

// MessagePopup's IconType.
constexpr int kIconQuestion = 1;
constexpr int kIconAlert = 2;
// Every dialog of the flow opens this long after it falls due.
constexpr double kDialogDelay = 1.0;

std::string Text(const char* key) {
  return engine::Localization::GetText(key);
}

std::string Shown(const std::optional<std::string>& id) {
  return id ? *id : "null";
}

// Two empty ids (none or "") count as the same.
bool SameAccount(const std::optional<std::string>& a, const std::optional<std::string>& b) {
  return a.value_or("") == b.value_or("");
}

// The player id of a save that belongs to nobody yet: "none" in a fresh save, empty in old ones.
bool Unowned(const std::optional<std::string>& id) {
  return !id || id->empty() || *id == "none";
}
}  // namespace

// ---- the state the rules look at ----

std::optional<std::string> Plugin_Fenwo::SaveOwner() {
  IBridgeCloudHost* host = CloudHost();
  return host ? host->LocalSaveOwner() : std::nullopt;
}

std::string Plugin_Fenwo::Accounts() {
  return "uid: " + Shown(uid) + "  save UID: " + Shown(SaveOwner());
}

bool Plugin_Fenwo::LocalSaveIsTheAccounts() {
  IBridgeCloudHost* host = CloudHost();
  return host && host->HasLocalSaveData() && SameAccount(host->LocalSaveOwner(), uid);
}

std::optional<std::string> Plugin_Fenwo::Account() const {
  // An id that cannot be told from a save of nobody would make every fresh save the account's.
  if (Unowned(uid)) return std::nullopt;
  return uid;
}

// ---- calls to the Java layer ----

void Plugin_Fenwo::Exit(bool) {
  if (!isLoginCloudSave) {
    Exit();
    return;
  }
  Log("tagCloudSave : Exit  " + Accounts());
  Pop3_1Cor();
}

void Plugin_Fenwo::DoAndroidCloudSave(const std::string& fileName, const std::string& version,
                                      const std::vector<std::uint8_t>& backdata) {
  Log("tagCloudSave : DoAndroidCloudSave  " + Accounts());
  // An empty copy would replace the account's cloud save with nothing.
  if (backdata.empty()) {
    Error("DoAndroidCloudSave: there is no local save to upload; refused");
  } else if (!_plugin) {
    Error("DoAndroidCloudSave: no publisher layer");
  } else if (Call("doAndroidCloudSave",
                  [&](PublisherActivity& java) { java.doAndroidCloudSave(fileName, version, backdata); })) {
    return;
  }
  StartTask(RefusedUploadCor());
}

engine::Task Plugin_Fenwo::RefusedUploadCor() {
  // Answered as the layer would, after the caller has finished with its own popup.
  co_await engine::Frames(1);
  SaveFailedKorvuCallBack("refused");
}

bool Plugin_Fenwo::DoAndroidCloudLoad(const std::string& fileName) {
  Log("tagCloudSave : DoAndroidCloudLoad  " + Accounts());
  if (!_plugin) {
    Error("DoAndroidCloudLoad: no publisher layer");
    return false;
  }
  return Call("doAndroidCloudLoad", [&](PublisherActivity& java) { java.doAndroidCloudLoad(fileName); });
}

// ---- the login and the passive download ----

void Plugin_Fenwo::CloudLoginKorvuCallBack(const std::string&) {
  Log("tagCloudSave : CloudLoginKorvuCallBack  " + Accounts());
  isLoginCloudSave = true;
  IBridgeCloudHost* host = CloudHost();
  if (!host || !host->IsMainMenuReady()) {
    hasDelayEvent = true;
    return;
  }
  PassiveLoad();
}

void Plugin_Fenwo::ExchangeLoginAccount(const std::string& UID) {
  uid = UID;
  Log("tagCloudSave : ExchangeLoginAccount  " + Accounts());
  CloudLoginKorvuCallBack("");
}

void Plugin_Fenwo::PassiveLoad() {
  hasDelayEvent = false;
  isPassiveLoad = true;
  Log("tagCloudSave : ||  ####--  云存   -- #### 开启被动下载  ");
  // Every stop before the download is asked for clears the flag: an answer to some other
  // request must not be taken for this one's.
  IBridgeCloudHost* host = CloudHost();
  if (!host || !host->HasSaveFacade()) {
    isPassiveLoad = false;
    Error("此时SaveManager 还未加载出来");
    return;
  }
  if (!Account()) {
    isPassiveLoad = false;
    Log("tagCloudSave : no account id yet; nothing is decided  " + Accounts());
    return;
  }
  const bool local = host->HasLocalSaveData();
  if (local && SameAccount(host->LocalSaveOwner(), uid)) {
    isPassiveLoad = false;
    Log("tagCloudSave : the local save is the account's own; nothing is downloaded  " + Accounts());
    return;
  }
  Log(local ? "tagCloudSave : the local save belongs to another account; downloading  " + Accounts()
            : "tagCloudSave : there is no local save; downloading  " + Accounts());
  if (!DoAndroidCloudLoad(cs_fileName)) isPassiveLoad = false;
}

// ---- the answers ----

void Plugin_Fenwo::LoadSuccessKorvuCallBack(const std::string& para) {
  Log("tagCloudSave : LoadSuccessKorvuCallBack  " + Accounts());
  if (std::exchange(isPassiveLoad, false)) {
    if (!Account()) {
      Log("tagCloudSave : the account id is gone; the passive download is dropped");
      return;
    }
    if (!LocalSaveIsTheAccounts()) {
      Pop2_1Cor(std::make_shared<const std::string>(para));
      return;
    }
  }
  IBridgeCloudHost* host = CloudHost();
  if (!host) {
    Error("LoadSuccessKorvuCallBack: no save to put the download in");
    return;
  }
  // The tip follows the adoption: a refused download is reported as the failure it is.
  if (host->RefreshLocalData(
          para, [this] { CheckDataFileCallBack(); }, false)) {
    host->ReLoadArchives();
    host->ShowSuccessTipText(true);
  }
  host->ResetTansStatus();
}

void Plugin_Fenwo::LoadFailedKorvuCallBack(const std::string& para) {
  Log("tagCloudSave : LoadFailedKorvuCallBack " + Excerpt(para) + "  " + Accounts());
  IBridgeCloudHost* host = CloudHost();
  if (std::exchange(isPassiveLoad, false) && host) {
    if (const auto account = Account(); !account)
      Log("tagCloudSave : the account id is gone; nothing is decided");
    else if (para == "-1002")
      NoCloudCopy(*host, *account);
  }
  if (host) host->ResetTansStatus();
  PopLoadOrSaveFailured("Load");
}

void Plugin_Fenwo::NoCloudCopy(IBridgeCloudHost& host, const std::string& account) {
  const auto owner = host.LocalSaveOwner();
  if (host.HasLocalSaveData() && !SameAccount(owner, account)) {
    Log("tagCloudSave : the account has no cloud copy and the local save is not its own  " + Accounts());
    if (Unowned(owner))
      host.SetLocalSaveOwner(account);
    else
      StartAnew(host, account);
  }
  if (!host.HasLocalSaveData()) Log("被动上传下载    本地无存档  --- 开始新游戏");
}

void Plugin_Fenwo::SaveSuccessKorvuCallBack(const std::string&) {
  const bool passive = std::exchange(isPassiveSave, false);
  Log("tagCloudSave : SaveSuccessKorvuCallBack  " + Accounts());
  if (passive) PopLoadOrSaveSuccess("Save");
  if (IBridgeCloudHost* host = CloudHost()) {
    host->ResetTansStatus();
    host->ShowSuccessTipText(false);
  }
}

void Plugin_Fenwo::SaveFailedKorvuCallBack(const std::string& para) {
  const bool passive = std::exchange(isPassiveSave, false);
  if (passive) PopLoadOrSaveFailured("Save");
  Log("tagCloudSave : SaveFailedKorvuCallBack " + Excerpt(para) + "  " + Accounts());
  if (IBridgeCloudHost* host = CloudHost()) {
    host->ResetTansStatus();
    // The exit's upload has its own dialog; the screen's says it in its popup.
    if (!passive) host->ShowUploadFailed();
  }
}

void Plugin_Fenwo::CheckDataFileCallBack() {
  Log("tagCloudSave : CheckDataFileCallBack, the downloaded save did not pass its check  " + Accounts());
  PopLoadOrSaveFailured("Load");
}

// ---- what the dialogs do ----

void Plugin_Fenwo::StartAnew(IBridgeCloudHost& host, const std::string& account) {
  if (!host.StartAnew(account)) {
    Error("tagCloudSave : the local save could not be kept aside; it stays  " + Accounts());
    return;
  }
  host.ReLoadArchives();
  ReopenMainMenu();
  Log("tagCloudSave : the local save starts anew for the account  " + Accounts());
}

void Plugin_Fenwo::ReopenMainMenu() {
  if (!BridgeScreens::reopenMainMenu || !BridgeScreens::reopenMainMenu())
    Log("tagCloudSave : no main menu to show again");
}

void Plugin_Fenwo::UploadOnExit() {
  isPassiveSave = true;
  IBridgeCloudHost* host = CloudHost();
  DoAndroidCloudSave(cs_fileName, cs_version,
                     host ? host->LocalDataConvertToByteArray() : std::vector<std::uint8_t>{});
}

// ---- the dialogs ----

engine::TaskHandle Plugin_Fenwo::StartDialog(const char* task, int icon, std::string message,
                                             std::vector<std::string> buttons,
                                             std::function<void(int)> pressed,
                                             std::function<void()> notShown) {
  return StartTask(
      DialogCor(task, icon, std::move(message), std::move(buttons), std::move(pressed), std::move(notShown)));
}

engine::Task Plugin_Fenwo::DialogCor(std::string task, int icon, std::string message,
                                     std::vector<std::string> buttons, std::function<void(int)> pressed,
                                     std::function<void()> notShown) {
  co_await engine::Seconds(kDialogDelay);
  IBridgeCloudHost* host = CloudHost();
  if (host && host->ShowPopupMessage(icon, message, buttons, std::move(pressed))) co_return;
  Log("tagCloudSave : ||  ####--  云存   -- #### MenuController 尚未启动   ---  " + task);
  if (notShown) notShown();
}

void Plugin_Fenwo::Pop2_1Cor(std::shared_ptr<const std::string> cloudData) {
  engine::Ref<Plugin_Fenwo> self(this);
  StartDialog(
      "Pop2_1Cor", kIconQuestion, Text("CloudSave.Popup.DownloadOffer"),
      {Text("CloudSave.Popup.DownloadOffer.Download"), Text("CloudSave.Popup.DownloadOffer.StartAnew")},
      [self, cloudData](int button) {
        Plugin_Fenwo* bridge = self.get();
        if (!bridge) return;
        if (button == 0) bridge->Pop2_2Cor(cloudData);
        if (button == 1) bridge->Pop2_6Cor(cloudData);
      });
}

void Plugin_Fenwo::Pop2_2Cor(std::shared_ptr<const std::string> cloudData) {
  ConfirmOffer("Pop2_2Cor", "CloudSave.Popup.DownloadConfirm", std::move(cloudData),
               &Plugin_Fenwo::AdoptOffered);
}

void Plugin_Fenwo::Pop2_6Cor(std::shared_ptr<const std::string> cloudData) {
  ConfirmOffer("Pop2_6Cor", "CloudSave.Popup.StartAnewConfirm", std::move(cloudData),
               &Plugin_Fenwo::StartAnewOffered);
}

void Plugin_Fenwo::ConfirmOffer(const char* task, const char* messageKey,
                                std::shared_ptr<const std::string> cloudData, Confirmed confirmed) {
  engine::Ref<Plugin_Fenwo> self(this);
  StartDialog(task, kIconAlert, Text(messageKey), {Text("CloudSave.Popup.Confirm"), Text("Generic.Back")},
              [self, cloudData, confirmed](int button) {
                Plugin_Fenwo* bridge = self.get();
                IBridgeCloudHost* host = CloudHost();
                if (!bridge || !host) return;
                if (button == 1) bridge->Pop2_1Cor(cloudData);
                if (button != 0) return;
                if (const auto account = bridge->Account())
                  (bridge->*confirmed)(*host, *account, *cloudData);
                else
                  Log("tagCloudSave : the account id is gone; nothing is decided");
              });
}

void Plugin_Fenwo::AdoptOffered(IBridgeCloudHost& host, const std::string&, const std::string& cloudData) {
  // Whatever the local save was, it is kept: it belongs to another account or to nobody, and the
  // player may want it back.
  if (!host.RefreshLocalData(
          cloudData, [this] { CheckDataFileCallBack(); }, true))
    return;
  host.ReLoadArchives();
  ReopenMainMenu();
  Log("tagCloudSave : the account's cloud save replaced the local one  " + Accounts());
}

void Plugin_Fenwo::StartAnewOffered(IBridgeCloudHost& host, const std::string& account, const std::string&) {
  if (Unowned(host.LocalSaveOwner()))
    host.SetLocalSaveOwner(account);
  else
    StartAnew(host, account);
}

void Plugin_Fenwo::Pop3_1Cor() {
  engine::Ref<Plugin_Fenwo> self(this);
  StartDialog(
      "Pop3_1Cor", kIconQuestion, Text("CloudSave.Popup.ExitOffer"),
      {Text("CloudSave.Popup.ExitOffer.Exit"), Text("CloudSave.Popup.ExitOffer.Upload")},
      [self](int button) {
        Plugin_Fenwo* bridge = self.get();
        if (!bridge) return;
        if (button == 0) bridge->Exit();
        if (button == 1) bridge->UploadOnExit();
      },
      // A player who asked to leave is not kept in the game by a dialog that cannot be shown.
      [self] {
        if (Plugin_Fenwo* bridge = self.get()) bridge->Exit();
      });
}

std::string Plugin_Fenwo::LoadOrSaveText(const std::string& type, bool success) {
  if (type == "Load") return Text(success ? "CloudSave.Popup.LoadSuccess" : "CloudSave.Popup.LoadFailed");
  if (type == "Save") return Text(success ? "CloudSave.Popup.SaveSuccess" : "CloudSave.Popup.SaveFailed");
  return Text(success ? "CloudSave.Popup.Success" : "CloudSave.Popup.Failed");
}

void Plugin_Fenwo::PopLoadOrSaveSuccess(const std::string& type) {
  engine::Ref<Plugin_Fenwo> self(this);
  StartDialog("PopLoadOrSaveSuccess", kIconQuestion, LoadOrSaveText(type, true), {Text("Popup.Generic.Ok")},
              [self, type](int) {
                // The upload that the exit offered is done: now the game leaves.
                if (Plugin_Fenwo* bridge = self.get(); bridge && type == "Save") bridge->Exit();
              });
}

void Plugin_Fenwo::PopLoadOrSaveFailured(const std::string& type) {
  // Download failures in a burst (a refused text, then the screen's reset) share one dialog.
  if (type == "Load" && !popLoadFailured_.expired()) return;
  auto dialog = StartDialog("PopLoadOrSaveFailured", kIconQuestion, LoadOrSaveText(type, false),
                            {Text("Popup.Generic.Ok")}, [](int) {});
  if (type == "Load") popLoadFailured_ = dialog;
}

}  // namespace platform
