/*
 * Keeps one manager behind a file-level reference and fills its slots through the installer chosen
 * by platform. Instance looks at the reference, then in the scenes, and builds a manager last; of
 * these paths only the last runs Initialize. The installers construct and register services, and
 * Initialize starts them after the slots are filled.
 */
#include "platform/PluginManager.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "platform/EditorPlatform.h"
#include "platform/GooglePlayPlatform.h"
#include "platform/PlatformChecker.h"
#include "platform/ServiceSettings.h"

namespace platform {
namespace {
engine::Ref<PluginManager>& Kept() {
  static engine::Ref<PluginManager> kept;
  return kept;
}
}  // namespace

PluginManager* PluginManager::Instance() {
  if (PluginManager* live = Kept().get()) return live;
  if (auto* found = engine::SceneManager::FindObjectOfType<PluginManager>(true)) {
    Kept() = found;
    return found;
  }
  auto* object = engine::GameObject::Create(templateName);
  engine::GameObject::DontDestroyOnLoad(object);
  auto* manager = object->AddComponent<PluginManager>();
  // Kept before Initialize runs, so a service that asks for Instance while it starts gets this
  // manager and not a second one.
  Kept() = manager;
  manager->Initialize();
  return manager;
}

void PluginManager::OnDestroy() {
  // The destruction of some other manager leaves the reference to the one in use alone.
  if (Kept().get() == this) Kept().reset();
}

void PluginManager::Initialize() {
  if (PlatformChecker::PlatformType() == PlatformTypes::EDITOR)
    PluginSetupEditor().Setup(*this);
  else
    PluginSetupAndroid().Setup(*this);
  // An installer may leave a slot empty, so each is tested before it is started.
  if (gamePlatform_) gamePlatform_->Initialize();
  if (analytics_) analytics_->Initialize();
  if (cloudSave_) cloudSave_->Initialize();
}

void PluginSetupAndroid::Setup(PluginManager& pluginManager) {
  auto platform = GooglePlayPlatform::Create();
  // The name serves twice: as the key for the identifier in the settings and as the name
  // registered with the platform.
  for (auto board : {Leaderboards::Attempts, Leaderboards::DailyChallengeRank, Leaderboards::CompletedLevels})
    platform->AddLeaderboard(LeaderboardName(board), ServiceSettings::LeaderboardId(LeaderboardName(board)));
  for (const char* name : AchievementNames())
    platform->AddAchievement(name, ServiceSettings::AchievementId(name));
  pluginManager.GamePlatform(std::move(platform));
  pluginManager.Analytics(std::make_shared<MockAnalytics>());
}

std::shared_ptr<GooglePlayAnalyitcs> PluginSetupAndroid::SetupAnalytics() {
  auto analytics = std::make_shared<GooglePlayAnalyitcs>();
  // Relies on the event values running from 0 to kGooglePlayEventCount - 1 without gaps.
  for (int i = 0; i < kGooglePlayEventCount; ++i) {
    const char* name = GooglePlayEventName(static_cast<GooglePlayEvents>(i));
    analytics->AddEvent(name, ServiceSettings::EventId(name));
  }
  return analytics;
}

void PluginSetupEditor::Setup(PluginManager& pluginManager) {
  pluginManager.Analytics(std::make_shared<MockAnalytics>());
  pluginManager.GamePlatform(std::make_shared<EditorPlatform>());
  pluginManager.CloudSave(std::make_shared<EditorCloudSave>());
}

}  // namespace platform
