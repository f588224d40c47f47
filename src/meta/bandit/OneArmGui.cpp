/*
 * Runs the bandit's screen as a thin layer over OneArmMachine. Button messages go in through
 * handlers set in Awake, and the machine's state comes back through the OnMachineChanged
 * subscription made in Start, which hides or shows the idle controls. The screen makes no decision
 * about spins or prices; the machine checks each press itself. Closing the screen ends a spin that
 * is still on.
 */
#include "meta/bandit/OneArmGui.h"

#include "core/save/SaveManager.h"
#include "engine/GameObject.h"
#include "screens/MenuServices.h"

namespace meta {

void OneArmGui::Configure(const engine::LayoutFields& fields) {
  MenuPanel::Configure(fields);
  coinText = fields.Get<engine::Text>("coinText");
  coinObj = fields.Object("coinObj");
  backBtn = fields.Object("backBtn");
  entityMachine = fields.Object("entityMachine");
  oneAramMachine = fields.Get<OneArmMachine>("oneAramMachine");
}

// The machine and its handler are looked up at each message, so a press that finds either one gone
// is dropped.
void OneArmGui::Awake() {
  OnMessage("b0_btn_onClick", [this](const std::any&) {
    if (auto* m = oneAramMachine.get()) m->b0_btn_onClick();
  });
  OnMessage("b1_btn_onClick", [this](const std::any&) {
    if (auto* m = oneAramMachine.get()) m->b1_btn_onClick();
  });
  OnMessage("StopBtn_onClick", [this](const std::any&) {
    if (auto* m = oneAramMachine.get())
      if (auto* h = m->handler.get()) h->StopBtn_onClick();
  });
  OnMessage("GainBtn_onClick", [this](const std::any&) {
    if (auto* m = oneAramMachine.get())
      if (auto* h = m->handler.get()) h->GainBtn_onClick();
  });
}

void OneArmGui::Start() {
  if (auto* m = oneAramMachine.get())
    machineChanged_ = m->OnMachineChanged.Subscribe([this](bool working) { OnMahineChanged(working); });
}

void OneArmGui::OnDestroy() {
  // The subscribed lambda captures this, so it must not outlive the screen.
  machineChanged_.Reset();
}

void OneArmGui::RefreshCoins() {
  MenuPanel::RefreshCoins();
  auto* save = core::SaveManager::Instance();
  if (auto* t = coinText.get()) t->SetText(std::to_string(save ? save->GetTotalCollectedCoins() : 0));
}

void OneArmGui::OnOpened(const core::PanelData& data) {
  MenuPanel::OnOpened(data);
  screens::MenuServices::TrackingPoint("brq_enter_oneArmMachine", "[老虎机]进入每日奖励摇的人数");
  RefreshCoins();
}

void OneArmGui::OnWillClose() {
  MenuPanel::OnWillClose();
  // Settles and grants an open spin; with no spin on, EndSpin returns at once.
  if (auto* m = oneAramMachine.get()) m->EndSpin();
}

void OneArmGui::OnMahineChanged(bool isWorking) {
  if (isWorking) {
    for (auto* o : {coinObj.get(), backBtn.get(), entityMachine.get()})
      if (o) o->SetActive(false);
    return;
  }
  // Back to idle: the spin's coins have been granted before this event is raised, so the refresh
  // below shows the new balance.
  if (auto* o = coinObj.get()) o->SetActive(true);
  if (auto* o = backBtn.get()) o->SetActive(true);
  RefreshCoins();
  if (auto* o = entityMachine.get()) o->SetActive(true);
}

}  // namespace meta
