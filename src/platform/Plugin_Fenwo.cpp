#include "platform/Plugin_Fenwo.h"

#include <any>
#include <nlohmann/json.hpp>

#include "core/logging/Logger.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"

namespace platform {
namespace {
constexpr std::string_view kLogTag = "Plugin_Fenwo";
constexpr int kIconQuestion = 1;  // MessagePopup's IconType Question

engine::Ref<Plugin_Fenwo>& Cached() {
  static engine::Ref<Plugin_Fenwo> cached;
  return cached;
}

std::shared_ptr<IBridgeCloudHost>& Host() {
  static std::shared_ptr<IBridgeCloudHost> host;
  return host;
}

void Log(const std::string& text) {
  core::PlatformLog::Info(kLogTag, text);
}

std::string Shown(const std::optional<std::string>& id) {
  return id ? *id : "null";
}

// Two empty ids (none or "") count as the same.
bool SameAccount(const std::optional<std::string>& a, const std::optional<std::string>& b) {
  return a.value_or("") == b.value_or("");
}
}  // namespace

Plugin_Fenwo* Plugin_Fenwo::Instance() {
  if (Plugin_Fenwo* live = Cached().get()) return live;
  Plugin_Fenwo* found = engine::SceneManager::FindObjectOfType<Plugin_Fenwo>(true);
  Cached() = found;
  return found;
}

engine::GameObject* Plugin_Fenwo::CreateObject() {
  auto* object = engine::GameObject::Create(PublisherActivity::gameObjectName);
  object->AddComponent<Plugin_Fenwo>();
  return object;
}

void Plugin_Fenwo::SetCloudHost(std::shared_ptr<IBridgeCloudHost> host) {
  Host() = std::move(host);
}

IBridgeCloudHost* Plugin_Fenwo::CloudHost() {
  return Host().get();
}

void Plugin_Fenwo::Awake() {
  Receiver("LoginCallBack", &Plugin_Fenwo::LoginCallBack);
  Receiver("CloudLoginKorvuCallBack", &Plugin_Fenwo::CloudLoginKorvuCallBack);
  Receiver("LoadSuccessKorvuCallBack", &Plugin_Fenwo::LoadSuccessKorvuCallBack);
  Receiver("LoadFailedKorvuCallBack", &Plugin_Fenwo::LoadFailedKorvuCallBack);
  Receiver("SaveSuccessKorvuCallBack", &Plugin_Fenwo::SaveSuccessKorvuCallBack);
  Receiver("SaveFailedKorvuCallBack", &Plugin_Fenwo::SaveFailedKorvuCallBack);
  _plugin = PublisherActivity::getInstance();
  if (!_plugin) {
    core::PlatformLog::Error(kLogTag, "the publisher's activity is not there; the bridge stays unconnected");
    return;
  }
  if (gameObject() && !gameObject()->parent()) engine::GameObject::DontDestroyOnLoad(gameObject());
}

void Plugin_Fenwo::Receiver(const std::string& name, void (Plugin_Fenwo::*receiver)(const std::string&)) {
  OnMessage(name, [this, name, receiver](const std::any& value) {
    const auto* text = std::any_cast<std::string>(&value);
    if (!text) {
      core::Logger::LogWarning("Plugin_Fenwo: " + name + " called without a text; ignored");
      return;
    }
    (this->*receiver)(*text);
  });
}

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

void Plugin_Fenwo::DoAndroidCloudSave(const std::string& fileName, const std::string& version,
                                      const std::vector<std::uint8_t>& backdata) {
  Log("tagCloudSave : DoAndroidCloudSave  " + Accounts());
  if (!_plugin) {
    core::PlatformLog::Error(kLogTag, "DoAndroidCloudSave: no publisher layer");
    return;
  }
  _plugin->doAndroidCloudSave(fileName, version, backdata);
}

void Plugin_Fenwo::DoAndroidCloudLoad(const std::string& fileName) {
  Log("tagCloudSave : DoAndroidCloudLoad  " + Accounts());
  if (!_plugin) {
    core::PlatformLog::Error(kLogTag, "DoAndroidCloudLoad: no publisher layer");
    return;
  }
  _plugin->doAndroidCloudLoad(fileName);
}

void Plugin_Fenwo::PassiveLoad() {
  hasDelayEvent = false;
  isPassiveLoad = true;
  Log("tagCloudSave : ||  ####--  云存   -- #### 开启被动下载  ");
  IBridgeCloudHost* host = CloudHost();
  if (!host || !host->HasSaveFacade()) {
    core::PlatformLog::Error(kLogTag, "此时SaveManager 还未加载出来");
    return;
  }
  const bool local = host->HasLocalSaveData();
  if (local && SameAccount(host->LocalSaveOwner(), uid)) {
    Log("tagCloudSave : the local save is the account's own; nothing is downloaded  " + Accounts());
    return;
  }
  Log(local ? "tagCloudSave : the local save belongs to another account; downloading  " + Accounts()
            : "tagCloudSave : there is no local save; downloading  " + Accounts());
  DoAndroidCloudLoad(cs_fileName);
}

void Plugin_Fenwo::LoginCallBack(const std::string& s) {
  Log("LoginSuccess");
  ifLogin = true;
  Log("LoginSucess -> gotInof : " + s);
  const auto login = nlohmann::json::parse(s, nullptr, false);
  if (!login.is_object() || !login.contains("PlayerUid") || !login["PlayerUid"].is_string()) {
    core::PlatformLog::Error(kLogTag,
                             "LoginCallBack: the login names no PlayerUid; the account stays as it was");
    return;
  }
  uid = login["PlayerUid"].get<std::string>();
  Log("tagCloudSave: || 安卓登录成功  UID: " + *uid);
}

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

void Plugin_Fenwo::LoadSuccessKorvuCallBack(const std::string& para) {
  Log("tagCloudSave : LoadSuccessKorvuCallBack  " + Accounts());
  if (isPassiveLoad) {
    isPassiveLoad = false;
    if (!LocalSaveIsTheAccounts()) {
      onPassiveLoadAnswered.Raise(true, para);
      return;
    }
  }
  IBridgeCloudHost* host = CloudHost();
  if (!host) {
    core::PlatformLog::Error(kLogTag, "LoadSuccessKorvuCallBack: no save to put the download in");
    return;
  }
  // The tip follows the adoption: a refused download is reported as the failure it is.
  if (host->RefreshLocalData(para, [this] { CheckDataFileCallBack(); })) {
    host->ReLoadArchives();
    host->ShowSuccessTipText(true);
  }
  host->ResetTansStatus();
}

void Plugin_Fenwo::LoadFailedKorvuCallBack(const std::string& para) {
  Log("tagCloudSave : LoadFailedKorvuCallBack " + para + "  " + Accounts());
  if (isPassiveLoad) {
    isPassiveLoad = false;
    onPassiveLoadAnswered.Raise(false, para);
    return;
  }
  if (IBridgeCloudHost* host = CloudHost()) host->ResetTansStatus();
  PopLoadFailured();
}

void Plugin_Fenwo::SaveSuccessKorvuCallBack(const std::string&) {
  Log("tagCloudSave : SaveSuccessKorvuCallBack  " + Accounts());
  if (IBridgeCloudHost* host = CloudHost()) {
    host->ResetTansStatus();
    host->ShowSuccessTipText(false);
  }
}

void Plugin_Fenwo::SaveFailedKorvuCallBack(const std::string& para) {
  Log("tagCloudSave : SaveFailedKorvuCallBack " + para + "  " + Accounts());
  if (IBridgeCloudHost* host = CloudHost()) {
    host->ResetTansStatus();
    host->ShowUploadFailed();
  }
}

void Plugin_Fenwo::CheckDataFileCallBack() {
  Log("tagCloudSave : CheckDataFileCallBack, the downloaded save did not pass its check  " + Accounts());
  PopLoadFailured();
}

void Plugin_Fenwo::PopLoadFailured() {
  StartTask(PopLoadFailuredCor());
}

engine::Task Plugin_Fenwo::PopLoadFailuredCor() {
  co_await engine::Seconds(1.0);
  IBridgeCloudHost* host = CloudHost();
  if (!host || !host->ShowPopupMessage(kIconQuestion, "下载失败", {"确定"}, [](int) {}))
    Log("tagCloudSave : ||  ####--  云存   -- #### MenuController 尚未启动   ---");
}

}  // namespace platform
