/*
 * Runs the voice maker panel: picks a slot, records into it, plays it back and deletes it. Every
 * action passes through ButtonPressed, which starts RecordVoice or PlayVoice as a task; each task
 * ends by pressing Stop itself, and Stop is where a recording is saved and then played. The fields
 * voiceType, fileName, path and clipSize describe the selected slot, so a slot must be selected
 * before the actions mean anything. The save's voice list decides what counts as recorded, and
 * LockButtons and RefreshGUI derive the look from it.
 */
#include "audio/voicemaker/VoicemakerController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>

#include "audio/AudioDatabase.h"
#include "audio/ScreenSoundEvents.h"
#include "audio/VoiceFiles.h"
#include "audio/Wavquill.h"
#include "core/language/LocalizedText.h"
#include "core/logging/Logger.h"
#include "core/save/SaveManager.h"
#include "core/ui/UiColors.h"
#include "engine/AppPaths.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/audio/Microphone.h"
#include "platform/ApplicationPermissions.h"

namespace audio {

using core::ColorType;
using core::HintState;

namespace {

// Seconds to record when the tables have no entry for the slot.
constexpr float kDefaultClipSize = 5;

// Null when the tables are not there or do not know the slot; callers then fall back to defaults.
const AudioTables::VoiceEntry* EntryOf(core::VoiceType type) {
  const auto* tables = AudioDatabase::Tables();
  return tables ? tables->GetAudioData(type) : nullptr;
}

// Accepts an unset reference, so a layout can leave out any of the images.
void Tint(const engine::Ref<engine::Graphic>& graphic, ColorType type) {
  if (graphic) graphic->color = core::UiColor(type);
}

void SetInteractable(engine::UIButton* button, bool interactable) {
  if (button) button->SetInteractable(interactable);
}

// Points at the save's own list, so edits through it change the save data directly. Null while
// there is no save manager.
std::vector<core::VoiceType>* VoiceList() {
  auto* save = core::SaveManager::Instance();
  return save ? &save->ExistsVoiceMakers() : nullptr;
}

}  // namespace

engine::Event<core::VoiceType>& VoicemakerController::onSavedVoice() {
  return VoiceMakerEvents::onSavedVoice();
}

int VoicemakerController::SilencePercentage(VoiceType type) {
  // Jump slots trim below 0.02 of full scale, the two ball slots below 0.04.
  return std::string(core::EnumName(type).value_or("")).find("Jump") != std::string::npos ? 2 : 4;
}

void VoicemakerController::Awake() {
  if (!audioSource) audioSource = gameObject()->GetComponent<engine::AudioSource>();
  if (!audioSource) audioSource = gameObject()->AddComponent<engine::AudioSource>();
  const auto shown = [](float v) {
    char text[32];
    // %g drops trailing zeros, so 2 is shown as "2" and 1.5 as "1.5".
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return std::string(text);
  };
  if (debugVolumeInputField) debugVolumeInputField->SetTextWithoutNotify(shown(volumeUp));
  if (debugSilenceValueInputField) debugSilenceValueInputField->SetTextWithoutNotify(shown(silence));
  // The voice list is compared with the files each time the music selection opens.
  musicSelectOpened_ = ScreenSoundEvents::onOpenedMusicSelectGUI().Subscribe([this] { CkeckVoiceFiles(); });
}

void VoicemakerController::OnEnable() {
  recordNumber = 0;
  overrideVoices.clear();
}

// ---- selecting and acting ----

void VoicemakerController::ButtonChangeVoicemakerTypePressed(VoiceType type, int32_t index) {
  // The slot's fields are all set before RefreshGUI and the playback at the end, because both read
  // them.
  const auto* entry = EntryOf(type);
  if (nameText)
    nameText->SetText(
        core::Localized::Text("MusicSelect.VoicemakerName." +
                              (entry ? Name(entry->name) : std::string(core::EnumName(type).value_or("")))));
  buttonIndex = index;
  voiceType = type;
  fileName = VoiceFiles::FileName(type);
  // The slash is needed where path and fileName are simply joined for log lines.
  path = VoiceFiles::Folder().string() + "/";
  if (audioSource) audioSource->SetPitch(1);
  clipSize = entry ? entry->clipSize : kDefaultClipSize;
  for (const auto& selector : selectorButtons)
    if (selector)
      Tint(selector->topImage, selector->buttonIndex == index ? ColorType::ButtonVoiceMakerGreen
                                                              : ColorType::ButtonVoiceMakerWhite);
  RefreshGUI(false);
  // Selecting a recorded slot plays it at once. An empty slot is only shown.
  if (ExitsVoice(type) && isActiveAndEnabled()) ButtonPressed(ActionType::Play);
}

void VoicemakerController::ButtonPressed(ActionType actionType) {
  StopSampleMusic();
  if (actionType == ActionType::Stop) {
    if (audioSource && audioSource->clip()) audioSource->Stop();
    // The microphone is ended before Save reads the clip.
    if (engine::Microphone::IsRecording("")) engine::Microphone::End("");
    // Stop is also pressed from inside the tasks it ends here, so it has to be the last thing such
    // a task does.
    StopAllTasks();
    autoCheck_.reset();
    const bool wasRecording = state == State::Recording;
    if (wasRecording) {
      Save();
      // Started after StopAllTasks, which would otherwise end it as well. PlayVoice waits a frame
      // before it sets the state to Playing, so the Stopped written below does not overwrite it.
      if (isActiveAndEnabled()) StartTask(PlayVoice());
    }
    // Stop does not know which action had locked the panel, so both are unlocked; each call frees
    // a different opposite button.
    LockButtons(false, ActionType::Play);
    LockButtons(false, ActionType::Record);
    state = State::Stopped;
    return;
  }
  // Stop has returned above, so the time limit is renewed only for the other actions.
  StartAutoCheckButtons();
  switch (actionType) {
    case ActionType::Play:
      // Play and Record work as toggles: while either is running, pressing one of them stops it.
      if (state == State::Recording || state == State::Playing)
        ButtonPressed(ActionType::Stop);
      else if (isActiveAndEnabled())
        StartTask(PlayVoice());
      break;
    case ActionType::Record:
      if (state == State::Recording || state == State::Playing)
        ButtonPressed(ActionType::Stop);
      else if (CanRecord() && isActiveAndEnabled())
        StartTask(RecordVoice());
      break;
    case ActionType::Delete:
      ButtonPressed(ActionType::Stop);
      Delete();
      break;
    case ActionType::None:
    case ActionType::Stop:
      break;
  }
}

void VoicemakerController::StartAutoCheckButtons() {
  // The old timer is stopped first, so a limit left over from an earlier press cannot cut off the
  // new action.
  StopTask(autoCheck_);
  if (isActiveAndEnabled()) autoCheck_ = StartTask(AutoCheckButtons());
}

engine::Task VoicemakerController::AutoCheckButtons() {
  // A backstop at twice the slot's length, 10 s for a clipSize of 5. A recording normally stops
  // itself after about 5 s, and that Stop ends this timer too.
  co_await engine::Seconds(2.0 * clipSize);
  ButtonPressed(ActionType::Stop);
}

void VoicemakerController::StopSampleMusic() {
  if (guiController) guiController->StopSampleMusic();
}

bool VoicemakerController::CanRecord() {
  // Holds the text key of the first obstacle, used for both the log and the hint. The devices are
  // asked for only once the permission is granted.
  std::string why;
  if (!platform::ApplicationPermissions::CheckPermission(platform::PermissionType::RECORD_AUDIO))
    why = "MusicSelect.Voicemaker.NoPermission";
  else if (engine::Microphone::devices().empty())
    why = "MusicSelect.Voicemaker.NoMicrophone";
  if (why.empty()) return true;
  core::Logger::LogError("Voice maker: no recording (" + why + ")");
  if (hintController) hintController->ShowText(core::Localized::Text(why));
  return false;
}

// ---- recording and playback ----

engine::Task VoicemakerController::RecordVoice() {
  co_await engine::Frames(1);
  ++recordNumber;
  LockButtons(true, ActionType::Record);
  if (audioSource) audioSource->SetPitch(1);
  state = State::Recording;
  if (hintController) hintController->ChangeState(HintState::RecordVoice, true);
  // Passing true shows the slot as filled but leaves the buttons alone; false would undo the locks
  // set just above.
  RefreshGUI(true);
  const auto now = static_cast<float>(engine::Time::time());
  // Must follow RefreshGUI, whose last step resets the slider. For a clipSize of 5 the animation
  // starts 0.3 s from now and lasts 4.4 s, so it ends 0.3 s before the recording does.
  if (slideAnimationController)
    slideAnimationController->StartPlayAndRecordAnimation(now + 0.3f, clipSize - 0.6f);
  // Room for two seconds more than will be used: 7 s for a clipSize of 5, so the wait below ends
  // before the buffer is full.
  audioClip = engine::Microphone::Start("", false, static_cast<int>(clipSize) + 2, kFrequency);
  // The task carries on without a clip. Save then logs that nothing was recorded, and an earlier
  // voice file stays untouched.
  if (!audioClip) core::Logger::LogError("Voice maker: the microphone did not start");
  co_await engine::Seconds(clipSize);
  ButtonPressed(ActionType::Stop);
}

engine::Task VoicemakerController::PlayVoice() {
  const auto* entry = EntryOf(voiceType);
  const float minPitch = entry ? entry->minPitch : 1;
  const float maxPitch = entry ? entry->maxPitch : 1;
  co_await engine::Frames(1);
  LockButtons(true, ActionType::Play);
  state = State::Playing;
  std::string why;
  // Reads the file back instead of using the recorded clip, so what is heard is the trimmed and
  // normalised voice.
  audioClip = engine::AudioClip::LoadFile(std::filesystem::path(path) / fileName, &why);
  if (!audioClip) {
    core::Logger::LogError("Voice maker: " + path + fileName + " cannot be played: " + why);
    // Stop unlocks the panel again; the return after it keeps the code below from using the null
    // clip.
    ButtonPressed(ActionType::Stop);
    co_return;
  }
  const float pitch = engine::Random::Range(minPitch, maxPitch);
  // A higher pitch plays faster: 2 s at pitch 1.25 take 1.6 s. The lower bound prevents a division
  // by zero. The slider and the wait share this length, so they end together.
  const float length = static_cast<float>(audioClip->length()) / std::max(pitch, 0.01f);
  if (audioSource) {
    audioSource->SetClip(audioClip);
    audioSource->SetPitch(pitch);
  }
  if (slideAnimationController)
    slideAnimationController->StartPlayAndRecordAnimation(static_cast<float>(engine::Time::time()), length);
  if (audioSource) audioSource->Play();
  co_await engine::Seconds(length);
  ButtonPressed(ActionType::Stop);
}

// ---- files and the voice list ----

void VoicemakerController::Save() {
  try {
    if (!audioClip) throw std::runtime_error("nothing was recorded");
    // The write comes first and throws on failure, which skips the list, the refresh and the
    // event. Listeners of the event therefore find the finished file.
    Wavquill::Save(fileName, *audioClip, path, SilencePercentage(voiceType));
    overrideVoices.insert(voiceType);
    SaveConfig();
    RefreshGUI(false);
    onSavedVoice().Raise(voiceType);
  } catch (const std::exception& e) {
    core::Logger::LogError(std::string("Voice maker: the recording of ") + fileName +
                           " was not saved: " + e.what());
  }
}

void VoicemakerController::SaveConfig() {
  auto* list = VoiceList();
  if (!list) return;
  std::error_code ec;
  // Recording a slot again must not list it twice. The error code form of exists does not throw.
  if (std::filesystem::exists(std::filesystem::path(path) / fileName, ec) &&
      std::find(list->begin(), list->end(), voiceType) == list->end())
    list->push_back(voiceType);
}

void VoicemakerController::Delete() {
  try {
    LockButtons(false, ActionType::Play);
    LockButtons(false, ActionType::Record);
    // If the Stop before this call ended a recording, it also started PlayVoice. This second Stop
    // ends that task before its file is removed.
    ButtonPressed(ActionType::Stop);
    // Set after Stop, which leaves the state at Stopped.
    state = State::Deleted;
    audioClip.reset();
    if (auto* list = VoiceList())
      list->erase(std::remove(list->begin(), list->end(), voiceType), list->end());
    // Removing a file that is not there is no error. Other failures throw and are logged, but the
    // slot has already left the list by then.
    std::filesystem::remove(std::filesystem::path(path) / fileName);
  } catch (const std::exception& e) {
    core::Logger::LogError(std::string("Voice maker: ") + fileName + " was not deleted: " + e.what());
  }
  // Outside the try block, so the panel is redrawn whether or not the removal worked.
  RefreshGUI(false);
}

void VoicemakerController::CkeckVoiceFiles() {
  if (auto* list = VoiceList()) VoiceFiles::Reconcile(*list);
}

// Asks only the save's list, not the disk, which makes it cheap enough for each refresh. Without a
// save no slot counts as recorded.
bool VoicemakerController::ExitsVoice(VoiceType type) const {
  const auto* list = VoiceList();
  return list && std::find(list->begin(), list->end(), type) != list->end();
}

// ---- the panel's look ----

void VoicemakerController::RefreshGUI(bool overrideExists) {
  for (const auto& selector : selectorButtons) {
    if (!selector) continue;
    const bool recorded = ExitsVoice(selector->voiceType);
    Tint(selector->baseImage, recorded ? ColorType::ButtonVoiceMakerGreen : ColorType::ButtonVoiceMakerGray);
    // A recorded slot plays its voice when selected, so its tap sound is turned off; an empty one
    // keeps it.
    if (selector->buttonController) selector->buttonController->tapSound = !recorded;
  }
  if (overrideExists || ExitsVoice(voiceType)) {
    // With overrideExists only the images below turn green. Buttons and hint keep what the running
    // recording has set.
    if (!overrideExists) {
      Tint(removeButtonBaseImage, ColorType::ButtonVoiceMakerRed);
      SetInteractable(playButton.get(), true);
      SetInteractable(removeButton.get(), true);
      Tint(playTopImage, ColorType::ButtonVoiceMakerWhite);
      Tint(removeTopImage, ColorType::ButtonVoiceMakerWhite);
      if (hintController) hintController->ChangeState(HintState::SelectExistsVoice, true);
    }
    for (const auto& image : exitsVoiceImage) Tint(image, ColorType::ButtonVoiceMakerGreen);
  } else {
    Tint(removeButtonBaseImage, ColorType::ButtonVoiceMakerGray);
    SetInteractable(playButton.get(), false);
    SetInteractable(removeButton.get(), false);
    Tint(playTopImage, ColorType::ButtonInactive);
    Tint(removeTopImage, ColorType::ButtonInactive);
    if (hintController) hintController->ChangeState(HintState::SelectEmptyVoice, true);
    for (const auto& image : exitsVoiceImage) Tint(image, ColorType::ButtonVoiceMakerGray);
  }
  if (slideAnimationController) slideAnimationController->FullSlider();
}

// `action` names the button that stays usable. Locking for Play disables Record and the reverse,
// along with delete and the slots, so the one button left is the one that can stop the action.
void VoicemakerController::LockButtons(bool locked, ActionType action) {
  SetInteractable(removeButton.get(), !locked);
  Tint(removeTopImage, locked ? ColorType::ButtonInactive : ColorType::ButtonVoiceMakerWhite);
  for (const auto& selector : selectorButtons) {
    if (!selector) continue;
    Tint(selector->topImage, locked                                 ? ColorType::ButtonVoiceMakerGray
                             : selector->buttonIndex == buttonIndex ? ColorType::ButtonVoiceMakerGreen
                                                                    : ColorType::ButtonVoiceMakerWhite);
    SetInteractable(selector->button.get(), !locked);
  }
  const bool play = action == ActionType::Play;
  if (play)
    SetInteractable(recordButton.get(), !locked);
  else
    SetInteractable(playButton.get(), !locked);
  // Icon 1 shows while the action runs, icon 0 when it is idle.
  if (auto* icons = (play ? playIcons : recordIcons).get()) icons->ChangeIcon(locked ? 1 : 0);
  const auto& otherTop = play ? recordTopImage : playTopImage;
  if (locked) {
    if (waveAnimator) waveAnimator->PlayAnimation();
    Tint(otherTop, ColorType::ButtonInactive);
  } else {
    if (slideAnimationController) slideAnimationController->FullSlider();
    if (waveAnimator) waveAnimator->StopAnimation();
    // Both icons go back, whichever action was running, because Stop unlocks without knowing which
    // it was.
    if (recordIcons) recordIcons->ChangeIcon(0);
    if (playIcons) playIcons->ChangeIcon(0);
    Tint(otherTop, ColorType::ButtonVoiceMakerWhite);
    // Has to come last: the lines above enable play and delete for any slot, and this disables
    // them again when the slot is empty.
    RefreshGUI(false);
  }
}

void VoicemakerController::Configure(const engine::LayoutFields& fields) {
  if (auto* c = fields.Get<engine::Text>("nameText")) nameText = c;
  if (auto* c = fields.Get<engine::Graphic>("removeButtonBaseImage")) removeButtonBaseImage = c;
  if (auto* c = fields.Get<VoiceMakerChangeButtonIcon>("recordIcons")) recordIcons = c;
  if (auto* c = fields.Get<VoiceMakerChangeButtonIcon>("playIcons")) playIcons = c;
  if (auto* c = fields.Get<VoicemakerWaveAnimator>("waveAnimator")) waveAnimator = c;
  if (auto* c = fields.Get<WaveSlideAnimationController>("slideAnimationController"))
    slideAnimationController = c;
  if (auto* c = fields.Get<core::HintController>("hintController")) hintController = c;
  if (auto* c = fields.Get<engine::UIButton>("playButton")) playButton = c;
  if (auto* c = fields.Get<core::ButtonController>("playButtonController")) playButtonController = c;
  if (auto* c = fields.Get<engine::UIButton>("removeButton")) removeButton = c;
  if (auto* c = fields.Get<core::ButtonController>("removeButtonController")) removeButtonController = c;
  if (auto* c = fields.Get<engine::UIButton>("recordButton")) recordButton = c;
  if (auto* c = fields.Get<core::ButtonController>("recordButtonController")) recordButtonController = c;
  if (auto* c = fields.Get<engine::Graphic>("recordTopImage")) recordTopImage = c;
  if (auto* c = fields.Get<engine::Graphic>("playTopImage")) playTopImage = c;
  if (auto* c = fields.Get<engine::Graphic>("removeTopImage")) removeTopImage = c;
  // Unlike the single references, which keep their value when a field is missing, the lists are
  // emptied first, so configuring twice does not double their entries.
  exitsVoiceImage.clear();
  for (auto* g : fields.GetAll<engine::Graphic>("exitsVoiceImage")) exitsVoiceImage.emplace_back(g);
  selectorButtons.clear();
  for (auto* s : fields.GetAll<VoicemakerTypeSelectorPressed>("selectorButtons"))
    selectorButtons.emplace_back(s);
  if (auto* c = fields.Get<engine::InputField>("debugVolumeInputField")) debugVolumeInputField = c;
  if (auto* c = fields.Get<engine::InputField>("debugSilenceValueInputField"))
    debugSilenceValueInputField = c;
}

}  // namespace audio
