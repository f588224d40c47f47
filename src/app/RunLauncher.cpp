#include "app/RunLauncher.h"

#include <cstdio>
#include <iostream>

#include "app/BeatLog.h"
#include "app/RunViewWiring.h"
#include "app/StartupScenes.h"
#include "core/registries/ConfigDatabase.h"
#include "core/registries/Database.h"
#include "core/registries/RegistryTemplates.h"
#include "core/save/SaveDatabase.h"
#include "core/save/SaveManager.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Shapes.h"
#include "gameplay/DailyChallengeDay.h"
#include "gameplay/GameController.h"
#include "gameplay/RunAdverts.h"
#include "gameplay/RunDirector.h"
#include "gameplay/RunServices.h"
#include "platform/ApplicationController.h"
#include "platform/PluginLoader.h"
#include "screens/GameScreens.h"

namespace app {

void RunLauncher::RegisterScenes(const gameplay::GameSceneOptions& options) {
  RegisterStartupScenes();
  RunViewWiring::Install();
  engine::SceneManager::Register(gameplay::GameScene::kBuildIndex, "Ingame", [options](engine::Scene& s) {
    gameplay::GameScene::Build(s, options);
    screens::GameScreens::Build(s);
    RunViewWiring::AttachShieldPacks(s);
  });
}

std::optional<core::HandOffTable> RunLauncher::HandOffFor(const CommandLine& cl, std::string& error) {
  // The registries (and the save, for the daily difficulty) as the selection screens read them.
  auto* holder = engine::GameObject::Create("Launcher");
  auto* db = core::RegistryTemplates::Create<core::Database>(holder);
  auto* config = core::RegistryTemplates::Create<core::ConfigDatabase>(holder);
  core::HandOffTable table;
  bool ok = true;
  if (cl.stage) {
    const auto [pack, level] = *cl.stage;
    if (pack < static_cast<int32_t>(db->levelPacks.size()) &&
        level < static_cast<int32_t>(db->levelPacks[pack].levelResources.size())) {
      table[gameplay::GameController::StageDataKey] =
          gameplay::StageData(db->levelPacks[pack].levelResources[level], pack, level);
    } else {
      error = "there is no stage " + std::to_string(pack) + " " + std::to_string(level) + " (" +
              std::to_string(db->levelPacks.size()) + " packs)";
      ok = false;
    }
  } else if (cl.tutorial) {
    const auto& range = config->tutorialConfig;
    if (*cl.tutorial >= range.firstTutorial && *cl.tutorial <= range.lastTutorial) {
      table[gameplay::GameController::TutorialDataKey] = gameplay::TutorialData(*cl.tutorial);
    } else {
      error = "the tutorial sections are " + std::to_string(range.firstTutorial) + " to " +
              std::to_string(range.lastTutorial);
      ok = false;
    }
  } else if (cl.daily) {
    const auto day = gameplay::DailyChallengeDay::ParseDate(*cl.daily);
    if (day) {
      auto* store = holder->AddComponent<core::SaveDatabase>();
      auto* save = holder->AddComponent<core::SaveManager>();
      save->Init(store, config);
      table[gameplay::GameController::DailyChallengeDataKey] = gameplay::DailyChallengeDay::ForDay(
          *day, save->GetDailyChallengeDifficulty(), gameplay::DailyChallengeDay::LoadSettings(),
          config->dailyCoinsConfig);
    } else {
      error = "\"" + *cl.daily + "\" is not a date";
      ok = false;
    }
  }
  engine::GameObject::DestroyImmediate(holder);
  if (!ok) return std::nullopt;
  return table;
}

int RunLauncher::Run(const CommandLine& cl, engine::Engine& engine) {
  const bool playToEnd = cl.headless && cl.autoplay;
  if (!gameplay::RunServices::adverts) gameplay::RunAdverts::Install();
  RegisterScenes({.autoplay = cl.autoplay, .autoplayStopBeat = cl.autoplayStop.value_or(-1)});
  std::string error;
  auto table = HandOffFor(cl, error);
  if (!table) {
    std::cerr << "brelloq: " << error << "\n";
    return 2;
  }
  BeatLog::File beatLog;
  if (cl.beatLog && !(beatLog = BeatLog::Open(*cl.beatLog))) {
    std::cerr << "brelloq: cannot write " << *cl.beatLog << "\n";
    return 1;
  }
  engine::Subscription initialized;
  // The director of the new scene reports how the run went.
  engine::Subscription loaded =
      engine::SceneManager::onSceneLoaded().Subscribe([&, playToEnd](engine::Scene& scene) {
        if (scene.buildIndex() != gameplay::GameScene::kBuildIndex) return;
        // The run's clock has its listeners once the run is set up.
        if (auto* game = gameplay::GameController::Instance(); game && beatLog)
          initialized = game->onInitialized.Subscribe([game, &beatLog] {
            if (game->beatController)
              game->gameObject()->AddComponent<BeatLog>()->Attach(beatLog, *game->beatController);
          });
        auto* director = engine::SceneManager::FindObjectOfType<gameplay::RunDirector>(true);
        if (!director) return;
        director->onOutcome = [playToEnd](const gameplay::RunOutcome& outcome) {
          std::cout << outcome.ToString() << std::endl;
          if (playToEnd) engine::Engine::Quit(outcome.finished ? 0 : 1);
        };
      });
  // A run that cannot start is named with its reason whatever the log switch says. The run
  // controller leaves for the main menu, where a player in a window lands; a run played headless
  // to its end has nobody there, and the process ends with it.
  engine::Subscription aborted =
      gameplay::RunServices::onRunAborted().Subscribe([playToEnd](const std::string& reason) {
        std::cerr << "brelloq: the run cannot start: " << reason << std::endl;
        if (playToEnd) engine::Engine::Quit(2);
      });
  // The run is the first scene here: the platform starts with it, as it does after the splash.
  auto* platformStart = engine::GameObject::Create("Platform");
  platformStart->AddComponent<platform::PluginLoader>();
  platformStart->AddComponent<platform::ApplicationController>();
  core::SceneLoader::LoadLevel(core::Scenes::Ingame, false, std::move(*table), false);
  return engine.Run(cl.frames, cl.screenshot);
}

}  // namespace app
