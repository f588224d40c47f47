#pragma once
// Takes back everything app::InstallPlatformWiring put into the static slots, so a test that
// wires the platform leaves the next test a bare process.
#include "core/save/SaveManager.h"
#include "core/util/InternetChecker.h"
#include "gameplay/RunServices.h"
#include "platform/AnalyticsRecorder.h"
#include "platform/BridgeScreens.h"
#include "platform/standin/GameServicesClient.h"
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

}  // namespace apptest
