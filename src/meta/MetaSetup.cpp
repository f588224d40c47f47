/*
 * Connects the meta-game to the menu and game screens at start-up by filling hooks in their
 * service structs. The hooks are mostly small lambdas that look up the clock, the calendar or the
 * popup flag when a screen calls them, so they hold no pointer that could go stale. Component
 * types are registered here too, under the names that layouts use. The hooks on both service
 * structs and the run-ready subscription share one flag, NotEnoughCoinsPopup::isNotEnoughOpen, so
 * a change to its meaning touches all of them.
 */
#include "meta/MetaSetup.h"

#include "engine/Layouts.h"
#include "gameplay/RunServices.h"
#include "meta/ActivityDateCenter.h"
#include "meta/AfterRunRewards.h"
#include "meta/CharacterPortrait.h"
#include "meta/CoinPopups.h"
#include "meta/DailyEventController.h"
#include "meta/bandit/OneArmGui.h"
#include "meta/gift/DogMessagePopup.h"
#include "meta/gift/GiftGui.h"
#include "meta/signin/ArtSignInGui.h"
#include "meta/signin/SignInGui.h"
#include "meta/vending/SlotmachineGui.h"
#include "screens/GameScreenServices.h"
#include "screens/MenuServices.h"

namespace meta {

// The run-ready subscription is a function-local static: it outlives this call, and a second call
// would assign the hooks again without subscribing twice.
void Install() {
  DailyEventController::Install();
  auto& daily = screens::MenuServices::daily;
  daily.dailyChallengeForToday = [] { return DailyEventController::GetDailyChallengeDataForToday(); };
  daily.nextDayCountdown = [] { return DailyEventController::GetNextDayFormattedCountown(); };
  daily.eventTime = [] {
    auto* clock = ActivityDateCenter::Ensure();
    return clock->GetCurrentTime();
  };
  daily.refetchEventTime = [] { ActivityDateCenter::Ensure()->DoAnctionGetNetTime(); };
  daily.checkSignWave = [] {
    // The instance is looked up at each call, and without a calendar the hook does nothing.
    if (auto* calendar = ArtSignInGui::Instance.get()) calendar->CheckSignWave();
  };
  // Unlike the lambdas around them, both bounds are fetched once, here; the service keeps whatever
  // was returned at this moment.
  daily.eventStart = ActivityDateCenter::EventStart();
  daily.eventEnd = ActivityDateCenter::EventEnd();
  daily.clearNotEnoughCoinsOpen = [] { NotEnoughCoinsPopup::isNotEnoughOpen = false; };

  // The string is the key a layout's "type" entry has to match, so renaming a class needs no
  // layout change, while changing the string does.
  engine::Layouts::Register<NotEnoughCoinsPopup>("NotEnoughCoinsPopup");
  engine::Layouts::Register<DailyGetCoins>("DailyGetCoins");
  engine::Layouts::Register<PackLockedPopup>("PackLockedPopup");
  engine::Layouts::Register<PackUnlockedPopup>("PackUnlockedPopup");
  engine::Layouts::Register<StoreGui>("StoreGui");
  engine::Layouts::Register<CharacterPortrait>("CharacterPortrait");
  engine::Layouts::Register<OneArmGui>("OneArmGui");
  engine::Layouts::Register<OneArmMachine>("OneArmMachine");
  engine::Layouts::Register<OneArmHandler>("OneArmHandler");
  engine::Layouts::Register<OneArmSlot>("OneArmSlot");
  engine::Layouts::Register<OneArmContent>("OneArmContent");
  engine::Layouts::Register<SlotmachineGui>("SlotmachineGui");
  engine::Layouts::Register<Machine>("Machine");
  engine::Layouts::Register<CharacterSpinner>("CharacterSpinner");
  engine::Layouts::Register<SignInGui>("SignInGui");
  engine::Layouts::Register<SignInUnit>("SignInUnit");
  engine::Layouts::Register<ArtSignInGui>("ArtSignInGui");
  engine::Layouts::Register<SignInSlot>("SignInSlot");
  engine::Layouts::Register<ActivityIntroductionPopup>("ActivityIntroductionPopup");
  engine::Layouts::Register<GiftGui>("GiftGui");
  engine::Layouts::Register<GiftTimeText>("GiftTimeText");
  engine::Layouts::Register<DogMessagePopup>("DogMessagePopup");
  engine::Layouts::Register<DogMessagePopup1>("DogMessagePopup1");
  engine::Layouts::Register<OwnedCharacterSwitch>("OwnedCharacterSwitch");
  RegisterAfterRunRewardKinds();
  screens::GameScreenServices::notEnoughCoinsOpen = [] { return NotEnoughCoinsPopup::isNotEnoughOpen; };
  screens::GameScreenServices::setNotEnoughCoinsOpen = [](bool open) {
    NotEnoughCoinsPopup::isNotEnoughOpen = open;
  };
  // A run that became ready stands in front of no popup: one left open by the scene the run
  // came from (its daily button started this run) would keep the play button from starting it.
  static const engine::Subscription runReady =
      gameplay::RunServices::onRunReady().Subscribe([] { NotEnoughCoinsPopup::isNotEnoughOpen = false; });
}

}  // namespace meta
