#pragma once
// The ink splash of a ball that dies (and of a character preview): its animation ends by
// calling EndSplasAnimationEvent, which tells the splash's user (through endAnimationEvent, with
// the main picture's object) to place what it needs and to take the splash away when it wants.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace gameplay {

class ArtSprite;

class SplashController : public engine::Component {
 public:
  engine::Event<engine::GameObject*> endAnimationEvent;
  engine::Ref<ArtSprite> main;
  engine::Ref<ArtSprite> small;
  engine::Ref<engine::ParticleSystem> particle;

  void EndSplasAnimationEvent();
  // Gives both pictures a colour (the splash takes the character's).
  void Tint(engine::Color color);

 protected:
  void Awake() override;
};

}  // namespace gameplay
