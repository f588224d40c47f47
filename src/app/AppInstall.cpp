/*
 * Runs the set-up calls of the game's layers in one fixed order, from core's templates to core's
 * hooks. It keeps no state of its own and looks at no result: each call works through what it
 * registers elsewhere.
 */
#include "app/AppInstall.h"

#include <cstdint>
#include <optional>

#include "app/CoreHooks.h"
#include "app/PlatformWiring.h"
#include "app/StartupScenes.h"
#include "audio/AudioTemplates.h"
#include "audio/voicemaker/VoicemakerLayoutKinds.h"
#include "core/cloud/CloudBridgeHost.h"
#include "core/registries/Database.h"
#include "core/registries/RegistryTemplates.h"
#include "core/ui/CoreLayoutKinds.h"
#include "devtools/DevTools.h"
#include "meta/MetaSetup.h"
#include "platform/PlatformChecker.h"
#include "platform/PlatformLayoutKinds.h"
#include "platform/Plugin_Fenwo.h"
#include "platform/moregames/MoreGamesLayoutKinds.h"
#include "screens/ScreensSetup.h"

namespace app {

void InstallServices() {
  core::RegistryTemplates::Register();
  audio::AudioTemplates::Register();
  core::RegisterCoreLayoutKinds();
  platform::RegisterPlatformLayoutKinds();
  audio::RegisterVoicemakerLayoutKinds();
  VornakMoreGames::RegisterMoreGamesLayoutKinds();
  screens::Install();
  meta::Install();
  devtools::Install();
  // The bridge to the publisher's layer lives for the whole run of the app.
  core::CloudBridgeHost::Install();
  platform::Plugin_Fenwo::CreateObject();
  InstallPlatformWiring();
  // The lambda asks the checker at each call, not once during installation. The enum is passed on
  // as its plain number, and an unknown platform stays nullopt, so it cannot be mistaken for a
  // type numbered 0.
  core::Database::platformType = []() -> std::optional<int32_t> {
    if (auto type = platform::PlatformChecker::PlatformType()) return static_cast<int32_t>(*type);
    return std::nullopt;
  };
  RegisterStartupScenes();
  InstallCoreHooks();
}

}  // namespace app
