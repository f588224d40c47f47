/*
 * Fetches the event time from an HTTP service and turns the reply into ticks. `Start` and
 * `DoAnctionGetNetTime` each take the next number from `started_` and run `Fetch`, which builds
 * the address, polls the request, parses the body with `ReadReply` and hands the result to
 * `Store`. The stored time and its real-time stamp are static, so every instance writes and reads
 * the same clock. Readers take that time as it stands through `GetCurrentTime` or advanced through
 * `DateTimeNow`.
 */
#include "meta/ActivityDateCenter.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/logging/Logger.h"
#include "engine/EngineLog.h"
#include "engine/GameObject.h"
#include "engine/Http.h"
#include "engine/Ref.h"
#include "engine/Resources.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "meta/DailyEventController.h"

namespace meta {
namespace {
constexpr std::string_view kLogTag = "ActivityDateCenter";
constexpr size_t kMaxReplyBytes = 64 * 1024;  // the reply is two values

engine::Ref<ActivityDateCenter>& InstanceSlot() {
  static engine::Ref<ActivityDateCenter> slot;
  return slot;
}

std::string Text(const core::SaveDateTime& time) {
  return time.ToRoundTripString();
}

// The text of a JSON value as the service's status is compared: strings as they are, numbers
// as written.
std::string ValueText(const nlohmann::ordered_json& value) {
  if (value.is_string()) return value.get<std::string>();
  return value.dump();
}

// Accepts a JSON number or a string that is a number from end to end: "12.5" gives 12.5, while
// "12s", " 12" and an empty string give nothing. `from_chars` also parses "inf" and "nan", hence
// the finite check before returning.
std::optional<double> Seconds(const nlohmann::ordered_json& value) {
  double seconds = 0;
  if (value.is_number()) {
    seconds = value.get<double>();
  } else if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, seconds);
    if (ec != std::errc() || at != end) return std::nullopt;
  } else {
    return std::nullopt;
  }
  if (!std::isfinite(seconds)) return std::nullopt;
  return seconds;
}
}  // namespace

ActivityDateCenter* ActivityDateCenter::Instance() {
  return InstanceSlot().get();
}

// The slot is not written here but by the new component's `Awake`.
ActivityDateCenter* ActivityDateCenter::Ensure() {
  if (auto* live = Instance()) return live;
  auto* object = engine::GameObject::Create("ActivityDateCenter");
  return object->AddComponent<ActivityDateCenter>();
}

void ActivityDateCenter::Awake() {
  // The later component stays alive, and its `Start` still fetches into the shared clock; it just
  // never becomes `Instance()`.
  if (InstanceSlot()) return;  // a later clock does not replace the first
  InstanceSlot() = this;
  if (!gameObject()->parent()) engine::GameObject::DontDestroyOnLoad(gameObject());
}

void ActivityDateCenter::Start() {
  StartTask(Fetch(++started_, true));
}

// The counters go back together. If `newestApplied_` kept an old value such as 5, the next fetch
// would be number 1 and its reply would be dropped as stale.
void ActivityDateCenter::ResetShared() {
  InstanceSlot().reset();
  stored_ = {};
  storedAt_ = 0;
  started_ = ended_ = newestApplied_ = 0;
}

core::SaveDateTime ActivityDateCenter::GetCurrentTime() {
  const core::SaveDateTime time = isUseLocalTime ? DailyEventController::Now() : stored_;
  core::PlatformLog::Info(kLogTag, "GetCurrentTime:  ---" + Text(time));
  return time;
}

core::SaveDateTime ActivityDateCenter::DateTimeNow() {
  // Stored at 12 s after start-up and read at 15.5 s, the clock is 3.5 s further on. The clamp to
  // zero keeps the result from falling behind `stored_`.
  const double elapsed = engine::Time::realtimeSinceStartup() - storedAt_;
  core::SaveDateTime running = stored_;
  running.ticks += static_cast<std::int64_t>(std::max(0.0, elapsed) * core::SaveDateTime::TicksPerSecond);
  return running;
}

bool ActivityDateCenter::isInCNActivity() {
  const core::SaveDateTime t = isUseLocalTime ? DailyEventController::Now() : DateTimeNow();
  // The window's ends hold calendar ticks with no zone applied, so the reading is turned into
  // local wall ticks before comparing. The end is inclusive to the tick: 23:59:59 exactly is
  // inside, half a second later is outside.
  const std::int64_t wall = t.LocalWallTicks();
  return cnStartTime.ticks <= wall && wall <= cnEndTime.ticks;
}

void ActivityDateCenter::DoAnctionGetNetTime() {
  if (isUseLocalTime) return;
  StartTask(Fetch(++started_, false));
}

// The port starts at `kDefaultPort`, is replaced by the config file's value and then by the
// setting; the host goes the same way from empty. A config entry of the wrong JSON type, such as a
// port written as a string, is skipped. The range check comes last so that it covers both sources:
// 70000 from either one falls back to `kDefaultPort` with a warning.
std::string ActivityDateCenter::ServiceUrl() {
  std::string host;
  int port = kDefaultPort;
  if (auto config = engine::Resources::LoadJson("config/network")) {
    if (auto it = config->find("timeServiceHost"); it != config->end() && it->is_string())
      host = it->get<std::string>();
    if (auto it = config->find("timeServicePort"); it != config->end() && it->is_number_integer())
      port = it->get<int>();
  }
  host = engine::Settings::GetString("TimeServiceHost", host);
  port = engine::Settings::GetInt("TimeServicePort", port);
  if (host.empty()) return "";
  if (port < 1 || port > 65535) {
    engine::EngineLog::Warning("event clock: the port " + std::to_string(port) + " is not a port; " +
                               std::to_string(kDefaultPort) + " is used");
    port = kDefaultPort;
  }
  return "http://" + host + ":" + std::to_string(port) + kPath;
}

std::optional<ActivityDateCenter::Reply> ActivityDateCenter::ReadReply(const std::string& text) {
  // With exceptions turned off, malformed text comes back as a discarded value, which the next
  // test rejects along with scalars and anything holding fewer than two values. `ordered_json`
  // matters here: plain `json` sorts an object's members by key, and "first" and "second" would no
  // longer follow the text.
  const auto reply = nlohmann::ordered_json::parse(text, nullptr, false);
  if (reply.is_discarded() || !(reply.is_array() || reply.is_object()) || reply.size() < 2)
    return std::nullopt;
  // The first and second values by position, of an array or of an object's members in order.
  auto first = reply.begin();
  auto second = std::next(first);
  // Both 200 and "200" match, but 200.0 does not, since it is dumped with its fraction. For any
  // other status the second value is not looked at, so it may be of any type.
  if (ValueText(*first) != "200") return Reply{DailyEventController::Now(), false};
  const auto seconds = Seconds(*second);
  if (!seconds) return std::nullopt;
  // The Unix instant itself: the epoch plus the seconds, shown in the device's zone when read.
  constexpr std::int64_t kPerSecond = core::SaveDateTime::TicksPerSecond;
  // Both bounds stop one day short of the tick range's ends, leaving room for a zone offset and
  // keeping the cast to an integer below from overflowing.
  constexpr double kFirst = -static_cast<double>(core::SaveDateTime::UnixEpochTicks / kPerSecond - 86'400);
  constexpr double kLast = static_cast<double>(
      (core::SaveDateTime::MaxTicks - core::SaveDateTime::UnixEpochTicks) / kPerSecond - 86'400);
  if (*seconds < kFirst || *seconds > kLast) return std::nullopt;
  // Whole seconds are multiplied as integers and only the fraction as a double, because a
  // present-day instant in ticks can exceed what a double holds exactly. `floor` keeps the
  // fraction non-negative: -1.5 splits into -2 and 0.5.
  const double whole = std::floor(*seconds);
  const std::int64_t ticks = core::SaveDateTime::UnixEpochTicks +
                             static_cast<std::int64_t>(whole) * kPerSecond +
                             std::llround((*seconds - whole) * kPerSecond);
  return Reply{{ticks, core::DateTimeKind::Local}, true};
}

void ActivityDateCenter::Store(const core::SaveDateTime& time) {
  stored_ = time;
  storedAt_ = engine::Time::realtimeSinceStartup();
}

// Each path that does not yield a reply leaves `reply` empty, and the single `Store` below then
// takes the local clock.
engine::Task ActivityDateCenter::Fetch(std::int64_t sequence, bool logRunningTime) {
  const std::string url = ServiceUrl();
  std::optional<Reply> reply;
  if (url.empty()) {
    core::PlatformLog::Info(kLogTag, "event clock: no time service is set; the local clock is used");
  } else {
    auto request = engine::Http::Get(url, timeoutSeconds, kMaxReplyBytes);
    // Polled, not awaited with a capturing predicate: GCC 12 destroys such a temporary twice.
    while (!request->isDone()) co_await engine::Frames(1);
    if (!request->ok()) {
      core::PlatformLog::Info(
          kLogTag, "event clock: the time service did not answer (" +
                       (request->error().empty() ? "status " + std::to_string(request->statusCode())
                                                 : request->error()) +
                       "); the local clock is used");
    } else if (!(reply = ReadReply(request->body()))) {
      core::PlatformLog::Info(kLogTag,
                              "event clock: the time service's reply is unreadable; the local clock is used");
    }
  }
  // Counted before the staleness test, so an ignored reply still counts as ended.
  ++ended_;
  // If request 2 is answered before request 1, `newestApplied_` is 2 and request 1 is dropped on
  // arrival. A failed fetch takes its number too: once request 2 has failed and stored the local
  // clock, a good answer to request 1 no longer replaces it.
  if (sequence < newestApplied_) {
    core::PlatformLog::Info(kLogTag, "event clock: a reply older than the last one applied is ignored");
    co_return;
  }
  newestApplied_ = sequence;
  Store(reply ? reply->time : DailyEventController::Now());
  if (reply && reply->fromServer) core::PlatformLog::Info(kLogTag, "获取的网络时间： " + Text(stored_));
  if (logRunningTime) core::PlatformLog::Info(kLogTag, " 获取到的网络时间 " + Text(DateTimeNow()));
}

}  // namespace meta
