/*
 * Shows a stage and starts a run of it. Opening the panel picks the stage from the hand-off data,
 * or the first one of the registry, and writes its number into the caption; the "ButtonPlay"
 * message then leads through Play to the StartRun task, which loads and activates the game scene.
 * The stage field links the two halves, so the panel has to be opened before a press can start
 * anything. The leaving_ flag lets one opening start at most one run.
 */
#include "screens/MainMenuStandIn.h"

#include "core/language/LocalizedText.h"
#include "core/registries/ConfigDatabase.h"
#include "core/registries/Database.h"
#include "core/scenes/SceneLoader.h"
#include "core/scenes/ScreenTransition.h"
#include "engine/EngineLog.h"
#include "engine/ui/TextFormat.h"

namespace screens {
namespace {
// The first stage when the registry has one.
core::StageData FirstStage() {
  // With no database, no packs or an empty first pack, the result is a default StageData; Play
  // recognises it by its empty levelResource and refuses to start.
  const core::Database* db = core::Database::Instance();
  if (!db || db->levelPacks.empty() || db->levelPacks[0].levelResources.empty()) return {};
  return core::StageData(db->levelPacks[0].levelResources[0], 0, 0);
}
}  // namespace

MainMenuStandIn::MainMenuStandIn() {
  OnMessage("ButtonPlay", [this](const std::any&) { Play(); });
}

void MainMenuStandIn::OnOpened(const core::PanelData& data) {
  MenuPanel::OnOpened(data);
  // Play sets this flag and nothing but a new opening clears it, so without this line a reopened
  // menu would ignore the button.
  leaving_ = false;
  const auto* handed = data ? core::HandOffValue<core::StageData>(*data, "levelToSelect") : nullptr;
  // A daily or tutorial run hands back a stage of no pack: then the first stage.
  stage = handed && handed->levelPackNumber >= 0 && !handed->levelResource.empty() ? *handed : FirstStage();
  const core::ConfigDatabase* config = core::ConfigDatabase::Instance();
  // Pack and level numbers count from 0 while the caption runs on across packs from 1: with 9
  // stages per pack, level 2 of pack 1 shows 2 + 1 * 9 + 1 = 12.
  const int32_t perPack = config ? config->stagesInPack : 9;
  if (stageText)
    stageText->SetText(engine::Format(core::Localized::Text("StageInfo.Stage"),
                                      stage.levelNumber + stage.levelPackNumber * perPack + 1));
}

void MainMenuStandIn::Play() {
  if (leaving_) return;
  if (stage.levelResource.empty()) {
    engine::EngineLog::Error("main menu: there is no stage to play");
    return;
  }
  // Set after the empty-stage check, so a refused press leaves the button usable, and before the
  // task starts, so a second press during the wait cannot load the scene again.
  leaving_ = true;
  StartTask(StartRun(stage));
}

// The stage is taken by value because the coroutine outlives the call to Play; a reference could
// dangle or change during the wait. Without a transition the wait is 0 seconds.
engine::Task MainMenuStandIn::StartRun(core::StageData run) {
  core::ScreenTransition* transition = core::ScreenTransition::Instance();
  if (transition) transition->Cover(0);
  core::SceneLoader::LoadLevel(core::Scenes::Ingame, true, core::HandOffTable{{"stageData", run}}, true);
  co_await engine::Seconds(transition ? transition->transitionTime : 0.0f);
  core::SceneLoader::ActivateLevel();
}

void MainMenuStandIn::Configure(const engine::LayoutFields& fields) {
  MenuPanel::Configure(fields);
  // A layout without this field leaves stageText as it was, and OnOpened then skips the caption.
  if (auto* t = fields.Get<engine::Text>("stageText")) stageText = t;
}

}  // namespace screens
