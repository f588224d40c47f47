#pragma once
// Each ball character's sounds for the ball's actions, and which sound and pitch answers one
// action: forward jumps walk through the character's forward-jump phrase in order, a run of
// consecutive jumps up climbs through one randomly chosen group of sounds, springs draw one at
// random. The rules are data (assets/registries/characterSounds); a character without rules
// sounds like Blob. The progress counters are shared by the whole app. Main thread.
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "audio/AudioIds.h"
#include "core/registries/CharacterId.h"
#include "engine/Component.h"
#include "gameplay/BallAction.h"

namespace audio {

using gameplay::BallAction;
using gameplay::BallActionType;

enum class SoundPlayMode : int32_t { Normal = 0, Random = 1, PingPong = 2 };

// One rule.
struct CharacterSound {
  BallActionType eventType = BallActionType::Step;
  SoundPlayMode playMode = SoundPlayMode::Normal;
  std::vector<SoundType> sound;
  bool applyPitchList = false;
  std::vector<float> pitchList;
};

// One character's rules. "Flat" lists run over the rules of one action, rule by rule.
struct CharacterSounds {
  core::CharacterId characterID = core::CharacterId::Blob;
  std::vector<CharacterSound> characterSoundList;

  std::vector<SoundType> GetAll() const;
  std::vector<SoundType> GetAllForAction(BallActionType action, SoundPlayMode playMode) const;
  std::vector<std::vector<SoundType>> GetAllGroupForAction(BallActionType action) const;
  std::vector<float> GetAllPitchForAction(BallActionType action, SoundPlayMode playMode) const;
  std::vector<std::vector<float>> GetAllPitchGroupForAction(BallActionType action) const;
  int32_t GetCount() const { return static_cast<int32_t>(characterSoundList.size()); }
  // The flag of the rule (of the action, any mode) whose sounds hold flat position `index`.
  bool IsApplyPitchList(BallActionType action, int32_t index) const;
};

struct EquivalentActionType {
  BallActionType actionType = BallActionType::Step;
  BallActionType equivalentType = BallActionType::Step;
};

class CharacterSoundsManager : public engine::Component {
 public:
  static constexpr const char* kTemplateName = "CharacterSoundsManager";
  static constexpr const char* kDataResource = "registries/characterSounds";
  // A pitch that leaves the source's own.
  static constexpr float kKeepPitch = 4;

  std::vector<CharacterSounds> characterSoundsList;
  std::vector<EquivalentActionType> equivalentActionTypes;
  std::map<BallActionType, BallActionType> equivalentActionType;

  static inline int32_t jumpUpIndex = 0;
  static inline int32_t jumpUpPitchIndex = 0;
  static inline int32_t jumpUpGroupID = 0;
  static inline int32_t jumpForwardIndex = 0;
  static inline int32_t jumpForwardPitchIndex = 0;
  static inline int32_t oldJumpBeatIndex = 0;

  // The last entry of the character with at least one rule, else the last Blob entry (logged).
  const CharacterSounds* GetSoundsEntryForCharacter(core::CharacterId characterId) const;
  std::vector<SoundType> GetAllSoundForCharacter(core::CharacterId characterId) const;
  // The sound for the action, and in `pitch` its pitch (kKeepPitch when no pitch list applies).
  std::optional<SoundType> GetSoundType(core::CharacterId characterId, BallAction action, float& pitch,
                                        SoundPlayMode playMode);
  static void ResetJumpForwardIndex() { jumpForwardIndex = jumpForwardPitchIndex = 0; }
  static void ResetJumpUpIndex() { jumpUpIndex = jumpUpPitchIndex = 0; }
  static std::optional<SoundType> GetJumpSound(SoundPlayMode playMode, const std::vector<SoundType>& sounds,
                                               int32_t& jumpIndex);
  static float GetPitchValue(SoundPlayMode playMode, const std::vector<float>& pitchList,
                             int32_t& jumpPitchIndex);

  bool ReadFrom(const nlohmann::ordered_json& data);
  // A new object with the component, filled from the packaged rules.
  static CharacterSoundsManager* Create(engine::GameObject* parent);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  const CharacterSounds* Blob() const;
};

}  // namespace audio
