#pragma once
// The bridge to the publisher's Java layer: the one component through which the game reaches
// that layer (PublisherActivity, fetched once on creation) and the one the layer calls back, by
// receiver name with one text argument, on the scene object PublisherActivity::gameObjectName.
// It keeps what the publisher's flows need: the logged-in account's id, the cloud-save flags,
// the reward a video is awaited for, and the two switches of the configuration request.
//
// Outgoing, every Java method has its operation here, under its name and with its arguments.
// A failure of the Java layer stays here: without a bridge object (the activity could not be
// had, logged once at creation) every call does nothing and answers its empty value, and a call
// that throws is caught and logged.
//
// Incoming, the receivers form a fixed table (Receive); a name outside it is logged and ignored,
// and a receiver never throws. Receivers that concern a screen forward through BridgeScreens;
// the video receivers go to ADMgr. A reward receiver (ADGetCoins, Continues, ADDoubleCoins and
// ShowAdFinish's typed rewards) pays only while the request it answers is outstanding, and once:
// a screen arms it (ShowVideoAd with the awaited receiver, or SetAdType), and the payment, a
// failed or closed video, a newer request or the screen's DropAwaited disarm it.
//
// Cloud saves (Plugin_FenwoCloud.cpp): upload and download of the encrypted save file text under
// the cloud file name "brq", the login that the layer starts by itself, the passive download that
// follows it and the account flow's dialogs. A passive download decides over the account id A,
// the loaded save's player id U and whether a save file lies on the device: the account's own
// save is left alone; another account's save, a save of nobody or no save gets the download
// offer (confirm the download, or start anew); an account without a cloud copy ("-1002") takes
// over a save of nobody, or starts anew over another account's. No save is ever deleted: a save
// replaced by the account flow is first kept as a copy (FileManager::keptLabel). While the
// account is logged in, leaving the game offers an upload first. The dialogs open a second after
// they fall due, on the main menu's popup layer; with no main menu they are not shown. Answers of
// a download or upload from the cloud-save screen adopt the download (the success tip only for a
// text that was accepted) and report to the screen.
//
// The configuration request: on creation and at every GetChannel, an HTTP GET of `url` (the
// setting "Publisher.ConfigUrl", default "publisherConfigUrl" of config/network); once it has
// finished, successfully or not, adLock is "2" and interProbability "0". The reply is not read.
//
// The bridge writes its lines to the platform log directly. Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "platform/BridgeCloudHost.h"
#include "platform/Statistics.h"
#include "platform/standin/PublisherActivity.h"

namespace platform {

class Plugin_Fenwo : public engine::Component {
 public:
  static constexpr const char* templateName = "Plugin_Fenwo";
  // What DoAndroidCloudLogin tells the layer about the game.
  static constexpr const char* cloudSdkVersion = "4.8.6";
  static constexpr const char* cloudGameName = "Brelloq";
  static constexpr const char* cloudPublisher = "olvessa";

  // The reward receiver a bridge video is awaited for.
  enum class Awaited : int32_t { None = 0, ADGetCoins = 1, Continues = 2, ADDoubleCoins = 3 };
  using TrackingData = std::vector<std::pair<std::string, std::string>>;
  using Receiver = void (Plugin_Fenwo::*)(const std::string&);
  struct ReceiverEntry {
    const char* name;
    Receiver receiver;
  };

  // ---- state of the process ----
  static inline std::string adType;                 // the typed reward ShowAdFinish pays (SetAdType)
  static inline int32_t characterId = 0;            // the CharacterId of the "character" reward (Blob)
  static inline std::string channel;                // the last GetChannel text; nothing reads it
  static inline std::string url;                    // the configuration request's address
  static inline std::optional<std::string> adLock;  // "2" once configured
  static inline std::optional<std::string> interProbability;  // "0" once configured
  static inline bool ifLogin = false;                         // a login has arrived

  // ---- state of the account ----
  std::optional<std::string> uid;  // the logged-in account's player id; none before a login
  std::string cs_fileName = "brq";
  std::string cs_version = "10002256";
  bool hasDelayEvent = false;     // a passive download waits for the main menu
  bool isPassiveSave = false;     // the current upload was started by the exit offer
  bool isPassiveLoad = false;     // the next download answer belongs to a passive download
  bool isLoginCloudSave = false;  // the publisher's cloud-save account has logged in

  // The bridge in use, else one found in the scenes; never made here (none when no scene holds one).
  static Plugin_Fenwo* Instance();
  // The bridge's scene object, as the scene that holds it makes it; it survives scene loads.
  static engine::GameObject* CreateObject();
  // What the cloud rules need of the save and the screens (the core's implementation).
  static void SetCloudHost(std::shared_ptr<IBridgeCloudHost> host);
  static IBridgeCloudHost* CloudHost();
  // Puts the state of the process back as at start (tests).
  static void ResetState();
  // The receivers' table, in a fixed order.
  static std::span<const ReceiverEntry> Receivers();

  bool HasBridge() const { return static_cast<bool>(_plugin); }
  const std::optional<std::string>& UID() const { return uid; }
  // The account id, when there is one to act for (not empty, not "none").
  std::optional<std::string> Account() const;

  // ---- calls to the Java layer ----
  // With the cloud account logged in, the upload offer comes first (when the account flow has
  // one); otherwise the layer is asked to exit.
  void Exit(bool isChannelPid);
  // Without a publisher layer to ask, the game's own confirmation opens at once.
  void Exit();
  void TriggerManDian(const std::string& title, const std::string& key, const std::string& value);
  void TriggerManDian(Statistics title, const std::string& key, const std::string& value);
  void TDAction(const std::string& title, const TrackingData& datas);
  // A rewarded video. It replaces whatever reward was awaited: `awaited` names the receiver that
  // may pay for this one (None: the video is ADMgr's, paid through onVideoCompleted). False when
  // no call reached the layer.
  bool ShowVideoAd(const std::string& adCode, Awaited awaited = Awaited::None);
  bool LoadVideoAd();
  // An empty save is never sent: it, and a call that reaches no layer, is answered as a failed
  // upload (SaveFailedKorvuCallBack) a frame later.
  void DoAndroidCloudSave(const std::string& fileName, const std::string& version,
                          const std::vector<std::uint8_t>& backdata);
  // False when the call reached no layer (nothing will answer it).
  bool DoAndroidCloudLoad(const std::string& fileName);
  // "" without a bridge or when the call fails.
  std::string GetChannelID();
  void Message(const std::string& text);
  void StartMission(const std::string& missionID);
  void EndMission(const std::string& missionID, const std::string& reason);
  void DoAndroidLogin();
  void DoAndroidCloudLogin(const std::string& userOpenID);
  bool IfADShowTime() const { return false; }

  // ---- the rewards awaited ----
  // A typed reward for the next ShowAdFinish ("character" with the CharacterId to grant); it
  // replaces whatever reward was awaited.
  static void SetAdType(const std::string& type, int32_t character = 0);
  // A screen that goes drops its request, if it is still the one outstanding: `which`, or with
  // a type the typed reward of that type.
  static void DropAwaited(Awaited which);
  static void DropAdType(const std::string& type);
  static Awaited AwaitedReward() { return awaited_; }
  // The reward receiver the layer pays a completed video of that ad code through ("jinbi":
  // ADGetCoins, "fuhuo": Continues; None for another code), and a receiver's name.
  static Awaited RewardOfAdCode(const std::string& adCode);
  static const char* ReceiverName(Awaited awaited);

  // Downloads the account's cloud copy unless the local save is already the account's own;
  // without a save facade or an account id nothing is decided, and the answer of no earlier
  // request is taken for a passive one.
  void PassiveLoad();

  // ---- the account flow's dialogs; each opens a second later ----
  // The download offer: "download" leads to Pop2_2Cor, "start anew" to Pop2_6Cor.
  void Pop2_1Cor(std::shared_ptr<const std::string> cloudData);
  // The download's confirmation: adopts the text (the replaced save kept) and reopens the main menu.
  void Pop2_2Cor(std::shared_ptr<const std::string> cloudData);
  // The start anew's confirmation: a save of nobody becomes the account's; another account's save
  // is kept as a copy and a fresh save of the account takes its place.
  void Pop2_6Cor(std::shared_ptr<const std::string> cloudData);
  // The upload offer at exit: leave at once, or upload and leave after the success dialog.
  void Pop3_1Cor();
  // The outcome of a transfer of the type "Load" or "Save"; the upload's success dialog exits.
  void PopLoadOrSaveSuccess(const std::string& type);
  void PopLoadOrSaveFailured(const std::string& type);
  // "下载成功", "上传失败", ...: the type's prefix ("Load", "Save", none for another) and the outcome.
  static std::string LoadOrSaveText(const std::string& type, bool success);

  // ---- receivers (the Java layer calls them by name) ----
  // Runs the receiver of that name with the text; false (logged) when the table has none.
  bool Receive(std::string_view name, const std::string& text);

  void LoginCallBack(const std::string& s);
  void CloudLoginKorvuCallBack(const std::string& para);
  void ExchangeLoginAccount(const std::string& UID);
  void LoadSuccessKorvuCallBack(const std::string& para);
  void LoadFailedKorvuCallBack(const std::string& para);
  void SaveSuccessKorvuCallBack(const std::string& para);
  void SaveFailedKorvuCallBack(const std::string& para);
  void onVideoCompleted(const std::string& info);
  void onLoadVideoOk(const std::string& info);
  void onClosedVideoView(const std::string& info);
  void onVideoFailed(const std::string& info);
  void Continues(const std::string& para);
  void VideoLoadFiled(const std::string& s);
  void VideoLoadWait(const std::string& s);
  void ADGetCoins(const std::string& para);
  void ADDoubleCoins(const std::string& para);
  void ShowAdFinish(const std::string& s);
  void getVideoSwitch(const std::string& s);
  void GetChannel(const std::string& s);
  void GameExit(const std::string& para);
  // Called by the adoption when a downloaded save is refused.
  void CheckDataFileCallBack();

  // The JSON of a tracking point: {"keys": [...], "values": [...]}.
  static std::string TrackingJson(const TrackingData& datas);

 protected:
  void Awake() override;
  void Start() override;

 private:
  // Runs one call of the Java layer: false without a layer or when the call failed (logged).
  bool Call(std::string_view method, const std::function<void(PublisherActivity&)>& call);
  // The configuration request, started anew.
  void StartConfigRequest();
  engine::Task ConfigRequest(std::string address);
  // Pays an awaited reward: false (logged) when `which` is not the one outstanding.
  static bool TakeAwaited(Awaited which, std::string_view receiver);
  // A video that ended without a reward: nothing awaited can be paid any more.
  static void DropAllAwaited(std::string_view why);
  // "uid: A  save UID: U", for the tagged lines.
  std::string Accounts();
  std::optional<std::string> SaveOwner();
  bool LocalSaveIsTheAccounts();
  // The account has no cloud copy: the local save becomes the account's, or starts anew.
  void NoCloudCopy(IBridgeCloudHost& host, const std::string& account);
  // A save of another account goes (kept as a copy) and a fresh one of the account takes its
  // place; the main menu is shown again.
  void StartAnew(IBridgeCloudHost& host, const std::string& account);
  // A confirmation of the download offer: "确认" runs `confirmed` for the account, "返回" goes
  // back to the offer with the same text.
  using Confirmed = void (Plugin_Fenwo::*)(IBridgeCloudHost& host, const std::string& account,
                                           const std::string& cloudData);
  void ConfirmOffer(const char* task, const char* messageKey, std::shared_ptr<const std::string> cloudData,
                    Confirmed confirmed);
  void AdoptOffered(IBridgeCloudHost& host, const std::string& account, const std::string& cloudData);
  void StartAnewOffered(IBridgeCloudHost& host, const std::string& account, const std::string& cloudData);
  void ReopenMainMenu();
  void UploadOnExit();
  // A dialog of the flow: a second later, the message popup with green buttons; `notShown` runs
  // when no main menu can show it.
  engine::TaskHandle StartDialog(const char* task, int icon, std::string message,
                                 std::vector<std::string> buttons, std::function<void(int)> pressed,
                                 std::function<void()> notShown = {});
  engine::Task DialogCor(std::string task, int icon, std::string message, std::vector<std::string> buttons,
                         std::function<void(int)> pressed, std::function<void()> notShown);
  engine::Task RefusedUploadCor();

  static inline Awaited awaited_ = Awaited::None;
  std::shared_ptr<PublisherActivity> _plugin;
  engine::TaskHandle configRequest_;
  engine::TaskHandle popLoadFailured_;
};

}  // namespace platform
