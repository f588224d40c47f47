/*
 * Turns a receiver call into a message to a named scene object, either at once or through the
 * engine's main-thread queue. Send counts the delay in frames and SendAfterSeconds in seconds;
 * both copy their arguments into a Call and end in Deliver.
 */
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
  // The object is looked up at delivery, so what counts is the scene as it stands then, not at
  // sending.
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
  if (frames <= 0)
    Deliver(Call{objectName, receiver, text});
  else
    engine::MainThread::PostAfterFrames(frames, [call = Call{objectName, receiver, text}] { Deliver(call); });
}

void JavaMessages::SendAfterSeconds(const std::string& objectName, const std::string& receiver,
                                    const std::string& text, double seconds) {
  // A negative delay counts as zero but is still posted, unlike Send with zero frames.
  engine::MainThread::PostAfter(std::max(seconds, 0.0),
                                [call = Call{objectName, receiver, text}] { Deliver(call); });
}

}  // namespace platform
