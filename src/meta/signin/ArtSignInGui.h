#pragma once
// The dated event's calendar: seven days, each with its own sign button. Days 1 to 6 give coins;
// day 7 gives the event's character, or 200 coins to a player who owns it. Only the day after
// the last one signed can be signed, once per calendar day of the event clock and only strictly
// inside the event's window. It shares its progress with the one-button calendar.
//
// The day-7 picture and the day-7 reward are one character (kDaySevenCharacter).
//
// Layout entries: "ArtSignInGui": the MenuPanel fields; paths "slotList" (the seven slots),
// "signPanel", "coinText", "backBtn" (a button), "signTimeSpanText".
// "SignInSlot": "Id" (1 to 7); paths "signText", "baseImg" (a graphic), "signButton" (a button),
// "showList" (the reward picture, the signed mark and for day 7 the character picture), "effect".
// "ActivityIntroductionPopup": the MenuPanel fields; its close button sends "CloseSelf".
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/registries/CharacterId.h"
#include "core/ui/MenuPanel.h"
#include "core/ui/ScreenInstance.h"
#include "engine/Event.h"
#include "engine/Layouts.h"
#include "engine/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIButton.h"

namespace meta {

enum class SignInSlotStatus : int32_t { CanNot = 0, IsSigned = 1, WaitSigned = 2 };

class SignInSlot : public engine::Component {
 public:
  int32_t Id = 1;
  engine::Ref<engine::Text> signText;
  engine::Ref<engine::Graphic> baseImg;
  engine::Ref<engine::UIButton> signButton;
  std::vector<engine::Ref<engine::GameObject>> showList;
  engine::Ref<engine::GameObject> effect;
  SignInSlotStatus myStatus = SignInSlotStatus::CanNot;
  std::function<void()> award;
  // Whether the player owns the day-7 character (the day-7 slot's pictures follow it).
  std::function<bool()> ownsCharacter;
  engine::Event<> onSignSlotGet;  // after the award

  void Init(SignInSlotStatus status);
  void ChangeStatus(SignInSlotStatus status);
  void CheckSwitchItem();
  void SignButton_onClick();
  // What the slot's press asks of the calendar before it signs (the day may have turned).
  std::function<bool()> maySign;

  void Configure(const engine::LayoutFields& fields);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Show(size_t item, bool shown);
  bool Showing(size_t item) const;
  engine::Subscription pressed_;
};

class ArtSignInGui : public core::MenuPanel {
 public:
  static constexpr std::array<int32_t, 6> kRewards = {10, 20, 30, 40, 50, 60};
  static constexpr int32_t kDaySevenCoins = 200;
  // The children's-day event's character: its picture on day 7 and its grant.
  static constexpr core::CharacterId kDaySevenCharacter = core::CharacterId::Kid;

  static inline core::ScreenInstance<ArtSignInGui> Instance;  // an earlier screen still standing keeps it

  std::vector<engine::Ref<SignInSlot>> slotList;
  engine::Ref<engine::GameObject> signPanel;
  engine::Ref<engine::Text> coinText, signTimeSpanText;
  engine::Ref<engine::UIButton> backBtn;

  void RefreshCoins() override;
  void OnOpened(const core::PanelData& data) override;
  void OnWillClose() override;
  // Inside the window: shows its dates, and a progress from before the window starts again.
  void CheckSignWave();
  void InitSlotsStatus();
  void InitSlotsAction();
  void OnSlotEventHappen();
  void BackBtn_onClick();

  void Configure(const engine::LayoutFields& fields);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Subscribe();
  bool MaySign(const SignInSlot& slot);
  std::vector<engine::Subscription> slotEvents_;
  engine::Subscription back_;
};

class ActivityIntroductionPopup : public core::MenuPanel {
 public:
  void CloseSelf() { ButtonCloseCurrentPopup(); }

 protected:
  void Awake() override;
};

}  // namespace meta
