#pragma once
// The one-arm bandit's screen: the coin balance, the back button and the machine body with its
// two spin buttons while the machine is idle; the reels alone while it spins. A spin still on
// when the screen goes is settled and granted, never lost after its coins were taken.
//
// Layout entry ("type": "OneArmGui"): the MenuPanel fields; paths "coinText", "coinObj",
// "backBtn", "entityMachine", "oneAramMachine". The buttons' messages ("b0_btn_onClick",
// "b1_btn_onClick", "StopBtn_onClick", "GainBtn_onClick") reach the machine through it.
#include "core/ui/MenuPanel.h"
#include "engine/Event.h"
#include "engine/Layouts.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "meta/bandit/OneArmMachine.h"

namespace meta {

class OneArmGui : public core::MenuPanel {
 public:
  engine::Ref<engine::Text> coinText;
  engine::Ref<engine::GameObject> coinObj, backBtn, entityMachine;
  engine::Ref<OneArmMachine> oneAramMachine;

  void RefreshCoins() override;
  void OnOpened(const core::PanelData& data) override;
  void OnWillClose() override;
  void OnMahineChanged(bool isWorking);

  void Configure(const engine::LayoutFields& fields);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Subscription machineChanged_;
};

}  // namespace meta
