// The hint line: a state shows the first of its texts, steps through them only when it has two or
// more, and a state without texts is logged and leaves the line as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/logging/DebugMode.h"
#include "core/registries/ConfigDatabase.h"
#include "core/widgets/HintController.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"

namespace {

using core::HintState;

std::string Hint(const char* state, int i) {
  return engine::Localization::GetText(std::string("MusicSelect.Voicemaker.Hint.") + state + "." +
                                       std::to_string(i));
}

class HintControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Localization::Reset();
    engine::Localization::ChangeLanguage("en");
    // The counts of the shipped tuning's keys, but for SelectOwnedMusic, given none.
    auto* config = engine::GameObject::Create("Config")->AddComponent<core::ConfigDatabase>();
    config->musicSelectHints = {{HintState::Default, 3},
                                {HintState::SelectLockedMusic, 2},
                                {HintState::RecordVoice, 1},
                                {HintState::SelectOwnedMusic, 0}};
    config->Register();
    auto* line = engine::GameObject::Create("Hint");
    line->AddComponent<engine::Text>();
    hint_ = line->AddComponent<core::HintController>();
    hint_->changeTime = 0.5f;
    wasLogging_ = Ulvat::DebugMode::activeLog();
    Ulvat::DebugMode::SetIsLog(true);
    previousSink_ = engine::EngineLog::SetSink(
        [this](engine::LogLevel, const std::string& line) { log_.push_back(line); });
  }
  void TearDown() override {
    engine::EngineLog::SetSink(previousSink_);
    Ulvat::DebugMode::SetIsLog(wasLogging_);
    engine::Localization::Reset();
  }
  // Steps until `seconds` of game time have passed since now.
  void Wait(double seconds) {
    const double until = engine::Time::time() + seconds;
    while (engine::Time::time() < until) engine_.Step();
  }
  std::string Shown() const { return hint_->text->text(); }

  engine::Engine engine_{engine::EngineOptions{.render = false}};
  core::HintController* hint_ = nullptr;
  std::vector<std::string> log_;
  engine::EngineLog::Sink previousSink_;
  bool wasLogging_ = false;
};

TEST_F(HintControllerTest, AStateShowsItsFirstTextAndStepsRoundOnlyWithTwoOrMore) {
  struct Case {
    HintState state;
    const char* name;
    int count;
  };
  for (const Case& c :
       {Case{HintState::Default, "Default", 3}, Case{HintState::SelectLockedMusic, "SelectLockedMusic", 2},
        Case{HintState::RecordVoice, "RecordVoice", 1}}) {
    SCOPED_TRACE(c.name);
    hint_->ChangeState(c.state, true);
    EXPECT_EQ(hint_->state, c.state);
    ASSERT_EQ(hint_->hints().size(), static_cast<size_t>(c.count));
    EXPECT_EQ(Shown(), Hint(c.name, 0));
    // Half-way between changes, over two full rounds: text i % count at period i.
    Wait(0.25);
    for (int period = 1; period <= 2 * c.count; ++period) {
      Wait(0.5);
      EXPECT_EQ(Shown(), Hint(c.name, c.count >= 2 ? period % c.count : 0)) << "period " << period;
    }
  }
  // The texts differ, so the rotation above is seen, not assumed.
  EXPECT_NE(Hint("Default", 0), Hint("Default", 1));
}

TEST_F(HintControllerTest, ANewStateReplacesTheRotationAndAStateWithoutTextsLeavesTheLine) {
  hint_->ChangeState(HintState::Default, true);
  Wait(0.75);
  ASSERT_EQ(Shown(), Hint("Default", 1));
  // One text: the earlier rotation stops with the change.
  hint_->ChangeState(HintState::RecordVoice, true);
  EXPECT_EQ(Shown(), Hint("RecordVoice", 0));
  Wait(2);
  EXPECT_EQ(Shown(), Hint("RecordVoice", 0));
  // Two texts after a rotation: the new state starts at its first text and its own timing.
  hint_->ChangeState(HintState::Default, true);
  Wait(0.3);
  hint_->ChangeState(HintState::SelectLockedMusic, true);
  EXPECT_EQ(Shown(), Hint("SelectLockedMusic", 0));
  Wait(0.3);
  EXPECT_EQ(Shown(), Hint("SelectLockedMusic", 0)) << "the old period's change must not fire";
  Wait(0.4);
  EXPECT_EQ(Shown(), Hint("SelectLockedMusic", 1));

  // Zero texts and no entry at all: logged by name, the state kept, the line unchanged.
  hint_->ChangeState(HintState::RecordVoice, true);
  for (const auto& [state, name] : {std::pair{HintState::SelectOwnedMusic, "SelectOwnedMusic"},
                                    std::pair{HintState::SelectEmptyVoice, "SelectEmptyVoice"}}) {
    SCOPED_TRACE(name);
    log_.clear();
    hint_->ChangeState(state, true);
    EXPECT_EQ(hint_->state, state);
    EXPECT_EQ(Shown(), Hint("RecordVoice", 0));
    EXPECT_NE(std::find(log_.begin(), log_.end(), std::string("Hiányzó tipp: ") + name), log_.end());
  }
}

TEST_F(HintControllerTest, SwitchingOnShowsAHiddenLine) {
  hint_->gameObject()->SetActive(false);
  hint_->ChangeState(HintState::RecordVoice, false);
  EXPECT_FALSE(hint_->gameObject()->activeSelf());
  hint_->ChangeState(HintState::SelectLockedMusic, true);
  EXPECT_TRUE(hint_->gameObject()->activeSelf());
  EXPECT_EQ(Shown(), Hint("SelectLockedMusic", 0));
  Wait(0.75);
  EXPECT_EQ(Shown(), Hint("SelectLockedMusic", 1)) << "a line shown by the change rotates";
  // A caller's own message holds the line until the next state change.
  hint_->ShowText("no microphone");
  Wait(1.5);
  EXPECT_EQ(Shown(), "no microphone");
  hint_->ChangeState(HintState::Default, true);
  EXPECT_EQ(Shown(), Hint("Default", 0));
}

}  // namespace
