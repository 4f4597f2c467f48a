// The organise-task-force window on real forces: detaching in and out of a city, cancelling, fleets picking up
// ships, loading at a port with its sea supply, the siege detachment and the Escape key.
#include <gtest/gtest.h>

#include "channels/HUDGameEvent.h"
#include "channels/OrganizeForceGameEvent.h"
#include "forces/NavalForce.h"
#include "forces/NavalForceGroup.h"
#include "game/GameData.h"
#include "hud/dialogs/DecisionWidgets.h"
#include "infra/LocalizeManager.h"
#include "map/HexCell.h"
#include "operations/LandBattle.h"
#include "screens/DecisionScreensFixture.h"
#include "screens/organize/OrganizeForceRulesEntity.h"
#include "screens/organize/OrganizeTaskForceViewController.h"
#include "support/FakeComputerMovement.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"
#include "view/counters/CounterFace.h"
#include "view/counters/CounterPartSupport.h"
#include "view/counters/MapPieceUI.h"
#include "widgets/UIPictures.h"

namespace decisions_test {
namespace {

using Mode = OrganizeTFModeType;
using U = LandUnitType;

// SetUp gives these hexes their terrain: kCity is a city, kPort is both a city and a port, and
// kField receives none there.
constexpr int kCity = 506;
constexpr int kPort = 505;
constexpr int kField = 504;

// Turns two scenario hooks into plain fields. Both start off, so a test meets sea supply or the
// computer's supply only when it asks for it, and can switch a hook while the scenario is in use.
class OrganizeScenario : public forces_test::MovementScenario {
 public:
  bool UseSeaSpupplyTransport() const override { return seaSupply; }
  bool UseAISupplyCacheForPlayerMovement(SideType) const override { return computerSupply; }
  bool seaSupply = false;
  bool computerSupply = false;
};

// A movement segment whose checklist holds one blocking city-stacking row.
class ShelterSegment : public MovementSegment {
 public:
  GameEntityRulesList RuleSet() override {
    return {std::make_shared<GameEntityRulesData>(GameEntityRulesType::CityStacking, "stacking", false, 0)};
  }
};

// Stands in for the turn sequence and only counts its runs, so a confirmation that would move the
// game on leaves the test's state alone. It is tied to the scenario current at construction, so
// create it after UseScenario.
class CountingSequence : public GameSequence {
 public:
  CountingSequence() : GameSequence(GD::scenario()) {}
  void Run() override { ++runs; }
  int runs = 0;
};

// Drives the window through its channel: a test sets the mode and the detaching force, shows the
// window, moves stacks, then confirms or cancels. The two sides are read back from the channel,
// not from the window.
class OrganizeWindowTest : public DecisionScreensTest {
 protected:
  void SetUp() override {
    DecisionScreensTest::SetUp();
    organize = UseScenario<OrganizeScenario>();
    organize->endYear = 1806;
    grid->AddTerrain(TerrainType::City, kCity);
    grid->AddTerrain({TerrainType::City, TerrainType::Port}, kPort);
    window = OrganizeTaskForceViewController::Build(root.get());
    MakeStack();
    channel = GE::GetOrCreate<OrganizeForceGameEvent>();
    // The channel comes from a shared registry, so selections and port are cleared here and again
    // in TearDown; otherwise a test could start with another's forces.
    channel->ClearForces();
    channel->ClearPort();
  }
  void TearDown() override {
    channel->ClearForces();
    channel->ClearPort();
    DecisionScreensTest::TearDown();
  }

  // Old selections are cleared first, then mode and force are set, and the window is shown last
  // because it arranges its two sides from them on opening.
  void Open(Mode mode, const std::shared_ptr<LandForce>& detaching) {
    channel->ClearForces();
    channel->SetMode(mode);
    channel->SetDetachingForce(detaching);
    windowsHud->ShowWindow(window);
  }
  void OpenNaval(Mode mode, const std::shared_ptr<NavalForce>& fleet) {
    channel->ClearForces();
    channel->SetMode(mode);
    channel->SetDetachingNavalForce(fleet);
    // The snapshots are taken with the fleet already in play and before the window shows, so they
    // hold the state ahead of any transfer or any supply made for the port.
    GD::RecordForceSnapshot();
    GD::RecordNavalForceSnapshot();
    windowsHud->ShowWindow(window);
  }

  static LandUnitPtr NamedLeader(LeaderName name) { return std::make_shared<Leader>(name); }
  // Null when nothing is selected on that side, as after a cancel, so tests assert it before use.
  std::shared_ptr<LandForce> LeftForce() const {
    return channel->selectedForceLeft() ? channel->selectedForceLeft()->landForce() : nullptr;
  }
  std::shared_ptr<LandForce> RightForce() const {
    return channel->selectedForceRight() ? channel->selectedForceRight()->landForce() : nullptr;
  }
  // Picks the grid's first stack and moves it across.
  void MoveFirstStack(bool fromLeft) {
    // A piece can stand for several units, so one call may move more than one; that is why the
    // tests check for "more than none" or read the count afterwards. The fatal check leaves only
    // this helper, not the calling test.
    auto pieces = (fromLeft ? window->_ListUnitsLeft : window->_ListUnitsRight)->Pieces();
    ASSERT_FALSE(pieces.empty());
    pieces.front()->Tap();
    (fromLeft ? window->_LeftToRight : window->_RightToLeft)->Click();
  }
  // A count of zero adds no ship of that kind, so (1, 0) is a lone squadron and (0, 1) a lone
  // transport.
  static std::shared_ptr<NavalForce> Fleet(NationType nation, int hex, int squadrons, int transports) {
    auto fleet = std::make_shared<NavalForce>();
    fleet->AddNavalUnits(NavalUnit::BuildNavalUnits(nation, NavalUnitType::S, squadrons));
    fleet->AddNavalUnits(NavalUnit::BuildNavalUnits(nation, NavalUnitType::T, transports));
    return GD::SetNewNavalForceInPlayInHex(fleet, hex);
  }
  // Supply or production units of the nation anywhere: in a land force in play or aboard a fleet.
  static int Tokens(LandUnitType type) {
    // Ships without a cargo are skipped. Counting both ashore and aboard lets a test see that
    // nothing survives in either place, wherever a transfer has put it.
    int count = 0;
    for (const auto& force : GD::GetForces(false))
      for (const auto& unit : force->GetLandUnits()) count += unit->type() == type ? 1 : 0;
    for (const auto& fleet : GD::GetNavalForces(false))
      for (const auto& ship : fleet->GetNavalUnits())
        if (ship->Cargo())
          for (const auto& unit : *ship->Cargo()) count += unit->type() == type ? 1 : 0;
    return count;
  }
  int PortTokens(NationType nation) const {
    // Stays 0 when the channel has no port, so a zero means either no port or no supply of that
    // nation in it.
    int count = 0;
    if (auto port = channel->port())
      for (const auto& unit : *port->Cargo())
        count += unit->type() == LandUnitType::Supply && unit->nationType() == nation ? 1 : 0;
    return count;
  }

  std::shared_ptr<OrganizeScenario> organize;
  OrganizeTaskForceViewController* window = nullptr;
  std::shared_ptr<OrganizeForceGameEvent> channel;
};

TEST_F(OrganizeWindowTest, DetachingFromAForceInTheCityPutsItOnTheCitySideAndCancelReturnsEveryUnit) {
  auto garrison = Place(kCity, Join({NamedLeader(LeaderName::Ney)}, Join(Units(U::I, 3), Units(U::C, 1))));
  garrison->inCity = true;
  Open(Mode::Detach, garrison);
  ASSERT_TRUE(window->isVisible());
  // A force inside the walls is shown on the right, the city side, and the new empty force on the
  // left. A force outside would stand on the left instead.
  EXPECT_EQ(RightForce(), garrison);
  auto field = LeftForce();
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->Count(), 0);
  EXPECT_FALSE(field->inCity);
  EXPECT_EQ(window->_Title->text, L::Str("Force_Menu_Detach"));
  EXPECT_TRUE(window->_Cancel->Object()->ActiveSelf());

  MoveFirstStack(false);
  MoveFirstStack(false);
  // One leader, three infantry and one cavalry make five units, and transfers must neither lose
  // nor duplicate one.
  EXPECT_EQ(field->Count() + garrison->Count(), 5);
  EXPECT_GT(field->Count(), 0) << "the transfer changes the forces at once";

  // Since the transfers have already changed the forces, cancelling has to carry the units back
  // and not just close the window.
  window->_Cancel->Click();
  EXPECT_EQ(garrison->Count(), 5);
  EXPECT_EQ(field->Count(), 0);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(channel->selectedForceLeft(), nullptr);
}

TEST_F(OrganizeWindowTest, CityDetachConfirmedLeavesTheLeftForceOutsideAndTheRightInside) {
  auto army = Place(kCity, Join({NamedLeader(LeaderName::Ney)}, Join(Units(U::I, 2), Units(U::C, 1))));
  Open(Mode::CityDetach, army);
  EXPECT_EQ(LeftForce(), army);
  auto city = RightForce();
  ASSERT_NE(city, nullptr);
  // The new force is marked as inside the city from the moment the window opens, before any unit
  // reaches it.
  EXPECT_TRUE(city->inCity);
  EXPECT_EQ(window->_ListRight->_Title->text, L::Str("Force_Menu_City"));
  MoveFirstStack(true);
  ASSERT_GT(city->Count(), 0);

  window->Validate();
  // Looking the force up by its number shows that confirming has registered it among the forces in
  // play.
  EXPECT_EQ(GD::GetForce(city->number), city) << "the new force is in play";
  EXPECT_TRUE(city->inCity);
  EXPECT_FALSE(army->inCity);
  EXPECT_EQ(city->hexNumber(), kCity);
  // Four units in all: one leader, two infantry and one cavalry.
  EXPECT_EQ(army->Count() + city->Count(), 4);
  EXPECT_FALSE(window->isVisible());
}

// A HUD under a tutorial step that has not opened the window's confirmation yet.
class GatedHud : public test_support::RecordingHud {
 public:
  // Every action passes except the confirmation, which follows the flag.
  bool IsActionAuthorized(HUDAuthorizationType action) const override {
    return action != HUDAuthorizationType::OrganizeForce_Validate || validateGranted;
  }
  bool validateGranted = false;
};

TEST_F(OrganizeWindowTest, TheConfirmationFollowsWhatTheTutorialLetsThroughWhileTheWindowIsOpen) {
  auto gate = std::make_shared<GatedHud>();
  // The gate replaces the fixture's HUD before the window opens, so the button is already hidden
  // on the first display. The last line of the test puts the usual HUD back.
  SceneViews::SetHud(gate);
  auto army = Place(kCity, Units(U::I, 3));
  Open(Mode::CityDetach, army);
  auto shown = [&] { return window->_Validate->Object()->ActiveSelf(); };
  auto announce = [] { GE::GetOrCreate<HUDGameEvent>()->SendAuthorizationUpdated(); };
  EXPECT_FALSE(shown());
  MoveFirstStack(true);
  EXPECT_FALSE(shown()) << "the checklist's update does not bring the button back";
  window->Validate();
  EXPECT_TRUE(window->isVisible()) << "a barred confirmation changes nothing";
  // The right force is marked inside the city from the start, so what matters here is that its
  // number does not yet lead to it in play.
  EXPECT_FALSE(RightForce()->inCity && GD::GetForce(RightForce()->number) == RightForce());
  gate->validateGranted = true;
  // Changing the flag raises nothing by itself; the announcement on the HUD channel is what tells
  // the open window to look again.
  announce();
  EXPECT_TRUE(shown());
  gate->validateGranted = false;
  announce();
  EXPECT_FALSE(shown());
  gate->validateGranted = true;
  announce();
  window->Validate();
  EXPECT_FALSE(window->isVisible());
  SceneViews::SetHud(hud);
}

TEST_F(OrganizeWindowTest, ALandTransferWithoutBothSelectionsIsIgnored) {
  auto army = Place(kField, Units(U::I, 3));
  Open(Mode::Detach, army);
  window->_ListUnitsLeft->Pieces().front()->Tap();
  // The stack on the left stays selected while the right side is emptied. The handler is called
  // directly, so it has to notice the missing force itself and leave the army's three units in
  // place.
  channel->SetRightForce(nullptr);
  window->OnConfirmTransfertFromLeft();
  EXPECT_EQ(army->Count(), 3);
}

TEST_F(OrganizeWindowTest, PickingUpShipsOnlyMovesThemTowardsTheDetachingFleet) {
  auto detaching = Fleet(NationType::FR, kPort, 1, 0);
  auto other = Fleet(NationType::FR, kPort, 2, 1);
  OpenNaval(Mode::NavalMergePickUp, detaching);
  ASSERT_EQ(channel->selectedNavalForceRight()->navalForce(), other);
  // Selecting a stack of the detaching fleet must not open the way out of it; in this mode only
  // the button towards the left can become usable.
  window->_ListUnitsLeft->Pieces().front()->Tap();
  EXPECT_FALSE(window->_LeftToRight->interactable());
  window->_ListUnitsRight->Pieces().front()->Tap();
  EXPECT_FALSE(window->_LeftToRight->interactable());
  EXPECT_TRUE(window->_RightToLeft->interactable());
  window->_RightToLeft->Click();
  // One ship in the detaching fleet and three in the other, four in all before and after the
  // transfer.
  EXPECT_EQ(detaching->Count() + other->Count(), 4);
  EXPECT_GT(detaching->Count(), 1);
  // The pick-up is cancelled: the fleets are as they were when the window opened.
  window->Cancel();
  EXPECT_EQ(GD::GetNavalForces(false).Count(), 2);
}

TEST_F(OrganizeWindowTest, AFleetDetachedIsCancelledShipForShipOrConfirmedIntoPlay) {
  auto fleet = Fleet(NationType::FR, kPort, 2, 1);
  OpenNaval(Mode::NavalDetach, fleet);
  auto detached = channel->selectedNavalForceRight()->navalForce();
  ASSERT_NE(detached, fleet);
  EXPECT_EQ(detached->Count(), 0);
  MoveFirstStack(true);
  ASSERT_GT(detached->Count(), 0);
  // The three ships, two squadrons and a transport, all return to the fleet, and the detached
  // force ends empty.
  window->Cancel();
  EXPECT_EQ(fleet->Count(), 3);
  EXPECT_EQ(detached->Count(), 0);

  OpenNaval(Mode::NavalDetach, fleet);
  // Opening the window again clears the selections, so the detached force is read anew from the
  // channel instead of reusing the earlier pointer.
  detached = channel->selectedNavalForceRight()->navalForce();
  MoveFirstStack(true);
  int moved = detached->Count();
  window->Validate();
  // The confirmed detachment counts as a fleet of its own, and the first one keeps what was not
  // moved.
  EXPECT_EQ(GD::GetNavalForces(false).Count(), 2);
  EXPECT_EQ(fleet->Count(), 3 - moved);
}

TEST_F(OrganizeWindowTest, SeaSupplyGoesToEachNationWithATransportOfItsColourInTheFleet) {
  organize->seaSupply = true;
  auto spain = Major(NationType::SP, SideType::ProFrench, {1, 1, 0, 1}, 3, 13, 12);
  auto italy = Major(NationType::It, SideType::ProFrench, {0, 1, 1, 1}, 4, 13, 12);
  // All three nations get a unit in the port and a supply path to it. Italy thus differs from the
  // others only in having no transport in the fleet, which isolates the cause of its zero.
  for (NationType nation : {NationType::FR, NationType::SP, NationType::It}) {
    auto force = Place(kPort, Units(U::I, 1, nation));
    force->SetSupplyPath({kPort}, nation);
  }
  auto fleet = Fleet(NationType::FR, kPort, 0, 1);
  fleet->AddNavalUnit(NavalUnit::BuildNavalUnit(NationType::SP, NavalUnitType::T));
  OpenNaval(Mode::Load, fleet);
  ASSERT_NE(channel->port(), nullptr);
  EXPECT_EQ(PortTokens(NationType::FR), 10);
  EXPECT_EQ(PortTokens(NationType::SP), 5);
  EXPECT_EQ(PortTokens(NationType::It), 0) << "no transport of its colour";
  EXPECT_EQ(window->rulesHandler->rules->size(), 3u);
}

TEST_F(OrganizeWindowTest, NoSeaSupplyAtAPortTheSideDoesNotControl) {
  organize->seaSupply = true;
  Place(kPort, Units(U::I, 1))->SetSupplyPath({kPort}, NationType::FR);
  // The supply path and the transport are in place as in the test above; only control of the hex
  // changes, so that alone must withhold the supply.
  grid->SetControl(kPort, EnumName(SideType::AntiFrench));
  OpenNaval(Mode::Load, Fleet(NationType::FR, kPort, 0, 1));
  EXPECT_EQ(PortTokens(NationType::FR), 0);
}

TEST_F(OrganizeWindowTest, ACancelledLoadLeavesNoSupplyMadeForThePort) {
  organize->seaSupply = true;
  Place(kPort, Join({NamedLeader(LeaderName::Ney)}, Units(U::I, 2)))->SetSupplyPath({kPort}, NationType::FR);
  OpenNaval(Mode::Load, Fleet(NationType::FR, kPort, 0, 1));
  ASSERT_EQ(Tokens(U::Supply), 10) << "the port's supply stands ashore while the window is open";
  window->_ListUnitsLeft->Pieces().front()->Tap();
  // A stack goes aboard before the cancel, so the clean-up has to work with the fleet partly
  // loaded, and the final counts look at cargo as well as at forces ashore.
  window->_LeftToRight->Click();
  window->_Cancel->Click();
  EXPECT_EQ(Tokens(U::Supply), 0);
  EXPECT_EQ(Tokens(U::Production), 0);
  EXPECT_EQ(channel->port(), nullptr);
}

TEST_F(OrganizeWindowTest, ALeaderLoadedFirstHidesTheInfantryOfHisColourAshore) {
  Place(kPort, Join({NamedLeader(LeaderName::Ney)}, Units(U::I, 2)));
  OpenNaval(Mode::Load, Fleet(NationType::FR, kPort, 0, 1));
  // Tells whether any piece on the left list starts with infantry; pieces without land units are
  // passed over.
  auto infantryShown = [this] {
    for (auto* piece : window->_ListUnitsLeft->Pieces())
      if (piece->land && piece->land->First()->IsInfantry()) return true;
    return false;
  };
  ASSERT_TRUE(infantryShown());
  for (auto* piece : window->_ListUnitsLeft->Pieces())
    if (piece->land->First()->IsLeaderUnit()) piece->Tap();
  window->_LeftToRight->Click();
  EXPECT_FALSE(infantryShown());
  auto ship = channel->selectedNavalUnitRight()->navalUnit();
  // Only the leader is aboard, so the infantry has left the list without having been loaded or
  // moved.
  EXPECT_EQ(ship->Cargo()->Count(), 1);
}

TEST_F(OrganizeWindowTest, ASiegeDetachmentTakesTheArmysStateOntoTheCityAndRunsTheTurnOn) {
  auto counting = std::make_shared<CountingSequence>();
  // Installed before the confirmation, so that the run it triggers is counted instead of playing
  // on.
  GameData::Instance()->gameSequence = counting;
  grid->AddTerrain(TerrainType::City, kCity);
  auto battle = std::make_shared<LandBattle>();
  battle->number = 1;
  // The army stands in the attack hex and the garrison in the defence hex. The battle number set
  // on the army below is what links it to this battle.
  battle->attackHexNumber = kPort;
  battle->defenseHexNumber = kCity;
  battle->attackerSide = SideType::ProFrench;
  GD::AddLandBattle(battle);
  auto army = Place(kPort, Join({NamedLeader(LeaderName::Ney)}, Join(Units(U::I, 3), Units(U::C, 1))));
  army->battleNumber = 1;
  auto garrison = Place(kCity, Units(U::I, 2, NationType::AU));
  garrison->inCity = true;
  Open(Mode::SiegeDetach, army);
  ASSERT_EQ(window->rulesHandler->rules->size(), 1u);
  EXPECT_EQ(window->rulesHandler->rules->front()->ruleType, GameEntityRulesType::Siege);
  auto besiegers = RightForce();
  ASSERT_NE(besiegers, nullptr);
  MoveFirstStack(true);
  MoveFirstStack(true);
  int moved = besiegers->Count();
  ASSERT_GT(moved, 0);

  window->Validate();
  EXPECT_EQ(GD::GetForce(besiegers->number), besiegers);
  // The detachment leaves the army's hex for the defence hex of the battle. It takes over battle
  // number 1 and is marked as advanced, a flag this test never sets on the army.
  EXPECT_EQ(besiegers->hexNumber(), kCity);
  EXPECT_TRUE(besiegers->hasAdvancedAfterCombat);
  EXPECT_EQ(besiegers->battleNumber, 1);
  EXPECT_EQ(besiegers->Count(), moved);
  EXPECT_EQ(counting->runs, 1);
}

TEST_F(OrganizeWindowTest, EscapeCancelsADetachAndDoesNothingWhileABlockingRowFails) {
  auto garrison = Place(kCity, Units(U::I, 3));
  garrison->inCity = true;
  Open(Mode::Detach, garrison);
  MoveFirstStack(false);
  // Escape acts here as a cancel: the stack already moved out goes back, and the garrison has its
  // three units again.
  window->OnEscape();
  EXPECT_EQ(garrison->Count(), 3);
  EXPECT_FALSE(window->isVisible());

  // From here the checklist holds a blocking row, which the first half of the test did not have to
  // satisfy.
  SetSegment<ShelterSegment>(1570, SideType::ProFrench);
  auto crowded = Place(kCity, Units(U::I, 5));
  crowded->inCity = true;
  Open(Mode::Detach, crowded);
  ASSERT_FALSE(window->MayEscape()) << "5 steps in a city over its 4";
  EXPECT_FALSE(window->_Validate->Object()->ActiveSelf());
  // With the row failing, neither Escape nor the confirmation gets the player out of the window; a
  // transfer that satisfies the row is the only way on.
  window->OnEscape();
  EXPECT_TRUE(window->isVisible());
  // Taking the garrison out of the walls lifts the block.
  MoveFirstStack(false);
  // The row is checked again after the transfer, which brings back both the way out and the
  // button.
  EXPECT_TRUE(window->MayEscape());
  EXPECT_TRUE(window->_Validate->Object()->ActiveSelf());
}

TEST_F(OrganizeWindowTest, TheComputersSupplyFollowsALandOrganisationButNotAShelterInTheCity) {
  auto computer = std::make_shared<test_support::FakeComputerMovement>();
  ComputerMovement::Install(computer);
  organize->computerSupply = true;
  for (Mode mode : {Mode::Detach, Mode::CityDetach}) {
    // The same recorder serves both rounds, so the calls of the first must be dropped before the
    // second is judged.
    computer->calls.clear();
    auto army = Place(kCity, Join({NamedLeader(LeaderName::Ney)}, Units(U::I, 2)));
    Open(mode, army);
    MoveFirstStack(true);
    window->Validate();
    // A plain detach asks once for the supply sources of the army's side, while a shelter in the
    // city asks for nothing although units moved there too.
    EXPECT_EQ(computer->calls, mode == Mode::Detach ? std::vector<std::string>{"InitSupplySources ProFrench"}
                                                    : std::vector<std::string>{})
        << EnumName(mode);
  }
  organize->computerSupply = false;
  computer->calls.clear();
  Open(Mode::Detach, Place(kField, Units(U::I, 2)));
  window->Validate();
  EXPECT_TRUE(computer->calls.empty()) << "the scenario's hook answers no";
}

}  // namespace
// What a counter's face draws, kept in order.
class RecordingCanvas : public CounterCanvas {
 public:
  // Rectangles are ignored; only colours, names and texts are kept. A picture and its tint share
  // an index, as do a text and its colour, so the position found in one list can be used in the
  // other.
  void Fill(const CounterRect&, const Color& color) override { fills.push_back(color); }
  void Picture(const std::string&, const std::string& name, const Color& tint, const CounterRect&) override {
    pictures.push_back(name);
    tints.push_back(tint);
  }
  void Text(const std::string& text, const Color& color, const CounterRect&, float, CounterTextAlignment,
            bool) override {
    texts.push_back(text);
    textColors.push_back(color);
  }
  bool Drew(const std::vector<std::string>& all, const std::string& what) const {
    return std::find(all.begin(), all.end(), what) != all.end();
  }
  std::vector<Color> fills, tints, textColors;
  std::vector<std::string> pictures, texts;
};

RecordingCanvas Face(MapPieceUIBase* counter) {
  RecordingCanvas canvas;
  // A null counter leaves the canvas empty, so a missing counter shows up as a failed check on the
  // face and not as a crash.
  if (counter) CounterFace::Paint(*counter->Object(), canvas);
  return canvas;
}

TEST_F(OrganizeWindowTest, ThePortCounterShowsAnAnchorAndThePlaceInItsNationsInk) {
  Place(kPort, Units(U::I, 1));
  OpenNaval(Mode::Load, Fleet(NationType::FR, kPort, 0, 1));
  auto counters = window->_ListLeft->Counters();
  ASSERT_GE(counters.size(), 2u);
  auto face = Face(counters.front());
  ASSERT_TRUE(face.Drew(face.pictures, "Port"));
  auto drawn = UIPictures::Drawn("Port");
  ASSERT_TRUE(drawn);
  EXPECT_EQ(drawn->shape, "Port") << "the program draws the port's figure";
  std::string place = grid->DisplayedLocation(kPort);
  // Checked first, since an empty place name would make the comparison of texts below meaningless.
  ASSERT_FALSE(place.empty());
  ASSERT_TRUE(face.Drew(face.texts, place));
  Color ink = GD::GetNation(NationType::FR)->CounterForegroundColor();
  // The position of the place among the texts gives its colour in the parallel list. The earlier
  // fatal check guarantees that the search finds it, so the index stays in range.
  auto at = std::find(face.texts.begin(), face.texts.end(), place) - face.texts.begin();
  EXPECT_TRUE(Nation::SameColor(face.textColors[std::size_t(at)], ink));
  auto symbol = std::find(face.pictures.begin(), face.pictures.end(), "Port") - face.pictures.begin();
  EXPECT_TRUE(Nation::SameColor(face.tints[std::size_t(symbol)], ink));
  // The ships beside it keep their own look: no port figure, no place name.
  auto ship = Face(counters[1]);
  EXPECT_FALSE(ship.Drew(ship.pictures, "Port"));
  EXPECT_FALSE(ship.Drew(ship.texts, place));
}

TEST_F(OrganizeWindowTest, AnEmptyForceOfTheWindowWearsTheColoursOfTheForcesOfItsHex) {
  auto army = Place(kField, Join({NamedLeader(LeaderName::Ney)}, Units(U::I, 2)));
  Open(Mode::Detach, army);
  auto fresh = RightForce();
  // The new force has no unit to take a nation from, so its counter has to borrow the French
  // colours of the army standing in the same hex.
  ASSERT_NE(fresh, nullptr);
  ASSERT_EQ(window->_ListRight->Counters().size(), 1u);
  ASSERT_EQ(fresh->Count(), 0);
  auto face = Face(window->_ListRight->Counters().front());
  auto nation = GD::GetNation(NationType::FR);
  ASSERT_GE(face.fills.size(), 3u);
  // Fills are kept in painting order: the second is compared with the nation's foreground colour
  // and the third with its background.
  EXPECT_TRUE(Nation::SameColor(face.fills[1], nation->CounterForegroundColor()));
  EXPECT_TRUE(Nation::SameColor(face.fills[2], counter_parts::Background(nation)));
  EXPECT_TRUE(face.Drew(face.texts, "0")) << "it reads as a force of no units";

  // Emptied by a transfer, the army keeps the look of the force that stays beside it.
  Place(kField, Units(U::C, 1));
  // The army's leader and two infantry need at most three moves. The cap of five only keeps the
  // loop from running forever if a transfer should move nothing.
  for (int moves = 0; moves < 5 && !window->_ListUnitsLeft->Pieces().empty(); ++moves) MoveFirstStack(true);
  ASSERT_EQ(army->Count(), 0);
  ASSERT_GT(fresh->Count(), 0);
  auto emptied = Face(window->_ListLeft->Counters().front());
  ASSERT_GE(emptied.fills.size(), 3u);
  EXPECT_TRUE(Nation::SameColor(emptied.fills[2], counter_parts::Background(nation)));
}

}  // namespace decisions_test
