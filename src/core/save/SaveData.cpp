/*
 * Creates the sections of the save tree on demand and copies the tree for writing. Each accessor
 * fills its null section and returns a reference into the tree, so even a read through an accessor
 * can change which sections exist. CreateEmpty, Snapshot and the lookups by key at the end are
 * built on these accessors.
 */
#include "core/save/SaveData.h"

namespace core {
namespace {
// An existing section is returned untouched; a null one is filled with its type's defaults. The
// reference is valid until the section is reset.
template <class T>
T& Ensure(std::optional<T>& section) {
  if (!section) section.emplace();
  return *section;
}
}  // namespace

SaveData::SettingsSave& SaveData::Settings() {
  return Ensure(settings);
}
QualitySettingsData& SaveData::QualitySettings() {
  return Ensure(qualitySettings);
}
SaveData::PlayerSave& SaveData::Player() {
  return Ensure(player);
}
SaveData::VoiceMakerSave& SaveData::VoiceMakerSettingsSave() {
  auto& voices = Ensure(voiceMakerSettingsSave);
  // The section can exist while its list is null, so the list needs its own check.
  if (!voices.existsVoiceType) voices.existsVoiceType.emplace();
  return voices;
}
std::vector<SaveData::MusicSave>& SaveData::OwnedMusicList() {
  return Ensure(ownedMusicList);
}
SaveData::SelectedMusicSave& SaveData::SelectedMusic() {
  return Ensure(selectedMusic);
}
SaveData::StatsSave& SaveData::Stats() {
  return Ensure(stats);
}
std::vector<SaveData::CharacterSave>& SaveData::OwnedCharacters() {
  // Only a null list gets Blob; a list that exists but is empty stays empty.
  if (!ownedCharacters) ownedCharacters.emplace(1, CharacterSave{CharacterId::Blob});
  return *ownedCharacters;
}
std::vector<std::int32_t>& SaveData::PurchasedPacks() {
  return Ensure(purchasedPacks);
}
SaveData::ProgressMap& SaveData::Progress() {
  return Ensure(progress);
}
SaveData::GiftMap& SaveData::WinLevelGiftDict() {
  return Ensure(winLevelGiftDict);
}
SaveData::DailyChallengeSave& SaveData::DailyChallenge() {
  return Ensure(dailyChallenge);
}
SaveData::ExpandSave& SaveData::Expand() {
  return Ensure(expand);
}
SaveData::DailyRecordMap& SaveData::DailyChallengeRecords() {
  return Ensure(dailyChallengeRecords);
}
SaveData::TutorialMap& SaveData::TutorialProgress() {
  return Ensure(tutorialProgress);
}

// Sections not touched here, such as ownedCharacters and qualitySettings, stay null until their
// accessor is first called.
SaveData SaveData::CreateEmpty() {
  SaveData save;
  auto& s = save.Settings();
  s.masterVolume = s.musicVolume = s.soundVolume = 1.0f;
  save.Player();
  save.Progress();
  save.Stats();
  save.DailyChallenge().progress = LevelProgressSave(false, 0, 0);
  save.WinLevelGiftDict();
  save.Expand();
  return save;
}

// Takes `live` as non-const because it fills the null sections there first. A new section has to
// be added to both the calls and the copies below, or the snapshot leaves it null.
SaveData SaveData::Snapshot(SaveData& live) {
  live.Settings();
  live.QualitySettings();
  live.Player();
  live.VoiceMakerSettingsSave();
  live.OwnedMusicList();
  live.SelectedMusic();
  live.Stats();
  live.OwnedCharacters();
  live.PurchasedPacks();
  live.Progress();
  live.WinLevelGiftDict();
  live.DailyChallenge();
  live.Expand();
  live.DailyChallengeRecords();
  live.TutorialProgress();
  // Every member is a value, so the plain copy is already deep; only the voices are left out.
  SaveData copy;
  copy.settings = live.settings;
  copy.qualitySettings = live.qualitySettings;
  copy.player = live.player;
  // Creates the section with an empty list, so it is present in the copy rather than null.
  copy.voiceMakerSettingsSave.emplace();
  copy.ownedMusicList = live.ownedMusicList;
  copy.selectedMusic = live.selectedMusic;
  copy.stats = live.stats;
  copy.ownedCharacters = live.ownedCharacters;
  copy.purchasedPacks = live.purchasedPacks;
  copy.progress = live.progress;
  copy.winLevelGiftDict = live.winLevelGiftDict;
  copy.dailyChallenge = live.dailyChallenge;
  copy.expand = live.expand;
  copy.dailyChallengeRecords = live.dailyChallengeRecords;
  copy.tutorialProgress = live.tutorialProgress;
  return copy;
}

// Asking for a level that has no entry adds one, unfinished and with zero points and tries, so a
// lookup can grow the map.
SaveData::LevelProgressSave& SaveData::GetProgressForLevel(std::int32_t levelPackNumber,
                                                           std::int32_t levelNumber) {
  return Progress().GetOrAdd(LevelId{levelPackNumber, levelNumber},
                             [] { return LevelProgressSave(false, 0, 0); });
}

SaveData::TutorialProgressSave& SaveData::GetTutorialProgress(std::int32_t tutorialSection) {
  return TutorialProgress().GetOrAdd(tutorialSection, [] { return TutorialProgressSave(0, false); });
}

SaveData::DailyChallengeRecord& SaveData::GetDailyChallangeRecordForDifficulty(
    DailyChallengeDifficulty difficulty) {
  return DailyChallengeRecords().GetOrAdd(difficulty, [] { return DailyChallengeRecord{}; });
}

}  // namespace core
