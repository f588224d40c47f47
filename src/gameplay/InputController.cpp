/*
 * Turns polled button state into input events, passes them to the registered listeners, and counts
 * on which screen half taps land. The counts are loaded from the settings at construction, grow
 * with each tap, and are evaluated and stored when a run ends.
 */
#include "gameplay/InputController.h"

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Settings.h"
#include "gameplay/GameController.h"
#include "platform/AnalyticsManager.h"
#include "platform/PlatformChecker.h"

namespace gameplay {
namespace {
engine::Ref<InputController> g_instance;

int ScreenWidth() {
  auto* e = engine::Engine::Current();
  if (!e) return 0;
  if (e->renderer()) return e->renderer()->width();
  return e->options().width;
}
}  // namespace

InputController::InputController() {
  g_instance = this;
  core::InputService::SetCurrent(this);
  leftTaps = engine::Settings::GetInt(LeftTapsKey, 0);
  rightTaps = engine::Settings::GetInt(RightTapsKey, 0);
}

InputController::~InputController() {
  core::InputService::ClearCurrent(this);
}

InputController* InputController::Instance() {
  return g_instance.get();
}

void InputController::Start() {
  // Subscribing waits for Start because the scene creates the run controller after this
  // component's constructor has run.
  if (auto* game = GameController::Instance()) {
    gameEnded_ = game->onGameEnded.Subscribe([this](bool) { ReportTapSides(); });
  }
}

void InputController::InputOccured(InputEventType type) {
  inputListeners.ForEach([type](IInputListener& l) { l.InputOccured(type); });
}

void InputController::TapSideStatistics(float tapPointX) {
  // The middle itself counts as right: at width 1080, x = 539 is left and x = 540 is right.
  if (tapPointX < static_cast<float>(ScreenWidth() / 2))
    ++leftTaps;
  else
    ++rightTaps;
}

void InputController::ReportTapSides() {
  if (platform::PlatformChecker::PlatformType() == platform::PlatformTypes::ANDROID_TV) return;
  // The sum is taken in 64 bits so it cannot overflow. Below 200 taps the counts carry over to
  // later runs; 120 left and 80 right log the left event and reset both, while a 100 to 100 tie
  // logs the right one.
  if (int64_t{leftTaps} + rightTaps >= 200) {
    platform::AnalyticsManager::CheckedLogEvent(leftTaps > rightTaps ? "TapSide_Left" : "TapSide_Right");
    leftTaps = 0;
    rightTaps = 0;
  }
  engine::Settings::SetInt(LeftTapsKey, leftTaps);
  engine::Settings::SetInt(RightTapsKey, rightTaps);
  engine::Settings::SaveSoon();  // at the run's end: that frame does not wait for the disk
}

void InputController::Poll() {
  // Back is handled before the inputEnaled check, so it still reaches listeners while other input
  // is off.
  if (engine::Input::GetButtonDown(engine::Button::Back)) InputOccured(InputEventType::Back);
  if (!inputEnaled) return;
  if (engine::Input::GetButtonDown(engine::Button::Jump)) {
    TapSideStatistics(engine::Input::mousePosition().x);
    InputOccured(InputEventType::Jump);
  }
  const bool held = engine::Input::GetButton(engine::Button::Jump);
  // Comparing with the previous poll sends one event per change, not one per frame.
  if (held && !previouslyHeldDown) InputOccured(InputEventType::HoldDown);
  if (!held && previouslyHeldDown) InputOccured(InputEventType::HoldUp);
  previouslyHeldDown = held;
}

}  // namespace gameplay
