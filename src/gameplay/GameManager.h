#pragma once
// Two small long-lived objects of the game: GameManager, kept across scene loads, with the main
// menu's opening-popup flag and the ad switch; GameTimeMgr, which tells whether today is a new
// day by the date it keeps in the settings store under "GameBeforeOpenTime".
#include <string>

#include "engine/Component.h"

namespace gameplay {

class GameManager : public engine::Component {
 public:
  bool isOpenGamePop = false;  // set by the main menu once its opening popups have run
  bool enableAD = false;

  // The first GameManager created; it survives scene loads.
  static GameManager* Instance();
  // Makes the app's manager (on an object kept across scenes) unless one exists.
  static GameManager* Create(bool enableAD);
  static bool isAccessAd() {
    auto* m = Instance();
    return m && m->enableAD;
  }

 protected:
  void Awake() override;
};

class GameTimeMgr {
 public:
  static constexpr const char* BRQ_time = "GameBeforeOpenTime";

  static GameTimeMgr& Instance();
  // False when the store already holds today's date text; otherwise stores it and answers true.
  bool CheckIsNewDay();
  void SaveCurrentTime();
  // Today at midnight in the device's date-and-time form.
  static std::string TodayText();
};

}  // namespace gameplay
