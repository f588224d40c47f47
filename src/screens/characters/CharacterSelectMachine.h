#pragma once
// The animation front of the character screen's start machine: triggers and states named like
// the values below. Nothing in the game drives it but its own first trigger.
//
// Layout entry ("type": "CharacterSelectMachine"): "animator" (path; else the one on its object).
#include <cstdint>

#include "engine/Component.h"
#include "engine/Layouts.h"
#include "engine/Ref.h"
#include "engine/anim/Animator.h"

namespace screens {

class CharacterSelectMachine : public engine::Component {
 public:
  enum class MachineAnimationTrigger : int32_t { comein_full = 0, comein_empty = 1, skip = 2, csopp = 3 };
  enum class MachineAnimationState : int32_t {
    kinnt = 0,
    bejovetel = 1,
    fortyogas = 2,
    lecsoppen = 3,
    ures = 4,
    bejovetel_ures = 5,
    felszippant = 6,
    fortyogas_finish = 7,
    kimenetel = 8,
  };

  engine::Ref<engine::Animator> animator;
  float dropStartAnimationTime = 0;
  float dropEndAnimationTime = 0;

  void SetTrigger(MachineAnimationTrigger trigger);
  void SetState(MachineAnimationState state);
  static const char* Name(MachineAnimationTrigger trigger);
  static const char* Name(MachineAnimationState state);

  void Configure(const engine::LayoutFields& fields);

 protected:
  void Awake() override;
};

}  // namespace screens
