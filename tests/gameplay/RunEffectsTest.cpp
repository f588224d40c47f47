/*
 * Exercises the moving and decorative parts around a run: the sliding camera, fireworks, droplets,
 * the percent display, the stage banner, the shield packs and the start machine. The first groups
 * need just a bare engine, put objects together by hand and step frames or call the simulation
 * directly. The later ones load a small stage through the harness and look up the displays that
 * the scene built. Service hooks and the chosen language are global, so the tests that set them
 * put them back at the end.
 */
#include <gtest/gtest.h>

#include <string>

#include "RunFixture.h"
#include "core/registries/ConfigDatabase.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIButton.h"
#include "gameplay/RunSave.h"
#include "gameplay/RunServices.h"
#include "gameplay/view/Background.h"
#include "gameplay/view/DropletController.h"
#include "gameplay/view/Firework.h"
#include "gameplay/view/GameHud.h"
#include "gameplay/view/RiseUp.h"
#include "gameplay/view/Shields.h"
#include "gameplay/view/StageInfo.h"
#include "gameplay/view/StartMachine.h"
#include "gameplay/view/StartMachineAnimationController.h"
#include "gameplay/view/ViewTemplates.h"

namespace {

// A fresh engine for each test, without drawing. Being a member, it exists before the test body
// creates its first object and goes after the body ends.
class EngineTest : public ::testing::Test {
 protected:
  engine::Engine engine_{engine::EngineOptions{.render = false}};
};

using RiseUpTest = EngineTest;

// SlideDown moves the object up, so that the scene seems to sink, and IsSliding stays true while
// it waits out of sight. It turns false only once SlideUp has brought the object home.
TEST_F(RiseUpTest, SlidesAwayUntilCalledBackAndComesBackExactlyToItsPlace) {
  auto* object = engine::GameObject::Create("camera");
  object->transform().SetPosition({300, 290});
  auto* rise = object->AddComponent<gameplay::RiseUp>();
  EXPECT_EQ(gameplay::RiseUp::Instance(), rise);
  rise->SlideDown();
  EXPECT_TRUE(rise->IsSliding());
  rise->SlideDown();  // a second call only repeats the wish
  EXPECT_FALSE(rise->shoudBeVisible);
  engine_.StepFrames(120);
  EXPECT_GT(object->transform().position().y, 290 + 1000);
  EXPECT_TRUE(rise->IsSliding());  // parked up there until called back
  rise->SlideUp();
  int frames = 0;
  // Counts the frames of the way back, with a bound of 200 in case it never ends.
  while (rise->IsSliding() && frames < 200) {
    engine_.Step();
    ++frames;
  }
  // An exact comparison: the slide has to finish by setting the stored place, since summed steps
  // would leave a small error.
  EXPECT_EQ(object->transform().position(), (engine::Vector2{300, 290}));
  EXPECT_NEAR(frames, 52, 2);
  // Cut short by being switched off, the slide-back still ends at the resting place.
  rise->SlideDown();
  engine_.StepFrames(60);
  rise->SlideUp();
  engine_.StepFrames(10);
  // Deactivating ends the movement after only 10 of its roughly 52 frames, so the object has to be
  // put home at that moment.
  object->SetActive(false);
  EXPECT_FALSE(rise->IsSliding());
  EXPECT_EQ(object->transform().position(), (engine::Vector2{300, 290}));
}

// Both directions are interrupted after 20 frames. If the older movement went on beside the newer
// one, the two would pull the object apart and the final place or IsSliding would be wrong.
TEST_F(RiseUpTest, WhenTheWishFlipsMidSlideTheNewerMovementWins) {
  auto* object = engine::GameObject::Create("camera");
  object->transform().SetPosition({300, 290});
  auto* rise = object->AddComponent<gameplay::RiseUp>();
  // Called back while still sliding away: it comes back and stays at rest.
  rise->SlideDown();
  engine_.StepFrames(20);
  rise->SlideUp();
  engine_.StepFrames(120);
  EXPECT_FALSE(rise->IsSliding());
  EXPECT_EQ(object->transform().position(), (engine::Vector2{300, 290}));
  // Sent away again while still sliding back: it goes out of sight and stays there.
  rise->SlideDown();
  engine_.StepFrames(120);
  rise->SlideUp();
  engine_.StepFrames(20);
  rise->SlideDown();
  engine_.StepFrames(120);
  EXPECT_TRUE(rise->IsSliding());
  EXPECT_GT(object->transform().position().y, 290 + 1000);
}

// The distance counts from the resting place: from 1730 the object has to pass 2730. A fixed limit
// of 1000 would be met before the slide began.
TEST_F(RiseUpTest, ACameraRestingHighUpStillSlidesOutOfSight) {
  // On the top lane the camera rests above 1000 already; it still goes 1000 higher.
  auto* object = engine::GameObject::Create("camera");
  object->transform().SetPosition({300, 1730});
  auto* rise = object->AddComponent<gameplay::RiseUp>();
  rise->SlideDown();
  engine_.StepFrames(120);
  EXPECT_GT(object->transform().position().y, 1730 + 1000);
}

using FireworkTest = EngineTest;

TEST_F(FireworkTest, BurstsRaiseTheEventAndAStoppedFireworkGoesAfterItsBurst) {
  // A fixed seed makes the random waits, and with them the number of bursts, the same in each run.
  engine::Random::InitState(3);
  int bangs = 0;
  engine::Subscription s = gameplay::Firework::onExplode().Subscribe([&] { ++bangs; });
  auto* object = engine::GameObject::Create("firework");
  // Inactive while it is put together, so that the firework wakes up with its particle system in
  // place and the short duration set.
  object->SetActive(false);
  auto* particles = object->AddComponent<engine::ParticleSystem>();
  particles->duration = 0.5f;
  auto* firework = object->AddComponent<gameplay::Firework>();
  object->SetActive(true);
  engine_.StepFrames(150);  // 2.5 s: a few bursts
  EXPECT_GE(bangs, 2);
  // The reference turns false when the object is destroyed, which the plain pointer could not
  // tell.
  engine::Ref<engine::GameObject> alive(object);
  firework->Stop();
  engine_.StepFrames(90);  // the current wait and burst end, then it is gone
  EXPECT_FALSE(alive);
}

using DropletTest = EngineTest;

// Works through the droplets in three steps: the upload of fixed ones, the life of one dynamic
// droplet, and the picture drawn from several.
TEST_F(DropletTest, DropletsGrowThenFadeAndTheLookupsCarryTenAtMost) {
  auto* rect = engine::RectTransform::Create("image", nullptr);
  rect->SetSizeDelta({200, 100});
  auto* object = rect->gameObject();
  // Activated only after the fixed droplets are filled in, because waking up is what uploads them.
  object->SetActive(false);
  object->AddComponent<engine::RawImage>();
  auto* drops = object->AddComponent<gameplay::DropletController>();
  drops->gravity = {0, 0};
  for (int i = 0; i < 11; ++i)
    drops->fixedDroplets.emplace_back(engine::Vector2{0.05f * i + 0.1f, 0.3f}, 0.05f);
  object->SetActive(true);
  // The count handed to the material is the full eleven, although the lookup holds only the first
  // ten.
  EXPECT_EQ(drops->materialInstance->GetInt("_dropletFixCount"), 11);
  EXPECT_EQ(drops->fixDropletLookup->GetPixel(9, 0).a, 1.0f);  // the tenth is written
  // The tenth droplet has x = 0.05 * 9 + 0.1 = 0.55. The texture stores bytes, so the expected
  // value takes the same way through a byte; 0.55 itself would not match.
  EXPECT_EQ(drops->fixDropletLookup->GetPixel(9, 0).r,
            engine::Color::FromBytes(engine::Color::ToByte(0.55f), 0, 0).r);
  // Removes any droplets spawned since activation, so that index 0 is the one under test.
  drops->dynamicDroplets.clear();
  drops->dynamicDroplets.emplace_back(engine::Vector2{0.5f, 0.5f}, 0.009f);
  drops->Simulate(1.0f / 60);
  // A droplet starts small and gains 0.003 in a step of 1/60 s, so the three steps reach its full
  // 0.009.
  EXPECT_FLOAT_EQ(drops->dynamicDroplets[0].radius, 0.003f);
  drops->Simulate(1.0f / 60);
  drops->Simulate(1.0f / 60);
  EXPECT_FLOAT_EQ(drops->dynamicDroplets[0].radius, 0.009f);
  drops->Simulate(1.0f / 60);  // grown: below the despawn height it fades
  EXPECT_TRUE(drops->dynamicDroplets[0].isGrown);
  // The fourth step no longer grows it but takes off 3 percent: 0.009 becomes 0.00873.
  EXPECT_FLOAT_EQ(drops->dynamicDroplets[0].radius, 0.009f * 0.97f);
  // The fading droplet must in the end be removed from the list, not just become tiny.
  for (int i = 0; i < 200 && !drops->dynamicDroplets.empty(); ++i) drops->Simulate(1.0f / 60);
  EXPECT_TRUE(drops->dynamicDroplets.empty());
  for (int i = 0; i < 12; ++i) {
    drops->dynamicDroplets.emplace_back(engine::Vector2{0.5f, 0.25f}, 0.05f);
    // The constructor's radius is the size to grow to. Setting the current one skips the growth,
    // so the droplets can be drawn right away.
    drops->dynamicDroplets.back().radius = 0.05f;
  }
  drops->Upload();
  EXPECT_EQ(drops->materialInstance->GetInt("_dropletDynamicCount"), 12);
  drops->Render();  // the shader's pass on the CPU: water where the droplets are
  // The droplets' y of 0.25 is the middle of an image half as high as it is wide when lengths are
  // measured in widths, so water is expected at the centre and none in the corner.
  EXPECT_GT(drops->rt->GetPixel(drops->rt->width() / 2, drops->rt->height() / 2).a, 0.1f);
  EXPECT_EQ(drops->rt->GetPixel(0, drops->rt->height() - 1).a, 0.0f);
}

// In turn 0.5 goes to 0, 27.5 to 28 and 1.5 to 2. 249 of 250 is 99.6 but is held at 99, and a
// course of length 0 gives 0% rather than a division by zero.
TEST(BackgroundPercentTest, HalvesRoundToEven) {
  EXPECT_EQ(gameplay::BackgroundPercent::PercentText(1, 200), "0%");
  EXPECT_EQ(gameplay::BackgroundPercent::PercentText(55, 200), "28%");
  EXPECT_EQ(gameplay::BackgroundPercent::PercentText(3, 200), "2%");
  EXPECT_EQ(gameplay::BackgroundPercent::PercentText(200, 200), "100%");
  EXPECT_EQ(gameplay::BackgroundPercent::PercentText(249, 250), "99%");  // one column short
  EXPECT_EQ(gameplay::BackgroundPercent::PercentText(5, 0), "0%");
}

// The pack index counts from zero and is shown plus one, while the stage number is shown as given.
// The try gets an English ordinal, or the plain number put into the translated pattern.
TEST(StageInfoTest, TheBannerTellsPackStageAndTheOrdinalOfTheTry) {
  runtest::RunHarness run;
  run.AddLevel("flat", {"S####E"});
  ASSERT_TRUE(run.LoadStage("flat"));
  auto* banner = engine::SceneManager::FindObjectOfType<gameplay::StageInfo>(false);
  ASSERT_NE(banner, nullptr);
  banner->ShowForStage(1, 13, 3);
  EXPECT_EQ(banner->packNameText->text(), "Pack 2");
  EXPECT_EQ(banner->stageNumberText->text(), "Stage 13");
  EXPECT_EQ(banner->triesText->text(), "3rd try");
  // Stands in for the translations with just the two keys that ShowForDaily needs; other keys
  // report that they have no text.
  gameplay::RunServices::localizedText = [](const std::string& key) -> std::optional<std::string> {
    if (key == "StageInfo.DailyChallenge") return "每日挑战";
    if (key == "StageInfo.Tries") return "第{0}次";
    return std::nullopt;
  };
  gameplay::RunServices::languageCode = [] { return std::string("zh-CHS"); };
  banner->ShowForDaily(2);
  EXPECT_EQ(banner->packNameText->text(), "");
  EXPECT_EQ(banner->stageNumberText->text(), "每日挑战");
  EXPECT_EQ(banner->triesText->text(), "第2次");
  gameplay::RunServices::localizedText = nullptr;
  gameplay::RunServices::languageCode = nullptr;
  banner->Hide();  // never fails its caller
  banner->ShowEmpty();
  EXPECT_EQ(banner->stageNumberText->text(), "");
}

// Goes through the languages and captions and measures the text as laid out, so a longer
// translation or a wider font is noticed here.
TEST(StageInfoTest, EveryTutorialCaptionFitsOnOneLineBetweenThePlatesDots) {
  engine::Engine engine({.headless = true, .width = 1280, .height = 720});
  gameplay::GameHud::Build(engine::SceneManager::ActiveScene());
  auto* banner = engine::SceneManager::FindObjectOfType<gameplay::StageInfo>(true);
  ASSERT_NE(banner, nullptr);
  engine::Text* caption = banner->stageNumberText.get();
  const float plate = engine::RectTransform::Of(banner->gameObject())->rect().width;
  // The plate's dots stand 46 units in from either end.
  EXPECT_LE(caption->rectTransform()->rect().width, plate - 2 * 46);
  for (const char* language : {"en", "zh-CHS", "zh-CHT"}) {
    ASSERT_TRUE(engine::Localization::ChangeLanguage(language));
    for (const char* key :
         {"Tutorial.StageInfo.Message.1", "Tutorial.StageInfo.Message.2", "Tutorial.StageInfo.Message.3",
          "Tutorial.StageInfo.Message.4", "Tutorial.StageInfo.Message.1.TV"}) {
      SCOPED_TRACE(std::string(language) + " " + key);
      // The text is measured right after the call, so the banner must have set caption and size by
      // then.
      banner->ShowForTutorial(engine::Localization::GetText(key));
      // Wider than its box it would wrap: one line's height says it fits.
      EXPECT_LT(caption->renderedSize().y, 1.6f * static_cast<float>(caption->drawnSize())) << "one line";
      // Shrinking the text is one way to make it fit; this lower bound keeps it from getting too
      // small to read.
      EXPECT_GE(caption->drawnSize(), 28);
    }
  }
  engine::Localization::Reset();
}

// Switching on a pack that costs more than the saved coins raises no selection: the toggle goes
// back off and the popup is asked for with the missing amount.
TEST(ShieldPackTest, PacksWithoutTheCoinsAskForThePopupAndStayOff) {
  runtest::RunHarness run;
  run.AddLevel("flat", {"S####E"});
  ASSERT_TRUE(run.LoadStage("flat"));
  // Prices far above what the save holds, so that neither paid pack can be afforded.
  core::ConfigDatabase::Instance()->shieldCoinsConfig = {100000, 200000, 300000};
  int asked = -1, selections = 0;
  gameplay::RunServices::openNotEnoughCoinsPopup = [&](int32_t difference) { asked = difference; };
  engine::Subscription s =
      run.game().onShieldPackSelection.Subscribe([&](engine::Component*) { ++selections; });
  auto* object = engine::Templates::Instantiate("ShieldToggle.2");
  auto* toggle = object->GetComponent<engine::Toggle>();
  auto* look = object->GetComponent<gameplay::ShieldToggleGraphics>();
  EXPECT_EQ(look->coinValue, 200000);
  EXPECT_EQ(look->coinsText->text(), "200000");
  // Read from the save rather than assumed to be zero, because the difference depends on it.
  const int32_t coins = gameplay::RunSave::GetTotalCollectedCoins();
  toggle->SetIsOn(true);
  EXPECT_EQ(asked, 200000 - coins);
  EXPECT_FALSE(toggle->isOn());
  asked = -1;
  toggle->SetIsOn(false);  // switching it off opens nothing
  EXPECT_EQ(asked, -1);
  // A free one-shield pack (the channel lock) only wiggles.
  gameplay::RunServices::adLock = [] { return std::string("1"); };
  auto* free = engine::Templates::Instantiate("ShieldToggle.1");
  auto* freeLook = free->GetComponent<gameplay::ShieldToggleGraphics>();
  EXPECT_EQ(freeLook->coinValue, 0);
  EXPECT_EQ(freeLook->coinsText->text(), "免费！");
  EXPECT_FALSE(freeLook->coin->activeSelf());
  free->GetComponent<engine::Toggle>()->SetIsOn(true);
  // Covers both toggles: neither the refused paid pack nor the free one counted as a selection.
  EXPECT_EQ(selections, 0);
  gameplay::RunServices::adLock = nullptr;
  // The hook refers to a local variable of this test, so it must not stay set after the test
  // returns.
  gameplay::RunServices::openNotEnoughCoinsPopup = nullptr;
}

TEST(ShieldCounterTest, EachSpentShieldBurstsAndTheBurstFadesAway) {
  runtest::RunHarness run;
  run.AddLevel("flat", {"S####E"});
  ASSERT_TRUE(run.LoadStage("flat"));
  auto* counter = engine::SceneManager::FindObjectOfType<gameplay::ShieldCounter>(false);
  ASSERT_NE(counter, nullptr);
  const size_t before = counter->gameObject()->children().size();
  // Raised by hand, so the counter is tested without a collision that spends a shield.
  run.game().onShieldUsed.Raise();
  ASSERT_EQ(counter->gameObject()->children().size(), before + 1);
  auto* burst = counter->gameObject()->children().front()->GetComponent<gameplay::ShieldBreak>();
  ASSERT_NE(burst, nullptr);  // the first child: drawn behind the others
  EXPECT_EQ(burst->rb2dList.size(), 5u);
  run.engine().StepFrames(10);
  // The pieces fly apart under their own bodies; a velocity still at zero would mean that the
  // burst never got its push.
  EXPECT_NE(burst->rb2dList[0]->velocity, (engine::Vector2{0, 0}));
  run.engine().StepFrames(120);  // 50 fading steps of at least 0.01 s each
  // The burst has to remove itself, or each spent shield would leave a child behind. Its pointer
  // is no longer valid here.
  EXPECT_EQ(counter->gameObject()->children().size(), before);
}

// The pop is announced by a static event during the intro, so the subscription is made before the
// stage is loaded.
TEST(StartMachineTest, ThePropsAnimationPopsTheBubble) {
  runtest::RunHarness run;
  int pops = 0;
  engine::Subscription s =
      gameplay::StartMachineAnimationController::onFortyogas().Subscribe([&] { ++pops; });
  run.AddLevel("flat", {"S####E"});
  ASSERT_TRUE(run.LoadStage("flat"));
  run.engine().StepFrames(60);
  // Exactly one pop within the first 60 frames: the animation must neither miss its event nor
  // raise it again.
  EXPECT_EQ(pops, 1);
  ASSERT_TRUE(run.game().startMachine->startMachine);
  EXPECT_FLOAT_EQ(run.game().startMachine->DropAnimationTime(), 0.8f);
}

}  // namespace
