// A voice recorded in the voice maker (its screen driven by clicks, a WAV file standing in for
// the microphone) is heard in a headless run of the game binary, in place of the sound it stands
// for: the appearing voice replaces the ball's reveal sound when the ball drops in.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "app/VoicemakerScene.h"
#include "audio/AudioTemplates.h"
#include "audio/VoiceFiles.h"
#include "audio/Wavquill.h"
#include "audio/voicemaker/VoicemakerLayoutKinds.h"
#include "core/registries/RegistryTemplates.h"
#include "core/ui/CoreLayoutKinds.h"
#include "engine/AppPaths.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Microphone.h"
#include "engine/ui/RectTransform.h"
#include "screens/GameScreens.h"
#include "screens/music/MusicSelectGui.h"
#include "support/TempFolder.h"

namespace {

constexpr double kToneHz = 2000;

// Half a second of a 2 kHz tone between silences: a voice the run's own sounds never make.
std::string ToneVoice() {
  auto s = std::make_shared<engine::ClipSamples>();
  s->data.assign(12000, 0.0f);
  for (int i = 0; i < 24000; ++i) {
    const float fade = std::min({1.0f, static_cast<float>(i) / 480, static_cast<float>(24000 - i) / 480});
    s->data.push_back(0.4f * fade * static_cast<float>(std::sin(2 * M_PI * kToneHz * i / 48000)));
  }
  s->data.resize(s->data.size() + 48000, 0.0f);
  return audio::Wavquill::Encode(engine::AudioClip("voice", s));
}

// The strongest response near the tone (the voice plays at a pitch of 0.95 to 1.05) over the
// first seconds of the left channel, in windows of 2048 frames.
double ToneLevel(const engine::AudioClip& clip, double seconds) {
  const auto& d = clip.buffer()->data;
  const int ch = clip.channels();
  const int64_t frames = std::min<int64_t>(clip.samples(), static_cast<int64_t>(seconds * clip.frequency()));
  double best = 0;
  for (int64_t start = 0; start + 2048 <= frames; start += 1024)
    for (double f = kToneHz * 0.93; f <= kToneHz * 1.07; f += 20) {
      const double w = 2 * M_PI * f / clip.frequency();
      double re = 0, im = 0;
      for (int64_t i = 0; i < 2048; ++i) {
        const double v = d[static_cast<size_t>((start + i) * ch)];
        re += v * std::cos(w * static_cast<double>(i));
        im += v * std::sin(w * static_cast<double>(i));
      }
      best = std::max(best, std::hypot(re, im) / 1024);
    }
  return best;
}

int PlayRun(const std::filesystem::path& data, const std::filesystem::path& out) {
  const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 240 '" +
                              std::string(BRELLOQ_GAME_BINARY) +
                              "' --headless --autoplay --stage 0 0 --frames 240 " + "--data-dir '" +
                              data.string() + "' --audio-out '" + out.string() + "' >/dev/null 2>&1";
  return std::system(command.c_str());
}

TEST(VoiceEndToEnd, ARecordedVoiceIsHeardInARunInPlaceOfTheSoundItStandsFor) {
  testsupport::TempFolder data, work;
  const auto savedData = engine::AppPaths::DataFolder();
  engine::AppPaths::SetDataFolder(data.path());
  engine::Settings::Reload();
  ASSERT_EQ(PlayRun(data.path(), work / "before.wav"), 0);

  {
    engine::Engine engine{engine::EngineOptions{.render = false}};
    core::RegistryTemplates::Register();
    core::RegisterCoreLayoutKinds();
    audio::RegisterVoicemakerLayoutKinds();
    screens::GameScreens::Register();
    audio::AudioTemplates::Register();
    std::ofstream(work / "mic.wav", std::ios::binary) << ToneVoice();
    ASSERT_TRUE(engine::Microphone::UseFile(work / "mic.wav"));
    app::VoicemakerScene::Register();
    engine::SceneManager::LoadScene(app::VoicemakerScene::kBuildIndex);
    engine.StepFrames(30);
    auto* gui = engine::SceneManager::FindObjectOfType<screens::MusicSelectGui>();
    ASSERT_NE(gui, nullptr);
    ASSERT_TRUE(gui->voicemakerController);
    auto* vm = gui->voicemakerController.get();
    ASSERT_TRUE(vm->gameObject()->activeInHierarchy()) << "--voicemaker shows the voice maker";
    const auto tap = [&](const std::string& name) {
      auto r = engine::RectTransform::Of(vm->gameObject()->FindChild(name))->worldRect();
      const engine::Vector2 p{r.x + r.width / 2, r.y + r.height / 2};
      engine::Input::InjectPointer(p, true);
      engine.Step();
      engine::Input::InjectPointer(p, false);
      engine.Step();
    };
    tap("BallBorn");
    engine.StepFrames(2);
    tap("Record");
    for (int i = 0; i < 600 && vm->state != audio::VoicemakerController::State::Stopped; ++i) engine.Step();
    for (int i = 0; i < 600 && vm->state != audio::VoicemakerController::State::Stopped; ++i) engine.Step();
    engine::Microphone::UseFile({});
  }
  ASSERT_TRUE(std::filesystem::exists(audio::VoiceFiles::PathOf(core::VoiceType::BallBorn)));
  engine::AppPaths::SetDataFolder(savedData);
  engine::Settings::Reload();

  ASSERT_EQ(PlayRun(data.path(), work / "after.wav"), 0);
  auto before = engine::AudioClip::LoadFile(work / "before.wav");
  auto after = engine::AudioClip::LoadFile(work / "after.wav");
  ASSERT_TRUE(before && after);
  ASSERT_EQ(before->samples(), after->samples());
  const double without = ToneLevel(*before, 2.0), with = ToneLevel(*after, 2.0);
  EXPECT_GT(with, 0.2) << "the recorded voice is not heard";
  EXPECT_GT(with, 5 * without);
  // In place of, not on top of: from where the two runs part, the difference the voice makes
  // holds the reveal sound, taken away.
  const auto& a = before->buffer()->data;
  const auto& b = after->buffer()->data;
  size_t from = 0;
  while (from < a.size() && std::abs(a[from] - b[from]) < 1e-3f) ++from;
  ASSERT_LT(from, static_cast<size_t>(2 * 48000 * 2)) << "the runs sound the same";
  double removed = 0, revealEnergy = 0;
  for (size_t i = from; i < std::min(a.size(), from + 2 * 48000 * 2 / 5); ++i) {
    removed += (a[i] - b[i]) * a[i];
    revealEnergy += a[i] * a[i];
  }
  ASSERT_GT(revealEnergy, 0);
  EXPECT_GT(removed / revealEnergy, 0.5);
}

}  // namespace
