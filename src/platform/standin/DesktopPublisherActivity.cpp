/*
 * Acts as the publisher's layer on a desktop: it takes the game's calls for account, videos, cloud
 * copies and tracking, and reports results as messages to named receivers some frames or seconds
 * later. Construction queues the login messages and starts the first video load. The account and
 * login flag decide which cloud folder is used and whether cloud calls work, while scripted
 * outcomes can make them fail. The video state is shared with pending timers, and a cloud load
 * reads on its own thread and posts its result back to the main thread.
 */
#include "platform/standin/DesktopPublisherActivity.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>
#include <thread>

#include "core/logging/Logger.h"
#include "engine/AppPaths.h"
#include "engine/AtomicFile.h"
#include "engine/JsonDepth.h"
#include "engine/MainThread.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "platform/JsonLines.h"
#include "platform/Plugin_Fenwo.h"
#include "platform/standin/JavaMessages.h"

namespace platform {
namespace {
constexpr std::string_view kLogTag = "Publisher";
constexpr const char* kVideoInfo = "desktop video";

// Loads whose file is still being read.
struct ReadsUnderWay {
  // Guards count, which the main thread raises and the reading threads lower.
  std::mutex mutex;
  std::condition_variable ended;
  int count = 0;
};
// One counter for the whole process, so it covers the loads of every object of this class.
ReadsUnderWay& Reads() {
  static ReadsUnderWay reads;
  return reads;
}

bool IsPlain(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  // The ranges are spelled out so that the locale has no say in what counts as a letter.
  return std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
}

double Seconds(const char* key, float fallback) {
  const float value = engine::Settings::GetFloat(key, fallback);
  // Written so that a negative number and a NaN both end as 0.
  return value > 0 ? value : 0;
}

bool LoadsFail() {
  return engine::Settings::GetInt("Ads.LoadFails", 0) == 1;
}

void Send(const std::string& receiver, const std::string& text) {
  // One frame is enough here, as the senders have already waited their seconds.
  JavaMessages::Send(PublisherActivity::gameObjectName, receiver, text, 1);
}
}  // namespace

DesktopPublisherActivity::DesktopPublisherActivity() {
  account_ = engine::Settings::GetString("Publisher.PlayerUid", "desktop");
  // An empty account cannot be logged in, whatever the login setting says.
  loggedIn_ = engine::Settings::GetInt("Publisher.Login", 1) != 0 && !account_.empty();
  answerFrames_ = std::max(1, engine::Settings::GetInt("Publisher.AnswerFrames", 45));
  // Negative values are raised to 0 before the cast; -1 would otherwise turn into an enormous
  // size.
  maxCloudBytes_ =
      static_cast<size_t>(std::max(0, engine::Settings::GetInt(maxCloudBytesSetting, defaultMaxCloudBytes)));
  // LoadVideo can run during construction because its timer holds the shared video state and not
  // this object, whose weak_from_this is still empty here.
  LoadVideo();
  RemoveUnfinishedWrites();
  if (!loggedIn_) return;
  const std::string login = nlohmann::json{{"PlayerUid", account_}}.dump();
  JavaMessages::Send(gameObjectName, "LoginCallBack", login, loginFrames);
  // One frame more than the login message, so the cloud login follows it.
  JavaMessages::Send(gameObjectName, "CloudLoginKorvuCallBack", "", loginFrames + 1);
}

void DesktopPublisherActivity::RemoveUnfinishedWrites() {
  // Every account's folder: a write of this layer is only ever under way inside a call.
  std::error_code ec;
  // With an error code, a missing "cloud" folder ends the loop instead of throwing.
  for (std::filesystem::directory_iterator it(engine::AppPaths::DataFolder() / "cloud", ec), end;
       !ec && it != end; it.increment(ec))
    if (std::error_code kind; it->is_directory(kind))
      engine::AtomicFile::RemoveStaleTemporariesIn(it->path());
}

// Names that are not plain become "x" and two hex digits per byte, which keeps separators and dots
// out of the path: "../a" is stored as "x2e2e2f61", and an empty name as "x".
std::string DesktopPublisherActivity::StoredName(const std::string& name) {
  if (IsPlain(name)) return name;
  static constexpr char digits[] = "0123456789abcdef";
  std::string out = "x";
  for (unsigned char c : name) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

std::string DesktopPublisherActivity::RewardReceiver(const std::string& adCode) {
  return Plugin_Fenwo::ReceiverName(Plugin_Fenwo::RewardOfAdCode(adCode));
}

std::filesystem::path DesktopPublisherActivity::CloudFile(const std::string& fileName) const {
  return engine::AppPaths::DataFolder() / "cloud" / StoredName(account_) / StoredName(fileName);
}

std::filesystem::path DesktopPublisherActivity::TrackingFile() {
  return engine::AppPaths::DataFolder() / trackingFileName;
}

// Scripted outcomes are used up in order, one per call; with none left the default outcome
// applies.
DesktopPublisherActivity::Outcome DesktopPublisherActivity::Next(std::deque<Outcome>& outcomes) {
  if (outcomes.empty()) return {};
  Outcome next = outcomes.front();
  outcomes.pop_front();
  return next;
}

// A frame count of 0 or less means the usual delay.
void DesktopPublisherActivity::Answer(const std::string& receiver, const std::string& text, int frames) {
  JavaMessages::Send(gameObjectName, receiver, text, frames > 0 ? frames : answerFrames_);
}

// ---- exit, channel, tracking, the calls nothing answers ----

void DesktopPublisherActivity::ExitGame() {
  core::PlatformLog::Info(kLogTag, "ExitGame");
  Answer("GameExit", "");
}

std::string DesktopPublisherActivity::getChannelID() {
  return engine::Settings::GetString("Publisher.ChannelId", "desktop");
}

void DesktopPublisherActivity::TDAction(const std::string& title, const std::string& json) {
  nlohmann::ordered_json line;
  line["title"] = title;
  auto datas = engine::JsonNestingWithin(json, 8)
                   ? nlohmann::ordered_json::parse(json, nullptr, false)
                   : nlohmann::ordered_json(nlohmann::ordered_json::value_t::discarded);
  // Text that is not JSON, or is nested too deeply, is stored as a plain string, so the event is
  // still recorded.
  line["datas"] = datas.is_discarded() ? nlohmann::ordered_json(json) : std::move(datas);
  if (!AppendJsonLine(TrackingFile(), line))
    core::PlatformLog::Error(kLogTag, "TDAction: the tracking file cannot be written");
}

void DesktopPublisherActivity::Message(const std::string& text) {
  core::PlatformLog::Info(kLogTag, "Message " + text);
}

void DesktopPublisherActivity::StartMission(const std::string& missionID) {
  core::PlatformLog::Info(kLogTag, "StartMission " + missionID);
}

void DesktopPublisherActivity::EndMission(const std::string& missionID, const std::string& reason) {
  core::PlatformLog::Info(kLogTag, "EndMission " + missionID + " " + reason);
}

// ---- the account ----

void DesktopPublisherActivity::doAndroidLogin() {
  core::PlatformLog::Info(kLogTag, "doAndroidLogin");
  // Without a login nothing is sent, so a caller gets no answer at all.
  if (loggedIn_) Answer("LoginCallBack", nlohmann::json{{"PlayerUid", account_}}.dump());
}

void DesktopPublisherActivity::doAndroidCloudLogin(const std::string& userOpenID,
                                                   const std::string& sdkVersion, const std::string& gameName,
                                                   const std::string& gameVersion,
                                                   const std::string& publisher) {
  core::PlatformLog::Info(kLogTag, "doAndroidCloudLogin " + userOpenID + " " + sdkVersion + " " + gameName +
                                       " " + gameVersion + " " + publisher);
  if (loggedIn_) Answer("CloudLoginKorvuCallBack", "");
}

void DesktopPublisherActivity::ExchangeAccount(const std::string& account) {
  core::PlatformLog::Info(kLogTag, "ExchangeAccount " + account);
  // The account changes at the call, not with the answer, so a cloud call made right afterwards
  // already uses the new account's folder. An empty name logs out.
  account_ = account;
  loggedIn_ = !account.empty();
  Answer("ExchangeLoginAccount", account);
}

// ---- videos ----

void DesktopPublisherActivity::LoadVideo() {
  if (video_->cached) {
    Answer("onLoadVideoOk", kVideoInfo);
    return;
  }
  // A second request during a load sends nothing of its own; the answer of the running load serves
  // both.
  if (video_->loading) return;
  video_->loading = true;
  // Whether the load runs or the engine ends first and drops it, the load is over once its
  // answer is gone.
  struct Loading {
    // The timer's callback owns this object, so the flag is cleared when the callback is
    // destroyed, whether or not it ran. Clearing it inside the callback would leave it set for
    // good if the timer were dropped.
    std::shared_ptr<Video> video;
    ~Loading() {
      if (video) video->loading = false;
    }
  };
  auto loading = std::make_shared<Loading>();
  loading->video = video_;
  // Read when the load starts, so changing the setting during the wait does not affect this load.
  const bool fails = LoadsFail();
  engine::MainThread::PostAfter(Seconds("Ads.LoadSeconds", 2), [loading, fails] {
    loading->video->cached = !fails;
    if (fails)
      Send("onVideoFailed", "no fill");
    else
      Send("onLoadVideoOk", kVideoInfo);
  });
}

void DesktopPublisherActivity::loadVideoAd() {
  LoadVideo();
}

void DesktopPublisherActivity::showVideoAd(const std::string& adCode) {
  core::PlatformLog::Info(kLogTag, "showVideoAd " + adCode);
  if (!video_->cached) {
    const bool fails = LoadsFail();
    // A show without a cached video is answered twice: as a failed video, and with a message
    // telling whether waiting is worthwhile.
    Answer("onVideoFailed", std::string(kVideoInfo) + " " + adCode + " is not loaded");
    Answer(fails ? "VideoLoadFiled" : "VideoLoadWait", adCode);
    // When loads are set to fail no new one is started, which matches the message just sent.
    if (!fails) LoadVideo();
    return;
  }
  // The video is used up as soon as it starts, so a second show during playback takes the branch
  // above.
  video_->cached = false;
  const std::string outcome = engine::Settings::GetString("Ads.VideoOutcome", "completed");
  const std::string info = std::string(kVideoInfo) + " " + adCode;
  // Like an SDK, the layer caches the next video once this one is over.
  auto reload = [self = weak_from_this()] {
    if (auto layer = self.lock()) layer->LoadVideo();
  };
  engine::MainThread::PostAfter(Seconds("Ads.VideoSeconds", 3), [outcome, info, adCode, reload] {
    if (outcome == "failed") {
      Send("onVideoFailed", info + " failed");
    } else if (outcome == "closed") {
      Send("onClosedVideoView", info + " closed");
    } else {
      // Any outcome other than the two above counts as completed. The reward's own receiver is
      // told only if the code maps to one.
      Send("onVideoCompleted", info);
      if (auto receiver = RewardReceiver(adCode); !receiver.empty()) Send(receiver, "");
      Send("ShowAdFinish", "");
    }
    // Runs for all three outcomes. With the default times of 3 and 2 seconds, the next video is
    // cached about 5 seconds after this one was shown.
    reload();
  });
}

// ---- cloud ----

void DesktopPublisherActivity::doAndroidCloudSave(const std::string& fileName, const std::string& version,
                                                  const std::vector<std::uint8_t>& backdata) {
  // Taken before any check, so a call uses up its scripted outcome even when nobody is logged in.
  // A scripted failure keeps its own code.
  Outcome outcome = Next(script.saves);
  core::PlatformLog::Info(kLogTag, "doAndroidCloudSave " + fileName + " version " + version + ", " +
                                       std::to_string(backdata.size()) + " bytes");
  // "-1001" answers a call made without a login; the scripted delay is kept.
  if (!outcome.fail && !loggedIn_) outcome = {true, "-1001", outcome.frames};
  if (!outcome.fail) {
    const auto file = CloudFile(fileName);
    std::error_code ec;
    // The account's folder may not exist yet on its first save.
    std::filesystem::create_directories(file.parent_path(), ec);
    const std::string_view bytes(reinterpret_cast<const char*>(backdata.data()), backdata.size());
    if (ec || !engine::AtomicFile::Write(file, bytes)) outcome = {true, "-1003", outcome.frames};
  }
  if (outcome.fail)
    Answer("SaveFailedKorvuCallBack", outcome.code, outcome.frames);
  else
    Answer("SaveSuccessKorvuCallBack", "", outcome.frames);
}

void DesktopPublisherActivity::doAndroidCloudLoad(const std::string& fileName) {
  Outcome outcome = Next(script.loads);
  core::PlatformLog::Info(kLogTag, "doAndroidCloudLoad " + fileName);
  if (!outcome.fail && !loggedIn_) outcome = {true, "-1001", outcome.frames};
  std::optional<engine::AtomicFile::Opened> opened;
  if (!outcome.fail) {
    const auto file = CloudFile(fileName);
    std::error_code ec;
    std::string why;
    // A copy that was never saved gets "-1002", so the game can tell it from one that cannot be
    // read, "-1003".
    if (!std::filesystem::exists(file, ec)) {
      outcome = {true, "-1002", outcome.frames};
    } else if (!(opened = engine::AtomicFile::Open(file, &why, maxCloudBytes_))) {
      core::PlatformLog::Error(kLogTag, "the cloud copy " + file.string() + " cannot be read: " + why);
      outcome = {true, "-1003", outcome.frames};
    }
  }
  if (outcome.fail) {
    Answer("LoadFailedKorvuCallBack", outcome.code, outcome.frames);
    return;
  }
  // Opened here, so the copy read is the one of this moment; read on a thread of its own, as a
  // device's layer does, so that a large copy holds up no frame. The answer comes no sooner
  // than the usual delay after the call, or when the read is done.
  const std::int64_t due = engine::Time::frameCount() + (outcome.frames > 0 ? outcome.frames : answerFrames_);
  {
    std::lock_guard lock(Reads().mutex);
    // Counted before the thread starts, so a WaitForReads right after this call cannot miss it.
    ++Reads().count;
  }
  // The poster is obtained here on the calling thread. The thread captures no pointer to this
  // object, so the object may be destroyed while the read goes on.
  std::thread([file = std::move(*opened), due, poster = engine::MainThread::CurrentPoster()]() mutable {
    std::string why;
    auto content = file.ReadAll(&why);
    // Counted off only once the answer is queued (WaitForReads promises that).
    struct CountOff {
      ~CountOff() {
        {
          std::lock_guard lock(Reads().mutex);
          --Reads().count;
        }
        // Notified after the lock is released, so a woken waiter can take the mutex at once.
        Reads().ended.notify_all();
      }
    } countOff;
    poster.Post([content = std::move(content), why = std::move(why), due] {
      // Worked out on the main thread, where the frame count belongs. The clamp keeps the
      // difference within int before the cast.
      const auto left =
          static_cast<int>(std::clamp<std::int64_t>(due - engine::Time::frameCount(), 0, 1 << 30));
      if (content) {
        JavaMessages::Send(gameObjectName, "LoadSuccessKorvuCallBack", *content, left);
      } else {
        core::PlatformLog::Error(kLogTag, "the cloud copy cannot be read: " + why);
        JavaMessages::Send(gameObjectName, "LoadFailedKorvuCallBack", "-1003", left);
      }
    });
  }).detach();
}

// Returns at once when no read is running. Afterwards the answers are queued but not delivered:
// the main thread still has to run its posted work.
void DesktopPublisherActivity::WaitForReads() {
  std::unique_lock lock(Reads().mutex);
  Reads().ended.wait(lock, [] { return Reads().count == 0; });
}

}  // namespace platform
