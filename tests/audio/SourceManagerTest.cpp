#include "AudioTestSupport.h"

#include <filesystem>

#include "engine/audio/AudioClips.h"
#include "gameplay/BeatController.h"
#include "platform/standin/Soundwell.h"
#include "support/AllocationCount.h"

namespace {

using audio::MusicType;
using audio::NativeAudioType;
using audio::SoundType;
using audio::VoiceType;
constexpr float kKeep = 4;

// The manager with its background handlers in reach.
class TestManager : public audio::NativeSourceManager {
 public:
  void Focus(bool focus) { OnApplicationFocus(focus); }
  void AppPause(bool pause) { OnApplicationPause(pause); }
};

// Raises the cut notification from inside a frame's updates, as a cut start does.
class CutRaiser : public engine::Component {
 public:
  bool raise = false;

 protected:
  void Update() override {
    if (std::exchange(raise, false)) audio::NativeMusicSource::onPlayMusicCutEvent().Raise();
  }
};

class SourceManagerTest : public audiotest::AudioTest {
 protected:
  SourceManagerTest() {
    AddSound(SoundType::Game_Coins, 48000);
    AddSound(SoundType::GUI_Tap, 48000);
    AddSound(SoundType::Button001, 48000);
  }
  size_t Sounds() const { return manager->soundSourceList.size(); }
};

TEST_F(SourceManagerTest, AtMostOneSoundStartsAFrameAndNoneInTheFrameOfACut) {
  MakeManager();
  manager->Play(SoundType::Game_Coins, false, kKeep);
  manager->Play(SoundType::GUI_Tap, false, kKeep);
  manager->Play(SoundType::Button001, false, kKeep);
  EXPECT_EQ(Sounds(), 0u) << "a start waits for the end of the frame";
  for (size_t frame = 1; frame <= 3; ++frame) {
    Step();
    EXPECT_EQ(Sounds(), frame) << "three requests start at the ends of three frames";
  }
  // Two requests of one sound in one frame both pass the repeat test: neither has started.
  AddSound(SoundType::GUI_Reveal, 48000);
  manager->Play(SoundType::GUI_Reveal, false, kKeep);
  manager->Play(SoundType::GUI_Reveal, false, kKeep);
  Step(2);
  EXPECT_EQ(std::count_if(manager->soundSourceList.begin(), manager->soundSourceList.end(),
                          [](const auto& s) { return s->type == SoundType::GUI_Reveal; }),
            2);
  // A music cut started this frame holds the frame's end.
  AddSound(SoundType::GUI_Blink_01, 48000);
  auto* raiser = engine::GameObject::Create("cut")->AddComponent<CutRaiser>();
  Step();
  manager->Play(SoundType::GUI_Blink_01, false, kKeep);
  raiser->raise = true;
  const size_t before = Sounds();
  Step();
  EXPECT_EQ(Sounds(), before);
  Step();
  EXPECT_EQ(Sounds(), before + 1);
}

TEST_F(SourceManagerTest, ASoundStartedAgainWithinATenthOfASecondIsDropped) {
  MakeManager();
  manager->Play(SoundType::Game_Coins, false, kKeep);
  Step();
  Step(5);  // 0.1 s after its start
  manager->Play(SoundType::Game_Coins, false, kKeep);
  Step();
  EXPECT_EQ(Sounds(), 1u);
  Step(2);  // 0.13 s
  manager->Play(SoundType::Game_Coins, false, kKeep);
  Step();
  EXPECT_EQ(Sounds(), 2u);
}

// A request's pitch plays the sound at that rate; 4 or more keeps the template's. Heard as the
// length of a 4800-frame sound whose template plays it at 1.5: 3200 frames, on both back ends.
TEST_F(SourceManagerTest, ASoundAskedForAtPitchFourOrMoreKeepsItsTemplatesPitch) {
  AddSound(SoundType::GUI_Reveal, 4800, 1, false, 0.5f, 1.5f);
  struct Case {
    float pitch;
    int frames;
  };
  for (bool pool : {true, false}) {
    for (const Case c : {Case{4, 3200}, Case{7, 3200}, Case{2, 2400}, Case{1, 4800}, Case{0.5f, 9600}}) {
      MakeManager()->Initialize(3, NativeAudioType::Sound);
      mixed.clear();
      manager->Play(SoundType::GUI_Reveal, pool, c.pitch);
      Step(60);
      EXPECT_NEAR(std::count(mixed.begin(), mixed.end(), 0.5f), c.frames, 1)
          << (pool ? "sound pool" : "engine") << ", pitch " << c.pitch;
      engine::GameObject::Destroy(manager->gameObject());
      Step();
    }
  }
}

// A start takes a finished source, made as new: one of its own sound, else one of another sound
// given this sound's template (clip, pitch, volume factor, name); a source still playing is never
// taken, and the newest start stays last in the list. Once warm, starting and finishing a sound
// takes nothing from the heap, on either back end.
TEST_F(SourceManagerTest, AStartTakesAFinishedSourceMadeAsNewAndAWarmStartAllocatesNothing) {
  MakeSave(1, 1, 0.8f);
  AddSound(SoundType::GUI_Reveal, 2400, 0.5f, false, 0.5f, 1.5f);  // 0.033 s at its pitch
  for (bool pool : {false, true}) {
    SCOPED_TRACE(pool ? "sound pool" : "engine");
    MakeManager()->Initialize(3, NativeAudioType::Sound);
    manager->Load({SoundType::GUI_Reveal, SoundType::Game_Coins}, true);
    engine::Audio::SetMixTap(nullptr);
    const auto play = [&](SoundType type, float pitch) {
      manager->Play(type, pool, pitch);
      Step(12);  // 0.2 s: the reveal has finished and is past the repeat window
    };
    const auto& list = manager->soundSourceList;
    play(SoundType::GUI_Reveal, 2);
    ASSERT_EQ(Sounds(), 1u);
    auto* first = list.back().get();
    EXPECT_FLOAT_EQ(first->audioSource->pitch(), 2.0f);
    EXPECT_FALSE(first->IsPlaying());
    manager->Stop(SoundType::GUI_Reveal);

    play(SoundType::Game_Coins, kKeep);  // 1 s: plays on
    ASSERT_EQ(Sounds(), 1u) << "the finished reveal's source took the coins";
    EXPECT_EQ(first->type, SoundType::Game_Coins);
    EXPECT_EQ(first->audioSource->gameObject()->name(), "Game_Coins");
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_FLOAT_EQ(first->GetDuration(), 1.0f);
    EXPECT_FLOAT_EQ(first->audioSource->pitch(), 1.0f);
    EXPECT_FLOAT_EQ(first->GetVolume(), 0.8f) << "the coins' template volume, though the stop muted it";

    play(SoundType::GUI_Reveal, kKeep);
    ASSERT_EQ(Sounds(), 2u) << "the playing coins keep their source";
    play(SoundType::Game_Coins, kKeep);  // the first coins still play
    ASSERT_EQ(Sounds(), 2u) << "the coins took the finished reveal";
    play(SoundType::GUI_Reveal, kKeep);
    ASSERT_EQ(Sounds(), 3u);
    auto* reveal = list.back().get();
    EXPECT_EQ(reveal->type, SoundType::GUI_Reveal);
    manager->Play(SoundType::GUI_Reveal, pool, kKeep);
    Step();
    EXPECT_EQ(list.back().get(), reveal) << "its own sound's finished source first, moved last";
    EXPECT_TRUE(reveal->IsPlaying());
    EXPECT_FALSE(reveal->IsStopped());
    EXPECT_EQ(reveal->nativeSound, pool);
    EXPECT_FLOAT_EQ(reveal->audioSource->pitch(), 1.5f);
    EXPECT_FLOAT_EQ(reveal->GetVolume(), 0.5f * 0.8f);
    Step(11);

    int allocations = 0;
    for (int i = 0; i < 5; ++i) {
      testsupport::AllocationCount count;
      play(SoundType::GUI_Reveal, kKeep);
      allocations += count.count();
    }
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(Sounds(), 3u);
    engine::GameObject::Destroy(manager->gameObject());
    Step();
  }
}

// A run loads its sounds while its display stands: the clip a source plays is read then too, so
// a first start in the run reads nothing (here the file is gone by then).
TEST_F(SourceManagerTest, ASoundsClipIsReadWithItsLoadNotAtItsFirstStart) {
  AddSound(SoundType::GUI_Reveal, 4800);
  for (bool pool : {false, true}) {
    SCOPED_TRACE(pool ? "sound pool" : "engine");
    engine::AudioClips::ClearCache();
    MakeManager()->Initialize(3, NativeAudioType::Sound);
    manager->Load(std::vector<SoundType>{SoundType::GUI_Reveal}, pool);
    const auto file = assets_ / "Sound" / "GUI_Reveal.wav";
    const auto kept = data_ / "GUI_Reveal.wav";
    std::filesystem::rename(file, kept);
    manager->Play(SoundType::GUI_Reveal, pool, kKeep);
    Step();
    std::filesystem::rename(kept, file);
    ASSERT_EQ(Sounds(), 1u);
    ASSERT_NE(manager->soundSourceList.back()->audioSource->clip(), nullptr);
    EXPECT_FLOAT_EQ(manager->soundSourceList.back()->GetDuration(), 0.1f);
    engine::GameObject::Destroy(manager->gameObject());
    Step();
  }
}

TEST_F(SourceManagerTest, ChannelsInitialiseOnceUntilUnloaded) {
  MakeManager();
  manager->Initialize(3, NativeAudioType::Sound);
  manager->Initialize(5, NativeAudioType::Sound);
  EXPECT_EQ(platform::Soundwell::maxStreams(1), 3);
  manager->UnloadAll(NativeAudioType::Sound);
  manager->Initialize(5, NativeAudioType::Sound);
  EXPECT_EQ(platform::Soundwell::maxStreams(1), 5);
  manager->Initialize(1, NativeAudioType::Master);
  EXPECT_EQ(audio::NativeSourceManager::initializedSystemList.size(), 2u);
}

TEST_F(SourceManagerTest, SoundsLoadAheadOnThePoolAndAnUnloadedOneLoadsOnDemand) {
  MakeManager();
  manager->Initialize(3, NativeAudioType::Sound);
  manager->Load(std::vector<SoundType>{SoundType::Game_Coins, SoundType::Game_Die_01}, true);
  EXPECT_TRUE(audio::SoundwellPlayer::IsLoaded("Game_Coins", NativeAudioType::Sound));
  EXPECT_FALSE(audio::SoundwellPlayer::IsLoaded("Game_Die_01", NativeAudioType::Sound)) << "no entry";
  manager->Play(SoundType::GUI_Tap, true, kKeep);
  EXPECT_TRUE(audio::SoundwellPlayer::IsLoaded("GUI_Tap", NativeAudioType::Sound));
  Step();
  EXPECT_EQ(platform::Soundwell::activeStreams(1), 1);
  manager->Play(SoundType::Game_Die_01, true, kKeep);  // no entry: nothing, and the gate goes on
  manager->Play(SoundType::Game_Coins, true, kKeep);
  Step(2);
  EXPECT_EQ(platform::Soundwell::activeStreams(1), 2);
}

// A new sound starts at the sound volume x master volume, not the music volume; the volume event
// reaches each channel; the advert mute restores what was heard and leaves silent layers silent.
TEST_F(SourceManagerTest, VolumesFollowTheSaveAndTheAdvertMuteKeepsSilentLayersSilent) {
  MakeSave(0.5f, 0.2f, 0.8f);
  MakeManager();
  AddSound(SoundType::GUI_Reveal, 48000, 0.5f);
  AddTrack(MusicType::Menu001, 1, 120);
  AddTrack(MusicType::Sample00, 1, 120);
  SetPlatform("EDITOR");
  manager->Play(MusicType::Menu001, 0, false, false);
  manager->Play(MusicType::Sample00, 0, true, false);  // a silent layer
  manager->Play(SoundType::GUI_Reveal, false, kKeep);
  Step(2);
  auto& music = *manager->musicSourceList[0];
  auto& layer = *manager->musicSourceList[1];
  auto& sound = *manager->soundSourceList.back();
  EXPECT_FLOAT_EQ(music.GetVolume(), 0.1f);
  EXPECT_FLOAT_EQ(layer.GetVolume(), 0.0f);
  EXPECT_FLOAT_EQ(sound.GetVolume(), 0.5f * 0.4f) << "template volume x sound x master";

  save->SoundVolume(0.4f);
  EXPECT_FLOAT_EQ(sound.GetVolume(), 0.5f * 0.2f);
  EXPECT_FLOAT_EQ(music.GetVolume(), 0.1f);
  manager->OnChangeVolume(NativeAudioType::Voice);
  save->MasterVolume(1.0f);
  EXPECT_FLOAT_EQ(music.GetVolume(), 0.2f) << "master reaches music";
  EXPECT_FLOAT_EQ(sound.GetVolume(), 0.5f * 0.4f) << "and sounds";
  EXPECT_FLOAT_EQ(layer.GetVolume(), 0.0f) << "a silent layer stays silent";

  manager->MuteAllSoundAndMusic(true);
  EXPECT_FLOAT_EQ(music.GetVolume(), 0.0f);
  EXPECT_FLOAT_EQ(sound.GetVolume(), 0.0f);
  EXPECT_FLOAT_EQ(audio::NativeAudioSource::GetGameMusicVolume(), 0.0f);
  manager->MuteAllSoundAndMusic(false);
  EXPECT_FLOAT_EQ(music.GetVolume(), 0.2f);
  EXPECT_FLOAT_EQ(sound.GetVolume(), 0.5f * 0.4f);
  EXPECT_FLOAT_EQ(layer.GetVolume(), 0.0f) << "the unmute does not wake a silent layer";
}

TEST_F(SourceManagerTest, TwoPlaysOfATrackPlayBothAndStopAllStopsBoth) {
  SetPlatform("EDITOR");
  MakeManager();
  AddTrack(MusicType::Menu001, 2, 120);
  manager->Play(MusicType::Menu001, 1, false, false);
  manager->Play(MusicType::Menu001, 1, false, false);
  manager->Play(MusicType::Ingame001, 1, false, false);  // no entry: nothing
  ASSERT_EQ(manager->musicSourceList.size(), 2u);
  Step(3);
  EXPECT_TRUE(manager->musicSourceList[0]->IsPlaying());
  EXPECT_TRUE(manager->musicSourceList[1]->IsPlaying());
  manager->StopAllMusic();
  EXPECT_FALSE(manager->IsPlayingMusic());
}

TEST_F(SourceManagerTest, TheBackgroundPausesTheMusicOnceAndResumesItThreeFramesAfterReturning) {
  SetPlatform("EDITOR");
  auto* m = engine::GameObject::Create("Player")->AddComponent<TestManager>();
  manager = m;
  AddTrack(MusicType::Menu001, 2, 120);
  m->Play(MusicType::Menu001, 0, false, false);
  Step();
  auto& music = *m->musicSourceList[0];
  m->Focus(false);
  m->AppPause(true);
  EXPECT_TRUE(music.IsPaused());
  const double pausedAt = music.pausedTime;
  Step(30);
  m->Focus(true);
  m->AppPause(false);
  Step(2);
  EXPECT_TRUE(music.IsPaused());
  Step();
  EXPECT_FALSE(music.IsPaused()) << "three frames after the first return";
  EXPECT_DOUBLE_EQ(music.pausedTime, pausedAt) << "paused once";
  EXPECT_FALSE(m->appWentBackground);
}

TEST_F(SourceManagerTest, RecordedVoicesLoadForTheirBackEndAndPlayEveryTime) {
  MakeManager();
  db->voiceEntrties.push_back({VoiceType::BallKilled, audio::VoiceName::BallKilled, SoundType::Game_Die_01,
                               audio::Audio::Extension::wav, audio::AudioSourcePrefab{}, 2, 1, 1});
  audiotest::WriteWav(data_ / "Voice" / "BallKilled.wav", std::vector<float>(24000, 0.3f));
  manager->Load(VoiceType::BallKilled, false);
  EXPECT_FALSE(manager->IsLoaded(VoiceType::BallKilled, false)) << "the file arrives a frame later";
  Step();
  EXPECT_TRUE(manager->IsLoaded(VoiceType::BallKilled, false));
  manager->Play(VoiceType::BallKilled, false, kKeep);
  Step();
  manager->Play(VoiceType::BallKilled, false, kKeep);
  Step();
  EXPECT_EQ(manager->voiceSourceList.size(), 2u) << "voices have no repeat rule";
  EXPECT_TRUE(manager->IsPlaying(VoiceType::BallKilled));

  manager->Initialize(2, NativeAudioType::Voice);
  manager->Play(VoiceType::BallKilled, true, kKeep);  // not preloaded on the pool: loaded now
  EXPECT_TRUE(manager->IsLoaded(VoiceType::BallKilled, true));
  manager->Unload(VoiceType::BallKilled);
  EXPECT_FALSE(manager->IsLoaded(VoiceType::BallKilled, true));
  EXPECT_TRUE(manager->IsLoaded(VoiceType::BallKilled, false)) << "the clip map is not touched";
}

}  // namespace
