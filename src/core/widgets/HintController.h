#pragma once
// The hint line of the music-select screen and its voice maker: each hint state has a number of
// texts in the tuning registry ("MusicSelect.Voicemaker.Hint." + state name + "." + index); a
// state shows its first text and, when it has two or more, steps through them every
// `changeTime` seconds (game time), round and round. A state without texts logs
// "Hiányzó tipp: " + its name and leaves the line as it was.
//
// Layout entry ("type": "HintController"): "text" (path of a Text), "changeTime".
#include <string>
#include <vector>

#include "core/ids/HintState.h"
#include "engine/Component.h"
#include "engine/Layouts.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace core {

class HintController : public engine::Component {
 public:
  using State = HintState;

  engine::Ref<engine::Text> text;
  float changeTime = 4;
  State state = State::None;

  // switchOn shows the line (it may have been hidden).
  void ChangeState(State newState, bool switchOn);
  // Shows one text of the caller's instead of the state's hints (a message such as "no
  // microphone"), until the next state change.
  void ShowText(const std::string& message);
  const std::vector<std::string>& hints() const { return hints_; }
  int currentHint() const { return current_; }

  void Configure(const engine::LayoutFields& fields);

 protected:
  void Awake() override;

 private:
  engine::Task Rotate();
  void Show(int index);

  std::vector<std::string> hints_;
  int current_ = 0;
  engine::TaskHandle rotation_;
};

}  // namespace core
