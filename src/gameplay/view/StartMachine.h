#pragma once
// The start prop: the candy machine that drops the ball onto the start cell and stands at the
// finish. StartMachine is the prop (its animation comes down from above, drops the ball and can
// be skipped); StartMachineController places one at the start cell when the run is set up and
// another at the cell where the ball finishes.
#include <map>
#include <string>

#include "core/levels/Position.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace engine {
class Animator;
}

namespace gameplay {

class StartMachine : public engine::Component {
 public:
  engine::Ref<engine::Animator> animator;
  float dropAnimationTime = 0.8f;

  void SkipIntroAnim();
  void ComeInFull() {}
  void ComeInEmpty() {}
};

class StartMachineController : public engine::Component {
 public:
  std::string machinePrefab = "StartMachine";
  engine::Ref<StartMachine> startMachine;
  std::map<std::pair<int32_t, int32_t>, engine::Ref<StartMachine>> endMachines;
  bool introSkipped = false;

  void Initialize();
  void SkipIntroAnim();
  void DropDownBall(bool skipIntroAnim) {
    if (skipIntroAnim) SkipIntroAnim();
  }
  float DropAnimationTime() const;
  StartMachine* SpawnMachine(int32_t rootIndex, int32_t rootHeight);
  void OnBallFinished();

 private:
  engine::Subscription ballFinished_;
};

}  // namespace gameplay
