#pragma once
// The input service of a scene: polls the virtual "jump" and "back" buttons once per frame and
// hands taps, holds and the back key to its listeners in registration order. It also keeps the
// tap-side statistics (left or right half of the screen) across runs in the settings store.
#include <cstdint>

#include "core/input/InputEvents.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "gameplay/ListenerList.h"

namespace gameplay {

using InputEventType = core::InputEventType;
using IInputListener = core::IInputListener;

class InputController : public engine::Component, public core::InputService {
 public:
  static constexpr const char* JumpButton = "jump";
  static constexpr const char* BackButton = "back";
  static constexpr const char* LeftTapsKey = "LeftTaps";
  static constexpr const char* RightTapsKey = "RightTaps";

  InputController();
  ~InputController() override;

  // The scene's input service, stored at creation (no search).
  static InputController* Instance();

  void AddInputListener(IInputListener* listener) override { inputListeners.Add(listener); }
  void RemoveInputListener(IInputListener* listener) override { inputListeners.Remove(listener); }
  void InputOccured(InputEventType type);
  // Counts one tap on the left or right half by the point's horizontal screen coordinate.
  void TapSideStatistics(float tapPointX);
  // The end-of-run report: a once-only marker after 200 taps, then the counts are stored.
  void ReportTapSides();

  // The per-frame poll; public so that a simulation can drive it without the main loop.
  void Poll();

  bool inputEnaled = true;
  bool previouslyHeldDown = false;
  int32_t leftTaps = 0;
  int32_t rightTaps = 0;

 protected:
  void Start() override;
  void Update() override { Poll(); }

 private:
  ListenerList<IInputListener> inputListeners;
  engine::Subscription gameEnded_;
};

}  // namespace gameplay
