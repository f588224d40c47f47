#pragma once
// The seven-day sign-in calendar with one sign button: the days signed show their received
// mark; the button signs the next day, once per calendar day of the event clock while the dated
// event runs, for coins that grow day by day. Whether the button may sign is asked again at every
// opening and at the press itself, so a day signed on the event calendar, or a second press
// while the first one's animation runs, never signs twice.
//
// Layout entries: "SignInGui": the MenuPanel fields; paths "coinText", "signInBtn" (a button),
// "signInUnitList" (the seven units in day order); "signInClip" (the sign-in sound).
// "SignInUnit": "sequenceId" (0 to 6), path "gotTag" (the received mark).
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/ui/MenuPanel.h"
#include "core/ui/ScreenInstance.h"
#include "engine/Event.h"
#include "engine/Layouts.h"
#include "engine/Ref.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIButton.h"

namespace meta {

class SignInUnit : public engine::Component {
 public:
  int32_t sequenceId = 0;
  engine::Ref<engine::GameObject> gotTag;
  std::function<void()> award;

  void ShowGot(bool shown);
  // The mark lands from three times its size in 0.5 s; `landed` runs when it is down.
  void ShowGotAnim(std::function<void()> landed);

  void Configure(const engine::LayoutFields& fields);
};

class SignInGui : public core::MenuPanel {
 public:
  static constexpr std::array<int32_t, 7> kRewards = {10, 25, 45, 70, 100, 135, 200};

  static inline core::ScreenInstance<SignInGui> instance;  // an earlier screen still standing keeps it

  engine::Ref<engine::Text> coinText;
  std::vector<engine::Ref<SignInUnit>> signInUnitList;
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<engine::UIButton> signInBtn;
  std::string signInClip = "Sound/Game_Coins";

  void RefreshCoins() override;
  void OnOpened(const core::PanelData& data) override;
  void OnWillClose() override;
  void SignInBtn_onClick();
  // The marks of the days signed and whether the button may sign now.
  void RefreshDays();

  void Configure(const engine::LayoutFields& fields);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool MaySign();
  void RefreshButton();
  void PlaySignInSound();

  engine::Subscription pressed_;
  bool started_ = false;
};

}  // namespace meta
