/*
 * Rebuilds the stage buttons for one pack: the old buttons are destroyed, then one template
 * instance per level is placed under the layout object and set up with its saved progress and lock
 * state.
 */
#include "screens/LevelGrid.h"

#include <cmath>

#include "core/save/SaveManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "screens/LevelButton.h"

namespace screens {

void LevelGrid::Configure(const engine::LayoutFields& fields) {
  levelButtonprefab = fields.String("levelButtonprefab", levelButtonprefab);
  if (fields.Has("gridLayout")) gridLayout = fields.Object("gridLayout");
}

void LevelGrid::Clear() {
  std::vector<LevelButton*> buttons;
  Layout()->GetComponentsInChildren<LevelButton>(buttons, true);
  // Destroyed at once and not later, so the new buttons start at child index 0;
  // LevelSelectGui::Reselect finds a stage by that index.
  for (auto* button : buttons) engine::GameObject::DestroyImmediate(button->gameObject());
}

engine::GameObject* LevelGrid::ShowLevelPack(LevelSelectGui* gui, int32_t packNumber,
                                             const core::LevelPack& levelPack, bool waitForAnim) {
  Clear();
  auto* save = core::SaveManager::Instance();
  engine::GameObject* first = nullptr;
  for (size_t i = 0; i < levelPack.levelResources.size(); ++i) {
    const auto level = static_cast<int32_t>(i);
    // The saved completion, rounded half to even as the percentage shows it.
    const float percent = save ? save->GetLevelProgress(packNumber, level).percent : 0.0f;
    // Halves go to the even neighbour: 0.125 gives 12.5 and shows 12, while 0.375 gives 37.5 and
    // shows 38.
    const auto shown = static_cast<int32_t>(std::nearbyint(static_cast<double>(percent * 100.0f)));
    // Without a save each stage is locked and shows 0 percent.
    const bool unlocked = save && save->IsLevelUnlcokked(packNumber, level);
    engine::GameObject* object = engine::Templates::Instantiate(levelButtonprefab, Layout());
    auto* button = object ? object->GetComponent<LevelButton>() : nullptr;
    if (!button) continue;
    object->transform().SetLocalScale({1, 1});
    button->Setup(gui, levelPack.levelResources[i], packNumber, level, !unlocked, shown, waitForAnim);
    if (i == 0) first = object;
  }
  return first;
}

}  // namespace screens
