#pragma once
// The taps and the back key as the scene's input service hands them out, in the shape every
// folder sees: the service itself (gameplay's InputController) lives above core, so it makes
// itself the current InputService when it is created, and core's back buttons register here.
#include <cstdint>

namespace core {

enum class InputEventType : int32_t {
  Jump = 0,      // the jump button went down
  HoldDown = 1,  // the jump button is held and was not at the previous frame
  HoldUp = 2,    // the jump button is released after being held
  Back = 3,      // the back button went down
};

class IInputListener {
 public:
  virtual ~IInputListener() = default;
  virtual void InputOccured(InputEventType inputType) = 0;
};

class InputService {
 public:
  virtual ~InputService() = default;
  // Listeners hear each input in the order they registered.
  virtual void AddInputListener(IInputListener* listener) = 0;
  virtual void RemoveInputListener(IInputListener* listener) = 0;

  // The service created last; nothing once it is gone.
  static InputService* Current() { return current_; }
  static void SetCurrent(InputService* service) { current_ = service; }
  static void ClearCurrent(InputService* service) {
    if (current_ == service) current_ = nullptr;
  }

 private:
  static inline InputService* current_ = nullptr;
};

}  // namespace core
