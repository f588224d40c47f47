#pragma once
// The plugin manager: the one service locator of the process, kept across scene loads, that
// hands out the platform services: the game platform, the analytics service and the cloud-save
// provider. An installer (IPluginSetup) fills the slots when the manager is made; the manager
// owns what it holds for the life of the process. On a device the Android installer puts in
// the game platform over the game-services client and the do-nothing analytics service, and
// leaves the cloud-save slot empty; the platform type EDITOR plays the authoring tool and gets
// its installer (the editor double, the do-nothing analytics, the authoring tool's cloud save,
// which refuses). Main thread.
#include <memory>

#include "engine/Component.h"
#include "platform/Analytics.h"
#include "platform/CloudSave.h"
#include "platform/GamePlatform.h"

namespace platform {

class PluginManager : public engine::Component {
 public:
  static constexpr const char* templateName = "Plugin Manager";

  // The manager in use, else one found in the scenes (as it is, its slots untouched), else a
  // new one kept across scene loads and initialised.
  static PluginManager* Instance();
  // Installs the services of this platform and initialises each: game platform, analytics,
  // cloud save.
  void Initialize();

  const std::shared_ptr<platform::GamePlatform>& GamePlatform() const { return gamePlatform_; }
  void GamePlatform(std::shared_ptr<platform::GamePlatform> service) { gamePlatform_ = std::move(service); }
  const std::shared_ptr<platform::Analytics>& Analytics() const { return analytics_; }
  void Analytics(std::shared_ptr<platform::Analytics> service) { analytics_ = std::move(service); }
  const std::shared_ptr<platform::CloudSave>& CloudSave() const { return cloudSave_; }
  void CloudSave(std::shared_ptr<platform::CloudSave> provider) { cloudSave_ = std::move(provider); }

 protected:
  void OnDestroy() override;

 private:
  std::shared_ptr<platform::GamePlatform> gamePlatform_;
  std::shared_ptr<platform::Analytics> analytics_;
  std::shared_ptr<platform::CloudSave> cloudSave_;
};

class IPluginSetup {
 public:
  virtual ~IPluginSetup() = default;
  virtual void Setup(PluginManager& pluginManager) = 0;
};

// The game platform over the game-services client, with the 3 leaderboards and 65 achievements
// registered under their identifiers, and MockAnalytics; no cloud-save provider.
class PluginSetupAndroid : public IPluginSetup {
 public:
  void Setup(PluginManager& pluginManager) override;
  // The analytics variant with its event table; nothing calls it in this edition.
  static std::shared_ptr<GooglePlayAnalyitcs> SetupAnalytics();
};

// MockAnalytics, EditorPlatform and EditorCloudSave.
class PluginSetupEditor : public IPluginSetup {
 public:
  void Setup(PluginManager& pluginManager) override;
};

}  // namespace platform
