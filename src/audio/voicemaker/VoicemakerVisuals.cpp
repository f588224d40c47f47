/*
 * Drives the voice maker's icons, wave and slider from game time. The wave is polled in Update
 * against a stored deadline, while the slider is moved by a task that writes one value per frame
 * until full. Both run until stopped or finished, so starting and stopping them is up to the
 * caller.
 */
#include "audio/voicemaker/VoicemakerVisuals.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/Time.h"

namespace audio {

namespace {
std::vector<engine::Ref<engine::GameObject>> ObjectsOf(const engine::LayoutFields& fields, const char* key) {
  std::vector<engine::Ref<engine::GameObject>> out;
  for (auto* o : fields.Objects(key))
    if (o) out.emplace_back(o);
  return out;
}
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

// ---- VoiceMakerChangeButtonIcon ----

void VoiceMakerChangeButtonIcon::ChangeIcon(int idx) {
  for (const auto& icon : icons) Show(icon, false);
  // An index outside the list leaves every icon hidden.
  if (idx >= 0 && idx < static_cast<int>(icons.size())) Show(icons[static_cast<size_t>(idx)], true);
}

void VoiceMakerChangeButtonIcon::Configure(const engine::LayoutFields& fields) {
  icons = ObjectsOf(fields, "icons");
}

// ---- VoicemakerWaveAnimator ----

void VoicemakerWaveAnimator::PlayAnimation() {
  Show(image, false);
  isActive = true;
  // The first wave waits for one full interval; with the still picture already hidden, a fresh
  // start shows nothing for that long.
  timer = static_cast<float>(engine::Time::time()) + speed;
}

void VoicemakerWaveAnimator::StopAnimation() {
  isActive = false;
  HideWaves();
  Show(image, true);
}

void VoicemakerWaveAnimator::HideWaves() {
  for (const auto& wave : waveImageList) Show(wave, false);
}

void VoicemakerWaveAnimator::Update() {
  if (!isActive || waveImageList.empty() || engine::Time::time() < timer) return;
  timer = static_cast<float>(engine::Time::time()) + speed;
  HideWaves();
  const int count = static_cast<int>(waveImageList.size());
  if (count > 1) {
    // A draw among the others: skip over the one shown last.
    const int draw = engine::Random::Range(0, count - 1);
    // Counts on Range leaving out its upper bound. With 4 waves and index 1 the draw is 0, 1 or 2,
    // which becomes 0, 2 or 3.
    index = draw >= index ? draw + 1 : draw;
  } else {
    index = 0;
  }
  Show(waveImageList[static_cast<size_t>(index)], true);
}

void VoicemakerWaveAnimator::Configure(const engine::LayoutFields& fields) {
  speed = fields.Float("speed", speed);
  if (auto* o = fields.Object("image")) image = o;
  waveImageList = ObjectsOf(fields, "waveImageList");
}

// ---- WaveSlideAnimationController ----

void WaveSlideAnimationController::FullSlider() {
  // A slide still running would overwrite the full value on its next frame.
  StopAllTasks();
  if (slider) slider->SetValueWithoutNotify(1);
}

void WaveSlideAnimationController::StartPlayAndRecordAnimation(float startTime, float timeLenght) {
  // Ends the earlier slide even when the component is inactive and no new one starts, so two
  // slides never write to the slider at once.
  StopAllTasks();
  if (isActiveAndEnabled()) StartTask(Slide(startTime, timeLenght));
}

engine::Task WaveSlideAnimationController::Slide(float startTime, float timeLenght) {
  for (;;) {
    const auto now = static_cast<float>(engine::Time::time());
    // Start 10 and length 5 give 0.4 at time 12. A length of zero or less skips the division and
    // jumps to full once the start time is reached.
    const float fraction = timeLenght > 0 ? std::clamp((now - startTime) / timeLenght, 0.0f, 1.0f)
                                          : (now >= startTime ? 1.0f : 0.0f);
    if (slider) slider->SetValueWithoutNotify(fraction);
    if (fraction >= 1) co_return;
    co_await engine::Frames(1);
  }
}

void WaveSlideAnimationController::Configure(const engine::LayoutFields& fields) {
  if (auto* s = fields.Get<engine::Slider>("slider")) slider = s;
}

}  // namespace audio
