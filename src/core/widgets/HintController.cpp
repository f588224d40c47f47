/*
 * Loads the texts of a hint state, shows the first and lets a task step through the rest. The
 * list, the current index and the task handle are shared, so a change of texts stops the task
 * first.
 */
#include "core/widgets/HintController.h"

#include "core/language/LocalizedText.h"
#include "core/logging/Logger.h"
#include "core/registries/ConfigDatabase.h"
#include "engine/GameObject.h"

namespace core {

void HintController::Awake() {
  if (!text) text = gameObject()->GetComponent<engine::Text>();
}

void HintController::ChangeState(State newState, bool switchOn) {
  state = newState;
  const std::string name(EnumName(newState).value_or(""));
  int32_t count = 0;
  if (const auto* config = ConfigDatabase::Instance())
    for (const auto& hint : config->musicSelectHints)
      if (hint.state == newState) {
        // The first matching entry wins.
        count = hint.number;
        break;
      }
  // By now state has changed, but the earlier texts and their rotation carry on.
  if (count <= 0) {
    Logger::Log("Hiányzó tipp: " + name);
    return;
  }
  // Rotate takes a remainder by the list's size, so it must not run on while the list is rebuilt.
  StopTask(rotation_);
  hints_.clear();
  for (int32_t i = 0; i < count; ++i)
    hints_.push_back(Localized::Text("MusicSelect.Voicemaker.Hint." + name + "." + std::to_string(i)));
  if (switchOn && text) text->gameObject()->SetActive(true);
  Show(0);
  if (hints_.size() >= 2 && isActiveAndEnabled()) rotation_ = StartTask(Rotate());
}

void HintController::ShowText(const std::string& message) {
  StopTask(rotation_);
  hints_ = {message};
  Show(0);
}

void HintController::Show(int index) {
  current_ = index;
  if (text && index < static_cast<int>(hints_.size())) text->SetText(hints_[static_cast<size_t>(index)]);
}

engine::Task HintController::Rotate() {
  for (;;) {
    co_await engine::Seconds(changeTime);
    // With three hints the index runs 0, 1, 2, 0.
    Show((current_ + 1) % static_cast<int>(hints_.size()));
  }
}

void HintController::Configure(const engine::LayoutFields& fields) {
  if (auto* t = fields.Get<engine::Text>("text")) text = t;
  changeTime = fields.Float("changeTime", changeTime);
}

}  // namespace core
