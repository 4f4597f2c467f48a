// The validation of a loss choice: marked units leave, a battle hex left empty is recorded as vacated, then the
// callback.
#include <gtest/gtest.h>

#include "channels/LossChoice.h"
#include "forces/ForcesFixture.h"
#include "operations/LandBattle.h"

namespace forces_test {
namespace {

class LossChoiceTest : public ForcesTest {};

TEST_F(LossChoiceTest, ValidationRemovesTheMarkedUnitsAndRecordsVacatedBattleHexesBeforeCallingBack) {
  auto battle = std::make_shared<LandBattle>();
  battle->number = 2;
  GD::AddLandBattle(battle);
  auto emptied = Place(606, Units(LandUnitType::I, 2));
  auto kept = Place(707, Units(LandUnitType::I, 2));
  // The number 2 shared by the battle and both forces ties them together, so that a hex left empty
  // can be recorded in the right battle.
  emptied->battleNumber = 2;
  kept->battleNumber = 2;
  // Both units on 606 are marked but only one of the two on 707, so just one hex ends up vacated.
  for (const auto& unit : emptied->GetLandUnits()) unit->DestroyWithoutRecordingLoss(true);
  kept->GetLandUnits()[0]->DestroyWithoutRecordingLoss(true);

  LossChoiceRequest request;
  request.forces = std::make_shared<LandForceGroup>();
  request.forces->Add(emptied);
  request.forces->Add(kept);
  request.destroyLosses = true;
  std::vector<int> seenAtCallback;
  request.onValidate = [&] {
    // The values are read inside the callback, which proves that the removal and the recording are
    // already done when it runs: one unit left in the second force, one hex vacated.
    seenAtCallback = {kept->Count(), int(battle->VacatedHexesBySide(SideType::ProFrench).size())};
  };
  request.Validate();
  EXPECT_EQ(seenAtCallback, (std::vector<int>{1, 1}));
  EXPECT_EQ(battle->VacatedHexesBySide(SideType::ProFrench), (std::vector<int>{606}));
  EXPECT_EQ(GD::GetForces(false).Count(), 1) << "the emptied force left play";
}

// destroyLosses is not set here, so validation still calls back but the force keeps both units,
// the marked one included.
TEST_F(LossChoiceTest, WithoutDestroyingTheMarksStayAndACancelNeedsPermission) {
  auto force = Place(606, Units(LandUnitType::I, 2));
  force->GetLandUnits()[0]->DestroyWithoutRecordingLoss(true);
  LossChoiceRequest request;
  request.forces = std::make_shared<LandForceGroup>();
  request.forces->Add(force);
  int validated = 0, cancelled = 0;
  request.onValidate = [&] { ++validated; };
  request.onCancel = [&] { ++cancelled; };
  request.Validate();
  EXPECT_EQ(validated, 1);
  EXPECT_EQ(force->Count(), 2);
  EXPECT_TRUE(request.Cancel());
  request.mayCancel = false;
  // A refused cancel returns false and does not run onCancel, so the count stays at one.
  EXPECT_FALSE(request.Cancel());
  EXPECT_EQ(cancelled, 1);
}

}  // namespace
}  // namespace forces_test
