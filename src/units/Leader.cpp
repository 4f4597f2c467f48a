// Leaders: names and nations, leadership, display, casualties, redeployment, replacement and <LU> attributes.
#include "units/Leader.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "eventlog/LogEvent.h"
#include "scenario/BattleHooks.h"
#include "scenario/MovementHooks.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "sequence/GameSequence.h"
#include "state/AI.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/LandUnitGroup.h"

namespace {

using N = LeaderName;

// Matches anywhere in the name, so a new enumerator containing Lambda, Random, ForeignWar or Simu
// takes on that kind merely by its spelling.
bool NameHas(LeaderName name, std::string_view part) { return EnumName(name).find(part) != std::string::npos; }

bool OneOf(LeaderName name, std::initializer_list<LeaderName> names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The nation code a generic, random, foreign-war or simulation name carries after its first "_".
NationType CodedNation(LeaderName name) {
  // Lambda_AU_A gives AU from between the underscores, and Random_PR, with a single underscore,
  // gives the rest of the text, PR.
  std::string text = EnumName(name);
  std::size_t start = text.find('_');
  if (start == std::string::npos) return NationType::Undefined;
  std::size_t end = text.find('_', start + 1);
  std::string code = text.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
  NationType type = ParseEnum<NationType>(code, NationType::Undefined);
  // Comparing back with the text accepts a code only when it is spelled exactly like the nation's
  // enumerator.
  return EnumName(type) == code ? type : NationType::Undefined;
}

}  // namespace

bool IsLeader(const LandUnitPtr& unit) { return unit && unit->IsLeaderUnit(); }

// The name has to be set before ResetLeaderValues runs, since the nation is derived from it.
Leader::Leader(LeaderName name) : LandUnit(LandUnitType::Leader, "Leader"), leaderName(name) {
  AddKind(LandUnitKind::Leader);
  ResetLeaderValues();
}

// The kind passed in is ignored. The result is a plain Lambda, whose nation is EN until another is
// set.
Leader::Leader(LandUnitType) : Leader(LeaderName::Lambda) {}

// Shared by the constructor and SetDefaultValues. The name stays and the nation is worked out from
// it again, so a nation set afterwards on a plain Lambda is lost.
void Leader::ResetLeaderValues() {
  type_ = LandUnitType::Leader;
  displayOrder = 10;
  _NationType = GetNationType(leaderName);
  hasFoughtThisCombatPhase = false;
  status = LeaderStatus::None;
  monthsInjury = 0;
  lastloyaltyCheck = -1;
}

void Leader::SetDefaultValues() {
  // The base runs first so that the leader's own values are the ones left standing.
  LandUnit::SetDefaultValues();
  ResetLeaderValues();
}

// Names without a nation code have to be listed here; a new one left out becomes EN.
NationType Leader::GetNationType(LeaderName name) {
  using T = NationType;
  if (OneOf(name, {N::Beaulieu, N::Bellegarde, N::Charles, N::Davidovich, N::Ferdinand, N::Hiller, N::John, N::Kray,
                   N::Louis, N::Mack, N::Melas, N::Meszaros, N::Quasdanovich, N::Schwarzenberg, N::Wurmser}))
    return T::AU;
  if (OneOf(name, {N::Beresford, N::Hill, N::Moore, N::Uxbridge, N::Wellington})) return T::EN;
  if (OneOf(name,
            {N::Augereau, N::Bernadotte, N::Bessieres, N::Bonaparte, N::Davout, N::Desaix,    N::Dumouriez, N::Eugene,
             N::Jerome,   N::Joseph,     N::Joubert,   N::Kellerman, N::Kleber, N::Lafayette, N::Lannes,    N::Marmont,
             N::Massena,  N::Moreau,     N::Murat,     N::Napoleon,  N::Ney,    N::Soult,     N::Victor}))
    return T::FR;
  if (OneOf(name, {N::Hassan, N::Ibrahim, N::Murad})) return T::Mn;
  if (OneOf(name, {N::Blucher, N::Brunswick, N::Bulow, N::Gneisenau, N::Hohenlohe, N::Kleist, N::Ruchel, N::Yorck}))
    return T::PR;
  if (name == N::Colli) return T::Pm;
  if (name == N::Kosciuszko) return T::Po;
  if (name == N::Poniatowski) {
    // Looked up, not registered: a prisoner read before the game's nations must not add Poland
    // ahead of them. A Poland not registered is not unformed, as a new one would be.
    const auto& nations = GD::RegisteredNations();
    // Poniatowski is FR while a registered Poland is unformed and Po otherwise. ResetLeaderValues
    // stores the answer, so a leader's nation reflects the moment of that call.
    auto poland = nations.find(T::Po);
    return poland != nations.end() && poland->second && poland->second->IsUnformed() ? T::FR : T::Po;
  }
  if (OneOf(name, {N::Bagration, N::Barclay, N::Bennigsen, N::Buxhowden, N::Constantine, N::Docturov, N::Dolgorukov,
                   N::Kakhovski, N::Kreczetnikow, N::Kutuzov, N::Tormasov, N::Tormazov, N::Wittgenstein}))
    return T::RU;
  if (OneOf(name, {N::Blake, N::Castanos, N::Cuesta, N::La_Romana, N::Palafox})) return T::SP;
  if (name == N::BernadotteSW) return T::Sw;
  if (OneOf(name, {N::Abdallah, N::Djezzar, N::Mustapha})) return T::TU;
  NationType coded = CodedNation(name);
  // None and the plain Lambda match no rule.
  return coded != T::Undefined ? coded : T::EN;
}

namespace {

// The lists come before the spelling rules: Lambda_AU_A is listed with 1, while Lambda_AU_K falls
// through to the Lambda rule and gets 0.
int PrintedLeaderShipOfName(LeaderName leaderName) {
  if (OneOf(leaderName, {N::Napoleon, N::Wellington})) return 3;
  if (OneOf(leaderName, {N::Bagration, N::Barclay, N::Blucher, N::Bonaparte, N::Charles, N::Davout, N::Desaix,
                         N::Dumouriez, N::ForeignWar_RU, N::Kosciuszko, N::Kutuzov, N::Lafayette, N::Lannes, N::Massena,
                         N::Moore, N::Schwarzenberg, N::Soult}))
    return 2;
  if (OneOf(leaderName, {N::ForeignWar_EN, N::Lambda_AU_A, N::Lambda_AU_B, N::Lambda_FR_A, N::Lambda_FR_B,
                         N::Lambda_FR_C, N::Lambda_FR_D, N::Lambda_FR_E}))
    return 1;
  if (NameHas(leaderName, "Lambda")) return 0;
  if (OneOf(leaderName, {N::Abdallah, N::Beaulieu, N::Castanos, N::Colli, N::Cuesta, N::Davidovich, N::Djezzar,
                         N::Hassan, N::Ibrahim, N::Meszaros, N::Murad, N::Mustapha, N::Quasdanovich, N::Wurmser}))
    return 0;
  if (NameHas(leaderName, "Simu")) {
    if (NameHas(leaderName, "_0")) return 0;
    // Simu_FR_5 gives 5; Simu_AU_1 meets no level in this loop and gets the 1 after it.
    for (int level = 2; level <= 7; ++level)
      if (NameHas(leaderName, "_" + std::to_string(level))) return level;
    return 1;
  }
  // Named leaders in none of the lists, such as Ney, have 1.
  return 1;
}

// What a name tells of its leader, worked out once per name: leadership and the kind of name are
// asked for every leader of every battle estimate, and reading them off the name's text each time
// cost more than the estimate.
struct NameFacts {
  bool lambda = false;
  bool random = false;
  bool foreignWar = false;
  bool simu = false;
  int printedLeaderShip = 1;
};

NameFacts FactsFromName(LeaderName name) {
  NameFacts facts;
  facts.lambda = NameHas(name, "Lambda");
  facts.random = NameHas(name, "Random");
  facts.foreignWar = NameHas(name, "ForeignWar");
  facts.simu = NameHas(name, "Simu");
  facts.printedLeaderShip = PrintedLeaderShipOfName(name);
  return facts;
}

NameFacts FactsOf(LeaderName name) {
  // Numbers beyond the names of the table (a damaged save) are worked out on each call.
  constexpr int kTabled = 4096;
  const int value = static_cast<int>(name);
  if (value < 0 || value >= kTabled) return FactsFromName(name);
  // Filled on the first request for each name. The facts depend on nothing but the name, so
  // entries need no refreshing, and anything that varies with the scenario must stay out.
  static std::vector<std::optional<NameFacts>> table(kTabled);
  auto& known = table[std::size_t(value)];
  if (!known) known = FactsFromName(name);
  return *known;
}

}  // namespace

// Tells generic leaders, of whom several may exist, from the rest; the LU parser relies on it to
// build a named leader at most once.
bool Leader::IsUnNamed(LeaderName name) { return FactsOf(name).lambda; }
bool Leader::IsRandom() const { return FactsOf(leaderName).random; }
bool Leader::IsForeignWar() const { return FactsOf(leaderName).foreignWar; }
bool Leader::IsSimu() const { return FactsOf(leaderName).simu; }

int Leader::PrintedLeaderShip() const { return FactsOf(leaderName).printedLeaderShip; }

// A redeployed leader counts 0 before the scenario is asked. Otherwise the scenario's rule has the
// last word, and the printed value serves only when there is no scenario.
int Leader::LeaderShip() const {
  if (status == LeaderStatus::Redeployed) return 0;
  const Scenario* scenario = GD::CurrentScenario();
  return scenario ? hooks::Battles(scenario)->LeaderMorale(*this) : PrintedLeaderShip();
}

int Leader::MaximumMovableCombatSteps() const {
  auto scenario = GD::scenario();
  if (scenario) {
    int steps = hooks::Movement(scenario)->MaximumMovableCombatSteps(leaderName);
    // A result of 0 or less leaves the choice to the rules below: 15 for Davout in the Russia
    // scenario, else 12 or 10 by name.
    if (steps > 0) return steps;
    if (leaderName == N::Davout && hooks::Core(scenario)->title == ScenarioTitle::Russia) return 15;
  }
  return OneOf(leaderName, {N::Napoleon, N::Wellington}) ? 12 : 10;
}

int Leader::MovementAllowance() const { return OneOf(leaderName, {N::Napoleon, N::Wellington}) ? 12 : 10; }

LandUnitPtr Leader::Clone() const {
  // The new leader begins with the defaults of its name; CopyAttributes has to follow to carry
  // over this leader's state.
  auto clone = std::make_shared<Leader>(leaderName);
  CopyAttributes(*clone);
  return clone;
}

std::string Leader::Symbol() const {
  auto scenario = GD::scenario();
  if (leaderName == N::Kellerman && scenario && hooks::Core(scenario)->title == ScenarioTitle::Marengo)
    return "Kellerman_Jr";
  if (leaderName == N::BernadotteSW) return "Bernadotte";
  // The nation comes from the unit, not from the name, so Lambda_AU_A and a plain Lambda set to AU
  // share the symbol Lambda_AU.
  if (IsLambda()) return "Lambda_" + EnumName(_NationType);
  return EnumName(leaderName);
}

std::string Leader::DisplayedName() const {
  if (leaderName == N::BernadotteSW) return "Bernadotte";
  if (leaderName == N::La_Romana) return "La Romana";
  if (IsLambda() || IsRandom() || IsForeignWar()) return "";
  return EnumName(leaderName);
}

LeaderStatus Leader::CheckCasualty(bool mayRedeploy) {
  auto scenario = GD::scenario();
  // Generic leaders are excluded from injury but not from death, which is left to the scenario.
  // Without a scenario death is possible for any leader.
  bool mayBeHurt = !IsLambda() && (!scenario || hooks::Battles(scenario)->MayLeaderBeInjuredDuringBattle(leaderName));
  bool mayBeKilled = !scenario || hooks::Battles(scenario)->MayLeaderBeKilledDuringBattle(leaderName);
  // Redeployment is considered only when the roll brought no casualty. The return value is the
  // status after all this, not a yes or no.
  if (RollCasualty(kCasualtyThreshold, mayBeHurt, mayBeKilled)) {
    RemoveFromMap(true, false);
    GD::AddLogEvent(FateEntry<LeaderLogEvent>(leaderName));
  } else if (mayRedeploy) {
    Redeploy();
  }
  return status;
}

void Leader::Demote() {
  status = LeaderStatus::Demoted;
  RemoveFromMap(true, true);
}

void Leader::Surrender() {
  // The status is in place before the removal and the base surrender run, so both already find the
  // leader captured.
  status = LeaderStatus::Captured;
  RemoveFromMap(false, false);
  LandUnit::Surrender();
}

double Leader::AILossValue(bool) const {
  SideType side = GetSide();
  int turnsLeft = GD::GameSequence()->TurnsLeft(side);
  if (turnsLeft == 0) return 0;
  // Doubles with each point of printed leadership: 1, 2, 4, 8 for 0 to 3. The cap of 10 comes
  // after the adjustment for the AI's own leaders and before the halving, so with one turn left
  // the result is at most 5.
  double value = std::pow(2.0, PrintedLeaderShip());
  SideType aiSide = GD::AISide();
  if (aiSide != SideType::None && side == aiSide) value += AI::leader_uncoveredMoves - 1;
  value = std::min(value, 10.0);
  if (turnsLeft == 1) value /= 2;
  return value;
}

void Leader::AppendXMLWithoutHeaders(std::string& text) const {
  LandUnit::AppendXMLWithoutHeaders(text);
  // The name is written for all leaders because the parser picks its leader branch by it. Status,
  // injury and the combat mark are left out at None, 0 and false, the values a new leader starts
  // with.
  text += "ln=\"";
  text += EnumName(leaderName);
  text += "\" ";
  if (status != LeaderStatus::None) {
    text += "s=\"";
    text += EnumName(status);
    text += "\" ";
  }
  if (monthsInjury > 0) {
    text += "mi=\"";
    text += std::to_string(monthsInjury);
    text += "\" ";
  }
  if (hasFoughtThisCombatPhase) text += "hf=\"YES\" ";
  if (lastloyaltyCheck >= 1) {
    text += "ll=\"";
    text += std::to_string(lastloyaltyCheck);
    text += "\" ";
  }
}

std::shared_ptr<Leader> Leader::BuildLeaderForSimulation(NationType nationType, int leadership) {
  auto build = [](LeaderName name) { return std::make_shared<Leader>(name); };
  if (leadership < 0 || leadership > 7) return nullptr;
  switch (nationType) {
    case NationType::AU:
      if (leadership > 2) return nullptr;
      // Leadership 0 needs a generic name that prints 0: Lambda_AU_K does, while Lambda_AU_A would
      // give 1.
      return build(leadership == 0 ? N::Lambda_AU_K : leadership == 1 ? N::Simu_AU_1 : N::Simu_AU_2);
    case NationType::EN:
      if (leadership > 3) return nullptr;
      return build(leadership == 0   ? N::Lambda_EN
                   : leadership == 1 ? N::Simu_EN_1
                   : leadership == 2 ? N::Simu_EN_2
                                     : N::Simu_EN_3);
    case NationType::FR:
      // Simu_FR_0 and the names up to level 7 must stay consecutive in LeaderName: leadership 3
      // lands on the third enumerator after Simu_FR_0. The bound of 7 above keeps the sum within
      // them.
      return build(leadership == 0 ? N::Lambda_FR_I : LeaderName(ToUnderlying(N::Simu_FR_0) + leadership));
    case NationType::PR:
      if (leadership > 2) return nullptr;
      return build(leadership == 0 ? N::Lambda_PR_A : leadership == 1 ? N::Simu_PR_1 : N::Simu_PR_2);
    case NationType::RU:
      if (leadership > 2) return nullptr;
      return build(leadership == 0 ? N::Lambda_RU_A : leadership == 1 ? N::Simu_RU_1 : N::Simu_RU_2);
    case NationType::SP:
      if (leadership > 1) return nullptr;
      return build(leadership == 0 ? N::Lambda_SP : N::Simu_SP_1);
    default:
      return nullptr;
  }
}

std::shared_ptr<Leader> Leader::BuildRandomLeader(NationType nationType) {
  switch (nationType) {
    case NationType::AU:
      return std::make_shared<Leader>(N::Random_AU);
    case NationType::PR:
      return std::make_shared<Leader>(N::Random_PR);
    case NationType::SP:
      return std::make_shared<Leader>(N::Random_SP);
    // Nations without a random leader give null, so the caller has to test the result.
    default:
      return nullptr;
  }
}
