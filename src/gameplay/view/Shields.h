#pragma once
// The shield pieces of the game scene's display.
// ShieldToggleGraphics: a toggle of the in-game display that picks a pack of one, two or three
// shields for coins before the run; it shows its price, its on and off looks, and asks for the
// not-enough-coins popup when the player cannot pay.
// ShieldCounter: the shield icon of the display; each spent shield bursts from it.
// ShieldBreak: one burst: five fragments pushed apart, spinning and fading, then gone.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Task.h"

namespace engine {
class Animator;
class GameObject;
class Rigidbody2D;
class Text;
class Toggle;
}  // namespace engine

namespace gameplay {

class ArtSprite;

class ShieldToggleGraphics : public engine::Component {
 public:
  int32_t shieldValue = 1;
  engine::Ref<engine::Text> coinsText;
  engine::Ref<ArtSprite> circleGraphics;
  std::string normalCircleSprite, activeCircleSprite;
  engine::Ref<ArtSprite> useButtonBaseGraphics;
  engine::Ref<engine::GameObject> useButtonCheckGraphics;
  std::string normalUseButtonSprite, activeUseButtonSprite;
  engine::Ref<engine::Text> useButtonText;
  engine::Color normalColor = engine::Color::White(), activeColor = engine::Color::White();
  engine::Ref<engine::Animator> shieldAnimator;
  engine::Ref<engine::Toggle> toggle;
  int32_t coinValue = 0;
  engine::Ref<engine::GameObject> coin;

  void ChangeGraphicsForUseButton(bool active);

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  engine::Subscription changed_;
  bool switchingOff_ = false;
};

class ShieldCounter : public engine::Component {
 public:
  engine::Ref<engine::GameObject> particle;
  engine::Ref<engine::Animator> animator;
  std::vector<std::string> shieldBreakPrefab;  // burst templates, one picked per spent shield

  void OnShieldUsed();

 protected:
  // The run controller is made after the display: subscribe once everything exists.
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Subscription shieldUsed_;
  bool saidNoBurst_ = false;
};

class ShieldBreak : public engine::Component {
 public:
  std::vector<engine::Ref<ArtSprite>> shieldParts;  // at least five, each with a body
  int32_t multiplier = 260;
  engine::Color c{0.18f, 0.8f, 0.8f, 1};
  std::vector<engine::Ref<engine::Rigidbody2D>> rb2dList;
  bool isRotating = true;

 protected:
  void OnEnable() override;

 private:
  engine::Task Burst();
};

}  // namespace gameplay
