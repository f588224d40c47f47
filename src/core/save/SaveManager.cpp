/*
 * Core of the save facade: it finds the current manager, ties it to a save store, and reads or
 * changes settings, characters, music and player flags. Init attaches the store and has to run
 * before changes can reach the disk. Accessors take the live record tree from Data(); setters
 * change that tree in place and then call Save(), which hands the same tree back to the store.
 * With no store, Data() falls back to a tree in memory and Save() does nothing. The instance slot
 * and the daily-event service are static, so they outlive a single manager.
 */
#include "core/save/SaveManager.h"

#include <algorithm>
#include <limits>

#include "core/logging/Logger.h"
#include "core/registries/ConfigDatabase.h"
#include "core/registries/Database.h"
#include "core/registries/QualityManager.h"
#include "core/save/SaveContent.h"
#include "core/save/SaveDatabase.h"
#include "engine/SceneManager.h"

namespace core {
namespace {
constexpr std::string_view kLogTag = "SaveManager";

// A function-local static is built on first use, so the slot does not depend on the initialisation
// order of other source files.
engine::Ref<SaveManager>& InstanceSlot() {
  static engine::Ref<SaveManager> slot;
  return slot;
}

std::shared_ptr<IDailyEvents>& DailyEventsSlot() {
  static std::shared_ptr<IDailyEvents> service = std::make_shared<DailyEvents>();
  return service;
}
}  // namespace

// The dereference needs no check: the slot starts with a DailyEvents and SetDailyEvents never
// leaves it null.
IDailyEvents& SaveManager::DailyEventsService() {
  return *DailyEventsSlot();
}
// Passing null puts a fresh default DailyEvents back instead of emptying the slot.
void SaveManager::SetDailyEvents(std::shared_ptr<IDailyEvents> service) {
  DailyEventsSlot() = service ? std::move(service) : std::make_shared<DailyEvents>();
}

// The newest manager takes the slot over from any earlier one.
SaveManager::SaveManager() {
  InstanceSlot() = this;
}
SaveManager::~SaveManager() = default;

// Tries the slot first and searches the scene only when it is empty, keeping what it finds for the
// next call. The result can be null, so callers have to test it, as the quality hooks in Init do.
SaveManager* SaveManager::Instance() {
  if (SaveManager* live = InstanceSlot().get()) return live;
  if (SaveManager* found = engine::SceneManager::FindObjectOfType<SaveManager>(true)) {
    InstanceSlot() = found;
    return found;
  }
  return nullptr;
}

void SaveManager::Init(SaveDatabase* saveDatabase, const ConfigDatabase* configDatabase) {
  PlatformLog::Info(kLogTag, "SaveManager Init......");
  saveDatabase_ = saveDatabase;
  // Replaces the shared facts that GetSelectedMusic and the stage and lane rules later read
  // through SaveContent::Current().
  SaveContent::SetCurrent(SaveContent::FromRegistries(configDatabase, Database::Instance()));
  // The hooks capture nothing and look the manager up on each call, so they follow a change of
  // scene. With no manager a read gives nullopt and a write is dropped.
  QualityManager::getSavedQuality = [] {
    SaveManager* save = Instance();
    return save ? save->GetQualitySettings() : std::nullopt;
  };
  QualityManager::setSavedQuality = [](const QualitySettingsData& settings) {
    if (SaveManager* save = Instance()) save->SetQualitySettings(settings);
  };
  if (saveDatabase) PlatformLog::Info(kLogTag, "本地存档的位置" + saveDatabase->saveFile().string());
}

// The fallback tree is created once and kept, so the error is logged once per manager and later
// calls see earlier changes. As soon as a store is present it takes precedence, and the fallback's
// contents are not carried over.
SaveData& SaveManager::Data() {
  if (SaveDatabase* store = saveDatabase_.get()) return store->GetSaveData();
  if (!orphan_) {
    Logger::LogError("SaveManager: used without a save store; changes are not saved");
    orphan_ = std::make_unique<SaveData>(SaveData::CreateEmpty());
  }
  return *orphan_;
}

void SaveManager::Save() {
  if (SaveDatabase* store = saveDatabase_.get()) store->Save(store->GetSaveData());
}

// The sum is made in 64 bits and then clamped, so 2147483647 + 1 stays 2147483647 instead of
// wrapping. Zero is no limit: 5 + (-8) gives -3.
std::int32_t SaveManager::Add(std::int32_t value, std::int64_t amount) {
  const std::int64_t sum = static_cast<std::int64_t>(value) + amount;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// The file was replaced by an adopted copy: what is still queued from before must not be written over it.
void SaveManager::ReLoadArchives() {
  SaveDatabase* store = saveDatabase_.get();
  if (!store) return;
  // The lock is held over both steps, so a writer taking the same lock cannot run between the
  // discarding and the clearing.
  std::lock_guard lock(SaveDatabase::FilesLock());
  SaveDatabase::DiscardPendingSnapshots();
  store->ClearSaveData();
}

bool SaveManager::ArchiveIsOk(const std::string& path) {
  SaveDatabase* store = saveDatabase_.get();
  return store && store->ArchiveIsOk(path);
}

void SaveManager::ResetAllProgress() {
  if (SaveDatabase* store = saveDatabase_.get()) store->CreateEmptySaveOnDisk();
}

// Syncronizing() is true from here until the result callback has returned. The completion holds a
// Ref instead of a bare this, because it may run after the manager is gone.
void SaveManager::Syncronize(std::function<void(bool)> result) {
  SaveDatabase* store = saveDatabase_.get();
  syncronizing_ = true;
  engine::Ref<SaveManager> self(this);
  auto done = [self, result = std::move(result)](bool success) {
    if (SaveManager* save = self.get(); save && success) {
      // The old daily progress is cleared while the previous launch time is still stored;
      // RegisterGameLaunch then overwrites that time and saves.
      DailyEventsService().ClearOldDailyChallengeProgress();
      save->RegisterGameLaunch(localNow().ToBinary());
    }
    // The caller is told of success and failure alike, even if the manager no longer exists. The
    // Ref is read again afterwards because the callback itself may have destroyed the manager.
    if (result) result(success);
    if (SaveManager* save = self.get()) save->syncronizing_ = false;
  };
  // Without a store the callback runs with false before this method returns.
  if (!store) {
    done(false);
    return;
  }
  store->Syncronize(std::move(done));
}

// ---- settings ----

float SaveManager::MasterVolume() {
  return Data().Settings().masterVolume;
}
// The value is stored before the event is raised, so a listener that reads MasterVolume() gets the
// new one. Music and sound keep the same order.
void SaveManager::MasterVolume(float volume) {
  Data().Settings().masterVolume = volume;
  onChangeVolumeEvent.Raise(NativeAudioType::Master);
  Save();
}
float SaveManager::MusicVolume() {
  return Data().Settings().musicVolume;
}
void SaveManager::MusicVolume(float volume) {
  Data().Settings().musicVolume = volume;
  onChangeVolumeEvent.Raise(NativeAudioType::Music);
  Save();
}
float SaveManager::SoundVolume() {
  return Data().Settings().soundVolume;
}
void SaveManager::SoundVolume(float volume) {
  Data().Settings().soundVolume = volume;
  onChangeVolumeEvent.Raise(NativeAudioType::Sound);
  Save();
}
bool SaveManager::TapIndicator() {
  return Data().Settings().tapIndicator;
}
void SaveManager::TapIndicator(bool on) {
  Data().Settings().tapIndicator = on;
  Save();
}
CloudSaveAutoSync SaveManager::AutoSync() {
  return Data().Settings().autoSync;
}
void SaveManager::AutoSync(CloudSaveAutoSync choice) {
  Data().Settings().autoSync = choice;
  Save();
}
void SaveManager::ChangeLanguage(const std::string& languageCode) {
  Data().Settings().language = languageCode;
  Save();
}
// A save whose language is null reads as one whose language was never chosen.
std::string SaveManager::GetLanguageCode(const std::string& defaultLanguage) {
  const NullableString& language = Data().Settings().language;
  // An empty code counts as not chosen too: with a default of "en", both null and empty give "en".
  return language && !language->empty() ? *language : defaultLanguage;
}
std::optional<QualitySettingsData> SaveManager::GetQualitySettings() {
  return Data().qualitySettings;
}
void SaveManager::SetQualitySettings(const QualitySettingsData& settings) {
  Data().qualitySettings = settings;
  Save();
}

// ---- characters and music ----

CharacterId SaveManager::GetUsedCharacter() {
  return Data().Player().selectedCharacter;
}
void SaveManager::SetUsedCharacter(CharacterId character) {
  Data().Player().selectedCharacter = character;
  Save();
}
bool SaveManager::HasOwnedCharacter(CharacterId character) {
  // Blob is owned without a record, so GetAllOwnedCharacters, which lists records only, can leave
  // it out.
  if (character == CharacterId::Blob) return true;
  const auto& owned = Data().OwnedCharacters();
  return std::any_of(owned.begin(), owned.end(), [&](const auto& c) { return c.character == character; });
}
// A character already owned causes neither a hook call nor a save. The record is added before the
// hook, so an achievement check that counts characters includes the new one, and the save comes
// last.
void SaveManager::AddOwnedCharacter(CharacterId character) {
  if (HasOwnedCharacter(character)) return;
  Data().OwnedCharacters().push_back({character});
  if (checkCharacterAcquisitionAchievements) checkCharacterAcquisitionAchievements(true);
  Save();
}
std::vector<CharacterId> SaveManager::GetAllOwnedCharacters() {
  std::vector<CharacterId> ids;
  for (const auto& c : Data().OwnedCharacters()) ids.push_back(c.character);
  return ids;
}
std::vector<MusicType> SaveManager::GetOwnedMusicList() {
  std::vector<MusicType> types;
  for (const auto& m : Data().OwnedMusicList()) types.push_back(m.type);
  return types;
}
void SaveManager::AddOwnedMusic(MusicType type) {
  Data().OwnedMusicList().push_back({type});
  Save();
}
bool SaveManager::HasMusic(MusicType type) {
  const auto& owned = Data().OwnedMusicList();
  return std::any_of(owned.begin(), owned.end(), [&](const auto& m) { return m.type == type; });
}
void SaveManager::SetSelectedMusic(MusicType music) {
  Data().SelectedMusic().music = music;
  Save();
}
// The run's music follows the character and the kind of run, not the stored choice.
MusicType SaveManager::GetSelectedMusic() {
  const auto& facts = SaveContent::Current();
  // The character is asked first: a zodiac character in a daily run gets Ingame051, not Ingame061.
  // A hook that is not set counts as no.
  if (facts.isZodiac && facts.isZodiac(GetUsedCharacter())) return MusicType::Ingame051;
  if (isDailyChallengeRun && isDailyChallengeRun()) return MusicType::Ingame061;
  return MusicType::Ingame031;
}
MusicType SaveManager::GetStoredMusicChoice() {
  return Data().SelectedMusic().music;
}
// Changes made through this reference are not saved until something calls Save(). The dereference
// requires existsVoiceType to hold a list.
std::vector<VoiceType>& SaveManager::ExistsVoiceMakers() {
  return *Data().VoiceMakerSettingsSave().existsVoiceType;
}
void SaveManager::ExistsVoiceMakers(std::vector<VoiceType> voices) {
  Data().VoiceMakerSettingsSave().existsVoiceType = std::move(voices);
  Save();
}

// ---- entitlement and prompt flags ----

#define BRELLOQ_PLAYER_FLAG(Getter, Setter, field) \
  bool SaveManager::Getter() {                     \
    return Data().Player().field;                  \
  }                                                \
  void SaveManager::Setter(bool value) {           \
    Data().Player().field = value;                 \
    Save();                                        \
  }
// The flags are independent fields: setting one touches no other and adds no owned-character
// record.
BRELLOQ_PLAYER_FLAG(IsRateItSuppressed, SetRateItSuppressed, rateItSuppressed)
BRELLOQ_PLAYER_FLAG(IsRemoveAdsPurchased, SetRemoveAdsPurchased, removeAdsPurchased)
BRELLOQ_PLAYER_FLAG(IsBonusRemoveAdsGiven, SetBonusRemoveAdsGiven, removeAdsGiven)
BRELLOQ_PLAYER_FLAG(IsFreeCheckpointsGranted, SetFreeCheckpoints, freeCheckpointsPurchased)
BRELLOQ_PLAYER_FLAG(IsUnlockAllCharacter, SetUnlockAllCharacter, unlockedAllCharacter)
BRELLOQ_PLAYER_FLAG(IsUnlockCharacter12, SetUnlockCharacter12, unlockedCharacter12)
BRELLOQ_PLAYER_FLAG(IsPermanentShield, SetPermanentShield, permanentShield)
#undef BRELLOQ_PLAYER_FLAG

bool SaveManager::IsUnlockedAll() {
  return Data().Player().unlockedAll;
}
// Only turns the flag on. IsLevelUnlcokked tests it before any other rule.
void SaveManager::UnlockAll() {
  Data().Player().unlockedAll = true;
  Save();
}

}  // namespace core
