/*
 * Charges for a spin, grants the drawn character at once, then plays the roll as a show of a
 * result already settled. A press goes from ButtonSpinPressed through GetRandomCharacter and
 * AddRandomCharacter to the Spin task, which drives the Machine and ends with InitMachine and
 * ShowButtons. The spin_ handle marks the screen busy for as long as that task lives, and
 * winnedCharacter carries the winner from the grant to the display. Machine runs a task of its own
 * for the alternating info line, which ClearScreen stops.
 */
#include "meta/vending/SlotmachineGui.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "core/language/LocalizedText.h"
#include "core/logging/Logger.h"
#include "core/registries/ConfigDatabase.h"
#include "core/registries/Database.h"
#include "core/save/SaveManager.h"
#include "core/ui/MenuSystem.h"
#include "core/ui/PanelManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "engine/anim/Animator.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/view/FaceImage.h"
#include "meta/CoinPopups.h"
#include "platform/AnalyticsManager.h"
#include "screens/CheckGameStatus.h"
#include "screens/MenuServices.h"
#include "screens/ScreenFlow.h"
#include "screens/characters/CharacterPreviews.h"
#include "screens/characters/CharacterSelectGui.h"

namespace meta {
namespace {
constexpr double kRollSeconds = 3, kResultSeconds = 2, kTextSeconds = 2.5;

// Without a save the balance counts as 0, so the labels and the price test still work.
int32_t Balance() {
  auto* save = core::SaveManager::Instance();
  return save ? save->GetTotalCollectedCoins() : 0;
}
std::string Name(core::CharacterId id) {
  return std::string(core::CharacterIdName(id));
}
std::string Totals() {
  return std::to_string(platform::AnalyticsManager::RoundDown(Balance(), 10));
}
}  // namespace

// ---- the reel image ----

void CharacterSpinner::Configure(const engine::LayoutFields& fields) {
  image = fields.Get<engine::Graphic>("image");
}
// Only the alpha goes to 0; the object stays active, so StartSpinning needs just the colour to
// bring the image back.
void CharacterSpinner::HideAll() {
  if (auto* i = image.get()) i->color = {1, 1, 1, 0};
}
void CharacterSpinner::StopSpinning() {
  HideAll();
}
void CharacterSpinner::StartSpinning() {
  if (auto* i = image.get()) i->color = {1, 1, 1, 1};
}

// ---- the machine body ----

void Machine::Configure(const engine::LayoutFields& fields) {
  infoText = fields.Get<engine::Text>("infoText");
  nameText = fields.Get<engine::Text>("nameText");
  spinButton = fields.Object("spinButton");
  spinner = fields.Get<CharacterSpinner>("spinner");
  if (auto* holder = fields.Object("spawner")) {
    spawner = holder->GetComponentInChildren<gameplay::BallSpriteAnimation>(true);
    // A face is made from the template only when the holder has no animation of its own.
    if (!spawner)
      if (auto* made =
              engine::Templates::Instantiate(screens::CharacterPreviews::kFaceTemplateName, holder)) {
        spawner = made->GetComponent<gameplay::BallSpriteAnimation>();
        // The face fills the place the layout gave it.
        if (auto* face = made->GetComponent<gameplay::FaceImage>();
            face && holder->GetComponent<engine::RectTransform>())
          face->size = holder->GetComponent<engine::RectTransform>()->size();
      }
  }
}

// Without the tuning registry the cost is 0, the same fallback InitMachine and ButtonSpinPressed
// use; the three must agree, or the price shown is not the price charged.
int32_t Machine::Cost() {
  const auto* config = core::ConfigDatabase::Instance();
  return config ? config->slotmachineConfig.characterCost : 0;
}

// Every state of the machine starts from here or from a cleared face, so no text, reel or winner
// of the previous state shows through.
void Machine::ClearScreen() {
  if (auto* t = infoText.get()) t->SetText("");
  if (auto* t = nameText.get()) t->SetText("");
  if (auto* s = spinner.get()) s->HideAll();
  if (auto* f = spawner.get()) f->Clear();
  // The alternating line would otherwise write over the next state's text; stopping it here also
  // keeps two such tasks from running side by side.
  if (!changingText_.expired()) StopTask(changingText_);
  changingText_.reset();
}

void Machine::SetEnoughCoins() {
  ClearScreen();
  haveCoins = core::Localized::Text("Slotmachine.Text.HaveCoins");
  ShowInfo(haveCoins, Cost());
  if (auto* b = spinButton.get()) b->SetActive(true);
}

void Machine::SetNotEnoughCoins() {
  ClearScreen();
  haveCoins = core::Localized::Text("Slotmachine.Text.HaveCoins");
  dontHaveCoins = core::Localized::Text("Slotmachine.Text.DontHaveCoins");
  ShowInfo(haveCoins, Cost());
  // The button stays on although the coins are short: pressing it is what opens the popup.
  if (auto* b = spinButton.get()) b->SetActive(true);
  changingText_ = StartTask(ChangingText());
}

// As FormatText with one value, so the line that changes every few seconds takes nothing from the
// heap once both its texts have been shown.
void Machine::ShowInfo(const std::string& text, int32_t number) {
  auto* t = infoText.get();
  if (!t) return;
  // Sixteen characters hold the longest int32_t, the 11 of -2147483648, so to_chars cannot run out
  // of room and its error code is not read.
  char digits[16];
  const auto written = std::to_chars(digits, digits + sizeof digits, number).ptr;
  const std::string_view value(digits, static_cast<size_t>(written - digits));
  info_.assign(text);
  // The search goes on behind the number just written, so inserted text is never scanned again.
  // With 250, "{0} of {0}" becomes "250 of 250"; a text without the mark is shown unchanged.
  for (auto at = info_.find("{0}"); at != std::string::npos; at = info_.find("{0}", at + value.size()))
    info_.replace(at, 3, value);
  t->SetText(info_);
}

// Has no end of its own: it runs until ClearScreen stops it through changingText_. One full round
// takes 5 s.
engine::Task Machine::ChangingText() {
  while (true) {
    ShowInfo(haveCoins, Cost());
    co_await engine::Seconds(kTextSeconds);
    // The balance of this moment: coins earned meanwhile shrink what is missing.
    ShowInfo(dontHaveCoins, std::abs(Balance() - Cost()));
    co_await engine::Seconds(kTextSeconds);
  }
}

// ClearScreen must come first, since it hides the reel that the next step makes visible.
void Machine::StartSpinning() {
  ClearScreen();
  if (auto* s = spinner.get()) s->StartSpinning();
  if (auto* a = GetComponent<engine::Animator>()) a->Play("Slotmachine rolling");
}

void Machine::StopSpinning() {
  if (auto* s = spinner.get()) s->StopSpinning();
  if (auto* a = GetComponent<engine::Animator>()) a->Play("Idle");
  // Puts the body back to its neutral place, angle and size, so a roll cut short at any moment
  // leaves no offset behind.
  transform().SetLocalPosition({0, 0});
  transform().SetLocalRotation(0);
  transform().SetLocalScale({1, 1});
}

void Machine::ShowResult(core::CharacterId id) {
  if (auto* f = spawner.get()) {
    f->Clear();
    const auto* database = core::Database::Instance();
    // Without the database the resource name is built from the id's name, so the winner's face can
    // still be asked for.
    f->Initialize(database ? database->GetBallPrefab(id).spriteResourceName : "Characters/" + Name(id));
  }
  if (auto* t = nameText.get()) t->SetText(core::Localized::Text("Character.Name." + Name(id)));
}

// ---- the screen ----

void SlotmachineGui::Configure(const engine::LayoutFields& fields) {
  MenuPanel::Configure(fields);
  storeGui = fields.String("storeGui", storeGui);
  slotmachineCoinPopup = fields.String("slotmachineCoinPopup", slotmachineCoinPopup);
  machine = fields.Get<Machine>("machine");
  menuButton = fields.Object("menuButton");
  addCoinButton = fields.Object("addCoinButton");
  coinsText = fields.Get<engine::Text>("coinsText");
  coinsText2 = fields.Get<engine::Text>("coinsText2");
}

void SlotmachineGui::Awake() {
  // The check is bound to this screen here, before a press can hand it to OfferWallAfterCheck.
  connection_ = core::ConnectionCheck(*this);
  OnMessage("ButtonSpinPressed", [this](const std::any&) { ButtonSpinPressed(); });
  OnMessage("ButtonMoreCoinsPressed", [this](const std::any&) { ButtonMoreCoinsPressed(); });
  OnMessage("ButtonOfferWall", [this](const std::any&) { ButtonOfferWall(); });
}

void SlotmachineGui::OnOpened(const core::PanelData& data) {
  MenuPanel::OnOpened(data);
  RefreshCoins();
  InitMachine();
  platform::AnalyticsManager::LogEvent("SlotmachinePressed", "totalCoins", Totals());
}

void SlotmachineGui::OnWillClose() {
  MenuPanel::OnWillClose();
  // Spinning() also holds during the 2 s the winner is shown, so leaving then takes this path too.
  if (!Spinning()) return;
  // Left while it rolls: the character is already granted; the machine and its buttons come back.
  StopTask(spin_);
  spin_.reset();
  if (auto* m = machine.get()) m->StopSpinning();
  // Spin can no longer raise the end event once stopped, so it is raised here for whoever followed
  // the rolling event.
  onVendingMachineEnd.Raise();
  InitMachine();
  ShowButtons();
}

void SlotmachineGui::RefreshCoins() {
  const std::string coins = std::to_string(Balance());
  if (auto* t = coinsText.get()) t->SetText(coins);
  if (auto* t = coinsText2.get()) t->SetText(coins);
}

void SlotmachineGui::InitMachine() {
  auto* m = machine.get();
  if (!m) return;
  const auto* config = core::ConfigDatabase::Instance();
  const int32_t cost = config ? config->slotmachineConfig.characterCost : 0;
  // A balance equal to the cost is enough: 100 - 100 is 0, not below it.
  if (Balance() - cost < 0)
    m->SetNotEnoughCoins();
  else
    m->SetEnoughCoins();
}

void SlotmachineGui::ButtonSpinPressed() {
  if (Spinning()) return;  // the buttons are hidden a frame late; the press itself is refused
  auto* save = core::SaveManager::Instance();
  const auto* config = core::ConfigDatabase::Instance();
  if (!save) return;
  const int32_t balance = save->GetTotalCollectedCoins();
  const int32_t cost = config ? config->slotmachineConfig.characterCost : 0;
  // Logged before the price test and before any charge, so refused presses count too and the total
  // is the one the player pressed with.
  platform::AnalyticsManager::LogEvent(
      "SpinPressed", {{"haveCoins", balance < cost ? "false" : "true"}, {"totalCoins", Totals()}});
  if (balance < cost) {
    if (auto* menu = GetMenuSystem(); menu && menu->popupLayer)
      menu->popupLayer->OpenPanel(slotmachineCoinPopup, core::HandOffTable{{"difference", cost - balance}},
                                  0);
    return;
  }
  const auto winner = GetRandomCharacter();
  if (!winner) {
    core::Logger::LogWarning("vending machine: no character can be won; nothing is charged");
    return;
  }
  // From here on nothing refuses the spin. Charge and grant are done before the labels are
  // refreshed and before the roll starts, so closing the screen during the roll costs the player
  // nothing.
  HideButtons();
  if (cost > 0) save->ReduceCoins(cost);
  AddRandomCharacter(*winner);
  RefreshCoins();
  screens::CheckGameStatus::CoinChanged();
  spin_ = StartTask(Spin());
  screens::MenuServices::IncrementEvent("CharacterSpinned", cost);
}

std::optional<core::CharacterId> SlotmachineGui::GetRandomCharacter() {
  const auto* database = core::Database::Instance();
  auto* save = core::SaveManager::Instance();
  if (!database) return std::nullopt;
  std::vector<core::CharacterId> pool;
  // The pool holds whatever may be won at all, owned or not; an empty pool is the one case besides
  // a missing database that gives no winner.
  for (const auto& entry : database->GetAllCharacters())
    if (entry.id != core::CharacterId::Blob && !entry.character.onlyVideoAd) pool.push_back(entry.id);
  if (pool.empty()) return std::nullopt;
  // A copy, because the full pool is still needed once every character in it is owned.
  std::vector<core::CharacterId> candidates = pool;
  if (save)
    for (const auto owned : save->GetAllOwnedCharacters())
      if (auto it = std::find(candidates.begin(), candidates.end(), owned); it != candidates.end())
        candidates.erase(it);
  // With a pool of A, B and C and A and B owned, C is certain; with all three owned, the draw is
  // among all three again.
  const auto& from = candidates.empty() ? pool : candidates;
  // The size is passed as the upper bound, so the index relies on Range leaving that bound out.
  return from[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(from.size())))];
}

void SlotmachineGui::AddRandomCharacter(core::CharacterId winner) {
  // Set before the task starts, because Spin reads it only when the roll is over.
  winnedCharacter = winner;
  core::Logger::Log("Winned character: " + Name(winner));
  screens::CharacterSelectGui::GrantCharacter(winner);
  screens::ScreenFlow::AnalyticsSdkEvent("Slotmachine100Coins");
  platform::AnalyticsManager::LogEvent("CharacterSpinned", "characterId", Name(winner));
}

// Takes 5 s in all, and spin_ refuses further presses throughout. The machine is looked up again
// after each wait, since it may have gone meanwhile.
engine::Task SlotmachineGui::Spin() {
  onVendingMachineRolling.Raise();
  if (auto* m = machine.get()) m->StartSpinning();
  co_await engine::Seconds(kRollSeconds);
  if (auto* m = machine.get()) m->StopSpinning();
  onVendingMachineEnd.Raise();
  if (auto* m = machine.get()) m->ShowResult(winnedCharacter);
  co_await engine::Seconds(kResultSeconds);
  // InitMachine clears the winner and chooses the info line by the balance left after the charge.
  // It turns on only the spin button, so ShowButtons must follow for the other two.
  InitMachine();
  ShowButtons();
}

void SlotmachineGui::ButtonMoreCoinsPressed() {
  if (auto* menu = GetMenuSystem(); menu && menu->guiLayer)
    menu->guiLayer->OpenPanel(storeGui, core::HandOffTable{}, 0);
}

void SlotmachineGui::ButtonOfferWall() {
  OfferWallAfterCheck(connection_);
}

void SlotmachineGui::HideButtons() {
  // Each reference may be empty, and the spin button is reached through the machine, so both are
  // tested before use.
  for (auto* o : {menuButton.get(), machine ? machine->spinButton.get() : nullptr, addCoinButton.get()})
    if (o) o->SetActive(false);
}

void SlotmachineGui::ShowButtons() {
  for (auto* o : {menuButton.get(), machine ? machine->spinButton.get() : nullptr, addCoinButton.get()})
    if (o) o->SetActive(true);
}

}  // namespace meta
