#pragma once
// The generic message popup (MenuSystem::ShowPopupMessage): an icon, a text and up to as many
// coloured buttons as its layout has; a press calls back with the button's index and leaves the
// popup open (the callback decides). Its open data is {"messageData": MessageData}.
//
// Layout entry ("type": "MessagePopup"): the MenuPanel fields and "buttonsPositions" (the button
// row's height for 1, 2, 3 ... buttons), "icon" (path of a VectorImage), "message" (a Text),
// "buttons" (paths of PopupButtons in index order), "buttonsContainer", "iconTypes"
// ([{"icon": "Info", "picture": "art/ui/icons/info"}, ...]).
// A PopupButton entry: "button" (UIButton path, itself by default), "text", "ring". A button's
// back-key controller (a BackButtonController on its UIButton) is enabled only on the button the
// open data names for Back, so the back key answers the popup as that button would.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/ui/MenuPanel.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/VectorGraphics.h"

namespace core {

class MessagePopup;

class PopupButton : public engine::Component {
 public:
  engine::Ref<engine::UIButton> button;
  engine::Ref<engine::Text> text;
  engine::Ref<engine::Graphic> ring;
  engine::Ref<MessagePopup> parentPopup;
  int32_t buttonNumber = 0;

  void Initialize(MessagePopup* popup, int32_t number);
  void SetColor(engine::Color normalColor, engine::Color pressedColor);
  // The darker shade a button takes while pressed (and its rim).
  static engine::Color Pressed(engine::Color c);
  void SetText(const std::string& label);
  void ButtonClicked();

  void Configure(const engine::LayoutFields& fields);

 protected:
  void Awake() override;

 private:
  engine::Subscription click_;
};

class MessagePopup : public MenuPanel {
 public:
  enum class IconType : int32_t { Info = 0, Question = 1, Alert = 2, Coins = 3, Wifi = 4, Message = 5 };
  static constexpr const char* MessageDataString = "messageData";

  struct MessageData {
    IconType icon = IconType::Info;
    std::string message;
    int32_t maxButtons = 1;
    std::vector<engine::Color> buttonColors;
    std::vector<std::string> buttonTexts;
    std::function<void(int32_t)> onButtonPressed;
    int32_t backButton = -1;  // the button the back key presses; -1: the last one shown
  };
  struct IconEntry {
    IconType icon = IconType::Info;
    std::string sprite;  // picture resource
  };

  std::vector<float> buttonsPositions;
  engine::Ref<engine::VectorImage> icon;
  engine::Ref<engine::Text> message;
  std::vector<engine::Ref<PopupButton>> buttons;
  engine::Ref<engine::GameObject> buttonsContainer;
  std::vector<IconEntry> iconTypes;
  std::optional<MessageData> messageData;

  static std::optional<IconType> IconTypeFromName(const std::string& name);

  void OnOpened(const PanelData& data) override;
  void SetupIcon(IconType iconType);
  void ButtonClicked(int32_t buttonNumber);

  void Configure(const engine::LayoutFields& fields);
};

}  // namespace core
