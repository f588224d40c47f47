/*
 * Ties the type names written in layouts to the component classes they stand for. The function
 * fills the shared table in engine::Layouts, then calls the language and cloud registrars for
 * their own kinds. It has to run before the first layout is built, since a name is of use only
 * once it is in the table.
 */
#include "core/ui/CoreLayoutKinds.h"

#include "core/cloud/CloudLayoutKinds.h"
#include "core/language/FontManager.h"
#include "core/language/LocalizedText.h"
#include "core/scenes/InitScreen.h"
#include "core/scenes/LoadingCircle.h"
#include "core/scenes/MenuController.h"
#include "core/scenes/ScreenTransition.h"
#include "core/scenes/SplashScreenManager.h"
#include "core/ui/BackButtonController.h"
#include "core/ui/ButtonController.h"
#include "core/ui/ClickActions.h"
#include "core/ui/MenuPanel.h"
#include "core/ui/MenuSystem.h"
#include "core/ui/MessagePopup.h"
#include "core/ui/PanelManager.h"
#include "core/ui/WaitingBlocker.h"
#include "core/widgets/ConditionalObject.h"
#include "core/widgets/CreditsController.h"
#include "core/widgets/DifficultyArrow.h"
#include "core/widgets/GridSnap.h"
#include "core/widgets/HintController.h"
#include "core/widgets/PicturePanels.h"
#include "core/widgets/PlatformWidgets.h"
#include "core/widgets/ProgressBar.h"
#include "core/widgets/ScaleAnim.h"
#include "core/widgets/ScrollGradients.h"
#include "core/widgets/ScrollPlus.h"
#include "core/widgets/ScrollRectSnap.h"
#include "core/widgets/SelectedAnimation.h"
#include "core/widgets/SelectionForwarder.h"
#include "core/widgets/SetActiveIfDaily.h"
#include "core/widgets/SplashController.h"
#include "core/widgets/ToggleButton.h"
#include "engine/Layouts.h"

namespace core {

void RegisterCoreLayoutKinds() {
  using engine::Layouts;
  // The string is what a layout's "type" has to match, and the template argument is the class
  // behind it. A class can be renamed freely while its string stays; a changed string breaks every
  // layout that uses it. A new kind also needs its header included above, because the full class
  // must be known here.
  Layouts::Register<MenuPanel>("MenuPanel");
  Layouts::Register<PanelManager>("PanelManager");
  Layouts::Register<MenuSystem>("MenuSystem");
  Layouts::Register<MessagePopup>("MessagePopup");
  Layouts::Register<PopupButton>("PopupButton");
  Layouts::Register<WaitingBlocker>("WaitingBlocker");
  Layouts::Register<WaitingBlockerPopup>("WaitingBlockerPopup");
  Layouts::Register<WatiGui>("WatiGui");
  Layouts::Register<ComingSoonPopup>("ComingSoonPopup");
  Layouts::Register<WaitAdBlocker>("WaitAdBlocker");
  Layouts::Register<ButtonController>("ButtonController");
  // Configure is not virtual, so the concrete class given here is what leads to the toggle's own
  // version, the one that reads bindToToggle, and not to the shared base's.
  Layouts::Register<ToggleController>("ToggleController");
  Layouts::Register<BackButtonController>("BackButtonController");
  // The one entry in this list whose name differs from its class: "type": "OnClick" stands for
  // ClickActions.
  Layouts::Register<ClickActions>("OnClick");
  Layouts::Register<ScreenTransition>("ScreenTransition");
  Layouts::Register<FontManager>("FontManager");
  Layouts::Register<SelectedAnimation>("SelectedAnimation");
  Layouts::Register<HintController>("HintController");
  Layouts::Register<SelectionForwarder>("SelectionForwarder");
  Layouts::Register<ScrollRectSnap>("ScrollRectSnap");
  Layouts::Register<gridsnap>("gridsnap");
  Layouts::Register<ScrollPlus>("ScrollPlus");
  Layouts::Register<CreditsController>("CreditsController");
  Layouts::Register<ToggleButton>("ToggleButton");
  Layouts::Register<ScrollViewGradient>("ScrollViewGradient");
  Layouts::Register<UIGradient>("UIGradient");
  Layouts::Register<ProgressBar>("ProgressBar");
  Layouts::Register<DifficultyArrow>("DifficultyArrow");
  Layouts::Register<ConditionalObject>("ConditionalObject");
  Layouts::Register<FreeCheckpointsGrantedCondition>("FreeCheckpointsGrantedCondition");
  Layouts::Register<NoAdsCondition>("NoAdsCondition");
  Layouts::Register<NoIapCondition>("NoIapCondition");
  // No platform condition surrounds the platform widgets, so their names are known in every build
  // and the same layout can be read on a phone and on a TV.
  Layouts::Register<GuiObjectPlatformChecker>("GuiObjectPlatformChecker");
  Layouts::Register<HideIfAndroidTV>("HideIfAndroidTV");
  Layouts::Register<DisableIfIOS>("DisableIfIOS");
  Layouts::Register<AtvButtonControllerConfiguration>("AtvButtonControllerConfiguration");
  Layouts::Register<AndroidTvAnimationCurve>("AndroidTvAnimationCurve");
  Layouts::Register<Announcement>("Announcement");
  Layouts::Register<close>("close");
  Layouts::Register<SetActiveIfDaily>("SetActiveIfDaily");
  Layouts::Register<ScaleAnim>("ScaleAnim");
  Layouts::Register<SplashController>("SplashController");
  Layouts::Register<LoadingScene>("LoadingScene");
  Layouts::Register<SplashScreenManager>("SplashScreenManager");
  Layouts::Register<InitScreen>("InitScreen");
  Layouts::Register<MenuController>("MenuController");
  // LocalizedText, LocalizedFont and Label are not in the list above; they come in through this
  // call, and layouts that use them depend on it.
  RegisterLanguageLayoutKinds();
  RegisterCloudLayoutKinds();
}

}  // namespace core
