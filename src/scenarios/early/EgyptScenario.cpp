// The land scenario of Egypt: its set-up, alignment, schedule of arrivals and replacements, and the
// default placement of reinforcements.
#include "scenarios/early/EgyptScenario.h"

#include <algorithm>

#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "infra/CollectionUtil.h"
#include "infra/ListExtensions.h"
#include "map/HexGrid.h"
#include "scenario/MapLocation.h"
#include "scenario/Reinforcement.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

namespace {
// Both sides and their starting stacks are laid down first; afterwards each month's arrivals are
// put together from the date and added to those of the base class. When an arrival needs a hex,
// the placement code weighs garrison needs, control of the cities and the forces on the map, but
// only for the computer's own side. Whatever it does not settle goes back to the base class.
// Several hexes, unit counts and months used here are relied on by the scripted moves, so the two
// must be changed together.
constexpr NationType FR = NationType::FR;
constexpr NationType Mn = NationType::Mn;
constexpr NationType TU = NationType::TU;
constexpr LandUnitType I = LandUnitType::I;
constexpr LandUnitType C = LandUnitType::C;

bool Contains(const std::vector<int>& hexes, int hex) {
  return std::find(hexes.begin(), hexes.end(), hex) != hexes.end();
}

bool SameMonth(const YearMonth& a, int year, int month) { return a.year == year && a.month == month; }

// The combat steps of the nation's colour in the forces on the hex.
int ColourStepsAt(int hex, NationType nationType) {
  // Steps are counted by colour, not by nation, so the nation is looked up just for its colour; an
  // unknown nation counts as 0 steps.
  auto nation = GD::GetNation(nationType);
  if (!nation) return 0;
  int steps = 0;
  for (const auto& force : LandForce::ForcesInHex(hex))
    if (force) steps += force->CombatSteps(nation->color(), false);
  return steps;
}

bool HoldsTurkishLeader(int hex) {
  for (const auto& force : LandForce::ForcesInHex(hex))
    if (force)
      for (const auto& leader : force->Leaders())
        if (leader && leader->nationType() == TU) return true;
  return false;
}
}  // namespace

void EgyptScenario::InitAlignment() {
  // The reset comes first, so that the sides named below do not add to an earlier alignment.
  Nation::ResetAlignment();
  Nation::AddNationsToSide({FR}, SideType::ProFrench);
  Nation::AddNationsToSide({Mn, NationType::EN}, SideType::AntiFrench);
  // Turkey joins neither list, although AntiFrenchSetUp places its troops: they stand on the map
  // while their nation is neutral.
  if (auto turkey = GD::GetNation(TU)) turkey->RevertToNeutrality(false);
}

void EgyptScenario::SetUp(SideType side) {
  if (side == SideType::ProFrench) ProFrenchSetUp();
  if (side == SideType::AntiFrench) AntiFrenchSetUp();
}

void EgyptScenario::ProFrenchSetUp() {
  // FrenchLanding detaches 7 infantry and 1 cavalry with Desaix and Murat, then 5 infantry with
  // Bonaparte and Kleber, which leaves 2 of these 14 infantry and Lannes. With fewer than 12
  // infantry, no cavalry or one of those four leaders missing, the script is skipped.
  PlaceStack(Hex("Alexandria"),
             {Named(LeaderName::Bonaparte), Units(FR, I, 14), Named(LeaderName::Desaix), Units(FR, C, 1),
              Named(LeaderName::Murat), Named(LeaderName::Lannes), Named(LeaderName::Kleber)});
}

void EgyptScenario::AntiFrenchSetUp() {
  PlaceStack(Hex("Gaza"), {Named(LeaderName::Lambda_TU_A), Units(TU, I, 2)});
  PlaceStack(Hex("Jaffa"), {Units(TU, I, 1)});
  PlaceStack(Hex("Acre"), {Units(TU, I, 2)});
  // TurkishEntry leaves two infantry here and marches the rest to Jaffa: one of these three, with
  // Djezzar.
  PlaceStack(Hex("Jerusalem"), {Named(LeaderName::Djezzar), Units(TU, I, 3)});
  // FrenchLanding plans its attacks on this hex and the two below. PlanAttack drops an attack when
  // no enemy stands on the target, so moving a stack means changing the script too.
  PlaceStack(947, {Units(Mn, C, 1)});
  PlaceStack(948, {Named(LeaderName::Ibrahim), Units(Mn, C, 3)});
  PlaceStack(846, {Named(LeaderName::Murad), Units(Mn, C, 4)});
}

std::vector<std::shared_ptr<Reinforcement>> EgyptScenario::TurnReinforcement(const YearMonth& ym) const {
  auto list = EgyptianScenario::TurnReinforcement(ym);
  auto add = [&](std::shared_ptr<Reinforcement> entry) {
    // Null entries are dropped here, so the replacement calls below need no check of their own.
    if (entry) list.push_back(std::move(entry));
  };
  auto scheduled = [&](const std::vector<StackEntry>& units, std::shared_ptr<MapLocation> where) {
    add(Reinforcement::Schedule(ym.year, ym.month, {Stack(units)}, std::move(where), ReinforcementType::Scheduled));
  };
  auto byName = [](std::vector<std::string> names) { return std::make_shared<MapLocationHexes>(names); };
  auto byHex = [](std::vector<int> hexes) { return std::make_shared<MapLocationHexes>(std::move(hexes)); };

  add(FrenchReplacement(ym));
  if (SameMonth(ym, 1798, 10)) scheduled({Named(LeaderName::Hassan), Units(Mn, C, 1)}, byName({"Aswan"}));
  if (SameMonth(ym, 1798, 11)) scheduled({Units(Mn, C, 4)}, byName({"Kosseir"}));
  add(MamelukeReplacement(ym, "Aswan"));
  // Kosseir replacements start the month after the four cavalry arrive there and run through all
  // of 1799.
  if (SameMonth(ym, 1798, 12) || ym.year == 1799) add(MamelukeReplacement(ym, "Kosseir"));
  // DefaultReinforcementLocation tests for April and May 1799 as well; if these dates move alone,
  // the Turkish arrivals fall to the usual placement.
  if (SameMonth(ym, 1799, 4)) scheduled({Units(TU, I, 14)}, byHex(NorthEdgeHexes()));
  if (SameMonth(ym, 1799, 5)) scheduled({Units(TU, I, 7)}, byName({"El Arish", "Gaza", "Jaffa", "Jerusalem", "Acre"}));
  if (ym == EGYPT_AMPHIBIOUSLANDINGTIME)
    scheduled({Named(LeaderName::Mustapha), Units(TU, I, 6), Units(TU, LandUnitType::Supply, 6)}, byHex({kAtSeaHex}));
  if (SameMonth(ym, 1799, 8)) scheduled({Units(TU, I, 6)}, byName({"Alexandria"}));
  if (SameMonth(ym, 1799, 9)) scheduled({Named(LeaderName::Lambda_TU_B), Units(TU, I, 10)}, byName({"Acre"}));
  return list;
}

int EgyptScenario::DefaultReinforcementLocation(const Reinforcement& reinforcement) const {
  if (!reinforcement.locations) return EgyptianScenario::DefaultReinforcementLocation(reinforcement);
  YearMonth ym = reinforcement.GetYearMonth();
  std::vector<int> hexes = reinforcement.locations->Hexes(reinforcement.side, ym);
  // The first-match searches below then pick at random among equally suitable hexes.
  ListExtensions::Shuffle(hexes);
  auto sequence = GD::GameSequence();
  SideType computer = GD::AISide();
  // A value of -1 means no preference, and the check at the end turns it into the usual placement.
  int choice = -1;
  // Alexandria comes first in June 1799, the month before the Turkish landing. Otherwise a
  // French-held Cairo short of its garrison is filled, then Alexandria if listed, held and short.
  // With Cairo satisfied and a need of 4 at Alexandria, 3 steps there draw the units in, while 4
  // send them to Cairo.
  if (computer == SideType::ProFrench && reinforcement.side == SideType::ProFrench) {
    int alexandria = Hex("Alexandria");
    int cairo = Hex("Cairo");
    if (Contains(hexes, alexandria) && sequence && sequence->IsNow(1799, 6))
      choice = alexandria;
    else if (Controller("Cairo") == computer && ColourStepsAt(cairo, FR) < AIGarrisonNeedAtHex(cairo))
      choice = cairo;
    else if (!Contains(hexes, alexandria) || Controller("Alexandria") != computer)
      choice = cairo;
    else
      choice = ColourStepsAt(alexandria, FR) < AIGarrisonNeedAtHex(alexandria) ? alexandria : cairo;
  } else if (computer == SideType::AntiFrench && reinforcement.side == SideType::AntiFrench &&
             !reinforcement.stacks.empty() && reinforcement.stacks[0]) {
    const auto& first = *reinforcement.stacks[0];
    bool turkish = std::any_of(first.begin(), first.end(), [](const auto& u) { return u && u->nationType() == TU; });
    // This iterator points into the shuffled list, so the list must not change before it is used.
    auto withLeader = std::find_if(hexes.begin(), hexes.end(), HoldsTurkishLeader);
    if (turkish && SameMonth(ym, 1799, 4)) {
      int acre = Hex("Acre");
      if (Contains(hexes, acre) && ColourStepsAt(acre, TU) < AIGarrisonNeedAtHex(acre)) {
        choice = acre;
      } else if (withLeader != hexes.end()) {
        choice = *withLeader;
      } else {
        // The first listed hex in the order of NorthEdgeHexes wins, so the shuffle has no effect
        // here.
        for (int edge : NorthEdgeHexes())
          if (Contains(hexes, edge)) {
            choice = edge;
            break;
          }
      }
    } else if (turkish && SameMonth(ym, 1799, 5)) {
      // In May the garrison need alone decides, without a count of the steps already there.
      auto needy = std::find_if(hexes.begin(), hexes.end(), [this](int hex) { return AIGarrisonNeedAtHex(hex) >= 1; });
      if (needy != hexes.end())
        choice = *needy;
      else if (withLeader != hexes.end())
        choice = *withLeader;
      else if (!hexes.empty())
        choice = CollectionUtil::RandomItem(hexes);
    }
  }
  // A place that is no valid arrival hex this month (besieged, enemy-held, outside the location)
  // would put units where the rules forbid them: the usual placement decides instead.
  if (choice < 0 || !Contains(hexes, choice)) return EgyptianScenario::DefaultReinforcementLocation(reinforcement);
  return choice;
}
