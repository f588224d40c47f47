// The voice maker on a screen of the test's that hosts it as the music select does, driven by
// clicks frame by frame, recording from a WAV file that stands in for the microphone.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "audio/AudioDatabase.h"
#include "audio/AudioEvents.h"
#include "audio/AudioTemplates.h"
#include "audio/ScreenSoundEvents.h"
#include "audio/SoundwellPlayer.h"
#include "audio/VoiceFiles.h"
#include "audio/Wavquill.h"
#include "audio/voicemaker/VoicemakerController.h"
#include "audio/voicemaker/VoicemakerHostPanel.h"
#include "audio/voicemaker/VoicemakerInfoPopup.h"
#include "audio/voicemaker/VoicemakerLayoutKinds.h"
#include "core/language/LocalizedText.h"
#include "core/registries/ConfigDatabase.h"
#include "core/registries/Database.h"
#include "core/registries/RegistryTemplates.h"
#include "core/save/SaveDatabase.h"
#include "core/save/SaveManager.h"
#include "core/ui/MenuFixture.h"
#include "core/ui/MessagePopup.h"
#include "engine/AtomicFile.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "engine/audio/Microphone.h"
#include "platform/standin/AndroidPermissions.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using audio::VoiceFiles;
using audio::VoicemakerController;
using core::VoiceType;
using State = VoicemakerController::State;
using Action = VoicemakerController::ActionType;

// A "voice": a tone in segments of (seconds, amplitude), mono at 48 kHz.
std::string Voice(const std::vector<std::pair<double, float>>& segments, double hz = 440) {
  auto s = std::make_shared<engine::ClipSamples>();
  for (const auto& [seconds, amplitude] : segments)
    for (int i = 0; i < static_cast<int>(seconds * 48000); ++i) {
      // Time is taken from all the samples so far, not from the segment's own, so the tone keeps
      // its phase across segment borders. The fixture's default voice has 14400 silent samples,
      // 28800 of tone and 96000 silent ones.
      const double t = static_cast<double>(s->data.size()) / 48000;
      s->data.push_back(amplitude * static_cast<float>(std::sin(2 * M_PI * hz * t)));
    }
  return audio::Wavquill::Encode(engine::AudioClip("voice", s));
}

// Reads raw bytes so that two versions of a recording can be compared exactly. A file that cannot
// be opened gives an empty string.
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// What the music select does around its voice maker: the screen's opening announced (the voice
// list follows the files), the first jump slot selected, and a stop on leaving.
class TestVoicemakerHost : public audio::VoicemakerHostPanel {
 public:
  engine::Ref<VoicemakerController> voicemaker;
  // The order matters. The event first brings the saved voice list into line with the files, and
  // only then is the slot selected, because selecting a slot that has a recording plays it. The
  // count of recordings starts again at each opening.
  void OnOpened(const core::PanelData& data) override {
    VoicemakerHostPanel::OnOpened(data);
    audio::ScreenSoundEvents::onOpenedMusicSelectGUI().Raise();
    voicemaker->recordNumber = 0;
    voicemaker->ButtonChangeVoicemakerTypePressed(VoiceType::Jump001, 0);
    voicemaker->RefreshGUI(false);
  }
  // Stops the voice maker while the panel is still open, and only if it is active, before the
  // closing is announced and the base class carries on.
  void OnWillClose() override {
    if (voicemaker->isActiveAndEnabled()) voicemaker->ButtonPressed(VoicemakerController::ActionType::Stop);
    audio::ScreenSoundEvents::onWillCloseMusicSelectGUI().Raise();
    VoicemakerHostPanel::OnWillClose();
  }
  // Links both ways: the panel finds the controller through the layout's field, and the controller
  // gets the panel as its guiController. OnOpened uses the reference without a check, so the
  // layout has to name a voice maker.
  void Configure(const engine::LayoutFields& fields) {
    MenuPanel::Configure(fields);
    voicemaker = fields.Get<VoicemakerController>("voicemaker");
    voicemaker->guiController = this;
  }
};

class VoicemakerTest : public menutest::MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    audio::RegisterVoicemakerLayoutKinds();
    // Clears any stored microphone permission answer, so a test does not depend on what an earlier
    // one left behind.
    engine::Settings::DeleteKey(platform::AndroidPermissions::kSettingKey);
    std::filesystem::remove_all(VoiceFiles::Folder());
    // A fixed seed makes random choices, such as the playback pitch, repeat from run to run.
    engine::Random::InitState(7);
    auto* services = engine::GameObject::Create("Services");
    core::RegistryTemplates::Create<core::Database>(services);
    auto* config = core::RegistryTemplates::Create<core::ConfigDatabase>(services);
    audio::AudioDatabase::Create(services);
    auto* store = services->AddComponent<core::SaveDatabase>();
    save_ = services->AddComponent<core::SaveManager>();
    save_->Init(store, config);
    save_->ExistsVoiceMakers().clear();
    saved_ =
        VoicemakerController::onSavedVoice().Subscribe([this](VoiceType t) { savedVoices_.push_back(t); });
    // The default voice lasts 2.9 s, longer than the 2.5 s slot, with a tone from 0.3 s to 0.9 s.
    // Trimming therefore has silence to remove on both sides.
    UseMicrophone(Voice({{0.3, 0.0f}, {0.6, 0.5f}, {2.0, 0.0f}}));
  }
  void TearDown() override {
    engine::Microphone::Shutdown();
    engine::Microphone::UseFile({});
    // The simulated crash is a global switch that the failed-write test leaves on, so it is turned
    // off here for the tests that follow.
    engine::AtomicFile::SimulateCrashBeforeRename(false);
    engine::Settings::DeleteKey(platform::AndroidPermissions::kSettingKey);
    std::filesystem::remove_all(VoiceFiles::Folder());
  }
  // May be called again after Open to change what the next recording hears. The file is complete
  // before the microphone is pointed at it, because the temporary stream closes first.
  void UseMicrophone(const std::string& wav) {
    std::ofstream(mic_ / "mic.wav", std::ios::binary) << wav;
    ASSERT_TRUE(engine::Microphone::UseFile(mic_ / "mic.wav"));
  }
  // The menu rig with the voice-maker screen open.
  void Open() {
    // The host type has to be registered before the layout that names it is built.
    engine::Layouts::Register<TestVoicemakerHost>("TestVoicemakerHost");
    menutest::WriteLayout("test/VoicemakerHost", R"({"name": "VoicemakerHost", "rect": {"stretch": true},
      "components": [{"type": "CanvasGroup"}, {"type": "Animator", "controller": "animators/Panel", "unscaledTime": true},
                     {"type": "TestVoicemakerHost", "voicemaker": "Voicemaker", "buttonAnimatonNumber": 0}],
      "children": [{"template": "widgets/Voicemaker", "name": "Voicemaker"}]})");
    // Starts from the menu rig and patches the two layers' panel managers, so the screen layer
    // lists just the test's host and the popup layer just the two popups used here.
    nlohmann::ordered_json rig = {{"template", "rigs/MenuRoot"}};
    rig["patch"]["GuiCanvas/GuiLayer"]["components"] = nlohmann::ordered_json::array(
        {{{"type", "PanelManager"}, {"screenPrefabs", {"test/VoicemakerHost"}}}});
    rig["patch"]["PopupCanvas/PopupLayer"]["components"] = nlohmann::ordered_json::array(
        {{{"type", "PanelManager"},
          {"screenPrefabs", {"popups/MessagePopup", "popups/VoicemakerInfoPopup"}}}});
    root_ = engine::Layouts::Build(rig, nullptr, "test menu");
    ASSERT_NE(root_, nullptr);
    menu_ = root_->GetComponent<core::MenuSystem>();
    // Gives the new menu a frame before the host's instance is looked up.
    engine_.Step();
    gui_ = dynamic_cast<TestVoicemakerHost*>(Gui().InstanceOf("test/VoicemakerHost"));
    ASSERT_NE(gui_, nullptr);
    Gui().OpenPanel("test/VoicemakerHost", std::nullopt, 0);
    ASSERT_TRUE(StepUntil([&] { return Gui().CurrentlyOpen() == gui_; }));
    Steps(2);
    vm_ = gui_->voicemaker.get();
    ASSERT_NE(vm_, nullptr);
  }
  engine::GameObject* Part(const std::string& path) { return Find(vm_->gameObject(), path); }
  void Tap(const std::string& path) { Click(Part(path)); }
  bool Interactable(const std::string& path) {
    return Part(path)->GetComponent<engine::UIButton>()->interactable();
  }
  // Turns seconds into frames at 60 a second. Rounding keeps a product such as 2.4 * 60 at 144
  // even if it falls a hair short in floating point.
  void Seconds(double s) { Steps(static_cast<int>(std::lround(s * 60))); }
  bool Listed(VoiceType type) {
    const auto& list = save_->ExistsVoiceMakers();
    return std::find(list.begin(), list.end(), type) != list.end();
  }
  // Gives -1 for a file that cannot be loaded, which no expected length can match.
  int64_t FramesIn(VoiceType type) {
    auto clip = engine::AudioClip::LoadFile(VoiceFiles::PathOf(type));
    return clip ? clip->samples() : -1;
  }
  // Records the selected slot to its end and waits for the playback to finish.
  void RecordToTheEnd() {
    // Recording does not begin in the frame of the tap, so each state is awaited in turn. Playback
    // follows the save without another tap. The limit of 600 frames is 10 s, well above a slot's
    // length. A failed ASSERT leaves only this helper, not the test that called it.
    Tap("Record");
    ASSERT_TRUE(StepUntil([&] { return vm_->state == State::Recording; }));
    ASSERT_TRUE(StepUntil([&] { return vm_->state == State::Playing; }, 600));
    ASSERT_TRUE(StepUntil([&] { return vm_->state == State::Stopped; }, 600));
  }

  testsupport::TempFolder mic_;
  core::SaveManager* save_ = nullptr;
  // Both pointers stay null until Open has run; the helpers that look up parts go through vm_.
  TestVoicemakerHost* gui_ = nullptr;
  VoicemakerController* vm_ = nullptr;
  std::vector<VoiceType> savedVoices_;
  // Declared after savedVoices_ and therefore destroyed before it, so the callback cannot write to
  // a vector that is already gone.
  engine::Subscription saved_;
};

TEST_F(VoicemakerTest, RecordsSavesAndPlaysBackASlot) {
  Open();
  EXPECT_EQ(vm_->voiceType, VoiceType::Jump001);
  EXPECT_FALSE(Interactable("Play"));
  EXPECT_FALSE(Interactable("Delete"));
  Tap("BallKilled");
  EXPECT_EQ(vm_->voiceType, VoiceType::BallKilled);
  EXPECT_EQ(vm_->fileName, "BallKilled.wav");
  EXPECT_FLOAT_EQ(vm_->clipSize, 2.5f);
  Tap("Record");
  ASSERT_TRUE(StepUntil([&] { return vm_->state == State::Recording; }));
  // A 2.5 s slot records into a clip of 4 s at 48 kHz.
  ASSERT_TRUE(vm_->audioClip);
  EXPECT_EQ(vm_->audioClip->samples(), 4 * 48000);
  EXPECT_EQ(vm_->recordNumber, 1);
  EXPECT_FALSE(Interactable("Play"));
  EXPECT_FALSE(Interactable("BallBorn"));
  // 2.4 s is just short of the 2.5 s slot. The recording still runs and no file exists yet, since
  // writing happens once it has ended; the 30 frames allowed next cover the last tenth of a
  // second.
  Seconds(2.4);
  EXPECT_EQ(vm_->state, State::Recording);
  EXPECT_FALSE(std::filesystem::exists(VoiceFiles::PathOf(VoiceType::BallKilled)));
  ASSERT_TRUE(StepUntil([&] { return vm_->state == State::Playing; }, 30));
  EXPECT_TRUE(Listed(VoiceType::BallKilled));
  EXPECT_EQ(savedVoices_, std::vector<VoiceType>{VoiceType::BallKilled});
  EXPECT_TRUE(vm_->overrideVoices.count(VoiceType::BallKilled));
  // Trimmed to the tone and normalised to full scale.
  auto clip = engine::AudioClip::LoadFile(VoiceFiles::PathOf(VoiceType::BallKilled));
  ASSERT_TRUE(clip);
  // Of the 2.5 s recorded, only the tone between 0.3 s and 0.9 s is left.
  EXPECT_NEAR(clip->length(), 0.6, 0.01);
  float peak = 0;
  // The tone went in at 0.5, so a peak above 0.99 shows that the samples were scaled up before
  // they were written.
  for (float v : clip->buffer()->data) peak = std::max(peak, std::abs(v));
  EXPECT_GT(peak, 0.99f);
  EXPECT_TRUE(vm_->audioSource->isPlaying());
  const float pitch = vm_->audioSource->pitch();
  // Playback pitch is varied by up to 5 percent either way, so only the range is checked.
  EXPECT_GE(pitch, 0.95f);
  EXPECT_LE(pitch, 1.05f);
  ASSERT_TRUE(StepUntil([&] { return vm_->state == State::Stopped; }, 120));
  EXPECT_TRUE(Interactable("Play"));
  EXPECT_TRUE(Interactable("Delete"));
  EXPECT_TRUE(Interactable("BallBorn"));
}

// A recording saved in the menus, where no run has made the voice pool, is loaded into the pool
// at once, with the sound director of the voice maker's own scene.
TEST_F(VoicemakerTest, ARecordingSavedOutsideARunIsLoadedIntoTheVoicePool) {
  audio::AudioTemplates::Register();
  // The player's state is static and outlives a test. It is reset here to start without a pool,
  // and again at the end so that later tests do not see this one.
  audio::SoundwellPlayer::Reset();
  // Has to be there before the screen opens, since the save below relies on it to load the clip
  // into the pool.
  engine::Templates::Instantiate(audio::AudioEvents::kTemplateName, engine::SceneManager::Find("Services"));
  Open();
  // Starts capturing before the recording, as the message about a missing pool would appear while
  // the new file is loaded.
  testsupport::LogCapture log;
  Tap("BallKilled");
  RecordToTheEnd();
  EXPECT_FALSE(log.Contains("makePool")) << "loaded before the pool was made";
  EXPECT_GT(audio::SoundwellPlayer::GetSoundIdByClipName("BallKilled", audio::NativeAudioType::Voice), 0);
  audio::SoundwellPlayer::Reset();
}

TEST_F(VoicemakerTest, JumpSlotsKeepQuieterSoundsThanTheOthers) {
  EXPECT_EQ(VoicemakerController::SilencePercentage(VoiceType::Jump002), 2);
  EXPECT_EQ(VoicemakerController::SilencePercentage(VoiceType::BallBorn), 4);
  // A murmur at 0.03 around a word at 0.5: above the jump slots' 0.02, below the others' 0.04.
  UseMicrophone(Voice({{0.1, 0.0f}, {0.2, 0.03f}, {0.3, 0.5f}, {0.2, 0.03f}, {2.0, 0.0f}}));
  Open();
  Tap("Jump002");
  RecordToTheEnd();
  Tap("BallBorn");
  Steps(2);
  RecordToTheEnd();
  // The jump slot keeps murmur, word and murmur: 0.2 + 0.3 + 0.2 = 0.7 s. The other slot cuts both
  // murmurs and keeps the word's 0.3 s.
  EXPECT_NEAR(static_cast<double>(FramesIn(VoiceType::Jump002)) / 48000, 0.7, 0.01);
  EXPECT_NEAR(static_cast<double>(FramesIn(VoiceType::BallBorn)) / 48000, 0.3, 0.01);
}

TEST_F(VoicemakerTest, TapsWithinATenthOfASecondStartOneRecordingAndPressesStopIt) {
  Open();
  Tap("Jump003");
  Tap("Record");  // two frames
  // The click itself takes two frames, so with these four the second tap comes 6 frames after the
  // first. If it were handled, it would count as a press during recording and stop it.
  Steps(4);
  Tap("Record");  // 0.1 s after the first: ignored
  ASSERT_TRUE(StepUntil([&] { return vm_->state == State::Recording; }));
  EXPECT_EQ(vm_->recordNumber, 1);
  // Adds to the 0.1 s already passed, so the next tap falls 0.4 s after the first, beyond the 0.3
  // s for which a click locks the buttons.
  Seconds(0.3);
  EXPECT_EQ(vm_->state, State::Recording);
  // A tap 0.4 s after the first is handled: the recording stops early, is kept and plays back.
  Tap("Record");
  ASSERT_TRUE(StepUntil([&] { return vm_->state == State::Playing; }, 10));
  EXPECT_TRUE(std::filesystem::exists(VoiceFiles::PathOf(VoiceType::Jump003)));
  EXPECT_EQ(vm_->recordNumber, 1);
  // Play during playback stops it.
  Seconds(0.4);
  Tap("Play");
  ASSERT_TRUE(StepUntil([&] { return vm_->state == State::Stopped; }, 10));
  EXPECT_FALSE(vm_->audioSource->isPlaying());
  // Play during a recording (the screen's call; the button is locked then) stops and saves it,
  // then plays it.
  Seconds(0.4);
  Tap("Record");
  ASSERT_TRUE(StepUntil([&] { return vm_->state == State::Recording; }));
  EXPECT_FALSE(Interactable("Play"));
  EXPECT_FALSE(Interactable("Delete"));
  Seconds(0.5);
  // Calls the controller directly, because a click on the locked button would do nothing.
  vm_->ButtonPressed(Action::Play);
  ASSERT_TRUE(StepUntil([&] { return vm_->state == State::Playing; }, 10));
  // Both saves went to Jump003. The list notes each announcement, not each slot: one for the early
  // stop and one for the stop caused by Play.
  EXPECT_EQ(savedVoices_.size(), 2u);
}

TEST_F(VoicemakerTest, AButtonHiddenMidClickDoesNotLockTheOthers) {
  Open();
  Tap("Record");  // the shared click lock is held for 0.3 s
  EXPECT_TRUE(audio::VoicemakerButtonPressed::clicked);
  // The lock is a static flag shared by the buttons. If hiding the screen left it set, the tap on
  // Record further down would be ignored.
  vm_->gameObject()->SetActive(false);
  EXPECT_FALSE(audio::VoicemakerButtonPressed::clicked);
  vm_->gameObject()->SetActive(true);
  // Selects the slot again after the screen comes back, as the host does when it opens.
  vm_->ButtonChangeVoicemakerTypePressed(VoiceType::Jump001, 0);
  Tap("Record");
  ASSERT_TRUE(StepUntil([&] { return vm_->state == State::Recording; }));
}

TEST_F(VoicemakerTest, SelectingARecordedSlotPlaysItAndDeletingEmptiesIt) {
  Open();
  Tap("Jump004");
  RecordToTheEnd();
  Tap("Jump001");
  Steps(2);
  EXPECT_FALSE(Interactable("Play"));
  EXPECT_EQ(vm_->hintController->state, core::HintState::SelectEmptyVoice);
  // Tapping a slot that has a recording is enough to play it; Play is not pressed.
  Tap("Jump004");
  ASSERT_TRUE(StepUntil([&] { return vm_->state == State::Playing; }, 10));
  EXPECT_EQ(vm_->hintController->state, core::HintState::SelectExistsVoice);
  // Delete during a recording: the stop saves it, then the file goes.
  ASSERT_TRUE(StepUntil([&] { return vm_->state == State::Stopped; }, 120));
  Seconds(0.4);
  Tap("Record");
  ASSERT_TRUE(StepUntil([&] { return vm_->state == State::Recording; }));
  Seconds(0.4);
  // Forgets the save from the first recording, so the check below sees only the one made when
  // Delete stops the second.
  savedVoices_.clear();
  vm_->ButtonPressed(Action::Delete);
  ASSERT_TRUE(StepUntil([&] { return vm_->state == State::Deleted; }, 10));
  EXPECT_EQ(savedVoices_, std::vector<VoiceType>{VoiceType::Jump004});
  EXPECT_FALSE(std::filesystem::exists(VoiceFiles::PathOf(VoiceType::Jump004)));
  EXPECT_FALSE(Listed(VoiceType::Jump004));
  // The clip in memory goes as well as the file, which leaves Play and Delete locked and Record
  // free for a new take.
  EXPECT_FALSE(vm_->audioClip);
  EXPECT_FALSE(Interactable("Play"));
  EXPECT_FALSE(Interactable("Delete"));
  EXPECT_TRUE(Interactable("Record"));
}

TEST_F(VoicemakerTest, AFailedWriteKeepsTheOldVoiceAndAnnouncesNothing) {
  Open();
  Tap("Jump002");
  RecordToTheEnd();
  const std::string before = ReadAll(VoiceFiles::PathOf(VoiceType::Jump002));
  // Louder, shorter and an octave higher than the first voice, so a file that was replaced after
  // all could not have the same bytes.
  UseMicrophone(Voice({{0.2, 0.0f}, {0.4, 0.8f}, {2.0, 0.0f}}, 880));
  engine::AtomicFile::SimulateCrashBeforeRename(true);
  savedVoices_.clear();
  // The controller still passes through Playing and Stopped when the write fails; what must not
  // happen is a change to the file or an announcement.
  RecordToTheEnd();
  EXPECT_EQ(ReadAll(VoiceFiles::PathOf(VoiceType::Jump002)), before);
  EXPECT_TRUE(savedVoices_.empty());
  EXPECT_TRUE(Listed(VoiceType::Jump002));
}

TEST_F(VoicemakerTest, FilesInTheVoiceFolderAreTheTruthWhenTheScreenOpens) {
  std::filesystem::create_directories(VoiceFiles::Folder());
  std::ofstream(VoiceFiles::PathOf(VoiceType::Jump001), std::ios::binary) << Voice({{0.2, 0.5f}});
  // Cut to 60 bytes, this file keeps its header and a few samples, far fewer than the header
  // announces.
  std::ofstream(VoiceFiles::PathOf(VoiceType::BallBorn), std::ios::binary)
      << Voice({{0.2, 0.5f}}).substr(0, 60);
  // The saved list is wrong in each entry: BallBorn's file is damaged and Jump003 has none, while
  // the good Jump001 is not listed.
  save_->ExistsVoiceMakers() = {VoiceType::BallBorn, VoiceType::Jump003};
  Open();
  EXPECT_EQ(save_->ExistsVoiceMakers(), std::vector<VoiceType>{VoiceType::Jump001});
  // The copied file is the first slot's recording: selecting it on opening plays it.
  ASSERT_TRUE(StepUntil([&] { return vm_->state == State::Playing; }, 10));
  EXPECT_FALSE(Interactable("BallBorn"));  // slots wait while a voice plays
  // Slots are locked until the 0.2 s voice has ended, so tapping BallBorn earlier would not select
  // it.
  ASSERT_TRUE(StepUntil([&] { return vm_->state == State::Stopped; }, 60));
  Tap("BallBorn");
  Steps(2);
  EXPECT_EQ(vm_->voiceType, VoiceType::BallBorn);
  EXPECT_FALSE(Interactable("Play"));
}

TEST_F(VoicemakerTest, NoMicrophoneRecordsNothingAndSaysSo) {
  Open();
  engine::Microphone::UseFile({});
  // Copied into a string before the variable is changed, because the pointer from getenv may not
  // survive setenv.
  const std::string driver = std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
  // With the file taken away the microphone would turn to a real device; a driver name that does
  // not exist keeps the test from finding one on any machine.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  vm_->gameObject()->SetActive(true);
  vm_->ButtonChangeVoicemakerTypePressed(VoiceType::BallKilled, 0);
  vm_->ButtonPressed(Action::Record);
  // Longer than the 2.5 s slot, so a recording that had started by mistake would have ended and
  // left a file or an announcement.
  Seconds(4);
  setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
  EXPECT_NE(vm_->state, State::Recording);
  EXPECT_EQ(vm_->hintController->text->text(), core::Localized::Text("MusicSelect.Voicemaker.NoMicrophone"));
  // Checks the folder and not just the slot's file: a failed attempt must not even create it.
  EXPECT_FALSE(std::filesystem::exists(VoiceFiles::Folder()));
  EXPECT_TRUE(savedVoices_.empty());
}

TEST_F(VoicemakerTest, TheHelpPopupPagesAndTheWaveNeverRepeatsAPicture) {
  Open();
  Popups().OpenPanel("popups/VoicemakerInfoPopup", std::nullopt, 0);
  ASSERT_TRUE(StepUntil([&] { return Popups().CurrentlyOpen() != nullptr; }));
  auto* help = dynamic_cast<audio::VoicemakerInfoPopup*>(Popups().CurrentlyOpen());
  ASSERT_NE(help, nullptr);
  ASSERT_EQ(help->pages.size(), 3u);
  EXPECT_EQ(help->currentPage, 0);
  EXPECT_FALSE(help->previousButton->activeSelf());
  EXPECT_TRUE(help->nextButton->activeSelf());
  EXPECT_EQ(help->pageNumber->text(), "1/3");
  // Pages count from 0 while the label counts from 1. Three calls go from 0 to 1 to 2 and then
  // stay, so the label reads 3/3.
  help->ButtonNextPage();
  help->ButtonNextPage();
  help->ButtonNextPage();  // past the last page: ignored
  EXPECT_EQ(help->currentPage, 2);
  EXPECT_TRUE(help->pages[2]->activeSelf());
  EXPECT_FALSE(help->pages[0]->activeSelf());
  EXPECT_FALSE(help->nextButton->activeSelf());
  EXPECT_EQ(help->pageNumber->text(), "3/3");

  auto* wave = vm_->waveAnimator.get();
  ASSERT_EQ(wave->waveImageList.size(), 4u);
  wave->PlayAnimation();
  // The still image is hidden while the wave pictures run and comes back when the animation stops.
  EXPECT_FALSE(wave->image->activeSelf());
  int previous = -1, steps = 0;
  // The timer changes only when a picture is chosen, so comparing it with its last value tells
  // frames with a new step from those in between.
  float lastStep = wave->timer;
  for (int frame = 0; frame < 120; ++frame) {
    Steps(1);
    int shown = -1, count = 0;
    for (int i = 0; i < 4; ++i)
      if (wave->waveImageList[static_cast<size_t>(i)]->activeSelf()) shown = i, ++count;
    // Frames without a step are skipped; otherwise the same picture, still showing, would be taken
    // for a repeat.
    if (wave->timer == lastStep) continue;
    lastStep = wave->timer;
    ASSERT_EQ(count, 1);
    // Only neighbouring steps have to differ, so a picture may return later. Starting previous at
    // -1 lets the first step show any of the four.
    EXPECT_NE(shown, previous) << "step " << steps;
    previous = shown;
    ++steps;
  }
  // 120 frames are 2 s, or about 20 steps. The lower limit leaves room for steps that fall a frame
  // late, yet still fails if the animation stalls.
  EXPECT_GE(steps, 15);  // a step every 0.1 s
  wave->StopAnimation();
  EXPECT_TRUE(wave->image->activeSelf());
}

}  // namespace
