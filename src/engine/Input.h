#pragma once
// Virtual buttons and the pointer. "Jump": Space, the left mouse button, a touch, gamepad A.
// "Back": Escape, Backspace, the Android back key, gamepad B. "Submit": Enter, gamepad A. Up,
// Down, Left, Right: the arrow keys and the d-pad. Button states change once per
// frame, when the main loop hands over the frame's events; tests inject presses instead.
// Pointer positions are in screen pixels with the origin at the bottom left.
#include <SDL_events.h>

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Math.h"

namespace engine {

enum class Button { Jump = 0, Back = 1, Submit = 2, Up = 3, Down = 4, Left = 5, Right = 6 };

class Input {
 public:
  static bool GetButtonDown(const std::string& name);
  static bool GetButton(const std::string& name);
  static bool GetButtonUp(const std::string& name);
  static bool GetButtonDown(Button b);
  static bool GetButton(Button b);
  static bool GetButtonUp(Button b);

  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 mousePosition();
  static int touchCount();

  // Text typed this frame while text entry is on; '\b' stands for one backspace. While on,
  // Space and Backspace type instead of driving "Jump" and "Back".
  static const std::string& inputString();
  static void SetTextEntry(bool on);
  static bool textEntry();

  // Test injection: the button goes down (or up) at the start of the next frame.
  static void InjectPress(Button b);
  static void InjectRelease(Button b);
  static void InjectPointer(Vector2 position, bool down);
  static void InjectText(const std::string& text);

  // True while nothing can point (the headless loop, until a pointer is injected): the event
  // system then has nothing to look for.
  static bool pointerless();
  static void SetPointerless(bool value);

  // Sees every SDL event of the frame before the buttons and the pointer do (a developer
  // overlay drawn over the game); answering true keeps the event from them. Empty: none.
  static void SetEventFilter(std::function<bool(const SDL_Event&)> filter);
  static bool Filtered(const SDL_Event& event);

  // Main loop: start of a frame; then each SDL event of the frame.
  static void BeginFrame();
  static void HandleEvent(const SDL_Event& event, int screenWidth, int screenHeight);
  static void Reset();
};

}  // namespace engine
