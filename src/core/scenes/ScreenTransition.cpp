/*
 * Turns transition calls into a begin and an end event that listeners answer, without animating
 * anything itself. Awake also prepares the inactive panels.
 */
#include "core/scenes/ScreenTransition.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"

namespace core {
namespace {
engine::Ref<ScreenTransition> g_instance;
}  // namespace

ScreenTransition* ScreenTransition::Instance() {
  if (!g_instance) g_instance = engine::SceneManager::FindObjectOfType<ScreenTransition>(true);
  return g_instance.get();
}

void ScreenTransition::Awake() {
  g_instance = this;
  // Without a canvas the panels hang under this object.
  engine::GameObject* holder = canvas ? canvas->gameObject() : gameObject();
  for (const auto& name : screenTransitionPrefabs) {
    engine::GameObject* object = engine::Templates::Instantiate(name, holder);
    // A template that yields nothing is skipped, so positions in screenTransitions can shift
    // against the list of names.
    if (!object) continue;
    object->transform().SetLocalPosition({0, 0});
    object->transform().SetLocalScale({1, 1});
    object->SetActive(false);
    screenTransitions.emplace_back(object->GetComponent<MenuPanel>());
  }
}

void ScreenTransition::Cover(int32_t) {
  onBeginTransition.Raise();
}

void ScreenTransition::PrepareForUncover(int32_t) {
  onBeginTransition.Raise();
}

void ScreenTransition::UnCover(int32_t) {
  onBeginTransition.Raise();
  // The end signal follows on both paths: one frame later through the task when active, within
  // this call otherwise. Listeners that hid something at the begin signal rely on it.
  if (isActiveAndEnabled())
    StartTask(EndNextFrame());
  else
    onEndTransition.Raise();
}

engine::Task ScreenTransition::EndNextFrame() {
  co_await engine::Frames(1);
  onEndTransition.Raise();
}

// Raises the end signal alone, with no begin before it.
void ScreenTransition::HideImmediate(int32_t) {
  onEndTransition.Raise();
}

void ScreenTransition::Configure(const engine::LayoutFields& fields) {
  transitionTime = fields.Float("transitionTime", transitionTime);
  if (auto* c = fields.Get<engine::Canvas>("canvas")) canvas = c;
  screenTransitionPrefabs = fields.Strings("screenTransitionPrefabs");
}

}  // namespace core
