#pragma once
// The character vending machine: a spin costs the tuning registry's character cost and grants a
// random character the player does not own yet (never the starting one, never one that only a
// video gives), at once, as the used one; then the machine rolls for 3 s and shows the winner for
// 2 s before its buttons come back. Short of coins, its line alternates every 2.5 s between the
// price and the coins missing, and a spin opens the not-enough-coins popup.
//
// The draw is made before anything is charged: with no character eligible at all the spin is
// refused and nothing is taken. With every eligible one owned, one of them is drawn, charged for
// and made the used one. A cost of 0 or less charges nothing (and never credits). Leaving during
// the roll brings the buttons back.
//
// Layout entries: "SlotmachineGui" (the MenuPanel fields; "storeGui", "slotmachineCoinPopup":
// templates; paths "machine", "menuButton", "addCoinButton", "coinsText", "coinsText2"),
// "Machine" ("infoText", "nameText", "spinButton", "spinner", "spawner": an object holding a face
// animation, or where one is made), "CharacterSpinner" ("image"). Buttons send
// "ButtonSpinPressed", "ButtonMoreCoinsPressed" and "ButtonOfferWall".
#include <optional>
#include <string>

#include "audio/ScreenSoundEvents.h"
#include "core/registries/CharacterId.h"
#include "core/ui/ConnectionCheck.h"
#include "core/ui/MenuPanel.h"
#include "engine/Event.h"
#include "engine/Layouts.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "gameplay/view/BallSpriteAnimation.h"

namespace meta {

class CharacterSpinner : public engine::Component {
 public:
  engine::Ref<engine::Graphic> image;
  void HideAll();
  void StartSpinning();
  void StopSpinning();
  void Configure(const engine::LayoutFields& fields);
};

class Machine : public engine::Component {
 public:
  engine::Ref<engine::Text> infoText, nameText;
  engine::Ref<engine::GameObject> spinButton;
  engine::Ref<CharacterSpinner> spinner;
  engine::Ref<gameplay::BallSpriteAnimation> spawner;
  std::string haveCoins, dontHaveCoins;

  void ClearScreen();
  void SetEnoughCoins();
  void SetNotEnoughCoins();
  void StartSpinning();
  void StopSpinning();
  void ShowResult(core::CharacterId id);

  void Configure(const engine::LayoutFields& fields);

 private:
  engine::Task ChangingText();
  // The line of the info text with its number, written into the room of the one shown before.
  void ShowInfo(const std::string& text, int32_t number);
  static int32_t Cost();
  engine::TaskHandle changingText_;
  std::string info_;
};

class SlotmachineGui : public core::MenuPanel {
 public:
  static inline auto& onVendingMachineRolling = audio::ScreenSoundEvents::onVendingMachineRolling();
  static inline auto& onVendingMachineEnd = audio::ScreenSoundEvents::onVendingMachineEnd();

  std::string storeGui = "panels/StoreGui";
  std::string slotmachineCoinPopup = "popups/NotEnoughCoinsPopup";
  engine::Ref<Machine> machine;
  engine::Ref<engine::GameObject> menuButton, addCoinButton;
  engine::Ref<engine::Text> coinsText, coinsText2;
  core::CharacterId winnedCharacter = core::CharacterId::Blob;

  void OnOpened(const core::PanelData& data) override;
  void OnWillClose() override;
  void RefreshCoins() override;
  void InitMachine();
  void ButtonSpinPressed();
  void ButtonMoreCoinsPressed();
  void ButtonOfferWall();
  // The draw: a character not owned yet, else any eligible one; none when none is eligible.
  std::optional<core::CharacterId> GetRandomCharacter();
  // Grants the drawn character (owned and used).
  void AddRandomCharacter(core::CharacterId winner);
  void HideButtons();
  void ShowButtons();
  bool Spinning() const { return !spin_.expired(); }

  void Configure(const engine::LayoutFields& fields);

 protected:
  void Awake() override;

 private:
  engine::Task Spin();
  engine::TaskHandle spin_;
  core::ConnectionCheck connection_;
};

}  // namespace meta
