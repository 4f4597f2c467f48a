// The example pages built headless on the Help game: what every counter receives, the marks set before the
// counters draw, the type legends, building once, templates short of counters, and examples that leave a running
// game exactly as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "forces/LandForce.h"
#include "forces/NavalForce.h"
#include "help/RuleExamplePages.h"
#include "help/RulePages.h"
#include "hud/HUDFixture.h"
#include "infra/Colors.h"
#include "infra/ImageUtil.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "units/Admiral.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"
#include "units/NavalUnitGroup.h"
#include "view/counters/CounterMoveParts.h"
#include "view/counters/CounterStatusParts.h"
#include "view/counters/CounterSymbolParts.h"
#include "view/counters/MapPieceUI.h"
#include "view/counters/MapPieceUIGroup.h"

namespace {

using S = SceneType;

// --- Reading what a counter holds, in the notation of the page tables -----------------------------

std::string Unit(const LandUnit& unit) {
  // A leader is described by name alone, without nation or type, so Murat reads "Murat" while a
  // French infantry reads "FR I".
  std::string text;
  if (auto* leader = AsLeader(&unit))
    text = EnumName(leader->leaderName);
  else
    text = EnumName(unit.nationType()) + " " + EnumName(unit.type());
  // The owner follows a slash only when one is set: a Spanish infantry owned by France becomes "SP
  // I/FR". Units without an owner keep the short form, so the tables below show which stacks have
  // one.
  if (unit.owningNationType != NationType::Undefined) text += "/" + EnumName(unit.owningNationType);
  if (unit.destroyed) text += " destroyed";
  return text;
}

std::string Ship(const NavalUnit& ship);

// Like units in a row are counted: "4 FR I, Murat".
template <class Units, class Describe>
std::string Counted(const Units& units, Describe describe) {
  std::string text;
  std::string last;
  int count = 0;
  auto flush = [&] {
    // The first unit differs from the empty last text and calls flush before anything was counted.
    // Without this return the result would begin with a zero count.
    if (count == 0) return;
    if (!text.empty()) text += ", ";
    text += std::to_string(count) + " " + last;
  };
  for (const auto& unit : units) {
    std::string one = describe(*unit);
    // Units are compared by their description, so a difference in owner, destroyed state, damage
    // or cargo starts a new run, even between units of the same type.
    if (one != last) {
      flush();
      last = one;
      count = 0;
    }
    ++count;
  }
  // The last run has no following unit to end it, so it is written here. For an empty list the
  // count is still zero and the text stays empty.
  flush();
  return text;
}

// The cast to Admiral is made only after IsAdmiral has answered yes. Other ships are described by
// nation and type.
std::string Ship(const NavalUnit& ship) {
  std::string text = ship.IsAdmiral() ? EnumName(static_cast<const Admiral&>(ship).admiralName)
                                      : EnumName(ship.nationType()) + " " + EnumName(ship.type());
  // Normal states are left out: a completed, undamaged ship is plain "EN S", one not yet begun is
  // "EN S NotStarted" and a hit one is "EN S Damaged".
  if (ship.buildStatus != NavalUnitBuildStatus::Completed) text += " " + EnumName(ship.buildStatus);
  if (ship.DamageStatus() != NavalUnitDamageStatus::None) text += " " + EnumName(ship.DamageStatus());
  // Cargo is read only when HasCargo says there is some. Its units go through Counted again, so a
  // transport with two infantry reads "EN T carrying 2 EN I", and a stack holding that one ship
  // puts "1 " in front.
  if (ship.HasCargo())
    text += " carrying " + Counted(ship.Cargo()->ToList(), [](const LandUnit& unit) { return Unit(unit); });
  return text;
}

// Every counter of the page, in the page's order of kinds and then of counters.
std::vector<std::string> Received(const RuleExamplePage& page) {
  // Counters without content add nothing, so the length of the result is the number of filled
  // counters. The prefix tells the kinds apart: "unit" is one land unit, "stack" a group of them,
  // "ship" one vessel and "ships" a group.
  std::vector<std::string> seen;
  auto units = [](const LandUnit& unit) { return Unit(unit); };
  auto ships = [](const NavalUnit& ship) { return Ship(ship); };
  for (auto* view : page.landForces)
    if (auto force = view->Get()) seen.push_back("force " + Counted(force->GetLandUnits(), units));
  for (auto* view : page.navalForces)
    if (auto fleet = view->Get()) seen.push_back("fleet " + Counted(fleet->GetNavalUnits(), ships));
  for (auto* view : page.landUnits)
    if (auto unit = view->Get()) seen.push_back("unit " + Unit(*unit));
  // A group that exists but holds no units counts as an empty counter, just like a missing group.
  for (auto* view : page.units)
    if (auto stack = view->group(); stack && stack->Count() > 0)
      seen.push_back("stack " + Counted(stack->ToList(), units));
  for (auto* view : page.navalUnits)
    if (auto ship = view->Get()) seen.push_back("ship " + Ship(*ship));
  for (auto* view : page.navalUnitGroups)
    if (auto stack = view->group(); stack && stack->Count() > 0)
      seen.push_back("ships " + Counted(stack->ToList(), ships));
  return seen;
}

// Each test starts on a new Help game with the real translations, and builds its pages below one
// scratch object that is released before the HUD fixture is torn down.
class RuleExamplePagesTest : public hud_test::HUDTest {
 protected:
  void SetUp() override {
    HUDTest::SetUp();
    // copy_file does not create missing directories, so the target directory has to exist first.
    std::filesystem::create_directories(Documents() + "/assets/resources");
    // The file may be left from an earlier test; without overwrite_existing the copy would then
    // throw.
    std::filesystem::copy_file(std::string(PELLMOOR_TEST_FIXTURES) + "/../../assets/resources/Translations.txt",
                               Documents() + "/assets/resources/Translations.txt",
                               std::filesystem::copy_options::overwrite_existing);
    // The manager is dropped after the copy, so the one made next can find the copied texts.
    LocalizeManager::Instance()->Object()->Destroy();
    // The example game's test state is shared between tests, for instance the starter set by one
    // of them, so it is reset both before and after each test.
    RuleExampleGame::ForTests::Reset();
    // The pages need a scenario to build their examples; a test further down shows that a page
    // without one stays empty.
    GD::NewGame(ScenarioTitle::Help);
    scratch = engine::SceneObject::Create("Scratch");
  }
  void TearDown() override {
    scratch.reset();
    RuleExampleGame::ForTests::Reset();
    HUDTest::TearDown();
  }
  RuleExamplePage* Page(SceneType kind) {
    // The cast gives null when the builder returns another sort of page, which the callers that
    // assert on the pointer report as a failure.
    return dynamic_cast<RuleExamplePage*>(RulePages::Build(kind, scratch.get()));
  }
  // A page of that kind whose template holds only the given counters.
  RuleExamplePage* PageWith(SceneType kind, const std::vector<ExampleCounterSlot>& slots) {
    // This does by hand what a normal build does, but with counters chosen by the test. The kind
    // must have an entry among the example pages, since its builder is taken from there.
    auto object = engine::SceneObject::Create("Short", scratch.get());
    auto* page = object->AddComponent<RuleExamplePage>();
    page->kind = kind;
    page->builder = RuleExamplePages::Of(kind)->builder;
    RuleExamplePages::AddCounters(*page, slots);
    // Comes last because it runs the builder, which needs the kind, the builder and the counters
    // already in place.
    page->ComeAlive();
    return page;
  }

  // Parent of every page made by Page and PageWith. The raw page pointers handed to the tests are
  // used only while it lives.
  std::shared_ptr<engine::SceneObject> scratch;
};

// --- What every page shows ------------------------------------------------------------------------

TEST_F(RuleExamplePagesTest, EveryPageHandsItsExamplesToItsCountersInTableOrder) {
  // Each value is the exact output of Received for that page, so a changed count, a changed order
  // inside a stack or a changed order of counters fails the comparison.
  const std::map<SceneType, std::vector<std::string>> expected = {
      {S::RuleLandUnitsDescriptionPage, {"unit Napoleon", "stack 1 EN I", "stack 2 PR C"}},
      {S::RuleLandUnitTypesPage, {"unit SP M", "unit SP P", "unit FR P", "unit RU CC", "unit Pt CT"}},
      {S::LandForceRulePage, {"force 1 FR C, 4 FR I, 1 Murat"}},
      {S::RuleNavalUnitsDescriptionPage, {"ship EN S", "ship Nelson", "ship EN T"}},
      {S::NelsonRulePage, {"ships 1 Nelson"}},
      {S::LandMoveUnitsRulePage, {"unit FR I", "unit FR C", "unit Davout"}},
      {S::LandMoveForceRulePage, {"force 4 FR C"}},
      {S::SupplyPathRulePage, {"unit FR I", "unit SP P"}},
      {S::OutOfSupplyRulePage, {"force 4 FR C", "force 4 FR C"}},
      {S::OverseasSupplyRulePage, {"stack 2 EN Supply"}},
      {S::AllianceDRMRulePage, {"force 1 FR C, 4 FR I, 1 Napoleon"}},
      {S::OverrunRulePage, {"force 4 FR I, 1 FR C, 1 Davout", "force 1 AU I"}},
      {S::ForcedMarchingRulePage, {"force 12 FR I, 1 Napoleon"}},
      {S::LandAttacksRulePage, {"force 12 FR I, 1 FR C, 1 Napoleon", "force 6 AU I, 1 Mack"}},
      {S::RetreatRulePage, {"force 6 AU I, 1 Mack", "force 6 AU I, 1 Mack"}},
      {S::AdvanceAfterCombatRulePage, {"force 6 AU I, 1 Mack", "force 6 AU I, 1 Mack"}},
      {S::JoinBattleOutcomeRulePage, {"force 4 FR C, 1 Murat"}},
      {S::EntrenchmentRulePage, {"force 3 FR I"}},
      {S::AssaultRulePage, {"unit SP M"}},
      {S::SiegeRulePage, {"force 3 AU I"}},
      {S::OptionalCavalryChargeRulePage, {"force 1 Kutuzov, 6 RU I, 3 RU CC"}},
      {S::OptionalFrenchImperialGuardRulePage, {"force 1 Napoleon, 3 FR GI, 6 FR I, 1 FR C"}},
      {S::OptionalRearManeuverRulePageTwo, {"force 1 Lambda_FR_I, 2 FR I, 2 FR C"}},
      {S::NavalMoveMAPage, {"fleet 5 FR S, 4 FR T"}},
      {S::NavalMoveDoPage, {"fleet 5 FR S, 4 FR T"}},
      {S::NavalMoveEndPage, {"fleet 5 FR S, 4 FR T"}},
      {S::TransportLoadRulePage,
       {"stack 1 EN I", "stack 1 EN C", "stack 1 EN Supply", "stack 1 EN Production", "stack 1 Wellington"}},
      {S::TransportSeeCargoRulePage, {"ships 1 EN T carrying 2 EN I", "ships 1 EN T carrying 1 EN I, 1 Hill"}},
      {S::NavalDamageRulePage, {"ships 1 EN S Damaged", "ships 1 EN S Sunk"}},
      {S::NavalCaptureRulePage, {"ship FR S", "ship EN S NotStarted"}},
      {S::ProductionStorageRulePage, {"ship EN T"}},
      {S::ProductionPlacementRulePage,
       {"stack 1 Lambda_FR_A", "stack 1 FR P", "stack 1 PR L", "stack 1 EN M", "stack 1 AU I", "stack 1 RU CC",
        "stack 1 FR GI", "stack 1 RU C", "stack 1 FR GC", "stack 1 EN K", "stack 1 SP CT", "stack 1 EN K",
        "stack 1 SP CT"}},
      {S::ProductionSpainPortugalRulePage,
       {"stack 1 Lambda_Pt", "stack 1 SP P", "stack 1 Pt M", "stack 1 SP I", "stack 1 Pt C", "stack 1 Pt CT",
        "stack 1 Pt CT", "stack 1 SP I/FR", "stack 1 Pt I/FR", "ships 1 SP S", "ships 1 SP T"}},
      {S::ShipBuildingRulePage,
       {"ships 1 EN S NotStarted", "ships 1 EN T NotStarted", "ships 1 FR S LaidDown", "ships 1 FR T LaidDown"}},
      {S::ConquestMPEffectsPage, {"unit AU I destroyed", "ship FR S"}},
      {S::ConquestMPOccupyCityPage, {"unit AU I destroyed"}},
      {S::SpainRulePage, {"unit FR I"}},
      {S::RussiaRulePage, {"unit RU I"}},
      {S::PolandDuchyRulePage, {"stack 4 Po I", "stack 1 Poniatowski"}},
      {S::PolandKingdomRulePage,
       {"stack 1 Poniatowski", "stack 8 Po I", "stack 1 Po P", "stack 6 PR L", "stack 4 RU I"}},
      {S::GreaterPolandRulePage,
       {"stack 1 Poniatowski", "stack 1 Kosciuszko", "stack 10 Po I", "stack 2 Po P", "stack 6 PR L",
        "stack 1 Gneisenau", "stack 4 RU I", "stack 4 RU GI"}},
      {S::HollandRulePage,
       // The Dutch stacks come in display order, cavalry first.
       {"stack 3 FR I", "stack 2 Ho C/EN", "stack 5 Ho I/EN", "stack 2 Ho L/EN", "stack 1 Ho M/EN"}},
      {S::FrenchInvasionOfEnglandRulePage, {"ship FR T"}},
      {S::NapoleonExileRulePage, {"stack 1 Napoleon", "stack 1 SP C destroyed", "stack 6 SP I destroyed", "ship FR S"}},
      {S::NapoleonReturnRulePage, {"unit Napoleon"}},
      {S::NapoleonRulePage, {"unit Napoleon"}},
      {S::DiplomacyAllianceDRMRulePage, {"unit EN Production", "unit Napoleon"}},
      {S::LeaderCasualtiesRulePage,
       {"stack 1 Lambda_FR_A", "stack 1 Lambda_FR_I", "stack 1 Lambda_EN", "stack 1 Lambda_AU_A", "stack 1 Lambda_AU_K",
        "stack 1 Lambda_PR_A", "stack 1 Lambda_RU_A", "stack 1 Lambda_SP_A", "stack 1 Lambda_TU_A"}},
      {S::ForeignWarRussoTurkishRulePage,
       {"stack 1 ForeignWar_RU", "stack 1 RU C", "stack 10 RU I", "stack 1 EN I", "stack 1 RU ForeignWarSupport",
        "ships 1 EN S"}},
      {S::ForeignWarFinnishRulePage,
       {"stack 1 ForeignWar_RU", "stack 1 RU C", "stack 7 RU I", "stack 2 EN I", "stack 1 Lambda_EN",
        "stack 1 RU ForeignWarSupport", "ships 1 RU S", "ships 1 RU T", "ships 1 Sw S", "ships 1 Sw T",
        "ships 2 EN S"}},
      {S::ForeignWarAmericanRulePage, {"stack 1 EN C", "stack 3 EN I", "ships 2 EN S", "ships 2 EN T"}},
      {S::ForeignWarIrelandRulePage, {"stack 4 EN I"}},
  };
  // A map keeps one entry per key, so a page listed twice by mistake would shrink the table and is
  // caught here.
  ASSERT_EQ(expected.size(), 52u);
  ASSERT_EQ(RuleExamplePages::All().size(), 52u);
  for (const ExamplePageDefinition& definition : RuleExamplePages::All()) {
    SCOPED_TRACE(EnumName(definition.kind));
    // Must stop the test on a missing page, because at() below would throw. With the sizes equal,
    // finding each distinct definition also means that the table has no page left over.
    ASSERT_TRUE(expected.count(definition.kind));
    RuleExamplePage* page = Page(definition.kind);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->hasBeenInitialized);
    EXPECT_EQ(Received(*page), expected.at(definition.kind));
    // Every counter of the template is filled: the templates hold as many counters as their rows fill.
    EXPECT_EQ(Received(*page).size(), definition.slots.size());
  }
}

// --- The marks, set before the counters draw ------------------------------------------------------

MapPieceUIForce* Counter(RuleExamplePage* page, std::size_t index) {
  // Gives null for a missing page or an index past the end, so a test can report a page short of
  // counters with an assertion instead of reading outside the vector.
  return page && index < page->landForces.size() ? page->landForces[index] : nullptr;
}

template <class Part, class View>
bool Shown(View* view) {
  // The template keyword is required because the type of view depends on a template parameter. A
  // part that is missing altogether counts as not shown, so an expected false passes for a hidden
  // part and for an absent one.
  auto* part = view ? view->template GetMapPieceComponent<Part>() : nullptr;
  return part && part->isVisible();
}

TEST_F(RuleExamplePagesTest, TheBattleForcesCarryTheirMarkersAndDemoralisation) {
  // The attacker flag chooses which of the two battle markers must be visible. The index is the
  // position of the force counter on its page, and the tint and the demoralisation level are what
  // that counter must show.
  struct Case {
    SceneType kind;
    std::size_t index;
    bool attacker;
    Color tint;
    int demoralised;
  };
  const Color orange = ImageUtil::colorMainThemeOrange;
  for (const Case& c :
       {Case{S::RetreatRulePage, 0, false, Colors::Cyan, 2}, Case{S::RetreatRulePage, 1, false, orange, 2},
        Case{S::AdvanceAfterCombatRulePage, 0, false, Colors::Cyan, 1},
        Case{S::AdvanceAfterCombatRulePage, 1, false, orange, 1},
        Case{S::LandAttacksRulePage, 0, true, Colors::Cyan, 0}, Case{S::LandAttacksRulePage, 1, false, Colors::Cyan, 0},
        Case{S::JoinBattleOutcomeRulePage, 0, true, Colors::Lime, 0}}) {
    SCOPED_TRACE(EnumName(c.kind) + " " + std::to_string(c.index));
    // A new page is built for each case, so the cases of one kind do not share forces.
    MapPieceUIForce* view = Counter(Page(c.kind), c.index);
    ASSERT_NE(view, nullptr);
    auto force = view->Get();
    ASSERT_NE(force, nullptr);
    EXPECT_EQ(force->battleNumber, 1);
    EXPECT_EQ(force->DemoralizedLevel(), c.demoralised);
    // What the counter drew when it was given the force.
    auto* attack = view->GetMapPieceComponent<MapPieceComponentBattle>();
    // The two markers are separate parts of the counter, one for the attacking force and one for
    // the defending force. The defence part converts to the attack part's type, so one pointer can
    // stand for either.
    auto* defence = view->GetMapPieceComponent<MapPieceComponentBattleHex>();
    ASSERT_NE(attack, nullptr);
    ASSERT_NE(defence, nullptr);
    MapPieceComponentBattle* marker = c.attacker ? attack : static_cast<MapPieceComponentBattle*>(defence);
    EXPECT_TRUE(marker->isVisible());
    // The other marker must be hidden; a counter showing both would otherwise pass the check
    // above.
    EXPECT_FALSE((c.attacker ? static_cast<MapPieceComponentBattle*>(defence) : attack)->isVisible());
    EXPECT_EQ(marker->MarkerTint(), c.tint);
    // The mark depends on the level being above zero: the retreat forces at 2 and the advance
    // forces at 1 show it, the attacking and joining forces at 0 do not.
    EXPECT_EQ(Shown<MapPieceComponentDemoralized>(view), c.demoralised > 0);
    EXPECT_FALSE(Shown<MapPieceComponentOutOfSupply>(view));
  }
  auto attack = Counter(Page(S::LandAttacksRulePage), 0)->Get();
  EXPECT_EQ(attack->nationType(), NationType::FR);
  auto defence = Counter(Page(S::LandAttacksRulePage), 1)->Get();
  EXPECT_EQ(defence->nationType(), NationType::AU);
}

TEST_F(RuleExamplePagesTest, TheSupplyMovementAndSiegeForcesShowTheirOwnMarks) {
  MapPieceUIForce* march = Counter(Page(S::ForcedMarchingRulePage), 0);
  ASSERT_NE(march, nullptr);
  // The flag on the force keeps the out-of-supply mark off the counter, so both the flag and its
  // effect are checked.
  EXPECT_TRUE(march->Get()->hideOutOfSupply);
  EXPECT_FALSE(Shown<MapPieceComponentOutOfSupply>(march));

  RuleExamplePage* supply = Page(S::OutOfSupplyRulePage);
  ASSERT_EQ(supply->landForces.size(), 2u);
  auto back = supply->landForces[1]->Get();
  // Having been out of supply when the phase began and being supplied now are separate facts. This
  // force is both at once, and its counter must still show the mark for the start of the phase,
  // while the other force on the page does not.
  EXPECT_TRUE(back->outOfsupplyAtTheStartOfTheMovementPhase);
  EXPECT_EQ(back->hexNumber(), 2515);
  EXPECT_TRUE(back->IsFullySupplied());
  EXPECT_TRUE(Shown<MapPieceComponentOutOfSupplyAtTheStartOftheMovementPhase>(supply->landForces[1]));
  EXPECT_FALSE(Shown<MapPieceComponentOutOfSupplyAtTheStartOftheMovementPhase>(supply->landForces[0]));

  MapPieceUIForce* moving = Counter(Page(S::LandMoveForceRulePage), 0);
  ASSERT_NE(moving, nullptr);
  EXPECT_TRUE(Shown<MapPieceComponentMovementAllowance>(moving));

  MapPieceUIForce* dug = Counter(Page(S::EntrenchmentRulePage), 0);
  ASSERT_NE(dug, nullptr);
  // Unlike the siege force below, this one stands on a hex, and its entrenchment is shown.
  EXPECT_EQ(dug->Get()->hexNumber(), 2517);
  EXPECT_TRUE(Shown<MapPieceComponentEntrenched>(dug));

  // The siege force stands on no hex: its counter shows the siege die alone, and no entrenchment is asked of it,
  // which would only fail there and write an error to the log.
  LogUtil::ResetForTests();
  // The log was emptied just before, so the search in the next line covers only what building this
  // page wrote.
  MapPieceUIForce* siege = Counter(Page(S::SiegeRulePage), 0);
  EXPECT_EQ(LogUtil::ToString().find("entranchment"), std::string::npos) << LogUtil::ToString();
  ASSERT_NE(siege, nullptr);
  EXPECT_EQ(siege->Get()->siegeValue, 1);
  // Asked only after the log has been checked, so nothing this call might write can disturb that
  // check.
  EXPECT_FALSE(siege->Get()->IsEntrenched());
  EXPECT_FALSE(Shown<MapPieceComponentEntrenched>(siege));
  // With a siege value of 1 the part for a besieging force is visible, although the force is
  // neither entrenched nor on a hex.
  EXPECT_TRUE(Shown<MapPieceComponentInCity>(siege));

  MapPieceUIForce* dummy = Counter(Page(S::OptionalCavalryChargeRulePage), 0);
  ASSERT_NE(dummy, nullptr);
  EXPECT_TRUE(dummy->Get()->isDummy);
}

TEST_F(RuleExamplePagesTest, TheNavalExamplesCarryTheirStatus) {
  RuleExamplePage* damage = Page(S::NavalDamageRulePage);
  ASSERT_EQ(damage->navalUnitGroups.size(), 2u);
  EXPECT_TRUE(damage->navalUnitGroups[0]->group()->First()->isDamaged());
  EXPECT_TRUE(damage->navalUnitGroups[1]->group()->First()->isDestroyed());
  // A damaged ship carries the damage mark; a sunk one shows its sunk picture.
  EXPECT_TRUE(Shown<MapPieceComponentDamaged>(damage->navalUnitGroups[0]->_TopPiece));
  // The two states exclude each other on the counter: the sunk ship has no damage mark and is
  // recognised by its picture instead.
  EXPECT_FALSE(Shown<MapPieceComponentDamaged>(damage->navalUnitGroups[1]->_TopPiece));
  // Only the ending of the sprite name is checked, so the part before "_Sunk" may vary by nation
  // and type.
  auto* sunk = damage->navalUnitGroups[1]->_TopPiece->GetMapPieceComponent<MapPieceComponentSymbolCombatUnit>();
  ASSERT_NE(sunk, nullptr);
  EXPECT_TRUE(sunk->GetSprite().ends_with("_Sunk")) << sunk->GetSprite();

  RuleExamplePage* cargo = Page(S::TransportSeeCargoRulePage);
  // The second transport carries one infantry and Hill, and the leader in the cargo gives the
  // value of 1.
  EXPECT_EQ(cargo->navalUnitGroups[1]->group()->First()->CargoLeaderValue(), 1);

  // The three pages show one fleet before, during and after its move. The last flag covers both
  // being the last fleet to move and having moved.
  struct Move {
    SceneType kind;
    int spent;
    bool last;
  };
  // Spent -1: the whole allowance.
  for (Move m :
       {Move{S::NavalMoveMAPage, 0, false}, Move{S::NavalMoveDoPage, 1, true}, Move{S::NavalMoveEndPage, -1, true}}) {
    SCOPED_TRACE(EnumName(m.kind));
    RuleExamplePage* page = Page(m.kind);
    ASSERT_EQ(page->navalForces.size(), 1u);
    // The fleet holds nine ships, and the loop below checks each of them, so a mark set on the
    // first ship alone would fail.
    auto fleet = page->navalForces[0]->Get();
    EXPECT_EQ(fleet->lastMoving, m.last);
    EXPECT_EQ(fleet->hasMoved, m.last);
    for (const auto& ship : fleet->GetNavalUnits())
      EXPECT_EQ(ship->movementAllowanceUsed, m.spent < 0 ? ship->MovementAllowance() : m.spent);
    // The move step is over only when the whole allowance is spent. On the middle page each ship
    // has spent 1, so the fleet is the last moving one and can still go on.
    EXPECT_EQ(fleet->MoveStepOver(), m.spent < 0);
    EXPECT_FALSE(fleet->nickName.has_value());
  }
}

TEST_F(RuleExamplePagesTest, DemoralisationStopsAtThree) {
  // The level adds up and is capped: 0 and then 2 gives 2, 2 and then 2 would be 4 but gives 3,
  // and a single step of 5 also gives 3.
  struct Case {
    int start, by, level;
  };
  for (Case c : {Case{0, 2, 2}, Case{2, 2, 3}, Case{3, 1, 3}, Case{1, 1, 2}, Case{0, 5, 3}}) {
    SCOPED_TRACE(std::to_string(c.start) + "+" + std::to_string(c.by));
    // A new force for each case, because the level stays on the force and would carry over.
    LandForce force;
    force.Demoralize(c.start);
    force.Demoralize(c.by);
    EXPECT_EQ(force.DemoralizedLevel(), c.level);
  }
}

// --- Legends, building once, short templates ------------------------------------------------------

TEST_F(RuleExamplePagesTest, TheTypeLegendsKeepTheirSpacing) {
  // The uneven numbers of spaces are part of the expected text, as is the line break at its end.
  // The ship legend below has no such final break.
  EXPECT_EQ(RuleExamplePages::UnitTypesLegend(),
            "Unit types\n"
            "I   Infantry\n"
            "GI  Guard infantry\n"
            "L  Landwehr\n"
            "M  Militia\n"
            "P  Partisans\n"
            "K  Infantry\n"
            "C   Cavalry\n"
            "GC  Guard cavalry\n"
            "CC  Cossacks\n"
            "CT  Cavalry token\n");
  EXPECT_EQ(RuleExamplePages::ShipTypesLegend(), "S    Squadron\nT   Transport");
  EXPECT_EQ(Page(S::RuleLandUnitsDescriptionPage)->textType->text, RuleExamplePages::UnitTypesLegend());
  EXPECT_EQ(Page(S::RuleNavalUnitsDescriptionPage)->textType->text, RuleExamplePages::ShipTypesLegend());
}

TEST_F(RuleExamplePagesTest, APageShownAgainShowsTheSameExamples) {
  RuleExamplePage* page = Page(S::RetreatRulePage);
  // Kept to compare identity later: a rebuilt force with the same units would still be a different
  // object and fail.
  auto first = page->landForces[0]->Get();
  std::size_t kept = page->examples.size();
  // The page is asked to build again in two ways, by being hidden and shown and by a direct
  // ComeAlive, and must ignore both.
  page->Object()->SetActive(false);
  page->Object()->SetActive(true);
  page->ComeAlive();
  EXPECT_EQ(page->landForces[0]->Get(), first);
  EXPECT_EQ(page->examples.size(), kept);
  // Demoralisation adds up, so a builder run twice on the same force would have raised the level
  // from 2 to the cap of 3.
  EXPECT_EQ(first->DemoralizedLevel(), 2);
}

TEST_F(RuleExamplePagesTest, ATemplateShortOfCountersShowsWhatFitsAndIsBuilt) {
  // This page normally fills two force counters; here the second is missing and the builder has to
  // stop after the first.
  RuleExamplePage* retreat = PageWith(S::RetreatRulePage, {{ExampleCounterKind::Force, 0}});
  EXPECT_TRUE(retreat->hasBeenInitialized);
  ASSERT_EQ(retreat->landForces.size(), 1u);
  EXPECT_FALSE(retreat->landForces[0]->Get()->hasWithdrawn);

  // The Nelson page and the Russia page fill their counter only if the template has one.
  for (SceneType kind : {S::NelsonRulePage, S::RussiaRulePage, S::NavalMoveDoPage}) {
    SCOPED_TRACE(EnumName(kind));
    // With no counters at all the builder still finishes and the page counts as initialized,
    // although nothing is shown.
    RuleExamplePage* page = PageWith(kind, {});
    EXPECT_TRUE(page->hasBeenInitialized);
    EXPECT_TRUE(Received(*page).empty());
  }
  // A counter of another kind is left alone.
  RuleExamplePage* holland =
      PageWith(S::HollandRulePage, {{ExampleCounterKind::LandUnitGroup, 0}, {ExampleCounterKind::Force, 0}});
  // Holland normally fills five stacks. Only the first finds a group counter here, and the force
  // counter stays empty, so Received skips it.
  EXPECT_EQ(Received(*holland), std::vector<std::string>{"stack 3 FR I"});
}

TEST_F(RuleExamplePagesTest, APageShownWithoutAGameBuildsWhenShownWithOne) {
  // Holds on to the running game so that it can be put back after the page has been shown without
  // one.
  auto game = GD::scenario();
  GD::shared()->scenario = nullptr;
  // The starter does nothing, so the page cannot obtain a Help game of its own and has to leave
  // itself unbuilt.
  RuleExampleGame::ForTests::SetStarter([] {});
  RuleExamplePage* page = Page(S::RetreatRulePage);
  ASSERT_NE(page, nullptr);
  // The flag must stay false after the failed attempt, otherwise the page would not try again when
  // it is next shown.
  EXPECT_FALSE(page->hasBeenInitialized);
  EXPECT_TRUE(page->examples.empty());
  EXPECT_TRUE(Received(*page).empty());

  GD::shared()->scenario = game;
  // Hiding and showing is what makes the page try again, this time with a scenario in place.
  page->Object()->SetActive(false);
  page->Object()->SetActive(true);
  EXPECT_TRUE(page->hasBeenInitialized);
  EXPECT_EQ(Received(*page).size(), 2u);
}

// --- Examples stay out of the game ----------------------------------------------------------------

TEST_F(RuleExamplePagesTest, AllPagesLeaveARunningGameAsItWas) {
  // A game in progress with a force and a fleet of its own, a pool and a loss.
  auto force = std::make_shared<LandForce>();
  // The game gets a force on a hex, a fleet, a pool unit and two losses, so that each of the
  // counts taken below can reveal an example leaking into it.
  force->AddLandUnit(LandUnit::BuildLandUnit(NationType::FR, LandUnitType::I));
  GD::SetNewForceInPlayInHex(force, 2516);
  GD::SetNewNavalForceInPlay(std::make_shared<NavalForce>(NavalUnit::BuildNavalUnit(NationType::EN, NavalUnitType::S)));
  GD::AddToForcePool(LandUnit::BuildLandUnit(NationType::AU, LandUnitType::C));
  GD::AddLandLoss(NationType::AU, LandUnitType::I, 2);
  // The whole saved text is the widest check. The numbers and counts taken after it are compared
  // first, and tell which part of the game changed when the text differs.
  const std::string saved = GD::shared()->ToXML(false);
  // An example that took a force number would move the first free one, even if the force itself
  // never appeared in the lists.
  const int nextForce = GD::shared()->DetermineFirstFreeForceNumber();
  const int nextFleet = GD::shared()->DetermineFirstFreeNavalForceNumber();
  const int forces = GD::GetForces(true).Count();
  const int fleets = GD::GetNavalForces(true).Count();
  const int pool = GD::LandForcePool()->Count();
  const int losses = GD::GetLandLosses(NationType::AU, LandUnitType::I);

  // The pages stay below the scratch object, so their examples still exist while the game is
  // compared.
  for (const ExamplePageDefinition& definition : RuleExamplePages::All()) ASSERT_NE(Page(definition.kind), nullptr);

  EXPECT_EQ(GD::GetForces(true).Count(), forces);
  EXPECT_EQ(GD::GetNavalForces(true).Count(), fleets);
  EXPECT_EQ(GD::shared()->DetermineFirstFreeForceNumber(), nextForce);
  EXPECT_EQ(GD::shared()->DetermineFirstFreeNavalForceNumber(), nextFleet);
  EXPECT_EQ(GD::LandForcePool()->Count(), pool);
  EXPECT_EQ(GD::GetLandLosses(NationType::AU, LandUnitType::I), losses);
  EXPECT_EQ(GD::shared()->ToXML(false), saved);
}

TEST_F(RuleExamplePagesTest, TheGamesMovingFleetGoesOnAfterTheNavalMovePages) {
  // A fleet of the running game in the middle of its move, which the naval example pages could
  // disturb because they build moving fleets too.
  auto fleet = GD::SetNewNavalForceInPlay(
      std::make_shared<NavalForce>(NavalUnit::BuildNavalUnits(NationType::EN, NavalUnitType::S, 2), std::nullopt));
  ASSERT_NE(fleet, nullptr);
  fleet->hasMoved = true;
  // One point of each ship's allowance goes, so the fleet has begun to move without finishing; the
  // assertion below makes sure of that starting point.
  for (const auto& ship : fleet->GetNavalUnits()) ship->ExpandMovementAllowance(1);
  fleet->SetLastMoving();
  ASSERT_FALSE(fleet->MoveStepOver());

  for (SceneType kind : {S::NavalMoveMAPage, S::NavalMoveDoPage, S::NavalMoveEndPage}) ASSERT_NE(Page(kind), nullptr);

  // Two of the three pages mark their own fleet as last moving. That must not take the mark away
  // from the fleet in play, nor end its move step.
  EXPECT_TRUE(fleet->lastMoving);
  EXPECT_FALSE(fleet->MoveStepOver());
}

}  // namespace
