#pragma once
// The core's side of the bridge's cloud-save rules: the save facade of the current scene, the
// save-file operations of FileManager, the cloud-save screen and the menu system's popups.
// Installed into the bridge at start-up (Plugin_Fenwo::SetCloudHost). Main thread.
#include "platform/BridgeCloudHost.h"

namespace core {

class CloudBridgeHost : public platform::IBridgeCloudHost {
 public:
  bool HasSaveFacade() override;
  std::optional<std::string> LocalSaveOwner() override;
  bool HasLocalSaveData() override;
  bool RefreshLocalData(const std::string& cloudData, std::function<void()> rejected, bool keepOld) override;
  void ReLoadArchives() override;
  void SetLocalSaveOwner(const std::string& account) override;
  bool StartAnew(const std::string& account) override;
  std::vector<std::uint8_t> LocalDataConvertToByteArray() override;
  bool IsMainMenuReady() override;
  void ResetTansStatus() override;
  void ShowSuccessTipText(bool isLoad) override;
  void ShowUploadFailed() override;
  bool ShowPopupMessage(int icon, const std::string& message, const std::vector<std::string>& buttons,
                        std::function<void(int)> pressed) override;

  // Installs a new host into the bridge.
  static void Install();
};

}  // namespace core
