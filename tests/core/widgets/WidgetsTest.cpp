// The scrolling, focus, display and visibility widgets, each on the cases that decide it.
#include <gtest/gtest.h>

#include <fstream>

#include "core/logging/DebugMode.h"
#include "core/widgets/ConditionalObject.h"
#include "core/widgets/CreditsController.h"
#include "core/widgets/DifficultyArrow.h"
#include "core/widgets/GridSnap.h"
#include "core/widgets/ProgressBar.h"
#include "core/widgets/ScaleAnim.h"
#include "core/widgets/ScrollGradients.h"
#include "core/widgets/ScrollRectSnap.h"
#include "core/widgets/SelectedAnimation.h"
#include "core/widgets/SetActiveIfDaily.h"
#include "core/widgets/SplashController.h"
#include "core/widgets/ToggleButton.h"
#include "engine/AppPaths.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "platform/PlatformChecker.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

// Gives each test a fresh engine that draws nothing, with one canvas. engine_ is a member, so it
// exists before SetUp creates the canvas and is destroyed after TearDown has run.
class WidgetsTest : public ::testing::Test {
 protected:
  void SetUp() override { canvas_ = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>(); }
  // The platform setting and the checker's state are static and outlive the fixture, so they are
  // put back here. Otherwise a test that forces a platform would decide it for the tests after it.
  void TearDown() override {
    engine::Settings::DeleteKey("PlatformType");
    platform::PlatformChecker::Reset();
  }

  // A scroll view of `view` showing content of `content`, both anchored at the lower left.
  engine::ScrollRect* ScrollView(engine::Vector2 view, engine::Vector2 content) {
    auto* v = engine::RectTransform::Create("View", canvas_->gameObject());
    v->SetAnchors({0, 0}, {0, 0});
    v->SetPivot({0, 0});
    v->SetSizeDelta(view);
    auto* c = engine::RectTransform::Create("Content", v->gameObject());
    // The content hangs from the upper left corner of the view, anchor and pivot both (0, 1),
    // while the view itself is pinned at (0, 0).
    c->SetAnchors({0, 1}, {0, 1});
    c->SetPivot({0, 1});
    c->SetSizeDelta(content);
    auto* scroll = v->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = c;
    // Lays out at once, so that a caller can set positions and velocities before the first frame
    // has run.
    canvas_->Layout();
    return scroll;
  }

  engine::Engine engine_{engine::EngineOptions{.render = false}};
  engine::Canvas* canvas_ = nullptr;
};

TEST_F(WidgetsTest, SnapPagerPagesAndTheFlickRule) {
  // Content of 2000 in a view of 400 leaves 1600 to scroll. Five pages are then 400 apart, which
  // is 400 / 1600 = 0.25 in normalized position, the spacing of the points checked below.
  auto* scroll = ScrollView({400, 200}, {2000, 200});
  scroll->vertical = false;
  auto* snap = scroll->gameObject()->AddComponent<core::ScrollRectSnap>();
  snap->screens = 5;
  snap->scrollSpeed = 1e6f;  // every drag end snaps
  snap->inertiaCutoffMagnitude = 100;
  // The points are worked out during this step, so screens has to be set before it.
  engine_.Step();
  EXPECT_EQ(snap->points, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
  struct Case {
    float velocity;
    int page;
  };
  // Each case starts on page 2, at 0.5. A velocity of -500 is over the cutoff of 100 and goes one
  // page on, to 3; 500 goes one page back, to 1; 0.5 is under the cutoff, so the nearest page, 2,
  // wins.
  for (const Case c : {Case{-500, 3}, Case{500, 1}, Case{0.5f, 2}}) {
    SCOPED_TRACE(c.velocity);
    scroll->SetHorizontalNormalizedPosition(0.5f);
    // Set again for each case, because all three share one widget and the drag before has changed
    // its state.
    snap->dragInit = true;
    snap->DragBegin();
    scroll->SetVelocity({c.velocity, 0});
    snap->DragEnd();
    EXPECT_EQ(snap->target, c.page);
    EXPECT_FLOAT_EQ(snap->snapSpeed, 0.1f) << "a snap after a drag end takes 0.1 s";
  }
  // Coasting at 20 units a second snaps in 0.05 s.
  snap->LerpH = snap->autoScrolling = snap->scrolling = false;
  // Puts the widget by hand in the state of a scroll under way with no finger on it, which is the
  // state that OnScrolling judges.
  snap->scrollStarted = true;
  // The limit drops from 1e6 to 30, and the coasting speed of 20 lies below it, so the snap
  // begins. Its time is 1 / 20 = 0.05 s, not the fixed 0.1 s of a drag end.
  snap->scrollSpeed = 30;
  scroll->SetVelocity({20, 0});
  snap->OnScrolling();
  EXPECT_FLOAT_EQ(snap->snapSpeed, 0.05f);
  // The snap lands on its page and says so once.
  int ended = -1;
  // ended starts at -1, which is no page, so an event that fails to come also fails the comparison
  // below.
  auto sub = snap->EndScrollingEvent.Subscribe([&](int page) { ended = page; });
  // Ten frames are about 0.17 s, well past the 0.05 s that the snap takes.
  engine_.StepFrames(10);
  EXPECT_EQ(ended, snap->target);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), snap->points[snap->target], 0.002);
}

TEST_F(WidgetsTest, SnapPagerWithFewerThanTwoPagesHasOnePageAtTheStart) {
  // The log switch is written to the data folder: a private one.
  testsupport::TempFolder data;
  // The folder and the log switch are both static, so their values are kept here and put back at
  // the end of the test.
  const auto savedData = engine::AppPaths::DataFolder();
  engine::AppPaths::SetDataFolder(data.path());
  const bool logging = Ulvat::DebugMode::activeLog();
  Ulvat::DebugMode::SetIsLog(true);
  // With one page, spacing the points by 1 / (screens - 1) would divide by zero, and with none it
  // would be negative. Both counts must come out as the single point 0.
  for (int screens : {1, 0}) {
    SCOPED_TRACE(screens);
    auto* scroll = ScrollView({400, 200}, {800, 200});
    auto* snap = scroll->gameObject()->AddComponent<core::ScrollRectSnap>();
    snap->screens = screens;
    // Made before the step in which the pager starts, so its line is caught. The pager of the
    // first pass is still alive in the second, so a count of one also shows that it does not
    // repeat its line.
    testsupport::LogCapture log;
    engine_.Step();
    EXPECT_EQ(log.size(), 1u) << "one line says the pager has one page";
    EXPECT_TRUE(log.Contains(std::to_string(screens) + " page(s), so one page at the start"));
    EXPECT_EQ(snap->points, std::vector<float>{0});
    // A whole drag with no second page to go to must leave the target at 0 and the position a real
    // number.
    snap->DragBegin();
    snap->DragEnd();
    engine_.StepFrames(3);
    EXPECT_EQ(snap->target, 0);
    EXPECT_FALSE(std::isnan(scroll->horizontalNormalizedPosition()));
  }
  // The switch goes back while the private folder is still in use, because setting it writes to
  // the data folder. With these two lines swapped, the write would land in the real one.
  Ulvat::DebugMode::SetIsLog(logging);
  engine::AppPaths::SetDataFolder(savedData);
}

TEST(GridSnapTest, TheCellAtRestRoundsHalfToEven) {
  struct Case {
    float steps;
    int index;
  };
  // The cell is 120 wide. 2.5 cells (300) and 3.5 cells (420) lie exactly halfway and go to the
  // even neighbour, 2 and 4; -2.5 goes to -2 for the same reason. 1.4 and 1.6 are not ties and
  // round as usual.
  for (const Case c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{-2.5f, -2}, Case{1.4f, 1}, Case{1.6f, 2}})
    EXPECT_EQ(core::gridsnap::CentreIndex(c.steps * 120, 120), c.index) << c.steps;
  // A cell of no size gives index 0 instead of a division by zero.
  EXPECT_EQ(core::gridsnap::CentreIndex(50, 0), 0);
}

TEST_F(WidgetsTest, OnlyOneFocusPulseRunsAtATime) {
  // The platform is forced before the widgets are made, and the checker is reset so that it takes
  // up the new setting. TearDown undoes both.
  engine::Settings::SetString("PlatformType", "ANDROID_TV");
  platform::PlatformChecker::Reset();
  // Each control gets a child called Face, so that there is something to move under Root when the
  // pulse begins and back when it ends.
  auto make = [&](const char* name) {
    auto* rt = engine::RectTransform::Create(name, canvas_->gameObject());
    engine::RectTransform::Create("Face", rt->gameObject());
    return rt->gameObject()->AddComponent<core::SelectedAnimation>();
  };
  auto* a = make("A");
  auto* b = make("B");
  a->Activated();
  engine_.StepFrames(2);
  EXPECT_TRUE(a->selected);
  auto* faceA = a->root()->FindChild("Face");
  ASSERT_NE(faceA, nullptr) << "the face moved under Root";
  EXPECT_TRUE(a->root()->FindChild("Blob")->activeSelf()) << "the ring shows, on top";
  EXPECT_EQ(a->root()->children().back()->name(), "Blob");
  // Something put on the control while it pulses (the stage select's marker) stays on top.
  engine::RectTransform::Create("Marker", a->gameObject());
  // A is not deactivated first: activating B must end A's pulse by itself. A's face returns to the
  // control at that moment and must go below the marker, which has to remain the last child.
  b->Activated();
  engine_.StepFrames(2);
  EXPECT_EQ(a->gameObject()->children().back()->name(), "Marker");
  EXPECT_FALSE(a->selected);
  EXPECT_TRUE(b->selected);
  EXPECT_EQ(core::SelectedAnimation::Current(), b);
  EXPECT_TRUE(a->root()->children().empty()) << "A's face went back";
  // The ring was found under Root while A pulsed. Now it is looked up on the control itself, back
  // in its place and hidden.
  EXPECT_FALSE(a->gameObject()->FindChild("Blob")->activeSelf());
  // The scale has to be exactly 1 again, or a control that lost the focus in mid-pulse would keep
  // a slightly wrong size.
  EXPECT_EQ(a->root()->transform().localScale(), (engine::Vector2{1, 1}));
  engine_.StepFrames(30);
  EXPECT_GT(b->root()->transform().localScale().x, 1.0f) << "pulsing";
  // B is the current pulse, so ending it leaves none. Current() must then be null and not go on
  // pointing at B.
  b->Deactivated();
  EXPECT_EQ(core::SelectedAnimation::Current(), nullptr);
}

// The pulse's curve is a resource a build may package: without it the widget keeps its own and
// says nothing (the desktop packages none); with it the packaged curve is the pulse.
TEST_F(WidgetsTest, TheFocusPulseCurveIsPackagedOnlyWhereWanted) {
  // No frame is stepped after this, so the curve has to be settled by the time AddComponent
  // returns.
  auto make = [&] {
    auto* rt = engine::RectTransform::Create("Pulse", canvas_->gameObject());
    return rt->gameObject()->AddComponent<core::SelectedAnimation>();
  };
  engine::Resources::ClearCache();  // a missing resource is reported once per cache
  testsupport::LogCapture log;
  // 0.06 is the widget's own value in the middle of the pulse. The packaged curve below has 0.2
  // there, so the two cannot be confused.
  EXPECT_FLOAT_EQ(make()->curve.Evaluate(0.5f), 0.06f);
  EXPECT_EQ(log.size(), 0u) << (log.size() ? log.entries()[0].text : "");
  const auto file = engine::AppPaths::AssetRoots().front() /
                    (std::string(core::SelectedAnimation::curveResource) + ".json");
  // The stream is a temporary and closes at the end of the statement, so the file is complete
  // before it is loaded.
  std::ofstream(file) << R"({"keys": [[0, 0], [0.5, 0.2], [1, 0]], "linear": true})";
  // The lookup above found nothing. Clearing the cache makes the next one look at the disk again.
  engine::Resources::ClearCache();
  EXPECT_FLOAT_EQ(make()->curve.Evaluate(0.5f), 0.2f);
  // The file was put into a real asset root, not a private folder. Left there or in the cache, it
  // would change the pulse for later tests.
  std::filesystem::remove(file);
  engine::Resources::ClearCache();
}

TEST_F(WidgetsTest, TheFocusPulseLeavesEveryChildWhereItWas) {
  // A round icon button: one child stretched with uneven margins, and a label beside it.
  auto* button = engine::RectTransform::Create("Button", canvas_->gameObject());
  button->SetSizeDelta({120, 120});
  button->SetAnchoredPosition({300, 200});
  auto* icon = engine::RectTransform::Create("Icon", button->gameObject());
  icon->Stretch();
  // The margins are 26 left, 32 below, 26 right and 20 above. In a button of 120 that leaves a
  // square of 68 that sits off centre, so a move that recentres the icon or loses an offset shows
  // up.
  icon->SetOffsets({26, 32}, {-26, -20});
  auto* pulse = button->gameObject()->AddComponent<core::SelectedAnimation>();
  // The label is added after the pulse component, so the component has to gather the children when
  // it is activated, not when it is created.
  auto* label = engine::RectTransform::Create("Label", button->gameObject());
  label->SetAnchors({0.5f, 0}, {0.5f, 0});
  label->SetSizeDelta({200, 40});
  // Compares world rectangles, because a change of parent may rewrite the local values while the
  // picture on screen has to hold still.
  auto rectOf = [](engine::RectTransform* rt) { return rt->worldRect(); };
  const engine::Rect iconBefore = rectOf(icon), labelBefore = rectOf(label);
  auto expectSame = [](engine::Rect a, engine::Rect b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 0.01f) << what;
    EXPECT_NEAR(a.y, b.y, 0.01f) << what;
    EXPECT_NEAR(a.width, b.width, 0.01f) << what;
    EXPECT_NEAR(a.height, b.height, 0.01f) << what;
  };
  pulse->Activated();
  engine_.StepFrames(2);
  // Makes sure the icon really moved; without this the comparisons below would also pass if
  // nothing had happened.
  ASSERT_EQ(icon->gameObject()->parent(), pulse->root());
  expectSame(rectOf(icon), iconBefore, "the icon under Root");
  expectSame(rectOf(label), labelBefore, "the label under Root");
  pulse->Deactivated();
  // No frame is stepped after Deactivated, so the children must be back by the time it returns.
  ASSERT_EQ(icon->gameObject()->parent(), button->gameObject());
  expectSame(rectOf(icon), iconBefore, "the icon back");
  expectSame(rectOf(label), labelBefore, "the label back");
}

TEST_F(WidgetsTest, CreditsRunToTheBottomStartAgainAndResumeWhereTheFingerLeft) {
  auto* scroll = ScrollView({400, 400}, {400, 4000});
  scroll->horizontal = false;
  auto* credits = scroll->gameObject()->AddComponent<core::CreditsController>();
  credits->scroll = scroll;
  credits->speed = 12;
  engine_.Step();
  double restartedAt = -1;
  const double start = engine::Time::fixedTime();
  // The limit of 780 frames, 13 s, ends the loop if the credits never restart; restartedAt then
  // stays at -1 and the check below fails.
  for (int i = 0; i < 60 * 13 && restartedAt < 0; ++i) {
    const double before = credits->startTime;
    engine_.Step();
    // A restart is recognised by a new startTime, the moment from which the run is measured.
    if (credits->startTime != before) restartedAt = engine::Time::fixedTime() - start;
  }
  // 11.88 s is 99 % of the 12 s run: the restart comes just short of the full time.
  EXPECT_NEAR(restartedAt, 11.88, 0.05);
  // A drag holds the run; the run goes on from the dragged place.
  engine_.StepFrames(60);
  credits->OnDragBegin();
  scroll->SetVerticalNormalizedPosition(0.5f);
  // While the drag lasts, these 120 frames must not move the content at all.
  engine_.StepFrames(120);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
  credits->OnDragEnd();
  engine_.StepFrames(60);  // 1.2 s of 12
  // The run moves on by a twelfth of the way, from 0.5 to about 0.417. The 120 frames under the
  // finger must not count: they would take off another sixth.
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5 - 1.0 / 12, 0.01);
}

TEST_F(WidgetsTest, AMultiStateToggleCyclesOnlyWhileItCanBeUsed) {
  auto* o = engine::GameObject::Create("Toggle");
  auto* toggle = o->AddComponent<core::ToggleButton>();
  toggle->numberOfStates = 3;
  std::vector<engine::GameObject*> shown;
  for (int i = 0; i < 3; ++i) {
    auto* g = engine::GameObject::Create("State" + std::to_string(i), o);
    shown.push_back(g);
    // A state is a list of objects shown together; here each list holds one.
    toggle->states.push_back({g});
  }
  auto* off = engine::GameObject::Create("Off", o);
  toggle->deactivated = {off};
  engine_.Step();
  std::vector<int> raised;
  auto sub = toggle->onToggle.Subscribe([&](int s) { raised.push_back(s); });
  // Starting from state 0, three presses give 1, 2 and then 0 again, so the last one wraps round.
  for (int i = 0; i < 3; ++i) toggle->Toggle();
  EXPECT_EQ(raised, (std::vector<int>{1, 2, 0}));
  EXPECT_TRUE(shown[0]->activeSelf());
  EXPECT_FALSE(shown[1]->activeSelf());
  // Switching the toggle off hides the object of the current state and shows the deactivated one.
  // The press that follows must raise nothing.
  toggle->SetInteractable(false);
  toggle->Toggle();
  EXPECT_EQ(raised.size(), 3u);
  EXPECT_FALSE(shown[0]->activeSelf());
  EXPECT_TRUE(off->activeSelf());
  // State 0 comes back without a press, so the state is kept while the toggle is off.
  toggle->SetInteractable(true);
  EXPECT_TRUE(shown[0]->activeSelf());
  EXPECT_FALSE(off->activeSelf());
}

TEST_F(WidgetsTest, TheProgressBarLightsStarsOnceAsTheFillReachesThem) {
  auto* bar = engine::GameObject::Create("Bar")->AddComponent<core::ProgressBar>();
  bar->progressText = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
  bar->progressSlider = engine::GameObject::Create("Bar")->AddComponent<engine::Slider>();
  auto* fill = engine::RectTransform::Create("Fill", bar->progressSlider->gameObject());
  auto* fillLook = fill->gameObject()->AddComponent<engine::Image>();
  // A colour of its own, so that the checks below can tell it from the unlit colour and see that
  // it is restored exactly.
  fillLook->color = {1, 0.79f, 0.24f, 1};
  bar->progressSlider->fillRect = fill;
  for (int i = 0; i < 2; ++i) {
    bar->starSliders.emplace_back(engine::GameObject::Create("Star")->AddComponent<engine::Slider>());
    auto* lit = engine::GameObject::Create("Lit");
    // Unlit at the start, so a star that is on later was lit by the bar.
    lit->SetActive(false);
    bar->starFullImages.emplace_back(lit);
  }
  // Star 0 stands at 0 and star 1 at 50 of 100. The fills used below, 0, 60 and 70, therefore
  // reach the first star at once and the second at 60.
  bar->SetStarValue(0, 0, 100);
  bar->SetStarValue(1, 50, 100);
  std::vector<int> lit;
  auto sub = bar->onLightUpStarsEvent.Subscribe([&](int i) { lit.push_back(i); });
  // A total of 0 must give an empty bar, not the result of 0 / 0.
  bar->SetTotalPointsProgresss(0, 0, true);
  EXPECT_EQ(bar->progressText->text(), "0/0");
  EXPECT_FLOAT_EQ(bar->progressSlider->normalizedValue(), 0);
  EXPECT_EQ(lit, std::vector<int>{0}) << "a star at 0 is lit even on an empty bar";
  // 60 passes the star at 50 and raises its event. 70 is past it as well but raises nothing more,
  // since both stars are already lit.
  bar->SetTotalPointsProgresss(60, 100, true);
  bar->SetTotalPointsProgresss(70, 100, true);
  EXPECT_EQ(lit, (std::vector<int>{0, 1}));
  EXPECT_TRUE(bar->starFullImages[1]->activeSelf());
  EXPECT_EQ(fillLook->color, (engine::Color{1, 0.79f, 0.24f, 1}));
  // A bar that lights nothing (a failed run) passes its stars in the unlit colour.
  bar->SetTotalPointsProgresss(70, 100, false);
  EXPECT_FALSE(bar->starFullImages[1]->activeSelf());
  EXPECT_EQ(fillLook->color, bar->unlitFillColor);
  // Lighting again has to bring back the fill's first colour, so the bar must have kept it before
  // painting the unlit one.
  bar->SetTotalPointsProgresss(70, 100, true);
  EXPECT_EQ(fillLook->color, (engine::Color{1, 0.79f, 0.24f, 1}));
}

// A condition with a fixed answer.
class Fixed : public core::AdditionalCondition {
 public:
  // Read at each call, so it can be set after the component has been added.
  bool answer = false;
  bool IsConditionFulfilled() override { return answer; }
};

TEST_F(WidgetsTest, ConditionalObjectsDecideByPlatformThenByTheirConditions) {
  using P = platform::PlatformTypes;
  using A = core::AdditionalCondition::ActionType;
  struct Case {
    const char* name;
    std::vector<P> enabled, disabled;
    std::vector<std::pair<bool, A>> conditions;  // answer, action when true (false: Nothing)
    // Empty means that neither the lists nor the conditions decide anything, which differs from a
    // decision to hide.
    std::optional<bool> decision;
  };
  // Being on both lists hides. A condition that acts overrides the lists, and of several the last
  // one counts: Enable followed by Disable gives false. A condition whose action is Nothing leaves
  // the result as it was.
  const std::vector<Case> cases = {
      {"both lists", {P::ANDROID}, {P::ANDROID}, {}, false},
      {"enabled list", {P::ANDROID}, {}, {}, true},
      {"no list hit, nothing to do", {P::IOS}, {P::EDITOR}, {{true, A::Nothing}}, std::nullopt},
      {"a later condition wins", {}, {}, {{true, A::Enable}, {true, A::Disable}}, false},
      {"a condition over the list", {P::ANDROID}, {}, {{true, A::Disable}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* o = engine::GameObject::Create(c.name);
    // The object stays inactive while it is set up, so that its component does not start with half
    // of its fields filled in.
    o->SetActive(false);
    auto* object = o->AddComponent<core::ConditionalObject>();
    // Turns off the widget's own check, so nothing changes the object until Check is called below.
    object->checkAt = core::ConditionalObject::CheckAtType::DontCheck;
    object->alwaysEnabledPlatforms = c.enabled;
    object->alwaysDisabledPlatforms = c.disabled;
    object->checkForAdditionalConditions = true;
    for (const auto& [answer, action] : c.conditions) {
      auto* f = o->AddComponent<Fixed>();
      f->answer = answer;
      f->actionWhenTrue = action;
    }
    o->SetActive(true);
    EXPECT_EQ(object->Decide(P::ANDROID), c.decision);
    object->Check();  // the desktop plays a phone: ANDROID
    // The object was made active just before, so an empty decision has to leave it active: hence
    // true as the fallback.
    EXPECT_EQ(o->activeSelf(), c.decision.value_or(true)) << "no decision leaves it as it was";
  }
}

TEST_F(WidgetsTest, RunKindVisibilityFollowsTheRunAndLetsGoWhenItGoes) {
  engine::Event<> initialized;
  bool daily = false;
  // The hooks are static and capture locals of this test by reference. They are cleared at the
  // end, because a later call would reach variables that are gone.
  core::SetActiveIfDaily::subscribeRunInitialized = [&](std::function<void()> h) {
    return initialized.Subscribe(std::move(h));
  };
  core::SetActiveIfDaily::isDailyChallengeRun = [&] { return daily; };
  auto* o = engine::GameObject::Create("OnlyInStages");
  o->AddComponent<core::SetActiveIfDaily>()->active = false;
  daily = true;
  // The run is daily and the widget asks for active = false, so the object hides. In a stage run
  // the two agree, and it shows.
  initialized.Raise();
  EXPECT_FALSE(o->activeSelf()) << "hidden in a daily run";
  o->SetActive(true);  // enabled again: one more handler
  daily = false;
  initialized.Raise();
  EXPECT_TRUE(o->activeSelf()) << "shown in a stage run";
  EXPECT_EQ(initialized.size(), 2u);
  engine::GameObject::DestroyImmediate(o);
  EXPECT_EQ(initialized.size(), 0u) << "its handlers went with it";
  // With no handlers left this calls nothing. One left behind would run on the destroyed object.
  initialized.Raise();
  core::SetActiveIfDaily::subscribeRunInitialized = nullptr;
  core::SetActiveIfDaily::isDailyChallengeRun = nullptr;
}

TEST_F(WidgetsTest, EdgeFadesPickTheirGradientByTheScrollPositionAndFadeTheCorners) {
  auto* view = engine::RectTransform::Create("View", canvas_->gameObject())->gameObject();
  auto* gradients = view->AddComponent<core::ScrollViewGradient>();
  // Each constant gradient has its own alpha, 0 for left, 0.5 for move and 1 for right, so the
  // alpha of a corner tells which one was picked.
  const auto clear = core::ColorGradient::Constant({1, 1, 1, 0});
  const auto half = core::ColorGradient::Constant({1, 1, 1, 0.5f});
  const auto full = core::ColorGradient::Constant({1, 1, 1, 1});
  gradients->gradientHorizontalDisabled = full;
  gradients->gradientHorizontalLeft = clear;
  gradients->gradientHorizontalMove = half;
  gradients->gradientHorizontalRight = full;
  // The vertical gradients are fully opaque, so any fade in the result comes from the horizontal
  // ones.
  gradients->gradientVerticalDisabled = gradients->gradientVerticalMove = full;
  gradients->isHorizontalEnabled = true;
  auto* item = engine::RectTransform::Create("Item", view)->gameObject();
  item->AddComponent<engine::Image>();
  item->AddComponent<core::UIGradient>();
  engine_.Step();
  struct Case {
    float x;
    float alpha;
  };
  // The limits 0.01 and 0.99 still count as the middle. Below the first the left gradient applies,
  // above the second the right one.
  for (const Case c :
       {Case{0.005f, 0}, Case{0.01f, 0.5f}, Case{0.5f, 0.5f}, Case{0.99f, 0.5f}, Case{0.995f, 1}}) {
    SCOPED_TRACE(c.x);
    gradients->OnScrollViewValueChanged({c.x, 0.5f});
    auto* base = item->GetComponent<core::BaseGradient>();
    ASSERT_NE(base, nullptr);
    // The corners start with alpha 1, so after the fade their alpha is that of the gradient. The
    // other channels differ from one another and from white, which would show a colour that was
    // replaced.
    std::vector<engine::Vertex> corners(4, engine::Vertex{{0, 0}, {0.2f, 0.4f, 0.6f, 1}, {0, 0}});
    base->ModifyMesh(corners);
    EXPECT_NEAR(corners[0].color.a, c.alpha, 0.003);
    EXPECT_FLOAT_EQ(corners[0].color.g, 0.4f) << "the corner keeps its own colour";
  }
  // Switched off once, an item's fade stays off.
  item->SetActive(false);
  item->SetActive(true);
  EXPECT_EQ(item->GetComponent<core::UIGradient>()->graphicList.size(), 0u);
}

TEST_F(WidgetsTest, TheLaneLabelSwapsSoftlyOnlyWhenItChangedJustBefore) {
  auto* o = engine::GameObject::Create("Arrow");
  auto* arrow = o->AddComponent<core::DifficultyArrow>();
  arrow->difficultyText = engine::GameObject::Create("Text", o)->AddComponent<engine::Text>();
  arrow->animationTime = 1;
  engine_.StepFrames(90);  // 1.5 s: longer ago than animationTime
  // The last change is 1.5 s ago, more than animationTime, so the text is swapped at once.
  arrow->ShowDifficulty("Easy", {0, 1, 0, 1});
  engine_.StepFrames(2);
  EXPECT_EQ(arrow->difficultyText->text(), "Easy") << "an instant swap";
  // Only two frames after the change to Easy, well within the 1 s of animationTime, so this one
  // takes the soft way.
  arrow->ShowDifficulty("Hard", {1, 0, 0, 1});
  engine_.StepFrames(12);
  EXPECT_EQ(arrow->difficultyText->text(), "Easy") << "a soft swap waits 0.3 s";
  // 12 frames are 0.2 s, still before the swap at 0.3 s. With these ten it is 22 frames, about
  // 0.37 s, and the new text and colour are in place.
  engine_.StepFrames(10);
  EXPECT_EQ(arrow->difficultyText->text(), "Hard");
  EXPECT_EQ(arrow->difficultyText->color, (engine::Color{1, 0, 0, 1}));
}

TEST_F(WidgetsTest, ThePulsingScaleTurnsAtItsLimits) {
  auto* o = engine::GameObject::Create("Pulse");
  auto* pulse = o->AddComponent<core::ScaleAnim>();
  pulse->min = 0.9f;
  pulse->max = 1.1f;
  pulse->speed = {0.01f, 0.01f};
  float lowest = 10, highest = 0;
  // A step of 0.01 crosses the 0.2 between the limits in about 20 frames, so 200 frames turn
  // several times at each end.
  for (int i = 0; i < 200; ++i) {
    engine_.Step();
    lowest = std::min(lowest, o->transform().localScale().x);
    highest = std::max(highest, o->transform().localScale().x);
  }
  // The scale may pass a limit by one step before it turns, so 0.89 and 1.11 are expected; the
  // tolerance also admits a turn exactly at 0.9 or 1.1.
  EXPECT_NEAR(lowest, 0.89f, 0.011f);
  EXPECT_NEAR(highest, 1.11f, 0.011f);
  EXPECT_STREQ(core::Version::SaveDataVersion, "1");
}

}  // namespace

namespace {

TEST(SplashControllerTest, TheEndOfItsAnimationHandsOverTheMainPicture) {
  engine::Engine engine{engine::EngineOptions{.render = false}};
  auto* o = engine::GameObject::Create("Splash");
  auto* splash = o->AddComponent<core::SplashController>();
  splash->EndSplasAnimationEvent();  // nobody listens yet: the empty handler takes it
  splash->main = engine::GameObject::Create("Main", o)->AddComponent<engine::Image>();
  engine::Graphic* handed = nullptr;
  splash->endAnimationEvent = [&](engine::Graphic* g) { handed = g; };
  // The message finds the method by its name as text, so the spelling here and in the class must
  // stay the same. Renaming one alone would break the animation's event without a compile error.
  o->SendMessage("EndSplasAnimationEvent", std::string());  // as the animation's event sends it
  EXPECT_EQ(handed, splash->main.get());
}

}  // namespace
