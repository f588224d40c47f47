/*
 * Assembles the game scene in one pass: services first, then camera, background and HUD, then the
 * run controller that ties them together, and last the objects that drive a run. The pointers
 * returned while creating the early objects are kept just long enough to be handed to the run
 * controller. The options matter only at the end, where they decide whether the run starts by
 * itself and whether an automatic player exists.
 */
#include "gameplay/GameScene.h"

#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/Autoplayer.h"
#include "gameplay/BallController.h"
#include "gameplay/BeatController.h"
#include "gameplay/DailyChallengeBuilder.h"
#include "gameplay/GameController.h"
#include "gameplay/InputController.h"
#include "gameplay/LevelController.h"
#include "gameplay/PlayStatsController.h"
#include "gameplay/RunDirector.h"
#include "gameplay/view/ArtImage.h"
#include "gameplay/view/Background.h"
#include "gameplay/view/CameraController.h"
#include "gameplay/view/GameHud.h"
#include "gameplay/view/RiseUp.h"
#include "gameplay/view/StartMachine.h"
#include "gameplay/view/ViewTemplates.h"

namespace gameplay {

void GameScene::Build(engine::Scene& scene, const GameSceneOptions& options) {
  // Comes before the first object, so no component of this scene exists before the templates are
  // registered.
  ViewTemplates::Register();
  auto* clock = scene.CreateObject("BeatController")->AddComponent<BeatController>();
  auto* input = scene.CreateObject("InputController")->AddComponent<InputController>();
  auto* levels = scene.CreateObject("LevelController")->AddComponent<LevelController>();
  auto* balls = scene.CreateObject("BallController")->AddComponent<BallController>();
  auto* stats = scene.CreateObject("PlayStatsController")->AddComponent<PlayStatsController>();
  auto* machine = scene.CreateObject("StartMachineController")->AddComponent<StartMachineController>();
  scene.CreateObject("DailyChallengeBuilder")->AddComponent<DailyChallengeBuilder>();

  // The camera shows 900 world units (ten rows) from top to bottom; its object carries the slide
  // of the game view and the floating particles in front of the background.
  auto* cameraObject = scene.CreateObject("Main Camera");
  auto* cam = cameraObject->AddComponent<engine::Camera>();
  // The orthographic size is half the visible height: 2 x 450 = 900 units, which makes each of the
  // ten rows 90 units high.
  cam->orthographicSize = 450;
  cam->backgroundColor = engine::Color::FromBytes(27, 47, 107);
  auto* camera = cameraObject->AddComponent<CameraController>();
  camera->gameCamera = cam;
  cameraObject->AddComponent<RiseUp>();
  cameraObject->AddComponent<BackgroundParticleSpawner>();

  auto* backgroundObject = scene.CreateObject("Background");
  backgroundObject->AddComponent<BackgroundImage>();
  auto* background = backgroundObject->AddComponent<BackgroundShaderController>();
  scene.CreateObject("BackgroundPercent")->AddComponent<BackgroundPercent>();

  GameHud::Build(scene);

  auto* controllerObject = scene.CreateObject("GameController");
  // The object stays inactive while the component is added and its references are filled in.
  // Activating it earlier would let the controller wake with empty references, so a new reference
  // must be set before SetActive(true).
  controllerObject->SetActive(false);
  auto* game = controllerObject->AddComponent<GameController>();
  game->beatController = clock;
  game->inputController = input;
  game->levelController = levels;
  game->ballController = balls;
  game->playStatsController = stats;
  game->startMachine = machine;
  game->cameraController = camera;
  game->background = background;
  controllerObject->SetActive(true);

  auto* director = scene.CreateObject("RunDirector")->AddComponent<RunDirector>();
  // Autoplay implies an immediate start: with autoplay true and startAtOnce false the director
  // still gets true.
  director->startAtOnce = options.startAtOnce || options.autoplay;
  // Without autoplay no Autoplayer is created, and autoplayStopBeat has no effect.
  if (options.autoplay)
    scene.CreateObject("Autoplayer")->AddComponent<Autoplayer>()->stopAtBeat = options.autoplayStopBeat;
}

}  // namespace gameplay
