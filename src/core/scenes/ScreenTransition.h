#pragma once
// The scene's transition signal. Callers cover the screen before a scene change and the main
// menu uncovers it after arrival; the popup layers answer by showing or hiding their canvas, which
// covers the screen and blocks input meanwhile. transitionTime is how long callers wait between
// the cover and the activation of the next scene. The argument of each call is not used.
//
// Layout entry: "transitionTime", "canvas" (path), "screenTransitionPrefabs" (templates, made
// once under the canvas and left inactive).
#include <cstdint>
#include <string>
#include <vector>

#include "core/ui/MenuPanel.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Layouts.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/ui/Canvas.h"

namespace core {

class ScreenTransition : public engine::Component {
 public:
  float transitionTime = 0.3f;
  engine::Ref<engine::Canvas> canvas;
  std::vector<std::string> screenTransitionPrefabs;
  std::vector<engine::Ref<MenuPanel>> screenTransitions;
  engine::Event<> onBeginTransition;
  engine::Event<> onEndTransition;

  // The one set at creation; when read earlier, found in the scene and kept.
  static ScreenTransition* Instance();

  void Cover(int32_t transition);
  void PrepareForUncover(int32_t transition);
  // The begin signal now, the end signal one frame later.
  void UnCover(int32_t transition);
  void HideImmediate(int32_t transition);

  void Configure(const engine::LayoutFields& fields);

 protected:
  void Awake() override;

 private:
  engine::Task EndNextFrame();
};

}  // namespace core
