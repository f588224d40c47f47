#pragma once
// The loading scene's parts: the spinner (engine/ui/LoadingCircle.h) and the hand-off receiver.
#include <any>

#include "engine/Component.h"
#include "engine/ui/LoadingCircle.h"

namespace core {

using LoadingCircle = engine::LoadingCircle;

// The loading scene's receiver of the hand-off, which it does not need.
class LoadingScene : public engine::Component {
 public:
  void OnLevelDataSet(const std::any&) {}

 protected:
  void Awake() override;
};

}  // namespace core
