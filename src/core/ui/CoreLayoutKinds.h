#pragma once
// Registers core's component types with the layouts (engine/Layouts.h), under their class names:
// MenuPanel, PanelManager, MenuSystem, MessagePopup, PopupButton, WaitingBlocker,
// WaitingBlockerPopup, WatiGui, ComingSoonPopup, ButtonController, ToggleController,
// BackButtonController, OnClick (ClickActions), ScreenTransition, FontManager, LocalizedText,
// LocalizedFont, Label, SelectedAnimation, and the widgets and start-up components. The app
// calls it once at start-up, tests before they build layouts.
namespace core {

void RegisterCoreLayoutKinds();

}  // namespace core
