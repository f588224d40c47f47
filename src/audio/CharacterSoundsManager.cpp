/*
 * Loads the character sound rules and answers a ball action with a sound and a pitch. ReadFrom
 * fills the rule lists and the equivalence map; GetSoundType then maps the action, finds the
 * character's entry or Blob's, and flattens or groups its rules to pick from them. Progress lives
 * in static counters shared between managers, so GetSoundType changes state and the order of its
 * calls matters. OnEnable rewinds the forward-jump counters and the remembered beat.
 */
#include "audio/CharacterSoundsManager.h"

#include "core/logging/Logger.h"
#include "core/registries/RegistryJson.h"
#include "engine/EngineLog.h"
#include "engine/GameObject.h"
#include "engine/Random.h"

namespace audio {
namespace {
// Joins the lists of matching rules in rule order, which gives each item a flat position: rules
// with two and three sounds yield positions 0-1 and 2-4. Without a mode, rules of every mode
// match.
template <class T, class Pick>
std::vector<T> Flat(const std::vector<CharacterSound>& rules, BallActionType action,
                    std::optional<SoundPlayMode> mode, Pick pick) {
  std::vector<T> out;
  for (const auto& rule : rules) {
    if (rule.eventType != action || (mode && rule.playMode != *mode)) continue;
    const auto& items = pick(rule);
    out.insert(out.end(), items.begin(), items.end());
  }
  return out;
}
const std::vector<SoundType>& Sounds(const CharacterSound& r) {
  return r.sound;
}
const std::vector<float>& Pitches(const CharacterSound& r) {
  return r.pitchList;
}

// Tries the numeric values from 0 to FallDown, so an action numbered beyond FallDown would not be
// found.
std::optional<BallActionType> ActionFromName(std::string_view name) {
  for (int32_t v = 0; v <= static_cast<int32_t>(BallActionType::FallDown); ++v)
    if (gameplay::BallActionTypeName(static_cast<BallActionType>(v)) == name)
      return static_cast<BallActionType>(v);
  return std::nullopt;
}
std::optional<SoundPlayMode> ModeFromName(std::string_view name) {
  if (name == "Normal") return SoundPlayMode::Normal;
  if (name == "Random") return SoundPlayMode::Random;
  if (name == "PingPong") return SoundPlayMode::PingPong;
  return std::nullopt;
}
std::optional<SoundType> SoundFromName(std::string_view name) {
  return core::EnumFromName<SoundType>(name);
}
}  // namespace

// ---- one character ----

std::vector<SoundType> CharacterSounds::GetAll() const {
  std::vector<SoundType> out;
  for (const auto& rule : characterSoundList) out.insert(out.end(), rule.sound.begin(), rule.sound.end());
  return out;
}
std::vector<SoundType> CharacterSounds::GetAllForAction(BallActionType action, SoundPlayMode playMode) const {
  return Flat<SoundType>(characterSoundList, action, playMode, Sounds);
}
// Keeps each rule's sounds apart as one group, whatever its mode. Rules without sounds are
// dropped, so a group drawn from the result has something to play.
std::vector<std::vector<SoundType>> CharacterSounds::GetAllGroupForAction(BallActionType action) const {
  std::vector<std::vector<SoundType>> out;
  for (const auto& rule : characterSoundList)
    if (rule.eventType == action && !rule.sound.empty()) out.push_back(rule.sound);
  return out;
}
std::vector<float> CharacterSounds::GetAllPitchForAction(BallActionType action,
                                                         SoundPlayMode playMode) const {
  return Flat<float>(characterSoundList, action, playMode, Pitches);
}
// Rules without pitches are skipped, so a position here need not match the one in
// GetAllGroupForAction.
std::vector<std::vector<float>> CharacterSounds::GetAllPitchGroupForAction(BallActionType action) const {
  std::vector<std::vector<float>> out;
  for (const auto& rule : characterSoundList)
    if (rule.eventType == action && !rule.pitchList.empty()) out.push_back(rule.pitchList);
  return out;
}
// Walks the action's rules, moving start past each one's sounds. With rules of two and three
// sounds, index 3 misses 0-1, start becomes 2, and the second rule (2-4) answers. A negative index
// or one past the end gives false.
bool CharacterSounds::IsApplyPitchList(BallActionType action, int32_t index) const {
  int32_t start = 0;
  for (const auto& rule : characterSoundList) {
    if (rule.eventType != action) continue;
    const auto count = static_cast<int32_t>(rule.sound.size());
    if (start <= index && index < start + count) return rule.applyPitchList;
    start += count;
  }
  return false;
}

// ---- the manager ----

void CharacterSoundsManager::Awake() {
  // Cleared first because this runs again after ReadFrom; for an action listed twice, the later
  // pair wins.
  equivalentActionType.clear();
  for (const auto& pair : equivalentActionTypes) equivalentActionType[pair.actionType] = pair.equivalentType;
}

// The counters are static and outlive the component, so they are rewound here. With the beat at
// -1, a first jump at beat 5 that goes up counts as a gap (0 < 5) and draws a new group.
void CharacterSoundsManager::OnEnable() {
  jumpForwardIndex = 0;
  jumpForwardPitchIndex = 0;
  jumpUpGroupID = 0;
  oldJumpBeatIndex = -1;
}

const CharacterSounds* CharacterSoundsManager::Blob() const {
  const CharacterSounds* blob = nullptr;
  for (const auto& entry : characterSoundsList)
    if (entry.characterID == core::CharacterId::Blob) blob = &entry;
  return blob;
}

// Weighs just the last entry with this id: if that one has no rules, an earlier duplicate is not
// tried and Blob answers. Null when Blob has no entry either, so callers must check.
const CharacterSounds* CharacterSoundsManager::GetSoundsEntryForCharacter(
    core::CharacterId characterId) const {
  const CharacterSounds* candidate = nullptr;
  for (const auto& entry : characterSoundsList)
    if (entry.characterID == characterId) candidate = &entry;
  if (candidate && candidate->GetCount() > 0) return candidate;
  core::Logger::LogWarning("A következő karakternek nincsenek hangjai: " +
                           std::string(core::CharacterIdName(characterId)));
  return Blob();
}

std::vector<SoundType> CharacterSoundsManager::GetAllSoundForCharacter(core::CharacterId characterId) const {
  const auto* entry = GetSoundsEntryForCharacter(characterId);
  return entry ? entry->GetAll() : std::vector<SoundType>{};
}

std::optional<SoundType> CharacterSoundsManager::GetJumpSound(SoundPlayMode playMode,
                                                              const std::vector<SoundType>& sounds,
                                                              int32_t& jumpIndex) {
  if (sounds.empty()) return std::nullopt;
  const auto last = static_cast<int32_t>(sounds.size()) - 1;
  switch (playMode) {
    case SoundPlayMode::Normal: {
      // The counter may come from a longer list: 5 on a list of three becomes 2. Normal mode then
      // stops advancing at the last sound and repeats it.
      if (jumpIndex >= last + 1) jumpIndex = last;
      if (jumpIndex < 0) jumpIndex = 0;
      const SoundType sound = sounds[static_cast<size_t>(jumpIndex)];
      if (jumpIndex != last) ++jumpIndex;
      return sound;
    }
    case SoundPlayMode::Random:
      return sounds[static_cast<size_t>(engine::Random::Range(0, last + 1))];
    case SoundPlayMode::PingPong:
      return std::nullopt;
  }
  return std::nullopt;
}

float CharacterSoundsManager::GetPitchValue(SoundPlayMode playMode, const std::vector<float>& pitchList,
                                            int32_t& jumpPitchIndex) {
  if (pitchList.empty()) return kKeepPitch;
  const auto last = static_cast<int32_t>(pitchList.size()) - 1;
  switch (playMode) {
    case SoundPlayMode::Normal: {
      if (jumpPitchIndex >= last + 1) jumpPitchIndex = last;
      if (jumpPitchIndex < 0) jumpPitchIndex = 0;
      const float pitch = pitchList[static_cast<size_t>(jumpPitchIndex)];
      // May step one past the end; the clamp above brings it back on the next call, so three
      // pitches play as 0, 1, 2, 2.
      jumpPitchIndex = jumpPitchIndex + 1;
      return pitch;
    }
    case SoundPlayMode::Random:
      return pitchList[static_cast<size_t>(engine::Random::Range(0, last + 1))];
    case SoundPlayMode::PingPong:
      return 0;
  }
  return kKeepPitch;
}

std::optional<SoundType> CharacterSoundsManager::GetSoundType(core::CharacterId characterId,
                                                              BallAction action, float& pitch,
                                                              SoundPlayMode playMode) {
  // Calls itself with the mapped action, so chains of equivalents resolve too; the data must end
  // each chain in an action without an equivalent.
  if (auto it = equivalentActionType.find(action.action); it != equivalentActionType.end())
    return GetSoundType(characterId, BallAction(it->second, action.beatIndex), pitch, playMode);
  const CharacterSounds* entry = GetSoundsEntryForCharacter(characterId);
  // Set before the early returns, so the caller gets a usable pitch even when no sound is found.
  pitch = kKeepPitch;
  if (!entry) return std::nullopt;
  const CharacterSounds* blob = Blob();
  switch (action.action) {
    case BallActionType::JumpForward: {
      // Also read by the JumpUp case: a jump up on the very next beat continues the current group.
      oldJumpBeatIndex = action.beatIndex;
      auto sounds = entry->GetAllForAction(BallActionType::JumpForward, playMode);
      const auto pitches = entry->GetAllPitchForAction(BallActionType::JumpForward, playMode);
      const auto n = static_cast<int32_t>(std::max(sounds.size(), pitches.size()));
      // Runs before pitch and sound are picked, so both restart together.
      if (jumpForwardPitchIndex >= n - 1 || jumpForwardIndex >= n - 1) ResetJumpForwardIndex();
      if (entry->IsApplyPitchList(BallActionType::JumpForward, jumpForwardIndex))
        pitch = GetPitchValue(playMode, pitches, jumpForwardPitchIndex);
      // The pitch is already settled from the character's own rules; Blob lends just the sounds.
      if (sounds.empty() && blob) sounds = blob->GetAllForAction(BallActionType::JumpForward, playMode);
      return GetJumpSound(playMode, sounds, jumpForwardIndex);
    }
    case BallActionType::JumpUp: {
      auto groups = entry->GetAllGroupForAction(BallActionType::JumpUp);
      if (groups.empty() && blob) groups = blob->GetAllGroupForAction(BallActionType::JumpUp);
      // Detects a break in the run of jumps. After beat 5, a jump at 6 keeps the group (6 < 6
      // fails), while one at 7 draws a new group and starts it from the bottom.
      if (oldJumpBeatIndex + 1 < action.beatIndex) {
        jumpUpGroupID = engine::Random::Range(0, static_cast<int>(groups.size()));
        ResetJumpUpIndex();
      }
      oldJumpBeatIndex = action.beatIndex;
      if (entry->IsApplyPitchList(BallActionType::JumpUp, jumpUpIndex))
        pitch = GetPitchValue(playMode, entry->GetAllPitchForAction(BallActionType::JumpUp, playMode),
                              jumpUpPitchIndex);
      // The group id is kept between calls and characters, so it can exceed the current list: id 2
      // with two groups plays nothing. This also covers a character without groups.
      if (jumpUpGroupID < 0 || jumpUpGroupID >= static_cast<int32_t>(groups.size())) return std::nullopt;
      // Normal whatever mode was asked for, so consecutive jumps climb the group and hold its last
      // sound.
      return GetJumpSound(SoundPlayMode::Normal, groups[static_cast<size_t>(jumpUpGroupID)], jumpUpIndex);
    }
    case BallActionType::SpringNext:
    case BallActionType::SpringNow: {
      const auto list = entry->GetAllForAction(action.action, playMode);
      if (list.empty()) return std::nullopt;
      const int32_t k = engine::Random::Range(0, static_cast<int>(list.size()));
      if (entry->IsApplyPitchList(action.action, k)) {
        const auto pitches = entry->GetAllPitchForAction(action.action, playMode);
        // Pairs the pitch with the sound by position; a shorter list falls back to its first
        // pitch, as with k = 3 and two pitches (2 < 4).
        if (!pitches.empty())
          pitch = static_cast<int32_t>(pitches.size()) < k + 1 ? pitches.front()
                                                               : pitches[static_cast<size_t>(k)];
      }
      // A spring ends the climb, so the next jump up starts at the bottom of its group.
      ResetJumpUpIndex();
      return list[static_cast<size_t>(k)];
    }
    case BallActionType::Reveal: {
      const auto pitches = entry->GetAllPitchForAction(BallActionType::JumpForward, playMode);
      // Borrows the first forward-jump pitch, so the shared reveal sound still varies by
      // character.
      pitch = pitches.empty() ? 1.0f : pitches.front();
      return SoundType::Game_Blob_Reveal_01;
    }
    default:
      return std::nullopt;
  }
}

bool CharacterSoundsManager::ReadFrom(const nlohmann::ordered_json& data) {
  std::vector<std::string> notes;
  core::RegistryJson json(data, "characterSounds", notes);
  json.Objects<CharacterSounds>(
      "characterSoundsList", characterSoundsList, [](core::RegistryJson& j, CharacterSounds& c) {
        j.Enum("characterID", c.characterID, &core::CharacterIdFromName);
        j.Objects<CharacterSound>("characterSoundList", c.characterSoundList,
                                  [](core::RegistryJson& r, CharacterSound& rule) {
                                    r.Enum("eventType", rule.eventType, &ActionFromName);
                                    r.Enum("playMode", rule.playMode, &ModeFromName);
                                    r.EnumArray("sound", rule.sound, &SoundFromName);
                                    r.Bool("applyPitchList", rule.applyPitchList);
                                    r.FloatArray("pitchList", rule.pitchList);
                                  });
      });
  json.Objects<EquivalentActionType>("equivalentActionTypes", equivalentActionTypes,
                                     [](core::RegistryJson& j, EquivalentActionType& e) {
                                       j.Enum("actionType", e.actionType, &ActionFromName);
                                       j.Enum("equivalentType", e.equivalentType, &ActionFromName);
                                     });
  // Rebuilds the lookup map from the pairs just read; GetSoundType consults the map, not the list.
  Awake();
  return core::ReportRegistryNotes(kDataResource, notes);
}

CharacterSoundsManager* CharacterSoundsManager::Create(engine::GameObject* parent) {
  auto* object = engine::GameObject::Create(kTemplateName, parent);
  object->SetActive(false);
  auto* manager = object->AddComponent<CharacterSoundsManager>();
  // Without data the manager is still returned, but with no rules, so GetSoundType finds no sound.
  if (auto data = core::LoadRegistryData(kDataResource)) manager->ReadFrom(*data);
  object->SetActive(true);
  return manager;
}

}  // namespace audio
