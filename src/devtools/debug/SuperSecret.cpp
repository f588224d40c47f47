/*
 * Times presses on its element, records each as short or long, and on a match of the latest ones
 * with the code completes the tutorial and loads the main menu.
 */
#include "devtools/debug/SuperSecret.h"

#include "core/logging/DebugMode.h"
#include "core/save/SaveManager.h"
#include "core/scenes/SceneLoader.h"
#include "engine/Time.h"

namespace devtools {

SuperSecret::SuperSecret()
    : skip{false, false, true, false, true, true, false, false, false, true, false, true} {}

void SuperSecret::OnPointerDown(engine::PointerEventData&) {
  downStartedTime = engine::Time::time();
}

void SuperSecret::OnPointerUp(engine::PointerEventData&) {
  Press(engine::Time::time() - downStartedTime);
}

bool SuperSecret::Matches() const {
  // Also keeps the unsigned subtractions below from wrapping.
  if (list.size() < skip.size()) return false;
  // Compares backwards from the newest press, so wrong presses before the code do no harm.
  for (size_t i = 1; i <= skip.size(); ++i)
    if (list[list.size() - i] != skip[skip.size() - i]) return false;
  return true;
}

void SuperSecret::Press(double seconds) {
  if (!Ulvat::DebugMode::active()) return;
  // Strictly longer: a press of exactly 0.4 seconds counts as short.
  list.push_back(seconds > longTreshold);
  if (!Matches()) return;
  if (auto* save = core::SaveManager::Instance()) save->RegisterTutorialCompleted();
  core::HandOffTable table;
  table["initialStart"] = true;
  core::SceneLoader::LoadLevel(core::Scenes::MainMenu, false, std::move(table), true);
  core::SceneLoader::ActivateLevel();
}

}  // namespace devtools
