// The 1812 computer opponent's movements: the northern army sent on Riga and St. Petersburg, the
// Grand Duke's corps, the destinations of the forces without an objective and their score, and the
// leaders' moves.
#include <algorithm>
#include <string_view>
#include <vector>

#include "ai/AIMoveManager.h"
#include "forces/LandForceAI.h"
#include "forces/LandForceGroup.h"
#include "infra/DiceUtil.h"
#include "scenario/Hedgehog.h"
#include "scenarios/later/CampaignInRussiaComputerSupport.h"
#include "scenarios/later/TheCampaignInRussia.h"
#include "units/LandUnit.h"
#include "units/Leader.h"

using namespace russia_computer;

namespace {

// The farthest a candidate of the northern army is measured; beyond it, or out of reach, it counts
// this far.
constexpr int NORTHERN_MAXDISTANCE = 25;

// The hexes of the places, less those the side holds.
std::vector<int> NotHeldBy(SideType side, std::vector<int> hexes) {
  std::erase_if(hexes, [side](int hex) { return Controls(side, hex); });
  return hexes;
}
std::vector<int> PlacesNotHeldBy(SideType side, std::initializer_list<std::string_view> places) {
  std::vector<int> hexes;
  for (std::string_view place : places) hexes.push_back(HexOf(place));
  return NotHeldBy(side, std::move(hexes));
}

bool HoldsNation(const LandForce& force, NationType nation) {
  for (const auto& unit : force.GetLandUnits())
    if (unit && unit->nationType() == nation) return true;
  return false;
}

// The land force holding the leader, when he is in play in one.
std::shared_ptr<LandForce> ForceOfLeader(LeaderName name) {
  auto leader = GD::FindLeader(name);
  return leader ? leader->FindForce() : nullptr;
}

}  // namespace

void TheCampaignInRussia::AIBeforeReserveMove() {
  AssingForcesToSaintPetersburg();
  AssingForcesToVitebsk();
}

void TheCampaignInRussia::AssingForcesToSaintPetersburg() {
  if (!AIHasStrategy(AIStrategy::North) || Computer() == AFR) return;
  const int turnsLeft = TurnsLeft(Computer());
  if (turnsLeft < 4) return;
  auto grid = GD::map();
  if (!grid) return;
  const int turn = Turn();
  const int riga = HexOf("Riga");
  const int target = turn <= 2 || (turn == 3 && Controls(AFR, riga)) ? riga : HexOf("St. Petersburg");
  for (const auto& force : later_war::ForcesInPlay(false))
    if (force->GetSide() == PFR) land_force_ai::ClearAIObjective(*force);

  LandForceGroup candidates = ForcesAbleToReachObjectiveOnTime(PFR, target, turnsLeft, nullptr);
  candidates.Shuffle();
  // Each candidate's road is searched once: the picks below compare the same distances again.
  struct Candidate {
    std::shared_ptr<LandForce> force;
    int distance;
    int frenchSteps;
  };
  const ::Color french = NationColor(NationType::FR);
  std::vector<Candidate> pool;
  for (const auto& force : candidates) {
    if (!force) continue;
    const int distance = std::min(NORTHERN_MAXDISTANCE,
                                  grid->LandDistance(force->hexNumber(), target, NORTHERN_MAXDISTANCE, force.get()));
    pool.push_back({force, distance, force->CombatSteps(french, false)});
  }
  const int limit = 20 - turn;
  int chosenSteps = 0;
  std::vector<std::shared_ptr<LandForce>> chosen;
  while (chosenSteps <= limit && !pool.empty()) {
    std::size_t best = 0;
    int bestDistance = 100;
    for (std::size_t i = 0; i < pool.size(); ++i) {
      const Candidate& candidate = pool[i];
      if (candidate.distance < bestDistance) {
        best = i;
        bestDistance = candidate.distance;
      } else if (candidate.distance == bestDistance &&
                 (candidate.frenchSteps > pool[best].frenchSteps || DiceUtil::DX(2) == 1)) {
        best = i;
      }
    }
    chosenSteps += pool[best].frenchSteps;
    chosen.push_back(pool[best].force);
    pool.erase(pool.begin() + std::ptrdiff_t(best));
  }
  for (const auto& force : chosen) land_force_ai::SetAIObjective(*force, target);
}

void TheCampaignInRussia::AssingForcesToVitebsk() {
  if (Computer() == PFR) return;
  if (auto force = ForceOfLeader(LeaderName::Constantine)) {
    const int turn = Turn();
    if (turn <= 2)
      land_force_ai::SetAIObjective(*force, std::string("Vitebsk"));
    else if (AIHasStrategy(AIStrategy::North))
      land_force_ai::SetAIObjective(*force, std::string(turn == 3 ? "Novgorod" : "St. Petersburg"));
  }
  // The alarm of this turn has shaped the attacks; the reserves and leaders move without it.
  RemoveAIStrategy(AIStrategy::North);
}

std::vector<int> TheCampaignInRussia::AIStrategicMove_DestinationHexes(const LandForce& force) const {
  if (force.objectiveHex >= 1) return {force.objectiveHex};
  if (HoldsNation(force, NationType::AU))
    return PlacesNotHeldBy(PFR, {"Moscow", "Brest-Litovsk", "Smolensk", "Kiev", "Minsk", "Warsaw", "Königsberg"});
  if (HoldsNation(force, NationType::PR))
    return PlacesNotHeldBy(PFR, {"Moscow", "Riga", "Smolensk", "Kovno", "Vilna", "Grodno", "Warsaw"});
  auto grid = GD::map();
  if (!grid) return {};
  const SideType side = force.GetSide();
  if (side == PFR) {
    if (HexGrid::ColumnFromHex(force.hexNumber()) <= 29) return {HexOf("Kovno")};
    if (AIHasStrategy(AIStrategy::Draw)) {
      std::vector<int> cities = grid->GetMapAreaHexes(4);
      std::erase_if(cities, [&grid](int hex) { return !grid->HasCity(hex); });
      return cities;
    }
    return PlacesNotHeldBy(PFR, {"Smolensk", "Warsaw", "St. Petersburg", "Moscow", "Minsk", "Kiev"});
  }
  if (side == AFR) {
    // The area's list is the map's answer, copied here before anything is taken from it.
    if (AIHasStrategy(AIStrategy::Win)) return NotHeldBy(AFR, grid->GetMapAreaHexes(4));
    std::vector<int> hexes{HexOf("Warsaw"), HexOf("Smolensk"), HexOf("Berlin")};
    for (int hex : Hedgehog::AllHexes(AIMoveManager::Hedgehogs())) hexes.push_back(hex);
    return NotHeldBy(AFR, std::move(hexes));
  }
  return {};
}

double TheCampaignInRussia::AIStrategicMoveObjectiveScore(const LandForce& force, int hex, int distance) const {
  auto grid = GD::map();
  if (grid && grid->GetMapArea(hex) == 4 && grid->HasCity(hex) && force.CombatSteps(false) >= 1 && AreaFourOutlook()) {
    // The estimate only searches the map; the force is left as it was.
    if (const_cast<LandForce&>(force).TurnsToReach(hex) > TurnsLeft(force.GetSide())) return 0.0;
  }
  return Scenario::AIStrategicMoveObjectiveScore(force, hex, distance);
}

int TheCampaignInRussia::AILeaderStrategicMoveDestination(const Leader& leader) const {
  const int turn = Turn();
  switch (leader.leaderName) {
    case LeaderName::Napoleon:
      return turn == 1 ? HexOf("Kovno") : -1;
    case LeaderName::Lambda_RU_A:
      return turn <= 2 ? HexOf("Moscow") : -1;
    case LeaderName::Constantine: {
      if (turn > 2) return -1;
      auto force = leader.FindForce();
      return force ? force->hexNumber() : -1;
    }
    default:
      return -1;
  }
}

bool TheCampaignInRussia::AILeaderMoveUseReinforcement() const { return !(Computer() == AFR && Turn() == 1); }

double TheCampaignInRussia::AILeaderMoveMinorScore(const Leader& leader, int hex) const {
  if (leader.leaderName == LeaderName::Davout || leader.leaderName == LeaderName::Bonaparte)
    return 0.2 * StepsOn(hex, PFR);
  const int turn = Turn();
  if (leader.leaderName != LeaderName::Constantine && turn <= 2) {
    auto force = ForceOfLeader(LeaderName::Constantine);
    if (force && force->hexNumber() == hex) return -100;
  }
  if (turn == 1 && leader.GetSide() == AFR && IsAnyPlace(hex, {"Minsk", "Kiev"})) return -100;
  return 0;
}
