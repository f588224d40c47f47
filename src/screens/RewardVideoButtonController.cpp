/*
 * Keeps a rewarded video ready while the button is enabled and pays out a finished one. OnEnable
 * wires the click and starts the polling task, which asks the advert slot for a load whenever no
 * video is ready and loadPending_ is clear. OnClick only reports the press and handles the offline
 * case. The result arrives separately through VideoShowed, which requests the next video, credits
 * the coins and opens a popup through the panel's menu.
 */
#include "screens/RewardVideoButtonController.h"

#include "core/language/LocalizedText.h"
#include "core/registries/ColorType.h"
#include "core/save/SaveManager.h"
#include "core/ui/MenuSystem.h"
#include "core/ui/PanelManager.h"
#include "core/ui/UiColors.h"
#include "engine/EngineLog.h"
#include "engine/GameObject.h"
#include "platform/ChanceAdManager.h"
#include "platform/PlatformChecker.h"
#include "screens/GameScreenServices.h"
#include "screens/MenuServices.h"
#include "screens/ScreenFlow.h"
#include "screens/results/ResultsGui.h"

namespace screens {

void RewardVideoButtonController::Configure(const engine::LayoutFields& fields) {
  panel = fields.Get<core::MenuPanel>("panel");
  rewardText = fields.Get<engine::Text>("rewardText");
  Icon = fields.Get<engine::Image>("Icon");
  Icon_gray = fields.Get<engine::Image>("Icon_gray");
  adText = fields.Object("adText");
  icon_1 = fields.String("icon_1");
  icon_2 = fields.String("icon_2");
  icon_gray_1 = fields.String("icon_gray_1");
  icon_gray_2 = fields.String("icon_gray_2");
}

void RewardVideoButtonController::Start() {
  const bool china = platform::ChanceAdManager::Instance()->IsChina();
  if (auto* icon = Icon.get()) icon->SetSprite(china ? icon_2 : icon_1);
  if (auto* gray = Icon_gray.get()) gray->SetSprite(china ? icon_gray_2 : icon_gray_1);
}

void RewardVideoButtonController::OnEnable() {
  // Leaving here means that on Android TV neither the click handler nor the polling task is set
  // up.
  if (platform::PlatformChecker::PlatformType() == platform::PlatformTypes::ANDROID_TV) {
    gameObject()->SetActive(false);
    return;
  }
  btn = GetComponent<engine::UIButton>();
  // The texts are read at each enabling, so a language changed in between reaches the next popup.
  ok = core::Localized::Text("Popup.Generic.Ok");
  message = core::Localized::Text("Popup.Generic.RewardVideoSucces");
  if (auto* button = btn.get()) {
    // OnEnable can run many times; clearing first keeps one press from firing several handlers,
    // but it also drops handlers added to this button elsewhere. The subscription is held in
    // click_.
    button->onClick.Clear();
    click_ = button->onClick.Subscribe([this] { OnClick(); });
  }
  StartTask(CheckAvailability());
}

engine::Task RewardVideoButtonController::CheckAvailability() {
  // Ends with the component's disabling, as every task does.
  while (true) {
    // The wait comes first, so the earliest request goes out 5 seconds after enabling, and it also
    // covers the continue below, which would otherwise spin without ever yielding.
    co_await engine::Seconds(kCheckSeconds);
    // The slot is read anew on each pass, so an advert service installed after the button was
    // enabled is still picked up.
    auto ads = MenuServices::adverts;
    if (loadPending_ || !ads || ads->IsRewardVideoLoaded()) continue;
    // Set before the call because the answer may come from inside LoadRewardVideo; setting it
    // afterwards would overwrite the cleared flag and stop further requests.
    loadPending_ = true;
    // The answer can arrive after this component is gone, so the callback holds a Ref and checks
    // it instead of using this.
    engine::Ref<RewardVideoButtonController> self(this);
    // The outcome is ignored: a failed load clears the flag as well, and the next pass tries
    // again.
    ads->LoadRewardVideo([self](bool) {
      if (auto* button = self.get()) button->loadPending_ = false;
    });
  }
}

void RewardVideoButtonController::OnClick() {
  ScreenFlow::AnalyticsSdkEvent("OnclickFreeCoin");
  engine::EngineLog::Info("OnClick");
  if (GameScreenServices::NetworkReachable()) return;
  if (auto* results = ResultsGui::instance.get())
    results->VideoFiled();
  else
    engine::EngineLog::Info("RewardVideoButtonController: no results screen to show the failed video");
}

void RewardVideoButtonController::VideoShowed(platform::VideoFinishedResult res, int32_t amount) {
  // Requested for every result, dismissed ones included, so that the next offer need not wait for
  // the polling task.
  if (auto ads = MenuServices::adverts) ads->LoadRewardVideo();
  auto* menu = panel ? panel->GetMenuSystem() : nullptr;
  switch (res) {
    case platform::VideoFinishedResult::NotLoaded:
      if (menu) menu->WaitLoadAd();
      break;
    case platform::VideoFinishedResult::Completed: {
      // The coins are credited before the menu is checked, so a player without a menu to show the
      // popup still gets them.
      if (auto* save = core::SaveManager::Instance()) {
        save->AddCoinsOutsideOfStage(amount);
        save->SetLastCoins(amount);
      }
      if (auto* text = rewardText.get()) text->SetText("10");
      if (auto* owner = panel.get()) owner->RefreshCoins();
      if (!menu) break;
      // Works on a copy so that message keeps its placeholder for the next video: with an amount
      // of 20, the first "{0}" becomes "20", and a text without one is shown unchanged.
      std::string text = message;
      if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(amount));
      // The popup's button is pressed later, when the menu may be gone, so the handler keeps a Ref
      // and tests it.
      engine::Ref<core::MenuSystem> ms(menu);
      menu->ShowPopupMessage(core::MessagePopup::IconType::Coins, text, 1,
                             {core::UiColor(core::ColorType::ButtonGreen)}, {ok}, [ms](int32_t) {
                               if (ms && ms->popupLayer) ms->popupLayer->CloseCurrent();
                             });
      break;
    }
    case platform::VideoFinishedResult::Dismissed:
      break;
  }
}

void RewardVideoButtonController::adText_hide() {
  if (auto* text = adText.get()) text->SetActive(false);
}

}  // namespace screens
