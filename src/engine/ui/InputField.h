#pragma once
// A one-line text entry. Selecting it (a press, the focus) starts editing: typed text is
// appended, backspace removes the last character, Enter or losing the focus ends the edit
// (onEndEdit). The text shows in its text element; the placeholder shows while it is empty.
#include <string>

#include "engine/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISubmitHandler,
                   public IUpdateSelectedHandler {
 public:
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  int characterLimit = 0;  // 0: none; counted in characters, not bytes
  Event<std::string> onValueChanged;
  Event<std::string> onEndEdit;
  Event<bool> onFocusChanged;

  const std::string& text() const { return text_; }
  void SetText(const std::string& text);  // raises onValueChanged when it changes
  void SetTextWithoutNotify(const std::string& text);
  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerClick(PointerEventData& data) override;
  void OnSubmit() override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnUpdateSelected() override;

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  void Show();
  std::string text_;
  bool focused_ = false;
};

}  // namespace engine
