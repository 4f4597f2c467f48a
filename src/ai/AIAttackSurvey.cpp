// The computer's attack survey: what every force could reach and attack this phase, the valued hexes
// each side could take, and the threat the opponent poses to them.
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "ai/AIBattleManager.h"
#include "ai/AIMoveManager.h"
#include "ai/SimulatedLandBattle.h"
#include "forces/LandForce.h"
#include "forces/MoveOption.h"
#include "infra/LogUtil.h"
#include "map/HexGrid.h"
#include "scenario/ComputerHooks.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "state/GD.h"
#include "state/Side.h"

namespace {

int CityValue(int hex, SideType side) {
  auto scenario = GD::scenario();
  return scenario ? hooks::Computer(scenario)->AICityValue(hex, side, false) : 0;
}

// The survey asks the value of the same hexes for every force that reaches them, and a scenario
// may weigh a city against all its others; nothing moves during the survey, so each value is
// asked once. The table is kept between surveys and only its marks are reset.
class CityValuesOfSurvey {
 public:
  CityValuesOfSurvey() { std::fill(values_.begin(), values_.end(), kUnknown); }
  int operator()(int hex, SideType side) {
    if (hex < 0 || (side != SideType::ProFrench && side != SideType::AntiFrench)) return CityValue(hex, side);
    const std::size_t slot = std::size_t(hex) * 2 + (side == SideType::ProFrench ? 0 : 1);
    if (slot >= values_.size()) values_.resize(slot + 2, kUnknown);
    int& value = values_[slot];
    if (value == kUnknown) value = CityValue(hex, side);
    return value;
  }

 private:
  static constexpr int kUnknown = std::numeric_limits<int>::min();
  static inline thread_local std::vector<int> values_;
};

// The forces of other sides on the hex hold no combat step.
bool EmptyOfOtherSides(int hex, SideType side) {
  for (const auto& other : LandForce::ForcesInHex(hex))
    if (other->side() != side && other->CombatSteps(false) > 0) return false;
  return true;
}

bool IsAttackHexOfDecidedAttack(int hex) {
  for (const auto& battle : AIMoveManager::LandAttacks())
    if (battle && battle->attackHexNumber == hex) return true;
  return false;
}

// The force's options this phase: the cached list when there is one, else reachable hexes (one
// forced-march point allowed) followed by its own hex, stored for the rest of the phase.
const MoveOptionList& SurveyMoveOptions(const LandForcePtr& force) {
  auto& cache = AIMoveManagerSingleton::Instance().moveHexesPerForce;
  auto found = cache.find(force);
  if (found != cache.end() && found->second) return *found->second;
  auto list = std::make_shared<MoveOptionList>();
  if (force->MayLandMove(true)) {
    ++AIMoveManagerSingleton::Instance().reachabilitySearches;
    *list = force->ReachableHexesByLandMovementWithExtraMP(1, false);
  }
  list->push_back(std::make_shared<MoveOption>(force->hexNumber(), 0, CellMoveStatusType::MoveOrigin));
  cache[force] = list;
  return *list;
}

}  // namespace

const std::vector<int>& AIBattleManagerSingleton::CachedAttackableHexes(const LandForce& force, int hex) {
  std::pair<int, SideType> key{hex, force.side()};
  auto found = attackableHexesCache.find(key);
  if (found != attackableHexesCache.end()) return found->second;
  return attackableHexesCache.insert({key, force.AttackableHexes(hex)}).first->second;
}

void AIBattleManagerSingleton::IdentifyForceAttackOpportunities() {
  potentialAttackDefenseHexes.clear();
  potentialAttackedHexes.clear();
  threatenedHexes.clear();
  bestAttackScorePerEnemyForce.clear();
  auto scenario = GD::scenario();
  const SideType aiSide = GD::AISide();
  const bool cavalryGrabs = !scenario || hooks::Computer(scenario)->AICavalryCityGrabbing();
  CityValuesOfSurvey cityValue;
  for (int pass = 0; pass < 2; ++pass) {
    const SideType passSide = pass == 0 ? aiSide : Side::Opposite(aiSide);
    LogUtil::LogMessage("IdentifyForceAttackOpportunities round " + std::to_string(pass));
    bestAttackScorePerEnemyForce[passSide] = {};
    const LandForceGroup& committed = AIMoveManager::CommittedForcesToBattle(pass == 1);
    // Read in the registry, in GD::GetForces(false)'s order, without copying every force first.
    LandForceGroup forces;
    for (const auto& [number, force] : GD::RegisteredForces())
      if (force && force->Count() > 0 && force->side() == passSide && force->CombatSteps(false) >= 1 &&
          !committed.Contains(force))
        forces.Add(force);
    LogUtil::LogMessage("forces count = " + std::to_string(forces.Count()));
    LogUtil::LogMessage("IdentifyForceAttackOpportunities forces loop ");
    for (const auto& force : forces) {
      if (force->IsNeutral()) continue;
      const SideType side = force->side();
      const MoveOptionList& options = SurveyMoveOptions(force);
      for (int index = int(options.size()) - 1; index >= 0; --index) {
        if (!options[std::size_t(index)]) continue;
        const int x = options[std::size_t(index)]->hex;
        if (IsAttackHexOfDecidedAttack(x)) continue;
        const std::vector<int>& attackable = CachedAttackableHexes(*force, x);
        auto grid = GD::map();
        const SideType controller = grid ? grid->ControllingSide(x) : SideType::None;
        if (pass == 1 && controller == side && cityValue(x, Side::Opposite(side)) > 0)
          threatenedHexes[x].second.AddUnique(force);
        if (pass == 0 && controller != side && cityValue(x, side) > 0 && EmptyOfOtherSides(x, side) &&
            GD::IsSidePlayedByComputer(side) && (cavalryGrabs || force->CavalrySteps(false) == 0))
          threatenedHexes[x].first.AddUnique(force);
        for (int y : attackable) {
          potentialAttackDefenseHexes[{x, y}].Add(force);
          potentialAttackedHexes[y].Add(force);
          if (pass == 0 && cityValue(y, side) > 0) threatenedHexes[y].first.AddUnique(force);
          if (pass == 1 && cityValue(y, Side::Opposite(side)) > 0) threatenedHexes[y].second.AddUnique(force);
        }
      }
    }
  }
}

double AIBattleManagerSingleton::ComputeEnemyThreatScore(SideType enemySide, int hex, bool cache) {
  auto attacks = BestLandAttacks(enemySide, false, hex);
  if (attacks.empty() || !attacks.front()) return 0;
  auto& battle = *attacks.front();
  battle.InitStates(false);
  double score = battle.Score(false);
  if (auto scenario = GD::scenario()) {
    const auto& strategies = hooks::Core(scenario)->AIStrategies();
    if (std::find(strategies.begin(), strategies.end(), AIStrategy::Attack) != strategies.end()) score *= 0.5;
  }
  if (cache) threatScorePerHex[hex] = score;
  return score;
}

double AIBattleManagerSingleton::GlobalEnemyThreatScore(SideType enemySide, bool cache) {
  if (cache) threatScorePerHex.clear();
  std::vector<int> hexes;
  for (const auto& [hex, groups] : threatenedHexes) hexes.push_back(hex);
  for (int hex : hexes) ComputeEnemyThreatScore(enemySide, hex, cache);
  if (cache) globalThreatScore = 0;
  return 0;
}

double AIBattleManagerSingleton::ThreatAdjustment(SideType side, const LandForceGroup& moved, int targetHex,
                                                  const std::vector<int>& reevaluated, double score) {
  // The hex scores are never cached by the game's own turn, so the usual answer is the score as it is.
  if (threatScorePerHex.empty()) return score;
  struct Restore {
    std::vector<std::pair<LandForcePtr, int>> starts;
    ~Restore() {
      for (auto it = starts.rbegin(); it != starts.rend(); ++it) it->first->SetHexNumber(it->second);
    }
  } restore;
  for (const auto& force : moved)
    if (force) restore.starts.emplace_back(force, force->hexNumber());
  for (const auto& [force, start] : restore.starts) force->SetHexNumber(targetHex);
  double g = globalThreatScore;
  for (int hex : reevaluated) {
    auto found = threatScorePerHex.find(hex);
    if (found == threatScorePerHex.end()) continue;
    g = g - found->second + ComputeEnemyThreatScore(Side::Opposite(side), hex, false);
  }
  return score + (globalThreatScore - g);
}
