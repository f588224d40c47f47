// The cross-promotion panel over the main menu, with a promotion host of the test's own: the
// menu's button opens it; opening with the list unread (the loading turn, the cameras off, the
// quit lock until 2.65 s, a second opening ignored); closing by the back key or the close button
// (the hide event each time, the cameras and the music as they were); the boxes of a list and
// the links their buttons open; a second opening's same boxes with new entrances; a list read
// while closed after an opening that had no games, built at the next opening.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/MenuScreensFixture.h"
#include "app/PlatformWiring.h"
#include "audio/NativeSourceManager.h"
#include "core/ui/MenuSystem.h"
#include "core/util/InternetChecker.h"
#include "engine/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIButton.h"
#include "platform/PlatformChecker.h"
#include "platform/moregames/GUIEffects.h"
#include "platform/moregames/GameBox.h"
#include "platform/moregames/LoadingCircle.h"
#include "platform/moregames/MoreGamesDataDownloader.h"
#include "platform/moregames/MoreGamesPanelController.h"
#include "platform/moregames/MoreGamesSettings.h"
#include "screens/MainMenuGui.h"
#include "screens/MenuServices.h"
#include "support/LoopbackServer.h"

namespace {
using VornakMoreGames::GameBox;
using VornakMoreGames::MoreGamesPanelController;
using VornakMoreGames::MoreGamesSettings;

// Drives the promotion panel over the loaded menu, with a loopback server as its host. SetUp
// installs the wiring, makes the internet check succeed and records shows, hides and opened links
// through subscriptions. MenuWithHost then stores the server's address and loads the menu, which
// creates the panel, so the address has to be set first. The tests press the menu's button or call
// Show and Hide, step engine time, and compare the panel, the hub's moreGamesActive flag and the
// host's request count. Panel, settings and resolver are static state that TearDown clears.
class MoreGamesPanelTest : public apptest::MenuScreensFixture {
 protected:
  void SetUp() override {
    MenuScreensFixture::SetUp();
    app::InstallMoreGamesWiring();
    // Answers yes for every name, so the tests don't depend on the machine's own network.
    core::InternetChecker::SetResolver([](const std::string&) { return true; });
    subscriptions_.push_back(MoreGamesPanelController::showPanelEvent().Subscribe([this] { ++shows; }));
    subscriptions_.push_back(MoreGamesPanelController::hidePanelEvent().Subscribe([this] { ++hides; }));
    subscriptions_.push_back(
        MoreGamesPanelController::onOpenUrl.Subscribe([this](const std::string& u) { opened.push_back(u); }));
  }
  void TearDown() override {
    // Dropped before the panel is destroyed, so nothing raised during teardown reaches the
    // counters.
    subscriptions_.clear();
    if (auto* panel = MoreGamesPanelController::Instance())
      engine::GameObject::DestroyImmediate(panel->gameObject());
    core::InternetChecker::SetResolver(nullptr);
    screens::MenuServices::moreGames.reset();
    MoreGamesSettings::Reset();
    MenuScreensFixture::TearDown();
    // Comes last, so a platform chosen under this test's settings isn't carried into the next one.
    platform::PlatformChecker::Reset();
  }
  // The menu with the promotion host at that server.
  MoreGamesPanelController* MenuWithHost(const testsupport::LoopbackServer& host) {
    engine::Settings::SetString("MoreGames.PromoUrl", host.url("/"));
    MoreGamesSettings::Reset();
    LoadMenu();
    return MoreGamesPanelController::Instance();
  }
  // Steps whole frames, so it may run past the end by part of one. The 1e-9 keeps a rounding error
  // in the summed frame times from costing an extra frame, and a negative duration steps nothing.
  void StepSeconds(double seconds) {
    const double end = engine::Time::time() + seconds;
    while (engine::Time::time() + 1e-9 < end) engine_.Step();
  }
  // The key is held for exactly one step, the frame in which the menu and the panel can see the
  // press.
  void Back() {
    engine::Input::InjectPress(engine::Button::Back);
    engine_.Step();
    engine::Input::InjectRelease(engine::Button::Back);
  }

  int shows = 0, hides = 0;
  std::vector<std::string> opened;
  std::vector<engine::Subscription> subscriptions_;
};

TEST_F(MoreGamesPanelTest, OpeningWithTheListUnreadAndClosingAfterTheQuitLock) {
  // The server takes the request but never replies, which keeps the list unread for the whole
  // test.
  testsupport::LoopbackServer host("never", /*answer=*/false);
  auto* panel = MenuWithHost(host);
  ASSERT_NE(panel, nullptr) << "the menu makes the panel when it first starts";
  auto* camera = engine::SceneManager::FindObjectOfType<engine::Camera>();
  ASSERT_NE(camera, nullptr);
  // Switched off before the panel opens, to show that closing brings back only the cameras the
  // panel turned off itself.
  auto* spare = engine::GameObject::Create("Spare Camera");
  spare->AddComponent<engine::Camera>();
  spare->SetActive(false);

  auto* hub = screens::MainMenuGui::instance.get();
  ASSERT_NE(hub, nullptr);
  auto* sound = audio::NativeSourceManager::Instance();
  ASSERT_NE(sound, nullptr);
  // The music has to be playing first, or the check that it pauses would pass without proving
  // anything.
  ASSERT_TRUE(StepUntil([&] { return sound->IsPlaying(audio::MusicType::Menu001); }, 60));
  Press(hub, "MoreGamesButton");
  ASSERT_TRUE(StepUntil([&] { return panel->IsShowPanel(); }, 60)) << "the menu's button opens it";
  EXPECT_FALSE(sound->IsPlaying(audio::MusicType::Menu001)) << "the menu's music pauses";
  EXPECT_TRUE(Logged("moreGamesPressed"));
  const double opened = engine::Time::time();
  EXPECT_EQ(shows, 1);
  EXPECT_TRUE(hub->moreGamesActive);
  EXPECT_TRUE(panel->loadingAnimation->gameObject()->activeInHierarchy()) << "the list is being fetched";
  EXPECT_FALSE(camera->gameObject()->activeSelf()) << "the game's cameras go off";
  EXPECT_TRUE(StepUntil([&] { return host.requests() == 1; }, 120));
  EXPECT_EQ(host.requestLine(), "GET /android_brelloq HTTP/1.1");

  panel->Show();
  EXPECT_EQ(shows, 1) << "a second opening while it shows is ignored";
  // Subtracts the time already spent since opening: if the request took 0.5 s to arrive, 2.1 s
  // more are stepped. That lands at about 2.6 s, just inside the lock, where both the back key and
  // Hide must do nothing.
  StepSeconds(2.6 - (engine::Time::time() - opened));
  Back();
  panel->Hide();
  EXPECT_TRUE(panel->IsShowPanel()) << "closing is locked until 2.65 s";
  // Takes the time past 2.65 s, so the same key press now closes the panel.
  StepSeconds(0.1);
  Back();
  EXPECT_FALSE(panel->IsShowPanel()) << "the back key closes it";
  EXPECT_EQ(hides, 1);
  EXPECT_TRUE(camera->gameObject()->activeSelf()) << "the cameras come back";
  EXPECT_TRUE(sound->IsPlaying(audio::MusicType::Menu001)) << "and the music, after a back-key close too";
  EXPECT_FALSE(spare->activeSelf()) << "one that was off stays off";
  panel->Hide();
  Back();
  EXPECT_EQ(hides, 1) << "closing a closed panel raises nothing";
  // The hub gets 0.6 s to clear its flag; it isn't expected to drop in the same frame as the
  // close.
  StepSeconds(0.6);
  EXPECT_FALSE(hub->moreGamesActive) << "the menu takes its back key again";
}

TEST_F(MoreGamesPanelTest, TheBoxesOfAListAndTheLinksTheyOpen) {
  // The three games cover a store link with a trailer, a trailer alone, and a link that is neither
  // http nor https. Boxes follow the order of the list.
  testsupport::LoopbackServer host(R"json({"header": {"header-title": "From the host"}, "games": [
      {"name": "Both", "description": "d", "download-link": "https://store.test/both",
       "trailer-link": "https://video.test/both"},
      {"name": "Trailer only", "trailer-link": "https://video.test/only"},
      {"name": "Odd link", "download-link": "javascript:alert(1)"}]})json");
  auto* panel = MenuWithHost(host);
  ASSERT_NE(panel, nullptr);
  panel->Show();
  ASSERT_TRUE(StepUntil([&] { return panel->HasBoxes(); }, 300)) << "a list that arrives while it shows";
  EXPECT_FALSE(panel->loadingAnimation->gameObject()->activeInHierarchy());
  EXPECT_EQ(panel->headerText->text(), "From the host");
  ASSERT_EQ(panel->gameBoxList->size(), 3u);
  GameBox* both = (*panel->gameBoxList)[0].get();
  GameBox* trailerOnly = (*panel->gameBoxList)[1].get();
  GameBox* odd = (*panel->gameBoxList)[2].get();
  EXPECT_EQ(both->gameObject()->name(), "Game Box 0");
  EXPECT_EQ(both->gameName->text(), "Both");
  EXPECT_FALSE(trailerOnly->installButton->gameObject()->activeSelf()) << "no store link, no install button";
  EXPECT_TRUE(trailerOnly->goButton->gameObject()->activeSelf());

  // Six clicks give four links. The store link gains an id and a referrer, trailer links open
  // unchanged, and the trailer-only game opens the same address from both its buttons, so it
  // appears twice. The odd link's two clicks add nothing.
  both->installButton->onClick.Raise();
  both->trailerButton->onClick.Raise();
  trailerOnly->goButton->onClick.Raise();
  trailerOnly->trailerButton->onClick.Raise();
  odd->installButton->onClick.Raise();
  odd->goButton->onClick.Raise();
  EXPECT_EQ(opened,
            (std::vector<std::string>{
                "https://store.test/both?id=com.vornak.moregames&referrer=utm_source%3Dvornak_more_games",
                "https://video.test/both", "https://video.test/only", "https://video.test/only"}))
      << "links open only as http or https addresses";

  // Waits out the 2.65 s lock, so that the close button can work.
  StepSeconds(2.7);
  // A Ref turns false once its component is destroyed, which lets the test see below that the
  // first entrance was removed. A raw pointer couldn't tell.
  engine::Ref<VornakMoreGames::GUIEffects> firstEffects(
      both->gameObject()->GetComponent<VornakMoreGames::GUIEffects>());
  ASSERT_TRUE(firstEffects) << "the boxes fly in";
  panel->closeButton->onClick.Raise();
  EXPECT_FALSE(panel->IsShowPanel()) << "the close button closes it";
  EXPECT_EQ(hides, 1);
  // Scrolled to the bottom while closed, so that a position of 1 afterwards can only come from the
  // new opening.
  panel->scrollView->SetVerticalNormalizedPosition(0);
  panel->Show();
  engine_.Step();
  EXPECT_EQ((*panel->gameBoxList)[0].get(), both) << "the same boxes";
  EXPECT_NEAR(panel->scrollView->verticalNormalizedPosition(), 1, 1e-3) << "the list back at its top";
  EXPECT_FALSE(firstEffects) << "the first entrance is gone";
  EXPECT_NE(both->gameObject()->GetComponent<VornakMoreGames::GUIEffects>(), nullptr) << "for a new one";
  EXPECT_EQ(host.requests(), 1) << "a list once read is not asked for again";
}

TEST_F(MoreGamesPanelTest, AListReadWhileClosedAfterAnEmptyOpeningIsBuiltAtTheNextOne) {
  // This host does reply, but with an error status, so the download ends without a list.
  testsupport::LoopbackServer failing("", true, "503 Service Unavailable");
  auto* panel = MenuWithHost(failing);
  ASSERT_NE(panel, nullptr);
  panel->Show();
  // The list of boxes exists but is empty, which is different from not having been built; the next
  // opening must still fill it.
  ASSERT_TRUE(panel->gameBoxList) << "the opening built its boxes from no games";
  // Limited by the wall clock, since a frame limit could run out before the reply arrives. The
  // short sleep leaves the server time to answer.
  const auto waitFor = [&](const std::function<bool()>& done) {  // the host answers in real time
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < end) {
      engine_.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  };
  // The request is counted when the server receives it, so the test also waits until the
  // downloader has finished with the failed reply.
  ASSERT_TRUE(waitFor([&] { return failing.requests() == 1 && !panel->dataDownloader->requestRunning(); }));
  StepSeconds(2.7);
  panel->Hide();
  ASSERT_FALSE(panel->IsShowPanel());

  testsupport::LoopbackServer host(R"({"header": {"header-title": "Late"}, "games": [{"name": "A"}, {"name": "B"}]})");
  // Changed directly while the menu is loaded, and before the retry, so that the downloader's next
  // attempt goes to the second server.
  MoreGamesSettings::promoUrl = host.url("/");
  StepSeconds(10.5);  // the downloader's own retry
  ASSERT_TRUE(waitFor([&] { return panel->isSuccessDataDonloaded(); }));
  EXPECT_FALSE(panel->HasBoxes()) << "a list read while closed waits for the next opening";
  const double opened = engine::Time::time();
  panel->Show();
  ASSERT_TRUE(panel->HasBoxes()) << "an empty list of boxes counts as no boxes: the games are built";
  EXPECT_EQ(panel->gameBoxList->size(), 2u);
  engine_.StepFrames(2);
  EXPECT_NE((*panel->gameBoxList)[1]->gameObject()->GetComponent<VornakMoreGames::GUIEffects>(), nullptr)
      << "and fly in at once";
  // 2.05 s is past the 2 s lock but short of the 2.65 s that applies when the list is still unread
  // at opening, so this close fails if the longer lock is used.
  StepSeconds(2.05 - (engine::Time::time() - opened));
  panel->Hide();
  EXPECT_FALSE(panel->IsShowPanel()) << "closing is allowed 2 s after opening, the entrance not delayed";
}

TEST_F(MoreGamesPanelTest, OnATvTheButtonOpensTheDevelopersStorePageInstead) {
  // Set before the menu loads, with the checker reset so that it reads the new value.
  engine::Settings::SetString("PlatformType", "ANDROID_TV");
  platform::PlatformChecker::Reset();
  testsupport::LoopbackServer host("never", /*answer=*/false);
  std::vector<std::string> storePages;
  engine::Subscription store = core::MenuSystem::onOpenStorePage.Subscribe(
      [&](const std::string& page) { storePages.push_back(page); });
  auto* panel = MenuWithHost(host);
  ASSERT_NE(panel, nullptr);
  auto* hub = screens::MainMenuGui::instance.get();
  ASSERT_NE(hub, nullptr);

  Press(hub, "MoreGamesButton");
  // Waits for the logged event because no panel will open. Events stay in the list, so the second
  // press below has to be recognised by the store page instead.
  ASSERT_TRUE(StepUntil([&] { return Logged("moreGamesPressed"); }, 60));
  EXPECT_TRUE(storePages.empty()) << "no developer page is configured: nothing opens";
  // Stored while the menu is running and without any reset, so the page is looked up at the time
  // of the press.
  engine::Settings::SetString("MoreGames.DeveloperPage", "https://store.test/developer");
  StepSeconds(0.6);
  Press(hub, "MoreGamesButton");
  ASSERT_TRUE(StepUntil([&] { return !storePages.empty(); }, 60));
  EXPECT_EQ(storePages, std::vector<std::string>{"https://store.test/developer"});
  EXPECT_FALSE(panel->IsShowPanel()) << "the panel stays closed on a TV";
  // The server would have counted a request, so zero shows that the list wasn't fetched in the
  // background either.
  EXPECT_EQ(host.requests(), 0);
  StepSeconds(0.6);
  EXPECT_FALSE(hub->moreGamesActive) << "the menu takes its keys back as after a close";
}

}  // namespace
