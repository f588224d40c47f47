#include "gameplay/GameController.h"

#include "engine/SceneManager.h"

namespace gameplay {
namespace {
engine::Ref<GameController> g_instance;
}  // namespace

GameController::GameController() {
  g_instance = this;
}
GameController::~GameController() = default;

GameController* GameController::Instance() {
  if (!g_instance) g_instance = engine::SceneManager::FindObjectOfType<GameController>(true);
  return g_instance.get();
}

}  // namespace gameplay
