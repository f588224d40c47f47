#pragma once
// Small display pieces of the in-game display and of menus:
// - BigPercent: the run's large percentage behind the course, grown and shrunk by its
//   animator's bool "Open";
// - DailyProgressPercent: a percentage text, rounded to the nearest whole number (halves to
//   even) and coloured by the caller;
// - CoinDisplay: a coin text;
// - IngameMenuButton: a button shown and hidden by cross-fading to "Show" and "Hide";
// - Subbuttons: a fold-out group whose buttons work only while it is open;
// - ObjectSpawner: makes one template as its child when created;
// - TutorialMessage: the tutorial's objective text.
//
// Layout entries: "BigPercent" ("animator"), "DailyProgressPercent" ("percentageText"),
// "CoinDisplay", "IngameMenuButton" ("animator", "particles"), "Subbuttons" ("animator",
// "objectsToHide"), "ObjectSpawner" ("prefabToInstantiate", "localPosition", "localScale"),
// "TutorialMessage" ("message").
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Layouts.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/anim/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIButton.h"

namespace screens {

class BigPercent : public engine::Component {
 public:
  engine::Ref<engine::Animator> animator;
  void ScaleUp();
  void ScaleDown();
  // The text that shows the percentage (on this object or below it).
  engine::Text* Label() const;
  void Configure(const engine::LayoutFields& fields);

 protected:
  void OnEnable() override;

 private:
  engine::Animator* Find();
};

class DailyProgressPercent : public engine::Component {
 public:
  engine::Ref<engine::Text> percentageText;
  void SetProgress(float progress);
  void SetProgress(int32_t tileIndex, int32_t levelLenght);
  void SetColor(engine::Color color);
  const std::string& text() const;
  // round(value), halves to even, followed by "%"; below 100 never "100%".
  static std::string PercentText(double value);
  void Configure(const engine::LayoutFields& fields);
};

class CoinDisplay : public engine::Component {
 public:
  engine::Ref<engine::Text> t;
  void SetText(const std::string& txt);

 protected:
  void Awake() override;
};

class IngameMenuButton : public engine::Component {
 public:
  static constexpr const char* ShowState = "Show";
  static constexpr const char* HideState = "Hide";
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::ParticleSystem> particles;
  void Show();
  void Hide();
  void Configure(const engine::LayoutFields& fields);
};

class Subbuttons : public engine::Component {
 public:
  static constexpr const char* OpenParameter = "Open";
  engine::Ref<engine::Animator> animator;
  std::vector<engine::Ref<engine::UIButton>> objectsToHide;
  bool opened = false;
  void Open();
  void Close();
  void Toggle();
  void Reset();
  bool IsOpened() const { return opened; }
  void Configure(const engine::LayoutFields& fields);

 private:
  void SetButtons(bool enabled);
};

class ObjectSpawner : public engine::Component {
 public:
  std::string prefabToInstantiate;
  engine::Vector2 localPosition;
  engine::Vector2 localScale{1, 1};
  void Configure(const engine::LayoutFields& fields);

 protected:
  void Awake() override;
};

class TutorialMessage : public engine::Component {
 public:
  engine::Ref<engine::Text> message;
  void Configure(const engine::LayoutFields& fields);
};

}  // namespace screens
