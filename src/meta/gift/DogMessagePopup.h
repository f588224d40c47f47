#pragma once
// The character screen's two dog popups: a confirmation (DogMessagePopup) and one that also
// grants 300 coins at every confirmation (DogMessagePopup1). Their button stores "OK" under the
// settings key "Dog_Gift" and closes the popup; presses that reach the popup while it closes
// count once.
//
// OwnedCharacterSwitch shows one of two objects by whether the player owns a character: the
// character screen's dog button for a player without the dog, or the one for its owner.
//
// Layout entries: "DogMessagePopup", "DogMessagePopup1" (the MenuPanel fields; the button sends
// "ok"), "OwnedCharacterSwitch" ("character": the CharacterId name; paths "whenOwned",
// "whenNotOwned").
#include <cstdint>

#include "core/registries/CharacterId.h"
#include "core/ui/MenuPanel.h"
#include "engine/Layouts.h"
#include "engine/Ref.h"

namespace meta {

class DogMessagePopup : public core::MenuPanel {
 public:
  static constexpr const char* DogGiftKey = "Dog_Gift";

  void OnOpened(const core::PanelData& data) override;
  void ok();

 protected:
  void Awake() override;
  // What a confirmation grants beyond the answer.
  virtual void Grant() {}

 private:
  bool answered_ = false;  // until the next opening
};

class DogMessagePopup1 : public DogMessagePopup {
 public:
  static constexpr int32_t GiftCoins = 300;

 protected:
  void Grant() override;
};

class OwnedCharacterSwitch : public engine::Component {
 public:
  core::CharacterId character = core::CharacterId::Dog;
  engine::Ref<engine::GameObject> whenOwned, whenNotOwned;
  void Configure(const engine::LayoutFields& fields);

 protected:
  void Update() override;  // a character won meanwhile shows at once
};

}  // namespace meta
