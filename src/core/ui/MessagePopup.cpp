/*
 * Fills one reusable popup from the data handed over at opening and routes button presses back to
 * the requester. OnOpened copies the MessageData, then sets the icon, the buttons, the row
 * position and the text from it. Each PopupButton is given its popup and index, so a click travels
 * from the UIButton through PopupButton to MessagePopup::ButtonClicked and on to the stored
 * callback. Because the same panel instance serves one message after another, every opening must
 * set again whatever the previous one changed.
 */
#include "core/ui/MessagePopup.h"

#include <algorithm>

#include "core/ui/BackButtonController.h"
#include "core/ui/UiColors.h"
#include "engine/EngineLog.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "platform/PlatformChecker.h"

namespace core {

// --- PopupButton ---

namespace {
constexpr int kLeastLabelSize = 26;
}  // namespace

void PopupButton::Awake() {
  // A button already assigned is kept; otherwise the UIButton on this same object is used. With
  // neither, no click is ever reported.
  if (!button) button = gameObject()->GetComponent<engine::UIButton>();
  if (button) click_ = button->onClick.Subscribe([this] { ButtonClicked(); });
}

// Called at each opening before the button can report a press; until then there is no parent and a
// click is ignored.
void PopupButton::Initialize(MessagePopup* popup, int32_t number) {
  parentPopup = popup;
  buttonNumber = number;
}

void PopupButton::SetColor(engine::Color normalColor, engine::Color pressedColor) {
  if (button) {
    engine::ColorBlock colors;
    colors.normalColor = normalColor;
    colors.highlightedColor = pressedColor;
    colors.pressedColor = pressedColor;
    button->colors = colors;
  }
  if (ring) ring->color = pressedColor;
}

engine::Color PopupButton::Pressed(engine::Color c) {
  // Scales each colour channel to 80 percent and leaves alpha alone: (1.0, 0.5, 0, 1) becomes
  // (0.8, 0.4, 0, 1).
  return {c.r * 0.8f, c.g * 0.8f, c.b * 0.8f, c.a};
}

void PopupButton::SetText(const std::string& label) {
  if (!text) return;
  // A long label shrinks to the button rather than running over its edge.
  text->SetBestFitMinSize(kLeastLabelSize);
  text->SetText(label);
}

void PopupButton::ButtonClicked() {
  if (parentPopup) parentPopup->ButtonClicked(buttonNumber);
}

void PopupButton::Configure(const engine::LayoutFields& fields) {
  if (auto* b = fields.Get<engine::UIButton>("button")) button = b;
  if (auto* t = fields.Get<engine::Text>("text")) text = t;
  if (auto* r = fields.Get<engine::Graphic>("ring")) ring = r;
}

// --- MessagePopup ---

void MessagePopup::OnOpened(const PanelData& data) {
  MenuPanel::OnOpened(data);
  const MessageData* given = data ? HandOffValue<MessageData>(*data, MessageDataString) : nullptr;
  if (!given) {
    engine::EngineLog::Warning("message popup opened without its message data");
    // Forgetting the earlier message matters because the instance is reused: a press would
    // otherwise run the callback of the previous request.
    messageData.reset();
    return;
  }
  // The popup keeps its own copy, since the callback is needed long after this call, when a button
  // is pressed.
  messageData = *given;
  SetupIcon(messageData->icon);
  const int32_t available = static_cast<int32_t>(buttons.size());
  int32_t shown = messageData->maxButtons;
  // With 3 buttons in the layout, a request for 5 shows 3 and a request for 0 shows 1. A layout
  // without buttons skips the clamp, whose upper bound would then lie below its lower one.
  if (available > 0 && (shown < 1 || shown > available)) {
    engine::EngineLog::Warning("message popup asked for " + std::to_string(shown) + " buttons and has " +
                               std::to_string(available) + "; showing " +
                               std::to_string(std::clamp(shown, 1, available)));
    shown = std::clamp(shown, 1, available);
  }
  const engine::Color gray = UiColor(ColorType::ButtonGray);
  // Computed from the clamped count, so the back key never lands on a hidden button. With 3 shown,
  // 1 stays 1, while -1 or 7 gives 2, the last.
  const int32_t back =
      messageData->backButton >= 0 && messageData->backButton < shown ? messageData->backButton : shown - 1;
  for (int32_t i = 0; i < available; ++i) {
    PopupButton* b = buttons[i].get();
    if (!b) continue;
    // Set for hidden buttons too, so a controller enabled by an earlier message does not stay on.
    if (auto* key = b->button ? b->button->gameObject()->GetComponent<BackButtonController>() : nullptr)
      key->SetEnabled(i == back);
    if (i < shown) {
      b->gameObject()->SetActive(true);
      b->Initialize(this, i);
      // Each button wears its colour at rest too (grey read as switched off); pressed and
      // highlighted it darkens, and its rim is that darker shade.
      const engine::Color own =
          i < static_cast<int32_t>(messageData->buttonColors.size()) ? messageData->buttonColors[i] : gray;
      b->SetColor(own, PopupButton::Pressed(own));
      b->SetText(i < static_cast<int32_t>(messageData->buttonTexts.size()) ? messageData->buttonTexts[i]
                                                                           : "");
    } else {
      b->gameObject()->SetActive(false);
    }
  }
  // The table starts at one button, so 2 buttons use entry 1. If it has no entry for the count,
  // the row stays where it is.
  if (buttonsContainer && shown >= 1 && shown <= static_cast<int32_t>(buttonsPositions.size())) {
    auto* rt = engine::RectTransform::Of(buttonsContainer.get());
    rt->SetAnchoredPosition({rt->anchoredPosition().x, buttonsPositions[shown - 1]});
  }
  if (message) message->SetText(messageData->message);
  if (platform::PlatformChecker::PlatformType() == platform::PlatformTypes::ANDROID_TV) {
    // The focus pulse shows the focus on TV; a tint on top of it would only muddy the colours.
    std::vector<engine::UIButton*> inside;
    gameObject()->GetComponentsInChildren(inside, true);
    for (auto* b : inside) b->transition = engine::Selectable::Transition::None;
  }
}

std::optional<MessagePopup::IconType> MessagePopup::IconTypeFromName(const std::string& name) {
  // The order must match the values of IconType, because the index is cast straight to it: "Alert"
  // is at 2 and gives IconType::Alert. Names are compared case-sensitively.
  static constexpr const char* kNames[] = {"Info", "Question", "Alert", "Coins", "Wifi", "Message"};
  for (int32_t i = 0; i < 6; ++i)
    if (name == kNames[i]) return static_cast<IconType>(i);
  return std::nullopt;
}

void MessagePopup::SetupIcon(IconType iconType) {
  const IconEntry* match = nullptr;
  for (const auto& entry : iconTypes)
    if (entry.icon == iconType) match = &entry;  // the last matching row wins
  // Without a matching row the picture already there stays, which may be the one from the previous
  // message.
  if (match && icon) icon->picture = match->sprite;
}

void MessagePopup::ButtonClicked(int32_t buttonNumber) {
  // The popup takes no action of its own here; without a message or a callback the press has no
  // effect.
  if (messageData && messageData->onButtonPressed) messageData->onButtonPressed(buttonNumber);
}

void MessagePopup::Configure(const engine::LayoutFields& fields) {
  MenuPanel::Configure(fields);
  buttonsPositions = fields.Floats("buttonsPositions");
  if (auto* i = fields.Get<engine::VectorImage>("icon")) icon = i;
  if (auto* m = fields.Get<engine::Text>("message")) message = m;
  // Emptied first so that configuring again replaces the list. The position in it becomes the
  // index given to the callback, so the layout's order matters.
  buttons.clear();
  for (auto* b : fields.GetAll<PopupButton>("buttons")) buttons.emplace_back(b);
  if (auto* c = fields.Object("buttonsContainer")) buttonsContainer = c;
  iconTypes.clear();
  if (fields.Has("iconTypes") && fields.json()["iconTypes"].is_array())
    for (const auto& row : fields.json()["iconTypes"]) {
      if (!row.is_object()) continue;
      // A row with an unknown name is reported and skipped, and the rows after it are still read.
      auto type = IconTypeFromName(row.value("icon", std::string()));
      if (!type) {
        engine::EngineLog::Warning("message popup: unknown icon " + row.value("icon", std::string()));
        continue;
      }
      iconTypes.push_back({*type, row.value("picture", std::string())});
    }
}

}  // namespace core
