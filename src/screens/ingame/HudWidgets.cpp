/*
 * Small components that wrap one or two engine parts each and take them from the layout, mostly
 * falling back to the part on their own object. The callers decide when to show, colour or fill
 * them; a part that is missing makes the call do nothing. Only the fold-out group keeps a state of
 * its own, and it moves its flag, its buttons and its animator together when opened or closed.
 */
#include "screens/ingame/HudWidgets.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "gameplay/PlayStatsController.h"

namespace screens {

// ---- BigPercent ----

void BigPercent::Configure(const engine::LayoutFields& fields) {
  animator = fields.Get<engine::Animator>("animator");
}

// Looks the animator up on first need and keeps it, so ScaleUp and ScaleDown also work before
// OnEnable has run.
engine::Animator* BigPercent::Find() {
  if (!animator) animator = GetComponent<engine::Animator>();
  return animator.get();
}

void BigPercent::OnEnable() {
  Find();
}

void BigPercent::ScaleUp() {
  if (auto* a = Find()) a->SetBool("Open", true);
}

void BigPercent::ScaleDown() {
  if (auto* a = Find()) a->SetBool("Open", false);
}

engine::Text* BigPercent::Label() const {
  return gameObject()->GetComponentInChildren<engine::Text>(true);
}

// ---- DailyProgressPercent ----

void DailyProgressPercent::Configure(const engine::LayoutFields& fields) {
  percentageText = fields.Get<engine::Text>("percentageText");
  if (!percentageText) percentageText = GetComponent<engine::Text>();
}

std::string DailyProgressPercent::PercentText(double value) {
  return std::to_string(gameplay::PlayStatsController::RoundPercent(value)) + "%";
}

void DailyProgressPercent::SetProgress(float progress) {
  // The value is a share of 1, not a percentage: 0.25 becomes 25 and shows as "25%".
  if (percentageText) percentageText->SetText(PercentText(progress * 100.0f));
}

void DailyProgressPercent::SetProgress(int32_t tileIndex, int32_t levelLenght) {
  if (!percentageText) return;
  // A length of 0 gives 0% instead of a division by zero. The cast keeps the fraction: tile 30 of
  // 120 is 0.25, where whole-number division would give 0.
  const double share = levelLenght != 0 ? static_cast<double>(tileIndex) / levelLenght : 0;
  percentageText->SetText(PercentText(share * 100));
}

void DailyProgressPercent::SetColor(engine::Color color) {
  if (percentageText) percentageText->color = color;
}

const std::string& DailyProgressPercent::text() const {
  // The function returns a reference, so the empty result needs a string that outlives the call.
  static const std::string empty;
  return percentageText ? percentageText->text() : empty;
}

// ---- CoinDisplay ----

void CoinDisplay::Awake() {
  t = GetComponent<engine::Text>();
}

void CoinDisplay::SetText(const std::string& txt) {
  if (t) t->SetText(txt);
}

// ---- IngameMenuButton ----

void IngameMenuButton::Configure(const engine::LayoutFields& fields) {
  animator = fields.Get<engine::Animator>("animator");
  if (!animator) animator = GetComponent<engine::Animator>();
  particles = fields.Get<engine::ParticleSystem>("particles");
}

void IngameMenuButton::Show() {
  if (animator) animator->CrossFadeInFixedTime(ShowState, 0.1f);
}

void IngameMenuButton::Hide() {
  if (animator) animator->CrossFadeInFixedTime(HideState, 0.1f);
  // Hiding also stops the particles; Show only cross-fades and does not start them again.
  if (particles) particles->Stop();
}

// ---- Subbuttons ----

void Subbuttons::Configure(const engine::LayoutFields& fields) {
  animator = fields.Get<engine::Animator>("animator");
  if (!animator) animator = GetComponent<engine::Animator>();
  for (auto* b : fields.GetAll<engine::UIButton>("objectsToHide")) objectsToHide.emplace_back(b);
}

void Subbuttons::SetButtons(bool enabled) {
  for (auto& b : objectsToHide)
    if (b) b->SetEnabled(enabled);
}

// The flag and the buttons change at once, while the animator gets only its bool and moves in its
// own time.
void Subbuttons::Open() {
  if (animator) animator->SetBool(OpenParameter, true);
  opened = true;
  SetButtons(true);
}

void Subbuttons::Close() {
  if (animator) animator->SetBool(OpenParameter, false);
  opened = false;
  SetButtons(false);
}

void Subbuttons::Toggle() {
  // Decided by the flag, not by the animator, so a toggle in the middle of the movement turns it
  // round.
  if (opened)
    Close();
  else
    Open();
}

// Marks the group closed and locks its buttons without touching the animator's bool, unlike Close.
void Subbuttons::Reset() {
  opened = false;
  SetButtons(false);
}

// ---- ObjectSpawner ----

void ObjectSpawner::Configure(const engine::LayoutFields& fields) {
  prefabToInstantiate = fields.String("prefabToInstantiate", prefabToInstantiate);
  localPosition = fields.Vec2("localPosition", localPosition);
  localScale = fields.Vec2("localScale", localScale);
}

void ObjectSpawner::Awake() {
  if (prefabToInstantiate.empty()) return;
  auto* made = engine::Templates::Instantiate(prefabToInstantiate, gameObject());
  if (!made) return;
  // Set after the object was made under this one, so both values are relative to the spawner.
  made->transform().SetLocalPosition(localPosition);
  made->transform().SetLocalScale(localScale);
}

// ---- TutorialMessage ----

void TutorialMessage::Configure(const engine::LayoutFields& fields) {
  message = fields.Get<engine::Text>("message");
  if (!message) message = GetComponent<engine::Text>();
}

}  // namespace screens
