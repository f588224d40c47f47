/*
 * Runs a character preview: a task blinks the face at random intervals, a delayed task announces
 * the character and starts its appearance, and setters change its looks. The id stored by
 * SetBallSprite is what both events carry. Initialize comes before subscribing to
 * onCreatedCharacter, because it clears that event.
 */
#include "gameplay/view/SampleCharacter.h"

#include "core/registries/Database.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/anim/Animator.h"
#include "gameplay/view/ArtImage.h"
#include "gameplay/view/BallSpriteAnimation.h"
#include "gameplay/view/FaceImage.h"

namespace gameplay {

void SampleCharacter::Initialize() {
  // Stopping the tasks first keeps a repeated set-up from running two blink loops, and also
  // cancels a begin animation still waiting out its delay.
  StopAllTasks();
  StartBlink();
  if (splash) splash->SetActive(false);
  onCreatedCharacter.Clear();
}

void SampleCharacter::StartBlink() {
  if (isActiveAndEnabled()) StartTask(BlinkLoop());
}

engine::Task SampleCharacter::BlinkLoop() {
  co_await engine::Frames(1);
  while (true) {
    if (ballSpriteAnimation) ballSpriteAnimation->Blink();
    co_await engine::Seconds(engine::Random::Range(1.0f, 3.0f));
  }
}

void SampleCharacter::SetAlpha(float a) {
  if (ballSpriteAnimation && ballSpriteAnimation->baseImage)
    ballSpriteAnimation->baseImage->color = {1, 1, 1, a};
}

void SampleCharacter::SetCapColor(bool myCharacter, bool selectedIsGame) {
  const auto* db = core::Database::Instance();
  // selectedIsGame wins over myCharacter: with both true the colour is TileMedium.
  const core::ColorType type = selectedIsGame ? core::ColorType::TileMedium
                               : myCharacter  ? core::ColorType::TileEasy
                                              : core::ColorType::TileNeutral;
  const engine::Color c = db ? db->GetColor(type) : engine::Color::White();
  if (cap) cap->image.tint = c;
  if (glow) glow->image.tint = c;
}

void SampleCharacter::SetBallSprite(const std::string& spriteName, core::CharacterId characterId) {
  if (ballSpriteAnimation) ballSpriteAnimation->Initialize(spriteName);
  id = characterId;
}

void SampleCharacter::Selected(bool value) {
  if (selectedEffect) selectedEffect->SetActive(value);
}

void SampleCharacter::StartBeginAnimation(float delay) {
  if (isActiveAndEnabled()) StartTask(BeginAnimation(delay));
}

engine::Task SampleCharacter::BeginAnimation(float delay) {
  co_await engine::Seconds(delay);
  // The id is read after the delay, so a character set during the wait is the one announced.
  onCreatedCharacter.Raise(id);
  if (ballAnimator) ballAnimator->SetTrigger("appear");
}

void SampleCharacter::StartEndAnimation(bool kill) {
  // Without an animator nothing happens here, so the splash stays off even for a kill.
  if (!ballAnimator) return;
  if (!kill) {
    ballAnimator->Play("Character Selection Shrink");
    return;
  }
  if (splash) splash->SetActive(true);
  ballAnimator->Play("Start");
}

void SampleCharacter::OnSelect() {
  onSelected.Raise(id);
}

}  // namespace gameplay
