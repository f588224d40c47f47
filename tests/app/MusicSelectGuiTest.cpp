// The music select in the main menu and in a run: paging round the songs, buying one (short of
// coins, owned already, pressed twice), what is chosen and kept, the voice maker behind the
// microphone permission, and the run's selection ended by every way out so that the run starts
// with the chosen song.
#include "app/MenuScreensFixture.h"
#include "audio/AudioEvents.h"
#include "core/language/LocalizedText.h"
#include "core/logging/DebugMode.h"
#include "core/registries/ConfigDatabase.h"
#include "core/registries/Database.h"
#include "core/ui/MessagePopup.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "gameplay/GameController.h"
#include "platform/standin/AndroidPermissions.h"
#include "screens/MenuServices.h"
#include "screens/ingame/GameGuiController.h"
#include "screens/ingame/IngameGui.h"
#include "screens/music/MusicSelectGui.h"
#include "support/LogCapture.h"

namespace apptest {
namespace {

using core::MusicType;
using screens::MusicSelectGui;
constexpr const char* kMusic = "panels/MusicSelectGui";

class MusicSelectGuiTest : public MenuScreensFixture {
 protected:
  // The event hook and the permission setting are static or stored state that outlives a test, so
  // both are cleared here. The buying test's hook holds a reference to one of its locals, which is
  // gone once that test returns. The derived run tests share this teardown.
  void TearDown() override {
    screens::MenuServices::incrementEvent = nullptr;
    engine::Settings::DeleteKey(platform::AndroidPermissions::kSettingKey);
    MenuScreensFixture::TearDown();
  }
  MusicSelectGui* OpenMusic() { return Open<MusicSelectGui>(kMusic); }
  // Pages to a song by its type.
  void ShowSong(MusicSelectGui* music, MusicType type) {
    // The list's length bounds the loop: after as many presses as there are songs the paging is
    // back where it began. A song that is not listed therefore ends the loop and fails the
    // assertion below instead of spinning forever.
    for (size_t i = 0; i < music->allSelectableMusic.size() && music->MusicOnShow() != type; ++i)
      Press(music, "ButtonNextMusic");
    ASSERT_EQ(music->MusicOnShow(), type);
  }
  static int32_t CostOf(MusicType type) { return core::ConfigDatabase::Instance()->GetMusic(type).cost; }
  // Gives the hand-off data of the newest entry in the popup layer's history, or nullopt when the
  // history is empty. It returns a copy, so a caller can go on reading it after the popup has
  // closed.
  static core::PanelData PopupData() {
    auto& history = Menu()->popupLayer->panelHistory;
    return history.empty() ? std::nullopt : history.back().panelData;
  }
};

TEST_F(MusicSelectGuiTest, PagingWrapsRoundAndEveryOpeningRebuildsTheList) {
  LoadMenu();
  auto* music = OpenMusic();
  ASSERT_NE(music, nullptr);
  const size_t songs = core::ConfigDatabase::Instance()->musicSelectEntries.size();
  // With a single song the last index would also be 0, and wrapping could not be told from
  // standing still.
  ASSERT_GE(songs, 2u);
  EXPECT_EQ(music->allSelectableMusic.size(), songs);
  EXPECT_EQ(music->MusicOnShow(), MusicType::Ingame001) << "a fresh save's stored choice";
  // A fresh save opens on index 0, so one step back has to land on the last index. With ten songs
  // that is 0 to 9, and the next press takes 9 back to 0.
  Press(music, "ButtonPreviousMusic");
  EXPECT_EQ(music->selectedMusicIndex, static_cast<int>(songs) - 1);
  Press(music, "ButtonNextMusic");
  EXPECT_EQ(music->selectedMusicIndex, 0) << "next on the last song shows the first";

  // The bare beat stops the deck's lights; any other song lights it again, one cross-fade at a time.
  ShowSong(music, MusicType::IngameBeat);
  // Each press in ShowSong can queue a fade, so the wait allows for many of them. The animator
  // says nothing about the song on show until the last fade has run.
  ASSERT_TRUE(StepUntil([&] { return !music->crossFade; }, 600)) << "the queued cross-fades all ran";
  engine_.StepFrames(15);
  // Layer 1 of the deck's animator carries the lights and layer 0 the deck itself, so the two are
  // checked apart.
  EXPECT_TRUE(music->djDeckAnimator->GetCurrentAnimatorStateInfo(1).IsName("DJ Deck Lights Stop"));
  EXPECT_TRUE(music->djDeckAnimator->GetCurrentAnimatorStateInfo(0).IsName("DJ Deck Stop"));
  Press(music, "ButtonNextMusic");
  ASSERT_TRUE(StepUntil([&] { return !music->crossFade; }, 600));
  engine_.StepFrames(15);
  EXPECT_TRUE(music->djDeckAnimator->GetCurrentAnimatorStateInfo(1).IsName("DJ Deck Lights"));

  Menu()->guiLayer->OpenPreviousPanel();
  ASSERT_TRUE(StepUntil([&] { return OpenMenuScreen() != music; }, 200));
  // Opening again gives the same instance, not a new one. A list that was added to instead of
  // rebuilt would now hold twice as many songs.
  ASSERT_EQ(OpenMusic(), music);
  EXPECT_EQ(music->allSelectableMusic.size(), songs);
}

TEST_F(MusicSelectGuiTest, BuyingChargesOnceAndShortCoinsHandTheDifferenceToThePopup) {
  // Taking away all but 120 leaves a known balance whatever a fresh save starts with: from 500
  // coins, 380 go.
  LoadMenu([](core::SaveManager& save) { save.ReduceCoins(save.GetTotalCollectedCoins() - 120); });
  int32_t counted = 0;
  screens::MenuServices::incrementEvent = [&](const std::string& name, int32_t by) {
    // Adds up the amounts and not the calls, so the total can be held against the price. A
    // purchase reported twice would come to double the cost.
    if (name == "SongPurchased") counted += by;
  };
  auto* music = OpenMusic();
  ASSERT_NE(music, nullptr);
  ShowSong(music, MusicType::Ingame011);
  const int32_t cost = CostOf(MusicType::Ingame011);
  // The rest of the test needs a song dearer than the balance; otherwise the first press would
  // simply buy it.
  ASSERT_GT(cost, 120);
  EXPECT_TRUE(music->lockedMusic);
  EXPECT_EQ(music->musicCostText->text(), std::to_string(cost));

  Press(music, "ButtonBuyMusic");
  ASSERT_TRUE(StepUntil([] { return Menu()->popupLayer->CurrentlyOpen() != nullptr; }, 100));
  const auto data = PopupData();
  ASSERT_TRUE(data);
  // The pointer leads into data, which therefore has to stay alive for as long as the difference
  // is read.
  const auto* difference = core::HandOffValue<int32_t>(*data, "difference");
  ASSERT_NE(difference, nullptr);
  // The popup is told what is lacking, not the full price: a song at 300 with 120 in hand gives
  // 180.
  EXPECT_EQ(*difference, cost - 120);
  // A refused purchase must leave both the balance and the owned songs untouched, not just show
  // the popup.
  EXPECT_EQ(Save().GetTotalCollectedCoins(), 120);
  EXPECT_FALSE(Save().HasMusic(MusicType::Ingame011));
  Menu()->popupLayer->CloseCurrent();
  engine_.StepFrames(30);

  // With the coins: charged exactly once, however often it is pressed, and never for an owned song.
  Save().AddCoinsOutsideOfStage(cost);
  // The balance is now 120 plus the price, so a single charge brings it back to 120: with a price
  // of 300, 420 goes to 120. The second press finds the song already owned and must change
  // nothing.
  Press(music, "ButtonBuyMusic");
  Press(music, "ButtonBuyMusic");
  EXPECT_EQ(Save().GetTotalCollectedCoins(), 120);
  EXPECT_EQ(counted, cost);
  const auto owned = Save().GetOwnedMusicList();
  // The list is counted because HasMusic would answer the same for a song entered twice.
  EXPECT_EQ(std::count(owned.begin(), owned.end(), MusicType::Ingame011), 1);
  EXPECT_FALSE(music->lockedMusic);
  EXPECT_EQ(music->coinsText->text(), "120");
}

TEST_F(MusicSelectGuiTest, AChosenSongIsStoredAndALockedOneLeavesTheChoiceAsItWas) {
  // The song has to be owned beforehand, since the select button does not store a locked one.
  LoadMenu([](core::SaveManager& save) { save.AddOwnedMusic(MusicType::Ingame021); });
  auto* music = OpenMusic();
  ASSERT_NE(music, nullptr);
  ShowSong(music, MusicType::Ingame021);
  Press(music, "ButtonSelectMusicAndBack");
  ASSERT_TRUE(StepUntil([&] { return OpenMenuScreen() != music; }, 200));
  EXPECT_EQ(Save().GetStoredMusicChoice(), MusicType::Ingame021);

  // The save is the source here: the reopened screen has to page itself to the stored song, not to
  // the first in the list.
  ASSERT_EQ(OpenMusic(), music);
  EXPECT_EQ(music->MusicOnShow(), MusicType::Ingame021) << "the menu shows the stored choice";
  ShowSong(music, MusicType::Ingame041);
  // Guards the premise: if this song were owned, storing it would be right and the last check
  // would fail for the wrong reason.
  ASSERT_TRUE(music->lockedMusic);
  Press(music, "ButtonSelectMusicAndBack");
  ASSERT_TRUE(StepUntil([&] { return OpenMenuScreen() != music; }, 200));
  EXPECT_EQ(Save().GetStoredMusicChoice(), MusicType::Ingame021);
}

// An empty song list in the tuning registry: the screen opens on no song, logs it once, and every
// button is safe (nothing is bought or chosen, the stored choice stays).
TEST_F(MusicSelectGuiTest, AnEmptySongListOpensOnNoSongWithOneLogLine) {
  // A choice other than the fresh save's Ingame001 is stored, so that falling back to the default
  // would show up at the end.
  LoadMenu([](core::SaveManager& save) { save.SetSelectedMusic(MusicType::Ingame021); });
  // Cleared after the menu has loaded and before the screen opens, because the screen builds its
  // song list at each opening.
  core::ConfigDatabase::Instance()->musicSelectEntries.clear();
  const int32_t coins = Save().GetTotalCollectedCoins();
  const bool logging = Ulvat::DebugMode::IsLog();
  // The switch is global, so its former value is kept above and put back once the log lines have
  // been counted.
  Ulvat::DebugMode::SetIsLog(true);
  testsupport::LogCapture log;
  auto* music = OpenMusic();
  ASSERT_NE(music, nullptr);
  auto lines = [&](const std::string& part) {
    // The entries are held in one local so that both iterators below belong to the same sequence.
    // They are fetched anew on each call, which lets later counts include later lines.
    const auto entries = log.entries();
    return std::count_if(entries.begin(), entries.end(),
                         [&](const auto& e) { return e.text.find(part) != std::string::npos; });
  };
  EXPECT_EQ(lines("music select: the tuning registry lists no songs"), 1);
  EXPECT_TRUE(music->allSelectableMusic.empty());
  EXPECT_EQ(music->MusicOnShow(), std::nullopt);
  EXPECT_FALSE(music->lockedMusic);
  for (const char* button : {"ButtonNextMusic", "ButtonPreviousMusic", "ButtonBuyMusic"})
    Press(music, button);
  // Next and previous log one line each. The buy button does not add a third, though it was
  // pressed in the same loop.
  EXPECT_EQ(lines("music select: no songs to page through"), 2);
  EXPECT_EQ(music->selectedMusicIndex, 0);
  Press(music, "ButtonSelectMusicAndBack");
  ASSERT_TRUE(StepUntil([&] { return OpenMenuScreen() != music; }, 200)) << "the screen still leaves";
  Ulvat::DebugMode::SetIsLog(logging);
  EXPECT_EQ(Save().GetTotalCollectedCoins(), coins);
  EXPECT_EQ(Save().GetStoredMusicChoice(), MusicType::Ingame021);
}

// The menu's song pauses for the previews and plays on when the screen closes, by any way out and
// after a popup over it.
TEST_F(MusicSelectGuiTest, TheMenusSongPausesForThePreviewsAndPlaysOnAfterwards) {
  // With no coins at all, the buy press opens the popup in both passes of the loop below.
  LoadMenu([](core::SaveManager& save) { save.ReduceCoins(save.GetTotalCollectedCoins()); });
  auto* director = engine::SceneManager::FindObjectOfType<audio::AudioEvents>();
  ASSERT_NE(director, nullptr);
  auto* player = director->player.get();
  ASSERT_NE(player, nullptr);
  // The menu's song has to be heard first, or finding it silent later would prove nothing about
  // the pause.
  ASSERT_TRUE(StepUntil([&] { return player->IsPlaying(MusicType::Menu001); }, 120));
  // "back" is no button but a marker, tested below, for leaving through the layer's
  // OpenPreviousPanel. The second pass starts from what the first left behind, so the song has to
  // pause and resume twice.
  for (const char* leave : {"ButtonSelectMusicAndBack", "back"}) {
    SCOPED_TRACE(leave);
    auto* music = OpenMusic();
    ASSERT_NE(music, nullptr);
    EXPECT_FALSE(player->IsPlaying(MusicType::Menu001)) << "the previews play alone";
    ShowSong(music, MusicType::Ingame011);
    Press(music, "ButtonBuyMusic");  // no coins: a popup over the deck, which restarts the preview
    ASSERT_TRUE(StepUntil([] { return Menu()->popupLayer->CurrentlyOpen() != nullptr; }, 100));
    Menu()->popupLayer->CloseCurrent();
    engine_.StepFrames(30);
    if (std::string(leave) == "back")
      Menu()->guiLayer->OpenPreviousPanel();
    else
      Press(music, leave);
    ASSERT_TRUE(StepUntil([&] { return OpenMenuScreen() != music; }, 200));
    engine_.StepFrames(5);
    EXPECT_TRUE(player->IsPlaying(MusicType::Menu001)) << "the menu's song plays on";
    // Every source except the menu's is looked at, because a preview started before the popup
    // could sound on unnoticed under the menu's song.
    for (const auto& source : player->musicSourceList)
      if (source->type != MusicType::Menu001) EXPECT_FALSE(source->IsPlaying()) << "a preview left playing";
  }
}

TEST_F(MusicSelectGuiTest, TheVoiceMakerOpensOnlyWithTheMicrophonePermission) {
  engine::Settings::SetString(platform::AndroidPermissions::kSettingKey, "refused");
  LoadMenu();
  auto* music = OpenMusic();
  ASSERT_NE(music, nullptr);
  Press(music, "ButtonShowVoiceMaker");
  ASSERT_TRUE(StepUntil([] { return Menu()->popupLayer->CurrentlyOpen() != nullptr; }, 100));
  // The cast makes sure that the message popup is the one that opened, and gives access to its
  // text.
  auto* popup = dynamic_cast<core::MessagePopup*>(Menu()->popupLayer->CurrentlyOpen());
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->messageData);
  EXPECT_EQ(popup->messageData->message, core::Localized::Text("Popup.Voicemaker.Message.2"));
  EXPECT_FALSE(music->voicemakerController->gameObject()->activeInHierarchy());
  Menu()->popupLayer->CloseCurrent();
  engine_.StepFrames(30);

  // The answer changes while the screen stays open, so the button has to ask for the permission at
  // each press and not keep the first answer.
  engine::Settings::SetString(platform::AndroidPermissions::kSettingKey, "granted");
  Press(music, "ButtonShowVoiceMaker");
  engine_.StepFrames(20);
  auto* vm = music->voicemakerController.get();
  EXPECT_TRUE(vm->gameObject()->activeInHierarchy());
  EXPECT_EQ(vm->voiceType, core::VoiceType::Jump001);
  EXPECT_EQ(vm->hintController.get(), music->hintController.get()) << "one hint line for the screen";
}

// ---- in a run ----

class RunMusicSelectTest : public MusicSelectGuiTest {
 protected:
  // Starts the first level of the first pack through the same hand-off table the game uses, then
  // waits for the ball to appear. It returns false when that takes more than 400 frames, so
  // callers assert on it before touching Game() or Player().
  bool LoadStage() {
    const auto* db = core::Database::Instance();
    core::HandOffTable table;
    table[gameplay::GameController::StageDataKey] =
        gameplay::StageData(db->levelPacks[0].levelResources[0], 0, 0);
    core::SceneLoader::LoadLevel(core::Scenes::Ingame, false, table, false);
    return StepUntil(
        [] {
          auto* g = gameplay::GameController::Instance();
          auto* ingame = screens::IngameGui::instance.get();
          // The pointers are tested before anything is read through them, since neither instance
          // need exist while the scene is still loading.
          return g && ingame && ingame->isActiveAndEnabled() && g->state == gameplay::GameState::BallAppeared;
        },
        400);
  }
  // Null both while the run's interface is absent and while another panel is open, which lets
  // callers poll it until the music select has come up.
  static screens::MusicSelectGui* RunMusic() {
    auto* root = screens::GameGuiController::Instance();
    return root ? dynamic_cast<MusicSelectGui*>(root->gameGuiPanelManager->CurrentlyOpen()) : nullptr;
  }
  // Dereferences without a check, so it is only for use once LoadStage has succeeded.
  static gameplay::GameController& Game() { return *gameplay::GameController::Instance(); }
  audio::NativeSourceManager& Player() {
    return *engine::SceneManager::FindObjectOfType<audio::AudioEvents>()->player;
  }
};

TEST_F(RunMusicSelectTest, TheSongChosenInTheRunIsTheOneTheRunPlays) {
  LoadMenu([](core::SaveManager& save) {
    save.RegisterTutorialCompleted();
    save.AddOwnedMusic(MusicType::Ingame041);
  });
  ASSERT_TRUE(LoadStage());
  auto* ingame = screens::IngameGui::instance.get();
  Press(ingame, "ButtonMusicSelectPressed");
  ASSERT_TRUE(StepUntil([] { return RunMusic() != nullptr; }, 200));
  auto* music = RunMusic();
  engine_.StepFrames(30);
  // In a run the screen opens on the music the run is set to play, read from the audio controller.
  EXPECT_EQ(music->MusicOnShow(), music->audioController->ingameEasyMusic) << "the run's music is on show";
  ShowSong(music, MusicType::Ingame041);
  Press(music, "ButtonSelectMusicAndBack");
  ASSERT_TRUE(StepUntil(
      [&] { return screens::GameGuiController::Instance()->gameGuiPanelManager->CurrentlyOpen() == ingame; },
      200));
  // The panel closing and the selection ending are separate events, so each gets its own wait.
  // Play is pressed only after the state is Hidden.
  ASSERT_TRUE(StepUntil([] { return Game().musicSelectState == gameplay::MusicSelectState::Hidden; }, 120));
  EXPECT_TRUE(ingame->playButton->gameObject()->activeSelf()) << "back before play, the play button returns";
  Press(ingame, "ButtonPlayGame");
  ASSERT_TRUE(StepUntil([] { return Game().state == gameplay::GameState::Playing; }, 60));
  ASSERT_TRUE(StepUntil([&] { return Player().IsPlaying(MusicType::Ingame041); }, 120));
  EXPECT_FALSE(Player().IsPlaying(MusicType::Ingame031));
}

// The game scene's music button, tapped before the run starts, opens the music select on the run.
TEST_F(RunMusicSelectTest, TheGameScenesMusicButtonOpensTheMusicSelect) {
  LoadMenu([](core::SaveManager& save) { save.RegisterTutorialCompleted(); });
  ASSERT_TRUE(LoadStage());
  auto* ingame = screens::IngameGui::instance.get();
  engine_.StepFrames(30);
  auto* button = Child(ingame, "MusicButton");
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->activeInHierarchy());
  // This goes through the scene's own button object, where the other run tests call the handler by
  // name. It therefore also covers the button being present, active and wired up.
  Tap(button);
  ASSERT_TRUE(StepUntil([] { return RunMusic() != nullptr; }, 200)) << "the music select opens";
  EXPECT_EQ(Game().musicSelectState, gameplay::MusicSelectState::Selecting);
}

TEST_F(RunMusicSelectTest, LeavingByTheBackButtonEndsTheSelectionSoTheRunCanStart) {
  LoadMenu([](core::SaveManager& save) { save.RegisterTutorialCompleted(); });
  ASSERT_TRUE(LoadStage());
  // Kept by value before the screen opens, to compare with after leaving.
  const MusicType before = engine::SceneManager::FindObjectOfType<audio::AudioEvents>()->ingameEasyMusic;
  auto* ingame = screens::IngameGui::instance.get();
  Press(ingame, "ButtonMusicSelectPressed");
  ASSERT_TRUE(StepUntil([] { return RunMusic() != nullptr; }, 200));
  auto* music = RunMusic();
  engine_.StepFrames(30);
  // Paging puts another song on show without choosing it, so a way out that wrongly took it over
  // would be noticed below.
  Press(music, "ButtonNextMusic");
  screens::GameGuiController::Instance()->gameGuiPanelManager->OpenPreviousPanel();  // the back key's way
  ASSERT_TRUE(StepUntil([] { return Game().musicSelectState == gameplay::MusicSelectState::Hidden; }, 200));
  // The closed screen still knows the song it last showed. The player is asked for that song's
  // sampleId from the registry, not for the song type itself.
  EXPECT_FALSE(Player().IsPlaying(core::ConfigDatabase::Instance()->GetMusic(*music->MusicOnShow()).sampleId))
      << "the preview stops";
  EXPECT_EQ(engine::SceneManager::FindObjectOfType<audio::AudioEvents>()->ingameEasyMusic, before);
  Press(ingame, "ButtonPlayGame");
  EXPECT_TRUE(StepUntil([] { return Game().state == gameplay::GameState::Playing; }, 60));
}

}  // namespace
}  // namespace apptest
