#pragma once
// How the publisher's Java layer talks back: it calls a receiver, a method with one text
// argument, of a scene object named by its name. The stand-in hands each call to the engine's
// main-thread queue and delivers it on the main thread a frame or more after it was sent, in
// the order sent, by sending the message to that object (GameObject::SendMessage with a
// std::string). A call that reaches no object, or no receiver of that name on it, is logged and
// ignored. Calls still on their way when the engine ends are dropped with its queue.
//
// Send is also the test interface of the layer: a test injects any receiver call, with any text,
// exactly as the Java layer would make it.
#include <string>

namespace platform {

class JavaMessages {
 public:
  // receiver(text) on the object objectName, `frames` frames from now; 0 delivers at once, for
  // an answer that is already on the main thread a frame or more after its call (a worker's).
  static void Send(const std::string& objectName, const std::string& receiver, const std::string& text,
                   int frames = 1);
  // The same after `seconds` of game time, for what takes time on the Java side (a video).
  static void SendAfterSeconds(const std::string& objectName, const std::string& receiver,
                               const std::string& text, double seconds);
};

}  // namespace platform
