/*
 * Checks which sound and pitch a character's action gets from the rule lists of
 * CharacterSoundsManager. The first three tests fill those lists by hand and mostly read the
 * answer through one helper; the last one uses the packaged rules. The manager remembers earlier
 * asks, so the order of the asks and their beat numbers matter: moving or adding one can change
 * the answers after it.
 */
#include <gtest/gtest.h>

#include "audio/CharacterSoundsManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"

namespace {

using audio::BallActionType;
using audio::CharacterSound;
using audio::CharacterSounds;
using audio::SoundPlayMode;
using audio::SoundType;
using core::CharacterId;
constexpr auto A = SoundType::JumpOver01, B = SoundType::JumpOver02, C = SoundType::JumpOver03;
constexpr auto X = SoundType::JumpUpA01, Y = SoundType::JumpUpA02, Z = SoundType::JumpUpB01;

CharacterSound Rule(BallActionType action, std::vector<SoundType> sounds, std::vector<float> pitches = {},
                    SoundPlayMode mode = SoundPlayMode::Normal) {
  // The flag is worked out before the pitches are moved away, since a braced list is evaluated
  // left to right. A rule given no pitches has it false.
  return {action, mode, std::move(sounds), !pitches.empty(), std::move(pitches)};
}

class CharacterSoundsTest : public ::testing::Test {
 protected:
  CharacterSoundsTest() {
    manager = engine::GameObject::Create("sounds")->AddComponent<audio::CharacterSoundsManager>();
    // A fixed seed makes draws from engine::Random repeat from run to run.
    engine::Random::InitState(7);
  }
  std::pair<std::optional<SoundType>, float> Ask(BallActionType action, int32_t beat,
                                                 CharacterId id = CharacterId::Blob) {
    // An out parameter: starting at 0 lets a test see what the manager wrote, even when no sound
    // is found.
    float pitch = 0;
    auto sound = manager->GetSoundType(id, {action, beat}, pitch, SoundPlayMode::Normal);
    return {sound, pitch};
  }
  // Appends and never replaces, so giving one character twice leaves two entries.
  void Give(CharacterId id, std::vector<CharacterSound> rules) {
    manager->characterSoundsList.push_back({id, rules});
  }

  // Members are built before the constructor's body runs, so the engine exists when the body
  // creates the manager's object.
  engine::Engine engine_{engine::EngineOptions{.render = false}};
  audio::CharacterSoundsManager* manager = nullptr;
};

TEST_F(CharacterSoundsTest, ForwardJumpsWalkThePhraseAndStartAgain) {
  Give(CharacterId::Blob, {Rule(BallActionType::JumpForward, {A, B, C}, {1, 1.2f, 1.5f})});
  using P = std::pair<std::optional<SoundType>, float>;
  EXPECT_EQ(Ask(BallActionType::JumpForward, 1), (P{A, 1}));
  EXPECT_EQ(Ask(BallActionType::JumpForward, 3), (P{B, 1.2f}));
  // The third ask is already back at A: of three listed sounds, C is not reached.
  EXPECT_EQ(Ask(BallActionType::JumpForward, 5), (P{A, 1}));

  manager->characterSoundsList = {{CharacterId::Blob, {Rule(BallActionType::JumpForward, {A, B}, {1, 2})}}};
  // Assigning a new list does not move the position in the phrase, so it is reset here. With two
  // sounds, beats 0, 2 and 4 then all give A.
  audio::CharacterSoundsManager::ResetJumpForwardIndex();
  for (int beat = 0; beat < 3; ++beat) EXPECT_EQ(Ask(BallActionType::JumpForward, beat * 2).first, A);
  // No sound is found, yet the pitch is still written: it goes in as 0 and comes back as 4.
  EXPECT_EQ(Ask(BallActionType::Step, 9), (P{std::nullopt, 4}));
  EXPECT_EQ(Ask(BallActionType::Slide, 9).first, std::nullopt) << "no equivalence: no sound";
}

TEST_F(CharacterSoundsTest, ConsecutiveJumpsUpClimbOneGroupAndASpringStartsItAgain) {
  Give(CharacterId::Blob, {Rule(BallActionType::JumpUp, {X, Y}), Rule(BallActionType::SpringNow, {Z}, {1.1f}),
                           Rule(BallActionType::JumpForward, {A}, {1.5f})});
  EXPECT_EQ(Ask(BallActionType::JumpUp, 10).first, X);
  EXPECT_EQ(Ask(BallActionType::JumpUp, 11).first, Y);
  EXPECT_EQ(Ask(BallActionType::JumpUp, 12).first, Y) << "the group stays on its last sound";
  // Beat 20 does not follow beat 12 directly, so the climb ends. With a single JumpUp rule the new
  // draw can only begin at X.
  EXPECT_EQ(Ask(BallActionType::JumpUp, 20).first, X) << "after a pause a group is drawn again";
  EXPECT_EQ(Ask(BallActionType::SpringNow, 21), (std::pair<std::optional<SoundType>, float>{Z, 1.1f}));
  EXPECT_EQ(Ask(BallActionType::JumpUp, 22).first, X) << "a spring sets the climb back";
  EXPECT_EQ(Ask(BallActionType::JumpForward, 30).first, A);
  // Asked only for its effect: it puts a jump up on beat 31 for beat 32 to continue.
  Ask(BallActionType::JumpUp, 31);
  EXPECT_EQ(Ask(BallActionType::JumpUp, 32).first, Y)
      << "a jump up right after a forward jump keeps climbing";
  // No rule here names Reveal, yet a sound comes back, with the pitch of the JumpForward rule.
  EXPECT_EQ(Ask(BallActionType::Reveal, 0),
            (std::pair<std::optional<SoundType>, float>{SoundType::Game_Blob_Reveal_01, 1.5f}));
}

TEST_F(CharacterSoundsTest, EntriesFallBackToBlobAndEquivalentActionsSoundAlike) {
  Give(CharacterId::Blob, {Rule(BallActionType::JumpForward, {A})});
  // An entry without rules counts as no entry: Cat falls back to Blob just as Zoe does, who was
  // given none.
  Give(CharacterId::Cat, {});
  Give(CharacterId::Dog, {Rule(BallActionType::JumpForward, {B})});
  Give(CharacterId::Dog, {Rule(BallActionType::JumpForward, {C}), Rule(BallActionType::JumpUp, {X, X})});
  // Must be filled before ReadFrom, or JumpDown would not find the JumpForward sound.
  manager->equivalentActionTypes = {{BallActionType::JumpDown, BallActionType::JumpForward}};
  manager->ReadFrom(nlohmann::ordered_json::object());  // builds the equivalence map (keeps the lists)
  EXPECT_EQ(manager->GetSoundsEntryForCharacter(CharacterId::Cat)->characterID, CharacterId::Blob);
  EXPECT_EQ(manager->GetSoundsEntryForCharacter(CharacterId::Zoe)->characterID, CharacterId::Blob);
  EXPECT_EQ(Ask(BallActionType::JumpForward, 1, CharacterId::Dog).first, C) << "the later entry wins";
  EXPECT_EQ(Ask(BallActionType::JumpDown, 5, CharacterId::Dog).first, C);
  // B is absent because the two Dog entries are not merged; the repeated X is kept.
  EXPECT_EQ(manager->GetAllSoundForCharacter(CharacterId::Dog), (std::vector<SoundType>{C, X, X}));

  CharacterSounds two{
      CharacterId::Blob,
      {Rule(BallActionType::JumpUp, {X, Y}, {1, 1}), Rule(BallActionType::JumpUp, {X, Y, Z})}};
  // The index runs across both rules in order: 0 and 1 fall in the first, which has pitches, 2 to
  // 4 in the second, which has none, and 5 and 6 lie past the end and give false.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(two.IsApplyPitchList(BallActionType::JumpUp, i), i < 2) << i;
}

TEST_F(CharacterSoundsTest, ThePackagedRulesGiveEveryCharacterItsSounds) {
  auto* packaged = audio::CharacterSoundsManager::Create(nullptr);
  ASSERT_FALSE(packaged->characterSoundsList.empty());
  for (int32_t id = 0; id < core::kCharacterIdCount; ++id) {
    const auto* entry = packaged->GetSoundsEntryForCharacter(static_cast<CharacterId>(id));
    ASSERT_NE(entry, nullptr);
    // A non-null entry could still be Blob's fallback; only the ID shows that it is the
    // character's own.
    EXPECT_EQ(entry->characterID, static_cast<CharacterId>(id)) << "every character has rules of its own";
    EXPECT_FALSE(entry->GetAllForAction(BallActionType::JumpForward, SoundPlayMode::Normal).empty());
    EXPECT_FALSE(entry->GetAllGroupForAction(BallActionType::JumpUp).empty());
  }
  float pitch = 0;
  EXPECT_EQ(packaged->GetSoundType(CharacterId::Tiger, {BallActionType::JumpForward, 1}, pitch,
                                   SoundPlayMode::Normal),
            SoundType::JumpTiger);
}

}  // namespace
