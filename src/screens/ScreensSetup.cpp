#include "screens/ScreensSetup.h"

#include "engine/Layouts.h"
#include "engine/Settings.h"
#include "gameplay/GameManager.h"
#include "screens/DifficultyChangeButton.h"
#include "screens/DifficutlySelectGui.h"
#include "screens/GameScreens.h"
#include "screens/LevelButton.h"
#include "screens/LevelGrid.h"
#include "screens/LevelSelectGui.h"
#include "screens/MainMenuGui.h"
#include "screens/MenuServices.h"
#include "screens/ingame/GameGuiController.h"

namespace screens {

void Install() {
  engine::Layouts::Register<MainMenuGui>("MainMenuGui");
  engine::Layouts::Register<LevelSelectGui>("LevelSelectGui");
  engine::Layouts::Register<LevelGrid>("LevelGrid");
  engine::Layouts::Register<LevelButton>("LevelButton");
  engine::Layouts::Register<DifficutlySelectGui>("DifficutlySelectGui");
  engine::Layouts::Register<DifficultyChangeButton>("DifficultyChangeButton");
  GameScreens::Register();
  MenuServices::showGameBackground = [](bool show, float delay) {
    if (auto* root = GameGuiController::Instance()) root->SetBackground(show, delay);
  };
  // The ad gate of the screens' video offers; on the desktop a setting ("Ads.Enabled" 1).
  gameplay::GameManager::Create(engine::Settings::GetInt("Ads.Enabled", 0) == 1);
}

}  // namespace screens
