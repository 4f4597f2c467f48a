// The helpers over the object tree: finding, adding, showing, hiding and destroying objects and components.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/SceneObjectExtensions.h"
#include "engine/headless/Headless.h"
#include "support/TestSupport.h"

namespace {

using engine::SceneComponentExtensions;
using engine::SceneObject;
using engine::SceneObjectExtensions;
using engine::TransformExtensions;

// Exercises the static helpers over the object tree, the remembered look-up of one-instance
// components and the printing of type names. Marker components write each engine callback into
// this shared journal, so a test can compare the exact order of callbacks with a list. The journal
// outlives a single test, which is why the fixture empties it before each one. Work put off to the
// end of the frame shows only after Headless::Step, so the tests look both before and after that
// call.
std::vector<std::string> journal;

// The name given to AddComponent leads each entry, so "c.OnDisable" tells which object was called
// as well as what was called.
struct Marker : engine::Component {
  std::string name;
  explicit Marker(std::string n = "marker") : name(std::move(n)) {}
  void OnEnable() override { journal.push_back(name + ".OnEnable"); }
  void OnDisable() override { journal.push_back(name + ".OnDisable"); }
  void OnDestroy() override { journal.push_back(name + ".OnDestroy"); }
  void OnApplicationQuit() override { journal.push_back(name + ".OnApplicationQuit"); }
};

// No test adds this one, so a search for it has to come back with nothing.
struct Other : engine::Component {};

namespace deep::inside {
// Sits two namespaces deep, so that the simple name has more than one qualifier to drop.
struct Namespaced : engine::Component {};
}  // namespace deep::inside

class SceneObjectExtensionsTest : public test_support::PellmoorTest {
 protected:
  // The base set-up runs first, so whatever it may cause to be written is cleared as well.
  void SetUp() override {
    PellmoorTest::SetUp();
    journal.clear();
  }
};

TEST_F(SceneObjectExtensionsTest, GetOrAddChildTwiceMakesOneChild) {
  auto parent = SceneObject::Create("Window");
  SceneObject* first = SceneObjectExtensions::GetOrAddChild(parent.get(), "Content");
  // The child is looked up by name under the parent, so the second call finds the first one's
  // result instead of making another.
  SceneObject* second = SceneObjectExtensions::GetOrAddChild(parent.get(), "Content");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  EXPECT_EQ(parent->ChildCount(), 1u);
  EXPECT_EQ(first->Name(), "Content");
  EXPECT_EQ(first->Parent(), parent.get());
  // A child made by the helper starts bare; the caller adds what it needs.
  EXPECT_TRUE(first->Components().empty());

  SceneObject* other = SceneObjectExtensions::GetOrAddChild(parent.get(), "Footer");
  EXPECT_NE(other, first);
  EXPECT_EQ(parent->ChildCount(), 2u);
  EXPECT_EQ(parent->Child(1), other);
  // Without a parent there is nowhere to put a child, so nothing is made.
  EXPECT_EQ(SceneObjectExtensions::GetOrAddChild(nullptr, "Content"), nullptr);
}

TEST_F(SceneObjectExtensionsTest, GetOrAddChildFindsAChildMadeElsewhereButNotADestroyedOne) {
  auto parent = SceneObject::Create("Window");
  auto made = SceneObject::Create("List", parent.get());
  EXPECT_EQ(SceneObjectExtensions::GetOrAddChild(parent.get(), "List"), made.get());
  // The test still owns the object through made, so its address can't be reused for the new child.
  // Without that the comparison of the two pointers below would prove nothing.
  made->Destroy();
  SceneObject* again = SceneObjectExtensions::GetOrAddChild(parent.get(), "List");
  EXPECT_NE(again, made.get());
  EXPECT_FALSE(again->IsDestroyed());
}

TEST_F(SceneObjectExtensionsTest, GetParentAnswersNoneForARootAndForNone) {
  auto root = SceneObject::Create("Root");
  auto child = SceneObject::Create("Child", root.get());
  EXPECT_EQ(SceneObjectExtensions::GetParent(child.get()), root.get());
  // A root has no parent object, so the answer is the same null that a null argument gets.
  EXPECT_EQ(SceneObjectExtensions::GetParent(root.get()), nullptr);
  EXPECT_EQ(SceneObjectExtensions::GetParent(nullptr), nullptr);
}

TEST_F(SceneObjectExtensionsTest, IsDestroyedIsTrueOnlyForAReferenceToADestroyedObject) {
  auto object = SceneObject::Create("Counter");
  engine::Handle<SceneObject> handle = object->GetHandle();
  EXPECT_FALSE(SceneObjectExtensions::IsDestroyed(handle));
  // An empty reference never pointed at an object and so isn't destroyed. Code that must not use
  // the object has to test for null as well.
  EXPECT_FALSE(SceneObjectExtensions::IsDestroyed(engine::Handle<SceneObject>()));
  EXPECT_FALSE(SceneObjectExtensions::IsDestroyed(std::shared_ptr<SceneObject>()));

  // The second argument picks the moment: false destroys before the call returns, true waits for
  // the end of the frame.
  EXPECT_TRUE(SceneObjectExtensions::Destroy(handle, false));
  EXPECT_TRUE(SceneObjectExtensions::IsDestroyed(handle));
  EXPECT_TRUE(SceneObjectExtensions::IsDestroyed(object));
  // Lets go of the test's own pointer, leaving only the handle to ask.
  object.reset();
  EXPECT_TRUE(SceneObjectExtensions::IsDestroyed(handle)) << "a released object stays destroyed for its handles";
}

TEST_F(SceneObjectExtensionsTest, DestroyAtTheEndOfTheFrameWaitsForTheFrame) {
  auto object = SceneObject::Create("Dialog");
  object->AddComponent<Marker>("dialog");
  engine::Handle<SceneObject> handle = object->GetHandle();
  // Dropping this pointer doesn't end the object: the check before the step still finds it live.
  object.reset();
  EXPECT_TRUE(SceneObjectExtensions::Destroy(handle, true));
  // A true answer from Destroy means the request was taken, not that the object is gone. Until the
  // frame ends it still counts as live.
  EXPECT_FALSE(SceneObjectExtensions::IsDestroyed(handle));
  engine::Headless::Step();
  EXPECT_TRUE(SceneObjectExtensions::IsDestroyed(handle));
  EXPECT_EQ(journal.back(), "dialog.OnDestroy");
}

TEST_F(SceneObjectExtensionsTest, DestroyAnswersFalseForNoneAndForAnObjectAlreadyDestroyed) {
  auto object = SceneObject::Create("Panel");
  SceneObject* none = nullptr;
  EXPECT_FALSE(SceneObjectExtensions::Destroy(none, false));
  EXPECT_FALSE(SceneObjectExtensions::Destroy(engine::Handle<SceneObject>(), true));
  EXPECT_TRUE(SceneObjectExtensions::Destroy(object.get(), false));
  // The first call already destroyed the object, so a repeat is refused with either timing. Only
  // one caller gets true.
  EXPECT_FALSE(SceneObjectExtensions::Destroy(object.get(), false));
  EXPECT_FALSE(SceneObjectExtensions::Destroy(object.get(), true));
}

TEST_F(SceneObjectExtensionsTest, DestroyChildsDestroysEveryChildAtTheEndOfTheFrameLastFirst) {
  auto list = SceneObject::Create("List");
  // The returned pointers are dropped at once; the children live on because their parent holds
  // them, as the count of 3 below shows.
  for (const char* name : {"a", "b", "c"}) SceneObject::Create(name, list.get())->AddComponent<Marker>(name);
  TransformExtensions::DestroyChilds(list.get());
  EXPECT_EQ(list->ChildCount(), 3u) << "nothing goes before the frame ends";
  engine::Headless::Step();
  EXPECT_EQ(list->ChildCount(), 0u);
  // The journal isn't cleared after the children are made, so their three OnEnable entries come
  // first. Then each child is disabled and destroyed completely before the one ahead of it is
  // touched: c, then b, then a.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.OnEnable", "b.OnEnable", "c.OnEnable", "c.OnDisable", "c.OnDestroy",
                                               "b.OnDisable", "b.OnDestroy", "a.OnDisable", "a.OnDestroy"}));
  EXPECT_FALSE(list->IsDestroyed());
}

TEST_F(SceneObjectExtensionsTest, DestroyImmediateChildsDestroysAtOnceAndEmptyTransformsAreLeftAlone) {
  auto list = SceneObject::Create("List");
  SceneObject::Create("a", list.get());
  SceneObject::Create("b", list.get());
  TransformExtensions::DestroyImmediateChilds(list.get());
  // No step is needed here, unlike with DestroyChilds.
  EXPECT_EQ(list->ChildCount(), 0u);

  // An empty list and a null are both accepted and do nothing, and the step that follows shows
  // that no destruction of the list itself was queued.
  TransformExtensions::DestroyChilds(list.get());
  TransformExtensions::DestroyImmediateChilds(list.get());
  TransformExtensions::DestroyChilds(nullptr);
  TransformExtensions::DestroyImmediateChilds(nullptr);
  engine::Headless::Step();
  EXPECT_FALSE(list->IsDestroyed());
  EXPECT_EQ(list->ChildCount(), 0u);
}

TEST_F(SceneObjectExtensionsTest, GetComponentAtChildLooksAtThatChildOnly) {
  auto parent = SceneObject::Create("Row");
  SceneObject::Create("plain", parent.get());
  Marker* marked = SceneObject::Create("marked", parent.get())->AddComponent<Marker>();
  // Child indices start at 0: "plain" is 0 and "marked" is 1.
  EXPECT_EQ(TransformExtensions::GetComponentAtChild<Marker>(parent.get(), 1), marked);
  EXPECT_EQ(TransformExtensions::GetComponentAtChild<Marker>(parent.get(), 0), nullptr);
  // An index one past the last child answers null, the same as a child without the component, so
  // the caller can't tell the two apart.
  EXPECT_EQ(TransformExtensions::GetComponentAtChild<Marker>(parent.get(), 2), nullptr);
}

TEST_F(SceneObjectExtensionsTest, GetComponentInChildrenOnlySearchesTheDirectChildrenInOrder) {
  auto parent = SceneObject::Create("Panel");
  // Two decoys are set up, one on the searched object itself and one two levels down, so a search
  // that looks too high or too deep would answer something.
  parent->AddComponent<Marker>("own");
  auto first = SceneObject::Create("first", parent.get());
  SceneObject::Create("grandchild", first.get())->AddComponent<Marker>("grandchild");
  EXPECT_EQ(SceneObjectExtensions::GetComponentInChildrenOnly<Marker>(parent.get()), nullptr)
      << "neither the object's own component nor a deeper one counts";

  auto second = SceneObject::Create("second", parent.get());
  Marker* inSecond = second->AddComponent<Marker>("second");
  auto third = SceneObject::Create("third", parent.get());
  third->AddComponent<Marker>("third");
  third->SetActive(false);
  // Both "second" and "third" carry a Marker; the earlier child decides.
  EXPECT_EQ(SceneObjectExtensions::GetComponentInChildrenOnly<Marker>(parent.get()), inSecond);

  // Added last but to the first child, so the order of the children counts and not the order in
  // which components were added.
  Marker* inFirst = first->AddComponent<Marker>("first");
  EXPECT_EQ(SceneObjectExtensions::GetComponentInChildrenOnly<Marker>(parent.get()), inFirst);
  // Given a component, the search starts from the object it sits on. The front component here is
  // "own", so the result matches the call on the parent.
  EXPECT_EQ(SceneObjectExtensions::GetComponentInChildrenOnly<Marker>(parent->Components().front().get()), inFirst);
  EXPECT_EQ(SceneObjectExtensions::GetComponentInChildrenOnly<Other>(parent.get()), nullptr);
  // The cast chooses the overload for objects, since a bare null could as well mean a component.
  EXPECT_EQ(SceneObjectExtensions::GetComponentInChildrenOnly<Marker>(static_cast<SceneObject*>(nullptr)), nullptr);
}

TEST_F(SceneObjectExtensionsTest, GetOrAddComponentAddsOnlyWhenMissing) {
  auto object = SceneObject::Create("Counter");
  Marker* added = SceneObjectExtensions::GetOrAddComponent<Marker>(object.get());
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(SceneObjectExtensions::GetOrAddComponent<Marker>(object.get()), added);
  // The second call returned the existing component and left the object with one.
  EXPECT_EQ(object->Components().size(), 1u);
  EXPECT_EQ(SceneObjectExtensions::GetOrAddComponent<Marker>(nullptr), nullptr);
}

TEST_F(SceneObjectExtensionsTest, ShowActivatesAndDeactivatesTheComponentsObject) {
  auto window = SceneObject::Create("Window");
  Marker* marker = window->AddComponent<Marker>("window");
  SceneComponentExtensions::Show(marker, false);
  EXPECT_FALSE(window->ActiveSelf());
  // Hiding what is already hidden changes nothing: the journal below holds a single OnDisable for
  // the two calls.
  SceneComponentExtensions::Show(marker, false);
  SceneComponentExtensions::Show(marker, true);
  EXPECT_TRUE(window->ActiveSelf());
  EXPECT_EQ(journal, (std::vector<std::string>{"window.OnEnable", "window.OnDisable", "window.OnEnable"}));
  // There is no result to check; the call only has to return without touching the null.
  SceneComponentExtensions::Show(nullptr, true);
}

TEST_F(SceneObjectExtensionsTest, FindComponentsInSceneWalksTheTreeInOrder) {
  auto a = SceneObject::Create("a");
  Marker* inA = a->AddComponent<Marker>("a");
  auto hidden = SceneObject::Create("hidden", a.get());
  Marker* inHidden = hidden->AddComponent<Marker>("hidden");
  // The Marker was added while its object was still active, so it is hidden afterwards rather than
  // created hidden.
  hidden->SetActive(false);
  auto b = SceneObject::Create("b");
  Marker* inB = b->AddComponent<Marker>("b");
  Marker* disabled = b->AddComponent<Marker>("disabled");
  // The other way to be left out: the object stays active and only this component is switched off.
  disabled->SetEnabled(false);

  // By default the component on the inactive object and the disabled one are both skipped. Passing
  // true brings both back, in tree order: a, the child under a, then the two on b in the order
  // they were added.
  EXPECT_EQ(SceneObjectExtensions::FindComponentsInScene<Marker>(), (std::vector<Marker*>{inA, inB}));
  EXPECT_EQ(SceneObjectExtensions::FindComponentsInScene<Marker>(true),
            (std::vector<Marker*>{inA, inHidden, inB, disabled}));
  // This search includes the starting object's own component, and also those of inactive children
  // without being asked to.
  EXPECT_EQ(SceneObjectExtensions::GetComponentsInChildren<Marker>(a.get()), (std::vector<Marker*>{inA, inHidden}));
  EXPECT_TRUE(SceneObjectExtensions::FindComponentsInScene<Other>().empty());
}

// A one-instance manager that registers itself as it is added and leaves as it is destroyed.
struct Manager : engine::Component {
  void Awake() override { engine::RememberedComponent<Manager>::Register(this); }
  // Leaving here lets the look-up move on to another instance, as it does below once the first
  // manager is destroyed.
  void OnDestroy() override { engine::RememberedComponent<Manager>::Unregister(this); }
};
// One that never registers: the look-up does not see it, however live it is.
struct Unregistered : engine::Component {};

TEST_F(SceneObjectExtensionsTest, RememberedComponentFindsTheFirstLiveRegisteredOneAndForgetsTheDestroyed) {
  using Remembered = engine::RememberedComponent<Manager>;
  EXPECT_EQ(Remembered::Find(), nullptr);
  auto hidden = SceneObject::Create("hidden");
  hidden->AddComponent<Manager>();
  // The manager was added while the object was active, and is hidden only afterwards.
  hidden->SetActive(false);
  EXPECT_EQ(Remembered::Find(), nullptr) << "an inactive manager is not found";

  auto first = SceneObject::Create("first");
  Manager* kept = first->AddComponent<Manager>();
  auto second = SceneObject::Create("second");
  Manager* other = second->AddComponent<Manager>();
  // Three managers exist by now. The hidden one came first but is inactive, so the earliest active
  // one is the answer.
  EXPECT_EQ(Remembered::Find(), kept);
  // Remembered while it lives, even once its object is hidden.
  first->SetActive(false);
  EXPECT_EQ(Remembered::Find(), kept);

  SceneObjectExtensions::Destroy(first.get(), false);
  // With the remembered one destroyed the look-up searches again, and passes over "hidden", which
  // is still inactive.
  EXPECT_EQ(Remembered::Find(), other);
  hidden->SetActive(true);
  // The earlier manager is active again, yet the answer stays: a remembered instance is kept while
  // it lives and not compared anew on each call.
  EXPECT_EQ(Remembered::Find(), other);
  // Objects torn down without their components hearing of it are dropped too.
  Remembered::Forget();
  // The test still holds pointers to some of these objects, so being held is not enough for a
  // manager to be found.
  engine::Engine::ResetForTests();
  EXPECT_EQ(Remembered::Find(), nullptr);

  auto plain = SceneObject::Create("plain");
  plain->AddComponent<Unregistered>();
  EXPECT_EQ(engine::RememberedComponent<Unregistered>::Find(), nullptr);
}

TEST_F(SceneObjectExtensionsTest, EveryComponentHearsOfTheQuitEvenInactiveOnes) {
  auto root = SceneObject::Create("root");
  root->AddComponent<Marker>("root");
  auto child = SceneObject::Create("child", root.get());
  child->AddComponent<Marker>("child");
  child->SetActive(false);
  // Drops the entries made by adding and hiding, so only those of the quit are compared.
  journal.clear();
  SceneObjectExtensions::NotifyApplicationQuit();
  // The parent hears before its child, and the child hears although its object is inactive, when
  // OnDisable has already run for it.
  EXPECT_EQ(journal, (std::vector<std::string>{"root.OnApplicationQuit", "child.OnApplicationQuit"}));
}

TEST_F(SceneObjectExtensionsTest, TypeNamesComeWithAndWithoutTheirNamespaces) {
  EXPECT_EQ(engine::SimpleTypeName(typeid(deep::inside::Namespaced)), "Namespaced");
  EXPECT_EQ(engine::QualifiedTypeName(typeid(SceneObject)), "engine::SceneObject");
  EXPECT_EQ(engine::SimpleTypeName(typeid(SceneObject)), "SceneObject");
  // Only the qualifier in front of the template's own name goes; the one inside the angle brackets
  // stays.
  EXPECT_EQ(engine::SimpleTypeName(typeid(engine::Handle<SceneObject>)), "Handle<engine::SceneObject>");
}

}  // namespace
