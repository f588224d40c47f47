/*
 * Carries calls between the game and the publisher's Java activity. Outgoing methods go through
 * Call, which stops exceptions there; incoming messages find their method by name in Receive, and
 * many end in a BridgeScreens slot. A video's reward is noted in one of two ways: awaited_ for the
 * receivers that stand for one reward, or adType with characterId for ShowAdFinish. ShowVideoAd
 * clears the adType note, so SetAdType has to be called after it, not before.
 */
#include "platform/Plugin_Fenwo.h"

#include <any>
#include <array>
#include <ctime>
#include <exception>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "core/logging/Logger.h"
#include "engine/GameObject.h"
#include "engine/Http.h"
#include "engine/JsonDepth.h"
#include "engine/SceneManager.h"
#include "platform/ADMgr.h"
#include "platform/BridgeLog.h"
#include "platform/BridgeScreens.h"
#include "platform/NetworkSettings.h"

namespace platform {
namespace {
// A login text nests no deeper than this; anything deeper is not a login.
constexpr int kLoginDepth = 16;

engine::Ref<Plugin_Fenwo>& Cached() {
  // Built on first use, like the host below, so neither depends on the order in which files are
  // initialised.
  static engine::Ref<Plugin_Fenwo> cached;
  return cached;
}

std::shared_ptr<IBridgeCloudHost>& Host() {
  static std::shared_ptr<IBridgeCloudHost> host;
  return host;
}

using bridgelog::Error;
using bridgelog::Excerpt;
using bridgelog::Log;

// Runs a screen's slot; one line when nothing took the call.
template <class... Args>
bool Forward(std::string_view receiver, const std::function<bool(Args...)>& slot, std::string_view where,
             std::type_identity_t<Args>... args) {
  // An empty slot and a slot that returns false count alike as not taken, which the day gift below
  // relies on.
  if (slot && slot(args...)) return true;
  Log(std::string(receiver) + ": no " + std::string(where) + " to take it; nothing is done");
  return false;
}

std::string ConfigAddress() {
  return NetworkSetting("Publisher.ConfigUrl", "publisherConfigUrl");
}

std::string TodayText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // localtime_r fills the struct given to it rather than a shared static one; the day is that of
  // the local time zone.
  localtime_r(&now, &local);
  // A four-digit year gives 10 characters plus the terminator, which the 16 bytes hold.
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

// Incoming messages are matched on these texts, odd spellings included, so they have to agree with
// what the sender uses. The size is fixed: an extra entry without a larger size does not compile,
// and a removed one without a smaller size leaves an empty entry at the end.
constexpr std::array<Plugin_Fenwo::ReceiverEntry, 20> kReceivers{{
    {"LoginCallBack", &Plugin_Fenwo::LoginCallBack},
    {"CloudLoginKorvuCallBack", &Plugin_Fenwo::CloudLoginKorvuCallBack},
    {"ExchangeLoginAccount", &Plugin_Fenwo::ExchangeLoginAccount},
    {"LoadSuccessKorvuCallBack", &Plugin_Fenwo::LoadSuccessKorvuCallBack},
    {"LoadFailedKorvuCallBack", &Plugin_Fenwo::LoadFailedKorvuCallBack},
    {"SaveSuccessKorvuCallBack", &Plugin_Fenwo::SaveSuccessKorvuCallBack},
    {"SaveFailedKorvuCallBack", &Plugin_Fenwo::SaveFailedKorvuCallBack},
    {"onVideoCompleted", &Plugin_Fenwo::onVideoCompleted},
    {"onLoadVideoOk", &Plugin_Fenwo::onLoadVideoOk},
    {"onClosedVideoView", &Plugin_Fenwo::onClosedVideoView},
    {"onVideoFailed", &Plugin_Fenwo::onVideoFailed},
    {"Continues", &Plugin_Fenwo::Continues},
    {"VideoLoadFiled", &Plugin_Fenwo::VideoLoadFiled},
    {"VideoLoadWait", &Plugin_Fenwo::VideoLoadWait},
    {"ADGetCoins", &Plugin_Fenwo::ADGetCoins},
    {"ADDoubleCoins", &Plugin_Fenwo::ADDoubleCoins},
    {"ShowAdFinish", &Plugin_Fenwo::ShowAdFinish},
    {"getVideoSwitch", &Plugin_Fenwo::getVideoSwitch},
    {"GetChannel", &Plugin_Fenwo::GetChannel},
    {"GameExit", &Plugin_Fenwo::GameExit},
}};
}  // namespace

// ---- instance and creation ----

Plugin_Fenwo* Plugin_Fenwo::Instance() {
  if (Plugin_Fenwo* live = Cached().get()) return live;
  Plugin_Fenwo* found = engine::SceneManager::FindObjectOfType<Plugin_Fenwo>(true);
  // The result may be null, since nothing is created here; the next call then searches again.
  Cached() = found;
  return found;
}

// The object is named by the activity's constant, whereas Instance finds the component by its
// type.
engine::GameObject* Plugin_Fenwo::CreateObject() {
  auto* object = engine::GameObject::Create(PublisherActivity::gameObjectName);
  object->AddComponent<Plugin_Fenwo>();
  return object;
}

void Plugin_Fenwo::SetCloudHost(std::shared_ptr<IBridgeCloudHost> host) {
  // The bridge shares ownership until another host, or null, replaces this one; a raw pointer from
  // CloudHost should not be held beyond that.
  Host() = std::move(host);
}

IBridgeCloudHost* Plugin_Fenwo::CloudHost() {
  return Host().get();
}

// Covers the reward notes, the channel, the login flag and the configuration values; uid, the
// activity and the registered handlers stay. With url empty, a request started afterwards takes
// the path without an address.
void Plugin_Fenwo::ResetState() {
  adType.clear();
  characterId = 0;
  channel.clear();
  url.clear();
  adLock.reset();
  interProbability.reset();
  ifLogin = false;
  awaited_ = Awaited::None;
}

std::span<const Plugin_Fenwo::ReceiverEntry> Plugin_Fenwo::Receivers() {
  return kReceivers;
}

void Plugin_Fenwo::Awake() {
  // Registered before the activity is fetched, so messages are still received when the connection
  // fails.
  for (const ReceiverEntry& entry : kReceivers)
    OnMessage(entry.name, [this, name = entry.name](const std::any& value) {
      // The pointer form of any_cast gives null for another type, where the value form would
      // throw.
      const auto* text = std::any_cast<std::string>(&value);
      if (!text) {
        Error(std::string(name) + " called without a text; ignored");
        return;
      }
      Receive(name, *text);
    });
  try {
    _plugin = PublisherActivity::getInstance();
  } catch (const std::exception& e) {
    Error(std::string("getInstance failed: ") + e.what());
  }
  // A throw and a null result both end here, with url unset and the object not made persistent;
  // Start then makes no request and Call refuses.
  if (!_plugin) {
    Error("the publisher's activity is not there; the bridge stays unconnected");
    return;
  }
  url = ConfigAddress();
  if (gameObject() && !gameObject()->parent()) engine::GameObject::DontDestroyOnLoad(gameObject());
}

void Plugin_Fenwo::Start() {
  // Tasks run once the component is live, which it is from here.
  if (_plugin) StartConfigRequest();
}

// True means the activity took the call without throwing. A missing activity gives false without a
// log line, a throw gives false with one.
bool Plugin_Fenwo::Call(std::string_view method, const std::function<void(PublisherActivity&)>& call) {
  if (!_plugin) return false;
  try {
    call(*_plugin);
    return true;
  } catch (const std::exception& e) {
    Error(std::string(method) + ": the Java call failed: " + e.what());
  } catch (...) {
    Error(std::string(method) + ": the Java call failed");
  }
  return false;
}

// ---- the configuration request ----

void Plugin_Fenwo::StartConfigRequest() {
  // The earlier request is stopped first, so it cannot write its values after the newer one has
  // begun.
  if (!configRequest_.expired()) StopTask(configRequest_);
  configRequest_ = StartTask(ConfigRequest(url));
}

// The address is taken by value because the task outlives the call that starts it, and url may
// change between its waits.
engine::Task Plugin_Fenwo::ConfigRequest(std::string address) {
  // Without an address the task still waits a frame, so the values below are not set within the
  // call that started it.
  if (address.empty()) {
    co_await engine::Frames(1);
  } else {
    auto request = engine::Http::Get(address);
    while (!request->isDone()) co_await engine::Frames(1);
    // An error is only logged: success, failure and an empty address all arrive at the same two
    // values, and the reply's body is not read.
    if (!request->ok()) Log("the configuration request failed: " + request->error());
  }
  // A failed request counts as finished.
  adLock = "2";
  interProbability = "0";
}

// ---- calls to the Java layer ----

void Plugin_Fenwo::Exit() {
  // The menu's own exit is the fallback when the activity is missing or throws.
  if (!Call("ExitGame", [](PublisherActivity& java) { java.ExitGame(); }))
    Forward("Exit", BridgeScreens::gameExit, "main menu");
}

std::string Plugin_Fenwo::TrackingJson(const TrackingData& datas) {
  // Two parallel arrays, paired by position: the single pair level and 3 becomes
  // {"keys":["level"],"values":["3"]}. Empty data gives two empty arrays.
  nlohmann::ordered_json keys = nlohmann::ordered_json::array(), values = nlohmann::ordered_json::array();
  for (const auto& [key, value] : datas) {
    keys.push_back(key);
    values.push_back(value);
  }
  nlohmann::ordered_json json;
  json["keys"] = std::move(keys);
  json["values"] = std::move(values);
  // Invalid UTF-8 is replaced, because the default handler would throw here, outside the
  // protection of Call.
  return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void Plugin_Fenwo::TriggerManDian(const std::string& title, const std::string& key,
                                  const std::string& value) {
  TDAction(title, {{key, value}});
}

void Plugin_Fenwo::TriggerManDian(Statistics title, const std::string& key, const std::string& value) {
  TriggerManDian(StatisticsName(title), key, value);
}

void Plugin_Fenwo::TDAction(const std::string& title, const TrackingData& datas) {
  const std::string json = TrackingJson(datas);
  Log("[TDAction]" + title + " " + json);
  Call("TDAction", [&](PublisherActivity& java) { java.TDAction(title, json); });
}

bool Plugin_Fenwo::ShowVideoAd(const std::string& adCode, Awaited awaited) {
  // A new request: what an earlier one awaited can no longer be paid by this video.
  adType.clear();
  characterId = 0;
  // Noted before the Java call, so a callback that arrives while the call still runs finds its
  // reward awaited.
  awaited_ = awaited;
  Log("korvu call middle  ShowVideoAd");
  if (Call("showVideoAd", [&](PublisherActivity& java) { java.showVideoAd(adCode); })) return true;
  // No video was started, so the note must not stay behind for a stray callback to collect.
  awaited_ = Awaited::None;
  return false;
}

// Unlike ShowVideoAd, a preload leaves the reward notes untouched.
bool Plugin_Fenwo::LoadVideoAd() {
  Log("korvu call middle  LoadVideoAd");
  return Call("loadVideoAd", [](PublisherActivity& java) { java.loadVideoAd(); });
}

std::string Plugin_Fenwo::GetChannelID() {
  // Stays empty when the call fails.
  std::string id;
  Call("getChannelID", [&](PublisherActivity& java) { id = java.getChannelID(); });
  return id;
}

void Plugin_Fenwo::Message(const std::string& text) {
  Call("Message", [&](PublisherActivity& java) { java.Message(text); });
}

void Plugin_Fenwo::StartMission(const std::string& missionID) {
  Call("StartMission", [&](PublisherActivity& java) { java.StartMission(missionID); });
}

void Plugin_Fenwo::EndMission(const std::string& missionID, const std::string& reason) {
  Call("EndMission", [&](PublisherActivity& java) { java.EndMission(missionID, reason); });
}

void Plugin_Fenwo::DoAndroidLogin() {
  Call("doAndroidLogin", [](PublisherActivity& java) { java.doAndroidLogin(); });
}

void Plugin_Fenwo::DoAndroidCloudLogin(const std::string& userOpenID) {
  Log("tagCloudSave : DoAndroidCloudLogin  " + Accounts());
  Call("doAndroidCloudLogin", [&](PublisherActivity& java) {
    java.doAndroidCloudLogin(userOpenID, cloudSdkVersion, cloudGameName, cloudSdkVersion, cloudPublisher);
  });
}

// ---- the rewards awaited ----

void Plugin_Fenwo::SetAdType(const std::string& type, int32_t character) {
  // What is noted here is paid by ShowAdFinish. Clearing the other note keeps one video from
  // paying twice, once there and once through a receiver such as Continues.
  awaited_ = Awaited::None;
  adType = type;
  characterId = character;
}

// Codes are compared exactly, and an unlisted one means no awaited reward. ADDoubleCoins has no
// code here, so a caller that wants it has to name it to ShowVideoAd directly.
Plugin_Fenwo::Awaited Plugin_Fenwo::RewardOfAdCode(const std::string& adCode) {
  if (adCode == "jinbi") return Awaited::ADGetCoins;
  if (adCode == "fuhuo") return Awaited::Continues;
  return Awaited::None;
}

const char* Plugin_Fenwo::ReceiverName(Awaited awaited) {
  switch (awaited) {
    case Awaited::ADGetCoins:
      return "ADGetCoins";
    case Awaited::Continues:
      return "Continues";
    case Awaited::ADDoubleCoins:
      return "ADDoubleCoins";
    case Awaited::None:
      break;
  }
  // None, like a number outside the enum, has no receiver and gives the empty text.
  return "";
}

void Plugin_Fenwo::DropAwaited(Awaited which) {
  // Withdraws the reward only if it is the one named, so giving up one kind cannot cancel another.
  if (awaited_ == which) awaited_ = Awaited::None;
}

void Plugin_Fenwo::DropAdType(const std::string& type) {
  // A type that is no longer the current one changes nothing, so another request's note and
  // character survive.
  if (type.empty() || adType != type) return;
  adType.clear();
  characterId = 0;
}

bool Plugin_Fenwo::TakeAwaited(Awaited which, std::string_view receiver) {
  // Test and clearing belong together: with Continues awaited, the first Continues message gets
  // true and a second one finds None and is ignored.
  if (awaited_ != which) {
    Log(std::string(receiver) + ": no video awaits this reward; ignored");
    return false;
  }
  awaited_ = Awaited::None;
  return true;
}

void Plugin_Fenwo::DropAllAwaited(std::string_view why) {
  // Silent when nothing is outstanding, as when a video closes after its reward was paid.
  if (awaited_ == Awaited::None && adType.empty()) return;
  Log("the video " + std::string(why) + "; the reward it was awaited for is dropped");
  awaited_ = Awaited::None;
  adType.clear();
  characterId = 0;
}

// ---- receivers ----

bool Plugin_Fenwo::Receive(std::string_view name, const std::string& text) {
  // Names are matched exactly, case included, and the search ends at the first match.
  for (const ReceiverEntry& entry : kReceivers) {
    if (name != entry.name) continue;
    try {
      (this->*entry.receiver)(text);
    } catch (const std::exception& e) {
      Error(std::string(entry.name) + " failed: " + e.what());
    } catch (...) {
      Error(std::string(entry.name) + " failed");
    }
    // A receiver that threw still counts as found: the result says only whether the name is known.
    return true;
  }
  Error("no receiver \"" + Excerpt(name) + "\"; ignored");
  return false;
}

// Nesting is measured on the raw text before parsing. Text that is too deep or malformed becomes a
// discarded value instead of an exception, and is refused below like anything that is not an
// object.
void Plugin_Fenwo::LoginCallBack(const std::string& s) {
  // The login text may carry more than the id (tokens): only the id is ever logged.
  const auto login = engine::JsonNestingWithin(s, kLoginDepth)
                         ? nlohmann::json::parse(s, nullptr, false)
                         : nlohmann::json(nlohmann::json::value_t::discarded);
  // contains has to come first, since operator[] on a constant object requires the key to exist.
  // get_ptr gives null for a value that is not a string, so "7" is accepted as an id and the
  // number 7 is not.
  const auto* id = login.is_object() && login.contains("PlayerUid")
                       ? login["PlayerUid"].get_ptr<const std::string*>()
                       : nullptr;
  if (!id || id->empty()) {
    Error("LoginCallBack: the login (" + std::to_string(s.size()) +
          " bytes) names no player id; the account stays as it was");
    return;
  }
  Log("LoginSuccess");
  ifLogin = true;
  uid = *id;
  Log("LoginSucess -> gotInof : PlayerUid " + *uid);
  Log("tagCloudSave: || 安卓登录成功  UID: " + *uid);
}

// Leaves the reward notes standing: the reward itself comes with a message of its own, handled
// further down.
void Plugin_Fenwo::onVideoCompleted(const std::string& info) {
  Log("AD  onVideoCompleted  Callback--->  " + Excerpt(info));
  ADMgr::Instance()->onVideoCompleted(info);
}

void Plugin_Fenwo::onLoadVideoOk(const std::string& info) {
  Log("AD  onLoadVideoOk  Callback--->  " + Excerpt(info));
  ADMgr::Instance()->onLoadVideoOk(info);
}

void Plugin_Fenwo::onClosedVideoView(const std::string& info) {
  Log("AD  onClosedVideoView  Callback--->  " + Excerpt(info));
  // Dropped before ADMgr is told, so a new video it might start in reply keeps its own note. A
  // reward message that arrives after the close finds nothing awaited, so it has to come first.
  DropAllAwaited("was closed");
  ADMgr::Instance()->onClosedVideoView(info);
}

void Plugin_Fenwo::onVideoFailed(const std::string& info) {
  Log("AD  onVideoFailed  Callback--->  " + Excerpt(info));
  DropAllAwaited("failed");
  ADMgr::Instance()->onVideoFailed(info);
}

void Plugin_Fenwo::Continues(const std::string&) {
  // The note is cleared before the screen is asked, so it is used up even when no screen takes the
  // call; the two AD receivers below work the same way.
  if (TakeAwaited(Awaited::Continues, "Continues"))
    Forward("Continues", BridgeScreens::goOn, "results screen");
}

void Plugin_Fenwo::VideoLoadFiled(const std::string&) {
  DropAllAwaited("could not be loaded");
  Forward("VideoLoadFiled", BridgeScreens::videoFiled, "results screen");
}

void Plugin_Fenwo::VideoLoadWait(const std::string&) {
  // Waiting is not a failure: unlike VideoLoadFiled this drops nothing, and an awaited reward can
  // still be paid.
  Forward("VideoLoadWait", BridgeScreens::noAd, "results screen");
}

void Plugin_Fenwo::ADGetCoins(const std::string&) {
  if (TakeAwaited(Awaited::ADGetCoins, "ADGetCoins"))
    Forward("ADGetCoins", BridgeScreens::videoCoins, "main menu");
}

void Plugin_Fenwo::ADDoubleCoins(const std::string&) {
  if (TakeAwaited(Awaited::ADDoubleCoins, "ADDoubleCoins"))
    Forward("ADDoubleCoins", BridgeScreens::doubleAdSuccess, "results screen");
}

void Plugin_Fenwo::ShowAdFinish(const std::string&) {
  // Empty when the video was noted through awaited_ or its type has been paid already.
  if (adType.empty()) return;
  // Cleared before the reward runs: whatever it does, the type pays once.
  const std::string type = std::exchange(adType, std::string());
  const int32_t character = std::exchange(characterId, 0);
  if (type == "doublecoins") {
    Forward("ShowAdFinish doublecoins", BridgeScreens::doubleAdSuccess, "results screen");
  } else if (type == "relive") {
    Forward("ShowAdFinish relive", BridgeScreens::goOn, "results screen");
  } else if (type == "getcoin") {
    Forward("ShowAdFinish getcoin", BridgeScreens::videoCoins, "main menu");
  } else if (type == "character") {
    // The character noted with the type travels along: after SetAdType("character", 3) the slot is
    // called with 3.
    Forward("ShowAdFinish character", BridgeScreens::grantCharacter, "character select", character);
  } else if (type == "oneShield") {
    Forward("ShowAdFinish oneShield", BridgeScreens::oneShield, "in-game display");
  } else if (type == "success_10") {
    Forward("ShowAdFinish success_10", BridgeScreens::addCoins, "results screen", int32_t{10});
  } else if (type == "dayGift") {
    // The day is marked only for a gift that was paid, so a missing screen costs no gift.
    if (Forward("ShowAdFinish dayGift", BridgeScreens::giftVideoCoins, "gift screen", int32_t{20}))
      Forward("ShowAdFinish dayGift", BridgeScreens::setDayGift, "save", TodayText());
  } else {
    // The type was taken out above, so an unknown one is not tried again at the next finish.
    Log("ShowAdFinish: no reward of the type \"" + Excerpt(type) + "\"; cleared");
  }
}

void Plugin_Fenwo::getVideoSwitch(const std::string& s) {
  Forward("getVideoSwitch", BridgeScreens::setVideoSwitch, "save", s);
}

void Plugin_Fenwo::GetChannel(const std::string& s) {
  channel = s;
  // Asks again with the same url, replacing a request that is still running.
  if (_plugin) StartConfigRequest();
}

void Plugin_Fenwo::GameExit(const std::string&) {
  // Ends in the same slot that Exit falls back on.
  Forward("GameExit", BridgeScreens::gameExit, "main menu");
}

}  // namespace platform
