/*
 * Listens for the scene hand-off message and drops what it carries.
 */
#include "core/scenes/LoadingCircle.h"

#include "core/scenes/SceneLoader.h"

namespace core {

void LoadingScene::Awake() {
  OnMessage(SceneLoader::kMessage, [this](const std::any& value) { OnLevelDataSet(value); });
}

}  // namespace core
