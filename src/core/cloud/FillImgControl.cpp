#include "core/cloud/FillImgControl.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace core {

engine::Image* FillImgControl::img() {
  if (!img_) img_ = GetComponent<engine::Image>();
  return img_.get();
}

void FillImgControl::SetFill(float amount) {
  if (engine::Image* image = img()) image->fillAmount = amount;
}

void FillImgControl::FlashMode() {
  // A new transfer within the linger of the last answer keeps the flashing on past it.
  StopTask(closeTask_);
  closeTask_.reset();
  if (isFlashing) return;
  if (!isActiveAndEnabled()) return;
  SetFill(0);
  isFlashing = true;
  flashTask_ = StartTask(Flash());
}

void FillImgControl::NormalMode() {
  SetFill(1);
  if (!isFlashing || !isActiveAndEnabled()) return;
  // One pending close: a second answer counts its linger afresh.
  StopTask(closeTask_);
  closeTask_ = StartTask(CloseLater());
}

void FillImgControl::OnDisable() {
  flashTask_.reset();
  closeTask_.reset();
  isFlashing = false;
  SetFill(1);
}

void FillImgControl::FlashClose() {
  StopTask(flashTask_);
  flashTask_.reset();
  closeTask_.reset();
  isFlashing = false;
  SetFill(1);
}

engine::Task FillImgControl::Flash() {
  co_await engine::Frames(1);
  float sum = 0;
  for (;;) {
    co_await engine::Seconds(FlashIntervalSeconds);
    sum += FlashIntervalSeconds;
    const float fill = std::clamp(sum, 0.0f, 1.0f);
    SetFill(fill);
    // Ten steps of 0.1 add up to a hair under or over 1 in floating point; either is full.
    if (fill >= 1.0f - 1e-4f) {
      SetFill(0);
      sum = 0;
    }
  }
}

engine::Task FillImgControl::CloseLater() {
  co_await engine::Seconds(normalModeLinger);
  FlashClose();
}

}  // namespace core
