/*
 * Fills three text labels and drives one animator to show or hide the run's banner. The stage and
 * daily variants build their strings through Localized, and every variant ends in Show, which
 * rewrites all three labels, so an unused one is blanked and does not keep its last text. Labels
 * and animator are optional; a missing one is skipped.
 */
#include "gameplay/view/StageInfo.h"

#include <map>

#include "core/util/NumberToOrdinal.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "gameplay/RunServices.h"

namespace gameplay {
namespace {
std::string LanguageCode() {
  return RunServices::languageCode ? RunServices::languageCode() : "en";
}

// What the banner says when the localisation tables do not answer.
std::optional<std::string> Fallback(const std::string& key) {
  static const std::map<std::string, std::string> texts = {
      {"StageInfo.Stage", "Stage {0}"},
      {"StageInfo.Tries", "{0} try"},
      {"StageInfo.DailyChallenge", "Daily challenge"},
  };
  if (auto it = texts.find(key); it != texts.end()) return it->second;
  if (key.starts_with("Stagepack.")) return "Pack " + key.substr(10);
  if (key.starts_with("Tutorial.StageInfo.Message.")) return "Tutorial " + key.substr(27);
  return std::nullopt;
}
}  // namespace

// Asks the run's localisation hook first, then Fallback, and last uses the key itself, so an
// unknown key shows as its own name. Only the first {0} is replaced, and an empty argument simply
// removes it.
std::string StageInfo::Localized(const std::string& key, const std::string& argument) {
  std::optional<std::string> text =
      RunServices::localizedText ? RunServices::localizedText(key) : std::nullopt;
  if (!text) text = Fallback(key);
  std::string out = text.value_or(key);
  if (auto at = out.find("{0}"); at != std::string::npos) out.replace(at, 3, argument);
  return out;
}

void StageInfo::Start() {
  for (auto* t : {packNameText.get(), stageNumberText.get(), triesText.get()})
    if (t) t->SetText("");
}

void StageInfo::Show(const std::string& pack, const std::string& stage, const std::string& tries) {
  if (packNameText) packNameText->SetText(pack);
  if (stageNumberText) stageNumberText->SetText(stage);
  if (triesText) triesText->SetText(tries);
  if (animator) {
    // Hide may have switched this object off, so it is switched on before the trigger.
    animator->gameObject()->SetActive(true);
    animator->SetTrigger("show");
  }
}

// Pack numbers count from 0 here but from 1 in the keys: pack 0 asks for Stagepack.1, which
// Fallback renders as "Pack 1". The stage number is used as given.
void StageInfo::ShowForStage(int32_t packNumber, int32_t stageNumber, int32_t triesNumber) {
  Show(Localized("Stagepack." + std::to_string(packNumber + 1)),
       Localized("StageInfo.Stage", std::to_string(stageNumber)),
       Localized("StageInfo.Tries", core::NumberToOrdinal::ToOrdinal(triesNumber, LanguageCode())));
}

void StageInfo::ShowForDaily(int32_t triesNumber) {
  Show("", Localized("StageInfo.DailyChallenge"),
       Localized("StageInfo.Tries", core::NumberToOrdinal::ToOrdinal(triesNumber, LanguageCode())));
}

void StageInfo::ShowForTutorial(const std::string& message) {
  Show("", message, "");
}

void StageInfo::ShowEmpty() {
  Show("", "", "");
}

void StageInfo::Hide() {
  if (animator && animator->HasState(0, "Hidden")) {
    animator->SetTrigger("hide");
    return;
  }
  // Without the animation, the banner is simply switched off.
  if (animator)
    animator->gameObject()->SetActive(false);
  else if (gameObject())
    gameObject()->SetActive(false);
}

}  // namespace gameplay
