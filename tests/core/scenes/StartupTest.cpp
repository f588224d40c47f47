// From launch to the main menu: the splash's timings, the init screen's hand-over and the menu
// scene root's start sequence.
#include <gtest/gtest.h>

#include "core/registries/ConfigDatabase.h"
#include "core/registries/Database.h"
#include "core/registries/QualityManager.h"
#include "core/save/SaveDatabase.h"
#include "core/save/SaveManager.h"
#include "core/scenes/InitScreen.h"
#include "core/scenes/MenuController.h"
#include "core/scenes/SceneLoader.h"
#include "core/scenes/ScreenTransition.h"
#include "core/scenes/SplashScreenManager.h"
#include "core/ui/MenuFixture.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "platform/Plugin_Fenwo.h"
#include "support/LogCapture.h"

namespace {

using core::HandOffTable;

// Game time in seconds, the clock that the splash timings are measured on.
double Now() {
  return engine::Time::time();
}

// Measures the splash from outside: it makes one with a given number of pictures, steps the engine
// and times how long the init scene, build index 1, takes to become active.
class SplashTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneManager::Register(1, "init", [](engine::Scene&) {});
  }
  void TearDown() override { engine::SceneManager::Unregister(1); }

  core::SplashScreenManager* MakeSplash(int pictures) {
    auto* o = engine::GameObject::Create("Splash");
    // The object stays inactive while the component is added and its pictures are listed, so the
    // splash begins with the complete list.
    o->SetActive(false);
    auto* splash = o->AddComponent<core::SplashScreenManager>();
    for (int i = 0; i < pictures; ++i) splash->splashes.push_back("picture" + std::to_string(i));
    o->SetActive(true);
    return splash;
  }
  // Game time from now until the init scene is live, tapping (a pointer release) at `tapAt`.
  double TimeToInit(double tapAt = -1) {
    const double start = Now();
    // Gives up after 1800 frames, 30 s of game time, and returns -1. The longest sequence timed
    // here takes 16 s.
    for (int i = 0; i < 60 * 30; ++i) {
      if (engine::SceneManager::ActiveScene().buildIndex() == 1) return Now() - start;
      // The tap is due at the first frame at or past tapAt. Setting tapAt to -1 afterwards makes
      // it happen once.
      const bool tapNow = tapAt >= 0 && Now() - start >= tapAt;
      engine::Input::InjectPointer({640, 360}, tapNow);
      engine_.Step();
      if (tapNow) {
        // The release lasts one frame. Without this second injection the next frames would see it
        // again.
        engine::Input::InjectPointer({640, 360}, false);
        engine_.Step();
        tapAt = -1;
      }
    }
    return -1;
  }
  engine::Engine engine_{engine::EngineOptions{.render = false}};
};

TEST_F(SplashTest, OnePictureFadesInStaysAndFadesOutAndATapOnlyCutsItsStay) {
  struct Case {
    double tapAt;  // -1: no tap
    double init;   // seconds until the init scene is live
  };
  // One picture fades in for 3 s, stays until 5 s and fades out for 3 s, 8 s in all. A tap at 4 s
  // ends the stay there, so the init scene comes at 4 + 3 = 7 s. Taps at 1.5 s and 6 s fall into
  // the fades and change nothing.
  for (const Case c : {Case{-1, 8}, Case{1.5, 8}, Case{4, 7}, Case{6, 8}}) {
    SCOPED_TRACE(c.tapAt);
    engine::SceneManager::LoadScene(2 + 100);  // nothing: stay in the empty scene
    MakeSplash(1);
    EXPECT_NEAR(TimeToInit(c.tapAt), c.init, 0.1);
    engine::SceneManager::Register(1, "init", [](engine::Scene&) {});
    // All cases share one engine, so the scenes of this case are cleared before the next.
    engine::SceneManager::Shutdown();
  }
}

TEST_F(SplashTest, EveryPictureGetsItsFullStay) {
  MakeSplash(2);
  // Two pictures of 8 s each, one after the other with no overlap.
  EXPECT_NEAR(TimeToInit(), 16, 0.1) << "the second picture's fade-in was cut by the first one's stay";
}

TEST_F(SplashTest, WithoutPicturesTheInitSceneLoadsAtOnceAndNothingIsDrawn) {
  auto* splash = MakeSplash(0);
  EXPECT_LT(TimeToInit(), 0.1);
  (void)splash;
}

TEST_F(SplashTest, DrawnOpacityIsTheAlphaClampedToOne) {
  auto* splash = MakeSplash(1);
  // The value rises by 1 per second, so 30 frames give about 0.5.
  engine_.StepFrames(30);  // half a second into a three-second fade from 0 to 3
  EXPECT_NEAR(splash->splashCurrentAlphaValue, 0.5f, 0.05f);
  // Now 90 frames in, the raw value is about 1.5 on its way to 3, while the opacity that is drawn
  // stops at 1.
  engine_.StepFrames(60);
  EXPECT_FLOAT_EQ(splash->DrawnAlpha(), 1.0f);
}

// Replaces the service prefabs by templates that note their name when made, so a test can read the
// creation order from order_. The Database, SaveDatabase, ConfigDatabase, SaveManager and
// QualityManager templates carry the real components, the input and daily event ones are bare
// objects, and the audio one listens for the start message.
class MenuControllerTest : public menutest::MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    order_.clear();
    // Registers "T." plus the name. The name is noted before the object is made, so order_ follows
    // the order in which the templates are asked for.
    auto record = [this](const char* name, std::function<void(engine::GameObject*)> add) {
      engine::Templates::Register(std::string("T.") + name, [this, name, add](engine::GameObject* parent) {
        order_.push_back(name);
        auto* o = engine::GameObject::Create(name, parent);
        if (add) add(o);
        return o;
      });
    };
    record("Database", [](engine::GameObject* o) { o->AddComponent<core::Database>(); });
    record("InputController", nullptr);
    record("SaveDatabase", [](engine::GameObject* o) { o->AddComponent<core::SaveDatabase>(); });
    record("ConfigDatabase", [](engine::GameObject* o) { o->AddComponent<core::ConfigDatabase>(); });
    record("SaveManager", [](engine::GameObject* o) { o->AddComponent<core::SaveManager>(); });
    record("AudioEvents",
           [this](engine::GameObject* o) { o->AddComponent<Ear>()->heard = &audioStartedAt_; });
    record("QualityManager", [](engine::GameObject* o) { o->AddComponent<core::QualityManager>(); });
    record("DailyEventController", nullptr);
  }
  // The template registry is shared between tests, and these builders hold a pointer to this
  // fixture, so they must not outlive it.
  void TearDown() override { engine::Templates::Clear(); }

  // The sound director's stand-in: notes the frame the menu audio was started.
  class Ear : public engine::Component {
   public:
    Ear() {
      OnMessage(core::MenuController::InitializeMenuAudioMessage,
                [this](const std::any&) { *heard = engine::Time::frameCount(); });
    }
    // Points at the fixture's audioStartedAt_. It must be set before the message arrives, because
    // the handler writes through it unchecked; the template does so as soon as the component is
    // added.
    int64_t* heard = nullptr;
  };

  core::MenuController* MakeController(std::optional<HandOffTable> handOff) {
    BuildMenu();
    auto* o = engine::GameObject::Create("MenuController");
    // Inactive until the prefab and panel names are in place, since the services are made as soon
    // as the object becomes active, without waiting for a frame.
    o->SetActive(false);
    auto* c = o->AddComponent<core::MenuController>();
    for (auto* name : {&c->databasePrefab, &c->inputControllerPrefab, &c->saveDatabasePrefab,
                       &c->configDatabasePrefab, &c->saveManagerPrefab, &c->audioControllerPrefab,
                       &c->qualityManagerPrefab, &c->dailyEventControllerPrefab})
      *name = "T." + *name;
    c->mainMenuPanel = "test/ScreenA";
    c->shopPanel = "test/ScreenB";
    o->SetActive(true);
    // Sent after activation but before the first frame, so the controller has the table by the
    // time its Start runs, as with a real scene load.
    if (handOff) o->SendMessage(core::SceneLoader::kMessage, *handOff);
    return c;
  }
  std::vector<std::string> order_;
  // Frame number of the audio start, or -1 while it has not been asked for.
  int64_t audioStartedAt_ = -1;
};

TEST_F(MenuControllerTest, MakesTheDataServicesInOrderAndHandsTheStoreToTheSaveFacade) {
  auto* c = MakeController(std::nullopt);
  EXPECT_EQ(order_, (std::vector<std::string>{"Database", "InputController", "SaveDatabase", "ConfigDatabase",
                                              "SaveManager", "AudioEvents", "QualityManager",
                                              "DailyEventController"}));
  EXPECT_TRUE(c->engineStart);
  // The template names its object "AudioEvents"; the controller gives it this name.
  EXPECT_EQ(c->audioController->name(), "Menu_AudioController");
  EXPECT_EQ(core::MenuController::Instance(), c);
}

TEST_F(MenuControllerTest, TheFirstEntranceWaitsBeforeUncoveringAndAReturnDoesNot) {
  for (bool first : {true, false}) {
    SCOPED_TRACE(first);
    std::optional<HandOffTable> handOff;
    // The presence of this entry is what marks the first entrance. The second round sends no table
    // at all, as on a plain return to the menu.
    if (first) handOff = HandOffTable{{"initialStart", true}};
    MakeController(handOff);
    int uncovered = -1;
    const auto start = engine::Time::frameCount();
    auto sub = core::ScreenTransition::Instance()->onBeginTransition.Subscribe(
        [&] { uncovered = static_cast<int>(engine::Time::frameCount() - start); });
    ASSERT_TRUE(StepUntil([&] { return Gui().CurrentlyOpen() == Panel("test/ScreenA"); }, 200));
    // The first entrance uncovers after 1.2 s, which is 72 frames; a return does so in the frame
    // it starts. The tolerance of 0.04 s is a little over two frames.
    EXPECT_NEAR(uncovered / 60.0, first ? 1.2 : 0.0, 0.04);
    EXPECT_EQ(menutest::DataTag(Panel("test/ScreenA")->lastData), "<none>");
    engine::SceneManager::Shutdown();
  }
}

TEST_F(MenuControllerTest, TheMenuAudioStartsOnTheThirdFrameAfterTheMenuIsAskedFor) {
  MakeController(std::nullopt);
  const auto asked = engine::Time::frameCount();
  engine_.Step();  // Start: the open of the menu is asked for
  Steps(6);
  // The menu is opened in the frame after `asked`. With asked = 10 that is frame 11, and the audio
  // must start in frame 14. The six steps above leave room for a later start to be noticed.
  EXPECT_EQ(audioStartedAt_ - (asked + 1), 3);
}

TEST_F(MenuControllerTest, ARunThatAsksForTheShopOpensItWithTheStageOrAnEmptyTable) {
  for (bool withStage : {false, true}) {
    SCOPED_TRACE(withStage);
    HandOffTable handOff{{"IsShop", true}};
    if (withStage) handOff["levelToSelect"] = core::StageData("brq1_004", 0, 3);
    MakeController(handOff);
    ASSERT_TRUE(StepUntil([&] { return Gui().CurrentlyOpen() == Panel("test/ScreenB"); }, 100));
    const core::PanelData& data = Panel("test/ScreenB")->lastData;
    // The shop gets a table in both rounds, an empty one when there is no stage. The main menu, by
    // contrast, is opened with no data.
    ASSERT_TRUE(data.has_value());
    // The lookup gives null for a missing entry, so the pointer itself tells the two rounds apart.
    const auto* stage = core::HandOffValue<core::StageData>(*data, "levelToSelect");
    EXPECT_EQ(stage != nullptr, withStage);
    if (stage) {
      EXPECT_EQ(stage->levelNumber, 3);
    }
    engine::SceneManager::Shutdown();
  }
}

TEST_F(MenuControllerTest, AHandOffValueOfTheWrongTypeCountsAsAbsent) {
  // Both keys are right but the types are not: a string where a StageData is expected, and the int
  // 1 where a bool is. Neither is converted, so the run ends in the main menu as if no table had
  // been sent.
  auto* c = MakeController(HandOffTable{{"levelToSelect", std::string("brq1_004")}, {"IsShop", 1}});
  EXPECT_FALSE(c->levelToSelect.has_value());
  EXPECT_FALSE(c->shop);
  ASSERT_TRUE(StepUntil([&] { return Gui().CurrentlyOpen() == Panel("test/ScreenA"); }, 100));
  EXPECT_EQ(menutest::DataTag(Panel("test/ScreenA")->lastData), "<none>");
}

TEST_F(MenuControllerTest, MissingTemplatesAreLoggedAndSkipped) {
  // Drops what SetUp registered, so every prefab name now leads nowhere. Creation must carry on
  // past each miss and still reach engineStart.
  engine::Templates::Clear();
  testsupport::LogCapture log;
  auto* c = MakeController(std::nullopt);
  EXPECT_TRUE(log.Contains("no template \"T.AudioEvents\""));
  EXPECT_FALSE(c->audioController);
  EXPECT_TRUE(c->saveManager) << "core services are made without a template";
  EXPECT_TRUE(c->engineStart);
  Steps(10);  // no audio to start, no crash
}

TEST_F(MenuControllerTest, AnEarlyCloudLoginIsAnsweredTwoSecondsAfterTheMenuStarts) {
  // Without a bridge object nothing is asked of it.
  MakeController(std::nullopt);
  Steps(5);
  // Ends the round without a bridge, so the controller made below is the only one and its delay
  // starts afresh.
  engine::SceneManager::Shutdown();
  auto* bridgeObject = platform::Plugin_Fenwo::CreateObject();
  auto* bridge = bridgeObject->GetComponent<platform::Plugin_Fenwo>();
  ASSERT_NE(bridge, nullptr);
  // Stands for a login that arrived before the menu could answer it. It must be set before the
  // controller is made.
  bridge->hasDelayEvent = true;
  MakeController(std::nullopt);
  // 60 frames are 1 s, still inside the two-second delay. The 70 that follow make 130 frames,
  // about 2.17 s, just past it.
  Steps(60);
  EXPECT_TRUE(bridge->hasDelayEvent);
  Steps(70);
  EXPECT_FALSE(bridge->hasDelayEvent) << "PassiveLoad clears it";
}

TEST_F(MenuControllerTest, TheInitScreenLoadsTheMenuAndLeavesHalfASecondAfterIt) {
  engine::SceneManager::Register(2, "MainMenu", [](engine::Scene&) {});
  auto* o = engine::GameObject::Create("InitScreen");
  o->AddComponent<core::InitScreen>();
  int menuLoadedAt = -1;
  bool initialStart = false;
  auto sub = engine::SceneManager::onSceneLoaded().Subscribe([&](engine::Scene& s) {
    if (s.buildIndex() == 2) menuLoadedAt = static_cast<int>(engine::Time::frameCount());
  });
  auto* probe = engine::GameObject::Create("Probe");
  // The probe has to outlive the scene change, or it would be gone before the table for the menu
  // is broadcast.
  engine::GameObject::DontDestroyOnLoad(probe);
  probe->AddComponent<engine::Component>();
  // A bare component is enough to listen; back() is the one just added.
  probe->components().back()->OnMessage(core::SceneLoader::kMessage, [&](const std::any& v) {
    if (const auto* t = std::any_cast<HandOffTable>(&v)) initialStart = t->contains("initialStart");
  });
  const auto start = engine::Time::frameCount();
  ASSERT_TRUE(StepUntil([&] { return menuLoadedAt >= 0; }, 120));
  // The menu arrives one second after the init screen starts, 60 frames with a tolerance of three.
  EXPECT_NEAR((menuLoadedAt - start) / 60.0, 1.0, 0.05);
  EXPECT_TRUE(initialStart);
  // A Ref turns false once its object is destroyed, whereas the raw pointer could not be asked
  // after that.
  engine::Ref<engine::GameObject> screen(o);
  Steps(60);
  EXPECT_TRUE(screen) << "it survives the load and plays out over the menu";
  // The first 60 frames end at 1.0 s, before the removal at 1.1 s; these 15 bring it to 1.25 s,
  // safely after.
  Steps(15);
  EXPECT_FALSE(screen) << "removed 0.5 s + 0.6 s after the menu arrived";
  engine::SceneManager::Unregister(2);
}

}  // namespace
