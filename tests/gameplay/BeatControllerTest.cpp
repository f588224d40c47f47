#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/audio/Audio.h"
#include "gameplay/BeatController.h"

namespace {

using gameplay::BeatController;

// Writes every call as text, tagged with the listener's name.
class Recorder : public gameplay::IBeatListener {
 public:
  Recorder(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
  void Play(float) override { log_.push_back(name_ + " play"); }
  void Stop() override { log_.push_back(name_ + " stop"); }
  void Beat(int32_t i, float) override { log_.push_back(name_ + " beat " + std::to_string(i)); }
  void EnteringBeat(int32_t i, float) override { log_.push_back(name_ + " enter " + std::to_string(i)); }
  void LeavingBeat(int32_t i, float) override { log_.push_back(name_ + " leave " + std::to_string(i)); }

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

class BeatControllerTest : public ::testing::Test {
 protected:
  void SetUp() override { clock_ = engine::GameObject::Create("clock")->AddComponent<BeatController>(); }
  // Moves what is heard to t seconds after beat 0, the mixer in step with game time, and runs
  // the clock's frame step.
  std::vector<std::string> StepTo(double t) {
    log_.clear();
    AdvanceGameTime(start_ + clock_->scheduleAhead + t - engine::Time::time());
    clock_->Tick();
    return log_;
  }
  // One frame of dt seconds; the mixer plays as many samples.
  static void AdvanceGameTime(double dt) {
    const auto before = std::llround(engine::Time::time() * engine::AudioMixer::kSampleRate);
    engine::Time::AdvanceFrame(dt);
    const auto after = std::llround(engine::Time::time() * engine::AudioMixer::kSampleRate);
    engine::Audio::Pull(static_cast<int>(after - before));
  }
  void Play(float bpm) {
    clock_->Initialize(gameplay::BeatTimeline(bpm));
    start_ = engine::Time::time();
    clock_->Play();
    log_.clear();
  }
  engine::Engine engine_{engine::EngineOptions{.render = false}};
  BeatController* clock_ = nullptr;
  std::vector<std::string> log_;
  double start_ = 0;
};

TEST_F(BeatControllerTest, BeatArithmetic) {
  gameplay::BeatTimeline t177(177), t100(100), t140(140);
  EXPECT_NEAR(t177.GetBeatLength(), 0.338983f, 1e-6);
  EXPECT_FLOAT_EQ(t100.GetBeatLength(), 0.6f);
  EXPECT_NEAR(t140.GetBeatLength(), 0.428571f, 1e-6);
  EXPECT_EQ(t100.GetClosestBeatIndex(0.29f), 0);
  EXPECT_EQ(t100.GetClosestBeatIndex(0.3f), 1);
  EXPECT_EQ(t100.GetClosestBeatIndex(-0.6f), 0);  // truncated toward zero
  EXPECT_EQ(t100.GetClosestBeat(1.0f).ToString(), "Beat[time: 1.2, index: 2]");
  // The time one float step below half-way still belongs to the earlier beat; in single
  // precision the sum rounds up past half-way for most beats.
  for (const auto& timeline : {t100, t177}) {
    const double length = timeline.GetBeatLength();
    for (int32_t k = 0; k < 200; ++k) {
      const double halfWay = (k + 0.5) * length;
      float below = static_cast<float>(halfWay);
      if (below >= halfWay) below = std::nextafter(below, 0.0f);
      ASSERT_EQ(timeline.GetClosestBeatIndex(below), k)
          << timeline.beatsPerMinute << " beats a minute, beat " << k;
    }
  }
}

TEST_F(BeatControllerTest, FrameByFrameAt177) {
  Recorder a("level", log_), b("ball", log_);
  clock_->AddBeatListener(&a);
  clock_->AddBeatListener(&b);
  Play(177);
  // Frames of 1/60 s: the first reports beat 0, the nearest beat changes at 0.16949 s (frame
  // 11) and beat 1 is reached at 0.33898 s (frame 21).
  std::vector<std::vector<std::string>> frames;
  for (int f = 1; f <= 22; ++f) frames.push_back(StepTo(f / 60.0));
  EXPECT_EQ(frames[0], (std::vector<std::string>{"level beat 0", "ball beat 0"}));
  for (int f = 2; f <= 10; ++f) EXPECT_TRUE(frames[f - 1].empty()) << f;
  EXPECT_EQ(frames[10],
            (std::vector<std::string>{"level leave 0", "level enter 1", "ball leave 0", "ball enter 1"}));
  for (int f = 12; f <= 20; ++f) EXPECT_TRUE(frames[f - 1].empty()) << f;
  EXPECT_EQ(frames[20], (std::vector<std::string>{"level beat 1", "ball beat 1"}));
  EXPECT_TRUE(frames[21].empty());
}

// The ball hears each beat when its sample is heard, the music ScheduleAhead earlier (so what it
// starts on the beat is placed before the mixer gets there); and the clock keeps to what the
// mixer plays when the mixer runs ahead of game time.
TEST_F(BeatControllerTest, TheMusicHearsEachBeatAheadAndTheClockFollowsTheMixer) {
  Recorder ball("ball", log_), music("music", log_);
  clock_->AddBeatListener(&ball);
  clock_->AddScheduleListener(&music);
  Play(100);
  const double ahead = engine::Audio::ScheduleAhead();
  ASSERT_DOUBLE_EQ(ahead, 0.075) << "no device: the lead alone";
  EXPECT_FLOAT_EQ(clock_->CurrentTime(), -0.075f);
  auto at = [&](double sincePlay) {
    log_.clear();
    AdvanceGameTime(start_ + sincePlay - engine::Time::time());
    clock_->Tick();
    return log_;
  };
  EXPECT_EQ(at(0.01), (std::vector<std::string>{"music beat 0"}));
  EXPECT_EQ(at(0.08), (std::vector<std::string>{"ball beat 0"}));
  EXPECT_EQ(at(0.6), (std::vector<std::string>{"ball leave 0", "ball enter 1", "music leave 0",
                                               "music enter 1", "music beat 1"}));
  EXPECT_EQ(at(0.675), (std::vector<std::string>{"ball beat 1"}));
  // Beat 0 is heard on the sample a start mapped from game time at Play was placed on.
  const auto heardNow = [&] {
    return engine::Audio::HeardSampleForGameTime(engine::Time::time()) -
           static_cast<double>(clock_->playStartSample);
  };
  EXPECT_NEAR(clock_->CurrentTime() * 48000.0, heardNow(), 1.0);
  // The mixer plays a tenth of a second more than game time moves: so does the clock.
  engine::Audio::Pull(4800);
  EXPECT_EQ(at(0.9),
            (std::vector<std::string>{"ball leave 1", "ball enter 2", "music leave 1", "music enter 2"}));
  EXPECT_NEAR(clock_->CurrentTime(), 0.925f, 1e-5);
  EXPECT_NEAR(clock_->CurrentTime() * 48000.0, heardNow(), 1.0);
}

TEST_F(BeatControllerTest, LongFramesSkipBeats) {
  Recorder a("l", log_);
  clock_->AddBeatListener(&a);
  Play(100);
  EXPECT_EQ(StepTo(0.1), (std::vector<std::string>{"l beat 0"}));
  EXPECT_EQ(StepTo(0.8), (std::vector<std::string>{"l leave 0", "l enter 1", "l beat 1"}));

  clock_ = engine::GameObject::Create("clock2")->AddComponent<BeatController>();
  Recorder b("l", log_);
  clock_->AddBeatListener(&b);
  Play(100);
  StepTo(0.1);
  // Beat 1 is skipped; beat 2 (1.2 s) still lies ahead.
  EXPECT_EQ(StepTo(1.0), (std::vector<std::string>{"l leave 0", "l enter 2"}));
  EXPECT_TRUE(StepTo(1.19).empty());
  EXPECT_EQ(StepTo(1.2), (std::vector<std::string>{"l beat 2"}));
}

TEST_F(BeatControllerTest, StopFreezesTheClock) {
  Recorder a("l", log_);
  clock_->AddBeatListener(&a);
  Play(177);
  StepTo(0.5);
  clock_->Stop();
  const float frozen = clock_->CurrentTime();
  EXPECT_FLOAT_EQ(frozen, 0.5f);
  EXPECT_TRUE(StepTo(2.0).empty());
  EXPECT_FLOAT_EQ(clock_->CurrentTime(), frozen);
}

// The end of a run stops the clock from inside a beat call: the listeners after it get their
// Stop and nothing more.
TEST_F(BeatControllerTest, AStopFromABeatCallEndsTheRound) {
  struct Stopper : Recorder {
    Stopper(std::vector<std::string>& log, BeatController*& clock) : Recorder("s", log), clock_(clock) {}
    void Beat(int32_t i, float t) override {
      Recorder::Beat(i, t);
      if (i == 1) clock_->Stop();
    }
    BeatController*& clock_;
  };
  Stopper s(log_, clock_);
  Recorder m("m", log_);
  clock_->AddBeatListener(&s);
  clock_->AddBeatListener(&m);
  Play(100);
  StepTo(0.01);
  StepTo(0.4);
  EXPECT_EQ(StepTo(0.6), (std::vector<std::string>{"s beat 1", "s stop", "m stop"}));
}

TEST_F(BeatControllerTest, DestroyedListenersAreSkipped) {
  struct ComponentListener : engine::Component, Recorder {
    explicit ComponentListener(std::vector<std::string>& log) : Recorder("c", log) {}
  };
  auto* object = engine::GameObject::Create("listener");
  clock_->AddBeatListener(object->AddComponent<ComponentListener>(log_));
  Recorder a("r", log_);
  clock_->AddBeatListener(&a);
  engine::GameObject::DestroyImmediate(object);
  Play(177);
  EXPECT_EQ(StepTo(0.01), (std::vector<std::string>{"r beat 0"}));
}

}  // namespace
