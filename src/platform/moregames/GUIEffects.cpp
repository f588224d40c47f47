/*
 * Plays entrance effects on an interface element when it starts, and matching exit effects when it
 * is dismissed. Start records the resting position, settles the settings and launches move, scale
 * and spin tweens; DismissNow launches their counterparts relative to the same position. The fade
 * is no tween: FixedUpdate changes the alpha step by step, and FadeOut reverses it by setting
 * fadeCompleted. DismissObjects passes a dismissal on to the listed objects.
 */
#include "platform/moregames/GUIEffects.h"

#include "engine/EngineLog.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIButton.h"

namespace VornakMoreGames {
using engine::Ease;
using engine::Tween;
using engine::Vector2;

// Range leaves out its upper bound, hence the + 1: a draw of (1, 8) asks for Range(1, 9) and
// yields 1 to 8. Being a variable, it can be replaced to make the draws predictable.
std::function<int(int, int)> GUIEffects::randomInclusive = [](int min, int max) {
  return engine::Random::Range(min, max + 1);
};

// Pairs each move flag with the side it stands for, in screen sizes. Entrance, dismissal and the
// reset for random mode all walk this one table, so a new direction needs its row here.
const std::vector<GUIEffects::Direction>& GUIEffects::Directions() {
  // The order the entrance applies them in.
  static const std::vector<Direction> directions = {
      {&GUIEffects::isMoveFromBottom, {0, -1}},      {&GUIEffects::isMoveFromLeft, {-1, 0}},
      {&GUIEffects::isMoveFromRight, {1, 0}},        {&GUIEffects::isMoveFromTop, {0, 1}},
      {&GUIEffects::isMoveFromTopRight, {1, 1}},     {&GUIEffects::isMoveFromTopLeft, {-1, 1}},
      {&GUIEffects::isMoveFromBottomRight, {1, -1}}, {&GUIEffects::isMoveFromBottomLeft, {-1, -1}},
  };
  return directions;
}

Vector2 GUIEffects::ScreenInLocalUnits() const {
  const Vector2 screen(static_cast<float>(engine::Screen::width()),
                       static_cast<float>(engine::Screen::height()));
  const engine::Canvas* canvas = engine::Canvas::Of(gameObject());
  // Pixels become the canvas's local units: 1080 pixels at scale 2 are 540 units. Without a
  // canvas, or with a scale of 0, a pixel counts as one unit, which also avoids a division by
  // zero.
  const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1;
  return screen / scale;
}

engine::TweenOptions GUIEffects::Options(float speed, float delay, Ease ease) const {
  engine::TweenOptions options;
  // Speed divides the base time, so 2 halves it; 0 or less counts as 1.
  options.time = kBaseSeconds / (speed > 0 ? speed : 1);
  options.delay = delay;
  options.ease = ease;
  options.isLocal = true;
  options.ignoreTimeScale = ignoreTimeScale;
  return options;
}

void GUIEffects::FindElementKinds() {
  engine::GameObject* o = gameObject();
  const bool button = o->GetComponent<engine::UIButton>(), image = o->GetComponent<engine::Image>();
  const bool inputField = o->GetComponent<engine::InputField>();
  isButton = button && image;
  isText = o->GetComponent<engine::Text>();
  // No scroll bar exists among the engine's controls, so an element is never one.
  isScrollBar = false;
  // What is left once buttons, input fields and panels are ruled out, since those carry an Image
  // as well.
  isImage = image && !button && !inputField && !isPanel;
  isRawImage = o->GetComponent<engine::RawImage>();
  isSlider = o->GetComponent<engine::Slider>();
  isToggle = o->GetComponent<engine::Toggle>();
  isInputField = inputField && image;
}

void GUIEffects::Start() {
  started_ = true;
  // Must be read before any MoveFrom shifts the element, because both entrance and exit are
  // measured from this resting place.
  startPosition_ = transform().localPosition();
  // 1. The fade's change per fixed step.
  tempFadeAlpha = fadeStartValue;
  // The divisor is the fade's length in fixed steps. A fade from 0 to 1 that lasts 1 s at 50 steps
  // a second would change by 0.02 a step.
  tempFadeAlphaAddition =
      (fadeEndValue - fadeStartValue) / ((kBaseSeconds / fadeSpeed) * kFixedStepsPerSecond);
  // 2. What the element is.
  FindElementKinds();
  // 3. Shared settings.
  if (isCommonParams) {
    // The move, scale and spin tweens below read these values, so the override has to come before
    // they are launched.
    fadeSpeed = positionEffectSpeed = scaleEffectSpeed = rotationSpeed = commonSpeed;
    fadeDelay = positionEffectDelay = scaleEffectDelay = rotationDelay = commonStartDelay;
    fadeDismissDelay = positionEffectDismissDelay = scaleEffectDismissDelay = rotationDismissDelay =
        commonDismissDelay;
    isBounceBackPosition = isBounceBackScaleEffect = isBounceBackRotation = commonBounceBack;
  }
  // 4. Random mode draws its own effects.
  if (isRandom) ApplyRandomEffects();
  // 5. Fly in.
  const Vector2 screen = ScreenInLocalUnits();
  // The element starts a full screen away from its resting place and flies back to it. On a screen
  // of 540 x 960 units, the top right direction starts at an offset of (540, 960).
  for (const Direction& d : Directions())
    if (this->*d.flag)
      Tween::MoveFrom(gameObject(), startPosition_ + Vector2(d.shift.x * screen.x, d.shift.y * screen.y),
                      Options(positionEffectSpeed, positionEffectDelay,
                              isBounceBackPosition ? Ease::Spring : Ease::ExpoOut));
  // 6. Pop up, or shrink into place.
  const auto scaleOptions =
      Options(scaleEffectSpeed, scaleEffectDelay, isBounceBackScaleEffect ? Ease::Spring : Ease::ExpoOut);
  if (isPopUp) Tween::ScaleFrom(gameObject(), {popUpStartValue, popUpStartValue}, scaleOptions);
  if (isReversePopUp)
    Tween::ScaleFrom(gameObject(), {reversePopUpStartValue, reversePopUpStartValue}, scaleOptions);
  // 7. Spin.
  if (isRotation) {
    // The first axis set wins, in the order X, Y, Z. With none set, the element turns about all
    // three and an error is logged.
    const auto flips = static_cast<float>(flipsPerRotation);
    if (axisX)
      rotationVector = {flips, 0, 0};
    else if (axisY)
      rotationVector = {0, flips, 0};
    else if (axisZ)
      rotationVector = {0, 0, flips};
    else {
      rotationVector = {flips, flips, flips};
      engine::EngineLog::Error(kNoAxisError);
    }
    Rotate(rotationDelay);
  }
}

void GUIEffects::Rotate(float delay) {
  auto options = Options(rotationSpeed, delay, isBounceBackRotation ? Ease::Spring : Ease::Linear);
  engine::Ref<GUIEffects> self(this);
  // The mode is captured when a spin starts, so a change of isContinuosRotation during a spin
  // counts only from the next one. The reference lets the callback do nothing once the component
  // is gone.
  const bool continuous = isContinuosRotation;
  options.onComplete = [self, continuous] {
    if (auto* effects = self.get())
      continuous ? effects->WaitAndRotateContinuos() : effects->WaitAndRotateNonContinuos();
  };
  Tween::RotateBy(gameObject(), rotationVector, options);
}

void GUIEffects::WaitAndRotateNonContinuos() {
  // Counts finished spins. With numberOfRotations at 3 the count goes 1, 2, 3 and stops there; the
  // first spin comes from Start, so 0 and 1 both give a single spin.
  ++tempNumberOfRotations;
  if (tempNumberOfRotations >= numberOfRotations) return;
  Rotate(delayBetweenTwoRotation);
  engine::EngineLog::Info("GUIEffects: spin " + std::to_string(tempNumberOfRotations + 1) + " of " +
                          std::to_string(numberOfRotations));
}

void GUIEffects::WaitAndRotateContinuos() {
  Rotate(delayBetweenTwoRotation);
}

void GUIEffects::ApplyRandomEffects() {
  // Effects chosen by hand are cleared first, then a move, a scale effect and a spin are set, in
  // that order. None of the three calls turns the fade back on, so random mode runs without it.
  isFade = false;
  for (const Direction& d : Directions()) this->*d.flag = false;
  isPopUp = isReversePopUp = isRotation = false;
  ApplyMe(2);
  ApplyMe(3);
  ApplyMe(4);
}

void GUIEffects::ApplyMe(int temp) {
  switch (temp) {
    case 2:
      ApplyMoveForRandom();
      break;
    case 3:
      ApplyScaleForRandom();
      break;
    case 4:
      ApplyRotationForRandom();
      break;
    default:
      break;
  }
}

void GUIEffects::ApplyMoveForRandom() {
  // The draw's order: 1 Bottom ... 8 TopRight.
  static constexpr bool GUIEffects::*kByDraw[] = {
      &GUIEffects::isMoveFromBottom,  &GUIEffects::isMoveFromLeft,       &GUIEffects::isMoveFromRight,
      &GUIEffects::isMoveFromTop,     &GUIEffects::isMoveFromBottomLeft, &GUIEffects::isMoveFromBottomRight,
      &GUIEffects::isMoveFromTopLeft, &GUIEffects::isMoveFromTopRight};
  const int draw = randomInclusive(1, 8);
  // Draw 1 picks index 0, from the bottom. The check guards the array against a replaced
  // randomInclusive; a draw outside 1 to 8 means no move.
  if (draw >= 1 && draw <= 8) this->*kByDraw[draw - 1] = true;
}

void GUIEffects::ApplyScaleForRandom() {
  (randomInclusive(1, 2) == 1 ? isPopUp : isReversePopUp) = true;
}

void GUIEffects::ApplyRotationForRandom() {
  isRotation = true;
  switch (randomInclusive(1, 3)) {
    case 1:
      axisX = true;
      break;
    case 2:
      axisY = true;
      break;
    // Takes a draw of 3, and also anything unexpected, so an axis is set in every case.
    default:
      axisZ = true;
      break;
  }
}

void GUIEffects::ApplyFadeForRandom() {
  isFade = true;
}

std::vector<engine::Graphic*> GUIEffects::FadedGraphics() const {
  std::vector<engine::Graphic*> out;
  engine::GameObject* o = gameObject();
  // Picks the components derived from Graphic. It runs on the element itself and, for composite
  // controls, on their direct children; the flags tested below come from FindElementKinds.
  const auto add = [&out](engine::GameObject* from) {
    for (const auto& c : from->components())
      if (auto* g = dynamic_cast<engine::Graphic*>(c.get())) out.push_back(g);
  };
  add(o);
  // A slider, toggle or input field fades the pictures and texts it is made of.
  if (isSlider || isToggle || isInputField)
    for (const auto& child : o->children()) add(child.get());
  return out;
}

void GUIEffects::FixedUpdate() {
  tempFadeFrames += 1;
  // The delay is compared in fixed steps, counted from the first FixedUpdate even while isFade is
  // off.
  if (!isFade || tempFadeFrames < fadeDelay * kFixedStepsPerSecond) return;
  // The alpha is applied before it is changed, so the first visible step shows fadeStartValue
  // itself.
  for (engine::Graphic* g : FadedGraphics()) g->SetAlpha(tempFadeAlpha);
  if (!fadeCompleted) {
    if (tempFadeAlpha <= fadeEndValue) tempFadeAlpha += tempFadeAlphaAddition;
  } else if (tempFadeAlpha >= fadeStartValue) {
    tempFadeAlpha -= tempFadeAlphaAddition;
  }
}

engine::Task GUIEffects::FadeOut() {
  co_await engine::Seconds(fadeDismissDelay);
  // Only turns the direction round; FixedUpdate then lowers the alpha by the same step that raised
  // it.
  fadeCompleted = true;
}

engine::Task GUIEffects::DestroyAfter(float seconds) {
  co_await engine::Seconds(seconds);
  DestroyMe();
}

void GUIEffects::DestroyMe() {
  if (isDestroyOnDismiss) engine::GameObject::Destroy(gameObject());
}

void GUIEffects::DismissNow() {
  // Before Start no resting place is recorded, so the current one is taken. Afterwards the
  // recorded one is kept, because the element may be in the middle of a tween.
  if (!started_) startPosition_ = transform().localPosition();
  if (isFade) {
    StartTask(FadeOut());
    // Delay plus fade length, so the element outlives its fade: 0.5 s and 1 s make 1.5 s.
    const float after = fadeDismissDelay + kBaseSeconds / fadeSpeed;
    StartTask(DestroyAfter(after));
  }
  const Vector2 screen = ScreenInLocalUnits();
  // The exit uses the entrance's offsets, so an element that came from the left leaves to the
  // left.
  for (const Direction& d : Directions())
    if (this->*d.flag)
      Tween::MoveTo(gameObject(), startPosition_ + Vector2(d.shift.x * screen.x, d.shift.y * screen.y),
                    Options(positionEffectSpeed, positionEffectDismissDelay,
                            isBounceBackPosition ? Ease::BackInOut : Ease::ExpoOut));
  const auto scaleOptions = Options(scaleEffectSpeed, scaleEffectDismissDelay,
                                    isBounceBackScaleEffect ? Ease::Spring : Ease::ExpoOut);
  if (isPopUp) Tween::ScaleTo(gameObject(), {popUpStartValue, popUpStartValue}, scaleOptions);
  if (isReversePopUp)
    Tween::ScaleTo(gameObject(), {reversePopUpStartValue, reversePopUpStartValue}, scaleOptions);
  // The count of finished spins is not reset. In counted mode, a dismissal after 3 of 3 spins adds
  // one more and stops, as 4 is not below 3.
  if (isRotation) Rotate(rotationDismissDelay);
}

void GUIEffects::DismissObjects() {
  // Entries whose object is gone or has no GUIEffects are passed over.
  for (auto& object : dismissOnClick)
    if (auto* o = object.get())
      if (auto* effects = o->GetComponent<GUIEffects>()) effects->DismissNow();
}

}  // namespace VornakMoreGames
