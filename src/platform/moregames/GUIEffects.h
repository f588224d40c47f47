#pragma once
// The cross-promotion panel's entrance and exit effects for one UI element: a fade, a fly-in from
// a side or corner of the screen, a pop-up (growing from a scale) or reverse pop-up (shrinking
// from one), and spins about one axis, each on the engine's tweens. The entrance plays at the
// element's start; DismissNow plays the exit. An effect of speed s lasts 2 / s seconds.
//
// In random mode the entrance draws its own effects, inclusive of both ends of each draw: one of
// the eight directions, pop-up or reverse pop-up, and a spin axis; never a fade. The panel gives
// every game box a new component in random mode each time it opens.
//
// Motion runs on game time unless ignoreTimeScale (a time scale of 0 then freezes it); the fade
// steps on the fixed steps, 50 a second. Directions move the element by the screen's size, in
// its canvas's units, so it starts (or leaves) just outside the screen.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"

namespace engine {
class GameObject;
class Graphic;
}  // namespace engine

namespace VornakMoreGames {

class GUIEffects : public engine::Component {
 public:
  static constexpr float kBaseSeconds = 2;
  static constexpr float kFixedStepsPerSecond = 50;
  static constexpr const char* kNoAxisError =
      "You have not selected your axis to rotate in GUIEffects. Please select any one axis in the inspector "
      "on "
      "your GUI element.";

  float commonSpeed = 1, commonStartDelay = 0, commonDismissDelay = 0;
  bool commonBounceBack = false;
  float fadeSpeed = 1, fadeDelay = 0, fadeDismissDelay = 0;
  float fadeStartValue = 0, fadeEndValue = 1;
  float positionEffectSpeed = 1, positionEffectDelay = 0, positionEffectDismissDelay = 0;
  bool isBounceBackPosition = true;
  float scaleEffectSpeed = 1, scaleEffectDelay = 0, scaleEffectDismissDelay = 0;
  float popUpStartValue = 0;
  float reversePopUpStartValue = 5;
  bool isBounceBackScaleEffect = true;
  float rotationSpeed = 1, rotationDelay = 0, rotationDismissDelay = 0, rotationDismissTime = 1;
  bool isContinuosRotation = false;
  bool axisX = false, axisY = false, axisZ = false;
  bool isBounceBackRotation = true;
  int numberOfRotations = 1;
  int flipsPerRotation = 1;
  float delayBetweenTwoRotation = 0.01f;
  bool ignoreTimeScale = false;
  bool isClickable = false, isDestroyOnDismiss = false, isCommonParams = false, isPanel = false,
       isRandom = false;
  bool isFade = false;
  bool isMoveFromBottom = false, isMoveFromLeft = false, isMoveFromRight = false, isMoveFromTop = false,
       isMoveFromTopRight = false, isMoveFromTopLeft = false, isMoveFromBottomRight = false,
       isMoveFromBottomLeft = false;
  bool isPopUp = false, isReversePopUp = false;
  bool isRotation = false;
  std::vector<engine::Ref<engine::GameObject>> dismissOnClick;
  bool isButton = false, isText = false, isImage = false, isRawImage = false, isSlider = false,
       isScrollBar = false, isToggle = false, isInputField = false;
  float tempFadeAlpha = 0, tempFadeAlphaAddition = 0, tempFadeFrames = 0;
  bool fadeCompleted = false;  // the fade's direction: false in, true out
  int tempNumberOfRotations = 0;
  engine::Turns rotationVector;

  void DismissNow();
  void DismissObjects();
  void ApplyRandomEffects();
  // 2: a random direction, 3: a random scale effect, 4: a random spin; other values nothing.
  void ApplyMe(int temp);
  void ApplyMoveForRandom();
  void ApplyScaleForRandom();
  void ApplyRotationForRandom();
  void ApplyFadeForRandom();
  void WaitAndRotateNonContinuos();
  void WaitAndRotateContinuos();
  engine::Task FadeOut();
  void DestroyMe();

  // The draws: an integer from min to max, both included (the engine's generator by default).
  static std::function<int(int min, int max)> randomInclusive;

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  struct Direction {
    bool GUIEffects::*flag;
    engine::Vector2 shift;  // in screens: (-1, 0) is one screen's width to the left
  };
  static const std::vector<Direction>& Directions();
  engine::Vector2 ScreenInLocalUnits() const;
  void Rotate(float delay);
  engine::Task DestroyAfter(float seconds);
  engine::TweenOptions Options(float speed, float delay, engine::Ease ease) const;
  std::vector<engine::Graphic*> FadedGraphics() const;
  void FindElementKinds();

  engine::Vector2 startPosition_;
  bool started_ = false;
};

}  // namespace VornakMoreGames
