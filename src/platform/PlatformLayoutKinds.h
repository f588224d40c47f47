#pragma once
// The platform services' components that scene layouts place by name: "PluginLoader",
// "ApplicationController", "ShareSDK", "ShareInstance", "ScreenshotCreator".
namespace platform {

void RegisterPlatformLayoutKinds();

}  // namespace platform
