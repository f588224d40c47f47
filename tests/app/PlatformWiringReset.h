#pragma once
// Takes back everything app::InstallPlatformWiring put into the static slots, so a test that
// wires the platform leaves the next test a bare process.
#include "app/PlatformWiring.h"
#include "core/save/SaveManager.h"
#include "core/util/InternetChecker.h"
#include "engine/Settings.h"
#include "gameplay/RunServices.h"
#include "platform/AnalyticsRecorder.h"
#include "platform/BridgeScreens.h"
#include "platform/Plugin_Fenwo.h"
#include "platform/standin/GameServicesClient.h"
#include "platform/standin/PublisherActivity.h"
#include "screens/GameScreenServices.h"
#include "screens/MenuServices.h"

namespace apptest {

inline void ResetPlatformWiring() {
  core::InternetChecker::SetResolver(nullptr);
  platform::BridgeScreens::Clear();
  platform::AnalyticsRecorder::Uninstall();
  screens::MenuServices::bridge.reset();
  screens::MenuServices::adverts.reset();
  screens::MenuServices::gamePlatform.reset();
  screens::MenuServices::moreGames.reset();
  screens::MenuServices::incrementEvent = nullptr;
  screens::GameScreenServices::share = nullptr;
  gameplay::RunServices::adverts.reset();
  gameplay::RunServices::gamePlatform.reset();
  core::SaveManager::checkCharacterAcquisitionAchievements = nullptr;
  platform::GameServicesClient::SetInstance(nullptr);
}

// The desktop publisher layer as main() wires it, with no login of its own and short video delays
// (a video cached a quarter of a second after asked, ended half a second after it starts).
inline void WireDesktopPublisherLayer() {
  engine::Settings::SetInt("Publisher.Login", 0);
  engine::Settings::SetFloat("Ads.LoadSeconds", 0.25f);
  engine::Settings::SetFloat("Ads.VideoSeconds", 0.5f);
  platform::PublisherActivity::SetInstance(nullptr);  // the desktop layer
  app::InstallPlatformWiring();
  platform::Plugin_Fenwo::CreateObject();
}

inline void UnwireDesktopPublisherLayer() {
  ResetPlatformWiring();
  platform::PublisherActivity::SetInstance(nullptr);
  platform::Plugin_Fenwo::ResetState();
}

}  // namespace apptest
