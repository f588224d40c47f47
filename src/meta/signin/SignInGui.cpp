/*
 * Runs a sign-in calendar with one button for all days. Start binds the rewards and RefreshDays
 * draws the marks from the saved count; a press checks MaySign, records the day with the reward of
 * the unit whose turn it is, and plays that unit's mark. When the mark lands, the sound plays and
 * the coin text is refreshed. The saved count picks the unit through sequenceId, which starts at
 * 0.
 */
#include "meta/signin/SignInGui.h"

#include "core/logging/Logger.h"
#include "core/save/SaveManager.h"
#include "engine/GameObject.h"
#include "engine/anim/Tween.h"
#include "engine/audio/AudioClips.h"
#include "meta/signin/SignInRecord.h"

namespace meta {
namespace {
constexpr float kGrowSeconds = 0.2f, kGrowScale = 1.1f;
constexpr float kMarkSeconds = 0.5f, kMarkFromScale = 3.0f;
}  // namespace

// ---- a day ----

void SignInUnit::Configure(const engine::LayoutFields& fields) {
  sequenceId = fields.Int("sequenceId", sequenceId);
  gotTag = fields.Object("gotTag");
}

void SignInUnit::ShowGot(bool shown) {
  if (auto* tag = gotTag.get()) {
    // ShowGotAnim may still be shrinking the tag; stopped midway it would keep a scale between 3
    // and 1, so the scale is set back to 1.
    engine::Tween::Stop(tag, engine::Tween::Kind::Scale);
    tag->transform().SetLocalScale({1, 1});
    tag->SetActive(shown);
  }
}

void SignInUnit::ShowGotAnim(std::function<void()> landed) {
  core::Logger::Log("ShowGotAnim");
  auto* tag = gotTag.get();
  if (!tag) {
    // Without a tag there is no animation to wait for, but the caller's sound and coin refresh
    // must still happen.
    if (landed) landed();
    return;
  }
  tag->transform().SetLocalScale({kMarkFromScale, kMarkFromScale});
  tag->SetActive(true);
  engine::Tween::ScaleTo(
      tag, {1, 1}, {.time = kMarkSeconds, .ease = engine::Ease::QuadOut, .onComplete = std::move(landed)});
}

// ---- the calendar ----

void SignInGui::Configure(const engine::LayoutFields& fields) {
  MenuPanel::Configure(fields);
  coinText = fields.Get<engine::Text>("coinText");
  signInBtn = fields.Get<engine::UIButton>("signInBtn");
  signInUnitList.clear();
  for (auto* unit : fields.GetAll<SignInUnit>("signInUnitList")) signInUnitList.emplace_back(unit);
  signInClip = fields.String("signInClip", signInClip);
}

void SignInGui::Awake() {
  instance.Made(this, core::ScreenInstance<SignInGui>::Claim::IfEmpty);
  audioSource = gameObject()->AddComponent<engine::AudioSource>();
}

void SignInGui::Start() {
  if (auto* b = signInBtn.get()) pressed_ = b->onClick.Subscribe([this] { SignInBtn_onClick(); });
  // Rewards go by position in the list, while a press finds its unit by sequenceId, so the layout
  // must list the units in sequenceId order for each day to pay its own reward. Units past the end
  // of kRewards get no award.
  for (size_t i = 0; i < signInUnitList.size() && i < kRewards.size(); ++i)
    if (auto* unit = signInUnitList[i].get())
      unit->award = [coins = kRewards[i]] {
        if (auto* save = core::SaveManager::Instance()) save->AddCoinsOutsideOfStage(coins);
      };
  started_ = true;
  RefreshDays();
}

void SignInGui::OnDestroy() {
  pressed_.Reset();
  instance.Gone(this);
}

void SignInGui::OnOpened(const core::PanelData& data) {
  MenuPanel::OnOpened(data);
  RefreshCoins();
  // The first opening comes before the first frame, which sets the days up.
  if (started_) RefreshDays();
}

void SignInGui::OnWillClose() {
  MenuPanel::OnWillClose();
}

void SignInGui::RefreshCoins() {
  MenuPanel::RefreshCoins();
  auto* save = core::SaveManager::Instance();
  if (auto* t = coinText.get()) t->SetText(std::to_string(save ? save->GetTotalCollectedCoins() : 0));
}

bool SignInGui::MaySign() {
  auto* save = core::SaveManager::Instance();
  return save && signin::EventRunning() && !signin::SignedOn(*save, signin::CurrentTime());
}

void SignInGui::RefreshDays() {
  auto* save = core::SaveManager::Instance();
  const int32_t days = save ? signin::SignedDays(*save) : 0;
  // With 3 days signed, units 0, 1 and 2 carry the mark and 3 is next.
  for (const auto& ref : signInUnitList)
    if (auto* unit = ref.get()) unit->ShowGot(unit->sequenceId < days);
  if (auto* button = signInBtn.get()) {
    // Undoes the growth to 1.1 that the last press left on the button.
    engine::Tween::Stop(button->gameObject(), engine::Tween::Kind::Scale);
    button->transform().SetLocalScale({1, 1});
  }
  RefreshButton();
}

void SignInGui::RefreshButton() {
  auto* save = core::SaveManager::Instance();
  auto* button = signInBtn.get();
  if (!button) return;
  const bool may = MaySign();
  button->SetInteractable(may);
  if (may && save) {
    core::Logger::Log("监管时间信息：");
    core::Logger::Log("DateTime.Now : " + signin::CurrentTime().ToRoundTripString());
    core::Logger::Log("SaveManager.Instance.ExpandSave_Get_cnLastSignInDay() : " +
                      save->ExpandSave_Get_cnLastSignInDay().ToRoundTripString());
  }
}

void SignInGui::SignInBtn_onClick() {
  auto* save = core::SaveManager::Instance();
  auto* button = signInBtn.get();
  // Asked again here: the button's state may be a frame old, or from before midnight.
  if (!save || !button || !MaySign()) {
    RefreshButton();  // a mark still landing lands
    return;
  }
  // Off at once, so a second press within the growth signs nothing.
  button->SetInteractable(false);
  engine::Tween::ScaleTo(button->gameObject(), {kGrowScale, kGrowScale},
                         {.time = kGrowSeconds, .ease = engine::Ease::QuadOut});
  // Read before RecordSignIn takes the new day in: the count so far is also the sequenceId of the
  // unit to sign.
  const int32_t day = signin::SignedDays(*save);
  if (day >= signin::kDays) return;  // all seven signed: the button only grows
  SignInUnit* unit = nullptr;
  for (const auto& ref : signInUnitList)
    if (ref && ref->sequenceId == day) unit = ref.get();
  std::function<void()> award;
  if (unit) award = unit->award;
  // Recorded before the mark's animation, so if the screen goes during that half second only the
  // sound and the text refresh are lost.
  signin::RecordSignIn(*save, signin::CurrentTime(), award);
  engine::Ref<SignInGui> self(this);
  auto landed = [self] {
    if (auto* gui = self.get()) {
      gui->PlaySignInSound();
      gui->RefreshCoins();
    }
  };
  if (unit)
    unit->ShowGotAnim(landed);
  else
    landed();
}

void SignInGui::PlaySignInSound() {
  auto* source = audioSource.get();
  if (!source || signInClip.empty()) return;
  // The clip is loaded at the first sound and kept on the source; the volume is read anew each
  // time, so a changed setting counts at the next sign-in.
  if (!source->clip()) source->SetClip(engine::AudioClips::Load(signInClip));
  auto* save = core::SaveManager::Instance();
  source->SetVolume(save ? save->MasterVolume() : 1.0f);
  source->Play();
}

}  // namespace meta
