// The indexed toggle group: its toggles, indexed access, selection without notices, forwarding of changes.
#include <gtest/gtest.h>

#include "support/TestSupport.h"
#include "widgets/ToggleGroupAdvanced.h"

namespace {

// Counts in changes the notices a group passes on from the toggles under one root. The first three
// toggles are created before the group component, because the group collects its children's
// toggles when it is enabled; a later child needs ForceUpdate. The tests compare the raw toggle
// pointers with what the group returns.
class ToggleGroupAdvancedTest : public test_support::PellmoorTest {
 protected:
  void SetUp() override {
    PellmoorTest::SetUp();
    root = engine::SceneObject::Create("group");
    for (int i = 0; i < 3; ++i)
      toggles.push_back(engine::SceneObject::Create("toggle", root.get())->AddComponent<Toggle>());
    group = root->AddComponent<ToggleGroupAdvanced>();
    group->onValueChanged = [this] { ++changes; };
  }
  std::shared_ptr<engine::SceneObject> root;
  std::vector<Toggle*> toggles;
  ToggleGroupAdvanced* group = nullptr;
  int changes = 0;
};

TEST_F(ToggleGroupAdvancedTest, TheGroupTakesItsChildrensTogglesWhenEnabled) {
  ASSERT_EQ(group->count(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(group->Item(i), toggles[std::size_t(i)]);
    EXPECT_EQ(toggles[std::size_t(i)]->group, group);
  }
  EXPECT_EQ(group->Item(3), nullptr);
  EXPECT_EQ(group->Item(-1), nullptr);
}

TEST_F(ToggleGroupAdvancedTest, SelectTurnsOnExactlyOneToggleWithoutNotices) {
  group->Select(1);
  EXPECT_EQ(changes, 0);
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[1]->isOn());
  EXPECT_EQ(group->Selected(), toggles[1]);
  // Index 7 lies past the three toggles, so nothing stays selected, not even toggle 1 from the
  // call before.
  group->Select(7);
  EXPECT_EQ(group->Selected(), nullptr);
}

TEST_F(ToggleGroupAdvancedTest, AChangeOfAnyToggleIsForwardedOnce) {
  toggles[2]->SetIsOn(true);
  EXPECT_EQ(changes, 1);
  // Collecting again must not subscribe toggle 2 twice, or its next change would take the count
  // from 1 to 3.
  group->ForceUpdate();
  toggles[2]->SetIsOn(false);
  EXPECT_EQ(changes, 2);
  // A toggle added later joins at the next update.
  auto* late = engine::SceneObject::Create("late", root.get())->AddComponent<Toggle>();
  late->SetIsOn(true);
  EXPECT_EQ(changes, 2);
  group->ForceUpdate();
  EXPECT_EQ(group->count(), 4);
  late->SetIsOn(false);
  EXPECT_EQ(changes, 3);
}

TEST_F(ToggleGroupAdvancedTest, ADestroyedGroupNoLongerHearsItsToggles) {
  auto* survivor = toggles[0];
  // Out of the group's tree, the toggle outlives the root's destruction and can still be switched
  // through the raw pointer.
  survivor->Object()->SetParent(nullptr);
  root->Destroy();
  survivor->SetIsOn(true);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(survivor->group, nullptr);
}

}  // namespace
