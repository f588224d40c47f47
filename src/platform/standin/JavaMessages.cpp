#include "platform/standin/JavaMessages.h"

#include <algorithm>

#include "core/logging/Logger.h"
#include "engine/GameObject.h"
#include "engine/MainThread.h"
#include "engine/SceneManager.h"

namespace platform {
namespace {
struct Call {
  std::string objectName;
  std::string receiver;
  std::string text;
};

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

// Each post runs a frame after it was made, so a call `frames` away passes through that many.
void PostAfterFrames(int frames, Call call) {
  engine::MainThread::Post([frames, call = std::move(call)]() mutable {
    if (frames > 1)
      PostAfterFrames(frames - 1, std::move(call));
    else
      Deliver(call);
  });
}
}  // namespace

void JavaMessages::Send(const std::string& objectName, const std::string& receiver, const std::string& text,
                        int frames) {
  if (frames <= 0)
    Deliver(Call{objectName, receiver, text});
  else
    PostAfterFrames(frames, Call{objectName, receiver, text});
}

void JavaMessages::SendAfterSeconds(const std::string& objectName, const std::string& receiver,
                                    const std::string& text, double seconds) {
  engine::MainThread::PostAfter(std::max(seconds, 0.0),
                                [call = Call{objectName, receiver, text}] { Deliver(call); });
}

}  // namespace platform
