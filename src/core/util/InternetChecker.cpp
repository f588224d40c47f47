#include "core/util/InternetChecker.h"

#include <netdb.h>
#include <sys/socket.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "core/logging/Logger.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

namespace core {
namespace {
std::mutex g_resolverMutex;
InternetChecker::Resolver g_resolver;

bool SystemResolve(const std::string& host) {
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  const int rc = getaddrinfo(host.c_str(), nullptr, &hints, &found);
  if (rc != 0)
    throw std::runtime_error(std::string("name lookup of ") + host + " failed: " + gai_strerror(rc));
  const bool any = found != nullptr;
  freeaddrinfo(found);
  return any;
}
}  // namespace

struct InternetChecker::Pending {
  std::function<void(bool)> result;
  double deadline = 0;
  std::atomic<bool> finished{false};
  std::atomic<bool> connected{false};
  std::string error;  // written by the worker before `finished`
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
  return "example.com";
}

void InternetChecker::SetResolver(Resolver resolver) {
  std::lock_guard lock(g_resolverMutex);
  g_resolver = std::move(resolver);
}

void InternetChecker::IsConnected(std::function<void(bool)> result) {
  connectionResult = result ? std::move(result) : [](bool) {};
  auto pending = std::make_shared<Pending>();
  pending->result = connectionResult;
  pending->deadline = engine::Time::unscaledTime() + timeoutSeconds;
  pending_.push_back(pending);
  Resolver resolver;
  {
    std::lock_guard lock(g_resolverMutex);
    resolver = g_resolver;
  }
  const std::string host = ProbedHost();
  // The worker only touches the shared record, so a checker destroyed meanwhile is no hazard.
  std::thread([pending, resolver, host] {
    try {
      pending->connected = resolver ? resolver(host) : SystemResolve(host);
    } catch (const std::exception& e) {
      pending->error = e.what();
      pending->connected = false;
    }
    pending->finished = true;
  }).detach();
}

void InternetChecker::Answer(Pending& pending, bool connected) {
  auto callback = std::exchange(pending.result, nullptr);
  connectionResult = [](bool) {};
  if (!callback) return;
  try {
    callback(connected);
  } catch (const std::exception& e) {
    Logger::LogException(e);
  }
}

void InternetChecker::Update() {
  if (pending_.empty()) return;
  auto ready = std::move(pending_);
  pending_.clear();
  for (auto& p : ready) {
    if (p->finished) {
      if (!p->error.empty()) Logger::LogException(std::runtime_error(p->error));
      Answer(*p, p->connected);
    } else if (engine::Time::unscaledTime() >= p->deadline) {
      Logger::LogException(std::runtime_error("name lookup of " + ProbedHost() + " timed out"));
      Answer(*p, false);
    } else {
      pending_.push_back(p);
    }
  }
}

}  // namespace core
