#include "core/cloud/CloudBridgeHost.h"

#include <memory>

#include "core/levels/FileManager.h"
#include "core/save/SaveManager.h"
#include "platform/Plugin_Fenwo.h"

namespace core {

bool CloudBridgeHost::HasSaveFacade() {
  return SaveManager::Instance() != nullptr;
}

std::optional<std::string> CloudBridgeHost::LocalSaveOwner() {
  SaveManager* save = SaveManager::Instance();
  if (!save) return std::nullopt;
  return save->PlayerSave_Get_UID();
}

bool CloudBridgeHost::HasLocalSaveData() {
  return FileManager::HasLocalSaveData();
}

bool CloudBridgeHost::RefreshLocalData(const std::string& cloudData, std::function<void()> rejected) {
  return FileManager::RefreshLocalData(cloudData, rejected);
}

void CloudBridgeHost::ReLoadArchives() {
  if (SaveManager* save = SaveManager::Instance()) save->ReLoadArchives();
}

bool CloudBridgeHost::IsMainMenuReady() {
  return false;
}

void CloudBridgeHost::ResetTansStatus() {}

void CloudBridgeHost::ShowSuccessTipText(bool) {}

void CloudBridgeHost::ShowUploadFailed() {}

bool CloudBridgeHost::ShowPopupMessage(int, const std::string&, const std::vector<std::string>&,
                                       std::function<void(int)>) {
  return false;
}

void CloudBridgeHost::Install() {
  platform::Plugin_Fenwo::SetCloudHost(std::make_shared<CloudBridgeHost>());
}

}  // namespace core
