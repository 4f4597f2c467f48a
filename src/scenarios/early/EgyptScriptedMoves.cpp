// The Egypt computer opponent's scripted moves: the French army's march on Cairo in the first
// turn, the Turkish army leaving Jerusalem the turn Turkey goes to war, and the landing from the
// sea in July 1799.
#include <algorithm>
#include <string>
#include <vector>

#include "ai/AIMoveManager.h"
#include "ai/SimulatedLandBattle.h"
#include "forces/MoveManager.h"
#include "infra/CollectionUtil.h"
#include "infra/LogUtil.h"
#include "scenarios/early/EgyptComputerSupport.h"
#include "scenarios/early/EgyptScenario.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

using namespace egypt_computer;

namespace {

constexpr NationType FR = NationType::FR;
constexpr NationType TU = NationType::TU;
constexpr LandUnitType I = LandUnitType::I;
constexpr LandUnitType C = LandUnitType::C;
// Below this simulated score the landing keeps away from the French at Alexandria.
constexpr double LANDING_THRESHOLD = 0.15;

// The units and leaders a scripted detachment takes, built as like units.
struct Detachment {
  NationType nation;
  int infantry = 0;
  int cavalry = 0;
  std::vector<LeaderName> leaders;

  std::shared_ptr<LandUnitGroup> Units() const {
    auto group = LandUnit::BuildLandUnits(nation, I, infantry);
    for (int i = 0; i < cavalry; ++i) group->Add(LandUnit::BuildLandUnit(nation, C));
    for (LeaderName leader : leaders) group->Add(std::make_shared<Leader>(leader));
    return group;
  }
};

// The force holds every unit and leader of the detachments together.
bool Holds(const LandForce& force, const std::vector<Detachment>& detachments) {
  auto units = force.landUnits();
  if (!units) return false;
  int infantry = 0, cavalry = 0;
  for (const auto& detachment : detachments) {
    infantry += detachment.infantry;
    cavalry += detachment.cavalry;
    for (LeaderName leader : detachment.leaders)
      if (!force.HasLeader(leader)) return false;
  }
  const NationType nation = detachments.empty() ? FR : detachments.front().nation;
  return units->NbSimilarUnitsContained(LandUnit::BuildLandUnit(nation, I)) >= infantry &&
         units->NbSimilarUnitsContained(LandUnit::BuildLandUnit(nation, C)) >= cavalry;
}

std::vector<std::shared_ptr<LandForce>> ForcesOn(int hex) {
  auto forces = LandForce::ForcesInHex(hex);
  std::vector<std::shared_ptr<LandForce>> list;
  for (const auto& force : forces)
    if (force) list.push_back(force);
  return list;
}

// The force in play that holds the unit now; null when none does.
std::shared_ptr<LandForce> Holder(const LandUnitPtr& unit) {
  if (!unit) return nullptr;
  for (const auto& [number, force] : GD::RegisteredForces()) {
    if (!force || force->Count() == 0) continue;
    auto units = force->GetLandUnits();
    if (std::find(units.begin(), units.end(), unit) != units.end()) return force;
  }
  return nullptr;
}

// The force that marched: a forced march may carry the units on in new forces of their own, so
// the force is found again by one of its units.
std::shared_ptr<LandForce> MoveTo(const std::shared_ptr<LandForce>& force, int hex) {
  if (!force || hex < 0) return force;
  auto units = force->GetLandUnits();
  MoveManager::MoveOnMapByAI(force, hex, true);
  if (force->Count() > 0 || units.empty()) return force;
  auto holder = Holder(units.front());
  return holder ? holder : force;
}

// A planned attack of the forces on the hex; none when the march left them short of it, as a
// battle is only fought between neighbouring hexes, or when nobody stands there to fight.
void PlanAttack(const std::vector<std::shared_ptr<LandForce>>& forces, int defenseHex) {
  if (forces.empty() || !forces.front()) return;
  const int from = forces.front()->hexNumber();
  LandForceGroup attackers;
  for (const auto& force : forces)
    if (force && force->Count() > 0 && force->hexNumber() == from) attackers.Add(force);
  const SideType side = forces.front()->GetSide();
  if (attackers.Count() == 0 || AirDistance(from, defenseHex) != 1 ||
      LandForce::ForcesInHex(Side::Opposite(side), defenseHex, false).Count() == 0) {
    LogUtil::LogMessage("Scripted attack from " + std::to_string(from) + " on " + std::to_string(defenseHex) +
                        " not planned: the force does not stand next to an enemy there");
    return;
  }
  AIMoveManager::AddLandAttack(SimulatedLandBattle::Create(attackers, defenseHex, side));
}

}  // namespace

bool EgyptScenario::AIGlobalScript() const { return Computer() == PFR && AbsoluteTurn() == 1; }

void EgyptScenario::AIScriptedMoves() {
  events.erase(std::string(EGYPT_SCRIPTSKIPPED));
  if (AIGlobalScript()) {
    FrenchLanding();
    return;
  }
  if (Computer() == AFR && HasEvent(EGYPT_TURKEYATWAR) && EventValue(EGYPT_TURKEYATWAR) == AbsoluteTurn() &&
      !TurkishEntry())
    return;
  if (IsNow(EGYPT_AMPHIBIOUSLANDINGTIME.year, EGYPT_AMPHIBIOUSLANDINGTIME.month)) TurkishLanding();
}

void EgyptScenario::FrenchLanding() {
  const int alexandria = Hex("Alexandria");
  const auto atAlexandria = ForcesOn(alexandria);
  if (atAlexandria.empty()) return;
  const auto army = atAlexandria.front();
  const Detachment desaix{FR, 7, 1, {LeaderName::Desaix, LeaderName::Murat}};
  const Detachment bonaparte{FR, 5, 0, {LeaderName::Bonaparte, LeaderName::Kleber}};
  if (!Holds(*army, {desaix, bonaparte})) {
    // Half an army split by the script would march blind; the general rules decide instead.
    events[std::string(EGYPT_SCRIPTSKIPPED)] = "YES";
    LogUtil::LogMessage("Scripted landing skipped: the army at Alexandria lacks units or leaders of the script");
    return;
  }
  auto a = army->DetachSubForce(desaix.Units());
  auto b = army->DetachSubForce(bonaparte.Units());
  b = MoveTo(b, 1047);
  a = MoveTo(a, 946);
  std::vector<std::shared_ptr<LandForce>> rest;
  for (const auto& force : atAlexandria) rest.push_back(force == army ? MoveTo(army, 1046) : force);
  PlanAttack({b}, 948);
  PlanAttack({a}, 846);
  PlanAttack(rest, 947);
}

bool EgyptScenario::TurkishEntry() {
  const auto atJerusalem = ForcesOn(Hex("Jerusalem"));
  if (atJerusalem.empty()) return false;
  const auto army = atJerusalem.front();
  const Detachment garrison{TU, 2, 0, {}};
  if (!Holds(*army, {garrison})) {
    LogUtil::LogMessage("Scripted Turkish entry skipped: the force at Jerusalem lacks its two infantry");
    return false;
  }
  army->DetachSubForce(garrison.Units());
  MoveTo(army, Hex("Jaffa"));
  return true;
}

int EgyptScenario::ChooseAmphibiousLandingHex() const {
  const std::vector<int> open = PossibleAmphibiousLandingHexes();
  if (open.empty()) return -1;
  auto has = [&open](int hex) { return std::find(open.begin(), open.end(), hex) != open.end(); };
  auto awayFromAlexandria = [&]() {
    if (has(1148)) return 1148;
    if (has(1147)) return 1147;
    return CollectionUtil::RandomItem(open);
  };
  const int alexandria = Hex("Alexandria");
  if (has(alexandria)) return alexandria;
  if (!has(1044) && !has(1146)) return awayFromAlexandria();
  const int beside = has(1146) ? 1146 : 1044;
  auto battle =
      SimulatedLandBattle::Create(LandForce::ForcesInHex(kAtSeaHex), LandForce::ForcesInHex(PFR, alexandria, false),
                                  beside, alexandria, AFR, {{TU, AIForceSupplyType::Main}});
  const double score = battle ? battle->Score(false) : 0;
  LogUtil::LogMessage("Landing beside Alexandria at " + std::to_string(beside) + " scores " + std::to_string(score));
  return score < LANDING_THRESHOLD ? awayFromAlexandria() : beside;
}

void EgyptScenario::TurkishLanding() {
  // The French half of the turn comes before the landing force arrives: nothing is at sea yet.
  const auto atSea = ForcesOn(kAtSeaHex);
  if (atSea.empty()) return;
  const int hex = ChooseAmphibiousLandingHex();
  if (hex <= 0) return;
  for (const auto& force : atSea) MoveTo(force, hex);
}
