#pragma once
// One stage button of the stage select: the stage's number, its completion percentage and its
// lock, growing in when its pack is shown and shrinking away when the pack changes. It shows no
// stars. A click selects its stage on the screen.
//
// Layout entry ("type": "LevelButton"): "levelNumberText", "progressText" (Text paths) and
// "lockObject" (the object shown exactly when the stage is playable).
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Layouts.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIButton.h"

namespace screens {

class LevelSelectGui;

class LevelButton : public engine::Component {
 public:
  engine::Ref<engine::Text> levelNumberText, progressText;
  engine::Ref<engine::GameObject> lockObject;
  engine::Ref<LevelSelectGui> levelSelectGui;
  engine::Ref<engine::UIButton> button;
  std::string levelResource;
  int32_t levelPackNumber = -1;
  int32_t levelNumber = -1;

  int32_t AnimIndex() const { return levelNumber; }
  const std::string& LevelResource() const { return levelResource; }

  void Setup(LevelSelectGui* gui, const std::string& resource, int32_t pack, int32_t level, bool locked,
             int32_t percent, bool waitForAnim);
  void OnClick();
  // Shrinks away (after 1 s with wait), stopping the grow that may still run.
  void Disappear(bool wait);

  void Configure(const engine::LayoutFields& fields);

 protected:
  void Awake() override;

 private:
  engine::Task Grow(bool waitForAnim);
  engine::Task Shrink(bool wait);
  void StopAnimation();

  engine::TaskHandle animation_;
  engine::Subscription click_;
};

}  // namespace screens
