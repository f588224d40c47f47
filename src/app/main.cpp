// Brelloq: wires the subsystems together, registers the scenes by build index and runs the loop.
#include <SDL_misc.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/AppInstall.h"
#include "app/CommandLine.h"
#include "app/EditorLaunch.h"
#include "app/FolderChecks.h"
#include "app/RunLauncher.h"
#include "app/VoicemakerScene.h"
#include "core/save/SaveDump.h"
#include "core/ui/MenuSystem.h"
#include "devtools/editor/TerrainEditorPanelController.h"
#include "engine/AppPaths.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/SceneManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Microphone.h"
#include "platform/moregames/MoreGamesPanelController.h"
#include "screens/options/OptionsGui.h"

// Turns the command line into one of several ways to run, and returns the exit code: 2 for bad
// arguments, folders or microphone file, 1 when the display or the audio recording cannot be
// opened. The order matters: folders are settled before the engine is created, and the engine
// before services and scenes. A requested run comes first, then the voice maker, then the level
// editor, and the normal start at scene 0 is what remains.
int main(int argc, char** argv) {
  const auto cl = app::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
  if (!cl.error.empty()) {
    std::cerr << "brelloq: " << cl.error << "\n" << app::CommandLine::Usage();
    return 2;
  }
  if (cl.help) {
    std::cout << app::CommandLine::Usage();
    return 0;
  }
  if (auto why = app::FolderChecks::CheckNamedFolders(cl); !why.empty()) {
    std::cerr << "brelloq: " << why << "\n";
    return 2;
  }
  if (cl.dataDir) engine::AppPaths::SetDataFolder(*cl.dataDir);
  if (cl.assetsDir) {
    auto roots = engine::AppPaths::AssetRoots();
    // The named folder goes to the front of the existing roots, which stay behind it.
    roots.insert(roots.begin(), *cl.assetsDir);
    engine::AppPaths::SetAssetRoots(roots);
  }
  // The dump follows the folder choices above, but returns before the data folder is prepared and
  // before any window exists.
  if (cl.saveDump) return core::SaveDump(std::cout, std::cerr);
  if (auto why = app::FolderChecks::PrepareDataFolder(); !why.empty()) {
    std::cerr << "brelloq: " << why << "\n";
    return 2;
  }
  app::FolderChecks::RemoveUnfinishedWrites();

  engine::Engine engine({.headless = cl.headless, .width = cl.width, .height = cl.height});
  if (!engine.renderer()) {
    std::cerr << "brelloq: no display could be opened; try --headless\n";
    return 1;
  }
  // The test on micFile comes first, so UseFile runs only when a file was named.
  if (std::string why; cl.micFile && !engine::Microphone::UseFile(*cl.micFile, &why)) {
    std::cerr << "brelloq: --mic-file " << *cl.micFile << ": " << why << "\n";
    return 2;
  }
  if (cl.audioOut && !engine::Audio::StartRecording(*cl.audioOut)) {
    std::cerr << "brelloq: cannot write " << *cl.audioOut << "\n";
    return 1;
  }
  app::InstallServices();
  // The rate dialog's store page, the options' privacy page and the cross-promotion panel's
  // links open in the desktop's browser; headless they are only logged.
  auto openInBrowser = [&cl](const std::string& address) {
    engine::EngineLog::Info("web page: " + address);
    if (!cl.headless && !address.empty()) SDL_OpenURL(address.c_str());
  };
  // These subscriptions are locals of main, so the links keep working until the loop has returned.
  engine::Subscription storePage = core::MenuSystem::onOpenStorePage.Subscribe(openInBrowser);
  engine::Subscription webPage = screens::OptionsGui::onOpenWebPage.Subscribe(openInBrowser);
  engine::Subscription moreGamesPage =
      VornakMoreGames::MoreGamesPanelController::onOpenUrl.Subscribe(openInBrowser);
  // The level editor's send link opens the desktop's mail program the same way.
  engine::Subscription mailLink =
      devtools::TerrainEditorPanelController::onOpenMailLink.Subscribe(openInBrowser);
  if (cl.stage || cl.tutorial || cl.daily) return app::RunLauncher::Run(cl, engine);
  if (cl.voicemaker) {
    app::VoicemakerScene::Register();
    engine::SceneManager::LoadScene(app::VoicemakerScene::kBuildIndex);
    return engine.Run(cl.frames, cl.screenshot);
  }
  app::RunLauncher::RegisterScenes({});  // the game scene the menus start runs in
  if (app::OpenLevelEditor(cl)) return engine.Run(cl.frames, cl.screenshot);
  // Build index 0 is the splash, from which the start-up scenes follow.
  engine::SceneManager::LoadScene(0);
  return engine.Run(cl.frames, cl.screenshot);
}
