#pragma once
// The init scene's screen: one second after it starts it loads the main menu with
// {"initialStart": true}, survives that load, and half a second after the menu has arrived plays
// its "out" animation over it and removes itself 0.6 s later.
//
// It also receives the publisher layer's "ChinaOrInternational" message (one text), which it
// stores in the save's expansion record when a save facade exists.
//
// Layout entry: "animator" (path of the screen's animation controller, with the trigger "out").
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Layouts.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/anim/Animator.h"

namespace core {

class InitScreen : public engine::Component {
 public:
  static constexpr float comeInAnimLenght = 1.0f;
  static constexpr float goOutAnimLenght = 0.5f;
  static constexpr float waitBeforeGoOut = 0.5f;
  static constexpr float waitBeforeMainMenu = 1.2f;
  static constexpr const char* goOutTrigger = "out";

  engine::Ref<engine::Animator> animator;

  InitScreen();
  void ChinaOrInternational(const std::string& china);
  void Configure(const engine::LayoutFields& fields);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Task LoadLevelAfter(float seconds);
  engine::Task GoOutAfter(float seconds);
  engine::Subscription sceneLoaded_;
};

}  // namespace core
