// Naval forces: empty fleets, copies, steps, places, unloading and the <NF> element written and read back.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "forces/LandForce.h"
#include "forces/NavalForce.h"
#include "forces/NavalForceXMLParser.h"
#include "map/MapTestSupport.h"
#include "map/SeaArea.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "support/TestSupport.h"
#include "units/Admiral.h"
#include "units/LandUnitGroup.h"

namespace {

using T = NavalUnitType;
using N = NationType;

// Fixture for tests on a small map with two seas and two opposed major nations. The helpers hand
// back fleets that are not yet placed, so a test that asks about hexes or play must put its fleet
// there itself.
class NavalForceTest : public map_test::MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    grid = std::make_shared<map_test::TestGrid>(10, 10, 101);
    auto north = std::make_shared<SeaArea>(SeaAreaName::NorthSea, 0, 0);
    auto baltic = std::make_shared<SeaArea>(SeaAreaName::BalticSea, 0, 0);
    // No other sea area exists on this map, so a name such as RedSea can be used below as a sea
    // the reader knows but cannot place.
    grid->seaAreas = {north, baltic};
    Install(grid);
    // The two sides must differ: a fleet's side, the lists by side and the captor after a
    // surrender are all derived from these nations.
    for (auto [type, side] : {std::pair{N::FR, SideType::ProFrench}, std::pair{N::EN, SideType::AntiFrench}}) {
      auto nation = GD::GetNation(type);
      nation->isMajor = true;
      nation->side = side;
    }
  }

  // Squadrons go in before transports, so index 0 is a squadron unless none is asked for. The
  // fleet is neither placed nor in play on return, and has no number yet.
  static std::shared_ptr<NavalForce> Fleet(N nation, int squadrons, int transports = 0) {
    auto fleet = std::make_shared<NavalForce>();
    fleet->AddNavalUnits(NavalUnit::BuildNavalUnits(nation, T::S, squadrons));
    fleet->AddNavalUnits(NavalUnit::BuildNavalUnits(nation, T::T, transports));
    return fleet;
  }

  static std::shared_ptr<NavalForce> Read(const std::string& text, bool putInPlay) {
    pugi::xml_document document;
    // An ASSERT cannot be used in a function that returns a value, so malformed text is reported
    // here and the parser still runs on what was loaded.
    EXPECT_TRUE(document.load_string(text.c_str()));
    return NavalForceXMLParser::Parse(document.first_child(), putInPlay);
  }

  std::shared_ptr<map_test::TestGrid> grid;
};

TEST_F(NavalForceTest, AFleetWithoutUnits) {
  auto fleet = GD::SetNewNavalForceInPlayInHex(std::make_shared<NavalForce>(), 505);
  // The side comes from the units, so without any there is no side. The movement allowance has no
  // ship to limit it either and is the large value 99999, not 0.
  EXPECT_EQ(fleet->side(), SideType::None);
  EXPECT_EQ(fleet->Count(), 0);
  EXPECT_EQ(fleet->SquadronSteps(), 0);
  EXPECT_EQ(fleet->MovementAllowance(), 99999);
  EXPECT_TRUE(fleet->IsInPlay());
  // Cleaning up takes a fleet without units out of play and marks it as a dummy, while the
  // caller's pointer stays usable for the checks.
  fleet->CleanUp(false);
  EXPECT_FALSE(fleet->IsInPlay());
  EXPECT_TRUE(fleet->isDummy);
}

TEST_F(NavalForceTest, DefaultsOfANewFleet) {
  NavalForce fleet;
  // A new fleet is nowhere, which is -1. Being at sea is hex 0, so the two values must not be
  // mixed up.
  EXPECT_EQ(fleet.hexNumber(), -1);
  EXPECT_EQ(fleet.hexBeforePlayerMove, -1);
  EXPECT_EQ(fleet.number, -1);
  EXPECT_EQ(fleet.battleNumber, -1);
  EXPECT_EQ(fleet.navalInterceptionMode, NavalInterceptionMode::Conditional);
  EXPECT_EQ(fleet.navalInterceptionMinRatio, NavalRatioType::R1vs1);
  EXPECT_EQ(fleet.navalInterceptionMaxRatio, NavalRatioType::R2vs1);
  EXPECT_TRUE(fleet.navalInterception_ExtendRatioAgainstWeakTarget);
  EXPECT_EQ(fleet.navalInterceptionPriority, NavalInterceptionPriorityType::Medium);
  // The comparison is exact, so the value has to be the quotient itself and not a rounded decimal
  // such as 0.67. A value outside the known ratios gives 0.
  EXPECT_EQ(NavalForce::RatioValue(NavalRatioType::R2vs3), 2.0 / 3.0);
  EXPECT_EQ(NavalForce::RatioValue(NavalRatioType(9)), 0);
}

TEST_F(NavalForceTest, StepsSideAndNations) {
  auto fleet = Fleet(N::EN, 2, 1);
  fleet->AddNavalUnit(std::make_shared<Admiral>(AdmiralName::Nelson));
  fleet->AddNavalUnit(NavalUnit::BuildNavalUnit(N::Pt, T::S));
  // A null unit is ignored, which leaves five: two English squadrons, a transport, the admiral and
  // the N::Pt squadron.
  fleet->AddNavalUnit(nullptr);
  (*fleet)[0]->Destroy();
  EXPECT_EQ(fleet->Count(), 5);
  // The admiral has no step, so five units make 4 steps, 3 of them squadrons. Destroyed ships stay
  // in both counts; leaving out the one destroyed squadron gives 3 and 2.
  EXPECT_EQ(fleet->Steps(), 4);
  EXPECT_EQ(fleet->SquadronSteps(), 3);
  EXPECT_EQ(fleet->NonDestroyedSquadronSteps(), 2);
  EXPECT_EQ(fleet->NonDestroyedSteps(), 3);
  EXPECT_TRUE(fleet->HasLossToChoose(false));
  EXPECT_EQ(fleet->side(), SideType::AntiFrench);
  // English units are both first and most numerous here, so this does not tell which of the two
  // decides the nation. With two nations aboard, SingleNation has no answer and returns null.
  EXPECT_EQ(fleet->nationType(), N::EN);
  EXPECT_EQ(fleet->NationTypes(), (std::vector<N>{N::EN, N::Pt}));
  EXPECT_EQ(fleet->SingleNation(), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<Admiral>(fleet->AdmiralOnCounter()), nullptr);
  EXPECT_EQ(Fleet(N::FR, 1)->SingleNation(), GD::GetNation(N::FR));
}

TEST_F(NavalForceTest, ACloneCopiesSettingsAndUnitsButNotNumberNorSea) {
  auto fleet = GD::SetNewNavalForceInPlay(Fleet(N::EN, 2));
  fleet->PlaceAtSea(SeaAreaName::NorthSea);
  fleet->nickName = "Channel";
  fleet->hasMoved = true;
  fleet->battleNumber = 4;
  fleet->hasIntercepted = true;
  fleet->attrition = 2;
  fleet->navalInterceptionMode = NavalInterceptionMode::Always;
  fleet->navalInterceptionPriority = NavalInterceptionPriorityType::Low;
  fleet->lastMoving = true;
  auto clone = fleet->Clone();
  EXPECT_EQ(clone->number, -1);
  // The clone keeps hex 0 but loses the sea area, so it is at sea in no particular sea until it is
  // placed again.
  EXPECT_EQ(clone->seaAreaName, SeaAreaName::None);
  EXPECT_EQ(clone->hexNumber(), 0);
  EXPECT_EQ(clone->nickName, fleet->nickName);
  EXPECT_TRUE(clone->hasMoved);
  EXPECT_EQ(clone->battleNumber, 4);
  EXPECT_TRUE(clone->hasIntercepted);
  EXPECT_EQ(clone->attrition, 2);
  EXPECT_EQ(clone->navalInterceptionMode, NavalInterceptionMode::Always);
  EXPECT_EQ(clone->navalInterceptionPriority, NavalInterceptionPriorityType::Low);
  // The mark of the last moving fleet stays with the original, unlike hasMoved, which is copied.
  EXPECT_FALSE(clone->lastMoving);
  ASSERT_EQ(clone->Count(), 2);
  // The ships are separate objects with equal contents, so damaging a ship of the clone leaves the
  // original fleet as it was.
  EXPECT_NE((*clone)[0], (*fleet)[0]);
  EXPECT_TRUE(NavalUnit::Equal((*clone)[0], (*fleet)[0]));
}

TEST_F(NavalForceTest, FleetsByPlace) {
  auto atSea = GD::SetNewNavalForceInPlay(Fleet(N::EN, 1));
  atSea->PlaceAtSea(SeaAreaName::NorthSea);
  auto inBaltic = GD::SetNewNavalForceInPlay(Fleet(N::FR, 1));
  inBaltic->PlaceAtSea(SeaAreaName::BalticSea);
  auto inPort = GD::SetNewNavalForceInPlayInHex(Fleet(N::FR, 1), 505);
  auto nextDoor = GD::SetNewNavalForceInPlayInHex(Fleet(N::EN, 1), 506);
  // This empty fleet shares hex 505 with inPort but must appear in none of the lists below.
  GD::SetNewNavalForceInPlayInHex(std::make_shared<NavalForce>(), 505);

  // Hex 0 stands for the whole sea, so fleets of both sides and of different sea areas come back
  // together. Telling the seas apart takes seaAreaName.
  EXPECT_EQ(NavalForce::NavalForcesInHex(0).ToList(), (std::vector<std::shared_ptr<NavalForce>>{atSea, inBaltic}));
  EXPECT_EQ(NavalForce::NavalForcesInHex(505).ToList(), (std::vector<std::shared_ptr<NavalForce>>{inPort}));
  EXPECT_EQ(NavalForce::NavalForces(SideType::ProFrench).ToList(),
            (std::vector<std::shared_ptr<NavalForce>>{inBaltic, inPort}));
  // The second argument alone brings in the enemy fleet at 506. The fleet that is asked never
  // lists itself, so with false nothing is left.
  EXPECT_EQ(inPort->NavalForcesInHex(false, true).ToList(), (std::vector<std::shared_ptr<NavalForce>>{nextDoor}));
  EXPECT_TRUE(inPort->NavalForcesInHex(false, false).ToList().empty());
}

TEST_F(NavalForceTest, UnloadingPutsTheCargoAshore) {
  auto fleet = Fleet(N::EN, 0, 2);
  auto infantry = LandUnit::BuildLandUnit(N::EN, LandUnitType::I);
  auto cavalry = LandUnit::BuildLandUnit(N::EN, LandUnitType::C);
  (*fleet)[0]->AddCargo(infantry);
  (*fleet)[1]->AddCargo(cavalry);
  // Infantry counts 5, as the test of writing and reading back shows for one unit, so the cavalry
  // accounts for the other 10.
  EXPECT_EQ(fleet->CargoValue(), 15);
  EXPECT_EQ(fleet->Cargo()->Count(), 2);

  fleet->PlaceAtSea(SeaAreaName::NorthSea);
  // Unloading at sea does nothing: the value stays 15 and the infantry still belongs to no land
  // force.
  fleet->Unload();
  EXPECT_EQ(fleet->CargoValue(), 15);
  EXPECT_EQ(infantry->FindForce(), nullptr);

  fleet->PlaceAtHex(505);
  fleet->Unload();
  EXPECT_FALSE(fleet->HasCargo());
  auto ashore = infantry->FindForce();
  ASSERT_NE(ashore, nullptr);
  EXPECT_EQ(ashore->hexNumber(), 505);
  // Both units land in the same force, although they were carried by different transports.
  EXPECT_EQ(cavalry->FindForce(), ashore);
}

TEST_F(NavalForceTest, AFleetAtSeaIsWrittenWithHexZeroAndItsSea) {
  auto fleet = GD::SetNewNavalForceInPlay(Fleet(N::EN, 2));
  fleet->PlaceAtSea(SeaAreaName::NorthSea);
  fleet->hexBeforePlayerMove = 303;
  fleet->nickName = "A&B";
  fleet->hasMoved = true;
  fleet->battleNumber = 2;
  fleet->attrition = 1;
  // The text is compared to the character, double spaces included. Two like squadrons share one NU
  // element with q=2, the ampersand is escaped, flags that are not set are left out, and the
  // fleet's number is not written.
  EXPECT_EQ(fleet->ToXML(),
            "<NF s=\"AntiFrench\"  h=\"0\"  hbm=\"303\"  san=\"NorthSea\"  nm=\"A&amp;B\"  hm=\"YES\"  bn=\"2\"  "
            "nim=\"Conditional\" niminr=\"R1vs1\" nimaxr=\"R2vs1\" nier=\"YES\"  nip=\"Medium\" att=\"1\">\n"
            "<NU t=\"S\" n=\"EN\" q=\"2\" bs=\"Completed\" ></NU>\n"
            "</NF>\n");
}

TEST_F(NavalForceTest, WrittenAndReadBack) {
  auto fleet = GD::SetNewNavalForceInPlay(Fleet(N::EN, 1, 1));
  fleet->PlaceAtSea(SeaAreaName::BalticSea);
  fleet->lastMoving = true;
  fleet->hasWithdrawn = true;
  fleet->hasRunTheBlockade = true;
  fleet->hasFailedToRunTheBlockade = true;
  // These five settings all differ from those of a new fleet, so one that the reader left
  // untouched cannot pass for one it had read.
  fleet->navalInterceptionMode = NavalInterceptionMode::Never;
  fleet->navalInterceptionMinRatio = NavalRatioType::R1vs2;
  fleet->navalInterceptionMaxRatio = NavalRatioType::R3vs1;
  fleet->navalInterception_ExtendRatioAgainstWeakTarget = false;
  fleet->navalInterceptionPriority = NavalInterceptionPriorityType::High;
  (*fleet)[1]->AddCargo(LandUnit::BuildLandUnit(N::EN, LandUnitType::I));
  std::string text = fleet->ToXML();

  auto read = Read(text, true);
  ASSERT_NE(read, nullptr);
  EXPECT_TRUE(read->IsInPlay());
  // The original is still in play and keeps its number, so the fleet that was read must be given
  // another.
  EXPECT_NE(read->number, fleet->number);
  EXPECT_EQ(read->seaAreaName, SeaAreaName::BalticSea);
  EXPECT_EQ(read->hexNumber(), 0);
  // Writing the fleet again compares all that the writer puts out in one go, cargo and flags
  // included. A field that the writer leaves out would go unnoticed here.
  EXPECT_EQ(read->ToXML(), text);
  EXPECT_EQ(read->CargoValue(), 5);
}

TEST_F(NavalForceTest, ReaderDefaultsAndBadInput) {
  // Absent attributes do not leave the values of a new fleet: the mode becomes Never instead of
  // Conditional, the ratio extension false instead of true, and hexBeforePlayerMove 0 instead of
  // -1. The n attribute is not taken over as the number.
  auto plain = Read("<NF h=\"505\" n=\"7\"><NU t=\"S\" n=\"FR\" q=\"1\" /></NF>", false);
  EXPECT_EQ(plain->navalInterceptionMode, NavalInterceptionMode::Never);
  EXPECT_EQ(plain->hexBeforePlayerMove, 0);
  EXPECT_EQ(plain->battleNumber, -1);
  EXPECT_FALSE(plain->navalInterception_ExtendRatioAgainstWeakTarget);
  EXPECT_EQ(plain->hexNumber(), 505);
  EXPECT_EQ(plain->seaAreaName, SeaAreaName::None);
  EXPECT_EQ(plain->number, -1);
  EXPECT_EQ(plain->Count(), 1);

  // Unknown names fall back to a fixed value instead of failing the whole element. The number 2x
  // is refused outright, not cut down to 2, and an empty hm counts as not moved.
  auto unknown = Read("<NF h=\"505\" nim=\"Sometimes\" niminr=\"R9vs1\" nip=\"Urgent\" hm=\"\" bn=\"2x\" />", false);
  EXPECT_EQ(unknown->battleNumber, -1);
  EXPECT_EQ(unknown->navalInterceptionMode, NavalInterceptionMode::Never);
  EXPECT_EQ(unknown->navalInterceptionMinRatio, NavalRatioType::R1vs1);
  EXPECT_EQ(unknown->navalInterceptionPriority, NavalInterceptionPriorityType::Medium);
  EXPECT_FALSE(unknown->hasMoved);

  // At sea without a sea area of the map: in no sea area, never one the reader picks.
  struct Case {
    std::string text;
    SeaAreaName sea;
  };
  // A hex that is absent, 0 or off the map means at sea. The sea area is judged separately:
  // BalticSea is kept even beside the bad hex 99999, while a name without an area here gives None.
  const Case atSea[] = {
      {"<NF h=\"0\" />", SeaAreaName::None},
      {"<NF />", SeaAreaName::None},
      {"<NF h=\"0\" san=\"RedSea\" />", SeaAreaName::None},
      {"<NF h=\"0\" san=\"Ocean\" />", SeaAreaName::None},
      {"<NF h=\"99999\" />", SeaAreaName::None},
      {"<NF h=\"0\" san=\"BalticSea\" />", SeaAreaName::BalticSea},
      {"<NF h=\"99999\" san=\"BalticSea\" />", SeaAreaName::BalticSea},
  };
  for (const auto& c : atSea) {
    auto fleet = Read(c.text, false);
    EXPECT_EQ(fleet->hexNumber(), 0) << c.text;
    EXPECT_EQ(fleet->seaAreaName, c.sea) << c.text;
  }
  EXPECT_TRUE(test_support::LogContains("is not on the map; the fleet is read at sea"));
  EXPECT_TRUE(test_support::LogContains("NF element: the sea area RedSea is not on the map; read as None"));
  // An element with another name yields null and not an empty fleet, so callers must check the
  // result.
  EXPECT_EQ(Read("<LF h=\"505\" />", false), nullptr);

  // Enumerations read by their decimal value as well as by name.
  auto numbered =
      Read("<NF h=\"505\" nim=\"" + std::to_string(int(NavalInterceptionMode::Conditional)) + "\" />", false);
  // Conditional is used because an unreadable mode would give Never, so this result can only come
  // from the number.
  EXPECT_EQ(numbered->navalInterceptionMode, NavalInterceptionMode::Conditional);
}

TEST_F(NavalForceTest, TheListReaderPutsEveryFleetInPlay) {
  pugi::xml_document document;
  ASSERT_TRUE(
      document.load_string("<NavalForces><NF h=\"505\"><NU t=\"S\" n=\"EN\" q=\"1\" /></NF><X />"
                           "<NF h=\"0\" san=\"BalticSea\"><NU t=\"T\" n=\"FR\" q=\"2\" /></NF></NavalForces>"));
  auto fleets = NavalForcesXMLParser::Parse(document.first_child());
  ASSERT_EQ(fleets.size(), 2u);
  // Numbers follow document order, and the foreign element X between the two fleets is skipped
  // without using one up.
  EXPECT_EQ(fleets[0]->number, 1);
  EXPECT_EQ(fleets[1]->number, 2);
  EXPECT_EQ(GD::GetNavalForce(2)->TransportSteps(), 2);
}

TEST_F(NavalForceTest, SurrenderCapturesEveryShipAndTheFleetLeavesPlay) {
  auto fleet = GD::SetNewNavalForceInPlayInHex(Fleet(N::FR, 2), 505);
  // The ships are collected first because the fleet no longer holds them once it has surrendered.
  auto ships = fleet->GetNavalUnits();
  fleet->Surrender();
  EXPECT_FALSE(fleet->IsInPlay());
  for (const auto& ship : ships) {
    EXPECT_EQ(ship->nationType(), N::EN);
    // The fleet's clean-up commits the pool of this turn.
    EXPECT_TRUE(GD::shared()->navalForcePool->Contains(ship));
  }
}

}  // namespace
