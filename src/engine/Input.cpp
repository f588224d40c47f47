/*
 * Folds keyboard, mouse, touch and gamepad events into a set of virtual buttons and one pointer,
 * which the game polls. BeginFrame clears the one-frame flags and applies what was injected, then
 * HandleEvent takes the frame's events one by one. Both go through Press and Release, which count
 * how many inputs hold a button. BeginFrame has to come before the frame's events, or it would
 * wipe the down and up flags they set. The event filter and the pointerless flag are kept apart
 * from the shared State.
 */
#include "engine/Input.h"

#include <array>

namespace engine {
namespace {
// Must equal the number of Button values, which index the arrays below from 0 to 6.
constexpr int kButtons = 7;
struct State {
  std::array<bool, kButtons> held{}, down{}, up{};
  std::array<int, kButtons> sources{};  // how many physical inputs hold the button
  std::array<bool, kButtons> injectDown{}, injectUp{};
  // Index 0 is the left mouse button, 1 the right, 2 any other.
  std::array<bool, 3> mouseHeld{}, mouseDown{}, mouseUp{};
  Vector2 pointer;
  int touches = 0;
  bool pointerInjected = false;
  bool pointerInjectDown = false;
  Vector2 injectedPointer;
  bool textEntry = false;
  std::string typed, injectedText;
};
State& S() {
  static State s;
  return s;
}
int Index(Button b) {
  return static_cast<int>(b);
}

// Only these three buttons can be asked for by name; any other name leaves `out` unset, so callers
// must test the result first.
bool ByName(const std::string& name, Button& out) {
  if (name == "Jump")
    out = Button::Jump;
  else if (name == "Back")
    out = Button::Back;
  else if (name == "Submit")
    out = Button::Submit;
  else
    return false;
  return true;
}

void Press(Button b) {
  auto& s = S();
  const int i = Index(b);
  // Only the first holder sets the down flag: Space and then a click take sources from 0 to 1 to
  // 2, with one down. The button stays held until both are let go.
  if (s.sources[i]++ == 0) {
    s.held[i] = true;
    s.down[i] = true;
  }
}
void Release(Button b) {
  auto& s = S();
  const int i = Index(b);
  // A release can arrive with no counted press, for instance when Reset ran while the key was
  // held. The count must not drop below zero, or the next press would go unnoticed.
  if (s.sources[i] == 0) return;
  if (--s.sources[i] == 0) {
    s.held[i] = false;
    s.up[i] = true;
  }
}

bool KeyButton(SDL_Keycode key, Button& out) {
  switch (key) {
    case SDLK_SPACE:
      out = Button::Jump;
      return true;
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK:
      out = Button::Back;
      return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      out = Button::Submit;
      return true;
    case SDLK_UP:
      out = Button::Up;
      return true;
    case SDLK_DOWN:
      out = Button::Down;
      return true;
    case SDLK_LEFT:
      out = Button::Left;
      return true;
    case SDLK_RIGHT:
      out = Button::Right;
      return true;
    default:
      return false;
  }
}

// A pad's A is the jump in a run and the submit in the menus, as Space and Enter are on a keyboard.
void PadA(bool down) {
  for (Button b : {Button::Jump, Button::Submit}) down ? Press(b) : Release(b);
}

bool PadButton(uint8_t button, Button& out) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_B:
      out = Button::Back;
      return true;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      out = Button::Up;
      return true;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      out = Button::Down;
      return true;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      out = Button::Left;
      return true;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      out = Button::Right;
      return true;
    default:
      return false;
  }
}
}  // namespace

bool Input::GetButtonDown(const std::string& name) {
  Button b;
  return ByName(name, b) && GetButtonDown(b);
}
bool Input::GetButton(const std::string& name) {
  Button b;
  return ByName(name, b) && GetButton(b);
}
bool Input::GetButtonUp(const std::string& name) {
  Button b;
  return ByName(name, b) && GetButtonUp(b);
}
bool Input::GetButtonDown(Button b) {
  return S().down[Index(b)];
}
bool Input::GetButton(Button b) {
  return S().held[Index(b)];
}
bool Input::GetButtonUp(Button b) {
  return S().up[Index(b)];
}

bool Input::GetMouseButtonDown(int button) {
  // Out-of-range numbers answer false instead of indexing past the three slots.
  return button >= 0 && button < 3 && S().mouseDown[button];
}
bool Input::GetMouseButton(int button) {
  return button >= 0 && button < 3 && S().mouseHeld[button];
}
bool Input::GetMouseButtonUp(int button) {
  return button >= 0 && button < 3 && S().mouseUp[button];
}
Vector2 Input::mousePosition() {
  return S().pointer;
}
const std::string& Input::inputString() {
  return S().typed;
}
void Input::SetTextEntry(bool on) {
  S().textEntry = on;
}
bool Input::textEntry() {
  return S().textEntry;
}
void Input::InjectText(const std::string& text) {
  S().injectedText += text;
}
int Input::touchCount() {
  return S().touches;
}

// Queues a flag, not a count: two calls before the next frame make one press, which lasts until a
// release is injected.
void Input::InjectPress(Button b) {
  S().injectDown[Index(b)] = true;
}
void Input::InjectRelease(Button b) {
  S().injectUp[Index(b)] = true;
}
namespace {
bool g_pointerless = false;
std::function<bool(const SDL_Event&)>& EventFilter() {
  static std::function<bool(const SDL_Event&)> filter;
  return filter;
}
}  // namespace

void Input::SetEventFilter(std::function<bool(const SDL_Event&)> filter) {
  EventFilter() = std::move(filter);
}

// HandleEvent does not consult the filter itself, so the caller asks here first and drops the
// event on true.
bool Input::Filtered(const SDL_Event& event) {
  const auto& filter = EventFilter();
  return filter && filter(event);
}

bool Input::pointerless() {
  return g_pointerless;
}

void Input::SetPointerless(bool value) {
  g_pointerless = value;
}

void Input::InjectPointer(Vector2 position, bool down) {
  g_pointerless = false;
  auto& s = S();
  s.pointerInjected = true;
  s.pointerInjectDown = down;
  s.injectedPointer = position;
}

void Input::BeginFrame() {
  auto& s = S();
  s.down.fill(false);
  s.up.fill(false);
  s.mouseDown.fill(false);
  s.mouseUp.fill(false);
  // A moved-from string has unspecified contents, hence the explicit clear after it.
  s.typed = std::move(s.injectedText);
  s.injectedText.clear();
  for (int i = 0; i < kButtons; ++i) {
    // Press runs before release, so queueing both gives a tap within one frame: down and up are
    // both set and held ends false, if nothing else holds the button.
    if (s.injectDown[i]) Press(static_cast<Button>(i));
    if (s.injectUp[i]) Release(static_cast<Button>(i));
  }
  s.injectDown.fill(false);
  s.injectUp.fill(false);
  if (s.pointerInjected) {
    s.pointer = s.injectedPointer;
    // Compared with the held state, so injecting down = true on several frames is one press
    // followed by a drag.
    if (s.pointerInjectDown && !s.mouseHeld[0]) {
      s.mouseHeld[0] = s.mouseDown[0] = true;
      Press(Button::Jump);
    } else if (!s.pointerInjectDown && s.mouseHeld[0]) {
      s.mouseHeld[0] = false;
      s.mouseUp[0] = true;
      Release(Button::Jump);
    }
    s.pointerInjected = false;
  }
}

void Input::HandleEvent(const SDL_Event& e, int screenWidth, int screenHeight) {
  auto& s = S();
  Button b;
  switch (e.type) {
    case SDL_KEYDOWN:
      // Key repeats are let through here, so holding Backspace goes on deleting.
      if (s.textEntry && e.key.keysym.sym == SDLK_BACKSPACE) {
        s.typed += '\b';
        break;
      }
      // The space character itself arrives as SDL_TEXTINPUT.
      if (s.textEntry && e.key.keysym.sym == SDLK_SPACE) break;
      // A repeat has no key-up of its own; counting it would leave the button held after the key
      // is let go.
      if (!e.key.repeat && KeyButton(e.key.keysym.sym, b)) Press(b);
      break;
    case SDL_KEYUP:
      if (KeyButton(e.key.keysym.sym, b)) Release(b);
      break;
    case SDL_TEXTINPUT:
      if (s.textEntry) s.typed += e.text.text;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;  // touches arrive as finger events
      const int i = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
      // SDL counts y from the top: at height 720, an event at y = 100 becomes 620.
      s.pointer = {static_cast<float>(e.button.x), static_cast<float>(screenHeight - e.button.y)};
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      if (down) {
        s.mouseHeld[i] = s.mouseDown[i] = true;
        if (i == 0) Press(Button::Jump);
      } else {
        s.mouseHeld[i] = false;
        s.mouseUp[i] = true;
        if (i == 0) Release(Button::Jump);
      }
      break;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        s.pointer = {static_cast<float>(e.motion.x), static_cast<float>(screenHeight - e.motion.y)};
      break;
    case SDL_FINGERDOWN:
      ++s.touches;
      // Finger positions run from 0 to 1: (0.25, 0.25) on a 1280 by 720 screen becomes (320, 540).
      s.pointer = {e.tfinger.x * screenWidth, (1 - e.tfinger.y) * screenHeight};
      // Each finger is a source of its own, so Jump is held until the last one lifts.
      Press(Button::Jump);
      break;
    case SDL_FINGERUP:
      if (s.touches > 0) --s.touches;
      Release(Button::Jump);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
      if (e.cbutton.button == SDL_CONTROLLER_BUTTON_A)
        PadA(down);
      else if (PadButton(e.cbutton.button, b))
        down ? Press(b) : Release(b);
      break;
    }
    default:
      break;
  }
}

// Also drops injections still queued. The event filter and the pointerless flag survive, being
// outside State.
void Input::Reset() {
  S() = State{};
}

}  // namespace engine
