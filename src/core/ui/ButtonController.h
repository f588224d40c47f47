#pragma once
// The common feel of menu buttons and toggles: the tap sound, the focus pulse where the focus
// follows keys (KeyFocus.h; elsewhere a selected button is let go a frame later), the shrink
// while not selected, and the click lock. A click on a button marked switchOtherPanel locks
// every button of the scene (they stop being interactable) until a panel layer reports that its
// open or close has finished (onClickEvent(false)), so that a second tap cannot start a second
// panel switch; a click on any other button (not onlySound) is itself an unlock. The lock holds
// the control off over its own interactable flag (Selectable::SetClickLocked): an unlock gives
// back what the button's screen set, before or during the lock (a locked stage, a spent
// one-time button), never a state remembered from before.
// ToggleController is the twin for toggles, with its own static events.
//
// Layout entry: "switchOtherPanel", "soundType" (a SoundType name, "GUI_Tap" by default),
// "onlySound", "tapSound", "animateMe"; ToggleController also "bindToToggle" (true: OnClick runs
// on every change of the toggle, as the scene would bind it).
#include "core/ids/AudioTypes.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Layouts.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIButton.h"

namespace core {

class SelectedAnimation;

namespace detail {
// What buttons and toggles share; Derived names the kind, whose static events it uses.
template <class Derived, class Control>
class ClickControllerBase : public engine::Component,
                            public engine::ISelectHandler,
                            public engine::IDeselectHandler {
 public:
  bool switchOtherPanel = false;
  SoundType soundType = SoundType::GUI_Tap;
  bool onlySound = false;
  bool tapSound = true;
  bool animateMe = false;
  engine::Ref<SelectedAnimation> atvSelectedAnimation;
  engine::Vector2 scale{1, 1};
  bool doAnimate = false;

  void OnClick();
  // Receiver of the kind's static onClickEvent: true locks, false unlocks.
  void OnClicked(bool lock);
  // Receiver of MenuPanel::OnClosedEvent.
  void OnClosedPanel();
  void OnSelect() override;
  void OnDeselect() override;
  void OnExit();
  bool locked() const { return locked_; }
  // The interactable state the button has once no lock holds it: its screen's.
  bool originalInteractable() const;

  void Configure(const engine::LayoutFields& fields);

 protected:
  void Awake() override;
  void LateUpdate() override;
  Control* control() const { return control_.get(); }

  engine::Ref<Control> control_;
  engine::Subscription clickSubscription_;

 private:
  engine::Task ClearFocusNextFrame();
  engine::Subscription lockSubscription_;
  engine::Subscription closedSubscription_;
  bool locked_ = false;
};
}  // namespace detail

class ButtonController : public detail::ClickControllerBase<ButtonController, engine::UIButton> {
 public:
  static inline engine::Event<SoundType> onPlayClickSoundEvent;
  static inline engine::Event<bool> onClickEvent;

  engine::UIButton* button() const { return control(); }

 protected:
  void Awake() override;
};

class ToggleController : public detail::ClickControllerBase<ToggleController, engine::Toggle> {
 public:
  static inline engine::Event<SoundType> onPlayClickSoundEvent;
  static inline engine::Event<bool> onClickEvent;
  bool bindToToggle = true;

  engine::Toggle* toggle() const { return control(); }
  void Configure(const engine::LayoutFields& fields);

 protected:
  void Awake() override;
};

}  // namespace core
