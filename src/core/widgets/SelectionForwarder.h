#pragma once
// Where the focus follows keys (Android TV, or arrows and a d-pad elsewhere), hands it on: when
// the focus enters this object it moves, a frame later, to forwardToObject. A tapped focus stays.
//
// Layout entry: "forwardToObject" (path).
#include "engine/Component.h"
#include "engine/Layouts.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/ui/EventHandlers.h"

namespace core {

class SelectionForwarder : public engine::Component, public engine::ISelectHandler {
 public:
  engine::Ref<engine::GameObject> forwardToObject;

  void OnSelect() override;
  void Configure(const engine::LayoutFields& fields);

 private:
  engine::Task ForwardNextFrame();
};

}  // namespace core
