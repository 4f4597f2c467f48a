// The counter parts: which typed operation an entity reaches, the friendly-display rule, and the
// parts that the view or the template drive.
#include <gtest/gtest.h>

#include "forces/LandForceReplay.h"
#include "units/Admiral.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"
#include "units/NavalUnitGroup.h"
#include "view/counters/CountersFixture.h"
#include "view/counters/MapPieceComponent.h"

namespace counters_test {
namespace {

// Records which typed operation each entity reached.
class RecordingPart : public MapPieceComponent {
 public:
  using MapPieceComponent::Set;
  // These overloads would hide the base's Set for a plain entity, hence the using line above. The
  // base picks the overload from the entity's kind, and each one just logs which was reached.
  void Set(const std::shared_ptr<LandForce>&) override { reached.push_back("LandForce"); }
  void Set(const std::shared_ptr<NavalForce>&) override { reached.push_back("NavalForce"); }
  void Set(const std::shared_ptr<LandUnit>&) override { reached.push_back("LandUnit"); }
  void Set(const std::shared_ptr<NavalUnit>&) override { reached.push_back("NavalUnit"); }
  void Set(const std::shared_ptr<LandUnitGroup>&) override { reached.push_back("LandUnitGroup"); }
  void Set(const std::shared_ptr<NavalUnitGroup>&) override { reached.push_back("NavalUnitGroup"); }
  std::vector<std::string> reached;
};

using ComponentTest = CountersTest;

// Leaders and admirals have no operation of their own and arrive as land and naval units. A replay
// matches no typed operation at all, yet is still stored as the entity.
TEST_F(ComponentTest, EachEntityReachesTheFirstTypedOperationOfItsKind) {
  struct Case {
    const char* name;
    std::shared_ptr<GameEntity> entity;
    std::vector<std::string> reached;
  };
  auto units = std::make_shared<LandUnitGroup>();
  // The land group is given a unit while the naval group in the table is empty: the kind decides
  // the operation, not the content.
  units->Add(LandUnit::BuildLandUnit(NationType::FR, LandUnitType::I));
  const Case cases[] = {
      {"land force", Force(), {"LandForce"}},
      {"fleet", Fleet(), {"NavalForce"}},
      {"land unit", LandUnit::BuildLandUnit(NationType::FR, LandUnitType::C), {"LandUnit"}},
      {"leader", Leader::BuildLeaderForSimulation(NationType::FR, 3), {"LandUnit"}},
      {"ship", NavalUnit::BuildNavalUnit(NationType::EN, NavalUnitType::S), {"NavalUnit"}},
      {"admiral", std::make_shared<Admiral>(NavalUnitType::Admiral), {"NavalUnit"}},
      {"land group", units, {"LandUnitGroup"}},
      {"naval group", std::make_shared<NavalUnitGroup>(), {"NavalUnitGroup"}},
      {"replay", std::make_shared<LandForceReplay>(), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new part, so the log starts empty and an entity reaching two operations
    // would show up as two entries.
    auto* part = engine::SceneObject::Create(c.name)->AddComponent<RecordingPart>();
    part->Set(c.entity);
    EXPECT_EQ(part->reached, c.reached);
    EXPECT_EQ(part->entity(), c.entity) << "every entity is stored";
  }
}

// A null entity is not a way to clear a part: the flags are taken over, but no typed operation
// runs and the former entity stays.
TEST_F(ComponentTest, NoEntityStoresTheFlagsAndKeepsThePreviousEntity) {
  auto* part = engine::SceneObject::Create("Part")->AddComponent<RecordingPart>();
  auto force = Force();
  // Both flags start as false so that the true values of the second call prove they were written.
  part->Set(force, std::optional<bool>(false), false);
  part->Set(nullptr, std::optional<bool>(true), true);
  EXPECT_EQ(part->reached, std::vector<std::string>{"LandForce"});
  EXPECT_EQ(part->entity(), force);
  EXPECT_TRUE(part->backSide);
  EXPECT_EQ(part->_FriendlyDisplay, std::optional<bool>(true));
}

// An override wins over the side in both directions. Without one, the nation's side is compared
// with the side played here, and a group gives no answer.
TEST_F(ComponentTest, FriendlyDisplayFollowsTheOverrideElseTheSidePlayedHere) {
  struct Case {
    const char* name;
    std::shared_ptr<GameEntity> entity;
    std::optional<bool> override;
    std::optional<bool> friendly;
  };
  // Left empty, so there is no unit from which a side could be taken; only the override can give
  // this group an answer.
  auto group = std::make_shared<LandUnitGroup>();
  const Case cases[] = {
      {"own force", Force(NationType::FR), std::nullopt, true},
      {"enemy force", Force(NationType::AU), std::nullopt, false},
      {"enemy force shown friendly", Force(NationType::AU), true, true},
      {"own force shown as enemy", Force(NationType::FR), false, false},
      {"own unit", LandUnit::BuildLandUnit(NationType::FR, LandUnitType::I), std::nullopt, true},
      {"group", group, std::nullopt, std::nullopt},
      {"group shown friendly", group, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* part = engine::SceneObject::Create(c.name)->AddComponent<MapPieceComponent>();
    // Only the override is passed; the back-side flag keeps its default, since it plays no part in
    // this rule.
    part->Set(c.entity, c.override);
    EXPECT_EQ(part->FriendlyDisplay(), c.friendly);
  }
}

// Each part reads the side flag alone, so flipping a counter must work before any entity has been
// set.
TEST_F(ComponentTest, BackAndFrontFlipWithTheSideEvenWithoutAnEntity) {
  auto root = engine::SceneObject::Create("Counter");
  auto* back = engine::SceneObject::Create("Back", root.get())->AddComponent<MapPieceComponentBack>();
  auto* front = engine::SceneObject::Create("Front", root.get())->AddComponent<MapPieceComponentFront>();
  // Going from true to false makes each part both appear and disappear, so a part stuck in its
  // starting state fails one of the rounds.
  for (bool side : {true, false}) {
    back->Set(nullptr, std::nullopt, side);
    front->Set(nullptr, std::nullopt, side);
    EXPECT_EQ(back->isVisible(), side);
    EXPECT_EQ(front->isVisible(), !side);
  }
}

// Being selected is shown by switching the child picture on, while the part's own object stays
// active.
TEST_F(ComponentTest, SelectionFrameStartsHiddenAndSwitchesItsPictureOnly) {
  auto root = engine::SceneObject::Create("Selection");
  auto picture = engine::SceneObject::Create("Frame", root.get());
  picture->AddComponent<CounterImage>();
  // Added after its picture, which is already in place to be found and is then hidden without any
  // call to Set.
  auto* selection = root->AddComponent<MapPieceComponentSelection>();
  EXPECT_FALSE(selection->isSelected());
  EXPECT_FALSE(picture->ActiveSelf());
  selection->Set(true);
  EXPECT_TRUE(selection->isSelected());
  EXPECT_TRUE(selection->isVisible());

  auto* bare = engine::SceneObject::Create("No frame")->AddComponent<MapPieceComponentDashed>();
  bare->Set(true);
  // The state is read from the picture, so a part that has none can't become selected, and asking
  // for it is harmless.
  EXPECT_FALSE(bare->isSelected());
}

// Setters reach the element through the part, which has to find it even when the object carrying
// it is switched off.
TEST_F(ComponentTest, PictureAndTextPartsFindTheirElementBelowThem) {
  auto root = engine::SceneObject::Create("Part");
  auto hidden = engine::SceneObject::Create("Hidden", root.get());
  auto* text = hidden->AddComponent<CounterText>();
  // Switched off before the part is added, so a search that skipped inactive children would find
  // nothing and the text would stay unchanged.
  hidden->SetActive(false);
  auto* part = root->AddComponent<MapPieceComponentShortName>();
  part->SetText("Ney");
  part->SetColor(Color(1, 0, 0));
  part->AlignRight();
  EXPECT_EQ(text->text, "Ney");
  EXPECT_EQ(text->color.r, 1.0f);
  EXPECT_EQ(text->alignment, CounterTextAlignment::Right);

  auto* image = engine::SceneObject::Create("Shadow")->AddComponent<MapPieceComponentShadow>();
  EXPECT_EQ(image->GetSprite(), "") << "no element: no picture";
  // Setting a picture on a part without an element does nothing; in particular it doesn't create
  // the element.
  image->SetSprite("land", "Shadow");
  EXPECT_EQ(image->_Value, nullptr);
}

}  // namespace
}  // namespace counters_test
