/*
 * Checks the tables that name the game's music, sounds and voices, and the audio files generated
 * from them. The first test covers lookups and which table is current, using a hand-filled
 * component and then a created one. The second goes through the enum tables and expects a packaged
 * entry for each track, voice and sound except None. The last opens the generated files and
 * compares their format and the length of each cut with the expected tempo and cut count, which
 * are kept here apart from the database.
 */
#include <gtest/gtest.h>
#include <sndfile.h>

#include <filesystem>
#include <map>

#include "audio/AudioDatabase.h"
#include "audio/NativeMusicSource.h"
#include "core/logging/DebugMode.h"
#include "core/registries/RegistryJson.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "support/LogCapture.h"

namespace {

using audio::AudioDatabase;
using audio::MusicType;
using audio::SoundType;
using audio::VoiceType;

// Reads the values from the enum's own table, so a newly added track, sound or voice is covered by
// the tests without a change here.
template <class E>
std::vector<E> AllOf() {
  std::vector<E> out;
  for (const auto& e : core::EnumTable<E>::entries) out.push_back(e.value);
  return out;
}

// Cuts and tempo of every track, as the music is made.
const std::map<MusicType, std::pair<int, float>>& Tracks() {
  static const std::map<MusicType, std::pair<int, float>> tracks = [] {
    std::map<MusicType, std::pair<int, float>> t;
    // Every track starts with 16 cuts at 177 beats a minute and the lines below replace the
    // exceptions. A new track with another tempo or cut count needs its own line, or the tests
    // expect these defaults of it.
    for (MusicType m : AllOf<MusicType>()) t[m] = {16, 177.0f};
    t[MusicType::Menu001] = {8, 120.0f};
    t[MusicType::Tutorial100] = {8, 100.0f};
    t[MusicType::Tutorial140] = {8, 140.0f};
    t[MusicType::IngameBeat] = {4, 177.0f};
    for (MusicType m : {MusicType::SampleBeat, MusicType::Sample00, MusicType::Sample01, MusicType::Sample02,
                        MusicType::Sample03, MusicType::Sample04})
      t[m] = {4, 177.0f};
    return t;
  }();
  return tracks;
}

class AudioDatabaseTest : public ::testing::Test {
 protected:
  engine::Engine engine_{engine::EngineOptions{.render = false}};
};

TEST_F(AudioDatabaseTest, LookupsTakeTheFirstEntryAndAMissingSoundIsLogged) {
  EXPECT_EQ(AudioDatabase::Instance(), nullptr);
  auto* placed = engine::GameObject::Create("placed")->AddComponent<AudioDatabase>();
  // Two entries share one type and differ in extension, so the extension shows which of them a
  // lookup returned.
  placed->soundEntrties = {{SoundType::GUI_Tap, audio::Audio::Extension::ogg, {}},
                           {SoundType::GUI_Tap, audio::Audio::Extension::wav, {}}};
  EXPECT_EQ(AudioDatabase::Instance(), placed);
  EXPECT_EQ(AudioDatabase::Tables()->GetAudioData(SoundType::GUI_Tap)->extension,
            audio::Audio::Extension::ogg);

  // The log switch is shared by the whole process, so its state is saved here and put back after
  // the lookups.
  const bool wasOn = Ulvat::DebugMode::IsLog();
  Ulvat::DebugMode::SetIsLog(true);
  testsupport::LogCapture log;
  EXPECT_EQ(placed->GetAudioData(SoundType::None), nullptr);
  EXPECT_EQ(placed->GetAudioData(VoiceType::Jump004), nullptr);
  EXPECT_EQ(placed->GetAudioData(MusicType::Sample04), nullptr);
  Ulvat::DebugMode::SetIsLog(wasOn);
  EXPECT_TRUE(log.Contains("Hiányzó adat (type:None)"));
  EXPECT_TRUE(log.Contains("Hiányzó adat (type:Jump004)"));
  // Three lookups fail but two lines are logged: the sound and the voice report themselves, while
  // the music lookup just returns null.
  EXPECT_EQ(log.size(), 2u) << "a track without an entry is not logged";

  // The last table made stays readable after its scene, until the next one is made.
  engine::GameObject::DestroyImmediate(placed->gameObject());
  ASSERT_NE(AudioDatabase::Tables(), nullptr);
  EXPECT_NE(AudioDatabase::Tables()->GetAudioData(SoundType::GUI_Tap), nullptr);
  // The new table answers with wav where the placed one answered with ogg, which proves that it
  // has taken over.
  AudioDatabase::Create(nullptr);
  EXPECT_EQ(AudioDatabase::Tables()->GetAudioData(SoundType::GUI_Tap)->extension,
            audio::Audio::Extension::wav);
}

TEST_F(AudioDatabaseTest, ThePackagedTablesNameEveryTrackSoundAndVoice) {
  auto* db = AudioDatabase::Create(nullptr);
  for (MusicType m : AllOf<MusicType>()) {
    const auto* e = db->GetAudioData(m);
    ASSERT_NE(e, nullptr) << audio::Name(m);
    EXPECT_EQ(e->androidMusicCutsPrefix, audio::Name(m) + "_");
    EXPECT_EQ(e->androidMusicCutsNumber, Tracks().at(m).first) << audio::Name(m);
    ASSERT_TRUE(e->sourcePrefab);
    EXPECT_EQ(e->sourcePrefab->clip, "Music/" + audio::Name(m));
    EXPECT_TRUE(e->sourcePrefab->loop) << "a ring only starts cuts while its source counts as playing";
  }
  for (SoundType s : AllOf<SoundType>()) {
    // None stands for no sound and has no entry; the first test relies on that lookup failing.
    if (s == SoundType::None) continue;
    const auto* e = db->GetAudioData(s);
    ASSERT_NE(e, nullptr) << audio::Name(s);
    ASSERT_TRUE(e->sourcePrefab);
    EXPECT_EQ(e->sourcePrefab->clipName, audio::Name(s));
  }
  for (VoiceType v : AllOf<VoiceType>()) {
    const auto* e = db->GetAudioData(v);
    ASSERT_NE(e, nullptr) << audio::Name(v);
    EXPECT_EQ(e->extension, audio::Audio::Extension::wav);
    EXPECT_LE(e->minPitch, e->maxPitch);
  }
}

// Once the build has rendered the music and sounds, every file the tables name is there, in the
// format the mixer plays, and every cut holds exactly its eight beats.
TEST_F(AudioDatabaseTest, EveryFileTheTablesNameWasGenerated) {
  const std::filesystem::path dir = BRELLOQ_GENERATED_ASSETS_DIR;
  std::error_code ec;
  // The folder is tested for existence first, because asking whether a missing folder is empty is
  // an error. A build without music skips the test instead of failing it.
  if (!std::filesystem::exists(dir / "Music", ec) || std::filesystem::is_empty(dir / "Music", ec))
    GTEST_SKIP() << "no music generated in " << dir << " yet";
  auto* db = AudioDatabase::Create(nullptr);
  auto info = [](const std::filesystem::path& path) {
    // The library requires the format field to be zero when a file is opened for reading, hence
    // the cleared structure. A null handle means the file could not be opened, and it must not be
    // closed.
    SF_INFO i{};
    SNDFILE* f = sf_open(path.c_str(), SFM_READ, &i);
    if (f) sf_close(f);
    return std::pair<bool, SF_INFO>{f != nullptr, i};
  };
  for (const auto& e : db->musicEntrties) {
    const std::string name = audio::Name(e.type);
    const auto [songOk, song] = info(dir / (e.sourcePrefab->clip + ".wav"));
    EXPECT_TRUE(songOk) << e.sourcePrefab->clip;
    const float bpm = Tracks().at(e.type).second;
    // Cuts are numbered from 1, and each track's cuts lie in a folder of its own name beside the
    // whole song.
    for (int n = 1; n <= e.androidMusicCutsNumber; ++n) {
      const auto path =
          dir / "Music" / name /
          audio::NativeMusicSource::CutId(e.androidMusicCutsPrefix, n, e.androidMusicCutsExtension);
      const auto [ok, cut] = info(path);
      ASSERT_TRUE(ok) << path;
      EXPECT_EQ(cut.samplerate, 48000) << path;
      EXPECT_EQ(cut.channels, 2) << path;
      EXPECT_EQ(cut.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16) << path;
      // Eight beats, from the sample nearest beat 8(n - 1) to the one nearest beat 8n: the first
      // two cuts are 130169 and 130170 frames at 177 beats a minute, 164571 and 164572 at 140,
      // 230400 at 100 and 192000 at 120.
      const auto nearest = [bpm](int beats) { return std::llround(beats * 60.0 * 48000.0 / bpm); };
      // Subtracting rounded positions keeps the cuts on the beat. At 177, beat 8 falls at
      // 130169.49 and beat 16 at 260338.98, so the second cut is 260339 - 130169 = 130170 frames.
      // Sixteen cuts of 130169 each would end 8 frames early.
      EXPECT_EQ(cut.frames, nearest(8 * n) - nearest(8 * (n - 1))) << path;
      if (n <= 2) {
        // Written out by hand so that a mistake in the formula above cannot confirm itself. The
        // lookup throws for a tempo that is not listed, so a track with a new tempo needs a row
        // here. The float keys match exactly because both tables use the same whole numbers.
        const std::map<float, std::pair<int64_t, int64_t>> byHand = {{177.0f, {130169, 130170}},
                                                                     {100.0f, {230400, 230400}},
                                                                     {140.0f, {164571, 164572}},
                                                                     {120.0f, {192000, 192000}}};
        EXPECT_EQ(cut.frames, n == 1 ? byHand.at(bpm).first : byHand.at(bpm).second) << path;
      }
    }
  }
  // Sounds differ in length and have no tempo, so opening and having the 48000 Hz rate is all that
  // is asked of them.
  for (const auto& e : db->soundEntrties) {
    const auto path = dir / "Sound" / (e.sourcePrefab->clipName + ".wav");
    const auto [ok, sound] = info(path);
    ASSERT_TRUE(ok) << path;
    EXPECT_EQ(sound.samplerate, 48000) << path;
  }
}

}  // namespace
