/*
 * Keeps the edited string and mirrors it into the text element and placeholder. Typed characters
 * go through SetText, which limits, shows and then announces them. Clicks, submit and selection
 * all meet in the activate and deactivate pair, whose focused_ check lets each change of focus
 * raise its events once.
 */
#include "engine/ui/InputField.h"

#include "engine/Input.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), so a two-byte letter counts
// as one.
size_t CountCharacters(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}
// Removes bytes back to and including the lead byte, so no half character stays behind.
void PopCharacter(std::string& s) {
  while (!s.empty()) {
    const unsigned char c = static_cast<unsigned char>(s.back());
    s.pop_back();
    if ((c & 0xC0) != 0x80) break;
  }
}
std::string Limit(std::string s, int limit) {
  while (limit > 0 && CountCharacters(s) > static_cast<size_t>(limit)) PopCharacter(s);
  return s;
}
}  // namespace

void InputField::Start() {
  Show();
}

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::Show() {
  if (Text* t = textComponent.get()) t->SetText(text_);
  if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

void InputField::SetTextWithoutNotify(const std::string& text) {
  text_ = Limit(text, characterLimit);
  Show();
}

void InputField::SetText(const std::string& text) {
  const std::string old = text_;
  SetTextWithoutNotify(text);
  // Compared after limiting: with a limit of 3, adding "d" to "abc" raises nothing.
  if (text_ != old) onValueChanged.Raise(text_);
}

void InputField::ActivateInputField() {
  if (focused_ || !IsInteractable()) return;
  focused_ = true;
  Input::SetTextEntry(true);
  onFocusChanged.Raise(true);
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the events, so a handler that deactivates again returns at once.
  focused_ = false;
  Input::SetTextEntry(false);
  onFocusChanged.Raise(false);
  onEndEdit.Raise(text_);
}

void InputField::OnPointerClick(PointerEventData&) {
  ActivateInputField();
}

void InputField::OnSubmit() {
  if (focused_)
    DeactivateInputField();
  else
    ActivateInputField();
}

void InputField::OnSelect() {
  Selectable::OnSelect();
  ActivateInputField();
}

void InputField::OnDeselect() {
  DeactivateInputField();
  Selectable::OnDeselect();
}

void InputField::OnUpdateSelected() {
  if (!focused_) return;
  const std::string& typed = Input::inputString();
  if (typed.empty()) return;
  // Edits a copy, so a frame's typing raises at most one change; "ab", backspace, "c" adds "ac".
  std::string next = text_;
  for (char c : typed) {
    if (c == '\b')
      PopCharacter(next);
    else if (c != '\r' && c != '\n')
      next += c;
  }
  SetText(next);
}

}  // namespace engine
