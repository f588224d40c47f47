/*
 * Runs the cloud-save screen, from a button press to the tip or alert that ends a transfer. A
 * press passes MayTransfer, Confirm asks the player, and Transfer sets the busy flag, starts the
 * flashing and calls the bridge. The flags isLoading and isSaving keep transfers from overlapping
 * until ResetTansStatus clears them, which also happens whenever the screen opens or closes.
 */
#include "core/cloud/CloudSaveGui.h"

#include "core/levels/FileManager.h"
#include "core/logging/Logger.h"
#include "core/registries/ColorType.h"
#include "core/ui/MenuSystem.h"
#include "core/ui/PanelManager.h"
#include "core/ui/UiColors.h"
#include "engine/GameObject.h"
#include "platform/Plugin_Fenwo.h"

namespace core {
namespace {
constexpr std::string_view kLogTag = "CloudSaveGui";

// The one slot behind Instance(). It is a Ref and not a raw pointer, so it reads as empty once the
// screen is gone and the next Awake can claim it.
engine::Ref<CloudSaveGui>& Live() {
  static engine::Ref<CloudSaveGui> live;
  return live;
}

void Log(const std::string& text) {
  PlatformLog::Info(kLogTag, text);
}
}  // namespace

CloudSaveGui* CloudSaveGui::Instance() {
  return Live().get();
}

// A field that does not resolve leaves its Ref as it was, which is why the other methods test each
// widget before using it.
void CloudSaveGui::Configure(const engine::LayoutFields& fields) {
  MenuPanel::Configure(fields);
  if (auto* button = fields.Get<engine::UIButton>("LoadBtn")) LoadBtn = button;
  if (auto* button = fields.Get<engine::UIButton>("SaveBtn")) SaveBtn = button;
  if (auto* fill = fields.Get<FillImgControl>("LoadFillImg")) LoadFillImg = fill;
  if (auto* fill = fields.Get<FillImgControl>("SaveFillImg")) SaveFillImg = fill;
  if (auto* text = fields.Get<engine::Text>("TipText")) TipText = text;
}

void CloudSaveGui::Awake() {
  if (!Live()) Live() = this;
  // The handlers hold a raw this, so their subscriptions are kept as members of the same screen.
  if (LoadBtn) loadClick_ = LoadBtn->onClick.Subscribe([this] { Load_onClick(); });
  if (SaveBtn) saveClick_ = SaveBtn->onClick.Subscribe([this] { Save_onClick(); });
  if (LoadFillImg) LoadFillImg->NormalMode();
  if (SaveFillImg) SaveFillImg->NormalMode();
  isLoading = false;
  isSaving = false;
  if (TipText) TipText->gameObject()->SetActive(false);
}

void CloudSaveGui::OnOpened(const PanelData& data) {
  MenuPanel::OnOpened(data);
  Log("CloudSaveGui 打开了");
  ResetTansStatus();
}

void CloudSaveGui::OnWillClose() {
  ResetTansStatus();
  Log("CloudSaveGui 关闭了");
  // A tip still showing would greet the next opening with an old transfer.
  StopTask(tipTask_);
  if (TipText) TipText->gameObject()->SetActive(false);
  MenuPanel::OnWillClose();
}

// Clears both flags without asking which transfer ended, as MayTransfer lets only one run at a
// time. The buttons accept a press again at once, although a flashing fill goes on for its linger.
void CloudSaveGui::ResetTansStatus() {
  isLoading = false;
  isSaving = false;
  if (LoadFillImg) LoadFillImg->NormalMode();
  if (SaveFillImg) SaveFillImg->NormalMode();
  Log("tagCloudSave : ||  ####--  云存   -- #### 重置传输状态UI   ");
}

bool CloudSaveGui::MayTransfer() {
  platform::Plugin_Fenwo* bridge = platform::Plugin_Fenwo::Instance();
  // The account is tested before the flags, so a press without one brings up the login popup even
  // during a transfer.
  if (!bridge || !bridge->Account()) {
    FailureUserLoginPop();
    return false;
  }
  if (isLoading || isSaving) {
    Log("######正在进行上传或下载操作 ， 该操作无效，请等待后重试");
    return false;
  }
  return true;
}

void CloudSaveGui::Load_onClick() {
  if (MayTransfer()) Confirm(LoadInfo, true);
}

void CloudSaveGui::Save_onClick() {
  if (MayTransfer()) Confirm(SaveInfo, false);
}

void CloudSaveGui::Confirm(const char* message, bool isLoad) {
  MenuSystem* menu = GetMenuSystem();
  if (!menu) {
    Logger::LogError("CloudSaveGui: no menu system to ask in");
    return;
  }
  const engine::Color green = UiColor(ColorType::ButtonGreen);
  // The popup can outlive this screen, so its handler holds a Ref and does nothing when the screen
  // is gone.
  engine::Ref<CloudSaveGui> self(this);
  menu->ShowPopupMessage(
      MessagePopup::IconType::Question, message, 2, {green, green}, {"确认", "返回"},
      [self, isLoad](int32_t index) {
        CloudSaveGui* gui = self.get();
        if (!gui || index < 0 || index > 1) return;
        // The index follows the button order above: 0 confirms and starts the transfer, 1 goes
        // back and shows the chosen button's fill as full. Any other index has already returned,
        // leaving the popup open.
        if (index == 0)
          gui->Transfer(isLoad);
        else if (FillImgControl* fill = (isLoad ? gui->LoadFillImg : gui->SaveFillImg).get())
          fill->NormalMode();
        gui->ClosePopup();
      });
}

void CloudSaveGui::Transfer(bool isLoad) {
  // Fetched again because the question may have stood open for a while since MayTransfer looked at
  // the bridge.
  platform::Plugin_Fenwo* bridge = platform::Plugin_Fenwo::Instance();
  if (!bridge) return;
  if (isLoad) {
    // Set before the bridge is called: an answer arriving within the call would otherwise reset
    // the flag first and leave it stuck at true.
    isLoading = true;
    if (LoadFillImg) LoadFillImg->FlashMode();
    bridge->DoAndroidCloudLoad(bridge->cs_fileName);
    return;
  }
  auto bytes = FileManager::LocalDataConvertToByteArray();
  // An empty upload would replace the account's cloud copy with nothing.
  if (bytes.empty()) {
    Logger::LogError("CloudSaveGui: there is no local save to upload");
    FailureSaveOrLoadPop();
    return;
  }
  // Raised only once there are bytes to send, so a refused upload does not block the next press.
  isSaving = true;
  if (SaveFillImg) SaveFillImg->FlashMode();
  bridge->DoAndroidCloudSave(bridge->cs_fileName, bridge->cs_version, bytes);
}

void CloudSaveGui::ClosePopup() {
  if (MenuSystem* menu = GetMenuSystem(); menu && menu->popupLayer) menu->popupLayer->CloseCurrent();
}

void CloudSaveGui::ShowSuccessTipText(bool isLoad) {
  if (!isActiveAndEnabled()) return;  // closed meanwhile: nobody to tell
  // One tip at a time. With successes at 0 s and 3 s, the first task would hide the second tip at
  // 5.2 s instead of 8.2 s.
  StopTask(tipTask_);
  tipTask_ = StartTask(ShowTip(isLoad));
}

engine::Task CloudSaveGui::ShowTip(bool isLoad) {
  Log("tagCloudSave : ||  ####--  云存   -- #### 显示上传状态   ");
  co_await engine::Seconds(tipDelay);
  if (TipText) {
    TipText->SetText(isLoad ? "下载成功" : "上传成功");
    TipText->gameObject()->SetActive(true);
  }
  co_await engine::Seconds(tipSeconds);
  // Tested anew after the wait, since the text may have gone in the meantime.
  if (TipText) TipText->gameObject()->SetActive(false);
}

void CloudSaveGui::ShowAlert(const std::string& message) {
  MenuSystem* menu = GetMenuSystem();
  if (!menu) return;
  engine::Ref<CloudSaveGui> self(this);
  menu->ShowPopupMessage(MessagePopup::IconType::Alert, message, 1, {UiColor(ColorType::ButtonGreen)},
                         {"好的"}, [self](int32_t) {
                           if (CloudSaveGui* gui = self.get()) gui->ClosePopup();
                         });
}

void CloudSaveGui::FailureUserLoginPop() {
  Log("用户云存账号登录失败弹窗");
  ShowAlert("云存账号登录失败，请登录后重试");
}

void CloudSaveGui::FailureSaveOrLoadPop() {
  Log("上传或下载失败弹窗");
  ShowAlert("存档上传/下载似乎问题，请检查网络情况后重试");
}

}  // namespace core
