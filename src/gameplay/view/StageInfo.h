#pragma once
// The stage banner of the game scene: the pack's name, the stage's number and the ordinal of the
// try, shown when a run begins (the daily challenge and the tutorials have their own lines) and
// hidden when play starts. Texts come from the localisation tables.
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace gameplay {

class StageInfo : public engine::Component {
 public:
  engine::Ref<engine::Text> packNameText;
  engine::Ref<engine::Text> stageNumberText;
  engine::Ref<engine::Text> triesText;
  engine::Ref<engine::Animator> animator;

  void ShowForStage(int32_t packNumber, int32_t stageNumber, int32_t triesNumber);
  void ShowForDaily(int32_t triesNumber);
  void ShowForTutorial(const std::string& message);
  void ShowEmpty();
  void Hide();

  // A localised text with {0} replaced (the banner's own English when the tables lack it).
  static std::string Localized(const std::string& key, const std::string& argument = "");

 protected:
  void Start() override;

 private:
  void Show(const std::string& pack, const std::string& stage, const std::string& tries);
};

}  // namespace gameplay
