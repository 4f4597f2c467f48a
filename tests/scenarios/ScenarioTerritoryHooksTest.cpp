// The set-up, territory and conquest hooks: the default alignment, the provinces a scenario's year
// gives, the default owners of Gibraltar and Malta, and the expulsions and disbanding that take
// units off the map.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "forces/ForcesFixture.h"
#include "forces/NavalForce.h"
#include "scenario/TutorialScenario.h"
#include "support/TestSupport.h"
#include "units/LandUnitGroup.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"

namespace {

using forces_test::ForcesTest;

class ScenarioTerritoryHooksTest : public ForcesTest {
 protected:
  // The date is written after SetScenario, so the tests stand in May 1806 whatever that call
  // leaves behind. Month counts in this file start there: 1 is June and 3 is August. Switzerland
  // is made neutral to supply the units that belong to neither side.
  void SetUp() override {
    ForcesTest::SetUp();
    sequence->SetScenario(scenario);
    sequence->year = 1806;
    sequence->month = 5;
    swiss = GD::GetNation(NationType::Sz);
    swiss->side = SideType::Neutral;
    swiss->counterBackgroundColor = {0.5f, 0.5f, 0.5f, 1};
  }

  static LandUnitPtr Swiss(LandUnitType type) { return LandUnit::BuildLandUnit(NationType::Sz, type); }
  static LandUnitPtr Ney() { return std::make_shared<Leader>(LeaderName::Ney); }

  // The units that come back as reinforcements that many months from now.
  std::vector<LandUnitPtr> ComingBack(int months) const {
    // The list is read for the sequence's date plus the given months, so 0 means the current
    // month. Its order is kept, and the tests compare it.
    return GD::DynamicLandReinforcement(sequence->GetYearMonth(months))->ToList();
  }

  // A unit counts as on the map while some force holds it. An expelled or disbanded unit has none.
  static bool OnMap(const LandUnitPtr& unit) { return unit->FindForce() != nullptr; }

  std::shared_ptr<Nation> swiss;
};

TEST_F(ScenarioTerritoryHooksTest, ThePlainGamePutsFranceAloneOnThePreFrenchSide) {
  // These nations, France among them, start on the wrong side, so the test fails if InitAlignment
  // leaves old sides standing.
  for (NationType type : {NationType::AU, NationType::EN, NationType::Sz, NationType::FR})
    GD::GetNation(type)->side = SideType::AntiFrench;
  Scenario plain;
  plain.InitAlignment();
  // Nations other than France end as NotInPlay, which is a different state from Neutral.
  for (const auto& nation : GD::AllNations())
    EXPECT_EQ(nation->side, nation->nationType() == NationType::FR ? SideType::ProFrench : SideType::NotInPlay)
        << EnumName(nation->nationType());
  // The loop would pass without ever meeting France if AllNations left it out, so France is asked
  // for directly.
  EXPECT_EQ(GD::GetNation(NationType::FR)->side, SideType::ProFrench);
}

// A tutorial keeps the provinces of 1805 whatever its year.
class YearTutorial : public TutorialScenario {};

TEST_F(ScenarioTerritoryHooksTest, TheProvincesFollowTheStartYearAndTutorialsKeepAustriaWhole) {
  struct Case {
    int year;
    bool tutorial;
    bool dalmatia, tirol, venetia, grandDuchy, westernGalicia, finland;
  };
  // The two rows for 1809 show what a tutorial changes: Dalmatia, Tirol and Venetia turn from
  // false to true, while the Grand Duchy, western Galicia and Finland answer alike. Some provinces
  // also come back with time; Tirol is Austrian in 1805, lost from 1807 to 1813 and Austrian again
  // in 1814.
  const Case cases[] = {
      {1805, false, true, true, true, false, true, true},     {1807, false, false, false, false, false, true, true},
      {1808, false, false, false, false, true, true, true},   {1809, false, false, false, false, true, true, false},
      {1810, false, false, false, false, true, false, false}, {1812, false, false, false, false, true, false, false},
      {1813, false, false, false, false, false, true, false}, {1814, false, true, true, false, false, true, false},
      {1815, false, true, true, true, false, true, false},    {1809, true, true, true, true, true, true, false},
  };
  for (const Case& c : cases) {
    Scenario plain;
    YearTutorial tutorial;
    Scenario& s = c.tutorial ? static_cast<Scenario&>(tutorial) : plain;
    // The year is written after the scenario has been built, so the answers must be worked out
    // from startYear when asked and not fixed in the constructor.
    s.startYear = c.year;
    std::string name = std::to_string(c.year) + (c.tutorial ? " tutorial" : "");
    EXPECT_EQ(s.DalmatiaPartOfAustria(), c.dalmatia) << name;
    EXPECT_EQ(s.IsTirolPartOfAustria(), c.tirol) << name;
    EXPECT_EQ(s.IsVenetiaPartOfAustria(), c.venetia) << name;
    EXPECT_EQ(s.GrandDuchyOfPoland(), c.grandDuchy) << name;
    EXPECT_EQ(s.IsWesternGaliciaPartOfAustria(), c.westernGalicia) << name;
    EXPECT_EQ(s.IsFinlandPartofSweden(), c.finland) << name;
  }
}

TEST_F(ScenarioTerritoryHooksTest, GibraltarAndMaltaFollowEnglandAndOtherHexesHaveNoDefaultOwner) {
  auto europe = InstallEurope(false);
  int gibraltar = europe->GetHexFromName("Gibraltar");
  int malta = europe->GetHexFromName("Malta");
  // GetHexFromName gives -1 for a name the map lacks. Gibraltar is required for the rest of the
  // test, whereas Malta is checked just where the map has it.
  ASSERT_NE(gibraltar, -1);
  auto england = GD::GetNation(NationType::EN);
  england->side = SideType::AntiFrench;
  EXPECT_EQ(scenario->DefaultOwningNation(gibraltar), NationType::EN);
  EXPECT_EQ(scenario->DefaultOwningSide(gibraltar), SideType::AntiFrench);
  if (malta != -1) {
    EXPECT_EQ(scenario->DefaultOwningNation(malta), NationType::EN);
  }
  // The nation's side changes while the map stays the same, so the owning side must be read from
  // England at each question.
  england->side = SideType::ProFrench;
  EXPECT_EQ(scenario->DefaultOwningSide(gibraltar), SideType::ProFrench) << "it follows England's side";
  int paris = europe->GetHexFromName("Paris");
  EXPECT_EQ(scenario->DefaultOwningNation(paris), NationType::Undefined);
  EXPECT_EQ(scenario->DefaultOwningSide(paris), SideType::None);

  // Another map is looked up afresh.
  grid->AddNameOnMap(505, "Gibraltar");
  // The scenario has already answered for Europe when this map comes in. If it went on using the
  // hexes found there, 505 would have no owner and the old Gibraltar hex would still be English.
  Install(grid);
  EXPECT_EQ(scenario->DefaultOwningNation(505), NationType::EN);
  EXPECT_EQ(scenario->DefaultOwningNation(gibraltar), NationType::Undefined);
}

TEST_F(ScenarioTerritoryHooksTest, NeutralUnitsAndUncoveredLeadersLeaveAHexTakenByASide) {
  // Murat is turned into a Swiss leader, so that a neutral leader, combat unit and supply unit
  // stand together in one force.
  LandUnitPtr swissLeader = std::make_shared<Leader>(LeaderName::Murat);
  swissLeader->SetNationType(NationType::Sz);
  auto swissInfantry = Swiss(LandUnitType::I);
  auto swissSupply = Swiss(LandUnitType::Supply);
  auto ney = Ney();
  auto supply = LandUnit::BuildLandUnit(NationType::FR, LandUnitType::Supply);
  auto neutral = Place(505, {swissLeader, swissInfantry, swissSupply});
  // Ney stands with a supply unit and no French combat steps. Austrian infantry in the same hex
  // tests whether just any infantry would protect him.
  auto french = Place(505, {ney, supply});
  auto austrian = Place(505, Units(LandUnitType::I, 1, NationType::AU));
  // Elsewhere a leader with infantry of his colour.
  LandUnitPtr covered = std::make_shared<Leader>(LeaderName::Lannes);
  auto kept = Place(606, Join({covered}, Units(LandUnitType::I, 1)));

  scenario->ExpellNeutralUnitsFromTerritory(505, SideType::ProFrench);
  // The same call on 606 must leave Lannes alone, because French infantry is with him.
  scenario->ExpellNeutralUnitsFromTerritory(606, SideType::ProFrench);

  for (const auto& unit : {swissLeader, swissInfantry, swissSupply, ney})
    EXPECT_FALSE(OnMap(unit)) << unit->DisplayedType();
  EXPECT_TRUE(OnMap(supply)) << "a supply unit that is not neutral stays";
  EXPECT_EQ(austrian->Count(), 1) << "combat steps of another colour do not cover the French leader";
  EXPECT_TRUE(OnMap(covered));
  EXPECT_EQ(GD::GetForce(neutral->number), nullptr) << "the emptied force left play";
  EXPECT_EQ(french->GetLandUnits(), std::vector<LandUnitPtr>{supply});
  // The units come back in the order in which their forces were placed, the neutral ones ahead of
  // Ney. The Swiss supply unit is off the map and missing from this list, so it is gone for good
  // as far as next month is concerned.
  EXPECT_EQ(ComingBack(1), (std::vector<LandUnitPtr>{swissLeader, swissInfantry, ney}))
      << "leaders and combat units come back next month; the neutral supply unit does not";
  EXPECT_TRUE(ComingBack(0).empty());
}

TEST_F(ScenarioTerritoryHooksTest, EnemyUnitsAreRescheduledTheGivenTurnsAheadZeroMeaningThisMonth) {
  auto leader = std::make_shared<Leader>(LeaderName::Charles);
  auto infantry = LandUnit::BuildLandUnit(NationType::AU, LandUnitType::I);
  auto supply = LandUnit::BuildLandUnit(NationType::AU, LandUnitType::Supply);
  Place(505, {leader, infantry, supply});
  auto french = Place(505, Units(LandUnitType::I, 2));
  auto otherUnits = Units(LandUnitType::C, 1, NationType::AU);
  auto other = Place(707, otherUnits);
  auto far = Place(909, Units(LandUnitType::C, 1, NationType::AU));

  // With 0 turns, the leader and the infantry are due in the current month. The supply unit leaves
  // the hex as well but is not rescheduled.
  scenario->ExpellEnemyUnitsFromTerritory(505, SideType::ProFrench, 0);
  EXPECT_FALSE(OnMap(leader) || OnMap(infantry) || OnMap(supply));
  EXPECT_EQ(french->Count(), 2);
  EXPECT_EQ(ComingBack(0), (std::vector<LandUnitPtr>{leader, infantry}));

  // The territory may include a hex without forces, as 808 is here. The three turns are counted
  // from May 1806, so the cavalry is due in August.
  scenario->ExpellEnemyUnitsFromTerritory(std::vector<int>{707, 808}, SideType::ProFrench, 3);
  EXPECT_EQ(ComingBack(3), otherUnits);
  EXPECT_EQ(GD::GetForce(other->number), nullptr);
  EXPECT_EQ(far->Count(), 1) << "outside the territory";
}

TEST_F(ScenarioTerritoryHooksTest, ForeignUnitsLeaveTheOwnersTerritoryButItsOwnedUnitsStay) {
  // The expulsion depends on who owns 303, so the test first makes sure that it is France.
  ASSERT_EQ(GD::map()->OwningNation(303), france);
  auto austrian = LandUnit::BuildLandUnit(NationType::AU, LandUnitType::I);
  auto bavarian = LandUnit::BuildLandUnit(NationType::Ba, LandUnitType::I);
  auto ownedBavarian = LandUnit::BuildLandUnit(NationType::Ba, LandUnitType::I);
  // A Bavarian unit owned by France. It differs from the other Bavarian in this field alone, which
  // is what decides that it stays.
  ownedBavarian->owningNationType = NationType::FR;
  auto frenchInfantry = LandUnit::BuildLandUnit(NationType::FR, LandUnitType::I);
  Place(303, {austrian});
  Place(303, {bavarian, ownedBavarian, frenchInfantry});

  // The choice is made unit by unit: the second force loses one Bavarian and keeps its other two
  // units, while the Austrian force is emptied.
  scenario->ExpellForeingUnitsFromOwnTerritory(303, 2);
  EXPECT_FALSE(OnMap(austrian));
  EXPECT_FALSE(OnMap(bavarian));
  EXPECT_TRUE(OnMap(ownedBavarian));
  EXPECT_TRUE(OnMap(frenchInfantry));
  EXPECT_EQ(ComingBack(2), (std::vector<LandUnitPtr>{austrian, bavarian}));
}

TEST_F(ScenarioTerritoryHooksTest, ForeignShipsInTheOwnersPortComeBackAsNavalReinforcements) {
  auto english = std::make_shared<NavalForce>();
  english->AddNavalUnits(NavalUnit::BuildNavalUnits(NationType::EN, NavalUnitType::S, 2));
  GD::SetNewNavalForceInPlayInHex(english, 303);
  auto french = std::make_shared<NavalForce>();
  french->AddNavalUnits(NavalUnit::BuildNavalUnits(NationType::FR, NavalUnitType::S, 1));
  GD::SetNewNavalForceInPlayInHex(french, 303);
  // The ships are copied before the call, because the force holds none afterwards and there would
  // be nothing left to compare with.
  auto ships = english->GetNavalUnits();

  // The same call that expels land units also clears the port. The English ships go to the naval
  // reinforcements of next month, and the French ship in that hex is untouched.
  scenario->ExpellForeingUnitsFromOwnTerritory(303, 1);
  EXPECT_EQ(GD::DynamicNavalReinforcement(sequence->GetYearMonth(1))->ToList(), ships);
  EXPECT_EQ(english->GetNavalUnits().size(), 0u);
  EXPECT_EQ(GD::GetNavalForce(english->number), nullptr) << "the emptied fleet left play";
  EXPECT_EQ(french->GetNavalUnits().size(), 1u);
}

TEST_F(ScenarioTerritoryHooksTest, ANationsUnitsAtHomeBecomeReinforcementsAndThoseAbroadStay) {
  auto home = Units(LandUnitType::I, 2);
  auto leader = Ney();
  auto abroad = Units(LandUnitType::C, 1);
  Place(303, Join(home, {leader}));
  Place(310, abroad);
  Place(303, Units(LandUnitType::I, 1, NationType::AU));

  // The leader goes with the infantry he stands with. Both the hex and the nation count: French
  // cavalry on 310 and the Austrian on 303 are left where they are.
  scenario->PutAllNationalUnitsAsReinforcement(NationType::FR, 1);
  EXPECT_EQ(ComingBack(1), Join(home, {leader}));
  EXPECT_TRUE(OnMap(abroad.front()));
  EXPECT_EQ(LandForce::ForcesInHex(303).Count(), 1) << "the Austrian stays";
}

TEST_F(ScenarioTerritoryHooksTest, DisbandingTakesOnlyMilitiaAndPartisansWithoutCountingLosses) {
  auto militia = LandUnit::BuildLandUnit(NationType::FR, LandUnitType::M);
  auto partisan = LandUnit::BuildLandUnit(NationType::FR, LandUnitType::P);
  auto landwehr = LandUnit::BuildLandUnit(NationType::FR, LandUnitType::L);
  auto infantry = LandUnit::BuildLandUnit(NationType::FR, LandUnitType::I);
  auto austrianMilitia = LandUnit::BuildLandUnit(NationType::AU, LandUnitType::M);
  // Militia shares a force with landwehr and infantry, so the disbanding has to pick single units
  // out of it. The partisan stands far off on 909, which shows that the search is not tied to one
  // hex.
  Place(303, {militia, landwehr, infantry});
  Place(909, {partisan});
  Place(1010, {austrianMilitia});

  scenario->DisbandAllPartisansAndMLilitias(NationType::FR);
  // Runs before the totals are read, so that the zero losses and the pool of 2 below are the
  // settled figures.
  GD::ApplyTempLossAndForcePool();
  EXPECT_FALSE(OnMap(militia));
  EXPECT_FALSE(OnMap(partisan));
  EXPECT_TRUE(OnMap(landwehr));
  EXPECT_TRUE(OnMap(infantry));
  EXPECT_TRUE(OnMap(austrianMilitia));
  EXPECT_EQ(GD::GetLandLosses(NationType::FR, LandUnitType::M), 0);
  EXPECT_EQ(GD::GetLandLosses(NationType::FR, LandUnitType::P), 0);
  // The 2 are the French militia and the partisan. They reach the force pool although neither was
  // counted as a loss.
  EXPECT_EQ(GD::LandForcePoolUncloned()->Count(), 2) << "both may go to the pool";
  EXPECT_TRUE(ComingBack(1).empty()) << "disbanded units do not come back";
}

}  // namespace
