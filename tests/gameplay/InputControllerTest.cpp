/*
 * Feeds button presses through the engine's input and checks which events InputController passes
 * to its listeners, frame by frame, and how it counts and stores taps per screen side. Injected
 * input is seen only at the next Step, so each test injects, steps and then takes the recorded
 * events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Settings.h"
#include "gameplay/InputController.h"

namespace {

using gameplay::InputController;
using gameplay::InputEventType;

class Recorder : public gameplay::IInputListener {
 public:
  void InputOccured(InputEventType t) override { events.push_back(t); }
  // Empties the record as it reads it, so each check covers only the events since the last one.
  std::vector<InputEventType> Take() { return std::exchange(events, {}); }
  std::vector<InputEventType> events;
};

class InputControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Tap counts are kept in the settings, so they are cleared before the controller is made;
    // otherwise counts from an earlier test could carry over.
    engine::Settings::DeleteAll();
    input_ = engine::GameObject::Create("input")->AddComponent<InputController>();
    input_->AddInputListener(&rec_);
    engine_.Step();
  }
  engine::Engine engine_{engine::EngineOptions{.render = false}};
  InputController* input_ = nullptr;
  Recorder rec_;
};

using E = InputEventType;

TEST_F(InputControllerTest, TapGivesJumpThenHoldDownAndLaterHoldUp) {
  engine::Input::InjectPress(engine::Button::Jump);
  engine_.Step();
  EXPECT_EQ(rec_.Take(), (std::vector<E>{E::Jump, E::HoldDown}));
  engine_.Step();
  // A button that stays down reports nothing more until it is let go.
  EXPECT_TRUE(rec_.Take().empty());
  engine::Input::InjectRelease(engine::Button::Jump);
  engine_.Step();
  EXPECT_EQ(rec_.Take(), (std::vector<E>{E::HoldUp}));
}

TEST_F(InputControllerTest, DisabledInputStillReportsBackAndReleasesLater) {
  engine::Input::InjectPress(engine::Button::Jump);
  engine_.Step();
  rec_.Take();
  input_->inputEnaled = false;
  engine::Input::InjectRelease(engine::Button::Jump);
  engine::Input::InjectPress(engine::Button::Back);
  engine_.Step();
  EXPECT_EQ(rec_.Take(), (std::vector<E>{E::Back}));  // no HoldUp while input is off
  // This press and its release both fall while input is off, so neither a Jump nor a HoldDown may
  // turn up later.
  engine::Input::InjectPress(engine::Button::Jump);
  engine::Input::InjectRelease(engine::Button::Back);
  engine_.Step();
  EXPECT_TRUE(rec_.Take().empty());
  engine::Input::InjectRelease(engine::Button::Jump);
  engine_.Step();
  input_->inputEnaled = true;
  engine_.Step();
  // The listeners last heard HoldDown, so they are owed exactly one HoldUp once input is on and
  // the button is up.
  EXPECT_EQ(rec_.Take(), (std::vector<E>{E::HoldUp}));  // the first frame with input on again
}

TEST_F(InputControllerTest, ListenersInOrderAndRemovable) {
  Recorder second;
  input_->AddInputListener(&second);
  input_->InputOccured(E::Back);
  EXPECT_EQ(second.Take(), (std::vector<E>{E::Back}));
  input_->RemoveInputListener(&second);
  input_->InputOccured(E::Back);
  EXPECT_TRUE(second.Take().empty());
  // The first listener got both events, so removing the second one did not disturb it.
  EXPECT_EQ(rec_.Take().size(), 2u);
}

TEST_F(InputControllerTest, TapSidesReportOnceAt200) {
  struct Case {
    int left, right;
    const char* marker;  // nullptr: nothing reported, counts kept
  };
  // Left and right are added up: 199 is one short of a report and 200 is enough. Left must have
  // strictly more taps to win, so 100 against 100 goes to the right.
  const Case cases[] = {
      {150, 49, nullptr}, {150, 50, "TapSide_Left"}, {100, 100, "TapSide_Right"}, {10, 190, "TapSide_Right"}};
  for (const auto& c : cases) {
    // Removes the marker and counts of the case before, which would otherwise satisfy the next
    // checks.
    engine::Settings::DeleteAll();
    input_->leftTaps = c.left;
    input_->rightTaps = c.right;
    input_->ReportTapSides();
    if (c.marker) {
      EXPECT_EQ(engine::Settings::GetString(std::string("Analytics_") + c.marker), "EXISTS");
      // The default of -1 tells a stored zero from a missing key.
      EXPECT_EQ(engine::Settings::GetInt("LeftTaps", -1), 0);
      EXPECT_EQ(engine::Settings::GetInt("RightTaps", -1), 0);
    } else {
      EXPECT_FALSE(engine::Settings::HasKey("Analytics_TapSide_Left"));
      EXPECT_EQ(engine::Settings::GetInt("LeftTaps", -1), c.left);
      EXPECT_EQ(engine::Settings::GetInt("RightTaps", -1), c.right);
    }
  }
  // The counts come back with the next scene's service; a tap counts by its screen half.
  auto* next = engine::GameObject::Create("input2")->AddComponent<InputController>();
  // The last case ended in a report, so the counts stored for the next controller are zero.
  EXPECT_EQ(next->leftTaps, 0);
  // 639 is the last position of the left half and 640 the first of the right.
  next->TapSideStatistics(639);
  next->TapSideStatistics(640);
  EXPECT_EQ(next->leftTaps, 1);
  EXPECT_EQ(next->rightTaps, 1);
}

}  // namespace
