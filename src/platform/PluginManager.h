#pragma once
// The plugin manager: the one service locator of the process, kept across scene loads, that
// hands out the platform services. So far it holds the cloud-save provider, which only the
// authoring tool's set-up installs (the platform type EDITOR): on a device the slot stays empty.
// The game-platform and analytics slots join it with the platform start-up. Main thread.
#include <memory>

#include "engine/Component.h"
#include "platform/CloudSave.h"

namespace platform {

class PluginManager : public engine::Component {
 public:
  static constexpr const char* templateName = "Plugin Manager";

  // The manager in use, else one found in the scenes, else a new one kept across scene loads
  // and initialised.
  static PluginManager* Instance();
  // Installs the services of this platform.
  void Initialize();

  const std::shared_ptr<platform::CloudSave>& CloudSave() const { return cloudSave_; }
  void CloudSave(std::shared_ptr<platform::CloudSave> provider) { cloudSave_ = std::move(provider); }

 private:
  std::shared_ptr<platform::CloudSave> cloudSave_;
};

}  // namespace platform
