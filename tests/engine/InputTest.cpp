/*
 * Feeds injected presses and hand-made SDL events to the input state and reads back virtual
 * buttons, pointer position and touches. Injected presses wait for the next engine step, while
 * events passed to HandleEvent show at once. A step also ends the one-frame down state but leaves
 * held buttons held.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Input.h"

namespace {

TEST(Input, APressIsDownForOneFrameAndHeldUntilReleased) {
  engine::Engine engine(engine::EngineOptions{.render = false});
  engine::Input::InjectPress(engine::Button::Jump);
  EXPECT_FALSE(engine::Input::GetButtonDown("Jump")) << "injected presses land at the next frame";
  engine.Step();
  EXPECT_TRUE(engine::Input::GetButtonDown("Jump"));
  EXPECT_TRUE(engine::Input::GetButton("Jump"));
  engine.Step();
  EXPECT_FALSE(engine::Input::GetButtonDown("Jump"));
  EXPECT_TRUE(engine::Input::GetButton("Jump"));
  engine::Input::InjectRelease(engine::Button::Jump);
  engine.Step();
  EXPECT_TRUE(engine::Input::GetButtonUp("Jump"));
  EXPECT_FALSE(engine::Input::GetButton("Jump"));
  // An unknown name answers false.
  EXPECT_FALSE(engine::Input::GetButtonDown("NoSuchButton"));
}

TEST(Input, KeysMouseAndTouchMapToTheVirtualButtons) {
  engine::Engine engine(engine::EngineOptions{.render = false});
  engine.Step();
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  // The two numbers are the window's width and height, used to turn event positions into pointer
  // positions.
  engine::Input::HandleEvent(key, 100, 100);
  EXPECT_TRUE(engine::Input::GetButtonDown("Back"));

  // Space and the mouse held together: the button stays held until both let go.
  SDL_Event space{};
  space.type = SDL_KEYDOWN;
  space.key.keysym.sym = SDLK_SPACE;
  SDL_Event click{};
  click.type = SDL_MOUSEBUTTONDOWN;
  click.button.button = SDL_BUTTON_LEFT;
  click.button.x = 10;
  click.button.y = 30;
  engine::Input::HandleEvent(space, 100, 100);
  engine::Input::HandleEvent(click, 100, 100);
  // SDL counts y from the top, so 30 in a window 100 high becomes 100 - 30 = 70.
  EXPECT_EQ(engine::Input::mousePosition(), engine::Vector2(10, 70)) << "origin at the bottom left";
  space.type = SDL_KEYUP;
  engine::Input::HandleEvent(space, 100, 100);
  // The mouse still holds the button after the key is let go.
  EXPECT_TRUE(engine::Input::GetButton("Jump"));
  click.type = SDL_MOUSEBUTTONUP;
  engine::Input::HandleEvent(click, 100, 100);
  EXPECT_FALSE(engine::Input::GetButton("Jump"));

  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  // SDL gives finger positions as fractions of the window: 0.5 * 200 is 100, and (1 - 0.25) * 100
  // is 75.
  finger.tfinger.x = 0.5f;
  finger.tfinger.y = 0.25f;
  engine::Input::HandleEvent(finger, 200, 100);
  EXPECT_EQ(engine::Input::touchCount(), 1);
  EXPECT_TRUE(engine::Input::GetButton("Jump"));
  EXPECT_EQ(engine::Input::mousePosition(), engine::Vector2(100, 75));

  // A pad's A jumps and submits; its d-pad steers.
  engine.Step();
  SDL_Event pad{};
  pad.type = SDL_CONTROLLERBUTTONDOWN;
  pad.cbutton.button = SDL_CONTROLLER_BUTTON_A;
  engine::Input::HandleEvent(pad, 100, 100);
  EXPECT_TRUE(engine::Input::GetButtonDown(engine::Button::Submit));
  EXPECT_TRUE(engine::Input::GetButton("Jump"));
  // The same event is reused with another button. A has not been released yet, so both are down
  // together.
  pad.cbutton.button = SDL_CONTROLLER_BUTTON_DPAD_LEFT;
  engine::Input::HandleEvent(pad, 100, 100);
  EXPECT_TRUE(engine::Input::GetButtonDown(engine::Button::Left));
  pad.type = SDL_CONTROLLERBUTTONUP;
  pad.cbutton.button = SDL_CONTROLLER_BUTTON_A;
  engine::Input::HandleEvent(pad, 100, 100);
  EXPECT_TRUE(engine::Input::GetButtonUp(engine::Button::Submit));
  // Submit is the button to check here, since the finger that also holds Jump was never lifted.
  EXPECT_FALSE(engine::Input::GetButton(engine::Button::Submit));
}

}  // namespace
