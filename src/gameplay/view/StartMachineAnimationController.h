#pragma once
// On the start prop's animated object: the prop's animation calls Fortyog() at the moment its
// bubble pops, which raises the static onFortyogas (the sound director plays the bubble sound).
#include "engine/Component.h"
#include "engine/Event.h"

namespace gameplay {

class StartMachineAnimationController : public engine::Component {
 public:
  static engine::Event<>& onFortyogas();
  void Fortyog() { onFortyogas().Raise(); }

 protected:
  void Awake() override;
};

}  // namespace gameplay
