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
#include "engine/MainThread.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "platform/standin/JavaMessages.h"

namespace platform {
namespace {
constexpr std::string_view kLogTag = "Publisher";

// Loads whose file is still being read.
struct ReadsUnderWay {
  std::mutex mutex;
  std::condition_variable ended;
  int count = 0;
};
ReadsUnderWay& Reads() {
  static ReadsUnderWay reads;
  return reads;
}

bool IsPlain(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  return std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
}
}  // namespace

DesktopPublisherActivity::DesktopPublisherActivity() {
  account_ = engine::Settings::GetString("Publisher.PlayerUid", "desktop");
  loggedIn_ = engine::Settings::GetInt("Publisher.Login", 1) != 0 && !account_.empty();
  answerFrames_ = std::max(1, engine::Settings::GetInt("Publisher.AnswerFrames", 45));
  maxCloudBytes_ =
      static_cast<size_t>(std::max(0, engine::Settings::GetInt(maxCloudBytesSetting, defaultMaxCloudBytes)));
  if (!loggedIn_) return;
  const std::string login = nlohmann::json{{"PlayerUid", account_}}.dump();
  JavaMessages::Send(gameObjectName, "LoginCallBack", login, loginFrames);
  JavaMessages::Send(gameObjectName, "CloudLoginKorvuCallBack", "", loginFrames + 1);
}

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

std::filesystem::path DesktopPublisherActivity::CloudFile(const std::string& fileName) const {
  return engine::AppPaths::DataFolder() / "cloud" / StoredName(account_) / StoredName(fileName);
}

DesktopPublisherActivity::Outcome DesktopPublisherActivity::Next(std::deque<Outcome>& outcomes) {
  if (outcomes.empty()) return {};
  Outcome next = outcomes.front();
  outcomes.pop_front();
  return next;
}

void DesktopPublisherActivity::Answer(const std::string& receiver, const std::string& text,
                                      const Outcome& outcome) {
  JavaMessages::Send(gameObjectName, receiver, text, outcome.frames > 0 ? outcome.frames : answerFrames_);
}

void DesktopPublisherActivity::doAndroidCloudSave(const std::string& fileName, const std::string& version,
                                                  const std::vector<std::uint8_t>& backdata) {
  Outcome outcome = Next(script.saves);
  core::PlatformLog::Info(kLogTag, "doAndroidCloudSave " + fileName + " version " + version + ", " +
                                       std::to_string(backdata.size()) + " bytes");
  if (!outcome.fail && !loggedIn_) outcome = {true, "-1001", outcome.frames};
  if (!outcome.fail) {
    const auto file = CloudFile(fileName);
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    const std::string_view bytes(reinterpret_cast<const char*>(backdata.data()), backdata.size());
    if (ec || !engine::AtomicFile::Write(file, bytes)) outcome = {true, "-1003", outcome.frames};
  }
  if (outcome.fail)
    Answer("SaveFailedKorvuCallBack", outcome.code, outcome);
  else
    Answer("SaveSuccessKorvuCallBack", "", outcome);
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
    if (!std::filesystem::exists(file, ec)) {
      outcome = {true, "-1002", outcome.frames};
    } else if (!(opened = engine::AtomicFile::Open(file, &why, maxCloudBytes_))) {
      core::PlatformLog::Error(kLogTag, "the cloud copy " + file.string() + " cannot be read: " + why);
      outcome = {true, "-1003", outcome.frames};
    }
  }
  if (outcome.fail) {
    Answer("LoadFailedKorvuCallBack", outcome.code, outcome);
    return;
  }
  // Opened here, so the copy read is the one of this moment; read on a thread of its own, as a
  // device's layer does, so that a large copy holds up no frame. The answer comes no sooner
  // than the usual delay after the call, or when the read is done.
  const std::int64_t due = engine::Time::frameCount() + (outcome.frames > 0 ? outcome.frames : answerFrames_);
  {
    std::lock_guard lock(Reads().mutex);
    ++Reads().count;
  }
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
        Reads().ended.notify_all();
      }
    } countOff;
    poster.Post([content = std::move(content), why = std::move(why), due] {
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

void DesktopPublisherActivity::WaitForReads() {
  std::unique_lock lock(Reads().mutex);
  Reads().ended.wait(lock, [] { return Reads().count == 0; });
}

}  // namespace platform
