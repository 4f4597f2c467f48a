// What each example page shows: the counters of its template, line by line, and the builder that makes its
// examples, sets every mark first and then hands them to the counters in the order of the template.
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "forces/LandForce.h"
#include "forces/NavalForce.h"
#include "help/RuleExamplePages.h"
#include "units/Admiral.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"

namespace {

using K = ExampleCounterKind;
using N = NationType;
using U = LandUnitType;
using Name = LeaderName;
using LandUnitPtr = std::shared_ptr<LandUnit>;
using NavalUnitPtr = std::shared_ptr<NavalUnit>;

// --- Making the examples --------------------------------------------------------------------------

LandUnitGroupPtr Steps(N nation, int count, U type, N owner = N::Undefined) {
  // The owner is passed on as given. It stays Undefined except for the Dutch stacks of Holland,
  // which name EN, and the last two stacks of ProductionSpainPortugal, which name FR.
  return LandUnit::BuildLandUnits(nation, type, count, owner);
}

// Gives a bare unit for a LandUnit counter, filled through c.Unit. What Steps returns is a group
// and goes to c.Stack or into ForceOf instead.
LandUnitPtr One(N nation, U type) { return LandUnit::BuildLandUnit(nation, type); }

// The leader is held as a plain land unit, so he can go wherever a unit can: to c.Unit as he is,
// or through Alone into a stack or a force.
LandUnitPtr Chief(Name name) { return std::make_shared<Leader>(name); }

// c.Stack and ForceOf take groups only, so a lone leader has to be wrapped before he can be handed
// to either.
LandUnitGroupPtr Alone(const LandUnitPtr& unit) {
  auto group = std::make_shared<LandUnitGroup>();
  group->Add(unit);
  return group;
}

// The group is marked in place and the same pointer comes back, so the call can stand inside
// c.Stack(...). Hidden, Dummy and LastMoving work the same way on forces and fleets.
LandUnitGroupPtr Destroyed(LandUnitGroupPtr group) {
  group->MarkAllUnitsAsDestroyed(true);
  return group;
}

// A new force of the units of the groups, in that order; it stands on no hex and has no number.
std::shared_ptr<LandForce> ForceOf(std::initializer_list<LandUnitGroupPtr> groups) {
  // The groups are poured one after another into a fresh group, so the order of the arguments
  // decides the order of the units. For LandForcePage that gives one C, then four I, then Murat.
  auto units = std::make_shared<LandUnitGroup>();
  for (const auto& group : groups) units->Add(group);
  return std::make_shared<LandForce>(units, std::nullopt);
}

// ForceOf does not touch this flag, so each page with a force has to choose. OutOfSupply and Siege
// go without it, and so do the three pages that use Dummy; the other land forces here are wrapped
// in it.
std::shared_ptr<LandForce> Hidden(std::shared_ptr<LandForce> force) {
  force->hideOutOfSupply = true;
  return force;
}

// Used by CavalryCharge, ImperialGuard and RearManeuver, whose forces get no battle number and no
// other mark.
std::shared_ptr<LandForce> Dummy(std::shared_ptr<LandForce> force) {
  force->isDummy = true;
  return force;
}

NavalUnitPtr Ship(N nation, NavalUnitType type, NavalUnitBuildStatus status = NavalUnitBuildStatus::Completed) {
  NavalUnitPtr ship = NavalUnit::BuildNavalUnit(nation, type);
  // Written over whatever BuildNavalUnit has set, so a call without the third argument gives a
  // completed ship. ShipBuilding and NavalCapture pass other statuses.
  ship->buildStatus = status;
  return ship;
}

// An admiral at sea, as the game puts him in play.
NavalUnitPtr Nelson() {
  // He is made directly and not through Ship, which builds from a nation and a type, so his build
  // status has to be set here by hand.
  NavalUnitPtr nelson = std::make_shared<Admiral>(AdmiralName::Nelson);
  nelson->buildStatus = NavalUnitBuildStatus::Completed;
  return nelson;
}

// Unlike Ship, this sets no build status: the ships keep the one BuildNavalUnits gives them.
std::shared_ptr<NavalUnitGroup> Ships(N nation, int count, NavalUnitType type) {
  return NavalUnit::BuildNavalUnits(nation, type, count);
}

std::shared_ptr<NavalUnitGroup> AloneAtSea(const NavalUnitPtr& ship) {
  auto group = std::make_shared<NavalUnitGroup>();
  group->Add(ship);
  return group;
}

// The French fleet of the naval-move pages, five squadrons and four transports.
std::shared_ptr<NavalForce> FrenchFleet() {
  // Both lots end in one group of 5 + 4 = 9 ships. Every call builds a new fleet, so the allowance
  // changed by NavalMoveDo or NavalMoveEnd does not show on the other naval-move pages.
  auto ships = Ships(N::FR, 5, NavalUnitType::S);
  ships->Add(Ships(N::FR, 4, NavalUnitType::T));
  return std::make_shared<NavalForce>(ships, std::nullopt);
}

// The fleet is marked as the last one to move by its own flag: marking it the game's way would take the mark
// from the fleet that is moving in the game.
std::shared_ptr<NavalForce> LastMoving(std::shared_ptr<NavalForce> fleet) {
  fleet->lastMoving = true;
  fleet->hasMoved = true;
  return fleet;
}

// The Austrian army of the battle pages: Mack and six infantry steps in battle 1, on the defending side.
std::shared_ptr<LandForce> MackInBattle(int demoralisation, bool withdrawn) {
  // Each call makes its own force. Retreat and AdvanceAfterCombat call this twice to show the same
  // army with and without the withdrawn mark, and a shared force would show the mark on both
  // counters.
  auto force = Hidden(ForceOf({Steps(N::AU, 6, U::I), Alone(Chief(Name::Mack))}));
  force->battleNumber = 1;
  force->firstIntoBattle = true;
  force->showDefendingHex = true;
  force->hasWithdrawn = withdrawn;
  // The degree comes from the page: Retreat passes 2 and AdvanceAfterCombat passes 1, each for
  // both of its forces.
  force->Demoralize(demoralisation);
  return force;
}

// --- The pages: units, movement, supply and alliance ----------------------------------------------

void LandUnitsDescription(ExampleCounters& c) {
  // The kinds have to match the template of this page, one LandUnit counter followed by two
  // LandUnitGroup counters. A leader sent through c.Stack would take the first group counter, and
  // the last stack would be left out.
  c.Unit(Chief(Name::Napoleon));
  c.Stack(Steps(N::EN, 1, U::I));
  c.Stack(Steps(N::PR, 2, U::C));
}

void LandUnitTypes(ExampleCounters& c) {
  // Five single units for the five LandUnit counters of the template, filled left to right in the
  // order of these calls.
  c.Unit(One(N::SP, U::M));
  c.Unit(One(N::SP, U::P));
  c.Unit(One(N::FR, U::P));
  c.Unit(One(N::RU, U::CC));
  c.Unit(One(N::Pt, U::CT));
}

void LandForcePage(ExampleCounters& c) {
  c.Force(Hidden(ForceOf({Steps(N::FR, 1, U::C), Steps(N::FR, 4, U::I), Alone(Chief(Name::Murat))})));
}

void NavalUnitsDescription(ExampleCounters& c) {
  // All three go to NavalUnit counters. The admiral is handed over as a ship like the others and
  // so stands between the two.
  c.Ship(Ship(N::EN, NavalUnitType::S));
  c.Ship(Nelson());
  c.Ship(Ship(N::EN, NavalUnitType::T));
}

void NelsonPage(ExampleCounters& c) { c.ShipStack(AloneAtSea(Nelson())); }

void LandMoveUnits(ExampleCounters& c) {
  c.Unit(One(N::FR, U::I));
  c.Unit(One(N::FR, U::C));
  c.Unit(Chief(Name::Davout));
}

void LandMoveForce(ExampleCounters& c) {
  auto force = Hidden(ForceOf({Steps(N::FR, 4, U::C)}));
  // The mark is set on the finished force before c.Force, because the counter is given the force
  // at that call.
  force->showMovementAllowance = true;
  c.Force(force);
}

void SupplyPath(ExampleCounters& c) {
  c.Unit(One(N::FR, U::I));
  c.Unit(One(N::SP, U::P));
}

void OutOfSupply(ExampleCounters& c) {
  // The two forces have the same make-up and differ only in their supply state, so whatever
  // differs between the counters comes from the lines that follow.
  auto cut = ForceOf({Steps(N::FR, 4, U::C)});
  auto back = ForceOf({Steps(N::FR, 4, U::C)});
  // Only the second force is given a supply path and a hex, 2515, with 2516 on the path; the first
  // keeps the state ForceOf left it in, with no hex.
  back->outOfsupplyAtTheStartOfTheMovementPhase = true;
  back->AppendSupplyPath(2516, N::FR);
  back->SetHexNumber(2515);
  c.Force(cut);
  c.Force(back);
}

void OverseasSupply(ExampleCounters& c) { c.Stack(Steps(N::EN, 2, U::Supply)); }

void AllianceDRM(ExampleCounters& c) {
  c.Force(Hidden(ForceOf({Steps(N::FR, 1, U::C), Steps(N::FR, 4, U::I), Alone(Chief(Name::Napoleon))})));
}

// --- Land combat ----------------------------------------------------------------------------------

void Overrun(ExampleCounters& c) {
  // Two calls to c.Force fill the two Force counters of the line in turn: the larger force stands
  // on the left and the single Austrian step on the right.
  c.Force(Hidden(ForceOf({Steps(N::FR, 4, U::I), Steps(N::FR, 1, U::C), Alone(Chief(Name::Davout))})));
  c.Force(Hidden(ForceOf({Steps(N::AU, 1, U::I)})));
}

void ForcedMarching(ExampleCounters& c) {
  c.Force(Hidden(ForceOf({Steps(N::FR, 12, U::I), Alone(Chief(Name::Napoleon))})));
}

void LandAttacks(ExampleCounters& c) {
  // Both forces carry battle number 1 and so belong to the same battle; only the attacking and
  // defending hex flags set their roles apart. The defender repeats the set-up of MackInBattle
  // without the withdrawal and the demoralisation, so a change to one probably belongs in the
  // other too.
  auto attacker = Hidden(ForceOf({Steps(N::FR, 12, U::I), Steps(N::FR, 1, U::C), Alone(Chief(Name::Napoleon))}));
  attacker->battleNumber = 1;
  attacker->firstIntoBattle = true;
  attacker->showAttackingHex = true;
  auto defender = Hidden(ForceOf({Steps(N::AU, 6, U::I), Alone(Chief(Name::Mack))}));
  defender->battleNumber = 1;
  defender->firstIntoBattle = true;
  defender->showDefendingHex = true;
  c.Force(attacker);
  c.Force(defender);
}

void Retreat(ExampleCounters& c) {
  // The left counter shows the army before it withdraws and the right one after, both demoralised
  // by 2.
  c.Force(MackInBattle(2, false));
  c.Force(MackInBattle(2, true));
}

void AdvanceAfterCombat(ExampleCounters& c) {
  // The same pair as in Retreat, with a demoralisation of 1 instead of 2.
  c.Force(MackInBattle(1, false));
  c.Force(MackInBattle(1, true));
}

void JoinBattleOutcome(ExampleCounters& c) {
  auto force = Hidden(ForceOf({Steps(N::FR, 4, U::C), Alone(Chief(Name::Murat))}));
  // The force has a battle number and the attacking flag, but firstIntoBattle is left unset,
  // unlike the attacker of LandAttacks.
  force->battleNumber = 1;
  force->showAttackingHex = true;
  c.Force(force);
}

void Entrenchment(ExampleCounters& c) {
  auto force = Hidden(ForceOf({Steps(N::FR, 3, U::I)}));
  // The present hex and the hex before the move are both 2517, which describes a force that has
  // stayed where it was. Change the two together, or the example turns into a force that has
  // moved.
  force->SetHexNumber(2517);
  force->hexBeforePlayerMove = 2517;
  force->showEntrenched = true;
  c.Force(force);
}

void Assault(ExampleCounters& c) { c.Unit(One(N::SP, U::M)); }

// The besieging force stands on no hex of the map, so it could not dig in there: its counter shows the siege
// value alone.
void Siege(ExampleCounters& c) {
  auto force = ForceOf({Steps(N::AU, 3, U::I)});
  force->battleNumber = 1;
  // The value is given by hand, as no siege is played out here, and showSiegeValue brings it onto
  // the counter.
  force->siegeValue = 1;
  force->showSiegeValue = true;
  c.Force(force);
}

void CavalryCharge(ExampleCounters& c) {
  // The leader's group comes first here, and ForceOf keeps that order. The three Dummy pages all
  // lead with him, while the forces of the other pages have their leader last.
  c.Force(Dummy(ForceOf({Alone(Chief(Name::Kutuzov)), Steps(N::RU, 6, U::I), Steps(N::RU, 3, U::CC)})));
}

void ImperialGuard(ExampleCounters& c) {
  c.Force(Dummy(
      ForceOf({Alone(Chief(Name::Napoleon)), Steps(N::FR, 3, U::GI), Steps(N::FR, 6, U::I), Steps(N::FR, 1, U::C)})));
}

void RearManeuver(ExampleCounters& c) {
  c.Force(Dummy(ForceOf({Alone(Chief(Name::Lambda_FR_I)), Steps(N::FR, 2, U::I), Steps(N::FR, 2, U::C)})));
}

// --- Naval ----------------------------------------------------------------------------------------

void NavalMoveAllowance(ExampleCounters& c) { c.Fleet(FrenchFleet()); }

void NavalMoveDo(ExampleCounters& c) {
  auto fleet = LastMoving(FrenchFleet());
  // The allowance is changed ship by ship, by 1 for each of the nine, so the fleet is shown
  // partway through its move; NavalMoveEnd does it for the whole fleet in one call.
  for (const auto& ship : fleet->GetNavalUnits()) ship->ExpandMovementAllowance(1);
  c.Fleet(fleet);
}

void NavalMoveEnd(ExampleCounters& c) {
  auto fleet = LastMoving(FrenchFleet());
  // Called on the fleet and not on its ships, and without an amount, in contrast to the single
  // point per ship in NavalMoveDo.
  fleet->ExpandAllMovementAllowance();
  c.Fleet(fleet);
}

void TransportLoad(ExampleCounters& c) {
  // Five stacks for five LandUnitGroup counters. The leader needs a stack of his own through
  // Alone, since c.Unit would look for a LandUnit counter and this template has none.
  c.Stack(Steps(N::EN, 1, U::I));
  c.Stack(Steps(N::EN, 1, U::C));
  c.Stack(Steps(N::EN, 1, U::Supply));
  c.Stack(Steps(N::EN, 1, U::Production));
  c.Stack(Alone(Chief(Name::Wellington)));
}

void TransportSeeCargo(ExampleCounters& c) {
  NavalUnitPtr first = Ship(N::EN, NavalUnitType::T);
  first->SetCargo(Steps(N::EN, 2, U::I));
  NavalUnitPtr second = Ship(N::EN, NavalUnitType::T);
  auto cargo = Steps(N::EN, 1, U::I);
  // Hill joins the group before SetCargo, so the second ship is handed its whole cargo at once.
  cargo->Add(Chief(Name::Hill));
  second->SetCargo(cargo);
  c.ShipStack(AloneAtSea(first));
  c.ShipStack(AloneAtSea(second));
}

void NavalDamage(ExampleCounters& c) {
  NavalUnitPtr damaged = Ship(N::EN, NavalUnitType::S);
  // Two separate ships of the same type, one damaged and one destroyed, each in its own group so
  // that each fills its own counter.
  damaged->Damage();
  NavalUnitPtr sunk = Ship(N::EN, NavalUnitType::S);
  sunk->Destroy();
  c.ShipStack(AloneAtSea(damaged));
  c.ShipStack(AloneAtSea(sunk));
}

void NavalCapture(ExampleCounters& c) {
  // The two ships differ in nation and in build status: the French one is completed, the English
  // one not started.
  c.Ship(Ship(N::FR, NavalUnitType::S, NavalUnitBuildStatus::Completed));
  c.Ship(Ship(N::EN, NavalUnitType::S, NavalUnitBuildStatus::NotStarted));
}

// --- Production and conquest ----------------------------------------------------------------------

void ProductionStorage(ExampleCounters& c) { c.Ship(Ship(N::EN, NavalUnitType::T)); }

void ProductionPlacement(ExampleCounters& c) {
  // Thirteen calls for thirteen counters. At seven to a line, the first line ends with the GI
  // stack and the other six stand below. A further stack would be left out until the count in the
  // template is raised.
  c.Stack(Alone(Chief(Name::Lambda_FR_A)));
  c.Stack(Steps(N::FR, 1, U::P));
  c.Stack(Steps(N::PR, 1, U::L));
  c.Stack(Steps(N::EN, 1, U::M));
  c.Stack(Steps(N::AU, 1, U::I));
  c.Stack(Steps(N::RU, 1, U::CC));
  c.Stack(Steps(N::FR, 1, U::GI));
  c.Stack(Steps(N::RU, 1, U::C));
  c.Stack(Steps(N::FR, 1, U::GC));
  c.Stack(Steps(N::EN, 1, U::K));
  c.Stack(Steps(N::SP, 1, U::CT));
  c.Stack(Steps(N::EN, 1, U::K));
  c.Stack(Steps(N::SP, 1, U::CT));
}

void ProductionSpainPortugal(ExampleCounters& c) {
  c.ShipStack(Ships(N::SP, 1, NavalUnitType::S));
  c.ShipStack(Ships(N::SP, 1, NavalUnitType::T));
  c.Stack(Alone(Chief(Name::Lambda_Pt)));
  c.Stack(Steps(N::SP, 1, U::P));
  c.Stack(Steps(N::Pt, 1, U::M));
  c.Stack(Steps(N::SP, 1, U::I));
  c.Stack(Steps(N::Pt, 1, U::C));
  c.Stack(Steps(N::Pt, 1, U::CT));
  c.Stack(Steps(N::Pt, 1, U::CT));
  c.Stack(Steps(N::SP, 1, U::I, N::FR));
  c.Stack(Steps(N::Pt, 1, U::I, N::FR));
}

void ShipBuilding(ExampleCounters& c) {
  // Each ship is wrapped alone to get its own counter: the first two have not been started, the
  // last two are laid down.
  c.ShipStack(AloneAtSea(Ship(N::EN, NavalUnitType::S, NavalUnitBuildStatus::NotStarted)));
  c.ShipStack(AloneAtSea(Ship(N::EN, NavalUnitType::T, NavalUnitBuildStatus::NotStarted)));
  c.ShipStack(AloneAtSea(Ship(N::FR, NavalUnitType::S, NavalUnitBuildStatus::LaidDown)));
  c.ShipStack(AloneAtSea(Ship(N::FR, NavalUnitType::T, NavalUnitBuildStatus::LaidDown)));
}

// The destroyed unit of the conquest pages is only shown so: no loss is counted for it.
LandUnitPtr LostWithoutRecord(N nation, U type) {
  LandUnitPtr unit = One(nation, type);
  unit->Destroy(false);
  return unit;
}

void ConquestEffects(ExampleCounters& c) {
  // One LandUnit counter and one NavalUnit counter share the line, in the order the template lists
  // them.
  c.Unit(LostWithoutRecord(N::AU, U::I));
  c.Ship(Ship(N::FR, NavalUnitType::S));
}

void ConquestOccupyCity(ExampleCounters& c) { c.Unit(LostWithoutRecord(N::AU, U::I)); }

// --- Nations, France, diplomacy, leaders and foreign wars -----------------------------------------

void Spain(ExampleCounters& c) { c.Unit(One(N::FR, U::I)); }

void Russia(ExampleCounters& c) { c.Unit(One(N::RU, U::I)); }

void PolandDuchy(ExampleCounters& c) {
  // A stack takes one counter however many steps it holds, so these four steps fill a single one
  // and Poniatowski the other.
  c.Stack(Steps(N::Po, 4, U::I));
  c.Stack(Alone(Chief(Name::Poniatowski)));
}

void PolandKingdom(ExampleCounters& c) {
  // Five calls for the five group counters. The step counts can be changed freely, but another
  // call needs another slot in the template.
  c.Stack(Alone(Chief(Name::Poniatowski)));
  c.Stack(Steps(N::Po, 8, U::I));
  c.Stack(Steps(N::Po, 1, U::P));
  c.Stack(Steps(N::PR, 6, U::L));
  c.Stack(Steps(N::RU, 4, U::I));
}

void GreaterPoland(ExampleCounters& c) {
  // This template puts four counters on a line, so the eight stacks make two lines: the first ends
  // with the two P steps, the second starts with the six L steps.
  c.Stack(Alone(Chief(Name::Poniatowski)));
  c.Stack(Alone(Chief(Name::Kosciuszko)));
  c.Stack(Steps(N::Po, 10, U::I));
  c.Stack(Steps(N::Po, 2, U::P));
  c.Stack(Steps(N::PR, 6, U::L));
  c.Stack(Alone(Chief(Name::Gneisenau)));
  c.Stack(Steps(N::RU, 4, U::I));
  c.Stack(Steps(N::RU, 4, U::GI));
}

void Holland(ExampleCounters& c) {
  c.Stack(Steps(N::FR, 3, U::I));
  auto dutch = Steps(N::Ho, 5, U::I, N::EN);
  dutch->Add(Steps(N::Ho, 2, U::C, N::EN));
  dutch->Add(Steps(N::Ho, 2, U::L, N::EN));
  dutch->Add(Steps(N::Ho, 1, U::M, N::EN));
  for (const auto& stack : dutch->AllStacks()) c.Stack(stack);
}

void FrenchInvasionOfEngland(ExampleCounters& c) { c.Ship(Ship(N::FR, NavalUnitType::T)); }

void NapoleonExile(ExampleCounters& c) {
  c.Ship(Ship(N::FR, NavalUnitType::S));
  c.Stack(Alone(Chief(Name::Napoleon)));
  c.Stack(Destroyed(Steps(N::SP, 1, U::C)));
  c.Stack(Destroyed(Steps(N::SP, 6, U::I)));
}

// Shared by two entries of the page table, NapoleonReturnRulePage and NapoleonRulePage, so a
// change here shows on both.
void NapoleonAlone(ExampleCounters& c) { c.Unit(Chief(Name::Napoleon)); }

void DiplomacyAllianceDRM(ExampleCounters& c) {
  c.Unit(One(N::EN, U::Production));
  c.Unit(Chief(Name::Napoleon));
}

void LeaderCasualties(ExampleCounters& c) {
  // Nine leaders for nine counters, five to a line, so the first line ends with Lambda_AU_K. The
  // list and the count in the template have to change together.
  for (Name name : {Name::Lambda_FR_A, Name::Lambda_FR_I, Name::Lambda_EN, Name::Lambda_AU_A, Name::Lambda_AU_K,
                    Name::Lambda_PR_A, Name::Lambda_RU_A, Name::Lambda_SP_A, Name::Lambda_TU_A})
    c.Stack(Alone(Chief(name)));
}

void RussoTurkishWar(ExampleCounters& c) {
  c.Stack(Alone(Chief(Name::ForeignWar_RU)));
  c.Stack(Steps(N::RU, 1, U::C));
  c.Stack(Steps(N::RU, 10, U::I));
  c.Stack(Steps(N::EN, 1, U::I));
  c.Stack(Steps(N::RU, 1, U::ForeignWarSupport));
  c.ShipStack(Ships(N::EN, 1, NavalUnitType::S));
}

void FinnishWar(ExampleCounters& c) {
  c.Stack(Alone(Chief(Name::ForeignWar_RU)));
  c.Stack(Steps(N::RU, 1, U::C));
  c.Stack(Steps(N::RU, 7, U::I));
  c.Stack(Steps(N::EN, 2, U::I));
  c.Stack(Alone(Chief(Name::Lambda_EN)));
  c.Stack(Steps(N::RU, 1, U::ForeignWarSupport));
  c.ShipStack(Ships(N::RU, 1, NavalUnitType::S));
  c.ShipStack(Ships(N::RU, 1, NavalUnitType::T));
  c.ShipStack(Ships(N::Sw, 1, NavalUnitType::S));
  c.ShipStack(Ships(N::Sw, 1, NavalUnitType::T));
  c.ShipStack(Ships(N::EN, 2, NavalUnitType::S));
}

void AmericanWar(ExampleCounters& c) {
  c.ShipStack(Ships(N::EN, 2, NavalUnitType::S));
  c.ShipStack(Ships(N::EN, 2, NavalUnitType::T));
  c.Stack(Steps(N::EN, 1, U::C));
  c.Stack(Steps(N::EN, 3, U::I));
}

void IrelandWar(ExampleCounters& c) { c.Stack(Steps(N::EN, 4, U::I)); }

// --- Templates ------------------------------------------------------------------------------------

// `count` counters of a kind, `perLine` to a line from line `first` on.
std::vector<ExampleCounterSlot> Row(K kind, int count, int perLine = 7, int first = 0) {
  std::vector<ExampleCounterSlot> slots;
  for (int i = 0; i < count; ++i) slots.push_back({kind, first + i / perLine});
  return slots;
}

std::vector<ExampleCounterSlot> Then(std::vector<ExampleCounterSlot> a, const std::vector<ExampleCounterSlot>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

const std::vector<ExamplePageDefinition>& RuleExamplePages::All() {
  using S = SceneType;
  // Built on the first call and kept until the program ends, so references and pointers into the
  // table stay valid. For each entry the slots of a kind should number as many as the builder
  // hands over: surplus examples are dropped and surplus counters get none.
  static const std::vector<ExamplePageDefinition> pages = {
      // Units, movement, supply and alliance.
      {S::RuleLandUnitsDescriptionPage,
       {{K::LandUnit, 0}, {K::LandUnitGroup, 0}, {K::LandUnitGroup, 0}},
       &LandUnitsDescription},
      {S::RuleLandUnitTypesPage, Row(K::LandUnit, 5), &LandUnitTypes},
      {S::LandForceRulePage, Row(K::Force, 1), &LandForcePage},
      {S::RuleNavalUnitsDescriptionPage, Row(K::NavalUnit, 3), &NavalUnitsDescription},
      {S::NelsonRulePage, Row(K::NavalUnitGroup, 1), &NelsonPage},
      {S::LandMoveUnitsRulePage, Row(K::LandUnit, 3), &LandMoveUnits},
      {S::LandMoveForceRulePage, Row(K::Force, 1), &LandMoveForce},
      {S::SupplyPathRulePage, Row(K::LandUnit, 2), &SupplyPath},
      {S::OutOfSupplyRulePage, Row(K::Force, 2), &OutOfSupply},
      {S::OverseasSupplyRulePage, Row(K::LandUnitGroup, 1), &OverseasSupply},
      {S::AllianceDRMRulePage, Row(K::Force, 1), &AllianceDRM},
      // Land combat.
      {S::OverrunRulePage, Row(K::Force, 2), &Overrun},
      {S::ForcedMarchingRulePage, Row(K::Force, 1), &ForcedMarching},
      {S::LandAttacksRulePage, Row(K::Force, 2), &LandAttacks},
      {S::RetreatRulePage, Row(K::Force, 2), &Retreat},
      {S::AdvanceAfterCombatRulePage, Row(K::Force, 2), &AdvanceAfterCombat},
      {S::JoinBattleOutcomeRulePage, Row(K::Force, 1), &JoinBattleOutcome},
      {S::EntrenchmentRulePage, Row(K::Force, 1), &Entrenchment},
      {S::AssaultRulePage, Row(K::LandUnit, 1), &Assault},
      {S::SiegeRulePage, Row(K::Force, 1), &Siege},
      {S::OptionalCavalryChargeRulePage, Row(K::Force, 1), &CavalryCharge},
      {S::OptionalFrenchImperialGuardRulePage, Row(K::Force, 1), &ImperialGuard},
      {S::OptionalRearManeuverRulePageTwo, Row(K::Force, 1), &RearManeuver},
      // Naval.
      {S::NavalMoveMAPage, Row(K::NavalForce, 1), &NavalMoveAllowance},
      {S::NavalMoveDoPage, Row(K::NavalForce, 1), &NavalMoveDo},
      {S::NavalMoveEndPage, Row(K::NavalForce, 1), &NavalMoveEnd},
      {S::TransportLoadRulePage, Row(K::LandUnitGroup, 5), &TransportLoad},
      {S::TransportSeeCargoRulePage, Row(K::NavalUnitGroup, 2), &TransportSeeCargo},
      {S::NavalDamageRulePage, Row(K::NavalUnitGroup, 2), &NavalDamage},
      {S::NavalCaptureRulePage, Row(K::NavalUnit, 2), &NavalCapture},
      // Production and conquest.
      {S::ProductionStorageRulePage, Row(K::NavalUnit, 1), &ProductionStorage},
      {S::ProductionPlacementRulePage, Row(K::LandUnitGroup, 13), &ProductionPlacement},
      {S::ProductionSpainPortugalRulePage, Then(Row(K::NavalUnitGroup, 2), Row(K::LandUnitGroup, 9, 7, 1)),
       &ProductionSpainPortugal},
      {S::ShipBuildingRulePage, Row(K::NavalUnitGroup, 4), &ShipBuilding},
      {S::ConquestMPEffectsPage, {{K::LandUnit, 0}, {K::NavalUnit, 0}}, &ConquestEffects},
      {S::ConquestMPOccupyCityPage, Row(K::LandUnit, 1), &ConquestOccupyCity},
      // Nations, France, diplomacy, leaders and foreign wars.
      {S::SpainRulePage, Row(K::LandUnit, 1), &Spain},
      {S::RussiaRulePage, Row(K::LandUnit, 1), &Russia},
      {S::PolandDuchyRulePage, Row(K::LandUnitGroup, 2), &PolandDuchy},
      {S::PolandKingdomRulePage, Row(K::LandUnitGroup, 5), &PolandKingdom},
      {S::GreaterPolandRulePage, Row(K::LandUnitGroup, 8, 4), &GreaterPoland},
      {S::HollandRulePage, Then(Row(K::LandUnitGroup, 1), Row(K::LandUnitGroup, 4, 7, 1)), &Holland},
      {S::FrenchInvasionOfEnglandRulePage, Row(K::NavalUnit, 1), &FrenchInvasionOfEngland},
      {S::NapoleonExileRulePage, Then(Row(K::NavalUnit, 1), Row(K::LandUnitGroup, 3)), &NapoleonExile},
      {S::NapoleonReturnRulePage, Row(K::LandUnit, 1), &NapoleonAlone},
      {S::NapoleonRulePage, Row(K::LandUnit, 1), &NapoleonAlone},
      {S::DiplomacyAllianceDRMRulePage, Row(K::LandUnit, 2), &DiplomacyAllianceDRM},
      {S::LeaderCasualtiesRulePage, Row(K::LandUnitGroup, 9, 5), &LeaderCasualties},
      {S::ForeignWarRussoTurkishRulePage, Then(Row(K::LandUnitGroup, 5), Row(K::NavalUnitGroup, 1, 7, 1)),
       &RussoTurkishWar},
      {S::ForeignWarFinnishRulePage, Then(Row(K::LandUnitGroup, 6), Row(K::NavalUnitGroup, 5, 7, 1)), &FinnishWar},
      {S::ForeignWarAmericanRulePage, Then(Row(K::NavalUnitGroup, 2), Row(K::LandUnitGroup, 2, 7, 1)), &AmericanWar},
      {S::ForeignWarIrelandRulePage, Row(K::LandUnitGroup, 1), &IrelandWar},
  };
  return pages;
}
