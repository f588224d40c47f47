#pragma once
// The bridge to the publisher's Java layer: the one component through which the game reaches
// that layer (PublisherActivity, fetched once on creation) and the one the layer calls back, by
// receiver name with one text argument, on the scene object PublisherActivity::gameObjectName.
// It keeps what the publisher's flows need: the logged-in account's id and the cloud-save flags.
//
// So far it carries the cloud-save transport: upload and download of the encrypted save file
// text under the cloud file name "brq", the login that the layer starts by itself, and the
// passive download that follows it. Answers of a download or upload started from the cloud-save
// screen adopt the download (through the core's host) and report to the screen; the answers of
// a passive download are handed to the account flow through onPassiveLoadAnswered. Receivers of
// other names are logged and ignored. The bridge writes its lines to the platform log directly.
// Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "platform/BridgeCloudHost.h"
#include "platform/standin/PublisherActivity.h"

namespace platform {

class Plugin_Fenwo : public engine::Component {
 public:
  static constexpr const char* templateName = "Plugin_Fenwo";

  // The answer to a passive download: (download succeeded, its text or error code). Raised
  // instead of adopting, unless the local save already belongs to the account.
  static inline engine::Event<bool, const std::string&> onPassiveLoadAnswered;

  std::optional<std::string> uid;  // the logged-in account's player id; none before a login
  std::string cs_fileName = "brq";
  std::string cs_version = "10002256";
  bool hasDelayEvent = false;     // a passive download waits for the main menu
  bool isPassiveLoad = false;     // the next download answer belongs to a passive download
  bool isLoginCloudSave = false;  // the publisher's cloud-save account has logged in
  static inline bool ifLogin = false;

  // The bridge in use, else one found in the scenes; never made here (none when no scene holds one).
  static Plugin_Fenwo* Instance();
  // The bridge's scene object, as the scene that holds it makes it; it survives scene loads.
  static engine::GameObject* CreateObject();
  // What the cloud rules need of the save and the screens (the core's implementation).
  static void SetCloudHost(std::shared_ptr<IBridgeCloudHost> host);
  static IBridgeCloudHost* CloudHost();

  bool HasBridge() const { return static_cast<bool>(_plugin); }
  const std::optional<std::string>& UID() const { return uid; }

  // ---- calls to the Java layer ----
  void DoAndroidCloudSave(const std::string& fileName, const std::string& version,
                          const std::vector<std::uint8_t>& backdata);
  void DoAndroidCloudLoad(const std::string& fileName);

  // Downloads the account's cloud copy unless the local save is already the account's own.
  void PassiveLoad();

  // ---- receivers (the Java layer calls them by name) ----
  void LoginCallBack(const std::string& s);
  void CloudLoginKorvuCallBack(const std::string& para);
  void LoadSuccessKorvuCallBack(const std::string& para);
  void LoadFailedKorvuCallBack(const std::string& para);
  void SaveSuccessKorvuCallBack(const std::string& para);
  void SaveFailedKorvuCallBack(const std::string& para);
  // Called by the adoption when a downloaded save is refused.
  void CheckDataFileCallBack();

 protected:
  void Awake() override;

 private:
  void Receiver(const std::string& name, void (Plugin_Fenwo::*receiver)(const std::string&));
  // "uid: A  save UID: U", for the tagged lines.
  std::string Accounts();
  std::optional<std::string> SaveOwner();
  bool LocalSaveIsTheAccounts();
  // The failure dialog of a download, a second after the failure.
  void PopLoadFailured();
  engine::Task PopLoadFailuredCor();

  std::shared_ptr<PublisherActivity> _plugin;
};

}  // namespace platform
