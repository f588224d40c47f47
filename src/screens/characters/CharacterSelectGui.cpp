/*
 * Runs the character screen: a pager with one preview per offered character, and a button that
 * selects, buys or refuses the one on show. The list is built once the database exists, and its
 * order gives the page numbers used throughout. Pager events lead to Scrolling, which records the
 * page on show and refreshes the name and button; the buying methods then read that page back.
 * Ownership, the used character and coins live in the save manager, so a change there is followed
 * by a refresh of the previews. Opening and leaving are timed tasks, and animationType tells
 * Update whether the skip button is shown.
 */
#include "screens/characters/CharacterSelectGui.h"

#include <cstdlib>

#include "core/language/LocalizedText.h"
#include "core/logging/DebugMode.h"
#include "core/logging/Logger.h"
#include "core/registries/ConfigDatabase.h"
#include "core/save/SaveManager.h"
#include "core/ui/MenuSystem.h"
#include "core/ui/PanelManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/render/Renderable.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "platform/AnalyticsManager.h"
#include "platform/PlatformChecker.h"
#include "screens/MenuServices.h"

namespace screens {
namespace {

using core::CharacterId;
// Buy compares these two texts with the label on the button, so they steer what a press does as
// well as what is shown.
constexpr const char* kVideoLabel = "视频获取";
constexpr const char* kFreeLabel = "限时免费";
// With page 5 on show, pages 3 to 7 are drawn.
constexpr int kNearPages = 2;  // pages each side of the one on show whose faces are drawn

// The result serves as object name, as analytics value and as the end of the "Character.Name."
// text key, so renaming an id changes all three.
std::string NameOf(CharacterId id) {
  return std::string(core::CharacterIdName(id));
}

bool OnTv() {
  return platform::PlatformChecker::PlatformType() == platform::PlatformTypes::ANDROID_TV;
}

// May give null; callers check it and then treat characters as not owned, or do nothing.
core::SaveManager* Save() {
  return core::SaveManager::Instance();
}

}  // namespace

// Ordinary characters have a fixed price. Zodiac ones and GodOfWealth go by the name on the label
// instead: exactly "蛇" costs 888, and any other text gives an offer without a price, which Buy
// refuses.
CharacterOffer CharacterOffer::Of(CharacterId id, const std::string& shownName, bool zodiac) {
  if (!zodiac && id != CharacterId::GodOfWealth) {
    if (id == CharacterId::SantaClaus) return {"500金币", 500};
    return {"200金币", 200};
  }
  if (shownName == "蛇") return {"888金币", 888};
  return {kNotForSale, std::nullopt};
}

// Ties the message names sent by the layout's buttons to methods. The first table's handlers
// ignore the message value; the second table's take it as the name of a panel.
CharacterSelectGui::CharacterSelectGui() {
  const std::pair<const char*, void (CharacterSelectGui::*)()> handlers[] = {
      {"Buy", &CharacterSelectGui::Buy},
      {"BuySelectedCharacterWithVideo", &CharacterSelectGui::BuySelectedCharacterWithVideo},
      {"Back", &CharacterSelectGui::Back},
      {"ButtonGoToSlotMachine", &CharacterSelectGui::ButtonGoToSlotMachine},
      {"BuyAll", &CharacterSelectGui::BuyAll},
      {"No_dog", &CharacterSelectGui::No_dog},
      {"Have_dog", &CharacterSelectGui::Have_dog},
      {"BuySelectedCharacter", &CharacterSelectGui::BuySelectedCharacter},
  };
  // The method pointer is copied into the lambda because the table is a local that ends with the
  // constructor.
  for (const auto& [name, handler] : handlers)
    OnMessage(name, [this, handler = handler](const std::any&) { (this->*handler)(); });
  const std::pair<const char*, void (CharacterSelectGui::*)(const std::string&)> screens[] = {
      {"ButtonOpenScreenAndWaitAnimation", &CharacterSelectGui::ButtonOpenScreenAndWaitAnimation},
      {"ButtonCheckedCharacterOpenScreenAndWaitAnimation",
       &CharacterSelectGui::ButtonCheckedCharacterOpenScreenAndWaitAnimation},
      {"QuickEndButton", &CharacterSelectGui::QuickEndButton},
      {"SkipAnimation", &CharacterSelectGui::SkipAnimation},
  };
  for (const auto& [name, handler] : screens)
    OnMessage(name, [this, handler = handler](const std::any& value) {
      // The pointer form of any_cast gives null instead of throwing when the value is not a
      // std::string. The handler then gets an empty name, which EndTask replaces with backPanel.
      const auto* panel = std::any_cast<std::string>(&value);
      (this->*handler)(panel ? *panel : std::string());
    });
}

// Strings, flags and numbers pass their present value as the fallback, so a field left out of the
// layout keeps its default.
void CharacterSelectGui::Configure(const engine::LayoutFields& fields) {
  MenuPanel::Configure(fields);
  characterNameText = fields.Get<engine::Text>("characterNameText");
  buyButtonText = fields.Get<engine::Text>("buyButtonText");
  removeAdsImage = fields.Object("removeAdsImage");
  scrollRect = fields.Get<engine::ScrollRect>("scrollRect");
  sampleCharacterPrefab = fields.String("sampleCharacterPrefab", sampleCharacterPrefab);
  previewParent = fields.Object("previewParent");
  scrollRectSnapComponent = fields.Get<core::ScrollRectSnap>("scrollRectSnapComponent");
  sampleStartMashine = fields.Get<CharacterSelectMachine>("sampleStartMashine");
  skipAnimationButton = fields.Object("skipAnimationButton");
  gridAnimator = fields.Get<engine::Animator>("gridAnimator");
  // Cleared first so that configuring twice does not list the buttons twice.
  controlButtons.clear();
  for (auto* b : fields.GetAll<engine::UIButton>("controlButtons")) controlButtons.emplace_back(b);
  buyButton = fields.Object("buyButton");
  buyWithVideo = fields.Object("buyWithVideo");
  withNewMusic = fields.Object("withNewMusic");
  disableChineseZodiac = fields.Bool("disableChineseZodiac", disableChineseZodiac);
  messagePopup1 = fields.String("messagePopup1", messagePopup1);
  messagePopup2 = fields.String("messagePopup2", messagePopup2);
  backPanel = fields.String("backPanel", backPanel);
  slotmachineCoinPopup = fields.String("slotmachineCoinPopup", slotmachineCoinPopup);
  pageSpacing = fields.Float("pageSpacing", pageSpacing);
}

// Registers this screen as the current instance; OnDestroy takes it back.
void CharacterSelectGui::Awake() {
  instance.Made(this);
  connection_ = core::ConnectionCheck(*this);
  guiAnimator = gameObject()->GetComponent<engine::Animator>();
  if (characterNameText)
    chineese = characterNameText->gameObject()->GetComponent<CharacterTextSwitchToChineese>();
  // The pager reads its page count when it starts, once the list is built.
  if (auto* pager = scrollRectSnapComponent.get()) {
    pager->SetEnabled(false);
    pager->screens = 0;
  }
}

void CharacterSelectGui::OnDestroy() {
  instance.Gone(this);
}

// ---- the list, built on the first frame ----

std::vector<core::Database::CharacterEntry> CharacterSelectGui::OfferedCharacters() const {
  // Both BuildList and UsedCharacterPage take their entries from here, which is what makes a
  // position in this list equal to a page number. Without a database the list is empty.
  const auto* db = core::Database::Instance();
  std::vector<core::Database::CharacterEntry> list =
      db ? db->GetAllCharacters() : std::vector<core::Database::CharacterEntry>{};
  if (disableChineseZodiac) std::erase_if(list, [](const auto& e) { return e.character.zodiac; });
  return list;
}

// Returns the list's size when the used character is not offered, so callers must test the result
// before indexing. With 12 characters on offer, 12 means "not here".
int CharacterSelectGui::UsedCharacterPage() const {
  const auto list = OfferedCharacters();
  const CharacterId used = Save() ? Save()->GetUsedCharacter() : CharacterId::Blob;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].id == used) return static_cast<int>(i);
  return static_cast<int>(list.size());
}

void CharacterSelectGui::Start() {
  if (auto* pager = scrollRectSnapComponent.get()) {
    // The subscriptions are kept in pager_, apart from previews_, which is emptied at each
    // refresh.
    pager_.push_back(pager->StartScrollingEvent.Subscribe([this](int i) { StarScrolling(i); }));
    pager_.push_back(pager->ScrollingEvent.Subscribe([this](int i) { Scrolling(i); }));
    pager_.push_back(pager->EndScrollingEvent.Subscribe([this](int i) { EndScrolling(i); }));
  }
  if (auto* machine = sampleStartMashine.get()) machine->gameObject()->SetActive(false);
  StartTask(BuildWhenReady());
}

// Polls once a frame for the database. The built_ test ends the task if the list exists already,
// so the pages are not made twice.
engine::Task CharacterSelectGui::BuildWhenReady() {
  while (!core::Database::Instance() || built_) {
    if (built_) co_return;
    co_await engine::Frames(1);
  }
  BuildList();
  StartTask(GoToUsed());
}

void CharacterSelectGui::BuildList() {
  built_ = true;
  characterList.clear();
  const auto list = OfferedCharacters();
  auto* save = Save();
  const CharacterId used = save ? save->GetUsedCharacter() : CharacterId::Blob;
  engine::GameObject* holder = previewParent ? previewParent.get() : gameObject();
  // The 1920 stands in for the viewport width when there is no scroll rect or it has no viewport.
  const float viewport = scrollRect && scrollRect->viewport ? scrollRect->viewport->size().x : 1920.0f;
  for (size_t i = 0; i < list.size(); ++i) {
    const auto& entry = list[i];
    auto* object = engine::Templates::Instantiate(sampleCharacterPrefab, holder);
    auto* preview = object ? object->GetComponent<gameplay::SampleCharacter>() : nullptr;
    if (!preview) {
      core::Logger::LogError("character select: the preview template \"" + sampleCharacterPrefab +
                             "\" makes no preview");
      // Every entry uses the same template, so one failure ends the loop; the half-made object is
      // destroyed and the pages made so far stay.
      if (object) engine::GameObject::Destroy(object);
      break;
    }
    object->SetName(NameOf(entry.id));
    if (auto* rt = engine::RectTransform::Of(object)) {
      rt->SetAnchors({0, 0.5f}, {0, 0.5f});
      // Page 0 sits in the middle of the viewport and the rest follow at pageSpacing. With a
      // viewport of 1920 and a spacing of 400, page 0 is at 960 and page 2 at 1760.
      rt->SetAnchoredPosition({viewport / 2 + pageSpacing * static_cast<float>(i), 0});
    }
    preview->SetBallSprite(entry.character.spriteResourceName, entry.id);
    const bool owned = save && save->HasOwnedCharacter(entry.id);
    preview->SetCapColor(owned, entry.id == used);
    preview->SetAlpha(owned ? 1.0f : 0.5f);
    preview->Selected(false);
    characterList.emplace_back(preview);
    if (OnTv())
      previews_.push_back(preview->onSelected.Subscribe([this](CharacterId id) { OnSelected(id); }));
    // Counted per preview actually made, so the pager has no page without a preview.
    if (auto* pager = scrollRectSnapComponent.get()) ++pager->screens;
  }
  // New previews start with their faces drawn; the refresh below then turns off those far from the
  // page on show.
  facesOn_.assign(characterList.size(), 1);
  // The content is one viewport plus a spacing for each page after the first. The max keeps an
  // empty list from wrapping the unsigned subtraction: 0 entries count as 1, giving no extra
  // width.
  if (auto* rt = holder ? engine::RectTransform::Of(holder) : nullptr)
    rt->SetSizeDelta(
        {viewport + pageSpacing * static_cast<float>(std::max<size_t>(list.size(), 1) - 1), rt->size().y});
  // Enabled before the refresh, because RefreshScreen only scrolls to the used character when the
  // pager is on.
  if (auto* pager = scrollRectSnapComponent.get()) pager->SetEnabled(true);
  RefreshScreen(false);
}

// ---- opening ----

void CharacterSelectGui::OnOpened(const core::PanelData& data) {
  // Sets the screen to its opening state: the name is hidden and scrolling is off until
  // ScrollBarLater turns both back on.
  MenuPanel::OnOpened(data);
  animationType = AnimationState::Begin;
  selectedCharacter = UsedCharacterPage();
  // An empty list is left out of this test because the screen can open before the list is built;
  // the page found above is then kept.
  if (selectedCharacter >= static_cast<int>(characterList.size()) && !characterList.empty()) {
    core::Logger::Log("character select: the used character is not offered here; the first page shows");
    selectedCharacter = 0;
  }
  auto* save = Save();
  for (const auto& p : characterList)
    if (auto* preview = p.get())
      preview->SetAlpha(save && save->HasOwnedCharacter(preview->id) ? 1.0f : 0.5f);
  if (auto* t = characterNameText.get()) t->gameObject()->SetActive(false);
  if (auto* s = scrollRect.get()) s->SetEnabled(false);
  RefreshScreen(false);
  // The check is an optional hook, so it is tested before the call.
  if (core::SaveManager::checkCharacterAcquisitionAchievements)
    core::SaveManager::checkCharacterAcquisitionAchievements(false);
  platform::AnalyticsManager::LogEvent("characterSelectPressed");
}

// A video that finishes after the screen has begun to close finds no request and grants nothing.
void CharacterSelectGui::OnWillClose() {
  MenuPanel::OnWillClose();
  DropVideoRequest();
}

// Replays the opening of the previews. With quickStart the running tasks are stopped first, so
// that an earlier delayed step cannot act on the new state; the steps started below are new tasks.
void CharacterSelectGui::RefreshScreen(bool quickStart) {
  if (quickStart) StopAllTasks();
  if (auto* pager = scrollRectSnapComponent.get(); pager && pager->enabled()) {
    StartTask(GoToUsed());
    Scrolling(pager->target);
  }
  onStartMachineCreateCharacter.Raise();
  RefreshPreviews();
  StartTask(ScrollBarLater(0));
}

// Brings the previews in line with the save after any change of ownership or of the character in
// use. It also restarts their begin animation.
void CharacterSelectGui::RefreshPreviews() {
  auto* save = Save();
  const CharacterId used = save ? save->GetUsedCharacter() : CharacterId::Blob;
  // Emptied before subscribing again, so that repeated refreshes do not pile up handlers and the
  // announcement moves to the page now on show.
  previews_.clear();
  for (size_t i = 0; i < characterList.size(); ++i) {
    auto* preview = characterList[i].get();
    if (!preview) continue;
    preview->Initialize();
    // Only the page on show announces its character (the sound director plays it).
    if (static_cast<int>(i) == selectedCharacter)
      previews_.push_back(
          preview->onCreatedCharacter.Subscribe([](CharacterId id) { onCreatedCharacter.Raise(id); }));
    if (OnTv())
      previews_.push_back(preview->onSelected.Subscribe([this](CharacterId id) { OnSelected(id); }));
    const bool owned = save && save->HasOwnedCharacter(preview->id);
    preview->SetCapColor(owned, preview->id == used);
    preview->StartBeginAnimation(0);
    preview->SetAlpha(owned ? 1.0f : 0.5f);
  }
  ShowNearPages(selectedCharacter);
}

// Ends the opening: scrolling, name and selection ring come on, and animationType goes back to
// None, which hides the skip button. The extra frame is waited even when seconds is 0.
engine::Task CharacterSelectGui::ScrollBarLater(float seconds) {
  co_await engine::Seconds(seconds);
  co_await engine::Frames(1);
  if (auto* s = scrollRect.get()) s->SetEnabled(true);
  if (auto* t = characterNameText.get()) t->gameObject()->SetActive(true);
  selectedEffect = true;
  if (selectedCharacter >= 0 && selectedCharacter < static_cast<int>(characterList.size()))
    if (auto* p = characterList[static_cast<size_t>(selectedCharacter)].get()) p->Selected(true);
  animationType = AnimationState::None;
  // A remote needs a focused object to start from, so on a TV the focus goes to the used character
  // if it is offered.
  if (OnTv()) {
    const int used = UsedCharacterPage();
    if (used < static_cast<int>(characterList.size()))
      if (auto* es = engine::EventSystem::current(); es && characterList[static_cast<size_t>(used)])
        es->SetSelectedGameObject(characterList[static_cast<size_t>(used)]->gameObject());
  }
}

// Moves the pager to the used character after one frame. The ring is taken off the old target
// first, since SetSelectedID changes the target.
engine::Task CharacterSelectGui::GoToUsed() {
  co_await engine::Frames(1);
  auto* pager = scrollRectSnapComponent.get();
  if (!pager) co_return;
  if (pager->target >= 0 && pager->target < static_cast<int>(characterList.size()))
    if (auto* p = characterList[static_cast<size_t>(pager->target)].get()) p->Selected(false);
  int used = UsedCharacterPage();
  if (used >= static_cast<int>(characterList.size())) used = 0;  // not offered: the first page
  pager->SetSelectedID(used);
  // Called directly, so that the ring, name and button are updated for the new target without
  // waiting for a pager event.
  EndScrolling(pager->target);
}

// ---- pages ----

void CharacterSelectGui::ShowNearPages(int page) {
  // The faces far from the page on show are not drawn (nor rasterised) until the pager nears them.
  for (size_t i = 0; i < characterList.size(); ++i)
    if (auto* p = characterList[i].get())
      if (const bool near = std::abs(static_cast<int>(i) - page) <= kNearPages;
          i < facesOn_.size() && near != static_cast<bool>(facesOn_[i])) {
        // Reached only by pages whose state changes. Going from page 2 to page 3 turns page 0 off
        // and page 5 on, and leaves pages 1 to 4 untouched.
        std::vector<engine::Renderable*> faces;
        p->gameObject()->GetComponentsInChildren<engine::Renderable>(faces, true);
        for (auto* face : faces) face->SetEnabled(near);
        facesOn_[i] = near;
      }
}

// Takes the ring off the page being left; EndScrolling puts it on the page reached.
void CharacterSelectGui::StarScrolling(int index) {
  if (index >= 0 && index < static_cast<int>(characterList.size()))
    if (auto* p = characterList[static_cast<size_t>(index)].get()) p->Selected(false);
}

// The ring waits for selectedEffect, which is false during the leaving animation, but the name and
// button are refreshed either way.
void CharacterSelectGui::EndScrolling(int index) {
  if (index >= 0 && index < static_cast<int>(characterList.size()) && selectedEffect)
    if (auto* p = characterList[static_cast<size_t>(index)].get()) p->Selected(true);
  Scrolling(index);
}

// Gives nothing when the page is out of range or its preview is gone, so callers need no index
// checks of their own.
std::optional<CharacterId> CharacterSelectGui::CharacterOnShow() const {
  if (selectedCharacter < 0 || selectedCharacter >= static_cast<int>(characterList.size()))
    return std::nullopt;
  const auto* p = characterList[static_cast<size_t>(selectedCharacter)].get();
  return p ? std::optional(p->id) : std::nullopt;
}

// Owned characters get the "select" label and price 0; the others are priced by
// CharacterOffer::Of. The price can depend on the name label, so the label must already show this
// character.
CharacterOffer CharacterSelectGui::OfferOnShow() const {
  const auto id = CharacterOnShow();
  if (!id) return {stopSellStr, std::nullopt};
  if (Save() && Save()->HasOwnedCharacter(*id))
    return {core::Localized::Text("Characterselect.Button.Select"), 0};
  const auto* db = core::Database::Instance();
  const bool zodiac = db && db->GetBallPrefab(*id).zodiac;
  const std::string shown = characterNameText ? characterNameText->text() : "";
  return CharacterOffer::Of(*id, shown, zodiac);
}

// Makes a page the one on show. It is called for each pager step as well as after a purchase, to
// turn the button's label from a price to "select". An index out of range changes nothing.
void CharacterSelectGui::Scrolling(int index) {
  if (index < 0 || index >= static_cast<int>(characterList.size())) {
    if (!characterList.empty()) core::Logger::Log("character select: no page " + std::to_string(index));
    return;
  }
  auto* preview = characterList[static_cast<size_t>(index)].get();
  if (!preview) return;
  const CharacterId id = preview->id;
  const auto* db = core::Database::Instance();
  const bool zodiac = db && db->GetBallPrefab(id).zodiac;
  // Set before OfferOnShow is asked below, because the offer reads this text.
  if (auto* t = characterNameText.get()) t->SetText(core::Localized::Text("Character.Name." + NameOf(id)));
  if (auto* badge = withNewMusic.get()) badge->SetActive(zodiac);
  if (auto* c = chineese.get()) c->UpdateName(id);
  // Compared before selectedCharacter is overwritten, so the faces are only gone through when the
  // page really changes.
  if (selectedCharacter != index) ShowNearPages(index);
  // OfferOnShow looks the character up through this field, so it has to be set first.
  selectedCharacter = index;
  if (auto* b = buyButton.get()) b->SetActive(true);
  if (auto* v = buyWithVideo.get()) v->SetActive(false);
  const CharacterOffer offer = OfferOnShow();
  if (auto* t = buyButtonText.get()) t->SetText(offer.label);
  auto* save = Save();
  // An owned character returns here with the buy button still active, so it can be selected even
  // where purchases are switched off.
  if (save && save->HasOwnedCharacter(id)) {
    if (auto* r = removeAdsImage.get()) r->SetActive(false);
    return;
  }
  const auto* config = core::ConfigDatabase::Instance();
  const bool noAds = config && config->featureConfig.noAdsNoRateNoMoreGames;
  if (save && (save->IsBonusRemoveAdsGiven() || save->IsRemoveAdsPurchased() || noAds))
    if (auto* r = removeAdsImage.get()) r->SetActive(false);
  // Hides the button for characters not owned when the configuration rules out purchases.
  if (config && config->featureConfig.noInAppPurchases)
    if (auto* b = buyButton.get()) b->SetActive(false);
}

void CharacterSelectGui::Update() {
  const bool show = animationType != AnimationState::None;
  // Comparing with activeSelf as well as the last state corrects the button if something else
  // switched it.
  if (show != skipShown_ || !skipAnimationButton || skipAnimationButton->activeSelf() != show) {
    skipShown_ = show;
    if (auto* s = skipAnimationButton.get()) s->SetActive(show);
  }
}

// ---- getting a character ----

void CharacterSelectGui::GrantCharacter(CharacterId characterId) {
  // Adds the character and puts it to use, but takes no coins and redraws nothing; the callers do
  // both as needed.
  auto* save = Save();
  if (!save) return;
  save->AddOwnedCharacter(characterId);
  save->SetUsedCharacter(characterId);
}

// Does not test ownership itself, so callers check it first.
void CharacterSelectGui::UseCharacter(CharacterId id) {
  if (auto* save = Save()) save->SetUsedCharacter(id);
  RefreshPreviews();
  platform::AnalyticsManager::LogEvent("CharacterSelected", "characterId", NameOf(id));
  if (id == CharacterId::SantaClaus)
    MenuServices::TrackingPoint("brq_cn_snowSkin_use", "圣诞雪人皮肤使用人数");
  if (id == CharacterId::GodOfWealth)
    MenuServices::TrackingPoint("brq_cn_godOfWealth_use", "财神皮肤使用人数");
}

// Decides by the text on the button, in this order: video, owned, free, then priced. Each case
// returns before the next is tried, so coins are only looked at for a character that is neither
// owned nor offered for a video.
void CharacterSelectGui::Buy() {
  const CharacterOffer offer = OfferOnShow();
  core::Logger::Log("buyButtonText.text : " + (buyButtonText ? buyButtonText->text() : offer.label));
  const auto id = CharacterOnShow();
  auto* save = Save();
  if (!id || !save) return;
  const std::string label = buyButtonText ? buyButtonText->text() : offer.label;
  if (label == kVideoLabel) {
    // Only a video this screen starts can grant the character: the request goes with the video.
    BuySelectedCharacterWithVideo();
    return;
  }
  if (save->HasOwnedCharacter(*id)) {
    core::Logger::Log("===  已拥有");
    UseCharacter(*id);
    return;
  }
  // The free label overrides the price with 0, which passes the coin test and takes nothing from
  // the wallet.
  const std::optional<int32_t> price = label == kFreeLabel ? std::optional<int32_t>(0) : offer.price;
  if (!price) return;  // not for sale
  const int32_t coins = save->GetTotalCollectedCoins();
  // Having exactly the price is enough. With 150 coins and a price of 200 the popup gets a
  // difference of 50 and nothing is bought.
  if (coins < *price) {
    auto* menu = GetMenuSystem();
    if (!menu || !menu->popupLayer) return;
    core::HandOffTable table;
    table["difference"] = std::abs(coins - *price);
    menu->popupLayer->OpenPanel(slotmachineCoinPopup, std::move(table), 0);
    return;
  }
  core::Logger::Log("===  去购买");
  GrantCharacter(*id);
  save->ReduceCoins(*price);
  if (*id == CharacterId::SantaClaus)
    MenuServices::TrackingPoint("brq_cn_snowSkin_buy", "圣诞雪人皮肤商城购买人数");
  // The previews show the new owner state and Scrolling rewrites the button for the same page.
  RefreshPreviews();
  Scrolling(selectedCharacter);
}

// An owned character is simply put to use. Otherwise the video is started through the connection
// check, and the grant waits for its result.
void CharacterSelectGui::BuySelectedCharacterWithVideo() {
  const auto id = CharacterOnShow();
  auto* save = Save();
  if (!id || !save) return;
  if (save->HasOwnedCharacter(*id)) {
    UseCharacter(*id);
    return;
  }
  platform::AnalyticsManager::LogEvent("tryToBuyCharacter", "character", NameOf(*id));
  // The callbacks may run after the screen is gone, so they hold a Ref and test it instead of
  // capturing this.
  engine::Ref<CharacterSelectGui> self(this);
  const CharacterId wanted = *id;
  connection_.Run([self, wanted] {
    auto* screen = self.get();
    if (!screen) return;
    auto ads = MenuServices::adverts;
    if (!ads) {
      core::Logger::Log("character select: no rewarded video on this device");
      return;
    }
    // Recorded just before the video starts; VideoCharacterGranted accepts this character and no
    // other.
    screen->videoRequest_ = wanted;
    ads->ShowRewardVideo([self, wanted](platform::VideoFinishedResult result, int32_t) {
      auto* s = self.get();
      if (!s) return;
      if (result == platform::VideoFinishedResult::Completed)
        s->VideoCharacterGranted(wanted);
      else if (s->videoRequest_ == wanted)
        s->videoRequest_.reset();  // a video that did not complete grants nothing
    });
  });
}

// Grants on a matching open request and returns whether it did. An empty request never matches, so
// a closed screen or a second call for the same video gives false.
bool CharacterSelectGui::VideoCharacterGranted(CharacterId characterId) {
  if (videoRequest_ != characterId) {
    core::Logger::Log("character select: no video was asked for " + NameOf(characterId) +
                      "; nothing granted");
    return false;
  }
  // Cleared before the grant, so one request gives one character.
  videoRequest_.reset();
  GrantCharacter(characterId);
  RefreshPreviews();
  Scrolling(selectedCharacter);
  return true;
}

void CharacterSelectGui::DropVideoRequest() {
  videoRequest_.reset();
}

// ---- leaving ----

void CharacterSelectGui::Back() {
  core::Logger::Log("=== Action  Back()");
  // Brings the skip button back for the length of the leaving animation; EndTask resets it.
  animationType = AnimationState::End;
  StartTask(EndTask(backPanel, false));
}

void CharacterSelectGui::ButtonOpenScreenAndWaitAnimation(const std::string& panel) {
  animationType = AnimationState::End;
  StartTask(EndTask(panel, false));
}

// A press on a character that is not owned is ignored, so the next screen is not opened with it.
void CharacterSelectGui::ButtonCheckedCharacterOpenScreenAndWaitAnimation(const std::string& panel) {
  const auto id = CharacterOnShow();
  if (!id || !Save() || !Save()->HasOwnedCharacter(*id)) return;
  ButtonOpenScreenAndWaitAnimation(panel);
}

// Leaves animationType alone, so this way out does not bring up the skip button by itself.
void CharacterSelectGui::QuickEndButton(const std::string& panel) {
  StartTask(EndTask(panel, true));
}

// Plays the way out and then opens the panel. The full way takes about 1.4 seconds, the quick one
// only the last 0.4. The name is taken by value because the task outlives the caller's string.
engine::Task CharacterSelectGui::EndTask(std::string panel, bool quick) {
  engine::Ref<gameplay::SampleCharacter> shown =
      selectedCharacter >= 0 && selectedCharacter < static_cast<int>(characterList.size())
          ? characterList[static_cast<size_t>(selectedCharacter)]
          : engine::Ref<gameplay::SampleCharacter>();
  // The page was noted above because GoToUsed, started here, can change selectedCharacter; the end
  // animation belongs to the character that was on show when the player left.
  if (!quick) {
    co_await engine::Frames(1);
    StartTask(GoToUsed());
    if (auto* s = scrollRect.get()) s->SetEnabled(false);
    if (auto* t = characterNameText.get()) t->gameObject()->SetActive(false);
    if (auto* p = shown.get()) p->StartEndAnimation(false);
    co_await engine::Seconds(1);
    onStartMachineDestroyCharacter.Raise();
    co_await engine::Frames(1);
  }
  // Set before the ring is taken off, so that an EndScrolling during the last wait does not light
  // it again.
  selectedEffect = false;
  if (auto* p = shown.get()) p->Selected(false);
  if (auto* t = characterNameText.get()) t->gameObject()->SetActive(false);
  if (auto* a = guiAnimator.get()) a->SetBool("Open", false);
  if (auto* g = gridAnimator.get()) g->SetTrigger("Out");
  for (const auto& p : characterList)
    if (p && p->ballAnimator) p->ballAnimator->Play("ScaleDown");
  // Leaves time for the closing animations started above before the next panel opens.
  co_await engine::Seconds(0.4);
  animationType = AnimationState::None;
  if (panel.empty()) panel = backPanel;
  ButtonOpenScreen(panel);
}

// ---- other buttons ----

void CharacterSelectGui::ButtonGoToSlotMachine() {
  // Only the press is logged; this handler opens no panel.
  platform::AnalyticsManager::LogEvent("slotmachinePressed", "location", "menu");
}

void CharacterSelectGui::BuyAll() {
  // A developer's shortcut: only with the debug switch on.
  if (!Ulvat::DebugMode::active()) {
    core::Logger::Log("character select: BuyAll needs the debug switch");
    return;
  }
  auto* save = Save();
  if (!save) return;
  // Goes through the offered list, so zodiac characters are left out while disableChineseZodiac is
  // set. No coins are taken and the used character stays the same.
  for (const auto& entry : OfferedCharacters())
    if (!save->HasOwnedCharacter(entry.id)) save->AddOwnedCharacter(entry.id);
  RefreshPreviews();
}

// An empty popup name in the layout switches this message off; Have_dog follows the same rule with
// messagePopup2.
void CharacterSelectGui::No_dog() {
  if (auto* menu = GetMenuSystem(); menu && menu->popupLayer && !messagePopup1.empty())
    menu->popupLayer->OpenPanel(messagePopup1, core::HandOffTable{}, 0);
}

void CharacterSelectGui::Have_dog() {
  if (auto* menu = GetMenuSystem(); menu && menu->popupLayer && !messagePopup2.empty())
    menu->popupLayer->OpenPanel(messagePopup2, core::HandOffTable{}, 0);
}

// ---- Android TV ----

void CharacterSelectGui::OnSelected(CharacterId id) {
  // Starts as "not found", the list's size, and the function returns on that value before any
  // indexing.
  int page = static_cast<int>(characterList.size());
  for (size_t i = 0; i < characterList.size(); ++i)
    if (characterList[i] && characterList[i]->id == id) page = static_cast<int>(i);
  auto* pager = scrollRectSnapComponent.get();
  if (!pager || page >= static_cast<int>(characterList.size())) return;
  if (pager->target >= 0 && pager->target < static_cast<int>(characterList.size()))
    if (auto* p = characterList[static_cast<size_t>(pager->target)].get()) p->Selected(false);
  // A focused preview becomes the page on show in the same way as in GoToUsed: ring off, pager
  // moved, then EndScrolling called directly.
  pager->SetSelectedID(page);
  EndScrolling(pager->target);
  // Going up from a control button must lead back to the preview just focused, so the link is
  // renewed at each change of focus. Explicit mode makes the buttons follow these links; down
  // leads nowhere.
  auto* focused = characterList[static_cast<size_t>(page)]->gameObject()->GetComponent<engine::Selectable>();
  for (const auto& b : controlButtons)
    if (auto* button = b.get()) {
      button->navigation.mode = engine::Navigation::Mode::Explicit;
      button->navigation.selectOnUp = focused;
      button->navigation.selectOnDown = nullptr;
    }
}

}  // namespace screens
