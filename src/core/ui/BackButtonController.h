#pragma once
// Turns the back key (Escape, Backspace, the Android back key, the remote's back button) into a
// click on the button it sits on. Every back button of the scene hears each back key in the
// order they registered; while a popup is open only those of priority Popup react, and all of
// them share one 0.4 s debounce, so one key press clicks one button. A back button of priority
// Popup that is on show (active and enabled) outranks every Normal one, also where it stands in
// a panel of its own inside a screen (the main menu's notice board): Back closes what is on top.
// A disabled back button takes no key (a message popup keeps one of its buttons' enabled).
//
// Layout entry: "priority" ("Normal" or "Popup").
#include <cstdint>
#include <memory>

#include "core/input/InputEvents.h"
#include "engine/Component.h"
#include "engine/Layouts.h"
#include "engine/Ref.h"
#include "engine/ui/UIButton.h"

namespace core {

class MenuPanel;

enum class BackPriority : int32_t { Normal = 1, Popup = 10 };

class BackButtonController : public engine::Component, public IInputListener {
 public:
  static constexpr double delay = 0.4;

  BackPriority priority = BackPriority::Normal;
  engine::Ref<engine::UIButton> button;
  engine::Ref<MenuPanel> panel;
  // Unscaled time of the last back key taken, shared by every back button.
  static inline double lastClickTime = 0;

  void InputOccured(InputEventType inputType) override;
  // Whether the popup layer of the button's panel has a panel open.
  bool ExistsPopup() const;
  // Whether another back button of a higher priority is on show.
  bool Outranked() const;

  void Configure(const engine::LayoutFields& fields);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  InputService* service_ = nullptr;
  std::shared_ptr<engine::LifeToken> serviceLife_;  // the service's object, to know it still exists
};

}  // namespace core
