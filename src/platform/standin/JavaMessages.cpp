#include "platform/standin/JavaMessages.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/logging/Logger.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

namespace platform {
namespace {
struct Call {
  std::int64_t dueFrame;
  std::string objectName;
  std::string receiver;
  std::string text;
};

std::vector<Call>& Queue() {
  static std::vector<Call> queue;
  return queue;
}

class JavaMessagePump : public engine::Component {
 protected:
  void Update() override { JavaMessages::Pump(); }
};

engine::Ref<JavaMessagePump>& Pump() {
  static engine::Ref<JavaMessagePump> pump;
  return pump;
}

void EnsurePump() {
  if (Pump()) return;
  auto* object = engine::GameObject::Create("Java Layer");
  engine::GameObject::DontDestroyOnLoad(object);
  Pump() = object->AddComponent<JavaMessagePump>();
}

void Deliver(const Call& call) {
  engine::GameObject* target = engine::SceneManager::Find(call.objectName);
  if (!target) {
    core::Logger::LogWarning("Java layer: no object \"" + call.objectName + "\" for " + call.receiver +
                             "; ignored");
    return;
  }
  if (target->SendMessage(call.receiver, call.text) == 0)
    core::Logger::LogWarning("Java layer: \"" + call.objectName + "\" has no receiver " + call.receiver +
                             "; ignored");
}
}  // namespace

void JavaMessages::Send(const std::string& objectName, const std::string& receiver, const std::string& text,
                        int frames) {
  EnsurePump();
  Queue().push_back({engine::Time::frameCount() + std::max(frames, 1), objectName, receiver, text});
}

void JavaMessages::Pump() {
  // Calls sent by a receiver while this runs wait for a later frame.
  const std::int64_t now = engine::Time::frameCount();
  std::vector<Call> due;
  auto& queue = Queue();
  for (auto it = queue.begin(); it != queue.end();) {
    if (it->dueFrame <= now) {
      due.push_back(std::move(*it));
      it = queue.erase(it);
    } else {
      ++it;
    }
  }
  for (const Call& call : due) Deliver(call);
}

std::size_t JavaMessages::Pending() {
  return Queue().size();
}

void JavaMessages::Clear() {
  Queue().clear();
}

}  // namespace platform
