#pragma once
// The cloud-save screen: a download and an upload button, each with a fill image that flashes
// while its transfer runs, and a tip that tells a finished transfer. Both buttons need the
// publisher account's id (else the login-failure popup) and an idle screen (else the press is
// logged and ignored), then ask for a confirmation and hand the transfer to the bridge; the
// bridge's answers come back through the static Instance (ResetTansStatus, ShowSuccessTipText,
// FailureSaveOrLoadPop).
//
// Layout entry ("type": "CloudSaveGui"): the MenuPanel fields and "LoadBtn", "SaveBtn" (Button
// paths), "LoadFillImg", "SaveFillImg" (paths of FillImgControls), "TipText" (a Text). Main thread.
#include <string>

#include "core/cloud/FillImgControl.h"
#include "core/ui/MenuPanel.h"
#include "engine/Event.h"
#include "engine/Layouts.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIButton.h"

namespace core {

class CloudSaveGui : public MenuPanel {
 public:
  static constexpr const char* LoadInfo = "该账号有本地存档，需要下载云端存档到本地吗？";
  static constexpr const char* SaveInfo = "“确认”上传本地存档后会覆盖之前的云端存档进度，确认上传吗?";
  static constexpr double tipDelay = 0.2;  // seconds before the tip shows
  static constexpr double tipSeconds = 5;  // how long it shows

  engine::Ref<FillImgControl> LoadFillImg;
  engine::Ref<FillImgControl> SaveFillImg;
  engine::Ref<engine::UIButton> LoadBtn;
  engine::Ref<engine::UIButton> SaveBtn;
  engine::Ref<engine::Text> TipText;
  bool isLoading = false;
  bool isSaving = false;

  // The live cloud-save screen: the first one created while none is live.
  static CloudSaveGui* Instance();

  void Load_onClick();
  void Save_onClick();
  void ResetTansStatus();
  void ShowSuccessTipText(bool isLoad);
  void FailureSaveOrLoadPop();
  void FailureUserLoginPop();

  void OnOpened(const PanelData& data) override;
  void OnWillClose() override;
  void Configure(const engine::LayoutFields& fields);

 protected:
  void Awake() override;

 private:
  // Refuses a press without an account or while a transfer runs; true when it may go on.
  bool MayTransfer();
  void Confirm(const char* message, bool isLoad);
  void Transfer(bool isLoad);
  void ShowAlert(const std::string& message);
  void ClosePopup();
  engine::Task ShowTip(bool isLoad);

  engine::Subscription loadClick_, saveClick_;
  engine::TaskHandle tipTask_;
};

}  // namespace core
