#pragma once
// Registers core's component types with the layouts (engine/Layouts.h), under their class names:
// MenuPanel, PanelManager, MenuSystem, MessagePopup, PopupButton, WaitingBlocker,
// WaitingBlockerPopup, WatiGui, ComingSoonPopup, WaitAdBlocker, ButtonController, ToggleController,
// BackButtonController, OnClick (ClickActions), ScreenTransition, FontManager, LocalizedText,
// LocalizedFont, Label, the widgets (SelectedAnimation, SelectionForwarder, ScrollRectSnap,
// gridsnap, ScrollPlus, CreditsController, ToggleButton, ScrollViewGradient, UIGradient,
// ProgressBar, DifficultyArrow, ConditionalObject, FreeCheckpointsGrantedCondition, the platform
// widgets (NoAdsCondition, NoIapCondition, GuiObjectPlatformChecker, HideIfAndroidTV, DisableIfIOS,
// AtvButtonControllerConfiguration),
// SetActiveIfDaily, ScaleAnim, SplashController) and the start-up components (SplashScreenManager,
// InitScreen, MenuController, LoadingScene; the spinner LoadingCircle is the engine's). The app calls it once
// at start-up, tests before they build layouts.
namespace core {

void RegisterCoreLayoutKinds();

}  // namespace core
