#pragma once
// The connectivity test the online buttons run before they act: a name lookup of a configured
// host, made off the main thread with a time-out so a hanging resolver cannot freeze the game.
// Every IsConnected call is answered exactly once, on the main thread, a frame or more later,
// through the engine's main-thread queue: the answer does not depend on the checker's object,
// which may be deactivated or destroyed while a lookup is under way.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace core {

class InternetChecker : public engine::Component {
 public:
  using Resolver = std::function<bool(const std::string& host)>;  // true: at least one address

  std::function<void(bool)> connectionResult = [](bool) {};
  double timeoutSeconds = 3.0;  // unscaled; then the answer is "not connected"

  static InternetChecker* Instance();
  void IsConnected(std::function<void(bool)> result);

  // The host probed, from "config/network" ("connectivityHost").
  static std::string ProbedHost();
  // Tests replace the lookup; nullptr restores the system resolver.
  static void SetResolver(Resolver resolver);

 protected:
  void Awake() override;

 private:
  struct Call;
  static void Answer(Call& call, bool connected);
  static inline engine::Ref<InternetChecker> instance_;
};

}  // namespace core
