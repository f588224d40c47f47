#include "screens/ScreensSetup.h"

#include "engine/Layouts.h"
#include "screens/DifficultyChangeButton.h"
#include "screens/DifficutlySelectGui.h"
#include "screens/LevelButton.h"
#include "screens/LevelGrid.h"
#include "screens/LevelSelectGui.h"
#include "screens/MainMenuGui.h"

namespace screens {

void Install() {
  engine::Layouts::Register<MainMenuGui>("MainMenuGui");
  engine::Layouts::Register<LevelSelectGui>("LevelSelectGui");
  engine::Layouts::Register<LevelGrid>("LevelGrid");
  engine::Layouts::Register<LevelButton>("LevelButton");
  engine::Layouts::Register<DifficutlySelectGui>("DifficutlySelectGui");
  engine::Layouts::Register<DifficultyChangeButton>("DifficultyChangeButton");
}

}  // namespace screens
