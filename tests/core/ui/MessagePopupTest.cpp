// The message popup's rows of buttons, its callback and its bad-input rules.
#include "core/ui/MenuFixture.h"
#include "core/ui/MessagePopup.h"
#include "core/ui/UiColors.h"
#include "support/LogCapture.h"

namespace menutest {
namespace {

// Opens message popups through the menu system, steps the engine until they are up, then compares
// the popup's widgets and the callback's indices with what was asked for. Most tests go through
// one helper that supplies the same three colours and texts, so only the button count and the
// callback vary. The others open the popup layer directly or use the menu's ready-made dialogs.
// Each test builds the menu first, and one that shows several popups in a row closes each and
// waits until the layer is empty before opening the next.
class MessagePopupTest : public MenuFixture {
 protected:
  // Returns null when nothing opened within the step limit or when the open panel is not a message
  // popup. The default callback ignores presses, for tests that only look at the popup.
  core::MessagePopup* Show(
      int32_t maxButtons, std::function<void(int32_t)> pressed = [](int32_t) {}) {
    menu_->ShowPopupMessage(core::MessagePopup::IconType::Alert, "Body text", maxButtons,
                            {engine::Color(1, 0, 0), engine::Color(0, 1, 0), engine::Color(0, 0, 1)},
                            {"one", "two", "three"}, std::move(pressed));
    // An EXPECT, because a fatal ASSERT needs a function that returns void; after a timeout the
    // cast below yields null.
    EXPECT_TRUE(StepUntil([&] { return Popups().CurrentlyOpen() != nullptr; }));
    return dynamic_cast<core::MessagePopup*>(Popups().CurrentlyOpen());
  }
};

TEST_F(MessagePopupTest, ShowsAsManyButtonsAsAskedWithTheirColoursTextsAndRow) {
  BuildMenu();
  for (int32_t n : {1, 2, 3}) {
    SCOPED_TRACE(n);
    auto* popup = Show(n);
    ASSERT_NE(popup, nullptr);
    for (int32_t i = 0; i < 3; ++i) {
      auto* b = popup->buttons[i].get();
      EXPECT_EQ(b->gameObject()->activeSelf(), i < n);
      if (i >= n) continue;
      EXPECT_EQ(b->buttonNumber, i);
      // Its own colour at rest (a grey one reads as switched off), darker pressed and as its rim.
      const engine::Color own = popup->messageData->buttonColors[i];
      EXPECT_EQ(b->button->colors.normalColor, own);
      EXPECT_EQ(b->button->colors.pressedColor, core::PopupButton::Pressed(own));
      EXPECT_EQ(b->button->colors.highlightedColor, core::PopupButton::Pressed(own));
      EXPECT_EQ(b->ring->color, core::PopupButton::Pressed(own));
      EXPECT_EQ(b->text->text(), (std::vector<std::string>{"one", "two", "three"})[i]);
    }
    auto* row = engine::RectTransform::Of(popup->buttonsContainer.get());
    // The row's height depends on the count: two buttons use buttonsPositions[1].
    EXPECT_FLOAT_EQ(row->anchoredPosition().y, popup->buttonsPositions[n - 1]);
    EXPECT_EQ(popup->message->text(), "Body text");
    EXPECT_EQ(popup->icon->picture, "art/ui/icons/alert");
    Popups().CloseCurrent();
    // Without this wait the next Show would find the old popup still open and return at once with
    // the previous count.
    ASSERT_TRUE(StepUntil([&] { return Popups().CurrentlyOpen() == nullptr; }));
  }
}

TEST_F(MessagePopupTest, APressCallsBackWithTheIndexAndLeavesThePopupOpen) {
  BuildMenu();
  std::vector<int32_t> presses;
  auto* popup = Show(2, [&](int32_t i) { presses.push_back(i); });
  Steps(20);
  Click(popup->buttons[1]->button->gameObject());
  Click(popup->buttons[1]->button->gameObject());
  // Indices count from zero, so the second button reports 1, and the callback stays usable after
  // the first press.
  EXPECT_EQ(presses, (std::vector<int32_t>{1, 1}));
  EXPECT_EQ(Popups().CurrentlyOpen(), popup);
}

TEST_F(MessagePopupTest, MoreButtonsThanThePopupHasShowsAllOfThemAndSaysSo) {
  BuildMenu();
  // Must exist before the popup opens, or the message about the count would be missed.
  testsupport::LogCapture log;
  auto* popup = Show(5);
  int shown = 0;
  for (auto& b : popup->buttons) shown += b->gameObject()->activeSelf();
  EXPECT_EQ(shown, 3);
  EXPECT_TRUE(log.Contains("asked for 5 buttons and has 3"));
}

TEST_F(MessagePopupTest, OpenedWithoutMessageDataItSetsNothingUp) {
  BuildMenu();
  // The right key with a value of the wrong type, handed straight to the layer because
  // ShowPopupMessage takes typed arguments.
  core::HandOffTable wrong{{"messageData", std::string("not a record")}};
  Popups().OpenPanel("popups/MessagePopup", wrong, 0);
  ASSERT_TRUE(StepUntil([&] { return Popups().CurrentlyOpen() != nullptr; }));
  auto* popup = dynamic_cast<core::MessagePopup*>(Popups().CurrentlyOpen());
  EXPECT_FALSE(popup->messageData.has_value());
  popup->ButtonClicked(0);  // nothing to call: no crash
}

TEST_F(MessagePopupTest, TheNoConnectionDialogIsOneGreenOkThatCloses) {
  BuildMenu();
  menu_->ShowNoConnectionDialog();
  ASSERT_TRUE(StepUntil([&] { return Popups().CurrentlyOpen() != nullptr; }));
  auto* popup = dynamic_cast<core::MessagePopup*>(Popups().CurrentlyOpen());
  EXPECT_EQ(popup->messageData->maxButtons, 1);
  EXPECT_EQ(popup->messageData->buttonColors[0], core::UiColor(core::ColorType::ButtonGreen));
  EXPECT_EQ(popup->buttons[0]->text->text(), engine::Localization::GetText("Popup.Generic.Ok"));
  Steps(20);
  Click(popup->buttons[0]->button->gameObject());
  // Nothing here calls CloseCurrent, so the click itself has to close the dialog.
  EXPECT_TRUE(StepUntil([&] { return Popups().CurrentlyOpen() == nullptr; }));
}

// The back key answers a message popup as one of its buttons would: the last one shown (the "no"
// or "ok" of every question), or the one the caller names; once per key.
TEST_F(MessagePopupTest, BackPressesTheLastButtonOrTheOneNamedForIt) {
  BuildMenu();
  // Both indices count from zero, and -1 names no button. With three buttons, -1 presses 2 and a
  // named 1 presses 1; with two buttons, a named 5 is out of range and falls back to the last, 1.
  struct Case {
    int32_t buttons, named, pressed;
  } const cases[] = {{1, -1, 0}, {2, -1, 1}, {3, -1, 2}, {3, 1, 1}, {2, 5, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.buttons) + " buttons, back named " + std::to_string(c.named));
    std::vector<int32_t> presses;
    menu_->ShowPopupMessage(
        core::MessagePopup::IconType::Question, "Sure?", c.buttons,
        {engine::Color(1, 0, 0), engine::Color(0, 1, 0), engine::Color(0, 0, 1)}, {"one", "two", "three"},
        [&](int32_t i) { presses.push_back(i); }, c.named);
    ASSERT_TRUE(StepUntil([&] { return Popups().CurrentlyOpen() != nullptr; }));
    Steps(30);
    PressBack();
    EXPECT_EQ(presses, std::vector<int32_t>{c.pressed});
    // The press left the popup open, and its callback refers to this round's presses, so it is
    // closed before that vector goes out of scope.
    Popups().CloseCurrent();
    ASSERT_TRUE(StepUntil([&] { return Popups().CurrentlyOpen() == nullptr; }));
    Steps(30);
  }
  // The rate dialog's back key asks again later rather than never.
  menu_->ShowRateItDialog();
  ASSERT_TRUE(StepUntil([&] { return Popups().CurrentlyOpen() != nullptr; }));
  auto* popup = dynamic_cast<core::MessagePopup*>(Popups().CurrentlyOpen());
  ASSERT_NE(popup, nullptr);
  // Only the stored index is checked, with no key sent: 1 is the second button.
  EXPECT_EQ(popup->messageData->backButton, 1);
}

}  // namespace
}  // namespace menutest
