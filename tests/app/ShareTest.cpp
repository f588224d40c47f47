// The results screen's share button as the game wires it: the whole screen becomes "Share.png"
// in the data folder, at the screen's size, a second share replaces the first, and the share
// stand-in keeps the picture and reports success; where nothing can be captured, the last
// share's picture is gone and the share gives up with one line instead of waiting for ever.
#include <SDL_image.h>

#include <ctime>
#include <fstream>

#include "app/PlatformWiring.h"
#include "app/PlatformWiringReset.h"
#include "core/util/InternetChecker.h"
#include "gameplay/RunServices.h"
#include "platform/AnalyticsManager.h"
#include "platform/BridgeScreens.h"
#include "platform/ScreenshotCreator.h"
#include "platform/ShareInstance.h"
#include "screens/GameScreenServices.h"
#include "screens/GameScreensFixture.h"
#include "screens/MenuServices.h"
#include "support/LogCapture.h"

namespace {
using platform::ShareInstance;

// Plays a small stage through to the results screen with the platform wiring installed, and
// records the analytics events by which the tests tell how far a share has come.
class ShareTest : public screenstest::GameScreensTest {
 protected:
  // Drawing is on by default because a share needs a drawn screen to capture; a derived fixture
  // can turn it off.
  explicit ShareTest(bool draw = true) : GameScreensTest(draw) {}
  void SetUp() override {
    AddLevel("points", {"Spppp##E", "########"});
    // Every host name resolves, so the connection test before a share passes without a network.
    core::InternetChecker::SetResolver([](const std::string&) { return true; });
    app::InstallPlatformWiring();
    // Names are kept in the order logged and their parameters dropped. The list is not cleared
    // within a test, so the tests compare running totals.
    events_ = platform::AnalyticsManager::onEventLogged().Subscribe(
        [this](const std::string& name, const platform::AnalyticsParameters&) { events.push_back(name); });
  }
  void TearDown() override { apptest::ResetPlatformWiring(); }
  // Returns false if the stage does not load, so callers assert on it before they touch the
  // results screen.
  bool ToResults() {
    if (!LoadStage("points")) return false;
    Press(Ingame(), "ButtonPlayGame");
    return RunToResults();
  }
  static std::pair<int, int> PictureSize(const std::filesystem::path& file) {
    // A file that cannot be read gives a size of 0 x 0, which fails the comparison with the
    // expected size instead of dereferencing null.
    SDL_Surface* picture = IMG_Load(file.c_str());
    if (!picture) return {0, 0};
    const std::pair<int, int> size{picture->w, picture->h};
    SDL_FreeSurface(picture);
    return size;
  }

  // Declared before the subscription: members are destroyed in reverse order, so the subscription
  // goes first and the list its callback writes to outlives it.
  std::vector<std::string> events;
  engine::Subscription events_;
};

TEST_F(ShareTest, TheShareButtonSharesTheWholeScreenAsSharePng) {
  ASSERT_TRUE(ToResults());
  testsupport::LogCapture log;
  const auto file = data_.path() / "Share.png";
  Press(Results(), "ButtonFacebookPressed");  // after the connection test, on its own thread
  ASSERT_TRUE(StepUntil([&] { return std::count(events.begin(), events.end(), "ShareSuccess") == 1; }, 600));
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(PictureSize(file), std::make_pair(engine_.renderer()->width(), engine_.renderer()->height()));
  EXPECT_TRUE(log.Contains("the picture is kept at " + file.string()));
  EXPECT_TRUE(log.Contains("share list at (640, 360)"));
  EXPECT_EQ(std::count(events.begin(), events.end(), "Share"), 1);

  // A second share writes the same file anew.
  std::filesystem::last_write_time(file,
                                   std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  // The time is read back after being set an hour into the past, since the file system may round
  // it. The hour's gap makes a rewrite show even where file times are coarse.
  const auto before = std::filesystem::last_write_time(file);
  Press(Results(), "ButtonFacebookPressed");
  ASSERT_TRUE(StepUntil([&] { return std::count(events.begin(), events.end(), "ShareSuccess") == 2; }, 600));
  EXPECT_GT(std::filesystem::last_write_time(file), before);
  // The position is half of each side, rounded down: 1081 / 2 gives 540 and 1921 / 2 gives 960.
  EXPECT_EQ(ShareInstance::ListPosition(1081, 1921), std::make_pair(540, 960));
}

TEST_F(ShareTest, ThePictureToolNamesItsFileByTheTimeAndSize) {
  std::tm at{};
  // The year counts from 1900 and the month from 0, so month 4 is May and appears as 05 in the
  // name. Day, minute and second are padded to two digits too.
  at.tm_year = 2024 - 1900;
  at.tm_mon = 4;
  at.tm_mday = 2;
  at.tm_hour = 14;
  at.tm_min = 3;
  at.tm_sec = 7;
  EXPECT_EQ(platform::ScreenshotCreator::ScreenShotName(2550, 3300, at),
            data_.path() / "Screenshots" / "Screenshot 20240502140307 2550x3300.png");
  // The stage is loaded first so that there is a main camera to hand to the tool.
  ASSERT_TRUE(LoadStage("points"));
  auto* tool = engine::GameObject::Create("Tool")->AddComponent<platform::ScreenshotCreator>();
  tool->resWidth = 320;
  tool->resHeight = 200;
  tool->camerasInOrder.emplace_back(engine::Camera::main());
  tool->TakeScreenshot();
  // No frame has been stepped since the first call, so that picture is still pending when this one
  // arrives.
  tool->TakeScreenshot();  // one at a time
  Step(2);
  EXPECT_FALSE(tool->isTakingScreenshot);
  std::vector<std::filesystem::path> written;
  for (const auto& entry : std::filesystem::directory_iterator(data_.path() / "Screenshots"))
    written.push_back(entry.path());
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(PictureSize(written.front()), std::make_pair(320, 200));
  // The prefix "Screenshot " has 11 characters, the time 14 and the space after it 1, so the size
  // starts at index 26.
  EXPECT_EQ(written.front().filename().string().substr(26), "320x200.png");
}

class ShareWithoutPictureTest : public ShareTest {
 protected:
  // With drawing off there is no screen to capture, which forces the share down its timeout path.
  ShareWithoutPictureTest() : ShareTest(false) {}
};

TEST_F(ShareWithoutPictureTest, AShareThatCannotCaptureGivesUpAndNeverSharesTheLastPicture) {
  ASSERT_TRUE(ToResults());
  const auto file = data_.path() / "Share.png";
  // The temporary stream closes at the end of this statement, so the old picture is on disk before
  // the button is pressed.
  std::ofstream(file) << "the last share's picture";
  testsupport::LogCapture log;
  Press(Results(), "ButtonFacebookPressed");
  ASSERT_TRUE(StepUntil([&] { return log.Contains("ReadlyShare"); }, 600));
  Step(2);
  EXPECT_FALSE(std::filesystem::exists(file)) << "removed before the capture";
  // Turns the timeout into frames at 60 a second, with ten more so that the wait has surely run
  // out before the log is read.
  Step(static_cast<int>(ShareInstance::captureTimeout * 60) + 10);
  EXPECT_TRUE(log.Contains("did not appear; nothing is shared"));
  EXPECT_FALSE(log.Contains("the picture is kept"));
  EXPECT_EQ(std::count(events.begin(), events.end(), "ShareSuccess"), 0);
}

}  // namespace
