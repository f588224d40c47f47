/*
 * Ties component types to the names under which scene layouts ask for them.
 */
#include "platform/PlatformLayoutKinds.h"

#include "engine/Layouts.h"
#include "platform/ApplicationController.h"
#include "platform/PluginLoader.h"
#include "platform/ScreenshotCreator.h"
#include "platform/ShareInstance.h"
#include "platform/standin/ShareSDK.h"

namespace platform {

void RegisterPlatformLayoutKinds() {
  using engine::Layouts;
  // The text is what layouts refer to, so it has to stay the same even if the class is renamed.
  Layouts::Register<PluginLoader>("PluginLoader");
  Layouts::Register<ApplicationController>("ApplicationController");
  Layouts::Register<ShareSDK>("ShareSDK");
  Layouts::Register<ShareInstance>("ShareInstance");
  Layouts::Register<ScreenshotCreator>("ScreenshotCreator");
}

}  // namespace platform
