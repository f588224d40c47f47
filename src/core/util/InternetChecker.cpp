/*
 * Tells whether a host name resolves, by running the lookup on a detached thread while a time-out
 * waits on the main-thread queue. Both share one Call: whichever answers first takes the callback
 * out of it, and the later one finds it empty and does nothing.
 */
#include "core/util/InternetChecker.h"

#include <netdb.h>
#include <sys/socket.h>

#include <memory>
#include <mutex>
#include <thread>

#include "core/logging/Logger.h"
#include "engine/MainThread.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"

namespace core {
namespace {
std::mutex g_resolverMutex;
InternetChecker::Resolver g_resolver;

bool SystemResolve(const std::string& host) {
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  const int rc = getaddrinfo(host.c_str(), nullptr, &hints, &found);
  // The worker catches this and turns it into a logged error and a false answer.
  if (rc != 0)
    throw std::runtime_error(std::string("name lookup of ") + host + " failed: " + gai_strerror(rc));
  const bool any = found != nullptr;
  freeaddrinfo(found);
  return any;
}
}  // namespace

// One IsConnected call, owned by its time-out on the main-thread queue; the worker holds only a
// weak handle, so the call (and the caller's callback) is always released on the main thread.
struct InternetChecker::Call {
  std::function<void(bool)> result;  // cleared once answered
  engine::Ref<InternetChecker> checker;
};

InternetChecker* InternetChecker::Instance() {
  if (auto* live = instance_.get()) return live;
  instance_ = engine::Ref<InternetChecker>(engine::SceneManager::FindObjectOfType<InternetChecker>());
  return instance_.get();
}

void InternetChecker::Awake() {
  instance_ = engine::Ref<InternetChecker>(this);
}

std::string InternetChecker::ProbedHost() {
  if (auto config = engine::Resources::LoadJson("config/network"))
    if (auto it = config->find("connectivityHost"); it != config->end() && it->is_string())
      return it->get<std::string>();
  // Used when the config is missing, lacks the key or holds something other than a string.
  return "example.com";
}

void InternetChecker::SetResolver(Resolver resolver) {
  std::lock_guard lock(g_resolverMutex);
  g_resolver = std::move(resolver);
}

void InternetChecker::IsConnected(std::function<void(bool)> result) {
  // An empty callback becomes one that does nothing, because an empty result in the Call means it
  // has been answered.
  connectionResult = result ? std::move(result) : [](bool) {};
  auto call = std::make_shared<Call>();
  call->result = connectionResult;
  call->checker = engine::Ref<InternetChecker>(this);
  Resolver resolver;
  {
    std::lock_guard lock(g_resolverMutex);
    // Copied under the lock, so a later SetResolver does not touch a lookup under way and the lock
    // is not held during it.
    resolver = g_resolver;
  }
  const std::string host = ProbedHost();
  const auto poster = engine::MainThread::CurrentPoster();
  std::thread([weak = std::weak_ptr<Call>(call), poster, resolver, host] {
    bool connected = false;
    std::string error;
    try {
      // An exception that left the thread's function would end the process, so failures are
      // carried to the main thread as text.
      connected = resolver ? resolver(host) : SystemResolve(host);
    } catch (const std::exception& e) {
      error = e.what();
    }
    poster.Post([weak, connected, error] {
      auto live = weak.lock();
      if (!live || !live->result) return;  // the time-out answered first
      if (!error.empty()) Logger::LogException(std::runtime_error(error));
      Answer(*live, connected);
    });
  }).detach();
  // This also runs after an early answer: with a time-out of 3 seconds and a lookup done at 0.2,
  // it finds result empty at 3 and returns.
  poster.PostAfter(timeoutSeconds, [call, host] {
    if (!call->result) return;
    Logger::LogException(std::runtime_error("name lookup of " + host + " timed out"));
    Answer(*call, false);
  });
}

void InternetChecker::Answer(Call& call, bool connected) {
  auto callback = std::exchange(call.result, nullptr);
  // Reset before the callback runs, so a callback that starts another IsConnected keeps the
  // connectionResult that call sets.
  if (auto* checker = call.checker.get()) checker->connectionResult = [](bool) {};
  if (!callback) return;
  try {
    callback(connected);
  } catch (const std::exception& e) {
    Logger::LogException(e);
  }
}

}  // namespace core
