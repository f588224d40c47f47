/*
 * Handles choosing a shield pack, and the burst shown when a shield is spent. The toggle compares
 * its price with the current coin total and announces the choice through the game controller; no
 * coins are deducted here. The counter listens for spent shields and instantiates a random burst
 * template under itself. That burst pushes its fragments once, fades them step by step and
 * destroys its own object.
 */
#include "gameplay/view/Shields.h"

#include <utility>

#include "core/logging/Logger.h"
#include "core/registries/ConfigDatabase.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "engine/anim/Animator.h"
#include "engine/fx/Rigidbody2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIButton.h"
#include "gameplay/GameController.h"
#include "gameplay/RunSave.h"
#include "gameplay/RunServices.h"
#include "gameplay/view/ArtImage.h"

namespace gameplay {

void ShieldToggleGraphics::OnEnable() {
  toggle = GetComponent<engine::Toggle>();
  if (toggle) {
    // The toggle's value changes reach only this look (what code added before is dropped).
    toggle->onValueChanged.Clear();
    changed_.Reset();
    changed_ = toggle->onValueChanged.Subscribe([this](bool on) { ChangeGraphicsForUseButton(on); });
    // A pack the balance does not cover is refused before its group lets go of the pack chosen
    // before: the player keeps that one (and its preview) and sees the missing coins.
    toggle->maySwitchOn = [this] {
      // The price is read when the toggle asks, not when this is set, so the value worked out
      // further down applies. On a refusal the call below takes the not-enough-coins path.
      if (RunSave::GetTotalCollectedCoins() - coinValue >= 0) return true;
      ChangeGraphicsForUseButton(true);
      return false;
    };
  }
  const auto* config = core::ConfigDatabase::Instance();
  const core::ShieldCoinsConfig prices = config ? config->shieldCoinsConfig : core::ShieldCoinsConfig();
  switch (shieldValue) {
    case 1:
      coinValue = prices.smallShieldPackCoins;
      break;
    case 2:
      coinValue = prices.mediumShieldPackCoins;
      break;
    case 3:
      coinValue = prices.largeShieldPackCoins;
      break;
    default:
      // Any other shieldValue keeps the price and text it had.
      return;
  }
  if (coinsText) coinsText->SetText(std::to_string(coinValue));
  // This has to follow the configured price, which it replaces with 0 for the smallest pack.
  // adLock is tested before the call because it may be unset.
  if (shieldValue == 1 && RunServices::adLock && RunServices::adLock() == "1") {
    coinValue = 0;
    if (coinsText) coinsText->SetText("免费！");
    if (coin) coin->SetActive(false);
  }
}

void ShieldToggleGraphics::OnDestroy() {
  changed_.Reset();
  // The check captures this component, so it must not stay on a toggle that could outlive it.
  if (toggle) toggle->maySwitchOn = nullptr;
}

void ShieldToggleGraphics::ChangeGraphicsForUseButton(bool active) {
  if (switchingOff_) return;
  const int32_t coins = RunSave::GetTotalCollectedCoins();
  if (coins - coinValue >= 0) {
    // A free pack just wiggles: its looks stay as they are and no selection is raised.
    if (coinValue == 0) {
      if (shieldAnimator) shieldAnimator->SetTrigger("WiggleTrigger");
      return;
    }
    if (useButtonText) useButtonText->gameObject()->SetActive(!active);
    if (useButtonCheckGraphics) useButtonCheckGraphics->SetActive(active);
    if (active && shieldAnimator) shieldAnimator->SetTrigger("WiggleTrigger");
    const engine::Color color = active ? activeColor : normalColor;
    if (circleGraphics) {
      circleGraphics->image.tint = color;
      circleGraphics->image.art = active ? activeCircleSprite : normalCircleSprite;
    }
    if (useButtonBaseGraphics) {
      useButtonBaseGraphics->image.tint = color;
      useButtonBaseGraphics->image.art = active ? activeUseButtonSprite : normalUseButtonSprite;
    }
    // Raised for switching off as well as on, and it carries only this object, so a listener has
    // to find out the state itself.
    if (auto* game = GameController::Instance()) game->onShieldPackSelection.Raise(this);
    return;
  }
  // The popup gets the shortfall: 30 coins against a price of 50 give -20, passed as 20.
  if (active && RunServices::openNotEnoughCoinsPopup)
    RunServices::openNotEnoughCoinsPopup(std::abs(coins - coinValue));
  if (toggle) {
    // Switching the toggle off can call back into this method through onValueChanged; the flag
    // makes that nested call return at once.
    switchingOff_ = true;
    toggle->SetIsOn(false);
    switchingOff_ = false;
  }
}

void ShieldCounter::Start() {
  if (auto* game = GameController::Instance())
    shieldUsed_ = game->onShieldUsed.Subscribe([this] { OnShieldUsed(); });
}

void ShieldCounter::OnDestroy() {
  shieldUsed_.Reset();
}

void ShieldCounter::OnShieldUsed() {
  // Warns at most once per counter, whichever reason comes first, so a missing burst does not fill
  // the log with each spent shield.
  auto noBurst = [this](const std::string& why) {
    if (!std::exchange(saidNoBurst_, true)) core::Logger::LogWarning("a spent shield shows no burst: " + why);
  };
  if (shieldBreakPrefab.empty()) return noBurst("the burst list is empty");
  const std::string& name = shieldBreakPrefab[static_cast<size_t>(
      engine::Random::Range(0, static_cast<int>(shieldBreakPrefab.size())))];
  if (!engine::Templates::Has(name)) return noBurst("no template \"" + name + "\"");
  if (auto* burst = engine::Templates::Instantiate(name, gameObject())) burst->SetSiblingIndex(0);
}

void ShieldBreak::OnEnable() {
  // Emptied first so that enabling again does not list a body twice. Parts without a body are
  // skipped, so positions here can differ from those in shieldParts.
  rb2dList.clear();
  for (const auto& part : shieldParts)
    if (part)
      if (auto* body = part->GetComponent<engine::Rigidbody2D>()) rb2dList.emplace_back(body);
  StartTask(Burst());
}

engine::Task ShieldBreak::Burst() {
  // With fewer than five bodies there is no push at all and the parts only fade in place.
  if (rb2dList.size() >= 5) {
    static const engine::Vector2 kDirections[5] = {{-1, 1}, {1, 1}, {1, 0}, {1, -1}, {-1, -1}};
    for (size_t i = 0; i < 5; ++i) {
      // Each fragment draws its own strength: with a multiplier of 260, a draw of 2 pushes the {1,
      // -1} fragment by {520, -520}.
      const float m = static_cast<float>(multiplier) * static_cast<float>(engine::Random::Range(1, 3));
      if (auto* body = rb2dList[i].get()) {
        body->AddForce(kDirections[i] * m, engine::Rigidbody2D::ForceMode::Impulse);
        if (isRotating)
          body->AddTorque(static_cast<float>(engine::Random::Range(-200, 200)),
                          engine::Rigidbody2D::ForceMode::Impulse);
      }
    }
  }
  while (true) {
    // Alpha drops by 0.02 a step, so from 1 it takes about 50 steps of 0.01 seconds, half a second
    // at the soonest. It has to go below 0 to end the loop, which is why the drawn value is
    // clamped and the stored one is not.
    if (c.a < 0) {
      engine::GameObject::Destroy(gameObject());
      co_return;
    }
    c.a -= 0.02f;
    for (const auto& part : shieldParts)
      if (part) part->image.modulate = {c.r, c.g, c.b, std::max(0.0f, c.a)};
    co_await engine::Seconds(0.01);
  }
}

}  // namespace gameplay
