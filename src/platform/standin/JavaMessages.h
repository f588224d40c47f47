#pragma once
// How the publisher's Java layer talks back: it calls a receiver, a method with one text
// argument, of a scene object named by its name. The stand-in queues each call and delivers it
// on the main thread a frame or more after it was sent, in the order sent, by sending the
// message to that object (GameObject::SendMessage with a std::string). A call that reaches no
// object, or no receiver of that name on it, is logged and ignored.
//
// Delivery is pumped by a small component on an object kept across scene loads ("Java Layer"),
// made on the first call. Main thread only.
#include <cstddef>
#include <string>

namespace platform {

class JavaMessages {
 public:
  // receiver(text) on the object objectName, `frames` frames from now (at least one).
  static void Send(const std::string& objectName, const std::string& receiver, const std::string& text,
                   int frames = 1);
  // Delivers every call that is due; the pump calls it once per frame.
  static void Pump();
  static std::size_t Pending();
  // Forgets every call not yet delivered (tests).
  static void Clear();
};

}  // namespace platform
