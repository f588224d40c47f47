#pragma once
// A character preview of the selection and results screens: the character's face (blinking),
// its cap and glow in the colour that tells whether it is the one in use, a selection effect,
// and the appear, shrink and splash animations.
#include "core/registries/CharacterId.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace gameplay {

class ArtSprite;
class BallSpriteAnimation;
class FaceImage;

class SampleCharacter : public engine::Component, public engine::ISelectHandler {
 public:
  engine::Ref<engine::GameObject> selectedEffect;
  engine::Ref<BallSpriteAnimation> ballSpriteAnimation;
  engine::Ref<ArtSprite> cap;
  engine::Ref<ArtSprite> glow;
  engine::Ref<engine::GameObject> splash;
  engine::Ref<engine::Animator> ballAnimator;
  engine::Event<core::CharacterId> onCreatedCharacter;
  engine::Event<core::CharacterId> onSelected;
  core::CharacterId id = core::CharacterId::Blob;

  void Initialize();
  void SetAlpha(float a);
  void SetCapColor(bool myCharacter, bool selectedIsGame);
  void SetBallSprite(const std::string& spriteName, core::CharacterId characterId);
  void Selected(bool value);
  void StartBeginAnimation(float delay);
  void StartEndAnimation(bool kill);
  void StartBlink();
  void OnSelect() override;

 private:
  engine::Task BlinkLoop();
  engine::Task BeginAnimation(float delay);
};

}  // namespace gameplay
