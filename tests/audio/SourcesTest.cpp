/*
 * Plays sounds and music layers through real source objects and steps time frame by frame,
 * checking pause and resume, what counts as playing or muted, and cross-fades between song layers.
 * Every test works on a manager the fixture makes in its constructor; sounds are put into its
 * source list by a helper, music goes through the manager's own Play. Frames run at 60 a second,
 * so the step counts are times: 6 frames are 0.1 s and 180 are 3 s. Positions are judged by
 * startTime, which has to move on by the length of a pause.
 */
#include "AudioTestSupport.h"
#include "gameplay/BeatController.h"
#include "platform/standin/Soundwell.h"

namespace {

using audio::MusicType;
using audio::NativeAudioType;
using audio::SoundType;

class SourcesTest : public audiotest::AudioTest {
 protected:
  SourcesTest() { MakeManager(); }
  // Builds the source from the database entry for the type and puts it straight into the manager's
  // list, without going through the manager's Play. The list owns the source; the returned pointer
  // is good as long as the source stays in that list. The entry has to be in the database first.
  audio::NativeSoundSource* Sound(SoundType type, bool native) {
    auto source = std::make_unique<audio::NativeSoundSource>(db->GetAudioData(type)->sourcePrefab, manager,
                                                             manager->gameObject(), type);
    source->nativeSound = native;
    manager->soundSourceList.push_back(std::move(source));
    return manager->soundSourceList.back().get();
  }
};

// A paused sound asked to play resumes, once: no second stream, no restart.
TEST_F(SourcesTest, APausedSoundAskedToPlayResumesOnce) {
  AddSound(SoundType::Game_Coins, 48000);
  for (const char* platform : {"ANDROID", "EDITOR"}) {
    SCOPED_TRACE(platform);
    SetPlatform(platform);
    manager->Initialize(3, NativeAudioType::Sound);
    manager->Load(SoundType::Game_Coins, true);
    auto* s = Sound(SoundType::Game_Coins, true);
    s->Play();
    Step(6);
    s->Pause();
    Step(180);  // 3 s
    const double started = s->startTime;
    s->Play();
    EXPECT_FALSE(s->IsPaused());
    // The sound ran 6 frames and then stood still for 180. If the start did not move on by 3.0 s,
    // the position would come out at 3.1 s, past the end of this one-second clip, and not at 0.1
    // s.
    EXPECT_NEAR(s->startTime, started + 3.0, 1e-6) << "the paused span moves the start on";
    EXPECT_NEAR(s->GetPosition(), 0.1, 1e-6);
    Step();
    EXPECT_EQ(engine::Audio::Mixer().busyVoices(), 1);
    if (std::string(platform) == "ANDROID") {
      EXPECT_EQ(platform::Soundwell::activeStreams(1), 1);
    }
    // Both platforms run in one fixture, so this voice has to be gone before the second pass
    // counts busy voices and expects exactly one.
    s->StopAudio();
    Step(2);
  }
}

TEST_F(SourcesTest, WhatCountsAsPlayingAndMuted) {
  AddSound(SoundType::GUI_Tap, 24000);  // 0.5 s
  auto* tap = Sound(SoundType::GUI_Tap, true);
  tap->Play();
  // The clip lasts 30 frames. 29 frames are 0.483 s, just inside it, and two more make 0.517 s,
  // just past it; the exact boundary frame is left out.
  Step(29);
  EXPECT_TRUE(tap->IsPlaying()) << "on the pool path: for the clip's length after its start";
  Step(2);
  EXPECT_FALSE(tap->IsPlaying());
  // Pushes the entry into the database by hand in place of AddSound, so the type has a template
  // for the helper to use but no clip.
  db->soundEntrties.push_back({SoundType::GUI_Reveal, audio::Audio::Extension::wav,
                               audio::AudioSourcePrefab{"", "GUI_Reveal", 1, false, 1}});
  auto* noClip = Sound(SoundType::GUI_Reveal, true);
  noClip->Play();
  EXPECT_FALSE(noClip->IsPlaying()) << "no clip and no loop: never playing";
  // Uses 0.01 and not 0, so that muted has to cover a volume slightly above silence.
  noClip->SetVolume(0.01f);
  EXPECT_TRUE(noClip->IsMuted());
  // This source lives on the stack and is not in the manager's list. Every call on it has to be
  // harmless, and even a volume of 1 leaves it muted.
  audio::NativeSoundSource bare(std::nullopt, manager, manager->gameObject(), SoundType::Button001);
  bare.Play();
  bare.SetVolume(1);
  bare.SetPitch(2);
  EXPECT_FALSE(bare.IsPlaying()) << "without a template there is no engine source";
  EXPECT_TRUE(bare.IsMuted());
}

TEST_F(SourcesTest, PauseAllAndResumeAllKeepEveryTracksPosition) {
  SetPlatform("EDITOR");
  AddTrack(MusicType::Menu001, 2, 120);
  manager->Play(MusicType::Menu001, 0, false, false);
  auto& music = *manager->musicSourceList.back();
  Step();
  const double start = music.startTime;
  audio::NativeMusicSource::PauseAll();
  // 300 frames are 5 s, the amount by which ResumeAll has to shift the start for the track to go
  // on from where it was paused.
  Step(300);
  audio::NativeMusicSource::ResumeAll();
  EXPECT_NEAR(music.startTime, start + 5.0, 1e-6);
}

// The layers of a song cross-fade on a lane change: the new lane's layer fades in to the game
// volume and the fade ends there whatever the template's volume; the old one fades out.
TEST_F(SourcesTest, ALaneChangeCrossFadesTheLayersOnTheBeat) {
  // The fixture's constructor has already made a manager, so a new one is made after the save
  // exists, and it then works with the music volume of 0.8.
  MakeSave(1, 0.8f, 1);
  MakeManager();
  for (MusicType t : {MusicType::Ingame001, MusicType::Ingame002, MusicType::Ingame003})
    AddTrack(t, 4, 177, 0.5f);
  auto* clock = engine::GameObject::Create("BeatController")->AddComponent<gameplay::BeatController>();
  clock->Initialize(gameplay::BeatTimeline(177));
  // A fade lasts one beat of the song. The clock has to be initialized with its timeline before
  // the length can be read.
  manager->musicFadeTime = clock->Timeline().GetBeatLength();
  manager->Initialize(4, NativeAudioType::Music);
  int ended = 0;
  auto endSub = audio::NativeAudioSource::onEndFadeIn().Subscribe([&] { ++ended; });
  // The order of these three calls fixes the indexes 0, 1 and 2 read from the source list below.
  // Only the first layer starts audible.
  manager->Play(MusicType::Ingame001, 0, false, true);
  manager->Play(MusicType::Ingame002, 1, true, true);
  manager->Play(MusicType::Ingame003, 2, true, true);
  Step();
  clock->Play();
  Step(40);
  auto& easy = *manager->musicSourceList[0];
  auto& medium = *manager->musicSourceList[1];
  auto& hard = *manager->musicSourceList[2];
  // A source's volume is its fade level times the template's volume: 0.8 * 0.5 = 0.4. The level
  // ends at 0.8, while GetVolume gives the product.
  EXPECT_FLOAT_EQ(easy.GetVolume(), 0.5f * 0.8f);
  EXPECT_FLOAT_EQ(medium.GetVolume(), 0.0f);
  manager->FadeIn(MusicType::Ingame002);
  Step(5);
  EXPECT_FLOAT_EQ(medium.level(), 0.0f) << "the fade waits for its beat";
  // Together with the 5 frames before, this makes 80 frames or 1.33 s, enough for the wait and the
  // whole fade.
  Step(75);
  EXPECT_FLOAT_EQ(medium.level(), 0.8f);
  EXPECT_FLOAT_EQ(medium.GetVolume(), 0.5f * 0.8f);
  EXPECT_FLOAT_EQ(easy.level(), 0.0f);
  EXPECT_TRUE(easy.IsDirectMute());
  EXPECT_FLOAT_EQ(hard.level(), 0.0f) << "a silent layer is not faded";
  // The event fires for a fade out as well, in spite of its name: once for medium and once for
  // easy. A fade on the silent hard layer would make it 3.
  EXPECT_EQ(ended, 2) << "the fade in ends at its target, the fade out at silence";

  // Two fade-outs in one change: only the later one proceeds; a superseded fade-in is silenced.
  manager->FadeIn(MusicType::Ingame003);
  // No frame passes between FadeIn and these two calls, so all the requests belong to one change
  // and the last one, easy fading in, has to win.
  medium.Fade(false, manager->musicFadeTime, manager->exchangeRate);
  easy.Fade(true, manager->musicFadeTime, manager->exchangeRate);
  Step(90);
  EXPECT_FLOAT_EQ(hard.level(), 0.0f) << "superseded by the later fade-in";
  EXPECT_FLOAT_EQ(easy.level(), 0.8f);
  EXPECT_FLOAT_EQ(medium.level(), 0.0f);
}

}  // namespace
