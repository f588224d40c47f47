/*
 * Maps the trigger and state values to animator names and hands them to one animator, the one from
 * the layout or else the one Awake finds on the same object. SetTrigger and SetState do nothing
 * while there is no animator.
 */
#include "screens/characters/CharacterSelectMachine.h"

#include "engine/GameObject.h"

namespace screens {

const char* CharacterSelectMachine::Name(MachineAnimationTrigger trigger) {
  switch (trigger) {
    case MachineAnimationTrigger::comein_full:
      return "comein_full";
    case MachineAnimationTrigger::comein_empty:
      return "comein_empty";
    case MachineAnimationTrigger::skip:
      return "skip";
    case MachineAnimationTrigger::csopp:
      return "csopp";
  }
  return "";
}

const char* CharacterSelectMachine::Name(MachineAnimationState state) {
  // The value is the index, so the names must keep the order of the enum: felszippant = 6 picks
  // the seventh entry. A value outside the table, a negative one included after the cast, gives an
  // empty name.
  static constexpr const char* names[] = {"kinnt",    "bejovetel",      "fortyogas",   "lecsoppen",
                                          "ures",     "bejovetel_ures", "felszippant", "fortyogas_finish",
                                          "kimenetel"};
  const auto i = static_cast<size_t>(state);
  return i < std::size(names) ? names[i] : "";
}

void CharacterSelectMachine::Awake() {
  if (!animator) animator = gameObject()->GetComponent<engine::Animator>();
  SetTrigger(MachineAnimationTrigger::csopp);
}

void CharacterSelectMachine::SetTrigger(MachineAnimationTrigger trigger) {
  if (auto* a = animator.get()) a->SetTrigger(Name(trigger));
}

void CharacterSelectMachine::SetState(MachineAnimationState state) {
  if (auto* a = animator.get()) a->Play(Name(state));
}

void CharacterSelectMachine::Configure(const engine::LayoutFields& fields) {
  animator = fields.Get<engine::Animator>("animator");
}

}  // namespace screens
