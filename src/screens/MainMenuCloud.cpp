// The main menu's cloud sync: the indicator's light and, when the sync was asked for with the
// blocker, the stage select and the coins refreshed from what was applied.
#include "core/save/SaveManager.h"
#include "core/ui/WaitingBlocker.h"
#include "screens/LevelSelectGui.h"
#include "screens/MainMenuGui.h"

namespace screens {

void MainMenuGui::CloudSaveSyncronize(bool blocker) {
  auto* save = core::SaveManager::Instance();
  auto* light = cloudSaveIndicator.get();
  if (!save || save->AutoSync() != core::CloudSaveAutoSync::On) {
    if (light) light->IndicateError();
    return;
  }
  if (light) light->IndicateProgress();
  if (blocker)
    if (auto* b = core::WaitingBlocker::Instance()) b->ShowWaitingBlocker();
  engine::Ref<MainMenuGui> self(this);
  save->Syncronize([self, blocker](bool success) {
    auto* hub = self.get();
    if (!hub) return;
    if (auto* l = hub->cloudSaveIndicator.get()) success ? l->IndicateSuccess() : l->IndicateError();
    if (blocker) {
      if (auto* b = core::WaitingBlocker::Instance()) b->HideWaitingBlocker();
      if (auto* gui = hub->levelSelectGui.get()) {
        gui->SelectLastUnlocked();
        gui->RefreshSelf();
      }
      hub->RefreshCoins();
    }
    if (hub->dailyChallangeButton) hub->SetupDailyChallengeButton();
  });
}

}  // namespace screens
