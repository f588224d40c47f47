/*
 * Runs the hub screen over its lifetime and routes its buttons. Awake registers handlers by
 * message name, Configure fills the references from the layout, Start prepares what is made once,
 * and OnOpened renews what must be fresh at each opening. The live texts, the offer wall polling
 * and the idle timer are tasks whose handles are kept so that they can be stopped before a
 * restart. The save and the services may be absent, so they are tested where they are used.
 * Callbacks handed to adverts, the notice picture and the popups hold weak references, because
 * they may run after their target is gone.
 */
#include "screens/MainMenuGui.h"

#include <algorithm>

#include "core/language/LocalizedText.h"
#include "core/logging/DebugMode.h"
#include "core/logging/Logger.h"
#include "core/registries/ColorType.h"
#include "core/save/SaveManager.h"
#include "core/scenes/SceneLoader.h"
#include "core/scenes/ScreenTransition.h"
#include "core/ui/MenuSystem.h"
#include "core/ui/PanelManager.h"
#include "core/ui/UiColors.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/VectorGraphics.h"
#include "platform/AnalyticsManager.h"
#include "platform/PlatformChecker.h"
#include "platform/Plugin_Fenwo.h"
#include "screens/LevelSelectGui.h"
#include "screens/MenuServices.h"
#include "screens/NoticePicture.h"
#include "screens/ScreenFlow.h"

namespace screens {
namespace {
// Shared by the repeating timer from Start and the single-shot timer that follows a tap.
constexpr double kIdleSeconds = 15;
}  // namespace

// Binds the message names the layout's buttons send to member functions. A name that is missing
// here, or spelled differently from the layout, leaves its button without a handler from this
// class.
void MainMenuGui::Awake() {
  instance.Made(this, core::ScreenInstance<MainMenuGui>::Claim::IfEmpty);
  connection_ = core::ConnectionCheck(*this);
  const std::pair<const char*, void (MainMenuGui::*)()> handlers[] = {
      {"ButtonPlayPressed", &MainMenuGui::ButtonPlayPressed},
      {"ButtonDailyChallengePressed", &MainMenuGui::ButtonDailyChallengePressed},
      {"ButtonToGift", &MainMenuGui::ButtonToGift},
      {"ButtonToLottery", &MainMenuGui::ButtonToLottery},
      {"ButtonToOneArm", &MainMenuGui::ButtonToOneArm},
      {"ButtonToSignIn", &MainMenuGui::ButtonToSignIn},
      {"ButtonToArtSignIn", &MainMenuGui::ButtonToArtSignIn},
      {"OpenActivityPopupWindows", &MainMenuGui::OpenActivityPopupWindows},
      {"MoreGamesButton", &MainMenuGui::MoreGamesButton},
      {"ButtonGooglePlayPressed", &MainMenuGui::ButtonGooglePlayPressed},
      {"ButtonAchievementsPressed", &MainMenuGui::ButtonAchievementsPressed},
      {"ButtonLeaderboardPressed", &MainMenuGui::ButtonLeaderboardPressed},
      {"ButtonLogoutPressed", &MainMenuGui::ButtonLogoutPressed},
      {"ButtonOfferWall", &MainMenuGui::ButtonOfferWall},
      {"ButtonEditorPressed", &MainMenuGui::ButtonEditorPressed},
      {"ButtonExitPressed", &MainMenuGui::ButtonExitPressed},
      {"SetupNewYearNotice", &MainMenuGui::SetupNewYearNotice},
      {"NoticeButtonEvent", &MainMenuGui::NoticeButtonEvent},
      {"ButtonShopPressed", &MainMenuGui::ButtonShopPressed},
      {"OpenAgeOfRightPopup", &MainMenuGui::OpenAgeOfRightPopup},
      {"mmShowVideoAd", &MainMenuGui::mmShowVideoAd},
      {"mmLoadVideoAd", &MainMenuGui::mmLoadVideoAd},
  };
  // The member pointer is copied into each lambda because the table is a local array that ends
  // with Awake, while the handlers are called long after.
  for (const auto& [name, handler] : handlers)
    OnMessage(name, [this, handler = handler](const std::any&) { (this->*handler)(); });
  // The character, music and options buttons name their screen.
  OnMessage("ButtonOpenScreen", [this](const std::any& value) {
    // The pointer form of any_cast gives null when the value is not a std::string, so such a
    // message is ignored instead of throwing.
    if (const auto* panel = std::any_cast<std::string>(&value)) OpenScreen(*panel);
  });
  OnMessage("CloseNotice", [this](const std::any&) {
    if (auto* n = notice.get()) n->SetActive(false);
  });
  // The stage select's buttons sit inside the hub's screen; their messages reach it here.
  for (const char* name :
       {"ButtonPreviousLevelPack", "ButtonNextLevelPack", "LoadSelectedLevel", "ButtonTutorialClicked"})
    OnMessage(name, [this, name = std::string(name)](const std::any& value) {
      // The name and value are passed on unchanged. The name is copied into a std::string so the
      // lambda owns it.
      if (auto* gui = levelSelectGui.get()) gui->ReceiveMessage(name, value);
    });
}

// String fields pass the member's current value as the fallback, which keeps the defaults from the
// header for entries the layout leaves out. Object and component references can stay empty, which
// is why the methods test them before use.
void MainMenuGui::Configure(const engine::LayoutFields& fields) {
  MenuPanel::Configure(fields);
  difficultySelectGui = fields.String("difficultySelectGui", difficultySelectGui);
  mainMenuLogoPrefab = fields.String("mainMenuLogoPrefab", mainMenuLogoPrefab);
  logoSpawner = fields.Object("logoSpawner");
  dailyPercentText = fields.Get<engine::Text>("dailyPercentText");
  dailyCountdownText = fields.Get<engine::Text>("dailyCountdownText");
  timeText = fields.Get<engine::Text>("timeText");
  dailyChallangeButton = fields.Get<engine::CanvasGroup>("dailyChallangeButton");
  dailyChallangeColor = fields.Get<engine::Graphic>("dailyChallangeColor");
  subbuttons = fields.Object("subbuttons");
  achievementsButtonObject = fields.Object("achievementsButtonObject");
  levelSelectPanel = fields.String("levelSelectPanel", levelSelectPanel);
  backButton = fields.Get<core::BackButtonController>("backButton");
  cloudSaveIndicator = fields.Get<core::CloudSaveIndicator>("cloudSaveIndicator");
  levelSelectGui = fields.Get<LevelSelectGui>("levelSelectGui");
  shopPanel = fields.String("shopPanel", shopPanel);
  coinText = fields.Get<engine::Text>("coinText");
  playButton = fields.Object("playButton");
  dailyChallengeDroplet = fields.Object("dailyChallengeDroplet");
  videoButton = fields.Object("videoButton");
  Logo = fields.Object("Logo");
  logo_1 = fields.String("logo_1", logo_1);
  logo_2 = fields.String("logo_2", logo_2);
  notice = fields.Object("notice");
  noticeImage = fields.Object("noticeImage");
  noticeButton = fields.Object("noticeButton");
  giftButton = fields.Object("giftButton");
  lotteryPanel = fields.String("lotteryPanel", lotteryPanel);
  giftPackPanel = fields.String("giftPackPanel", giftPackPanel);
  oneArmPanel = fields.String("oneArmPanel", oneArmPanel);
  waitPanel = fields.String("waitPanel", waitPanel);
  signInPanel = fields.String("signInPanel", signInPanel);
  artSignInPanel = fields.String("artSignInPanel", artSignInPanel);
  comingSoonPopup = fields.String("comingSoonPopup", comingSoonPopup);
  ageOfRightPopup = fields.String("ageOfRightPopup", ageOfRightPopup);
  progressText = fields.Get<engine::Text>("progressText");
  fillImg = fields.Get<engine::Image>("fillImg");
  signButton = fields.Object("signButton");
  lotteryButton = fields.Object("lotteryButton");
  editorButton = fields.Object("editorButton");
}

void MainMenuGui::OpenScreen(const std::string& panel) {
  auto* menu = GetMenuSystem();
  if (!menu || !menu->guiLayer) return;
  // InstanceOf serves as the test for whether the screen exists. An empty name skips it and goes
  // straight to the coming-soon popup, so a panel field with no default and no layout entry still
  // gives the player an answer.
  if (!panel.empty() && menu->guiLayer->InstanceOf(panel)) {
    menu->guiLayer->OpenPanel(panel, std::nullopt, 0);
  } else {
    core::Logger::Log("main menu: the screen \"" + panel + "\" is not in this build");
    if (menu->popupLayer) menu->popupLayer->OpenPanel(comingSoonPopup, std::nullopt, 0);
  }
}

void MainMenuGui::OpenAgeOfRightPopup() {
  if (auto* menu = GetMenuSystem(); menu && menu->popupLayer)
    menu->popupLayer->OpenPanel(ageOfRightPopup, std::nullopt, 0);
}

// ---- first frame, every frame, end ----

void MainMenuGui::Start() {
  // The logo is placed under logoSpawner, or under the hub itself when there is no spawner. It
  // starts hidden, and ShowLogoLater turns it on.
  if (!mainMenuLogoPrefab.empty())
    if (auto* logo = engine::Templates::Instantiate(mainMenuLogoPrefab,
                                                    logoSpawner ? logoSpawner.get() : gameObject())) {
      logo->transform().SetLocalScale({1, 1});
      logo->transform().SetLocalPosition({0, 0});
      logo->SetActive(false);
      mainMenuLogo = logo;
    }
  // The free-coins video button is visible only when the ad lock reads exactly "1"; any other text
  // hides it.
  if (auto* v = videoButton.get()) v->SetActive(MenuServices::AdLock() == "1");
  if (auto* l = Logo.get())
    if (auto* picture = l->GetComponent<engine::VectorImage>())
      picture->picture = logo_2;  // the edition's logo
  StartTask(ShowLogoLater());
  // The list is rebuilt with the play button as its single entry. Without a play button it stays
  // empty and the current selection is not touched.
  initiallySelected.clear();
  if (auto* p = playButton.get()) {
    initiallySelected.emplace_back(p);
    if (auto* es = engine::EventSystem::current()) es->SetSelectedGameObject(p);
  }
  if (auto more = MenuServices::moreGames) {
    // These callbacks use a bare this, so the subscriptions must not outlive the hub. They are
    // kept in moreGames_, which OnDestroy clears.
    moreGames_.push_back(more->onShow().Subscribe([this] { OnShowMoreGames(); }));
    moreGames_.push_back(more->onHide().Subscribe([this] { OnHideMoreGames(); }));
  }
  // Two conditions must hold: the editor scene is registered in this build, and debug mode is
  // active.
  if (auto* e = editorButton.get())
    // The level editor is a developer's tool: its button shows only with the debug switch on.
    e->SetActive(engine::SceneManager::IsRegistered(static_cast<int>(core::Scenes::EditorMenu)) &&
                 Ulvat::DebugMode::active());
  // The download lives on the hub, which is on show: the notice board (and its image) stays
  // hidden until there is a picture to show on it, and so does its button.
  if (auto* b = noticeButton.get()) b->SetActive(false);
  if (auto* target = noticeImage.get()) {
    auto* picture = gameObject()->AddComponent<NoticePicture>();
    picture->noticeImage = target->GetComponent<engine::Image>();
    // The callback is set before Download starts, so a picture that arrives at once still finds
    // it. The weak reference covers the opposite case, a picture that arrives after the hub has
    // gone.
    picture->onPicture = [self = engine::Ref<MainMenuGui>(this)] {
      if (auto* b = self ? self->noticeButton.get() : nullptr) b->SetActive(true);
    };
    noticePicture_ = picture;
    picture->Download();
  }
  // Until the first tap the idle call repeats, at about 15 s, 30 s, 45 s and so on. The first tap
  // replaces this timer with a single-shot one.
  idle_ = StartTask(IdleTimer(true));
}

engine::Task MainMenuGui::ShowLogoLater() {
  co_await engine::Seconds(0.1);
  // The reference is empty when Start made no logo, in which case the task ends without effect.
  if (auto* logo = mainMenuLogo.get()) logo->SetActive(true);
}

void MainMenuGui::Update() {
  if (engine::Input::GetMouseButtonDown(0)) {
    // After a tap the idle call comes once, 15 s after the last tap.
    if (!idle_.expired()) StopTask(idle_);
    idle_ = StartTask(IdleTimer(false));
  }
  // Read from the save each frame, so the label follows coins added anywhere without needing a
  // notification.
  RefreshCoins();
}

// The wait comes before the call, so a timer stopped early makes no call. With repeat false the
// body runs exactly once.
engine::Task MainMenuGui::IdleTimer(bool repeat) {
  do {
    co_await engine::Seconds(kIdleSeconds);
    IdleCall();
  } while (repeat);
}

// Draws a number, reads the bridge's probability and raises both together through onIdle. It makes
// no decision itself.
void MainMenuGui::IdleCall() {
  IdleDraw draw;
  draw.random = engine::Random::Range(0, 100);
  const std::string probability = MenuServices::bridge ? MenuServices::bridge->InterProbability() : "";
  try {
    // An empty text counts as 0 without a parse. std::stoi throws on text that does not start with
    // a number and on values too large for an int; both also end as 0. It stops at the first
    // non-digit, so "30%" reads as 30.
    draw.interProbability = probability.empty() ? 0 : std::stoi(probability);
  } catch (const std::exception&) {
    draw.interProbability = 0;
  }
  onIdle.Raise(draw);
}

void MainMenuGui::OnDestroy() {
  if (!applicationQuit) moreGames_.clear();
  // Awake claims the instance only when it is empty, so this hub may not be the one it holds; Gone
  // is therefore told which hub went.
  instance.Gone(this);
}

void MainMenuGui::RefreshCoins() {
  auto* save = core::SaveManager::Instance();
  // Without a save the label shows 0 instead of keeping an old number.
  if (auto* t = coinText.get()) t->SetText(std::to_string(save ? save->GetTotalCollectedCoins() : 0));
}

// ---- opening and closing ----

void MainMenuGui::OnOpened(const core::PanelData& data) {
  MenuPanel::OnOpened(data);
  // A reopening must not leave a second copy of these loops running, which would poll for rewards
  // twice as often. Handles of finished tasks are skipped.
  for (const auto& task : openTasks_)
    if (!task.expired()) StopTask(task);
  openTasks_ = {StartTask(DailyTexts()), StartTask(OfferWallPoll())};
  SetupDailyChallengeButton();
  if (auto ads = MenuServices::adverts) {
    engine::Ref<MainMenuGui> self(this);
    // The answer may come after the hub is gone, hence the weak reference. The label is refreshed
    // before the popup names the amount.
    ads->RefreshCoinRewards([self](int32_t amount) {
      if (auto* hub = self.get()) {
        hub->RefreshCoins();
        hub->ShowOfferWallCoins(amount);
      }
    });
    ads->LoadRewardVideo();
    ads->LoadInterstitial();
    ads->LoadOfferWall();
  }
  RefreshCoins();
  // Without the blocker the menu stays usable during the sync. The sync callback then skips the
  // coins and the stage select, but Update shows a changed coin total anyway.
  CloudSaveSyncronize(false);
  // The stage select is embedded in this screen, so the hub passes on the opening with the same
  // data; OnWillClose does the same for closing.
  if (auto* gui = levelSelectGui.get()) gui->OnOpened(data);
  auto* save = core::SaveManager::Instance();
  // The gift button is hidden only when all three flags are 1. Nothing here turns it on again, so
  // it otherwise keeps the state it had.
  if (save && save->ExpandSave_Get_GIFT() == 1 && save->ExpandSave_Get_GIFT_1() == 1 &&
      save->ExpandSave_Get_GIFT_2() == 1)
    if (auto* g = giftButton.get()) g->SetActive(false);
  core::Logger::Log(std::string("ifLogin : ") + (platform::Plugin_Fenwo::ifLogin ? "True" : "False"));
  UpdateArtSignInDisplay();
  // The refetch is called before eventTime is read below. Each of these hooks is optional and is
  // tested before its call.
  if (MenuServices::daily.refetchEventTime) MenuServices::daily.refetchEventTime();
  if (MenuServices::daily.checkSignWave) MenuServices::daily.checkSignWave();
  // Hides the sign-in button once the event is over. With no eventTime hook there is no date to
  // judge by, and the button is left as it is.
  if (MenuServices::daily.eventTime && MenuServices::daily.EventOver(MenuServices::daily.eventTime()))
    if (auto* s = signButton.get()) s->SetActive(false);
  if (MenuServices::ChannelId() == "huawei")
    if (auto* l = lotteryButton.get()) l->SetActive(false);
}

// Runs once per frame and has no end of its own; OnOpened stops it through openTasks_. The
// countdown is computed once per pass, so both labels that show it always agree.
engine::Task MainMenuGui::DailyTexts() {
  while (true) {
    auto* save = core::SaveManager::Instance();
    const std::string countdown = MenuServices::NextDayCountdown();
    if (auto* t = dailyPercentText.get())
      t->SetText(std::to_string(save ? save->GetDailyChallengePercentage() : 0) + "%");
    if (auto* t = dailyCountdownText.get()) t->SetText(countdown);
    if (auto* t = timeText.get()) t->SetText(countdown);
    co_await engine::Frames(1);
  }
}

void MainMenuGui::OnWillClose() {
  MenuPanel::OnWillClose();
  // A coins video still on its way pays nothing once the hub has gone.
  if (MenuServices::bridge) MenuServices::bridge->DropVideoReward("jinbi");
  if (auto* gui = levelSelectGui.get()) gui->OnWillClose();
  core::Logger::Log("取消调用插屏广告");
  // Stopped here so no idle call comes from a closed hub. OnOpened does not start the timer again;
  // the next tap seen by Update does.
  if (!idle_.expired()) StopTask(idle_);
  idle_.reset();
}

// The daily challenge is locked until the tutorial is completed, and also when there is no save.
// The sync callback calls this again because an applied save can change that state. Locked means
// no droplet, no interaction, half opacity and gray.
void MainMenuGui::SetupDailyChallengeButton() {
  auto* save = core::SaveManager::Instance();
  const bool open = save && save->IsTutorialCompleted();
  if (auto* d = dailyChallengeDroplet.get()) d->SetActive(open);
  if (auto* group = dailyChallangeButton.get()) {
    group->interactable = open;
    group->alpha = open ? 1.0f : 0.5f;
  }
  if (auto* g = dailyChallangeColor.get())
    g->color = core::UiColor(open ? core::ColorType::ButtonBlue : core::ColorType::ButtonGray);
}

void MainMenuGui::UpdateArtSignInDisplay() {
  auto* save = core::SaveManager::Instance();
  // Held to the calendar's seven days, as the calendars read a damaged count.
  const int32_t days = save ? std::clamp(save->ExpandSave_Get_cnActivitySignInDay(), 0, 7) : 0;
  // The image covers the days still to go, so it shrinks as they are signed. With 3 days the fill
  // is 1 - 3/7, about 0.57, and the text is "3/7"; 0 days gives a full 1.0 and 7 days gives 0. A
  // damaged count of 12 is treated as 7.
  if (auto* f = fillImg.get()) f->fillAmount = 1.0f - static_cast<float>(days) / 7.0f;
  if (auto* t = progressText.get()) t->SetText(std::to_string(days) + "/7");
}

// ---- play, tutorial and the daily challenge ----

void MainMenuGui::ButtonPlayPressed() {
  auto* save = core::SaveManager::Instance();
  // The stage select opens once the tutorial is done. On the EDITOR platform it opens in any case,
  // so the tutorial need not be played there.
  if ((save && save->IsTutorialCompleted()) ||
      platform::PlatformChecker::PlatformType() == platform::PlatformTypes::EDITOR) {
    OpenScreen(levelSelectPanel);
  } else {
    // The cover is requested before the tutorial task starts, and the task is given the transition
    // time to work with.
    ScreenFlow::Cover();
    StartTask(ScreenFlow::StartTutorial(ScreenFlow::TransitionTime()));
  }
  platform::AnalyticsManager::LogEvent("PlayPressed");
}

void MainMenuGui::ButtonDailyChallengePressed() {
  platform::AnalyticsManager::LogEvent("DailyChallengePressed");
  // The record is fetched once, and that same copy is both tested and passed on, so the challenge
  // begins with the difficulty that was checked.
  const auto today = MenuServices::DailyChallengeForToday();
  if (today.difficulty != core::DailyChallengeDifficulty::Unselected)
    BeginDailyChallenge(today);
  else
    SelectDailyChallengeDifficulty();
}

// Covers the screen, starts the hub's closing animation and tells the embedded stage select that
// it is closing, then leaves the start to a task that receives the animator as a weak reference.
// The hub's own OnWillClose is not called from here.
void MainMenuGui::BeginDailyChallenge(const gameplay::DailyChallengeData& data) {
  ScreenFlow::Cover();
  if (auto* a = Animator()) a->SetBool("Open", false);
  if (auto* gui = levelSelectGui.get()) gui->OnWillClose();
  StartTask(ScreenFlow::StartDailyAfterClose(data, engine::Ref<engine::Animator>(Animator())));
}

// ---- the dated event ----

void MainMenuGui::ButtonToArtSignIn() {
  if (!MenuServices::daily.eventTime) return;
  // Read once so both tests below judge the same date. Before the event a popup asks the player to
  // wait, during it the sign-in screen opens, and after it the button does nothing.
  const core::SaveDateTime t = MenuServices::daily.eventTime();
  if (MenuServices::daily.EventNotBegun(t)) {
    auto* menu = GetMenuSystem();
    if (!menu) return;
    engine::Ref<core::MenuSystem> ms(menu);
    menu->ShowPopupMessage(core::MessagePopup::IconType::Info, "未到活动时间，请耐心等待！", 1,
                           {core::UiColor(core::ColorType::ButtonGreen)}, {"确定"}, [ms](int32_t) {
                             if (ms && ms->popupLayer) ms->popupLayer->CloseCurrent();
                           });
  } else if (!MenuServices::daily.EventOver(t)) {
    OpenScreen(artSignInPanel);
  }
}

// ---- editor, notice and exit ----

void MainMenuGui::ButtonEditorPressed() {
  core::SceneLoader::LoadLevel(core::Scenes::EditorMenu, true, std::nullopt, true);
  core::SceneLoader::ActivateLevel();
}

// False before Start, when the layout has no usable noticeImage, and as long as the picture
// component reports no picture.
bool MainMenuGui::HasNoticePicture() const {
  auto* picture = noticePicture_.get();
  return picture && picture->hasPicture;
}

void MainMenuGui::SetupNewYearNotice() {
  auto* save = core::SaveManager::Instance();
  // This path also requires a completed tutorial; NoticeButtonEvent needs only the picture.
  if (!save || !save->IsTutorialCompleted() || !HasNoticePicture()) return;
  if (auto* n = notice.get()) n->SetActive(true);
  engine::Settings::SetInt("NewYear", 1);
}

void MainMenuGui::NoticeButtonEvent() {
  if (!HasNoticePicture()) return;
  if (auto* n = notice.get(); n && !n->activeSelf()) n->SetActive(true);
}

void MainMenuGui::ButtonExitPressed() {
  // The flag is set in OnShowMoreGames and cleared half a second after the hide, so exit presses
  // are ignored during that whole span.
  if (moreGamesActive) return;
  if (auto bridge = MenuServices::bridge)
    bridge->Exit(true);
  else
    GameExit();  // no publisher layer to ask first: the confirmation at once
  core::Logger::Log("Exit");
}

// Called directly when there is no bridge, and by the bridge as its way to ask for confirmation.
void MainMenuGui::GameExit() {
  auto* menu = GetMenuSystem();
  if (!menu) return;
  engine::Ref<core::MenuSystem> ms(menu);
  menu->ShowPopupMessage(
      core::MessagePopup::IconType::Question, core::Localized::Text("Popup.ExitGame.Message"), 2,
      {core::UiColor(core::ColorType::ButtonGreen), core::UiColor(core::ColorType::ButtonVoiceMakerRed)},
      {core::Localized::Text("Popup.Generic.Yes"), core::Localized::Text("Popup.Generic.No")},
      [ms](int32_t button) {
        // Button numbers follow the order of the lists above: 0 is Yes and quits, 1 is No and
        // closes the popup. Reordering the texts or colors means changing this test too.
        if (button == 0)
          engine::Engine::Quit(0);
        else if (ms && ms->popupLayer)
          ms->popupLayer->CloseCurrent();
      });
}

}  // namespace screens
