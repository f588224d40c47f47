#pragma once
// The small sync light beside a sync request: its light (an image or a drawn shape) turns red (auto-sync off, or the sync
// failed), cyan (a sync is running) or green (the sync succeeded). The screens that ask the save
// facade to sync set it around their request. Main thread.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Graphic.h"

namespace core {

class CloudSaveIndicator : public engine::Component {
 public:
  static constexpr engine::Color errorColor{1, 0, 0, 1};
  static constexpr engine::Color progressColor{0, 1, 1, 1};
  static constexpr engine::Color successColor{0, 1, 0, 1};

  engine::Ref<engine::Graphic> image;  // set by the template; this object's graphic when left empty

  void IndicateError() { Show(errorColor); }
  void IndicateProgress() { Show(progressColor); }
  void IndicateSuccess() { Show(successColor); }

 private:
  void Show(engine::Color color) {
    if (!image) image = GetComponent<engine::Graphic>();
    if (engine::Graphic* shown = image.get()) shown->color = color;
  }
};

}  // namespace core
