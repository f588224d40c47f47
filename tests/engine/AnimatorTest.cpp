/*
 * Runs a small state machine, parsed from the JSON below, on a real object and checks which state
 * it reports, how far along it is, which events it sends and what it writes to the object's alpha.
 * Time moves in two ways: Advance gives the animator an exact number of seconds, while Step and
 * StepFrames run whole engine frames of 1/60 s, which also drive waiting tasks. The fixture's
 * tests each start from a fresh engine, object and controller. The last test makes its own engine,
 * loads a stored controller by name and feeds the parser broken documents.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/LogCapture.h"

namespace {

using Json = nlohmann::ordered_json;

// Two states and their parameters: "Idle" (1 s) and "Pop" (2 s, fades a group in), "Spin"
// (looping, 0.5 s, two events per pass), "End" (0.5 s, an event at its end).
const char* kMachine = R"({
  "parameters": [{"name": "Open", "type": "Bool"}, {"name": "go", "type": "Trigger"},
                 {"name": "speed", "type": "Float", "default": 0.5}],
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "length": 1, "tracks": [{"property": "alpha", "keys": [[0, 0]]}]},
    {"name": "Pop", "length": 2, "tracks": [{"property": "alpha", "keys": [[0, 1]]}]},
    {"name": "Spin", "length": 0.5, "loop": true,
     "events": [{"time": 0, "function": "Tick", "parameter": "start"}, {"time": 0.25, "function": "Tick", "parameter": "half"}]},
    {"name": "End", "length": 0.5, "events": [{"time": 0.5, "function": "Done"}]}
  ],
  "transitions": [
    {"from": "Idle", "to": "Pop", "duration": 0.5, "conditions": [{"parameter": "Open", "mode": "If"}]},
    {"from": "Any", "to": "Spin", "conditions": [{"parameter": "go", "mode": "If"}]},
    {"from": "Pop", "to": "End", "exitTime": 0.5, "conditions": [{"parameter": "speed", "mode": "Greater", "threshold": 1}]}
  ]
})";

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    object_ = engine::GameObject::Create("panel");
    group_ = object_->AddComponent<engine::CanvasGroup>();
    animator_ = object_->AddComponent<engine::Animator>();
    std::string error;
    auto controller = engine::AnimatorController::FromJson(Json::parse(kMachine), "test", &error);
    // A fatal failure here makes gtest skip the test body, so no test runs on an animator without
    // its controller.
    ASSERT_TRUE(controller) << error;
    animator_->SetController(controller);
  }
  engine::Engine engine_{engine::EngineOptions{.render = false}};
  engine::GameObject* object_ = nullptr;
  engine::CanvasGroup* group_ = nullptr;
  engine::Animator* animator_ = nullptr;
};

TEST_F(AnimatorTest, ACrossFadeReportsTheOldStateUntilItEndsAndBlendsTheTracks) {
  animator_->Advance(0.5f);
  animator_->CrossFade("Pop", 0.25f);  // a quarter of Idle's 1 s
  animator_->Advance(0.125f);
  EXPECT_TRUE(animator_->IsInTransition());
  EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo().IsName("Idle"));
  // Idle goes on running under the fade: 0.5 s + 0.125 s of its 1 s is 0.625. Pop has run the same
  // 0.125 s, but of 2 s, so it stands at 0.0625.
  EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo().normalizedTime, 0.625f);
  EXPECT_TRUE(animator_->GetNextAnimatorStateInfo().IsName("Pop"));
  EXPECT_FLOAT_EQ(animator_->GetNextAnimatorStateInfo().normalizedTime, 0.0625f);
  // Idle's track holds 0 and Pop's holds 1; at 0.125 s of a 0.25 s fade each has half the weight,
  // which gives 0.5.
  EXPECT_FLOAT_EQ(group_->alpha, 0.5f) << "half-way through the fade";
  animator_->Advance(0.125f);
  EXPECT_FALSE(animator_->IsInTransition());
  EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo().IsName("Pop"));
  // Pop keeps the time it ran during the fade: 0.25 s of 2 s, not a restart at 0.
  EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo().normalizedTime, 0.125f);
  EXPECT_FLOAT_EQ(group_->alpha, 1);

  // Here the fade and the offset are in seconds. Idle starts at 0.5 s and runs 0.25 s more, so
  // 0.75 of its 1 s; the 0.5 s fade is then only half done.
  animator_->CrossFadeInFixedTime("Idle", 0.5f, 0, 0.5f);
  animator_->Advance(0.25f);
  EXPECT_FLOAT_EQ(animator_->GetNextAnimatorStateInfo().normalizedTime, 0.75f) << "started half-way in";
  // Play in the middle of a fade drops the fade at once and starts the state from its beginning,
  // even though Pop was the state being left.
  animator_->Play("Pop");
  EXPECT_FALSE(animator_->IsInTransition());
  EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo().normalizedTime, 0);
}

// An alpha track writes to the first of a group, a graphic, a picture ... its object has; the
// animator looks that up again when the object's components change.
TEST_F(AnimatorTest, AnAlphaTrackFollowsTheComponentsItsObjectHasNow) {
  auto* image = object_->AddComponent<engine::Image>();
  animator_->Play("Pop");
  animator_->Advance(0.1f);
  EXPECT_FLOAT_EQ(group_->alpha, 1);
  // Set away from 1, so that the 1 read below can only come from the track. group_ dangles after
  // the next line and must not be used again in this test.
  image->color.a = 0.25f;
  engine::GameObject::DestroyImmediate(group_);
  animator_->Advance(0.1f);
  EXPECT_FLOAT_EQ(image->color.a, 1) << "the group gone, the graphic";
  // The new group is added after the image and still gets the track: the kind of component
  // decides, not the order of adding.
  auto* group = object_->AddComponent<engine::CanvasGroup>();
  group->alpha = 0.25f;
  image->color.a = 0.25f;
  animator_->Advance(0.1f);
  EXPECT_FLOAT_EQ(group->alpha, 1) << "a group added comes first";
  EXPECT_FLOAT_EQ(image->color.a, 0.25f);
}

TEST_F(AnimatorTest, ParametersDriveTransitionsAndATriggerIsUsedOnce) {
  engine_.StepFrames(3);
  EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo().IsName("Idle"));
  animator_->SetBool("Open", true);
  engine_.Step();
  EXPECT_TRUE(animator_->IsInTransition());
  // The fade lasts 0.5 s, or 30 frames, so 40 frames carry it past its end.
  engine_.StepFrames(40);
  EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo().IsName("Pop"));

  // The condition (2 is above the threshold of 1) holds from now on, but the exit time keeps Pop
  // until 1 s of its run. With the 40 frames above, the next 20 only bring it to about that point;
  // the 30 after them take it well past.
  animator_->SetFloat("speed", 2);  // waits for Pop's exit time (half of 2 s)
  engine_.StepFrames(20);
  EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo().IsName("Pop"));
  engine_.StepFrames(30);
  EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo().IsName("End"));

  // The transition to Spin starts from "Any", so it applies in End too, and without an exit time
  // one frame is enough.
  animator_->SetTrigger("go");
  engine_.Step();
  EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo().IsName("Spin"));
  engine_.StepFrames(5);
  EXPECT_LT(animator_->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f)
      << "the trigger did not fire twice";
}

TEST_F(AnimatorTest, EventsFireOncePerPassAndReachTheObjectsComponents) {
  std::vector<std::string> heard;
  auto sub =
      animator_->onAnimationEvent.Subscribe([&](const std::string& function, const std::string& parameter) {
        heard.push_back(function + ":" + parameter);
      });
  int messages = 0;
  // An event reaches listeners in two ways: through onAnimationEvent with its name and parameter,
  // and as a message named after its function.
  animator_->OnMessage("Done", [&](const std::any&) { ++messages; });

  animator_->Play("Spin");
  // 0.125 s has an exact binary form, so eight steps add up to 1 s without rounding. Spin's 0.5 s
  // pass gives events at 0, 0.25, 0.5, 0.75 and 1 s: five, the last one opening the third pass.
  for (int i = 0; i < 8; ++i) animator_->Advance(0.125f);  // exactly two passes and the start of a third
  EXPECT_EQ(heard,
            (std::vector<std::string>{"Tick:start", "Tick:half", "Tick:start", "Tick:half", "Tick:start"}));

  heard.clear();
  animator_->Play("End");
  animator_->Advance(0.3f);
  EXPECT_TRUE(heard.empty());
  // This step goes from 0.3 s to 0.6 s, past the end at 0.5 s; an event placed exactly at the end
  // must still fire. It has no parameter, hence the bare "Done:".
  animator_->Advance(0.3f);
  animator_->Advance(5);  // held past its end: no second call
  EXPECT_EQ(heard, (std::vector<std::string>{"Done:"}));
  EXPECT_EQ(messages, 1);
}

TEST_F(AnimatorTest, UnknownStatesAndParametersLogOnceAndChangeNothing) {
  testsupport::LogCapture log;
  animator_->Advance(0.25f);
  animator_->Play("Nowhere");
  animator_->Play("Nowhere");
  animator_->SetBool("Missing", true);
  animator_->SetTrigger("Open");  // a bool asked for as a trigger is the same kind; no complaint
  animator_->CrossFade("Nowhere", 0.1f);
  // Three requests for Nowhere, by Play and CrossFade alike, make one entry, and Missing makes the
  // other.
  EXPECT_EQ(log.size(), 2u);
  EXPECT_TRUE(log.Contains("no state Nowhere"));
  EXPECT_TRUE(log.Contains("no parameter Missing"));
  EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo().IsName("Idle"));
  EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo().normalizedTime, 0.25f);
}

// Turns the end of a wait into a flag the tests can read; the flag must be reset by hand before
// the waiter is used again.
class Waiter : public engine::Component {
 public:
  bool done = false;
  engine::Task Wait(engine::Ref<engine::Animator> a) {
    co_await engine::WaitForStateEnd(a);
    done = true;
  }
};

TEST_F(AnimatorTest, AWaitForTheStateEndEndsAlsoWithoutAStateMachine) {
  auto* waiter = engine::GameObject::Create("waiter")->AddComponent<Waiter>();
  waiter->StartTask(waiter->Wait(nullptr));
  // Checked without a frame in between: StartTask runs the coroutine straight away, and a null
  // animator lets it through to its end.
  EXPECT_TRUE(waiter->done) << "no state machine: no wait";

  waiter->done = false;
  animator_->Play("End");
  waiter->StartTask(waiter->Wait(animator_));
  engine_.StepFrames(29);  // 0.5 s at 60 frames a second
  EXPECT_FALSE(waiter->done);
  // The state ends at frame 30; two frames take the count to 31, leaving one for the task to
  // resume.
  engine_.StepFrames(2);
  EXPECT_TRUE(waiter->done);

  waiter->done = false;
  animator_->Play("End");
  waiter->StartTask(waiter->Wait(animator_));
  engine_.Step();
  // The waiter sits on an object of its own, so it outlives the animator it waits for and can
  // still resume.
  engine::GameObject::DestroyImmediate(object_);
  engine_.Step();
  EXPECT_TRUE(waiter->done) << "a state machine that goes away ends the wait";
}

TEST(AnimatorAssets, ThePanelMachineLoadsAndBadDocumentsAreRefusedWithAReason) {
  engine::Engine engine{engine::EngineOptions{.render = false}};
  auto* animator = engine::GameObject::Create("p")->AddComponent<engine::Animator>("animators/Panel");
  ASSERT_TRUE(animator->hasController());
  EXPECT_TRUE(animator->HasState(0, "Closed"));
  animator->SetBool("Open", true);
  engine.StepFrames(30);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Open"));
  animator->SetBool("Open", false);
  engine.StepFrames(30);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Closed"));

  struct Case {
    const char* json;
    const char* reason;
  };
  // Each document has one fault, paired with a piece of the reason it must give. Only that piece
  // is compared, so the wording around it may change.
  const Case cases[] = {
      {R"({"states": []})", "has no states"},
      {R"({"states": [{"name": "A", "length": 0}]})", "length above 0"},
      {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]})",
       "unknown state"},
      {R"({"states": [{"name": "A"}], "transitions": [{"to": "A", "conditions": [{"parameter": "x"}]}]})",
       "unknown parameter"},
      {R"({"states": [{"name": "A", "tracks": [{"property": "colour", "keys": [[0, 1]]}]}]})",
       "unknown property"},
      {R"({"states": [{"name": "A", "length": "long"}]})", "wrong type"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(engine::AnimatorController::FromJson(Json::parse(c.json), "bad", &error)) << c.json;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

}  // namespace
