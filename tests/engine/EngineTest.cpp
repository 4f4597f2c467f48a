// The engine layer: frame loop, delayed calls, object tree, handles, folders and text resources.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Folders.h"
#include "engine/SceneObject.h"
#include "engine/headless/Headless.h"
#include "support/TestSupport.h"

namespace {

using engine::Engine;
using engine::Headless;
using engine::SceneObject;

std::vector<std::string> journal;

struct Probe : engine::Component {
  std::string name;
  explicit Probe(std::string n) : name(std::move(n)) {}
  void Awake() override { journal.push_back(name + ".Awake"); }
  void OnEnable() override { journal.push_back(name + ".OnEnable"); }
  void OnDisable() override { journal.push_back(name + ".OnDisable"); }
  void Start() override { journal.push_back(name + ".Start"); }
  void Update() override { journal.push_back(name + ".Update"); }
  void OnDestroy() override { journal.push_back(name + ".OnDestroy"); }
};

class EngineTest : public test_support::PellmoorTest {
 protected:
  void SetUp() override {
    PellmoorTest::SetUp();
    journal.clear();
  }
};

TEST_F(EngineTest, LiveComponentsStartOnceThenUpdateEveryFrameInTreeOrder) {
  auto root = SceneObject::Create("root");
  auto child = SceneObject::Create("child", root.get());
  child->AddComponent<Probe>("c");
  root->AddComponent<Probe>("r");
  EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable", "r.Awake", "r.OnEnable"}));
  journal.clear();
  Headless::Step(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"r.Start", "r.Update", "c.Start", "c.Update", "r.Update", "c.Update"}));
  EXPECT_EQ(Engine::Instance().FrameCount(), 2);
}

TEST_F(EngineTest, AnInactiveParentSilencesItsChildren) {
  auto root = SceneObject::Create("root");
  auto child = SceneObject::Create("child", root.get());
  child->AddComponent<Probe>("c");
  journal.clear();
  root->SetActive(false);
  EXPECT_FALSE(child->ActiveInHierarchy());
  Headless::Step();
  root->SetActive(true);
  Headless::Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable", "c.OnEnable", "c.Start", "c.Update"}));
}

// The answer is kept while the tree stands: every change above an object that was asked already
// shows in the next answer, as a walk to the root gives it.
TEST_F(EngineTest, WhetherAnObjectIsActiveFollowsEveryChangeAboveItAtOnce) {
  struct Tree {
    std::shared_ptr<SceneObject> top = SceneObject::Create("top");
    std::shared_ptr<SceneObject> hidden = SceneObject::Create("hidden");
    std::shared_ptr<SceneObject> middle = SceneObject::Create("middle", top.get());
    std::shared_ptr<SceneObject> leaf = SceneObject::Create("leaf", middle.get());
    Tree() { hidden->SetActive(false); }
  };
  struct Case {
    const char* change;
    bool active;
    std::function<void(Tree&)> apply;
  };
  const std::vector<Case> cases = {
      {"nothing", true, [](Tree&) {}},
      {"the top is hidden", false, [](Tree& t) { t.top->SetActive(false); }},
      {"the top is hidden and shown", true,
       [](Tree& t) {
         t.top->SetActive(false);
         EXPECT_FALSE(t.leaf->ActiveInHierarchy());
         t.top->SetActive(true);
       }},
      {"the middle moves under a hidden object", false, [](Tree& t) { t.middle->SetParent(t.hidden.get()); }},
      {"the middle moves under a hidden object and back", true,
       [](Tree& t) {
         t.middle->SetParent(t.hidden.get());
         EXPECT_FALSE(t.leaf->ActiveInHierarchy());
         t.middle->SetParent(t.top.get());
       }},
      {"the hidden object is shown after the middle moved under it", true,
       [](Tree& t) {
         t.middle->SetParent(t.hidden.get());
         EXPECT_FALSE(t.leaf->ActiveInHierarchy());
         t.hidden->SetActive(true);
       }},
      {"the top moves under a hidden object", false, [](Tree& t) { t.top->SetParent(t.hidden.get()); }},
      {"the leaf becomes a root", true,
       [](Tree& t) {
         t.top->SetActive(false);
         EXPECT_FALSE(t.leaf->ActiveInHierarchy());
         t.leaf->SetParent(nullptr);
       }},
      {"the middle is destroyed", false, [](Tree& t) { t.middle->Destroy(); }},
  };
  auto walked = [](const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->Parent())
      if (!at->ActiveSelf() || at->IsDestroyed()) return false;
    return true;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    Tree tree;
    ASSERT_TRUE(tree.leaf->ActiveInHierarchy());
    ASSERT_TRUE(tree.middle->ActiveInHierarchy());
    c.apply(tree);
    EXPECT_EQ(tree.leaf->ActiveInHierarchy(), c.active);
    EXPECT_EQ(tree.leaf->ActiveInHierarchy(), walked(*tree.leaf));
    EXPECT_EQ(tree.middle->ActiveInHierarchy(), walked(*tree.middle));
    tree.top->Destroy();
    tree.hidden->Destroy();
    tree.leaf->Destroy();
  }
}

// A component told that it stops being live, when its object moves under a hidden one, finds its
// object inactive already.
TEST_F(EngineTest, AComponentDisabledByAMoveFindsItsObjectInactive) {
  struct Asker : engine::Component {
    std::vector<bool> answers;
    void OnDisable() override { answers.push_back(Object()->ActiveInHierarchy()); }
  };
  auto shown = SceneObject::Create("shown");
  auto hidden = SceneObject::Create("hidden");
  hidden->SetActive(false);
  auto moved = SceneObject::Create("moved", shown.get());
  auto* asker = moved->AddComponent<Asker>();
  ASSERT_TRUE(moved->ActiveInHierarchy());
  moved->SetParent(hidden.get());
  EXPECT_EQ(asker->answers, std::vector<bool>{false});
  EXPECT_FALSE(moved->ActiveInHierarchy());
}

TEST_F(EngineTest, DelayedCallsRunAfterTheUpdatesOfADueFrame) {
  Headless::Install(0.125);
  auto root = SceneObject::Create("root");
  root->AddComponent<Probe>("r");
  Engine::Instance().DelayedCall(0, [] { journal.push_back("next frame"); });
  Engine::Instance().DelayedCall(0.5f, [] { journal.push_back("half a second"); });
  int cancelled = Engine::Instance().DelayedCall(0, [] { journal.push_back("cancelled"); });
  Engine::Instance().CancelDelayedCall(cancelled);
  journal.clear();
  Headless::Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"r.Start", "r.Update", "next frame"}));
  journal.clear();
  Headless::Step(3);  // frames at 0.125, 0.25 and 0.375 s
  EXPECT_EQ(journal, (std::vector<std::string>{"r.Update", "r.Update", "r.Update"}));
  Headless::Step();
  EXPECT_EQ(journal.back(), "half a second");
  EXPECT_EQ(Engine::Instance().PendingDelayedCalls(), 0u);
}

TEST_F(EngineTest, AnIdleLoopSleepsUntilTheNextDelayedCallOrTheHeartbeat) {
  Headless::Install(0.125);
  Engine& engine = Engine::Instance();
  Headless::Step();
  EXPECT_DOUBLE_EQ(engine.IdleWait(), Engine::kIdleHeartbeat) << "nothing asked for frames";
  engine.DelayedCall(0.25f, [] {});
  EXPECT_DOUBLE_EQ(engine.IdleWait(), 0.25);
  Headless::Step(2);  // at 0.25 s the call is due and runs
  EXPECT_EQ(engine.PendingDelayedCalls(), 0u);
  EXPECT_DOUBLE_EQ(engine.IdleWait(), Engine::kIdleHeartbeat);
  engine.DelayedCall(0, [] {});
  EXPECT_EQ(engine.IdleWait(), 0) << "a call for the next frame wants it at once";
  Headless::Step();

  auto root = SceneObject::Create("root");
  int tween = engine.Tween(root->GetHandle(), 1, [](float) {});
  EXPECT_EQ(engine.IdleWait(), 0) << "a tween animates";
  engine.StopTween(tween);
  EXPECT_DOUBLE_EQ(engine.IdleWait(), Engine::kIdleHeartbeat);
}

TEST_F(EngineTest, RequestedFramesComeUntilTheirTimeIsOver) {
  Headless::Install(0.125);
  Engine& engine = Engine::Instance();
  Headless::Step();
  engine.RequestFrames();
  EXPECT_EQ(engine.IdleWait(), 0) << "asked between frames: the coming one";
  Headless::Step();
  EXPECT_GT(engine.IdleWait(), 0) << "one frame only";

  // Asked during a frame: the frame after it.
  struct Animates : engine::Component {
    void Update() override { Engine::Instance().RequestFrames(); }
  };
  auto root = SceneObject::Create("root");
  auto* animates = root->AddComponent<Animates>();
  Headless::Step();
  EXPECT_EQ(engine.IdleWait(), 0);
  animates->SetEnabled(false);
  Headless::Step();
  EXPECT_GT(engine.IdleWait(), 0);

  engine.RequestFrames(0.3);
  Headless::Step(2);  // at 0.25 s of the 0.3 asked for
  EXPECT_EQ(engine.IdleWait(), 0);
  Headless::Step();
  EXPECT_GT(engine.IdleWait(), 0);
}

// A window whose sleeps run out unless input was scripted for them; it quits after its last sleep.
// What a frame's optional work may take is counted from the frame's own beginning.
TEST_F(EngineTest, AFramesWorkIsCountedFromItsBeginning) {
  Headless::Install(0.125);
  struct Busy : engine::Component {
    double busyFor = 0, measured = 0;
    void Update() override {
      const double until = Engine::Instance().FrameWorkSeconds() + busyFor;
      // A clock that stands still ends the wait after a while instead of hanging the test.
      const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(2);
      volatile double sink = 0;
      while (Engine::Instance().FrameWorkSeconds() < until && std::chrono::steady_clock::now() < giveUp)
        sink = sink + 1;
    }
    void LateUpdate() override { measured = Engine::Instance().FrameWorkSeconds(); }
  };
  auto root = SceneObject::Create("root");
  auto* busy = root->AddComponent<Busy>();
  busy->busyFor = 0.02;
  Headless::Step();
  EXPECT_GE(busy->measured, 0.02);
  busy->busyFor = 0;
  Headless::Step();
  EXPECT_LT(busy->measured, 0.01);
}

class SleepyBackend : public engine::Backend {
 public:
  SleepyBackend(int sleeps, std::vector<int> inputAt) : sleeps_(sleeps), inputAt_(std::move(inputAt)) {}
  bool PumpEvents() override { return slept_ <= sleeps_; }
  double Now() override { return now_ += 1.0 / 60.0; }
  void Draw() override { drawn.push_back(Engine::Instance().FrameCount()); }
  bool WaitForInput(double seconds) override {
    ++slept_;
    bool input = std::find(inputAt_.begin(), inputAt_.end(), slept_) != inputAt_.end();
    if (!input) now_ += seconds;
    return input;
  }
  std::vector<long> drawn;

 private:
  int sleeps_, slept_ = 0;
  std::vector<int> inputAt_;
  double now_ = 0;
};

TEST_F(EngineTest, AStillGameIsNotDrawnAgainUntilSomethingAsks) {
  struct Case {
    const char* what;
    std::vector<int> inputAt;
    float delayedCallAt;  // seconds; 0 for none
    long asksInFrame;     // the frame whose Update asks for the next; -1 for none
    std::vector<long> drawn;
  };
  const std::vector<Case> cases = {
      {"nothing happens: the heartbeats update but never draw", {}, 0, -1, {0}},
      {"input wakes the loop", {2}, 0, -1, {0, 2}},
      {"a delayed call comes due", {}, 2.0f, -1, {0, 2}},
      {"a heartbeat's update asks for frames", {}, 0, 3, {0, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine::ResetForTests();
    auto backend = std::make_unique<SleepyBackend>(5, c.inputAt);
    SleepyBackend* window = backend.get();
    Engine& engine = Engine::Instance();
    engine.SetBackend(std::move(backend));
    struct Asker : engine::Component {
      long at = -1;
      int updates = 0;
      void Update() override {
        ++updates;
        if (Engine::Instance().FrameCount() == at) Engine::Instance().RequestFrames();
      }
    };
    auto root = SceneObject::Create("root");
    auto* asker = root->AddComponent<Asker>();
    asker->at = c.asksInFrame;
    if (c.delayedCallAt > 0) engine.DelayedCall(c.delayedCallAt, [] {});
    engine.Run();
    EXPECT_EQ(window->drawn, c.drawn);
    EXPECT_EQ(engine.DrawnFrames(), long(c.drawn.size()));
    EXPECT_EQ(asker->updates, engine.FrameCount()) << "every frame updates, drawn or not";
    EXPECT_GT(engine.FrameCount(), 4);
  }
}

TEST_F(EngineTest, ACallQueuedByADelayedCallWaitsForTheNextFrame) {
  Headless::Step();
  Engine::Instance().DelayedCall(0, [] {
    journal.push_back("first");
    Engine::Instance().DelayedCall(0, [] { journal.push_back("second"); });
  });
  Headless::Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"first"}));
  Headless::Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));
}

TEST_F(EngineTest, DestructionAtEndOfFrameLetsTheFrameFinish) {
  auto root = SceneObject::Create("root");
  auto child = SceneObject::Create("child", root.get());
  child->AddComponent<Probe>("c");
  Headless::Step();
  journal.clear();
  engine::Handle<SceneObject> handle = child->GetHandle();
  child->Destroy(true);
  EXPECT_TRUE(handle);
  EXPECT_FALSE(child->IsDestroyed());
  Headless::Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"c.Update", "c.OnDisable", "c.OnDestroy"}));
  EXPECT_FALSE(handle);
  EXPECT_TRUE(handle.IsDestroyed());
  EXPECT_EQ(root->ChildCount(), 0u);
}

// A component may change the tree anywhere while the frame walks it: the walk goes on over the
// children as they stood once their parent's components had run, skips those destroyed since, and
// meets the objects made meanwhile in the next frame. Enough objects are made to move the walk's
// own list of children; the sanitizers see a walk that reads a moved or freed place.
TEST_F(EngineTest, AWalkOfTheTreeMeetsTheChildrenAsTheyStoodOnceTheirParentHadRun) {
  struct Changer : engine::Component {
    SceneObject* doomed = nullptr;
    SceneObject* nursery = nullptr;
    void Update() override {
      journal.push_back("a.Update");
      if (!doomed) return;
      doomed->Destroy();
      doomed = nullptr;
      for (int i = 0; i < 300; ++i) SceneObject::Create("new" + std::to_string(i), nursery);
      SceneObject::Create("late", nursery)->AddComponent<Probe>("late");
    }
  };
  auto root = SceneObject::Create("root");
  auto a = SceneObject::Create("a", root.get());
  auto* changer = a->AddComponent<Changer>();
  std::weak_ptr<SceneObject> b = SceneObject::Create("b", root.get());
  b.lock()->AddComponent<Probe>("b");
  auto c = SceneObject::Create("c", root.get());
  c->AddComponent<Probe>("c");
  SceneObject::Create("cc", c.get())->AddComponent<Probe>("cc");
  changer->doomed = b.lock().get();
  changer->nursery = root.get();
  journal.clear();

  Headless::Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Update", "b.OnDisable", "b.OnDestroy", "late.Awake", "late.OnEnable",
                                               "c.Start", "c.Update", "cc.Start", "cc.Update"}));
  EXPECT_TRUE(b.expired());
  EXPECT_EQ(root->ChildCount(), 2u + 301u);
  journal.clear();
  Headless::Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Update", "c.Update", "cc.Update", "late.Start", "late.Update"}));
}

// A map holds tens of thousands of objects and a few dozen components that do anything in a frame:
// the walk meets an object only when a component on it or below it has an Update, a LateUpdate or
// a Start still to run, and the other objects cost the frame nothing.
TEST_F(EngineTest, AStillTreeIsWalkedOnlyWhereAComponentHasFrameWork) {
  struct Quiet : engine::Component {
    void Awake() override { journal.push_back("quiet.Awake"); }
  };
  struct Updates : engine::Component {
    void Update() override { journal.push_back("Update"); }
  };
  struct LateUpdates : engine::Component {
    void LateUpdate() override { journal.push_back("LateUpdate"); }
  };
  struct Starts : engine::Component {
    void Start() override { journal.push_back("Start"); }
  };
  struct Case {
    const char* kind;
    std::function<void(SceneObject&)> add;
    std::vector<std::string> journal;
    std::vector<long> walked;  // per frame, over three frames
  };
  const std::vector<Case> cases = {
      {"quiet", [](SceneObject& o) { o.AddComponent<Quiet>(); }, {}, {0, 0, 0}},
      {"update", [](SceneObject& o) { o.AddComponent<Updates>(); }, {"Update", "Update", "Update"}, {6, 6, 6}},
      {"late update",
       [](SceneObject& o) { o.AddComponent<LateUpdates>(); },
       {"LateUpdate", "LateUpdate", "LateUpdate"},
       {6, 6, 6}},
      // Started, it has nothing more to run: its late walk and the next frames pass it by.
      {"start", [](SceneObject& o) { o.AddComponent<Starts>(); }, {"Start"}, {3, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    auto root = SceneObject::Create("root");
    for (int i = 0; i < 200; ++i)
      SceneObject::Create("quiet", SceneObject::Create("quiet", root.get()).get())->AddComponent<Quiet>();
    auto middle = SceneObject::Create("middle", root.get());
    c.add(*SceneObject::Create("target", middle.get()));
    journal.clear();
    std::vector<long> walked;
    for (int frame = 0; frame < 3; ++frame) {
      Headless::Step();
      walked.push_back(Engine::Instance().WalkedObjects());
    }
    EXPECT_EQ(journal, c.journal);
    EXPECT_EQ(walked, c.walked);
    root->Destroy();
  }
}

// What the walk has to meet is counted where the tree changes: a component added, an object moved
// under another parent, an object destroyed. Each shows in the next frame's walk.
TEST_F(EngineTest, FrameWorkAddedMovedOrDestroyedIsMetFromTheNextFrame) {
  auto root = SceneObject::Create("root");
  auto left = SceneObject::Create("left", root.get());
  auto right = SceneObject::Create("right", SceneObject::Create("under", root.get()).get());
  for (int i = 0; i < 100; ++i) {
    SceneObject::Create("l", left.get());
    SceneObject::Create("r", right.get());
  }
  auto leaf = SceneObject::Create("leaf", left.get());
  Headless::Step();
  EXPECT_EQ(Engine::Instance().WalkedObjects(), 0);

  leaf->AddComponent<Probe>("p");
  journal.clear();
  Headless::Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"p.Start", "p.Update"}));
  EXPECT_EQ(Engine::Instance().WalkedObjects(), 6);  // root, left, leaf; twice

  leaf->SetParent(right.get());
  journal.clear();
  Headless::Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"p.Update"}));
  EXPECT_EQ(Engine::Instance().WalkedObjects(), 8);  // root, under, right, leaf; twice

  // Hidden, it is passed by as before; shown again, it runs again.
  journal.clear();
  right->SetActive(false);
  Headless::Step();
  right->SetActive(true);
  Headless::Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"p.OnDisable", "p.OnEnable", "p.Update"}));

  leaf->Destroy();
  journal.clear();
  Headless::Step();
  EXPECT_EQ(journal, std::vector<std::string>{});
  EXPECT_EQ(Engine::Instance().WalkedObjects(), 0);

  // A branch holding work, destroyed whole, takes all of its work off its ancestors.
  SceneObject::Create("deep", SceneObject::Create("branch", left.get()).get())->AddComponent<Probe>("d");
  Headless::Step();
  EXPECT_EQ(Engine::Instance().WalkedObjects(), 8);
  left->Destroy();
  Headless::Step();
  EXPECT_EQ(Engine::Instance().WalkedObjects(), 0);
}

// Work given during the walk to an object the walk has yet to reach runs in this frame, as it would
// if every object were walked; given to one the walk has passed, it waits for the next frame.
TEST_F(EngineTest, WorkGivenDuringTheWalkRunsWhereTheWalkHasYetToGo) {
  struct Giver : engine::Component {
    SceneObject* before = nullptr;
    SceneObject* after = nullptr;
    void Update() override {
      journal.push_back("giver.Update");
      if (!before) return;
      before->AddComponent<Probe>("before");
      after->AddComponent<Probe>("after");
      before = after = nullptr;
    }
  };
  auto root = SceneObject::Create("root");
  auto early = SceneObject::Create("quiet", SceneObject::Create("early", root.get()).get());
  auto* giver = SceneObject::Create("giver", root.get())->AddComponent<Giver>();
  auto late = SceneObject::Create("quiet", SceneObject::Create("late", root.get()).get());
  giver->before = early.get();
  giver->after = late.get();
  journal.clear();
  Headless::Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"giver.Update", "before.Awake", "before.OnEnable", "after.Awake",
                                               "after.OnEnable", "after.Start", "after.Update"}));
  journal.clear();
  Headless::Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"before.Start", "before.Update", "giver.Update", "after.Update"}));
}

TEST_F(EngineTest, HandlesAnswerNoneOnceTheObjectIsGone) {
  engine::Handle<SceneObject> empty;
  EXPECT_FALSE(empty);
  EXPECT_FALSE(empty.IsDestroyed());
  engine::Handle<SceneObject> handle;
  {
    auto object = SceneObject::Create("window");
    handle = object->GetHandle();
    EXPECT_EQ(handle.Get(), object.get());
    object->Destroy();
  }
  EXPECT_EQ(handle.Get(), nullptr);
  EXPECT_TRUE(handle.IsDestroyed());
  EXPECT_EQ(Engine::Instance().FindRoot("window"), nullptr);
}

TEST_F(EngineTest, ReparentingKeepsTheObjectAndRefusesCycles) {
  auto a = SceneObject::Create("a");
  auto b = SceneObject::Create("b");
  b->SetParent(a.get());
  EXPECT_EQ(b->Parent(), a.get());
  EXPECT_EQ(a->FindChild("b"), b.get());
  EXPECT_EQ(Engine::Instance().Roots().size(), 1u);
  a->SetParent(b.get());
  EXPECT_EQ(a->Parent(), nullptr);
}

// A move among siblings counts as a change of the tree only when the order changes: what is kept
// against the tree's version (the renderers' walk, a counter's painted face) outlives a counter put
// back where it already stood.
TEST_F(EngineTest, ASiblingIndexThatLeavesTheOrderCountsNoChangeOfTheTree) {
  struct Case {
    const char* what;
    std::size_t moved;
    int index;
    std::string order;
  };
  const std::vector<Case> cases = {
      {"the last put last", 2, 2, "abc"},          {"the last put past the end", 2, 7, "abc"},
      {"the first put first", 0, 0, "abc"},        {"the first put before the first", 0, -3, "abc"},
      {"the middle put where it is", 1, 1, "abc"}, {"the first put last", 0, 2, "bca"},
      {"the first put past the end", 0, 9, "bca"}, {"the last put first", 2, 0, "cab"},
      {"the middle put first", 1, -1, "bac"},      {"the middle put last", 1, 2, "acb"},
  };
  for (const Case& c : cases) {
    auto parent = SceneObject::Create("parent");
    std::vector<SceneObject*> children;
    for (const char* name : {"a", "b", "c"}) children.push_back(SceneObject::Create(name, parent.get()).get());
    const std::uint64_t before = engine::TreeVersion();
    children[c.moved]->SetSiblingIndex(c.index);
    std::string order;
    for (const auto& child : parent->Children()) order += child->Name();
    EXPECT_EQ(order, c.order) << c.what;
    EXPECT_EQ(engine::TreeVersion() != before, c.order != "abc") << c.what;
    EXPECT_EQ(children[c.moved]->GetSiblingIndex(), int(c.order.find(children[c.moved]->Name()))) << c.what;
    parent->Destroy();
  }
}

// What a kept answer about a subtree hangs on: every change within it or of an object above it
// moves the count it reads, and a change beside it or under another root leaves it.
TEST_F(EngineTest, TheLastChangeReachingAnObjectCountsItsSubtreeAndWhatStandsAboveIt) {
  struct Tree {
    std::shared_ptr<SceneObject> root, other;
    SceneObject *above, *watched, *below, *deep, *beside, *elsewhere;
  };
  struct Case {
    const char* change;
    std::function<void(Tree&)> apply;
    bool reaches;
  };
  const std::vector<Case> cases = {
      {"nothing", [](Tree&) {}, false},
      {"an object below hidden", [](Tree& t) { t.deep->SetActive(false); }, true},
      {"an object made below", [](Tree& t) { SceneObject::Create("new", t.deep); }, true},
      {"a component added below", [](Tree& t) { t.deep->AddComponent<Probe>("p"); }, true},
      {"a component below disabled", [](Tree& t) { t.deep->GetComponent<Probe>()->SetEnabled(false); }, true},
      {"an object below destroyed", [](Tree& t) { t.deep->Destroy(); }, true},
      {"an object below reordered", [](Tree& t) { t.deep->SetSiblingIndex(0); }, true},
      {"an object moved in from elsewhere", [](Tree& t) { t.elsewhere->SetParent(t.below); }, true},
      {"an object moved out to elsewhere", [](Tree& t) { t.deep->SetParent(t.other.get()); }, true},
      {"the object itself moved", [](Tree& t) { t.watched->SetParent(t.beside); }, true},
      {"an object above hidden", [](Tree& t) { t.above->SetActive(false); }, true},
      {"a component added above", [](Tree& t) { t.above->AddComponent<Probe>("q"); }, true},
      {"an object above moved", [](Tree& t) { t.above->SetParent(t.other.get()); }, true},
      {"an object beside hidden", [](Tree& t) { t.beside->SetActive(false); }, false},
      {"an object made beside", [](Tree& t) { SceneObject::Create("new", t.above); }, false},
      {"an object under the other root hidden", [](Tree& t) { t.elsewhere->SetActive(false); }, false},
      {"a root made", [](Tree&) { SceneObject::Create("third"); }, false},
  };
  for (const Case& c : cases) {
    Tree t;
    t.root = SceneObject::Create("root");
    t.other = SceneObject::Create("other");
    t.above = SceneObject::Create("above", t.root.get()).get();
    t.watched = SceneObject::Create("watched", t.above).get();
    t.below = SceneObject::Create("below", t.watched).get();
    SceneObject::Create("first", t.below);
    t.deep = SceneObject::Create("deep", t.below).get();
    t.deep->AddComponent<Probe>("d");
    t.beside = SceneObject::Create("beside", t.above).get();
    t.elsewhere = SceneObject::Create("elsewhere", t.other.get()).get();
    const std::uint64_t before = t.watched->LastChangeReaching();
    c.apply(t);
    EXPECT_EQ(t.watched->LastChangeReaching() != before, c.reaches) << c.change;
    t.root->Destroy();
    t.other->Destroy();
  }
}

TEST_F(EngineTest, TheDocumentsFolderCanBeRedirectedAndDefaultsToXdg) {
  EXPECT_EQ(engine::DocumentsFolder(), Documents());
  engine::SetDocumentsFolder("");
  const char* oldHome = std::getenv("HOME");
  std::string savedHome = oldHome ? oldHome : "";
  const char* oldConfig = std::getenv("XDG_CONFIG_HOME");
  std::string savedConfig = oldConfig ? oldConfig : "";
  setenv("HOME", Documents().c_str(), 1);
  setenv("XDG_CONFIG_HOME", (Documents() + "/config").c_str(), 1);
  EXPECT_EQ(engine::DocumentsFolder(), Documents() + "/Documents");
  test_support::WriteText(Documents() + "/config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
  EXPECT_EQ(engine::DocumentsFolder(), Documents() + "/Dokumente");
  setenv("HOME", savedHome.c_str(), 1);
  if (oldConfig)
    setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
  else
    unsetenv("XDG_CONFIG_HOME");
  engine::SetDocumentsFolder(Documents());
}

TEST_F(EngineTest, TextResourcesAreReadByNameFromTheResourcesFolder) {
  std::string assets = Documents() + "/assets";
  test_support::WriteText(assets + "/resources/Translations.txt", "KEY;English\nHello;Hello\n");
  engine::SetAssetsFolder(assets);
  EXPECT_EQ(engine::LoadTextResource("Translations"), "KEY;English\nHello;Hello\n");
  EXPECT_EQ(engine::LoadTextResource("Missing"), std::nullopt);
  EXPECT_EQ(engine::LoadTextResource("../resources/Translations"), std::nullopt);
  engine::SetAssetsFolder("");
}

}  // namespace
