/*
 * Connects the screens to the rest of the program at start-up. Install registers the component
 * types with the layouts, then fills function slots of the run and menu services, and last creates
 * the game manager with the advert setting. The slots let gameplay code reach texts, the advert
 * lock and popups without depending on the screens. Their functions look up their targets when
 * called, so the bridge and the game scene need not exist yet when Install runs.
 */
#include "screens/ScreensSetup.h"

#include "core/language/LocalizedText.h"
#include "engine/Layouts.h"
#include "engine/Localization.h"
#include "engine/Settings.h"
#include "gameplay/GameManager.h"
#include "gameplay/RunServices.h"
#include "screens/AgeOfRightPopup.h"
#include "screens/DifficultyChangeButton.h"
#include "screens/DifficutlySelectGui.h"
#include "screens/GameScreens.h"
#include "screens/LevelButton.h"
#include "screens/LevelGrid.h"
#include "screens/LevelSelectGui.h"
#include "screens/MainMenuGui.h"
#include "screens/MenuServices.h"
#include "screens/RewardVideoButtonController.h"
#include "screens/characters/CharacterButton.h"
#include "screens/characters/CharacterPreviews.h"
#include "screens/characters/CharacterSelectGui.h"
#include "screens/ingame/GameGuiController.h"
#include "screens/options/OptionItem.h"
#include "screens/options/OptionsGui.h"

namespace screens {

void Install() {
  // The string is the name a layout entry gives as its "type", so it has to match the layouts
  // letter for letter, unusual spellings included. Renaming a class leaves the layouts working as
  // long as its string stays the same.
  engine::Layouts::Register<MainMenuGui>("MainMenuGui");
  engine::Layouts::Register<LevelSelectGui>("LevelSelectGui");
  engine::Layouts::Register<LevelGrid>("LevelGrid");
  engine::Layouts::Register<LevelButton>("LevelButton");
  engine::Layouts::Register<DifficutlySelectGui>("DifficutlySelectGui");
  engine::Layouts::Register<DifficultyChangeButton>("DifficultyChangeButton");
  engine::Layouts::Register<RewardVideoButtonController>("RewardVideoButtonController");
  engine::Layouts::Register<AgeOfRightPopup>("AgeOfRightPopup");
  engine::Layouts::Register<OptionsGui>("OptionsGui");
  engine::Layouts::Register<OptionItem>("OptionItem");
  engine::Layouts::Register<CharacterSelectGui>("CharacterSelectGui");
  engine::Layouts::Register<CharacterButton>("CharacterButton");
  engine::Layouts::Register<CharacterSelectMachine>("CharacterSelectMachine");
  engine::Layouts::Register<CharacterTextSwitchToChineese>("CharacterTextSwitchToChineese");
  CharacterPreviews::Register();
  GameScreens::Register();
  // The run view's texts (the stage caption) in the current language, and the bridge's switch that
  // makes the one-shield pack free.
  gameplay::RunServices::localizedText = [](const std::string& key) -> std::optional<std::string> {
    // An unknown key gives no value instead of a text, so the caller can tell a missing
    // translation from a real one and choose its own fallback.
    if (!engine::Localization::HasKey(key)) return std::nullopt;
    return core::Localized::Text(key);
  };
  // The code is asked for on each call and not stored, so a language changed during play is seen
  // at once.
  gameplay::RunServices::languageCode = [] { return core::Localized::CurrentCode(); };
  // Goes through MenuServices, which answers with an empty text while no bridge is installed.
  gameplay::RunServices::adLock = [] { return MenuServices::AdLock(); };
  // The shield pack a player cannot pay asks the game scene for its not-enough-coins popup.
  gameplay::RunServices::openNotEnoughCoinsPopup = [](int32_t difference) {
    // The root is looked up on each request because it belongs to the game scene; where there is
    // none, the request is dropped and no popup opens.
    if (auto* root = GameGuiController::Instance()) root->OpenNotEnoughCoinsPopup(difference);
  };
  // Popups reach the background through this slot and need not know the scene's root; without a
  // root the call does nothing.
  MenuServices::showGameBackground = [](bool show, float delay) {
    if (auto* root = GameGuiController::Instance()) root->SetBackground(show, delay);
  };
  // The ad gate of the screens' video offers; on the desktop a setting ("Ads.Enabled" 1).
  gameplay::GameManager::Create(engine::Settings::GetInt("Ads.Enabled", 0) == 1);
}

}  // namespace screens
