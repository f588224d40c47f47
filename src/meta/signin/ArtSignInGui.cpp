/*
 * Builds the state of a row of day slots from the save and signs the one day that is due. On
 * opening, the screen wires the slots, drops old progress, gives each slot a status and binds its
 * award. A press then runs inside the slot: it asks the screen through maySign, marks itself
 * signed, runs award, which records the day and pays, and raises onSignSlotGet, at which the
 * screen refreshes the coins. The slots hold no progress of their own; the save does.
 */
#include "meta/signin/ArtSignInGui.h"

#include "core/logging/Logger.h"
#include "core/registries/ColorType.h"
#include "core/save/SaveManager.h"
#include "core/ui/UiColors.h"
#include "engine/GameObject.h"
#include "meta/ActivityDateCenter.h"
#include "meta/signin/SignInRecord.h"
#include "screens/MenuServices.h"

namespace meta {
namespace {
// Positions in showList, so the layout's order of pictures matters. Only a slot with three entries
// has the character picture; Show skips a position past the end.
enum Item : size_t { kReward = 0, kSigned = 1, kCharacter = 2 };

void AddCoins(int32_t coins) {
  if (auto* save = core::SaveManager::Instance()) save->AddCoinsOutsideOfStage(coins);
}
}  // namespace

// ---- a day ----

void SignInSlot::Configure(const engine::LayoutFields& fields) {
  Id = fields.Int("Id", Id);
  signText = fields.Get<engine::Text>("signText");
  baseImg = fields.Get<engine::Graphic>("baseImg");
  signButton = fields.Get<engine::UIButton>("signButton");
  showList.clear();
  for (auto* o : fields.Objects("showList")) showList.emplace_back(o);
  effect = fields.Object("effect");
}

void SignInSlot::Start() {
  if (auto* b = signButton.get()) pressed_ = b->onClick.Subscribe([this] { SignButton_onClick(); });
}

void SignInSlot::OnDestroy() {
  pressed_.Reset();
}

void SignInSlot::Show(size_t item, bool shown) {
  if (item < showList.size())
    if (auto* o = showList[item].get()) o->SetActive(shown);
}

bool SignInSlot::Showing(size_t item) const {
  auto* o = item < showList.size() ? showList[item].get() : nullptr;
  return o && o->activeSelf();
}

void SignInSlot::Init(SignInSlotStatus status) {
  // This order matters: ChangeStatus turns the reward picture on, and CheckSwitchItem then clears
  // a three-picture list and leaves one. The other way round, day 7 could show reward and
  // character together.
  ChangeStatus(status);
  CheckSwitchItem();
}

void SignInSlot::ChangeStatus(SignInSlotStatus status) {
  myStatus = status;
  const bool waiting = status == SignInSlotStatus::WaitSigned;
  if (auto* e = effect.get()) e->SetActive(waiting);
  if (status == SignInSlotStatus::IsSigned) {
    // Day 7's character picture stays once it was the reward.
    if (showList.size() < 3 || Showing(kReward)) {
      Show(kReward, false);
      Show(kSigned, true);
      Show(kCharacter, false);
    }
  } else {
    Show(kReward, true);
    Show(kSigned, false);
  }
  if (auto* b = baseImg.get())
    b->color = waiting ? core::UiColor(core::ColorType::ButtonGreen) : engine::Color::White();
  if (auto* t = signText.get())
    t->SetText(waiting ? "签 到" : status == SignInSlotStatus::IsSigned ? "已签到" : "未签到");
  if (auto* b = signButton.get()) b->SetInteractable(waiting);
}

void SignInSlot::CheckSwitchItem() {
  // Lists of two pictures keep what ChangeStatus set, and a signed slot keeps its picture even if
  // ownership changes later.
  if (showList.size() < 3 || myStatus == SignInSlotStatus::IsSigned) return;
  for (size_t i = 0; i < showList.size(); ++i) Show(i, false);
  const bool owned = ownsCharacter && ownsCharacter();
  Show(owned ? kReward : kCharacter, true);
}

void SignInSlot::SignButton_onClick() {
  if (myStatus != SignInSlotStatus::WaitSigned) return;
  // A refusal may already have given this slot a new status through InitSlotsStatus, so the press
  // just ends.
  if (maySign && !maySign()) return;
  // Signed before the award runs: the award's own events find the day taken.
  ChangeStatus(SignInSlotStatus::IsSigned);
  if (award) {
    core::Logger::Log("DoGetAward :  获取奖励");
    award();
    // Raised after award() returns, because the screen rereads the coin total in answer.
    onSignSlotGet.Raise();
  }
}

// ---- the calendar ----

void ArtSignInGui::Configure(const engine::LayoutFields& fields) {
  MenuPanel::Configure(fields);
  slotList.clear();
  for (auto* slot : fields.GetAll<SignInSlot>("slotList")) slotList.emplace_back(slot);
  signPanel = fields.Object("signPanel");
  coinText = fields.Get<engine::Text>("coinText");
  backBtn = fields.Get<engine::UIButton>("backBtn");
  signTimeSpanText = fields.Get<engine::Text>("signTimeSpanText");
}

void ArtSignInGui::Awake() {
  Instance.Made(this, core::ScreenInstance<ArtSignInGui>::Claim::IfEmpty);
}

void ArtSignInGui::Start() {
  if (auto* b = backBtn.get()) back_ = b->onClick.Subscribe([this] { BackBtn_onClick(); });
  Subscribe();
}

void ArtSignInGui::Subscribe() {
  // Start and OnOpened both call this. Without the guard a slot would be subscribed twice, and one
  // sign-in would send its tracking point twice.
  if (!slotEvents_.empty()) return;
  for (const auto& ref : slotList)
    if (auto* slot = ref.get()) {
      slotEvents_.push_back(slot->onSignSlotGet.Subscribe([this] { OnSlotEventHappen(); }));
      slot->maySign = [this, slot] { return MaySign(*slot); };
      slot->ownsCharacter = [] {
        auto* save = core::SaveManager::Instance();
        return save && save->HasOwnedCharacter(kDaySevenCharacter);
      };
    }
}

void ArtSignInGui::OnDestroy() {
  slotEvents_.clear();
  back_.Reset();
  Instance.Gone(this);
}

void ArtSignInGui::RefreshCoins() {
  MenuPanel::RefreshCoins();
  auto* save = core::SaveManager::Instance();
  if (auto* t = coinText.get()) t->SetText(std::to_string(save ? save->GetTotalCollectedCoins() : 0));
}

void ArtSignInGui::OnOpened(const core::PanelData& data) {
  MenuPanel::OnOpened(data);
  if (auto* p = signPanel.get()) p->SetActive(true);
  // The order counts: Subscribe gives the slots ownsCharacter, which InitSlotsStatus needs to
  // choose the day-7 picture, and CheckSignWave may set the day count to 0, which InitSlotsStatus
  // then reads.
  Subscribe();
  CheckSignWave();
  RefreshCoins();
  InitSlotsStatus();
  InitSlotsAction();
}

void ArtSignInGui::OnWillClose() {
  MenuPanel::OnWillClose();
}

void ArtSignInGui::CheckSignWave() {
  if (!signin::InsideWindow(signin::CurrentTime())) return;
  if (auto* t = signTimeSpanText.get()) t->SetText("活动持续时间: 2021.06.11-2021.06.20");
  auto* save = core::SaveManager::Instance();
  if (save &&
      save->ExpandSave_Get_cnLastSignInDay().LocalWallTicks() < ActivityDateCenter::EventStart().ticks)
    save->ExpandSave_Set_cnActivitySignInDay(0);
}

void ArtSignInGui::InitSlotsStatus() {
  auto* save = core::SaveManager::Instance();
  const core::SaveDateTime now = signin::CurrentTime();
  const bool open = save && signin::InsideWindow(now);
  const int32_t n = save ? signin::SignedDays(*save) : 0;
  const bool today = save && signin::SignedOn(*save, now);
  for (const auto& ref : slotList) {
    auto* slot = ref.get();
    if (!slot) continue;
    // With n = 3 and no sign-in today, days 1 to 3 are signed, 4 waits and 5 to 7 cannot be
    // signed; after today's sign-in the next day cannot either. Outside the window every slot is
    // CanNot, even days already signed.
    SignInSlotStatus status = SignInSlotStatus::CanNot;
    if (open && slot->Id <= n)
      status = SignInSlotStatus::IsSigned;
    else if (open && !today && slot->Id == n + 1)
      status = SignInSlotStatus::WaitSigned;
    slot->Init(status);
  }
}

void ArtSignInGui::InitSlotsAction() {
  for (const auto& ref : slotList) {
    auto* slot = ref.get();
    if (!slot) continue;
    const int32_t id = slot->Id;
    slot->award = [id] {
      auto* save = core::SaveManager::Instance();
      if (!save) return;
      signin::RecordSignIn(*save, signin::CurrentTime(), [save, id] {
        // Id counts from 1 and the array from 0: day 3 pays kRewards[2], 30 coins. An Id outside 1
        // to 6 falls through to the day-7 reward. Ownership is asked when the reward runs, not
        // when the screen opened.
        if (id >= 1 && id <= static_cast<int32_t>(kRewards.size()))
          AddCoins(kRewards[static_cast<size_t>(id - 1)]);
        else if (save->HasOwnedCharacter(kDaySevenCharacter))
          AddCoins(kDaySevenCoins);
        else
          save->AddOwnedCharacter(kDaySevenCharacter);
      });
    };
  }
}

bool ArtSignInGui::MaySign(const SignInSlot& slot) {
  auto* save = core::SaveManager::Instance();
  const core::SaveDateTime now = signin::CurrentTime();
  // The same conditions under which InitSlotsStatus gives WaitSigned, asked again with a fresh
  // clock; a change to one belongs in both.
  const bool may = save && signin::InsideWindow(now) && !signin::SignedOn(*save, now) &&
                   slot.Id == signin::SignedDays(*save) + 1;
  // The day turned or was signed elsewhere since the opening: the slots show it now.
  if (!may) InitSlotsStatus();
  return may;
}

void ArtSignInGui::OnSlotEventHappen() {
  core::Logger::Log("OnSlotEventHappen");
  RefreshCoins();
  screens::MenuServices::TrackingPoint("brq_Activity61_signInCount", "六一儿童节活动签到人数");
}

void ArtSignInGui::BackBtn_onClick() {
  core::Logger::Log("BackBtn_onClick");
  ButtonBackToPreviousScreen();
}

// ---- the event's description ----

void ActivityIntroductionPopup::Awake() {
  OnMessage("CloseSelf", [this](const std::any&) { CloseSelf(); });
}

}  // namespace meta
