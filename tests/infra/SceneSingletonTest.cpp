// Single-instance scene components: found in the tree, else made on their own object; none after quitting.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/SceneObject.h"
#include "infra/LogUtil.h"
#include "infra/SceneSingleton.h"
#include "support/TestSupport.h"

namespace singleton_test {
// Follows how a SceneSingleton finds or makes its one instance and when it stops doing so. The
// first request searches the scene tree and takes an active component found there; otherwise it
// makes a root object named after the type. Each type keeps its own instance and quit state, which
// is why two types are used here.
struct Registry : SceneSingleton<Registry> {};
struct Mixer : SceneSingleton<Mixer> {};
}  // namespace singleton_test

namespace {

using singleton_test::Mixer;
using singleton_test::Registry;
using test_support::LogContains;

class SceneSingletonTest : public test_support::PellmoorTest {
 protected:
  void SetUp() override {
    PellmoorTest::SetUp();
    LogUtil::Instance();
  }
  void TearDown() override {
    // Both types are reset, since tests below end with one of them told of quitting, and that
    // state would make later requests answer null.
    Registry::ResetForTests();
    Mixer::ResetForTests();
    PellmoorTest::TearDown();
  }
};

TEST_F(SceneSingletonTest, WithoutOneInTheSceneItIsMadeOnANamedRootObject) {
  Registry* made = Registry::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Object()->Name(), "(singleton) singleton_test::Registry");
  EXPECT_EQ(made->Object()->Parent(), nullptr);
  EXPECT_EQ(Registry::Instance(), made);
  EXPECT_TRUE(LogContains("singleton_test::Registry"));
  EXPECT_TRUE(LogContains("(singleton) singleton_test::Registry"));
}

TEST_F(SceneSingletonTest, AnInstancePlacedInTheSceneIsUsed) {
  auto placed = engine::SceneObject::Create("Managers");
  Registry* inScene = placed->AddComponent<Registry>();
  EXPECT_EQ(Registry::Instance(), inScene);
  // The message names the object that carries the component, not the singleton type.
  EXPECT_TRUE(LogContains("[Singleton] Using instance already created: Managers"));
}

TEST_F(SceneSingletonTest, OfTwoSceneInstancesTheFirstIsUsedWithAnError) {
  Registry* first = engine::SceneObject::Create("first")->AddComponent<Registry>();
  engine::SceneObject::Create("second")->AddComponent<Registry>();
  // A second instance is reported in the log, but the request still succeeds with the one created
  // first.
  EXPECT_EQ(Registry::Instance(), first);
  EXPECT_TRUE(
      LogContains("[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                  "Reopenning the scene might fix it."));
}

TEST_F(SceneSingletonTest, AnInactiveSceneInstanceIsNotFound) {
  auto placed = engine::SceneObject::Create("Managers");
  Registry* inactive = placed->AddComponent<Registry>();
  // Switched off before the first request, so the search passes over it and a new object is made.
  placed->SetActive(false);
  Registry* made = Registry::Instance();
  EXPECT_NE(made, inactive);
  EXPECT_EQ(made->Object()->Name(), "(singleton) singleton_test::Registry");
}

TEST_F(SceneSingletonTest, ADestroyedInstanceIsReplaced) {
  Registry* first = Registry::Instance();
  // The handle is taken before the object is destroyed so that it can be asked afterwards;
  // comparing addresses would prove little, as memory can be reused.
  engine::Handle<engine::SceneObject> firstObject = first->Object()->GetHandle();
  first->Object()->Destroy();
  Registry* second = Registry::Instance();
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(firstObject.IsDestroyed());
  EXPECT_FALSE(second->Object()->IsDestroyed());
}

TEST_F(SceneSingletonTest, AfterTheQuitNoticeThatTypeAnswersNoneWithAWarning) {
  Registry* registry = Registry::Instance();
  // The notice is given to this one component directly, so Mixer does not hear of it.
  registry->OnApplicationQuit();
  EXPECT_EQ(Registry::Instance(), nullptr);
  EXPECT_TRUE(
      LogContains("[Singleton] Instance 'singleton_test::Registry' already destroyed on application quit. "
                  "Won't create again - returning null."));
  EXPECT_NE(Mixer::Instance(), nullptr) << "another singleton type is not quitting";
}

TEST_F(SceneSingletonTest, TheQuitNoticeReachesSingletonsThroughTheTree) {
  // An instance has to exist first, because the notice travels through the objects in the tree and
  // needs a component there to receive it.
  Mixer::Instance();
  engine::SceneObjectExtensions::NotifyApplicationQuit();
  EXPECT_EQ(Mixer::Instance(), nullptr);
}

}  // namespace
