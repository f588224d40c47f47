#include "gameplay/GameScene.h"

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Shapes.h"
#include "gameplay/Autoplayer.h"
#include "gameplay/Ball.h"
#include "gameplay/BallController.h"
#include "gameplay/BeatController.h"
#include "gameplay/DailyChallengeBuilder.h"
#include "gameplay/GameController.h"
#include "gameplay/InputController.h"
#include "gameplay/LevelController.h"
#include "gameplay/PlayStatsController.h"
#include "gameplay/RunDirector.h"
#include "gameplay/RunStage.h"

namespace gameplay {

namespace {
// Gives the ball a circle once it exists.
class BallShape : public engine::Component {
 protected:
  void LateUpdate() override {
    auto* game = GameController::Instance();
    Ball* ball = game && game->ballController ? game->ballController->ball() : nullptr;
    if (!ball || ball->GetComponent<engine::ShapeRenderer>()) return;
    auto* shape = ball->gameObject()->AddComponent<engine::ShapeRenderer>();
    shape->shape = engine::ShapeRenderer::Shape::Circle;
    shape->size = {70, 70};
    shape->color = engine::Color::FromBytes(255, 210, 70);
    shape->sortingOrder = 10;
  }
};
}  // namespace

void GameScene::Build(engine::Scene& scene, const GameSceneOptions& options) {
  auto* clock = scene.CreateObject("BeatController")->AddComponent<BeatController>();
  auto* input = scene.CreateObject("InputController")->AddComponent<InputController>();
  auto* levels = scene.CreateObject("LevelController")->AddComponent<LevelController>();
  levels->drawTiles = options.draw;
  auto* balls = scene.CreateObject("BallController")->AddComponent<BallController>();
  auto* stats = scene.CreateObject("PlayStatsController")->AddComponent<PlayStatsController>();
  auto* machine = scene.CreateObject("StartMachineController")->AddComponent<StartMachineController>();
  scene.CreateObject("DailyChallengeBuilder")->AddComponent<DailyChallengeBuilder>();
  auto* cameraObject = scene.CreateObject("Main Camera");
  auto* camera = cameraObject->AddComponent<CameraController>();
  if (options.draw) {
    auto* cam = cameraObject->AddComponent<engine::Camera>();
    cam->orthographicSize = 540;
    cam->backgroundColor = engine::Color::FromBytes(24, 26, 38);
    camera->gameCamera = cam;
    cameraObject->AddComponent<BallShape>();
  }

  auto* controllerObject = scene.CreateObject("GameController");
  controllerObject->SetActive(false);
  auto* game = controllerObject->AddComponent<GameController>();
  game->beatController = clock;
  game->inputController = input;
  game->levelController = levels;
  game->ballController = balls;
  game->playStatsController = stats;
  game->startMachine = machine;
  game->cameraController = camera;
  controllerObject->SetActive(true);

  auto* director = scene.CreateObject("RunDirector")->AddComponent<RunDirector>();
  director->startAtOnce = options.startAtOnce || options.autoplay;
  if (options.autoplay) scene.CreateObject("Autoplayer")->AddComponent<Autoplayer>();
}

}  // namespace gameplay
