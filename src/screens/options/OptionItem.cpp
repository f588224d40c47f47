/*
 * Drives one list entry's appear animation and reports its focus to the options screen by index.
 * Awake or Initialize, whichever runs first, finds the animator.
 */
#include "screens/options/OptionItem.h"

#include "engine/GameObject.h"
#include "platform/PlatformChecker.h"
#include "screens/options/OptionsGui.h"

namespace screens {
namespace {
constexpr const char* kAppear = "Appear";
}

void OptionItem::Awake() {
  if (!animator) animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
}

void OptionItem::Initialize(OptionsGui* gui, int itemIndex) {
  optionsGui = gui;
  index = itemIndex;
  if (!animator) animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
}

void OptionItem::Show() {
  gameObject()->SetActive(true);
  if (auto* a = animator.get()) a->SetBool(kAppear, true);
}

// Leaves the object active, so the animator can still play the way out; Show sets the same bool
// back to true.
void OptionItem::Hide() {
  if (auto* a = animator.get()) a->SetBool(kAppear, false);
}

void OptionItem::OnSelect() {
  if (platform::PlatformChecker::PlatformType() != platform::PlatformTypes::ANDROID_TV) return;
  if (auto* gui = optionsGui.get()) gui->ItemSelected(index);
}

}  // namespace screens
