/*
 * Runs one stage button from set-up to removal. Setup fills in the labels and the lock state and
 * starts Grow; Disappear replaces that with Shrink. Both drive the same scale, so one task handle
 * holds whichever is running. A grown button reports to the stage select, which counts the reports
 * to end its pack change, and a click passes the button's stage on to it.
 */
#include "screens/LevelButton.h"

#include "core/registries/ConfigDatabase.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "screens/LevelSelectGui.h"

namespace screens {
namespace {
constexpr float kGrowSpeed = 6;      // scale units a second
constexpr float kGrowDelay = 0.12f;  // between neighbours
constexpr float kShrinkDelay = 0.02f;

// The scale grows on all three axes alike; its squared length counts the third one too.
float SquaredLength(float s) {
  return 3 * s * s;
}
}  // namespace

void LevelButton::Awake() {
  if (!button) button = GetComponent<engine::UIButton>();
  if (auto* b = button.get()) click_ = b->onClick.Subscribe([this] { OnClick(); });
  transform().SetLocalScale({0, 0});
}

void LevelButton::Configure(const engine::LayoutFields& fields) {
  levelNumberText = fields.Get<engine::Text>("levelNumberText");
  progressText = fields.Get<engine::Text>("progressText");
  lockObject = fields.Object("lockObject");
}

void LevelButton::Setup(LevelSelectGui* gui, const std::string& resource, int32_t pack, int32_t level,
                        bool locked, int32_t percent, bool waitForAnim) {
  levelSelectGui = gui;
  levelResource = resource;
  levelPackNumber = pack;
  levelNumber = level;
  const auto* config = core::ConfigDatabase::Instance();
  const int32_t stagesInPack = config ? config->stagesInPack : 9;
  // Pack 2, level 3 with 9 stages a pack reads 3 + 2 x 9 + 1 = 22.
  if (auto* t = levelNumberText.get()) t->SetText(std::to_string(level + pack * stagesInPack + 1));
  if (auto* t = progressText.get()) t->SetText(std::to_string(percent) + "%");
  if (auto* o = lockObject.get()) o->SetActive(!locked);
  if (auto* b = button.get()) b->SetInteractable(!locked);
  StopAnimation();
  animation_ = StartTask(Grow(waitForAnim));
}

void LevelButton::OnClick() {
  auto* gui = levelSelectGui.get();
  // A tap during a pack change selects nothing: not even the pack, or the stage kept selected
  // would be started under this button's pack.
  if (!gui || gui->currentlyAnimating) return;
  // Set before the call: OnLevelButtonClicked places the marker only when its pack equals
  // packWhereSelection, and saves that value as the stage's pack.
  gui->packWhereSelection = levelPackNumber;
  gui->OnLevelButtonClicked(levelResource, levelPackNumber, levelNumber, &gameObject()->transform());
}

void LevelButton::Disappear(bool wait) {
  StopAnimation();
  if (isActiveAndEnabled()) animation_ = StartTask(Shrink(wait));
}

void LevelButton::StopAnimation() {
  if (!animation_.expired()) StopTask(animation_);
  animation_.reset();
}

engine::Task LevelButton::Grow(bool waitForAnim) {
  transform().SetLocalScale({0, 0});
  if (waitForAnim) co_await engine::Seconds(1);
  co_await engine::Seconds(levelNumber * kGrowDelay);
  float s = transform().localScale().x;
  // 3 is the squared length at scale 1. At 6 units a second that takes about 0.17 s; the last step
  // may overshoot, so the scale is set to exactly 1 after the loop.
  while (SquaredLength(s) < 3 && s >= 0) {
    s += kGrowSpeed * engine::Time::deltaTime();
    transform().SetLocalScale({s, s});
    co_await engine::Frames(1);
  }
  transform().SetLocalScale({1, 1});
  // Reached only by a grow that ran to its end; one stopped by Disappear or a new Setup reports
  // nothing.
  if (auto* gui = levelSelectGui.get()) {
    gui->SetButtonsInteractable();
    gui->PlayButtonPop();
  }
}

engine::Task LevelButton::Shrink(bool wait) {
  if (wait) co_await engine::Seconds(1);
  co_await engine::Seconds(levelNumber * kShrinkDelay);
  // Starts from the present scale, so a button caught half grown shrinks from there without a
  // jump.
  float s = transform().localScale().x;
  while (SquaredLength(s) > 0.01f && s > 0) {
    s -= kGrowSpeed * engine::Time::deltaTime();
    transform().SetLocalScale({s, s});
    co_await engine::Frames(1);
  }
  transform().SetLocalScale({0, 0});
}

}  // namespace screens
