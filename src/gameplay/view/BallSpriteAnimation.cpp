/*
 * Switches the frames of a face picture over time. Initialize supplies the frames, and blink, ouch
 * and singing run as tasks that all change the picture through Show. The singing flag ties them
 * together: it keeps blinks from starting and tells the singing task when to end.
 */
#include "gameplay/view/BallSpriteAnimation.h"

#include "core/logging/Logger.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "gameplay/view/FaceImage.h"

namespace gameplay {

void BallSpriteAnimation::Awake() {
  if (!baseImage) baseImage = GetComponent<FaceImage>();
}

void BallSpriteAnimation::Show(int frame) {
  // Out-of-range frames are ignored, which also covers calls made before a face was loaded.
  if (frame < 0 || frame >= static_cast<int>(baseSprites.size())) return;
  shown_ = frame;
  if (baseImage) baseImage->sprite = baseSprites[frame];
}

void BallSpriteAnimation::Initialize(const std::string& spriteResourceName) {
  if (Initialize(FaceArt::Frames(spriteResourceName))) return;
  core::Logger::LogError("The face frames cannot be loaded");
  core::Logger::LogError("spriteResourceName: " + spriteResourceName);
}

bool BallSpriteAnimation::Initialize(const std::vector<FaceFramePtr>& frames) {
  if (frames.size() < FaceArt::kFrameCount) return false;
  // Assigned into the lists' room: a face shown again takes nothing from the heap.
  baseSprites.assign(frames.begin(), frames.end());
  if (baseImage) baseImage->rasterisedAlong.assign(1, baseSprites[EyesClosed]);
  Show(Basic);
  if (baseImage) baseImage->color = engine::Color::White();
  singing = false;
  return true;
}

// Hides the picture but keeps the loaded frames; the next Initialize brings back the opaque
// colour.
void BallSpriteAnimation::Clear() {
  if (baseImage) {
    baseImage->color = {1, 1, 1, 0};
    baseImage->sprite = nullptr;
  }
  shown_ = -1;
}

void BallSpriteAnimation::Blink() {
  if (!isActiveAndEnabled() || singing) return;
  StartTask(BlinkTask());
}

engine::Task BallSpriteAnimation::BlinkTask() {
  if (baseSprites.empty() || singing) co_return;
  Show(EyesClosed);
  co_await engine::Seconds(0.1);
  Show(Basic);
}

void BallSpriteAnimation::Ouch() {
  if (!isActiveAndEnabled()) return;
  StartTask(OuchTask());
}

// Borrows one of the two singing mouths at random for a quarter of a second.
engine::Task BallSpriteAnimation::OuchTask() {
  Show(engine::Random::Range(0, 2) == 0 ? SingWide : SingRound);
  co_await engine::Seconds(0.25);
  Show(Basic);
}

void BallSpriteAnimation::Sing() {
  // Callers may repeat this every frame; only the change from silent to singing starts a task.
  if (singing) return;
  singing = true;
  if (isActiveAndEnabled()) StartTask(SingTask());
}

engine::Task BallSpriteAnimation::SingTask() {
  static constexpr int kSequence[] = {SingWide, SingRound, Basic, SingRound, SingWide, SingRound, Basic};
  int index = 0;
  while (true) {
    // ShutUp only clears the flag, so the mouth closes when the task next wakes, up to about 0.1
    // seconds later.
    if (!singing) {
      Show(Basic);
      co_return;
    }
    // Advances before showing, so singing opens with SingRound, the second item; the whole round
    // takes about 0.7 seconds.
    index = (index + 1) % 7;
    Show(kSequence[index]);
    co_await engine::Seconds(0.1);
  }
}

}  // namespace gameplay
