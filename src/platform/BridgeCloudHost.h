#pragma once
// What the bridge's cloud-save rules need of the save and of the screens, which are built above
// this folder: the core installs its implementation at start-up (Plugin_Fenwo::SetCloudHost).
// Without one the bridge acts as if there were no save facade and no screen. Main thread.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class IBridgeCloudHost {
 public:
  virtual ~IBridgeCloudHost() = default;

  // A save facade exists in the scene.
  virtual bool HasSaveFacade() = 0;
  // The account id the loaded save belongs to; nothing without a facade.
  virtual std::optional<std::string> LocalSaveOwner() = 0;
  // The main save file exists.
  virtual bool HasLocalSaveData() = 0;
  // Checks a downloaded save file text and puts it in place of the local save, with `keepOld`
  // the replaced save first kept as a copy; when it is refused (or cannot be written, or kept)
  // calls `rejected` and answers false, the local save unchanged.
  virtual bool RefreshLocalData(const std::string& cloudData, std::function<void()> rejected,
                                bool keepOld) = 0;
  // Has the save facade read the save file again.
  virtual void ReLoadArchives() = 0;
  // Sets the loaded save's player id, which writes the whole record.
  virtual void SetLocalSaveOwner(const std::string& account) = 0;
  // Keeps the local save as a copy and puts a fresh save of the account in its place (not yet
  // read by the facade); false, the save unchanged, when that cannot be done.
  virtual bool StartAnew(const std::string& account) = 0;
  // The save file's text as UTF-8 bytes, every save requested so far written first; empty
  // without a save file.
  virtual std::vector<std::uint8_t> LocalDataConvertToByteArray() = 0;
  // The main menu's scene root exists and has created its managers.
  virtual bool IsMainMenuReady() = 0;

  // The cloud-save screen, when one is live: back to idle, and the success tip.
  virtual void ResetTansStatus() = 0;
  virtual void ShowSuccessTipText(bool isLoad) = 0;
  // An upload from the cloud-save screen failed.
  virtual void ShowUploadFailed() = 0;
  // The menu system's message popup (icon as MessagePopup's IconType); `pressed` gets the index
  // of the button, after the popup has been closed. False when no menu can show it.
  virtual bool ShowPopupMessage(int icon, const std::string& message, const std::vector<std::string>& buttons,
                                std::function<void(int)> pressed) = 0;
};

}  // namespace platform
