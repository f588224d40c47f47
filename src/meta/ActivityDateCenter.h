#pragma once
// The event clock: the current time by the publisher's time service, fetched over HTTP, with
// the device's local clock as the fallback. The sign-in calendars and the main menu's event
// buttons read the stored time (unchanged between fetches); whether the dated event is running
// reads the running time (the stored time advanced by the real seconds since it was stored).
//
// A fetch ends after at most `timeoutSeconds`; a failed, hung or unreadable reply stores the
// local clock. Several fetches may be in flight: a reply to a request older than the newest
// one already applied is ignored, so a slow old answer never moves the clock back. The service's
// host and port are settings ("TimeServiceHost", "TimeServicePort"; defaults in
// "config/network"). The first instance is kept across scene loads. Main thread only; the request
// itself runs on the engine's HTTP worker.
#include <cstdint>
#include <optional>
#include <string>

#include "core/save/SaveDateTime.h"
#include "engine/Component.h"

namespace meta {

class ActivityDateCenter : public engine::Component {
 public:
  static constexpr const char* kPath = "/addiction/public/index.php/addiction/addiction/getTime";
  static constexpr int kDefaultPort = 8080;

  bool isUseLocalTime = false;  // every reading is the local clock; refetches are skipped
  double timeoutSeconds = 10;
  // The dated event's window, local date-times, both ends inclusive.
  static core::SaveDateTime EventStart() { return *core::SaveDateTime::FromCalendar(2021, 6, 11, 0, 0, 0); }
  static core::SaveDateTime EventEnd() { return *core::SaveDateTime::FromCalendar(2021, 6, 20, 23, 59, 59); }
  const core::SaveDateTime cnStartTime = EventStart();
  const core::SaveDateTime cnEndTime = EventEnd();

  // The first event clock created; none before.
  static ActivityDateCenter* Instance();
  // The instance, created (and kept across loads) when there is none.
  static ActivityDateCenter* Ensure();

  // The stored time, or the local clock with isUseLocalTime.
  core::SaveDateTime GetCurrentTime();
  // The stored time advanced by the real time since it was stored.
  static core::SaveDateTime DateTimeNow();
  bool isInCNActivity();
  // Starts a fetch unless isUseLocalTime.
  void DoAnctionGetNetTime();

  // What a reply stores: the server's instant for status "200", the local clock for any other
  // status; nothing when the text cannot be read (the caller stores the local clock).
  struct Reply {
    core::SaveDateTime time;
    bool fromServer = false;
  };
  static std::optional<Reply> ReadReply(const std::string& text);
  // The service's address from the settings; empty when no host is set.
  static std::string ServiceUrl();
  // Fetches started and fetches that have ended (tests wait on them).
  static std::int64_t fetchesStarted() { return started_; }
  static std::int64_t fetchesEnded() { return ended_; }
  // Back to the unset clock with no instance (tests).
  static void ResetShared();

 protected:
  void Awake() override;
  void Start() override;  // the first frame: a fetch, whatever isUseLocalTime says

 private:
  engine::Task Fetch(std::int64_t sequence, bool logRunningTime);
  void Store(const core::SaveDateTime& time);

  static inline core::SaveDateTime stored_{};
  static inline double storedAt_ = 0;  // realtime since start-up when stored_ was written
  static inline std::int64_t started_ = 0, ended_ = 0, newestApplied_ = 0;
};

}  // namespace meta
