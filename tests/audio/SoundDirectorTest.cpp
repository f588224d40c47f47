/*
 * Plays a flat stage in the run harness and checks which sounds, music layers and voices the sound
 * director brings about. A test calls Load first, which loads the scene and finds its director;
 * then it raises events or calls the director's handlers, steps frames and reads the result. Plays
 * are read from the stream id of a clip name on the sound pool, or from the player's source lists.
 * The pool is shared static state, so the fixture resets it before and after each test.
 */
#include <set>

#include "../gameplay/RunFixture.h"
#include "AudioTestSupport.h"
#include "audio/AudioEvents.h"
#include "audio/AudioTemplates.h"
#include "audio/ScreenSoundEvents.h"
#include "audio/SoundwellPlayer.h"
#include "core/ui/ButtonController.h"
#include "core/ui/MenuPanel.h"
#include "engine/Random.h"
#include "gameplay/view/Firework.h"
#include "gameplay/view/StartMachineAnimationController.h"
#include "platform/AdvertEvents.h"
#include "platform/PlatformChecker.h"

namespace {

using audio::AudioEvents;
using audio::MusicType;
using audio::NativeAudioType;
using audio::SoundType;
using audio::VoiceType;

// A run in the game scene with the sound director the scene's controller makes.
class SoundDirectorTest : public ::testing::Test {
 protected:
  // The order counts: static state left by a former test is cleared before the templates are
  // registered, and all of it comes before Load builds the scene.
  SoundDirectorTest() {
    platform::PlatformChecker::Reset();
    audio::SoundwellPlayer::Reset();
    audio::AudioTemplates::Register();
    run.AddLevel("flat", {"S######################################E"});
  }
  ~SoundDirectorTest() override {
    audio::SoundwellPlayer::Reset();
    audio::ScreenSoundEvents::openInGamePanelName = nullptr;
  }
  // Gives false when the run does not load or the scene has no director with a player. Tests
  // assert on it, since player() dereferences director unchecked. The restart key is set only for
  // a restarted run.
  bool Load(bool restarted = false) {
    core::HandOffTable t;
    t[gameplay::GameController::StageDataKey] = gameplay::StageData("flat");
    if (restarted) t[gameplay::GameController::RestartedData] = true;
    if (!run.Load(t)) return false;
    director = engine::SceneManager::FindObjectOfType<AudioEvents>(true);
    return director && director->player;
  }
  audio::NativeSourceManager& player() const { return *director->player; }
  // Plays of a sound so far: its streams are numbered on.
  static int32_t Stream(SoundType type) {
    // Zero means the clip has had no stream yet, which is how the tests below prove silence.
    return audio::SoundwellPlayer::GetStreamIdByClipName(audio::Name(type), NativeAudioType::Sound);
  }

  runtest::RunHarness run;
  AudioEvents* director = nullptr;
};

TEST_F(SoundDirectorTest, AStageRunPlaysItsStartSoundRevealAndOneMusicLayerOnTheBeat) {
  ASSERT_TRUE(Load());
  EXPECT_TRUE(audio::SoundwellPlayer::IsLoaded("Game_StartAnim_01", NativeAudioType::Sound)) << "preloaded";
  run.Step(40);
  EXPECT_GT(Stream(SoundType::Game_StartAnim_01), 0) << "the start sound half a second after set-up";
  run.Play();
  run.Step(30);
  ASSERT_EQ(player().musicSourceList.size(), 1u) << "a stage's music has one layer";
  EXPECT_EQ(player().musicSourceList[0]->type, MusicType::Ingame031);
  EXPECT_TRUE(player().IsPlaying(MusicType::Ingame031));
  // The fade lasts one beat of the run's own clock, so it follows the song's tempo.
  EXPECT_FLOAT_EQ(player().musicFadeTime, run.clock().Timeline().GetBeatLength());
  director->OnLaneChange(core::LaneType::Hard);
  run.Step(60);
  EXPECT_GT(player().musicSourceList[0]->level(), 0.0f) << "one layer: a lane change changes nothing";
  ASSERT_TRUE(run.RunToEnd());
  EXPECT_FALSE(player().IsPlayingMusic()) << "the run's end stops the music";
}

TEST_F(SoundDirectorTest, AThreeLayerSongIsHeardInTheLaneOfTheBall) {
  ASSERT_TRUE(Load());
  // Each row gives the easy lane's music and the three layers expected from it. They are not
  // simply the next numbers: 001 leads to 002 and 003, but 051 to 061 and 041, and IngameBeat
  // fills all three places itself.
  for (auto [music, layers] :
       {std::pair{MusicType::Ingame001,
                  std::array{MusicType::Ingame001, MusicType::Ingame002, MusicType::Ingame003}},
        std::pair{MusicType::Ingame051,
                  std::array{MusicType::Ingame051, MusicType::Ingame061, MusicType::Ingame041}},
        std::pair{MusicType::Ingame061,
                  std::array{MusicType::Ingame061, MusicType::Ingame041, MusicType::Ingame042}},
        std::pair{MusicType::IngameBeat,
                  std::array{MusicType::IngameBeat, MusicType::IngameBeat, MusicType::IngameBeat}}}) {
    director->ingameEasyMusic = music;
    EXPECT_EQ(director->GetIngameMusicType(), layers) << audio::Name(music);
  }
  // The loop left IngameBeat in this field, so the song is set again before the run starts.
  director->ingameEasyMusic = MusicType::Ingame001;
  run.Play();
  run.Step(30);
  ASSERT_EQ(player().musicSourceList.size(), 3u);
  EXPECT_EQ(player().musicSourceList[1]->waitForEndOfFrame, 1);
  EXPECT_EQ(player().musicSourceList[2]->waitForEndOfFrame, 2);
  EXPECT_GT(player().musicSourceList[0]->level(), 0.0f) << "the easy lane's layer";
  EXPECT_FLOAT_EQ(player().musicSourceList[1]->level(), 0.0f);
  EXPECT_FLOAT_EQ(player().musicSourceList[2]->level(), 0.0f);
  director->OnLaneChange(core::LaneType::Bonus);
  // The steps let the fade finish: the easy layer must have come down to zero, not just be on its
  // way.
  run.Step(90);
  EXPECT_FLOAT_EQ(player().musicSourceList[0]->level(), 0.0f);
  EXPECT_GT(player().musicSourceList[2]->level(), 0.0f) << "the bonus lane hears the third layer";
}

// The run's sounds load one every 0.15 s: the director says so until the last has loaded.
TEST_F(SoundDirectorTest, TheRunsAudioReadsAsLoadingUntilItsLastSoundHasLoaded) {
  ASSERT_TRUE(Load());
  run.Step(2);
  EXPECT_TRUE(director->LoadingRunAudio());
  EXPECT_FALSE(audio::SoundwellPlayer::IsLoaded("Game_Glass_Platform_Smash_01", NativeAudioType::Sound));
  int frames = 0;
  // The cap of 600 frames makes the check below fail, not the test hang, if loading never
  // finishes.
  while (director->LoadingRunAudio() && frames < 600) {
    run.Step();
    ++frames;
  }
  EXPECT_FALSE(director->LoadingRunAudio());
  EXPECT_GT(frames, 60) << "paced, not at once";
  EXPECT_TRUE(audio::SoundwellPlayer::IsLoaded("Game_Glass_Platform_Smash_01", NativeAudioType::Sound))
      << "the last of the run's sounds";
}

TEST_F(SoundDirectorTest, ARestartedRunHasNoStartSoundButItsBallStillReveals) {
  ASSERT_TRUE(Load(true));
  run.Step(40);
  EXPECT_EQ(Stream(SoundType::Game_StartAnim_01), 0);
  ASSERT_FALSE(player().soundSourceList.empty());
  EXPECT_EQ(player().soundSourceList.front()->type, SoundType::Game_Blob_Reveal_01);
  EXPECT_FALSE(player().soundSourceList.front()->nativeSound) << "the reveal plays on engine audio";
}

TEST_F(SoundDirectorTest, CheckpointsBlinksAndCoinsSoundOnlyWhenTheyShould) {
  ASSERT_TRUE(Load());
  // Called before the run plays and again right after: both must stay silent. The third call,
  // eight frames after the start, is heard.
  director->OnCheckpoint();
  run.Play();
  director->OnCheckpoint();
  run.Step(3);
  EXPECT_EQ(Stream(SoundType::Game_Checkpoint), 0) << "not within a tenth of a second of the start";
  run.Step(5);
  director->OnCheckpoint();
  run.Step(2);
  EXPECT_GT(Stream(SoundType::Game_Checkpoint), 0);

  // The coin count-up: none for 0, one for 1 to 5, one a five coins above.
  for (auto [amount, count] : {std::pair{0, 0}, {-3, 1}, {4, 1}, {5, 1}, {14, 2}, {50, 10}})
    EXPECT_EQ(AudioEvents::CoinSoundCount(amount), count) << amount;
  // A source stays in the list for many frames, so plays are told apart by start time: the set
  // keeps each value once. 14 coins give 14 / 5 = 2 sounds, and they must start at different times
  // to count as two.
  std::set<double> coinStarts;
  audio::ScreenSoundEvents::onCoinAnimationFinished().Raise(14);
  for (int i = 0; i < 40; ++i) {
    run.Step();
    for (const auto& s : player().soundSourceList)
      if (s->type == SoundType::Game_PickUp_Coin_01 && !s->IsStopped()) coinStarts.insert(s->startTime);
  }
  EXPECT_EQ(coinStarts.size(), 2u);

  // A blink after a successful run, or under the slot machine, is silent; after a death not.
  director->endGame = true;
  // Each silent case stands alone: first the successful end, then the slot machine panel with the
  // success flag taken back. One check of the stream id covers both.
  director->successEndGame = true;
  director->OnBallBlink();
  audio::ScreenSoundEvents::openInGamePanelName = [] {
    return std::optional<std::string>("SlotmachinePanel");
  };
  director->successEndGame = false;
  director->OnBallBlink();
  run.Step(2);
  EXPECT_EQ(Stream(SoundType::GUI_Blink_01), 0);
  audio::ScreenSoundEvents::openInGamePanelName = [] { return std::optional<std::string>("ResultsPanel"); };
  director->OnBallBlink();
  run.Step(2);
  EXPECT_GT(Stream(SoundType::GUI_Blink_01), 0);
}

TEST_F(SoundDirectorTest, ButtonsClickAndOpeningPanelsRevealTheirButtonsOnEngineAudio) {
  ASSERT_TRUE(Load());
  // Steps the run itself for 30 frames and gives the number of different start times seen, so it
  // must be called after the event is raised. Plays with equal start times count as one.
  auto count = [this](SoundType type) {
    std::set<double> starts;
    for (int i = 0; i < 30; ++i) {
      run.Step();
      for (const auto& s : player().soundSourceList)
        if (s->type == type && !s->IsStopped()) starts.insert(s->startTime);
    }
    return starts.size();
  };
  core::ButtonController::onPlayClickSoundEvent.Raise(SoundType::None);
  core::ButtonController::onPlayClickSoundEvent.Raise(SoundType::Button001);
  EXPECT_EQ(count(SoundType::Button001), 1u);
  for (const auto& s : player().soundSourceList) {
    if (s->type == SoundType::Button001) {
      EXPECT_FALSE(s->nativeSound) << "buttons sound on engine audio";
    }
  }
  core::MenuPanel::OnOpenedEventForSound.Raise(3, 0.15f, true);
  EXPECT_EQ(count(SoundType::GUI_Reveal), 3u);
}

TEST_F(SoundDirectorTest, FireworksAndTheStartPropsBubblesAreHeardAndTheAdvertMutesEverything) {
  ASSERT_TRUE(Load());
  run.Step(120);  // the sounds are loaded one after another
  gameplay::StartMachineAnimationController::onFortyogas().Raise();
  EXPECT_GT(Stream(SoundType::Game_Bubbles_01), 0);
  // A fixed seed repeats the same choice of sounds; without it 40 explosions could by chance leave
  // out one of the four.
  engine::Random::InitState(3);
  std::set<SoundType> heard;
  for (int i = 0; i < 40; ++i) {
    gameplay::Firework::onExplode().Raise();
    // The source manager starts at most one sound a frame and drops one asked for again within a
    // tenth of a second, so the explosions are kept apart.
    run.Step(9);
    for (const auto& s : player().soundSourceList)
      if (s->type >= SoundType::Firework_01 && s->type <= SoundType::Firework_04) heard.insert(s->type);
  }
  EXPECT_EQ(heard.size(), 4u);
  platform::AdvertManagerEvents::onInterstitalOpened().Raise(true);
  EXPECT_TRUE(audio::NativeAudioSource::directMute);
  platform::AdvertManagerEvents::onInterstitalOpened().Raise(false);
  EXPECT_FALSE(audio::NativeAudioSource::directMute);
}

// The player's recordings stand in for the start, death and reveal sounds: the first voice entry
// for a sound decides, and the list follows the files in the voice folder.
TEST_F(SoundDirectorTest, RecordedVoicesReplaceTheirSoundsAndFollowTheVoiceFolder) {
  ASSERT_TRUE(Load());
  auto& list = core::SaveManager::Instance()->ExistsVoiceMakers();
  const auto folder = run.dataFolder() / "Voice";
  std::filesystem::create_directories(folder);
  audiotest::WriteWav(folder / "BallKilled.wav", std::vector<float>(9600, 0.2f));
  // Neither of these has a file, and the voice that has one is left out: CkeckVoiceFiles must both
  // drop entries and add one.
  list = {VoiceType::Jump003, VoiceType::BallBorn};
  director->CkeckVoiceFiles();
  EXPECT_EQ(list, (std::vector<VoiceType>{VoiceType::BallKilled})) << "files decide";

  auto [voice, pitch] = director->GetEqualsVoice(SoundType::Game_Die_01);
  ASSERT_EQ(voice, VoiceType::BallKilled);
  const auto* entry = audio::AudioDatabase::Tables()->GetAudioData(VoiceType::BallKilled);
  EXPECT_GE(pitch, entry->minPitch);
  EXPECT_LE(pitch, entry->maxPitch);
  EXPECT_FALSE(director->GetEqualsVoice(SoundType::Game_Blob_Reveal_01).first) << "BallBorn is not recorded";
  // A second entry for the same sound is never looked at.
  auto* db = audio::AudioDatabase::Instance();
  // Jump003's entry is copied and turned into one for Jump004 that also stands for the death
  // sound. Two listed voices then compete, and BallKilled still wins.
  db->voiceEntrties.push_back(*db->GetAudioData(VoiceType::Jump003));
  db->voiceEntrties.back().eqvivalentSoundType = SoundType::Game_Die_01;
  db->voiceEntrties.back().type = VoiceType::Jump004;
  list.push_back(VoiceType::Jump004);
  EXPECT_EQ(director->GetEqualsVoice(SoundType::Game_Die_01).first, VoiceType::BallKilled);

  director->PlaySoundOrVoice(SoundType::Game_Die_01, false, 4);
  run.Step(3);
  ASSERT_FALSE(player().voiceSourceList.empty());
  EXPECT_EQ(player().voiceSourceList.back()->type, VoiceType::BallKilled);
}

}  // namespace
