/*
 * Registers by name what the game scene is assembled from, then assembles it. Register fills two
 * tables: templates, which are functions that make a number, a jump label or a tutorial controller
 * on request, and layout kinds, which tie a type name in a layout to a component class. Build
 * creates the scene from its layout and then adds, in code, the effects over the course and the
 * snow. Register has to run first, because a layout refers to its kinds by name.
 */
#include "screens/GameScreens.h"

#include "audio/voicemaker/VoicemakerLayoutKinds.h"
#include "core/cloud/CloudSaveIndicator.h"
#include "core/widgets/ConditionalObject.h"
#include "core/widgets/DifficultyArrow.h"
#include "core/widgets/ProgressBar.h"
#include "engine/GameObject.h"
#include "engine/Layouts.h"
#include "engine/Templates.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Shapes.h"
#include "platform/PlatformLayoutKinds.h"
#include "screens/ingame/GameGuiController.h"
#include "screens/ingame/HudWidgets.h"
#include "screens/ingame/IngameGui.h"
#include "screens/ingame/RunFeedback.h"
#include "screens/music/DjDeck.h"
#include "screens/music/MusicSelectGui.h"
#include "screens/results/ResultsGui.h"
#include "screens/tutorial/TutorialController.h"

namespace screens {

namespace {
// The renderer belongs to the object; callers keep the pointer only to hand it to their own
// component. Order 50 lies above the 40 of the ring made in Build, so a label is not hidden behind
// it.
engine::TextRenderer* WorldLabel(engine::GameObject* object, int size, engine::Color color) {
  auto* text = object->AddComponent<engine::TextRenderer>();
  text->SetFontSize(size);
  text->color = color;
  text->sortingOrder = 50;
  return text;
}

// The labels and numbers that appear over the course, made by name.
void RegisterWorldTemplates() {
  engine::Templates::Register("widgets/FloatingNumber", [](engine::GameObject* parent) {
    auto* object = engine::GameObject::Create("FloatingNumber", parent);
    object->AddComponent<FloatingNumber>()->text = WorldLabel(object, 44, engine::Color::White());
    return object;
  });
  for (const bool perfect : {true, false}) {
    const char* name = perfect ? "widgets/JumpIndicatorPerfect" : "widgets/JumpIndicatorMiss";
    // perfect is captured by value: the function runs after the loop variable is gone, and both
    // templates must keep their own colour and object name.
    engine::Templates::Register(name, [perfect](engine::GameObject* parent) {
      auto* object = engine::GameObject::Create(perfect ? "Perfect" : "Miss", parent);
      const engine::Color color =
          perfect ? engine::Color::FromBytes(74, 191, 107) : engine::Color::FromBytes(232, 76, 76);
      object->AddComponent<JumpIndicator>()->text = WorldLabel(object, 40, color);
      return object;
    });
  }
  engine::Templates::Register("widgets/TutorialController", [](engine::GameObject* parent) {
    auto* object = engine::GameObject::Create("TutorialController", parent);
    object->AddComponent<TutorialController>();
    return object;
  });
}
}  // namespace

void GameScreens::Register() {
  using engine::Layouts;
  RegisterWorldTemplates();
  // The scene's sharer and its share SDK are the platform's.
  platform::RegisterPlatformLayoutKinds();
  // Another registration may already have claimed this name, so it is added only if absent; the
  // kinds below are registered without that check.
  if (!Layouts::HasKind("CloudSaveIndicator"))
    Layouts::Register<core::CloudSaveIndicator>("CloudSaveIndicator");
  Layouts::Register<GameGuiController>("GameGuiController");
  Layouts::Register<IngameGui>("IngameGui");
  Layouts::Register<BigPercent>("BigPercent");
  Layouts::Register<DailyProgressPercent>("DailyProgressPercent");
  Layouts::Register<CoinDisplay>("CoinDisplay");
  Layouts::Register<IngameMenuButton>("IngameMenuButton");
  Layouts::Register<Subbuttons>("Subbuttons");
  Layouts::Register<ObjectSpawner>("ObjectSpawner");
  Layouts::Register<TutorialMessage>("TutorialMessage");
  Layouts::Register<TapCircle>("TapCircle");
  Layouts::Register<RedCircle>("RedCircle");
  Layouts::Register<FloatingNumber>("FloatingNumber");
  Layouts::Register<FloatingNumberController>("FloatingNumberController");
  Layouts::Register<CameraExpand>("CameraExpand");
  Layouts::Register<TutorialController>("TutorialController");
  Layouts::Register<TutorialPopupGui>("TutorialPopupGui");
  Layouts::Register<JumpIndicator>("JumpIndicator");
  Layouts::Register<JumpIndicatorController>("JumpIndicatorController");
  Layouts::Register<CheckTutorialStatus>("CheckTutorialStatus");
  Layouts::Register<ResultsGui>("ResultsGui");
  Layouts::Register<CheckpointButtonReferences>("CheckpointButtonReferences");
  // The music select of both scenes, with the voice maker it holds.
  audio::RegisterVoicemakerLayoutKinds();
  Layouts::Register<MusicSelectGui>("MusicSelectGui");
  Layouts::Register<DjDeck>("DjDeck");
}

void GameScreens::Build(engine::Scene& scene) {
  engine::Layouts::BuildScene(scene, "scenes/IngameGui");
  // Over the course, in world units: the numbers of point pickups, the tutorial's labels and the
  // ring where the ball died.
  scene.CreateObject("FloatingNumberController")->AddComponent<FloatingNumberController>();
  scene.CreateObject("JumpIndicatorController")->AddComponent<JumpIndicatorController>();
  auto* red = scene.CreateObject("RedCircle");
  auto* ring = engine::GameObject::Create("Ring", red);
  auto* shape = ring->AddComponent<engine::ShapeRenderer>();
  shape->shape = engine::ShapeRenderer::Shape::Circle;
  shape->size = {120, 120};
  shape->color = engine::Color::FromBytes(232, 76, 76, 200);
  shape->sortingOrder = 40;
  // The component sits on the parent and the circle on a child, so the ring can be switched or
  // scaled without touching the object that runs the component.
  red->AddComponent<RedCircle>()->redCircle = ring;
  // The festive characters' snow, falling over the whole screen.
  auto* expand = scene.CreateObject("CameraExpand")->AddComponent<CameraExpand>();
  auto* snow = engine::GameObject::Create("Snow", expand->gameObject());
  // Made inactive, so nothing falls until this object is activated; CameraExpand receives it
  // through snowEffect below.
  snow->SetActive(false);
  auto* flakes = snow->AddComponent<engine::ParticleSystem>();
  flakes->space = engine::RenderSpace::Screen;
  flakes->sortingOrder = 5;
  flakes->loop = true;
  flakes->duration = 10;
  // Without bursts the flakes come only from the steady rate. At 14 a second, living 8 to 11
  // seconds, some 112 to 154 are in the air once the flow has settled.
  flakes->bursts.clear();
  flakes->rateOverTime = 14;
  flakes->startLifetime = {8, 11};
  flakes->startSpeed = {20, 50};
  flakes->startSize = {5, 11};
  flakes->gravityModifier = 6;
  flakes->startColor = {1, 1, 1, 0.85f};
  flakes->endColor = {1, 1, 1, 0.4f};
  // The radius reaches past both sides: on a screen 1000 wide it is 600 around x = 500, so it
  // spans -100 to 1100 and the edges get snow too. The screen size is read once, while the scene
  // is built.
  flakes->radius = static_cast<float>(engine::Screen::width()) * 0.6f;
  snow->transform().SetPosition({engine::Screen::width() * 0.5f, engine::Screen::height() + 20.0f});
  expand->snowEffect = snow;
}

}  // namespace screens
