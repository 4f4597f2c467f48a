// The Egypt computer opponent's posture: its strategies by dates, control and concentrations, the
// garrisons it keeps, when it attacks, and the weights and permissions of its moves.
#include <algorithm>
#include <cstdlib>

#include "map/EuropeanMap.h"
#include "operations/LandBattle.h"
#include "scenarios/early/EgyptComputerSupport.h"
#include "scenarios/early/EgyptScenario.h"
#include "units/LandUnit.h"
#include "units/Leader.h"

using namespace egypt_computer;

namespace {

constexpr NationType Mn = NationType::Mn;
constexpr NationType TU = NationType::TU;

// The ProFrench forces north of El Arish that are short of supply: an army strung out in Syria.
int FrenchStepsStrandedInSyria() {
  const int elArish = HexOf("El Arish");
  // Without El Arish there is no row to compare with, so nothing counts as stranded.
  if (elArish < 0) return 0;
  int steps = 0;
  // A force on El Arish's own row is not counted, and one that is partially supplied counts as
  // short.
  for (const auto& force : LandForce::Forces(PFR))
    if (force && HexGrid::RowFromHex(force->hexNumber()) > HexGrid::RowFromHex(elArish) && !force->IsFullySupplied())
      steps += force->NonDestroyedCombatSteps();
  return steps;
}

int StepsInTerritory(SideType side, NationType territory) {
  auto nation = GD::GetNation(territory);
  if (!nation) return 0;
  int steps = 0;
  for (const auto& force : LandForce::Forces(side))
    if (force && nation->TerritoryContains(force->hexNumber())) steps += force->NonDestroyedCombatSteps();
  return steps;
}

// Takes the -1 of an unknown place and answers false, so the result of HexOf can be passed
// straight in.
bool InTerritory(int hex, NationType territory) {
  auto nation = GD::GetNation(territory);
  return nation && hex >= 0 && nation->TerritoryContains(hex);
}

bool IsMameluke(const LandUnit& unit) { return unit.nationType() == Mn; }

}  // namespace

// Strategies are added to those already set. The defensive branch for the ProFrench is the one
// place in this method that takes any away, and it returns at once so that the lines below do not
// add them again.
void EgyptScenario::UpdateAIStrategy() {
  const SideType computer = Computer();
  auto af = [this](std::string_view place, int turns) { return SPConcentration(AFR, HexOf(place), turns, nullptr); };
  auto pf = [this](std::string_view place, int turns) { return SPConcentration(PFR, HexOf(place), turns, nullptr); };
  auto lost = [](std::string_view place) { return Controls(AFR, HexOf(place)); };
  if (computer == PFR) {
    if (FromOn(1799, 5)) {
      // Aswan, Kosseir or El Arish is enough alone, but Alexandria and Damietta count only when
      // both are lost.
      const bool citiesLost =
          lost("Aswan") || lost("Kosseir") || (lost("Alexandria") && lost("Damietta")) || lost("El Arish");
      // Five stranded steps are enough. At Cairo the enemy must have more than three times the
      // French figure: against 4, a 13 triggers it and a 12 does not.
      if (citiesLost || FrenchStepsStrandedInSyria() > 4 || 3 * pf("Cairo", 1) < af("Cairo", 1)) {
        AddAIStrategy(AIStrategy::Defense);
        RemoveAIStrategy(AIStrategy::South);
        RemoveAIStrategy(AIStrategy::North);
        return;
      }
    }
    AddAIStrategy(lost("Aswan") || lost("Kosseir") ? AIStrategy::South : AIStrategy::North);
    AddAIStrategy(AIStrategy::Attack);
  } else if (computer == AFR) {
    // These two hold on every call for the AntiFrench; Attack and North depend on the date and the
    // balance of forces.
    AddAIStrategy(AIStrategy::Defense);
    AddAIStrategy(AIStrategy::South);
    // From July 1799 the date alone is enough. From April a ratio of 1.5 at Jerusalem is needed,
    // for example 6 against 4.
    if (FromOn(1799, 7) || (FromOn(1799, 4) && af("Jerusalem", 1) >= 1.5 * pf("Jerusalem", 2)))
      AddAIStrategy(AIStrategy::Attack);
    const int mamelukes = ColourSteps(LandForce::Forces(AFR), Mn);
    // Any one of the five tests will do, and a figure of exactly twice the French one passes.
    const bool north = mamelukes >= 10 || (FromOn(1798, 12) && af("Asyut", 2) >= 2 * pf("Asyut", 2)) ||
                       af("Cairo", 1) >= 2 * pf("Cairo", 2) ||
                       (FromOn(1798, 10) && af("Asyut", 2) >= 2 * pf("Asyut", 3) && StepsInTerritory(PFR, TU) > 4) ||
                       (FromOn(1798, 8) && lost("Cairo"));
    if (north) AddAIStrategy(AIStrategy::North);
  }
}

// A later entry for a place overwrites an earlier one, so the order of the calls decides: the
// general needs come first and the special cases after them. A place the map does not know gets no
// entry.
tsl::ordered_map<int, int> EgyptScenario::AIGarrisonNeeds() const {
  tsl::ordered_map<int, int> needs;
  auto set = [&needs](std::string_view place, int steps) {
    const int hex = HexOf(place);
    if (hex >= 0) needs[hex] = steps;
  };
  const SideType computer = Computer();
  if (computer == PFR) {
    set("Cairo", 1);
    LandForceGroup inSinai;
    for (int hex : EuropeanMap::Sinai())
      for (const auto& force : LandForce::ForcesInHex(AFR, hex, false)) inSinai.Add(force);
    const int sinai = Steps(inSinai);
    // AntiFrench steps in Sinai raise the need of 1: from 2 to 5 steps make it 2, and 6 or more
    // make it 3.
    if (sinai > 5)
      set("Cairo", 3);
    else if (sinai > 1)
      set("Cairo", 2);
    set("Damietta", 0);
    if (AIHasStrategy(AIStrategy::South))
      for (std::string_view place : {"Beni Suef", "Asyut", "Girga"}) set(place, 1);
    if (AIHasStrategy(AIStrategy::North)) {
      set("El Arish", 1);
      set("Damietta", 1);
    }
    set("Jaffa", 1);
    set("Jerusalem", 1);
    set("Gaza", 1);
    set("Acre", 3);
    // This has to follow the blocks above to override them: El Arish goes from 1 under North to 2,
    // and to 3 if the test below finds a crowd.
    if (AIHasStrategy(AIStrategy::Defense)) {
      set("Cairo", 3);
      set("El Arish", 2);
      set("Damietta", 2);
      // A crowd of small forces that has not dug in holds a city worse than one entrenched stack.
      for (std::string_view place : {"El Arish", "Damietta"}) {
        auto forces = LandForce::ForcesInHex(PFR, HexOf(place), false);
        const bool entrenched =
            std::any_of(forces.begin(), forces.end(), [](const auto& f) { return f->IsEntrenched(); });
        // Three forces or more with none entrenched raise the need; one entrenched force among
        // them keeps it at 2.
        if (!entrenched && forces.Count() > 2) set(place, 3);
      }
    }
    // The first match wins, so the narrow dates must stand before the wide ones, as June 1799 also
    // passes the two later tests. In August 1799 the need falls back to 2, and before December
    // 1798 no need is set here.
    if (IsNow(1799, 6) || IsNow(1799, 7))
      set("Alexandria", 3);
    else if (FromOn(1799, 2))
      set("Alexandria", 2);
    else if (FromOn(1798, 12))
      set("Alexandria", 1);
  } else if (computer == AFR) {
    set("Cairo", 1);
    set("Alexandria", 2);
    // Attack lowers places on Turkish territory to 1, then Defense lifts Acre to 5. With both set
    // Acre ends at 5 because that test runs last.
    for (std::string_view place : {"Damietta", "El Arish", "Jaffa", "Jerusalem", "Gaza", "Acre"}) {
      set(place, 2);
      if (InTerritory(HexOf(place), TU) && AIHasStrategy(AIStrategy::Attack)) set(place, 1);
      if (place == "Acre" && AIHasStrategy(AIStrategy::Defense)) set(place, 5);
    }
    // From the second turn on this replaces the 1 set for Cairo above.
    if (AbsoluteTurn() > 1) set("Cairo", 5);
    if (AIHasStrategy(AIStrategy::South))
      for (std::string_view place : {"Beni Suef", "Asyut", "Dendara", "Girga"}) set(place, 1);
  }
  // Runs last, so that it works on the finished table and not on values still to be overwritten.
  AIAdjustedGarrisonNeed(needs);
  return needs;
}

double EgyptScenario::AIAttackThreshold(const LandBattle& battle) const {
  if (Computer() != AFR) return EgyptianScenario::AIAttackThreshold(battle);
  // UpdateAIStrategy sets Defense for this side on every call, so once it has run the choice rests
  // on the Mameluke test below, which asks for at least two steps in their colour.
  if (!AIHasStrategy(AIStrategy::Defense)) return 0.15;
  // Mameluke horse in the attack may strike even on the defensive while the army turns north.
  if (AIHasStrategy(AIStrategy::North) && ColourSteps(battle.AttackingForces(), Mn) > 1) return 0.15;
  return EgyptianScenario::AIAttackThreshold(battle);
}

bool EgyptScenario::AIEveryManCounts() const { return Computer() == PFR; }

bool EgyptScenario::AICavalryCityGrabbing() const { return Computer() == AFR; }

double EgyptScenario::AILossValue(const LandUnit& unit, bool useMorale) const {
  // Lost horse weighs three times as much for the ProFrench as for the AntiFrench, whatever
  // useMorale says. Other units, and cavalry of neither side, get the general value.
  if (unit.IsCavalry()) {
    if (unit.GetSide() == PFR) return 3.0;
    if (unit.GetSide() == AFR) return 1.0;
  }
  return EgyptianScenario::AILossValue(unit, useMorale);
}

double EgyptScenario::MaxSupplyDepotScore(int hex) const {
  // The list is read on the first call and kept for the rest of the program's run, so it must not
  // depend on the state of a game.
  static const std::vector<int> nile = EuropeanMap::NilBorder();
  return std::find(nile.begin(), nile.end(), hex) != nile.end() ? 0.5 : 1.0;
}

double EgyptScenario::AIStrategicMove_TooFarRatio(const LandForce& force) const {
  auto nation = force.MainNation();
  // A force without a main nation is treated like any other non-Mameluke force and gets 0.5.
  return nation && nation->nationType() == Mn ? 0.0 : 0.5;
}

bool EgyptScenario::AIForceMayDetachCavalry(const LandForce& force) const {
  auto leaders = force.Leaders();
  // Refusal takes both a Mameluke leader and Mameluke horse in the same force. Without such a
  // leader the units need not be looked at.
  if (std::none_of(leaders.begin(), leaders.end(), [](const auto& l) { return l && IsMameluke(*l); })) return true;
  // A Mameluke bey keeps his horsemen with him.
  for (const auto& unit : force.GetLandUnits())
    if (unit && unit->IsCavalry() && IsMameluke(*unit)) return false;
  return true;
}
