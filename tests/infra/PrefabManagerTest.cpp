// Copies of templates found by the component they carry, and child objects made with a component.
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "infra/AssetManager.h"
#include "infra/PrefabManager.h"
#include "infra/SceneUtil.h"
#include "support/TestSupport.h"

namespace rows {
// Looks templates up by component type, by class name or by path, and checks the copy that is made
// from them. Templates are registered under a path; those below AutoLoadPrefabs form the
// PrefabManager's registry, which is filled on request, and the others are reached by their exact
// key. The small components here carry no behaviour and serve as things to search for. The last
// test makes a child object directly through SceneUtil, with no template involved.
struct UnitRow : engine::Component {
  std::string label;
};
struct ForceRow : engine::Component {};
struct TutorialStepView : engine::Component {};
}  // namespace rows

namespace {

using rows::ForceRow;
using rows::TutorialStepView;
using rows::UnitRow;

// The builder adds the UnitRow itself and writes the label, so a copy tells which template it came
// from. It captures the label by value because it can run after this function has returned.
std::shared_ptr<PrefabTemplate> LabelledUnitRow(const std::string& name, const std::string& label) {
  return PrefabTemplate::Of<UnitRow>(
      name, [label](engine::SceneObject& object) { object.AddComponent<UnitRow>()->label = label; });
}

class PrefabManagerTest : public test_support::PellmoorTest {
 protected:
  // Registered templates and the filled registry are shared by the tests; left in place, one
  // test's templates would answer the next test's requests.
  void TearDown() override {
    AssetManager::ClearTemplatesForTests();
    PrefabManager::ResetForTests();
    AssetManager::ResetForTests();
    PellmoorTest::TearDown();
  }
};

TEST_F(PrefabManagerTest, GetCopiesTheFirstRegisteredTemplateThatCarriesTheComponent) {
  AssetManager::RegisterTemplate("AutoLoadPrefabs/ForceRow", PrefabTemplate::Of<ForceRow>("ForceRow"));
  AssetManager::RegisterTemplate("AutoLoadPrefabs/Rows/UnitRowA", LabelledUnitRow("UnitRowA", "first"));
  AssetManager::RegisterTemplate("AutoLoadPrefabs/UnitRowB", LabelledUnitRow("UnitRowB", "second"));
  AssetManager::RegisterTemplate("Elsewhere/UnitRowC", LabelledUnitRow("UnitRowC", "outside"));

  auto list = engine::SceneObject::Create("List");
  // ForceRow was registered first but carries no UnitRow, so it is passed over; UnitRowA wins over
  // UnitRowB by order, and its deeper path does not matter.
  UnitRow* row = PM::Get<UnitRow>(list.get());
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->label, "first");
  EXPECT_EQ(row->Object()->Name(), "UnitRowA");
  EXPECT_EQ(row->Object()->Parent(), list.get());
  // ForceRow, UnitRowA and UnitRowB are counted; the template under Elsewhere is not part of the
  // registry.
  EXPECT_EQ(PrefabManager::Instance()->count(), 3u);

  // Each request makes a new copy, and a null parent leaves it without one, so the list still has
  // a single child.
  UnitRow* another = PM::Get<UnitRow>(nullptr);
  ASSERT_NE(another, nullptr);
  EXPECT_NE(another, row);
  EXPECT_EQ(another->Object()->Parent(), nullptr);
  EXPECT_EQ(list->ChildCount(), 1u);
}

TEST_F(PrefabManagerTest, TheRegistryIsLoadedOnceAtTheFirstRequest) {
  AssetManager::RegisterTemplate("AutoLoadPrefabs/ForceRow", PrefabTemplate::Of<ForceRow>("ForceRow"));
  // Asking for the instance loads nothing; the first request for a component does.
  EXPECT_EQ(PrefabManager::Instance()->count(), 0u);
  ASSERT_NE(PM::Get<ForceRow>(nullptr), nullptr);
  AssetManager::RegisterTemplate("AutoLoadPrefabs/UnitRow", LabelledUnitRow("UnitRow", "late"));
  // The UnitRow template came after the registry was filled, so it is not seen and the count stays
  // at 1.
  EXPECT_EQ(PM::Get<UnitRow>(nullptr), nullptr);
  EXPECT_EQ(PrefabManager::Instance()->count(), 1u);
}

TEST_F(PrefabManagerTest, AnEmptyTemplateFolderIsLookedAtAgainAndTheClassNamedResourceServes) {
  // Nothing was found to load, and that does not count as loaded: the folder is looked at again on
  // later requests.
  EXPECT_EQ(PM::Get<UnitRow>(nullptr), nullptr);
  EXPECT_EQ(PrefabManager::Instance()->count(), 0u);

  // The fallback key is the class name with its namespace. A copy made this way does not enter the
  // registry, whose count stays 0.
  AssetManager::RegisterTemplate("rows::UnitRow", LabelledUnitRow("Fallback", "by class name"));
  UnitRow* fallback = PM::Get<UnitRow>(nullptr);
  ASSERT_NE(fallback, nullptr);
  EXPECT_EQ(fallback->label, "by class name");
  EXPECT_EQ(PrefabManager::Instance()->count(), 0u);

  AssetManager::RegisterTemplate("AutoLoadPrefabs/UnitRow", LabelledUnitRow("Registered", "registered"));
  // Both templates now fit, and the registered one goes before the class-named fallback.
  UnitRow* registered = PM::Get<UnitRow>(nullptr);
  ASSERT_NE(registered, nullptr);
  EXPECT_EQ(registered->label, "registered");
  EXPECT_EQ(PrefabManager::Instance()->count(), 1u);
}

TEST_F(PrefabManagerTest, GetComponentFindsTheTemplateByClassNameOrFallsBackOnItsPath) {
  AssetManager::RegisterTemplate("AutoLoadPrefabs/Step", PrefabTemplate::Of<TutorialStepView>("Step"));
  AssetManager::RegisterTemplate("Tutorials/Intro", PrefabTemplate::Of<ForceRow>("Intro"));
  auto panel = engine::SceneObject::Create("Panel");

  // The class name already finds a template, so the path, under which nothing is registered, does
  // no harm.
  engine::Component* step = PM::GetComponent("TutorialStepView", "Tutorials/Unused", panel.get());
  ASSERT_NE(step, nullptr);
  EXPECT_NE(dynamic_cast<TutorialStepView*>(step), nullptr);
  EXPECT_EQ(step->Object()->Parent(), panel.get());
  EXPECT_NE(PM::GetComponent("rows::TutorialStepView", "", nullptr), nullptr);

  // The registry holds only Step, so the path is used, and the wanted component is then looked for
  // on the copy.
  engine::Component* intro = PM::GetComponent("ForceRow", "Tutorials/Intro", nullptr);
  ASSERT_NE(intro, nullptr);
  EXPECT_NE(dynamic_cast<ForceRow*>(intro), nullptr);
  EXPECT_EQ(PM::GetComponent("UnitRow", "Tutorials/Intro", nullptr), nullptr) << "the copy carries no UnitRow";
  EXPECT_EQ(PM::GetComponent("Missing", "Tutorials/Missing", nullptr), nullptr);
}

TEST_F(PrefabManagerTest, AddChildObjectMakesAChildNamedAfterTheClassWithoutNamespace) {
  auto hex = engine::SceneObject::Create("Hex 2516");
  UnitRow* overlay = SceneUtil::AddChildObject<UnitRow>(hex.get());
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->Object()->Name(), "UnitRow");
  EXPECT_EQ(overlay->Object()->Parent(), hex.get());

  // The roots are counted first to show that a null parent leaves no stray object behind.
  std::size_t roots = engine::Engine::Instance().Roots().size();
  EXPECT_EQ(SceneUtil::AddChildObject<UnitRow>(nullptr), nullptr);
  EXPECT_EQ(engine::Engine::Instance().Roots().size(), roots);
}

}  // namespace
