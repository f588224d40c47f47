/*
 * Answers the cloud bridge by passing its questions and orders on to the save manager, the save
 * files, the main menu and the cloud save screen. The singletons are looked up anew on every call,
 * since they may not exist: questions then get false or an empty optional, and orders do nothing.
 * Install hands an instance to the plugin, which makes these answers available to it.
 */
#include "core/cloud/CloudBridgeHost.h"

#include <memory>

#include "core/cloud/CloudSaveGui.h"
#include "core/levels/FileManager.h"
#include "core/registries/ColorType.h"
#include "core/save/SaveManager.h"
#include "core/scenes/MenuController.h"
#include "core/ui/MenuSystem.h"
#include "core/ui/PanelManager.h"
#include "core/ui/UiColors.h"
#include "platform/Plugin_Fenwo.h"

namespace core {

bool CloudBridgeHost::HasSaveFacade() {
  return SaveManager::Instance() != nullptr;
}

// An empty optional means there is no save manager, which a caller can tell apart from an owner
// whose UID is an empty string.
std::optional<std::string> CloudBridgeHost::LocalSaveOwner() {
  SaveManager* save = SaveManager::Instance();
  if (!save) return std::nullopt;
  return save->PlayerSave_Get_UID();
}

bool CloudBridgeHost::HasLocalSaveData() {
  return FileManager::HasLocalSaveData();
}

bool CloudBridgeHost::RefreshLocalData(const std::string& cloudData, std::function<void()> rejected,
                                       bool keepOld) {
  return FileManager::RefreshLocalData(cloudData, rejected, keepOld);
}

void CloudBridgeHost::ReLoadArchives() {
  if (SaveManager* save = SaveManager::Instance()) save->ReLoadArchives();
}

// Without a save manager the account is dropped silently; HasSaveFacade tells beforehand whether
// it would be stored.
void CloudBridgeHost::SetLocalSaveOwner(const std::string& account) {
  if (SaveManager* save = SaveManager::Instance()) save->PlayerSave_Set_UID(account);
}

bool CloudBridgeHost::StartAnew(const std::string& account) {
  return FileManager::StartAnewLocalSave(account);
}

std::vector<std::uint8_t> CloudBridgeHost::LocalDataConvertToByteArray() {
  return FileManager::LocalDataConvertToByteArray();
}

bool CloudBridgeHost::IsMainMenuReady() {
  MenuController* menu = MenuController::Instance();
  // The menu existing is not enough; its engineStart flag must be set too.
  return menu && menu->engineStart;
}

void CloudBridgeHost::ResetTansStatus() {
  if (CloudSaveGui* gui = CloudSaveGui::Instance()) gui->ResetTansStatus();
}

void CloudBridgeHost::ShowSuccessTipText(bool isLoad) {
  if (CloudSaveGui* gui = CloudSaveGui::Instance()) gui->ShowSuccessTipText(isLoad);
}

void CloudBridgeHost::ShowUploadFailed() {
  if (CloudSaveGui* gui = CloudSaveGui::Instance()) gui->FailureSaveOrLoadPop();
}

bool CloudBridgeHost::ShowPopupMessage(int icon, const std::string& message,
                                       const std::vector<std::string>& buttons,
                                       std::function<void(int)> pressed) {
  // The bridge's dialogs belong to the main menu: without its scene root they are not shown.
  MenuController* root = MenuController::Instance();
  MenuSystem* menu = root ? root->GetMenuSystem() : nullptr;
  // False tells the caller that no dialog appeared and that pressed will not be called.
  if (!menu || !menu->popupLayer) return false;
  // One green per button, so the colour list always has the same length as the labels.
  const std::vector<engine::Color> colors(buttons.size(), UiColor(ColorType::ButtonGreen));
  // The menu may be gone by the time a button is pressed, so the handler keeps a Ref and asks it
  // again rather than using the raw pointer.
  engine::Ref<MenuSystem> kept(menu);
  menu->ShowPopupMessage(static_cast<MessagePopup::IconType>(icon), message,
                         static_cast<int32_t>(buttons.size()), colors, buttons,
                         [kept, pressed](int32_t index) {
                           if (MenuSystem* live = kept.get(); live && live->popupLayer)
                             live->popupLayer->CloseCurrent();
                           // Runs after the dialog is closed, so a new popup opened by pressed is
                           // not the one CloseCurrent takes away. It runs even when the menu is
                           // gone.
                           if (pressed) pressed(index);
                         });
  return true;
}

void CloudBridgeHost::Install() {
  platform::Plugin_Fenwo::SetCloudHost(std::make_shared<CloudBridgeHost>());
}

}  // namespace core
