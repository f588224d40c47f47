/*
 * Reads and writes one save flag through a static copy, which answers with the last known value
 * while there is no save manager.
 */
#include "screens/CheckGameStatus.h"

#include "core/save/SaveManager.h"

namespace screens {

int32_t CheckGameStatus::TutorialPanelStatus() {
  if (auto* save = core::SaveManager::Instance())
    tutorialPanelStatus_ = save->ExpandSave_Get_tutorialPassed();
  return tutorialPanelStatus_;
}

void CheckGameStatus::SetTutorialPanelStatus(int32_t value) {
  tutorialPanelStatus_ = value;
  if (auto* save = core::SaveManager::Instance()) save->ExpandSave_Set_tutorialPassed(value);
}

}  // namespace screens
