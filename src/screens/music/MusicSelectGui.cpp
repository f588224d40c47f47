/*
 * Pages through the configured songs, plays a preview of the one on show, and sells or selects it.
 * Opening copies the song list and starts from the current choice; after that selectedMusicIndex
 * is the shared state that previews, prices and the deck read through MusicOnShow. Paging goes
 * through RefreshWithIndex, and each redraw first works out lockedMusic, which decides the name's
 * colour and whether the song can be chosen. Closing stops the sound and settles a run's pending
 * selection. The voice maker opens on top and shares the hint line.
 */
#include "screens/music/MusicSelectGui.h"

#include <cstdlib>

#include "core/language/LocalizedText.h"
#include "core/logging/DebugMode.h"
#include "core/logging/Logger.h"
#include "core/registries/ColorType.h"
#include "core/registries/ConfigDatabase.h"
#include "core/registries/Database.h"
#include "core/save/SaveManager.h"
#include "core/ui/MenuSystem.h"
#include "core/ui/PanelManager.h"
#include "core/ui/UiColors.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/audio/Microphone.h"
#include "engine/ui/EventSystem.h"
#include "gameplay/GameController.h"
#include "platform/ApplicationPermissions.h"
#include "platform/PlatformChecker.h"
#include "screens/MenuServices.h"

namespace screens {
namespace {

using core::MusicType;
using HintState = core::HintController::State;

// Hands out a reference, so the empty fallback has to be static: a local vector would be gone by
// the time the caller loops over it.
const std::vector<core::MusicSelectEntry>& Entries() {
  static const std::vector<core::MusicSelectEntry> none;
  const auto* config = core::ConfigDatabase::Instance();
  return config ? config->musicSelectEntries : none;
}

core::MusicSelectEntry EntryOf(MusicType music) {
  const auto* config = core::ConfigDatabase::Instance();
  return config ? config->GetMusic(music) : core::MusicSelectEntry{};
}

// The state is on whichever layer of the deck's machine has it (beat, lights, buy button).
void CrossFadeTo(engine::Animator& animator, const std::string& state, float seconds) {
  // Only the first layer holding the state is faded: a match on layer 1 ends the search. With no
  // match on layers 0 to 3 nothing fades.
  for (int layer = 0; layer < 4; ++layer)
    if (animator.HasState(layer, state)) {
      animator.CrossFadeInFixedTime(state, seconds, layer);
      return;
    }
  core::Logger::Log("music select: the deck has no state \"" + state + "\"");
}

}  // namespace

MusicSelectGui::MusicSelectGui() {
  const std::pair<const char*, void (MusicSelectGui::*)()> handlers[] = {
      {"ButtonNextMusic", &MusicSelectGui::ButtonNextMusic},
      {"ButtonPreviousMusic", &MusicSelectGui::ButtonPreviousMusic},
      {"ButtonBuyMusic", &MusicSelectGui::ButtonBuyMusic},
      {"ButtonSelectMusicAndBack", &MusicSelectGui::ButtonSelectMusicAndBack},
      {"ButtonShowVoiceMaker", &MusicSelectGui::ButtonShowVoiceMaker},
  };
  for (const auto& [name, handler] : handlers)
    OnMessage(name, [this, handler = handler](const std::any&) { (this->*handler)(); });
}

void MusicSelectGui::Configure(const engine::LayoutFields& fields) {
  MenuPanel::Configure(fields);
  djDeck = fields.Get<DjDeck>("djDeck");
  voiceMakerAnimator = fields.Get<engine::Animator>("voiceMakerAnimator");
  djDeckAnimator = fields.Get<engine::Animator>("djDeckAnimator");
  musicCostText = fields.Get<engine::Text>("musicCostText");
  coinsText = fields.Get<engine::Text>("coinsText");
  voicemakerController = fields.Get<audio::VoicemakerController>("voicemakerController");
  hintController = fields.Get<core::HintController>("hintController");
  coinPopup = fields.String("coinPopup", coinPopup);
  voiceMakerRecordButton = fields.Object("voiceMakerRecordButton");
  nextButton = fields.Object("nextButton");
  debugPanel = fields.Object("debugPanel");
}

void MusicSelectGui::Awake() {
  // After every entry of the layout was read: the voice maker's own fields are set by then.
  if (auto* vm = voicemakerController.get()) {
    vm->guiController = this;
    // One hint line for the deck and the voice maker.
    if (auto* hints = hintController.get()) {
      // Only a different hint line is switched off; if both references name the same object,
      // hiding it would take away the shared line.
      if (auto* own = vm->hintController.get(); own && own != hints) own->gameObject()->SetActive(false);
      vm->hintController = hints;
    }
  }
}

// ---- opening and closing ----

void MusicSelectGui::OnOpened(const core::PanelData& data) {
  VoicemakerHostPanel::OnOpened(data);
  closed_ = false;
  if (auto* menu = GetMenuSystem(); menu && menu->popupLayer)
    popupClosing_ =
        menu->popupLayer->panelWillClose.Subscribe([this](core::MenuPanel* p) { PopupWillClose(p); });
  // If a fade was cut short, the flag is still true and AnimatorCrossFade would wait on it without
  // end.
  crossFade = false;
  onOpenedMusicSelectGUI.Raise();
  // Has to be found before CurrentChoice runs: in a run that reads the music from this controller,
  // and without it falls back to the saved choice.
  audioController = engine::SceneManager::FindObjectOfType<audio::AudioEvents>();
  if (auto* a = voiceMakerAnimator.get()) a->Play("Hidden");
  const MusicType chosen = CurrentChoice();
  allSelectableMusic.clear();
  for (const auto& entry : Entries()) allSelectableMusic.push_back(entry.musicType);
  selectedMusicIndex = IndexOfLast(chosen, 0);
  // With the flag down, a locked song fires "show buy button" again on this opening, even if the
  // last one ended on a locked song.
  activeBuyMusicButton = false;
  if (allSelectableMusic.empty())
    core::Logger::Log("music select: the tuning registry lists no songs");
  else
    PlayPreview(chosen);
  if (auto* h = hintController.get()) h->ChangeState(HintState::Default, true);
  RefreshGUI();
}

void MusicSelectGui::OnWillClose() {
  VoicemakerHostPanel::OnWillClose();
  // Dropped first, so a popup closing from here on cannot start a preview on a screen that is
  // going away.
  popupClosing_.Reset();
  // closed_ starts true and is cleared by OnOpened, so a repeated close, or one before the first
  // opening, neither ends the run's selection again nor raises the event.
  if (closed_) return;
  closed_ = true;
  if (auto* vm = voicemakerController.get(); vm && vm->isActiveAndEnabled())
    vm->ButtonPressed(audio::VoicemakerController::ActionType::Stop);
  if (auto* p = audioController ? audioController->player.get() : nullptr) p->StopAllMusic();
  CloseRunSelection();
  onWillCloseMusicSelectGUI.Raise();
}

// Acts only while the run is still selecting and the select button was not used. After
// ButtonSelectMusicAndBack the flag is true, so this just clears it for the next opening; after
// the back key it is false, and the present music is selected.
void MusicSelectGui::CloseRunSelection() {
  auto* game = gameplay::GameController::Instance();
  if (!game || game->musicSelectState != gameplay::MusicSelectState::Selecting || chosenInThisOpening_) {
    chosenInThisOpening_ = false;
    return;
  }
  // Left without a choice (the back key): the run keeps its music and may start.
  game->SelectMusic(CurrentChoice());
}

MusicType MusicSelectGui::CurrentChoice() const {
  if (gameplay::GameController::Instance() && audioController) return audioController->ingameEasyMusic;
  auto* save = core::SaveManager::Instance();
  return save ? save->GetStoredMusicChoice() : MusicType::Ingame001;
}

// Walks the whole list without stopping, so with duplicates the last one wins: in a list A, B, A,
// looking for A gives 2. A song not found gives the fallback.
int MusicSelectGui::IndexOfLast(MusicType music, int fallback) const {
  int index = fallback;
  for (size_t i = 0; i < allSelectableMusic.size(); ++i)
    if (allSelectableMusic[i] == music) index = static_cast<int>(i);
  return index;
}

std::optional<MusicType> MusicSelectGui::MusicOnShow() const {
  // Also covers the empty list, where index 0 is already out of range. The signed check comes
  // before the cast to size_t, which would turn -1 into a huge index.
  if (selectedMusicIndex < 0 || selectedMusicIndex >= static_cast<int>(allSelectableMusic.size()))
    return std::nullopt;
  return allSelectableMusic[static_cast<size_t>(selectedMusicIndex)];
}

// ---- previews ----

void MusicSelectGui::PlayPreview(MusicType music) {
  auto* p = audioController ? audioController->player.get() : nullptr;
  if (!p) return;
  p->Play(EntryOf(music).sampleId, 1, false, false);
}

void MusicSelectGui::StopSampleMusic() {
  auto* p = audioController ? audioController->player.get() : nullptr;
  if (const auto music = MusicOnShow(); p && music) p->Stop(EntryOf(*music).sampleId);
}

// Takes no account of which panel is closing. Everything is stopped first, so the restarted
// preview is not laid over other music; ButtonBuyMusic relies on this after silencing the preview
// for the coin popup.
void MusicSelectGui::PopupWillClose(core::MenuPanel*) {
  auto* p = audioController ? audioController->player.get() : nullptr;
  if (!p) return;
  p->StopAllMusic();
  if (const auto music = MusicOnShow()) PlayPreview(*music);
}

// ---- browsing and drawing ----

void MusicSelectGui::ButtonNextMusic() {
  const int n = static_cast<int>(allSelectableMusic.size());
  if (n == 0) {
    core::Logger::Log("music select: no songs to page through");
    return;
  }
  selectedMusicIndex = selectedMusicIndex + 1 >= n ? 0 : selectedMusicIndex + 1;
  RefreshWithIndex(selectedMusicIndex);
}

void MusicSelectGui::ButtonPreviousMusic() {
  const int n = static_cast<int>(allSelectableMusic.size());
  if (n == 0) {
    core::Logger::Log("music select: no songs to page through");
    return;
  }
  // Wraps round: with 5 songs, index 0 would become -1 and goes to 4, just as ButtonNextMusic
  // takes 4 to 0. With no songs n - 1 would be -1, hence the early return above.
  selectedMusicIndex = selectedMusicIndex - 1 < 0 ? n - 1 : selectedMusicIndex - 1;
  RefreshWithIndex(selectedMusicIndex);
}

void MusicSelectGui::RefreshWithIndex(int index) {
  selectedMusicIndex = index;
  // Everything is stopped here because StopSampleMusic would by now look up the new song and leave
  // the old preview playing.
  if (auto* p = audioController ? audioController->player.get() : nullptr) p->StopAllMusic();
  if (const auto music = MusicOnShow()) PlayPreview(*music);
  RefreshGUI();
}

// Ownership is asked first, so an owned song has no price whatever its cost. Otherwise the first
// matching entry with a cost above 0 counts; a cost of 0 means free. Without a save, a priced song
// reads as locked.
std::optional<int32_t> MusicSelectGui::LockedPrice(MusicType music) {
  auto* save = core::SaveManager::Instance();
  if (save && save->HasMusic(music)) return std::nullopt;
  for (const auto& entry : Entries())
    if (entry.musicType == music && entry.cost > 0) return entry.cost;
  return std::nullopt;
}

void MusicSelectGui::CheckOwnedMusic() {
  const bool wasLocked = lockedMusic;
  lockedMusic = false;
  const auto music = MusicOnShow();
  const auto price = music ? LockedPrice(*music) : std::nullopt;
  if (price) {
    ShowBuyMusicButtonAnimation(true);
    if (auto* t = musicCostText.get()) t->SetText(std::to_string(*price));
    lockedMusic = true;
    if (auto* h = hintController.get()) h->ChangeState(HintState::SelectLockedMusic, true);
    return;
  }
  if (auto* h = hintController.get()) h->ChangeState(HintState::SelectOwnedMusic, true);
  if (wasLocked || activeBuyMusicButton) ShowBuyMusicButtonAnimation(false);
}

void MusicSelectGui::ShowBuyMusicButtonAnimation(bool show) {
  // A trigger is fired only on a change: going from one locked song to another leaves the button
  // up, and just the cost text is replaced.
  if (show != activeBuyMusicButton)
    if (auto* a = djDeckAnimator.get()) a->SetTrigger(show ? "show buy button" : "hide buy button");
  activeBuyMusicButton = show;
}

void MusicSelectGui::RefreshGUI() {
  CheckOwnedMusic();
  const auto* db = core::Database::Instance();
  const auto colour =
      lockedMusic ? core::ColorType::TextVoiceMakerOrange : core::ColorType::ButtonVoiceMakerWhite;
  const engine::Color color = db ? db->GetColor(colour) : engine::Color::White();
  const auto music = MusicOnShow();
  const bool beat = music && *music == MusicType::IngameBeat;  // the bare beat has no lights
  // Two tasks start, but crossFade lets one fade run at a time, so the second state begins at
  // least 0.2 seconds after the first.
  for (const char* state : beat ? std::initializer_list<const char*>{"DJ Deck Stop", "DJ Deck Lights Stop"}
                                : std::initializer_list<const char*>{"DJ Deck Beat", "DJ Deck Lights"})
    StartTask(AnimatorCrossFade(state, kCrossFadeTime));
  if (auto* deck = djDeck.get()) {
    const auto entry = music ? EntryOf(*music) : core::MusicSelectEntry{};
    deck->SelectMusic(entry.musicName, entry.spriteResourceName, color);
  }
  RefreshCoins();
}

// The state name is a by-value string because the coroutine goes on after RefreshGUI has returned;
// a reference could point at a temporary that is gone.
engine::Task MusicSelectGui::AnimatorCrossFade(std::string state, float fadeTime) {
  // One cross-fade at a time, in the order the tasks took the deck.
  while (crossFade) co_await engine::Frames(1);
  crossFade = true;
  co_await engine::Frames(1);
  if (auto* a = djDeckAnimator.get()) CrossFadeTo(*a, state, fadeTime);
  co_await engine::Seconds(fadeTime);
  crossFade = false;
}

void MusicSelectGui::RefreshCoins() {
  auto* save = core::SaveManager::Instance();
  if (auto* t = coinsText.get()) t->SetText(std::to_string(save ? save->GetTotalCollectedCoins() : 0));
}

// ---- buying and choosing ----

void MusicSelectGui::ButtonBuyMusic() {
  auto* save = core::SaveManager::Instance();
  const auto music = MusicOnShow();
  if (!save || !music) return;
  // Checked at the press: a song that was just bought (a second press) is not charged again.
  const auto price = LockedPrice(*music);
  if (!price) {
    core::Logger::Log("music select: the song on show is already the player's");
    return;
  }
  const int32_t coins = save->GetTotalCollectedCoins();
  if (coins < *price) {
    if (auto* p = audioController ? audioController->player.get() : nullptr) p->StopAllMusic();
    auto* menu = GetMenuSystem();
    if (!menu || !menu->popupLayer) return;
    core::HandOffTable table;
    // The shortfall as a positive number: 300 coins against a price of 500 is -200, passed as 200.
    // Having exactly the price does not get here.
    table["difference"] = std::abs(coins - *price);
    if (gameplay::GameController::Instance()) table["EnableBackground"] = true;
    menu->popupLayer->OpenPanel(coinPopup, std::move(table), 0);
    return;
  }
  save->ReduceCoins(*price);
  save->AddOwnedMusic(*music);
  // Redrawn after the song is granted: LockedPrice then finds it owned, so the name changes colour
  // and the buy button hides.
  RefreshGUI();
  if (auto* es = engine::EventSystem::current(); es && nextButton)
    es->SetSelectedGameObject(nextButton.get());
  MenuServices::IncrementEvent("SongPurchased", *price);
}

void MusicSelectGui::ButtonSelectMusicAndBack() {
  auto* vm = voicemakerController.get();
  // isActiveAndEnabled below is false for a disabled component, which would then not get its Stop.
  if (vm && !vm->enabled()) vm->SetEnabled(true);
  if (auto* p = audioController ? audioController->player.get() : nullptr) p->StopAllMusic();
  if (vm && vm->isActiveAndEnabled()) vm->ButtonPressed(audio::VoicemakerController::ActionType::Stop);
  // A locked song is not chosen: the choice stays as it was.
  if (lockedMusic) selectedMusicIndex = IndexOfLast(CurrentChoice(), selectedMusicIndex);
  if (const auto music = MusicOnShow()) {
    auto* game = gameplay::GameController::Instance();
    if (game) {
      // Read before SelectMusic, which can end the selecting state. It tells CloseRunSelection
      // that the choice is made, so the close does not select a second time.
      chosenInThisOpening_ = game->musicSelectState == gameplay::MusicSelectState::Selecting;
      game->SelectMusic(*music);
    } else if (auto* save = core::SaveManager::Instance()) {
      save->SetSelectedMusic(*music);
    }
  }
  if (auto* menu = GetMenuSystem(); menu && menu->guiLayer) menu->guiLayer->OpenPreviousPanel();
}

// ---- the voice maker ----

void MusicSelectGui::ButtonShowVoiceMaker() {
  auto* menu = GetMenuSystem();
  if (!platform::ApplicationPermissions::CheckPermission(platform::PermissionType::RECORD_AUDIO)) {
    if (!menu) return;
    // The callback holds a Ref, not the raw pointer, so a press after the menu is gone does
    // nothing.
    engine::Ref<core::MenuSystem> ms(menu);
    menu->ShowPopupMessage(core::MessagePopup::IconType::Info,
                           core::Localized::Text("Popup.Voicemaker.Message.2"), 1,
                           {core::UiColor(core::ColorType::ButtonGreen)},
                           {core::Localized::Text("Popup.Generic.Ok")}, [ms](int32_t button) {
                             if (button == 0 && ms && ms->popupLayer) ms->popupLayer->CloseCurrent();
                           });
    return;
  }
  auto* vm = voicemakerController.get();
  if (!vm) return;
  vm->gameObject()->SetActive(true);
  if (auto* d = debugPanel.get()) d->SetActive(Ulvat::DebugMode::active());
  vm->recordNumber = 0;
  StopSampleMusic();
  if (auto* a = voiceMakerAnimator.get()) a->SetTrigger("show");
  vm->ButtonChangeVoicemakerTypePressed(core::VoiceType::Jump001, 0);
  vm->RefreshGUI(false);
  // Comes after the voice maker's refresh, because the two share one hint line and a text shown
  // earlier could be replaced.
  if (engine::Microphone::devices().empty() && hintController)
    hintController->ShowText(core::Localized::Text("MusicSelect.Voicemaker.NoMicrophone"));
  if (platform::PlatformChecker::PlatformType() == platform::PlatformTypes::ANDROID_TV)
    StartTask(FocusRecordButtonLater());
}

// The button is looked up only after the wait, so one destroyed in that quarter second is skipped.
engine::Task MusicSelectGui::FocusRecordButtonLater() {
  co_await engine::Seconds(0.25);
  if (auto* es = engine::EventSystem::current(); es && voiceMakerRecordButton)
    es->SetSelectedGameObject(voiceMakerRecordButton.get());
}

}  // namespace screens
