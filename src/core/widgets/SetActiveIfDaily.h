#pragma once
// Shows its object only in daily-challenge runs (active set) or only in other runs (active
// clear), decided when the run controller reports the run initialised. The run controller lives
// above core: the app fills the two hooks below at start-up. Each enabling adds a handler; they
// all go when the object goes.
//
// Layout entry: "active".
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Layouts.h"

namespace core {

class SetActiveIfDaily : public engine::Component {
 public:
  // Adds a handler to the run controller's onInitialized; none outside a game scene.
  static inline std::function<engine::Subscription(std::function<void()>)> subscribeRunInitialized;
  // Whether the run of the game scene is a daily challenge.
  static inline std::function<bool()> isDailyChallengeRun;

  bool active = false;

  void Configure(const engine::LayoutFields& fields);
  size_t handlers() const { return handlers_.size(); }

 protected:
  void OnEnable() override;

 private:
  std::vector<engine::Subscription> handlers_;
};

}  // namespace core
