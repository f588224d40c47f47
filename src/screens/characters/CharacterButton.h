#pragma once
// The main menu's character button: its face shows a random character of those on offer (none
// only for videos), grows in, blinks a few times and shrinks away, round and round while it is
// shown. The draw leaves the last face of the list out, as the game always has. The faces of the
// list are composed once, when the list is filled, so a new face coming in composes nothing.
//
// Layout entry ("type": "CharacterButton"): "face" (path of the object that holds the face; else
// its own; a "widgets/CharacterFace" is made there when it holds none).
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Layouts.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "gameplay/view/BallSpriteAnimation.h"

namespace screens {

class CharacterButton : public engine::Component {
 public:
  std::vector<std::string> characterList;
  engine::Ref<gameplay::BallSpriteAnimation> anim;
  engine::Ref<engine::GameObject> face;

  void Configure(const engine::LayoutFields& fields);
  // The composed face of each entry of the list (empty for a name without a face), made when the
  // list is filled or changes.
  const std::vector<std::vector<gameplay::FaceFramePtr>>& Faces();

 protected:
  void OnEnable() override;

 private:
  engine::Task FillList();
  engine::Task Cycle();

  std::vector<std::string> facesFor_;  // the list the faces were composed for
  std::vector<std::vector<gameplay::FaceFramePtr>> faces_;
};

}  // namespace screens
