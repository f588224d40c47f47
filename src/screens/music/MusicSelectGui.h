#pragma once
// The music select: the songs of the tuning registry on a DJ deck, each heard as a preview while
// it is on show; a locked song bought with coins; the song of the run chosen; and the voice maker,
// which sits on this screen and opens over the deck. The game-scene GUI opens it for the run's
// music selection; in the menu it works the same and the choice is only stored.
//
// What the screen shows as chosen: in a run the music the run plays (the sound director's), in
// the menu the player's last stored choice. A purchase is checked, charged and granted at the
// press itself from one price lookup, so an owned song is never charged and a second press buys
// nothing. Every way the screen closes stops the preview and, in a run, ends the run's music
// selection with the choice as it stands, so the run can start.
//
// Layout entry ("type": "MusicSelectGui"): the MenuPanel fields; paths "djDeck",
// "voiceMakerAnimator", "djDeckAnimator", "musicCostText", "coinsText", "voicemakerController",
// "hintController", "voiceMakerRecordButton", "nextButton", "debugPanel"; template "coinPopup".
// Buttons send the handler names below as messages.
#include <optional>
#include <string>
#include <vector>

#include "audio/AudioEvents.h"
#include "audio/ScreenSoundEvents.h"
#include "audio/voicemaker/VoicemakerController.h"
#include "audio/voicemaker/VoicemakerHostPanel.h"
#include "core/ids/AudioTypes.h"
#include "core/widgets/HintController.h"
#include "engine/Event.h"
#include "engine/Layouts.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "screens/music/DjDeck.h"

namespace screens {

class MusicSelectGui : public audio::VoicemakerHostPanel {
 public:
  static inline auto& onOpenedMusicSelectGUI = audio::ScreenSoundEvents::onOpenedMusicSelectGUI();
  static inline auto& onWillCloseMusicSelectGUI = audio::ScreenSoundEvents::onWillCloseMusicSelectGUI();
  static constexpr float kCrossFadeTime = 0.2f;

  engine::Ref<DjDeck> djDeck;
  engine::Ref<engine::Animator> voiceMakerAnimator;
  engine::Ref<engine::Animator> djDeckAnimator;
  engine::Ref<engine::Text> musicCostText, coinsText;
  engine::Ref<audio::VoicemakerController> voicemakerController;
  engine::Ref<core::HintController> hintController;
  std::string coinPopup = "popups/NotEnoughCoinsPopup";
  engine::Ref<engine::GameObject> voiceMakerRecordButton, nextButton, debugPanel;
  std::vector<core::MusicType> allSelectableMusic;
  int selectedMusicIndex = 0;
  engine::Ref<audio::AudioEvents> audioController;
  bool crossFade = false;
  bool lockedMusic = false;
  bool activeBuyMusicButton = false;

  MusicSelectGui();

  void OnOpened(const core::PanelData& data) override;
  void OnWillClose() override;
  void RefreshCoins() override;

  void ButtonNextMusic();
  void ButtonPreviousMusic();
  void ButtonBuyMusic();
  void ButtonSelectMusicAndBack();
  void ButtonShowVoiceMaker();

  void RefreshWithIndex(int index);
  void RefreshGUI();
  void CheckOwnedMusic();
  void PopupWillClose(core::MenuPanel* panel);
  void StopSampleMusic() override;

  // The song on show; none with an empty song list.
  std::optional<core::MusicType> MusicOnShow() const;
  // What the screen marks as chosen (see above).
  core::MusicType CurrentChoice() const;
  // The price of a song the player does not own and has to pay for; none when it is free or owned.
  static std::optional<int32_t> LockedPrice(core::MusicType music);

  void Configure(const engine::LayoutFields& fields);

 protected:
  void Awake() override;

 private:
  void PlayPreview(core::MusicType music);
  void ShowBuyMusicButtonAnimation(bool show);
  engine::Task AnimatorCrossFade(std::string state, float fadeTime);
  engine::Task FocusRecordButtonLater();
  void CloseRunSelection();
  int IndexOfLast(core::MusicType music, int fallback) const;

  engine::Subscription popupClosing_;
  bool closed_ = true;
  bool chosenInThisOpening_ = false;  // the run's selection was ended by the choice
};

}  // namespace screens
