#pragma once
// The fill image on a cloud-save button that shows a transfer is running: in flash mode its
// fill grows in steps of FlashIntervalSeconds every FlashIntervalSeconds and starts again from
// empty each time it is full (ten steps a cycle at 0.1 s). Back in normal mode it shows full at
// once, but keeps flashing for five more seconds before it stops, so a quick answer still
// reads as a transfer; a FlashMode within those seconds (the next transfer) cancels the stop. Its tasks end
// when it is disabled (its screen closes), and so does the flashing, so the next FlashMode starts it again.
// Main thread.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"

namespace core {

class FillImgControl : public engine::Component {
 public:
  static constexpr double normalModeLinger = 5.0;  // seconds the flashing goes on in normal mode

  float FlashTotalSeconds = 2.5f;  // kept for the template; not used
  float FlashIntervalSeconds = 0.1f;
  bool isFlashing = false;

  void FlashMode();
  void NormalMode();
  void FlashClose();

  // The image of this object, looked up on first use and kept.
  engine::Image* img();

 protected:
  void OnDisable() override;

 private:
  engine::Task Flash();
  engine::Task CloseLater();
  void SetFill(float amount);

  engine::Ref<engine::Image> img_;
  engine::TaskHandle flashTask_;
  engine::TaskHandle closeTask_;  // the pending FlashClose of NormalMode
};

}  // namespace core
