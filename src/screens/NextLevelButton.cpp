/*
 * Decides whether the results screen may move on to the next stage. It asks the game controller
 * what follows the finished stage; a locked successor leads to the popup and false, anything else
 * covers the screen, runs the caller's step and returns true. The caller must start its own
 * closing only on true.
 */
#include "screens/NextLevelButton.h"

#include "core/registries/ConfigDatabase.h"
#include "core/save/SaveManager.h"
#include "core/ui/PanelManager.h"
#include "gameplay/GameController.h"
#include "screens/ScreenFlow.h"

namespace screens {

bool NextLevelButton::Press(const std::optional<gameplay::StageData>& stage,
                            const std::function<void()>& nextLevel, core::MenuSystem* menu,
                            const std::string& lockedPopup) {
  // Without a stage, or when none follows it, there is no lock to check and the press goes
  // straight on to the cover and the caller's step.
  if (stage) {
    const auto next = gameplay::GameController::NextStageAfter(*stage);
    if (next && next->locked) {
      const auto* config = core::ConfigDatabase::Instance();
      // The conditional yields a temporary vector, and binding it to a const reference keeps it
      // alive to the end of the block.
      const auto& requirements =
          config ? config->progressConfig.levelpackRequirements : std::vector<int32_t>{};
      const int32_t pack = next->stage.levelPackNumber;
      auto* save = core::SaveManager::Instance();
      if (menu && menu->popupLayer) {
        core::HandOffTable table;
        // A pack beyond the configured list asks for 0 stars: with three entries, pack 2 reads the
        // last one and pack 3 falls back to 0.
        table["stars"] = pack < static_cast<int32_t>(requirements.size()) ? requirements[pack] : 0;
        table["collectedStars"] = save ? save->GetTotalCollectedStars() : 0;
        table["levelPackNumber"] = pack;
        menu->popupLayer->OpenPanel(lockedPopup, std::move(table), 0);
      }
      // Also reached without a menu or popup layer: the press is then refused without a popup,
      // since a locked stage must never be loaded.
      return false;
    }
  }
  ScreenFlow::Cover();
  if (nextLevel) nextLevel();
  return true;
}

}  // namespace screens
