/*
 * Checks when component callbacks, messages, scene loads and events happen, mostly by stepping an
 * engine that doesn't render and comparing a log with the expected order. Components write either
 * to the global g_calls, emptied before each fixture test, or to a log handed to them by pointer.
 * Destroy and scene loads take effect at the end of a frame, so a Step has to come between the
 * request and the check, while DestroyImmediate acts within the call. The later tests also compare
 * handler counts in the ObjectRegistry and heap allocations, which are measured only after some
 * warm-up frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ObjectRegistry.h"
#include "engine/SceneManager.h"
#include "support/AllocationCount.h"

namespace {

// One list for all recorders, so the order between different objects shows as well as the order
// within one. Entries read as tag, dot, callback, such as "a.Awake".
std::vector<std::string> g_calls;

class Recorder : public engine::Component {
 public:
  explicit Recorder(std::string tag) : tag_(std::move(tag)) {}

 protected:
  void Awake() override { g_calls.push_back(tag_ + ".Awake"); }
  void OnEnable() override { g_calls.push_back(tag_ + ".OnEnable"); }
  void Start() override { g_calls.push_back(tag_ + ".Start"); }
  void Update() override { g_calls.push_back(tag_ + ".Update"); }
  void LateUpdate() override { g_calls.push_back(tag_ + ".LateUpdate"); }
  void OnDisable() override { g_calls.push_back(tag_ + ".OnDisable"); }
  void OnDestroy() override { g_calls.push_back(tag_ + ".OnDestroy"); }

 private:
  std::string tag_;
};

class LifecycleTest : public ::testing::Test {
 protected:
  // The list is global and outlives each test, so what the one before left in it has to go.
  void SetUp() override { g_calls.clear(); }
  engine::Engine engine_{engine::EngineOptions{.render = false}};
};

TEST_F(LifecycleTest, CallsComeInTheDocumentedOrder) {
  auto* go = engine::GameObject::Create("a");
  // On an active object Awake and OnEnable run inside AddComponent, while Start waits for the
  // first frame.
  go->AddComponent<Recorder>("a");
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  g_calls.clear();
  engine_.Step();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate"}));
  g_calls.clear();
  // The Step while the object is off adds nothing to the list. After switching back on there is no
  // second Awake or Start, only OnEnable and then the frame's updates.
  go->SetActive(false);
  engine_.Step();
  go->SetActive(true);
  engine_.Step();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.OnDisable", "a.OnEnable", "a.Update", "a.LateUpdate"}));
  g_calls.clear();
  // Destroy only marks the object: it still gets Update and LateUpdate in the frame that follows,
  // and then OnDisable before OnDestroy.
  engine::GameObject::Destroy(go);
  EXPECT_TRUE(g_calls.empty()) << "destruction waits for the end of the frame";
  engine_.Step();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectsDeferAwakeAndChildrenFollowTheirParent) {
  auto* parent = engine::GameObject::Create("p");
  parent->SetActive(false);
  // The child's own switch is on, but its parent is off, so Awake is held back until the parent is
  // switched on.
  auto* child = engine::GameObject::Create("c", parent);
  child->AddComponent<Recorder>("c");
  EXPECT_TRUE(g_calls.empty());
  parent->SetActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  g_calls.clear();
  // Destroying the parent takes the child with it, and its callbacks have run by the time the call
  // returns, without a Step.
  engine::GameObject::DestroyImmediate(parent);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy"}));
}

TEST_F(LifecycleTest, DisablingAComponentSkipsItsUpdatesAndADestroyedOneLeavesAStaleRef) {
  auto* go = engine::GameObject::Create("a");
  auto* r = go->AddComponent<Recorder>("a");
  // A Ref notices that its object is gone and reads as null, whereas the raw pointer r dangles
  // after the destruction below and must not be used.
  engine::Ref<Recorder> ref(r);
  engine_.Step();
  g_calls.clear();
  // This switches off the component alone. The object stays active, but the component gets
  // OnDisable and no further Update.
  r->SetEnabled(false);
  engine_.Step();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.OnDisable"}));
  engine::GameObject::DestroyImmediate(go);
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(LifecycleTest, MessagesReachEveryReceiverOfActiveObjects) {
  auto* root = engine::GameObject::Create("root");
  auto* child = engine::GameObject::Create("child", root);
  auto* hidden = engine::GameObject::Create("hidden", root);
  hidden->SetActive(false);
  int got = 0;
  // All three objects subscribe, the hidden one too, so its silence below comes from being
  // inactive and not from having no handler.
  for (auto* o : {root, child, hidden}) {
    auto* r = o->AddComponent<Recorder>(o->name());
    r->OnMessage("OnLevelDataSet", [&](const std::any& v) { got += std::any_cast<int>(v); });
  }
  // The return value counts the receivers reached: root and child make 2, and each adds 5, so got
  // ends at 10.
  EXPECT_EQ(engine::SceneManager::ActiveScene().BroadcastMessage("OnLevelDataSet", 5), 2);
  EXPECT_EQ(got, 10);
  // A message nobody listens for is no error and simply reaches 0 receivers.
  EXPECT_EQ(root->BroadcastMessage("Unknown"), 0);
}

TEST_F(LifecycleTest, KeptObjectsSurviveASceneLoad) {
  int built = 0;
  engine::SceneManager::Register(1, "One", [&](engine::Scene&) { ++built; });
  auto* kept = engine::GameObject::Create("kept");
  kept->AddComponent<Recorder>("kept");
  auto* gone = engine::GameObject::Create("gone");
  gone->AddComponent<Recorder>("gone");
  engine::GameObject::DontDestroyOnLoad(kept);
  // Refs are needed here because the raw pointer gone is dangling once the load has been applied.
  engine::Ref<engine::GameObject> keptRef(kept), goneRef(gone);
  // True means that the load was accepted. The builder and the destruction of the old objects wait
  // for the Step below.
  ASSERT_TRUE(engine::SceneManager::LoadScene(1));
  EXPECT_EQ(built, 0) << "a load applies at the end of the frame";
  engine_.Step();
  EXPECT_EQ(built, 1);
  EXPECT_TRUE(keptRef);
  EXPECT_FALSE(goneRef);
  EXPECT_EQ(engine::SceneManager::ActiveScene().buildIndex(), 1);
  // Nothing is registered under 99, so the plain load is refused. The asynchronous one still
  // returns an operation, already both done and failed, so that code waiting on isDone doesn't
  // wait for ever.
  EXPECT_FALSE(engine::SceneManager::LoadScene(99));
  auto op = engine::SceneManager::LoadSceneAsync(99);
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(op->failed());
}

TEST_F(LifecycleTest, AHeldLoadActivatesWhenReleasedAndAnnouncesItselfOnceBeforeTheFirstFrame) {
  engine::SceneManager::Register(
      2, "Two", [](engine::Scene& scene) { scene.CreateObject("new")->AddComponent<Recorder>("new"); });
  int loaded = 0;
  auto sub = engine::SceneManager::onSceneLoaded().Subscribe([&](engine::Scene& s) {
    ++loaded;
    g_calls.push_back("loaded:" + s.name());
  });
  auto op = engine::SceneManager::LoadSceneAsync(2);
  // Has to be cleared before the first Step, or the scene could activate before the test looks at
  // it.
  op->allowSceneActivation = false;
  engine_.StepFrames(3);
  // A held load stops at 0.9. The last tenth is left for the activation, so progress alone doesn't
  // tell that a load is done.
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(loaded, 0);
  op->allowSceneActivation = true;
  engine_.StepFrames(2);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(loaded, 1);
  // An assertion rather than an expectation, because the indexing below would read past the end of
  // a shorter list.
  ASSERT_GE(g_calls.size(), 4u);
  EXPECT_EQ(g_calls[0], "new.Awake");
  EXPECT_EQ(g_calls[1], "new.OnEnable");
  // The announcement comes after the scene's objects have woken but before any of them has
  // started, so a subscriber can still prepare them for their first frame.
  EXPECT_EQ(g_calls[2], "loaded:Two");
  EXPECT_EQ(g_calls[3], "new.Start");
}

// Overrides no handler at all, so it should take no place in any phase's list.
class Plain : public engine::Component {};
class Ticker : public engine::Component {
 public:
  int ticks = 0;

 protected:
  void Update() override { ++ticks; }
};
// Declares no Update of its own. It is here to show that an inherited handler is found as well.
class Inheritor : public Ticker {};

TEST_F(LifecycleTest, EachPhaseVisitsOnlyTheComponentsWithItsHandler) {
  auto& registry = engine::ObjectRegistry::Get();
  // Counts taken beforehand serve as the baseline, so whatever else is registered doesn't disturb
  // the comparison.
  const size_t updates = registry.PhaseCount(engine::Component::kUpdate);
  const size_t lates = registry.PhaseCount(engine::Component::kLateUpdate);
  auto* go = engine::GameObject::Create("o");
  for (int i = 0; i < 100; ++i) go->AddComponent<Plain>();
  auto* ticker = go->AddComponent<Ticker>();
  auto* inheritor = go->AddComponent<Inheritor>();  // the handler of its base counts
  // The hundred Plains add nothing. Ticker and Inheritor add one each, hence 2.
  EXPECT_EQ(registry.PhaseCount(engine::Component::kUpdate), updates + 2);
  EXPECT_EQ(registry.PhaseCount(engine::Component::kLateUpdate), lates);
  engine_.StepFrames(2);
  EXPECT_EQ(ticker->ticks, 2);
  EXPECT_EQ(inheritor->ticks, 2);
  engine::GameObject::DestroyImmediate(go);
  EXPECT_EQ(registry.PhaseCount(engine::Component::kUpdate), updates);
}

// A long course of objects switched off and on (as tiles leave and enter the view) and some
// destroyed: every live one updates once a frame, in the order of making, and no other does,
// across whole blocks of inactive ones and the list's closing up after destruction.
class Numbered : public engine::Component {
 public:
  int number = 0;
  // Must be set before the first frame, since Update writes through it without a check.
  std::vector<int>* log = nullptr;

 protected:
  void Update() override { log->push_back(number); }
};

TEST_F(LifecycleTest, OnlyLiveComponentsUpdateInTheirOrderOfMaking) {
  std::vector<int> log;
  std::vector<engine::GameObject*> objects;
  for (int i = 0; i < 300; ++i) {
    objects.push_back(engine::GameObject::Create("tile"));
    auto* n = objects.back()->AddComponent<Numbered>();
    n->number = i;
    n->log = &log;
  }
  // The test's own model of the objects: live follows SetActive and gone follows Destroy. Both
  // must be changed along with the engine's state, or the next comparison fails.
  std::vector<bool> live(300, true), gone(300, false);
  // Steps one frame and compares its updates with the model. The log is cleared first, so frames
  // stepped outside it don't count.
  auto expect = [&](const char* when) {
    log.clear();
    engine_.Step();
    std::vector<int> wanted;
    for (int i = 0; i < 300; ++i)
      if (live[i] && !gone[i]) wanted.push_back(i);
    EXPECT_EQ(log, wanted) << when;
  };
  engine_.Step();  // started
  expect("all live");
  for (int i = 0; i < 250; ++i) {
    objects[i]->SetActive(false);
    live[i] = false;
  }
  expect("the first 250 switched off");
  // The wanted order is now 3, 64, 65, 130, 200 and then 250 to 299: those switched back on return
  // to their old places and are not appended at the end.
  for (int i : {3, 64, 65, 130, 200}) {
    objects[i]->SetActive(true);
    live[i] = true;
  }
  expect("a few back on, scattered over the blocks");
  // All three are active at this point. They cover a gap among the scattered ones, one inside the
  // active run, and the very last entry.
  for (int i : {64, 260, 299}) {
    engine::GameObject::Destroy(objects[i]);
    gone[i] = true;
  }
  engine_.Step();  // destroyed at its end, the list closed up
  expect("some destroyed");
  // The destroyed objects must be skipped because their pointers in objects dangle by now. The
  // other 297 all have to update again, in order.
  for (int i = 0; i < 300; ++i)
    if (!gone[i]) {
      objects[i]->SetActive(true);
      live[i] = true;
    }
  expect("all on again");
}

// Lookups by type answer what dynamic_cast answers, however often and in whatever order they
// are asked: the type itself, a base, an interface beside Component, and an unrelated type.
struct Greeter {
  virtual ~Greeter() = default;
  virtual int Greet() const = 0;
};
// Greeter is not derived from Component, so the two bases lie at different addresses in a Talker.
// A lookup has to return the adjusted pointer, as dynamic_cast does, and not just reinterpret the
// component's address.
class Talker : public Inheritor, public Greeter {
 public:
  int Greet() const override { return 7; }
};

TEST_F(LifecycleTest, LookupsByTypeFindBasesAndInterfacesAsACastWould) {
  auto* go = engine::GameObject::Create("o");
  auto* plain = go->AddComponent<Plain>();
  auto* talker = go->AddComponent<Talker>();
  auto* ticker = go->AddComponent<Ticker>();
  // Asked three times over, so that a repeated lookup is held to the same answers as the first
  // one.
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(go->GetComponent<Talker>(), talker);
    EXPECT_EQ(go->GetComponent<Inheritor>(), talker);
    EXPECT_EQ(go->GetComponent<Ticker>(), static_cast<Ticker*>(talker)) << "the first Ticker is the Talker";
    ASSERT_NE(go->GetComponent<Greeter>(), nullptr);
    EXPECT_EQ(go->GetComponent<Greeter>()->Greet(), 7);
    EXPECT_EQ(go->GetComponent<Greeter>(), dynamic_cast<Greeter*>(static_cast<engine::Component*>(talker)));
    // The derived Talker counts as a Ticker too, and the results follow the order in which the
    // components were added.
    EXPECT_EQ(go->GetComponents<Ticker>(), (std::vector<Ticker*>{talker, ticker}));
    EXPECT_EQ(go->GetComponent<Plain>(), plain);
    EXPECT_EQ(go->GetComponent<engine::Component>(), plain);
    EXPECT_EQ(go->GetComponents<Recorder>().size(), 0u);
  }
  // Destroys the one component and leaves its object alive. Lookups that used to stop at the
  // Talker must now move on to the next match or find none.
  engine::GameObject::DestroyImmediate(talker);
  EXPECT_EQ(go->GetComponent<Ticker>(), ticker);
  EXPECT_EQ(go->GetComponent<Greeter>(), nullptr);
  engine::GameObject::DestroyImmediate(go);
}

TEST(EventTest, HandlesUnsubscribeAndRaisingToleratesChanges) {
  engine::Event<int> onValue;
  int sum = 0;
  onValue.Raise(1);  // raising with no handler is fine
  engine::Subscription second;
  // The handler subscribes another one while the raise is under way, which may change the list
  // being walked. The new subscription is kept in second, outside the handler, so it lives on
  // after the call.
  auto first = onValue.Subscribe([&](int v) {
    sum += v;
    second = onValue.Subscribe([&](int v2) { sum += 100 * v2; });
  });
  onValue.Raise(1);
  EXPECT_EQ(sum, 1) << "a handler added while raising waits for the next raise";
  first.Reset();
  // Only the inner handler is left: it adds 100 * 2 to the 1 from before, which makes 201. Had
  // first still been subscribed, its 2 would show as well.
  onValue.Raise(2);
  EXPECT_EQ(sum, 201);
  {
    engine::Event<int> shortLived;
    // Assigning drops the subscription to onValue and ties second to an event that ends with this
    // block, before the handle does.
    second = shortLived.Subscribe([](int) {});
  }
  second.Reset();  // the event is gone: unsubscribing is a no-op
}

}  // namespace

namespace {
// Switches another object on from its own switching on, as screens do.
class Chain : public engine::Component {
 public:
  engine::GameObject* next = nullptr;
  int enables = 0;

 protected:
  // In the test below next is off at this point, so this starts a second activation inside the
  // first.
  void OnEnable() override {
    ++enables;
    if (next) next->SetActive(true);
  }
};
}  // namespace

TEST_F(LifecycleTest, NestedActivationsReachEveryoneAndTakeNothingFromTheHeapOnceWarm) {
  auto* a = engine::GameObject::Create("a");
  auto* child = engine::GameObject::Create("child");
  child->SetParent(a, false);
  auto* b = engine::GameObject::Create("b");
  auto* ca = a->AddComponent<Chain>();
  auto* cc = child->AddComponent<Chain>();
  auto* cb = b->AddComponent<Chain>();
  // Set only after the components were added, so each has been enabled exactly once so far and the
  // three counts start out equal.
  ca->next = b;
  engine_.Step();
  // Both must go off first, so that b has something to switch on when a's component reaches it.
  // Each cycle then enables every component once.
  auto cycle = [&] {
    a->SetActive(false);
    b->SetActive(false);
    a->SetActive(true);  // a's component switches b on while a's own switching on is under way
  };
  // One cycle outside the measurement lets the engine's working lists grow to the size they need.
  cycle();
  const int before = ca->enables;
  int allocations = 0;
  {
    // The count is read inside this block and checked after it, so what the test framework
    // allocates for its checks isn't measured.
    testsupport::AllocationCount count;
    for (int i = 0; i < 50; ++i) cycle();
    allocations = count.count();
  }
  EXPECT_EQ(allocations, 0);
  EXPECT_EQ(ca->enables, before + 50);
  EXPECT_EQ(cc->enables, ca->enables);
  EXPECT_EQ(cb->enables, ca->enables);
  EXPECT_TRUE(child->activeInHierarchy());
}

namespace {
class OrderTicker : public engine::Component {
 public:
  std::vector<int>* log = nullptr;
  int id = 0;

 protected:
  void Update() override { log->push_back(id); }
};
}  // namespace

// Components that come and go (a run's sounds, its floating numbers) leave holes in the frame's
// lists: the updates keep their order over them, and once warm a frame that destroys takes
// nothing from the heap.
TEST_F(LifecycleTest, DestroyingInAWarmFrameAllocatesNothingAndTheOthersKeepTheirOrder) {
  std::vector<int> log;
  // Growing this log would count as an allocation of the frame. There are 13 frames up to the end
  // of the measuring and at most 40 entries in each, so 520 entries at most, well within the room
  // reserved.
  log.reserve(4096);
  std::vector<engine::GameObject*> objects;
  for (int i = 0; i < 40; ++i) {
    auto* o = engine::GameObject::Create("ticker");
    auto* t = o->AddComponent<OrderTicker>();
    t->log = &log;
    t->id = i;
    objects.push_back(o);
  }
  engine_.Step();
  const size_t updating = engine::ObjectRegistry::Get().PhaseCount(engine::Component::kUpdate);
  for (int i : {0, 39}) {  // the queue and its spare take their room
    engine::GameObject::Destroy(objects[i]);
    engine_.Step();
  }
  int allocations = 0;
  // Destroys the odd ids from 1 to 19, ten in all, one per frame, so each hole is made in a frame
  // that also updates the others.
  for (int i = 1; i < 20; i += 2) {
    testsupport::AllocationCount count;
    engine::GameObject::Destroy(objects[i]);
    engine_.Step();
    allocations += count.count();
  }
  EXPECT_EQ(allocations, 0);
  log.clear();
  engine_.Step();
  std::vector<int> expected;
  // Left over are the even ids from 2 to 18 and all from 20 to 38, which is 28 of the 40.
  for (int i = 2; i < 39; ++i)
    if (i >= 20 || i % 2 == 0) expected.push_back(i);
  EXPECT_EQ(log, expected);
  // Two destroyed while warming up and ten while measuring make 12, so the holes themselves aren't
  // counted as handlers.
  EXPECT_EQ(engine::ObjectRegistry::Get().PhaseCount(engine::Component::kUpdate), updating - 12);
}
