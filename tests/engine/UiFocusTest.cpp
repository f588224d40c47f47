/*
 * Tests how focus moves between UI controls and how buttons, toggles, sliders and input fields
 * answer pointer and keys. Each test lays out controls as rectangles, sends clicks or key presses
 * through the UI fixture, and then checks the selected object and what the callbacks recorded.
 * Rectangles are x, y, width, height with y growing upwards, so Up leads to a larger y. Pointer
 * and keys share one focus: a click selects a control, and a following key press acts on it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIButton.h"
#include "support/UiFixture.h"

namespace {

using engine::Button;
using engine::UIButton;

// Records focus arrivals and departures the way a focus pulse would.
class FocusProbe : public engine::Component, public engine::ISelectHandler, public engine::IDeselectHandler {
 public:
  // Not owned. The handlers use it without a null check, so it has to be set before the control
  // can first gain focus.
  std::vector<std::string>* log = nullptr;
  void OnSelect() override { log->push_back("+" + name()); }
  void OnDeselect() override { log->push_back("-" + name()); }
};

class UiFocusTest : public testsupport::UiFixture {
 protected:
  // Builds a button that reports its focus changes into log_. The probe gets its log in the same
  // statement that adds it, before any selection can happen.
  UIButton* Make(const std::string& name, engine::Rect r) {
    auto* b = BoxWith<UIButton>(name, nullptr, r);
    b->gameObject()->AddComponent<FocusProbe>()->log = &log_;
    return b;
  }
  // Shared by the probes of a test, so it also shows the order between controls, such as -a before
  // +b.
  std::vector<std::string> log_;
};

TEST_F(UiFocusTest, APressSelectsAPressElsewhereClearsAndFocusEventsComeInPairs) {
  auto* a = Make("a", {0, 0, 100, 100});
  auto* b = Make("b", {200, 0, 100, 100});
  Click({50, 50});
  EXPECT_EQ(Selected(), a->gameObject());
  Click({250, 50});
  EXPECT_EQ(Selected(), b->gameObject());
  Click({700, 500});  // nothing there
  EXPECT_EQ(Selected(), nullptr);
  EXPECT_EQ(log_, (std::vector<std::string>{"+a", "-a", "+b", "-b"}));
}

TEST_F(UiFocusTest, ArrowsFollowExplicitNeighboursOrTheNearestControlAndEnterSubmits) {
  // A column of three with a fourth to the right of the middle one.
  auto* top = Make("top", {0, 400, 100, 100});
  auto* middle = Make("middle", {0, 200, 100, 100});
  auto* bottom = Make("bottom", {0, 0, 100, 100});
  auto* side = Make("side", {300, 220, 100, 100});
  int submitted = 0;
  side->onClick.Add([&] { ++submitted; });

  middle->Select();
  Key(Button::Down);
  EXPECT_EQ(Selected(), bottom->gameObject());
  // From bottom the first Up reaches middle and the second reaches top.
  Key(Button::Up);
  Key(Button::Up);
  EXPECT_EQ(Selected(), top->gameObject());
  Key(Button::Up);  // nothing above: the focus stays
  EXPECT_EQ(Selected(), top->gameObject());

  // Position alone would send Down from top to middle; the explicit neighbour overrides that. Only
  // top is changed, so Left from side still goes by position and finds middle.
  top->navigation.mode = engine::Navigation::Mode::Explicit;
  top->navigation.selectOnDown = side;
  Key(Button::Down);
  EXPECT_EQ(Selected(), side->gameObject());
  Key(Button::Left);
  EXPECT_EQ(Selected(), middle->gameObject());
  side->Select();
  Key(Button::Submit);
  EXPECT_EQ(submitted, 1);

  side->SetInteractable(false);  // a control switched off loses the focus and is skipped
  EXPECT_EQ(Selected(), nullptr);
  middle->Select();
  // With side skipped, nothing lies to the right of middle, so the focus stays where it is.
  Key(Button::Right);
  EXPECT_EQ(Selected(), middle->gameObject());
}

TEST_F(UiFocusTest, ADirectionWithoutFocusAsksForOneAndAPointerPressEndsTheKeys) {
  auto* a = Make("a", {0, 0, 100, 100});
  auto* b = Make("b", {200, 0, 100, 100});
  auto* events = engine::EventSystem::Ensure();
  int asked = 0;
  // The event system only asks for a focus; choosing the control is up to the subscriber, here
  // always a.
  auto sub = events->onNavigateWithoutFocus.Subscribe([&] {
    ++asked;
    a->Select();
  });
  Key(Button::Submit);  // Enter alone neither asks nor starts key navigation
  EXPECT_EQ(asked, 0);
  EXPECT_FALSE(events->keyNavigation());
  Key(Button::Right);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(Selected(), a->gameObject()) << "the first direction only focuses, it does not move";
  EXPECT_TRUE(events->keyNavigation());
  Key(Button::Right);
  EXPECT_EQ(Selected(), b->gameObject());
  b->gameObject()->SetActive(false);  // a focus that is gone counts as none
  // Moving left from b would also have ended on a, so it is the count of requests that shows b was
  // no longer treated as the focus.
  Key(Button::Left);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(Selected(), a->gameObject());

  // A press on the focused element itself starts that element's focus afresh, from the pointer.
  log_.clear();
  Click({50, 50});
  EXPECT_FALSE(events->keyNavigation());
  EXPECT_EQ(Selected(), a->gameObject());
  EXPECT_EQ(log_, (std::vector<std::string>{"-a", "+a"}));
}

TEST_F(UiFocusTest, TheKeysReachOnlyWhatAPressCould) {
  auto* a = Make("a", {0, 0, 100, 100});
  auto* covered = Make("covered", {200, 0, 100, 100});
  auto* faded = Make("faded", {0, 200, 100, 100});
  auto* c = Make("c", {400, 0, 100, 100});
  int pressed = 0;
  covered->onClick.Add([&] { ++pressed; });
  // Spans x 150 to 350 and y -50 to 150, which hides covered completely but touches neither a nor
  // c. It is created after the buttons and so lies over them.
  Box("blocker", nullptr, {150, -50, 200, 200})->gameObject()->AddComponent<engine::Image>();
  // Fully transparent, so it counts as not reachable although nothing lies over it.
  faded->gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0;
  EXPECT_TRUE(engine::EventSystem::Reachable(a->gameObject()));
  EXPECT_FALSE(engine::EventSystem::Reachable(covered->gameObject()));
  EXPECT_FALSE(engine::EventSystem::Reachable(faded->gameObject()));

  a->Select();
  Key(Button::Right);
  EXPECT_EQ(Selected(), c->gameObject()) << "past the covered one";
  Key(Button::Left);
  // The faded button is the only one above a, so Up finds no target.
  Key(Button::Up);
  EXPECT_EQ(Selected(), a->gameObject()) << "nothing shows above";

  // A focus that something has come over is not pressed, and a direction lets go of it.
  auto* events = engine::EventSystem::Ensure();
  int asked = 0;
  auto sub = events->onNavigateWithoutFocus.Subscribe([&] { ++asked; });
  // Selecting from code works even for a control that cannot be reached; the check comes when a
  // key is used. This subscriber selects nothing, so after Down the focus stays empty.
  covered->Select();
  Key(Button::Submit);
  EXPECT_EQ(pressed, 0);
  Key(Button::Down);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(Selected(), nullptr);
}

TEST_F(UiFocusTest, TheTintFollowsTheStateUnlessTransitionsAreOff) {
  auto* b = Make("b", {200, 200, 100, 100});  // away from the pointer's start at the origin
  b->colors.normalColor = {1, 1, 1, 1};
  b->colors.highlightedColor = {0, 1, 0, 1};
  b->colors.pressedColor = {1, 0, 0, 1};
  // BoxWith has already put an image on the button, and it is this image's tint that the button
  // drives.
  auto* image = b->GetComponent<engine::Image>();
  engine_.Step();
  EXPECT_EQ(image->tint(), (engine::Color{1, 1, 1, 1}));
  Press({250, 250});
  EXPECT_EQ(image->tint(), (engine::Color{1, 0, 0, 1}));
  // The pointer is still over the button here, so highlighted could mean hovered or focused; the
  // hover elsewhere below tells the two apart.
  Release({250, 250});
  EXPECT_EQ(image->tint(), (engine::Color{0, 1, 0, 1})) << "focused after the press";
  Hover({700, 700});  // the pointer leaving does not take the focus
  EXPECT_EQ(image->tint(), (engine::Color{0, 1, 0, 1}));
  b->transition = engine::Selectable::Transition::None;
  // The change of transition reaches the image with the next step.
  engine_.Step();
  EXPECT_EQ(image->tint(), engine::Color::White());
  EXPECT_EQ(image->color, engine::Color::White()) << "the tint never touches the colour";
}

TEST_F(UiFocusTest, TogglesAndSlidersTakeClicksKeysAndDrags) {
  auto* toggle = BoxWith<engine::Toggle>("toggle", nullptr, {0, 0, 100, 100});
  std::vector<bool> changes;
  toggle->onValueChanged.Add([&](bool on) { changes.push_back(on); });
  Click({50, 50});
  Key(Button::Submit);
  // The click turned it on and Submit turned it off; this third change is silent, so changes keeps
  // two entries. It also leaves the toggle on for the group part below.
  toggle->SetIsOnWithoutNotify(true);
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
  EXPECT_TRUE(toggle->isOn());

  // In a group one is on at a time: the old one's notice comes before the new one's.
  auto* other = BoxWith<engine::Toggle>("other", nullptr, {0, 120, 100, 220});
  auto* group = toggle->gameObject()->AddComponent<engine::ToggleGroup>();
  group->Add(toggle);
  group->Add(other);
  // Both toggles write into the same list, so false before true means the old one was switched off
  // first.
  other->onValueChanged.Add([&](bool on) { changes.push_back(on); });
  changes.clear();
  Click({50, 170});
  EXPECT_EQ(changes, (std::vector<bool>{false, true}));
  EXPECT_FALSE(toggle->isOn());
  // A second click on the active toggle is refused, because it would leave the group with none on.
  Click({50, 170});
  EXPECT_TRUE(other->isOn()) << "the one that is on stays on without allowSwitchOff";
  group->allowSwitchOff = true;
  Click({50, 170});
  EXPECT_FALSE(other->isOn());

  auto* slider = BoxWith<engine::Slider>("slider", nullptr, {200, 0, 400, 40});
  auto* fill = Box("fill", slider->gameObject(), {0, 0, 0, 40});
  slider->fillRect = fill;
  slider->minValue = 0;
  slider->maxValue = 10;
  slider->wholeNumbers = true;
  std::vector<float> values;
  slider->onValueChanged.Add([&](float v) { values.push_back(v); });
  // The slider spans x 200 to 600, so 300 is (300 - 200) / 400 = 0.25 of the way, or 2.5 of 10,
  // which wholeNumbers rounds to 3.
  Press({300, 20});   // a quarter along
  MoveTo({700, 20});  // past the end
  Release({700, 20});
  // The press gave the slider the focus. Left takes one whole step down, from 10 to 9, and does
  // not move the focus to the toggles on its left.
  Key(Button::Left);
  EXPECT_EQ(values, (std::vector<float>{3, 10, 9}));
  EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.9f);
  // Values set from code are clamped to the range too.
  slider->SetValue(42);
  EXPECT_EQ(slider->value(), 10);
}

TEST_F(UiFocusTest, AnInputFieldEditsWhileFocusedAndReportsTheEnd) {
  auto* field = BoxWith<engine::InputField>("field", nullptr, {0, 0, 300, 50});
  auto* label =
      Box("label", field->gameObject(), {0, 0, 300, 50})->gameObject()->AddComponent<engine::Text>();
  field->textComponent = label;
  // The limit counts characters, not UTF-8 bytes: the final text has six characters but ten bytes.
  field->characterLimit = 6;
  std::vector<std::string> ends;
  std::vector<bool> focus;
  field->onEndEdit.Add([&](const std::string& t) { ends.push_back(t); });
  field->onFocusChanged.Add([&](bool f) { focus.push_back(f); });

  // Text that arrives without focus is dropped, not kept for later; otherwise it would turn up
  // after the click.
  engine::Input::InjectText("typed");  // not focused: nothing happens
  engine_.Step();
  EXPECT_EQ(field->text(), "");
  // Focusing the field also turns on text entry, so keys such as space and backspace type instead
  // of acting as buttons.
  Click({50, 25});
  EXPECT_TRUE(field->isFocused());
  EXPECT_TRUE(engine::Input::textEntry());
  engine::Input::InjectText("节拍ab");
  engine_.Step();
  // The backspaces remove b and a, leaving two characters; of the five that follow, four fit and g
  // is cut off.
  engine::Input::InjectText("\b\bcdefg");  // two backspaces, then more than the limit
  engine_.Step();
  EXPECT_EQ(field->text(), "节拍cdef");
  EXPECT_EQ(label->text(), "节拍cdef");
  // Submit ends the edit: the field gives up the focus, text entry goes off and onEndEdit fires
  // once with the final text.
  Key(Button::Submit);
  EXPECT_FALSE(field->isFocused());
  EXPECT_FALSE(engine::Input::textEntry());
  EXPECT_EQ(ends, (std::vector<std::string>{"节拍cdef"}));
  EXPECT_EQ(focus, (std::vector<bool>{true, false}));
}

}  // namespace
