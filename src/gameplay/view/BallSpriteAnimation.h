#pragma once
// Plays a character's face frames on its face picture: at rest, a blink, a quick "ouch" on a
// jump, and the singing mouths while the music's sing sections play. Used on the ball of a run
// and on the character previews of the selection screens.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "gameplay/view/FaceArt.h"

namespace gameplay {

class FaceImage;

class BallSpriteAnimation : public engine::Component {
 public:
  static constexpr int Basic = 0;
  static constexpr int EyesClosed = 1;
  static constexpr int SingWide = 2;
  static constexpr int SingRound = 3;

  engine::Ref<FaceImage> baseImage;       // found on its own object at creation
  std::vector<FaceFramePtr> baseSprites;  // the character's frames, in order
  bool singing = false;

  // The character's face by its sprite resource name, composed now.
  void Initialize(const std::string& spriteResourceName);
  // A face composed ahead (FaceArt::Frames): shown without composing or allocating. False, the
  // previous face staying, when it has too few frames.
  bool Initialize(const std::vector<FaceFramePtr>& frames);
  void Clear();
  void Blink();
  void Sing();
  void ShutUp() { singing = false; }
  void Ouch();
  void Kill() {}
  // The frame shown now (-1: none).
  int shownFrame() const { return shown_; }

 protected:
  void Awake() override;

 private:
  void Show(int frame);
  engine::Task BlinkTask();
  engine::Task OuchTask();
  engine::Task SingTask();

  int shown_ = -1;
};

}  // namespace gameplay
