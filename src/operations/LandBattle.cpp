// The land battle's creation, committed forces, leaders, odds, morale, modifier, markers and look-ups.
#include "operations/LandBattle.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "forces/LandForce.h"
#include "infra/DiceUtil.h"
#include "infra/LogUtil.h"
#include "map/HexCell.h"
#include "map/HexCellView.h"
#include "map/HexGrid.h"
#include "map/HexTerrain.h"
#include "scenario/AllianceHooks.h"
#include "scenario/BattleHooks.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "state/GD.h"
#include "state/Side.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

namespace {

bool Contains(const std::vector<int>& hexes, int hex) {
  return std::find(hexes.begin(), hexes.end(), hex) != hexes.end();
}

// The list is returned as a copy, and a side without one gets an empty list. Using find rather
// than operator[] keeps the look-up from adding an entry to the map.
std::vector<int> ListOf(const std::map<SideType, std::vector<int>>& lists, SideType side) {
  auto found = lists.find(side);
  return found == lists.end() ? std::vector<int>{} : found->second;
}

}  // namespace

// The battle number is secured before any force is touched, so running out of numbers leaves the
// forces as they were. The hexes, side and number are then filled in before StartBattle receives
// the battle. Returns null without an attacking force or a free number.
std::shared_ptr<LandBattle> LandBattle::Init(const std::shared_ptr<LandForce>& attackingForce, int hexNumber) {
  if (!attackingForce) return nullptr;
  int free = GetFreeBattleNumberForThisTurn();
  if (free == 0) {
    // A number in use belongs to a live battle, which must not be replaced.
    LogUtil::LogMessage("LandBattle.Init: all " + std::to_string(kMaxBattleNumber) +
                        " battle numbers are in use; no battle at hex " + std::to_string(hexNumber) + " from force " +
                        std::to_string(attackingForce->number));
    return nullptr;
  }
  auto battle = std::make_shared<LandBattle>();
  battle->defenseHexNumber = hexNumber;
  battle->attackHexNumber = attackingForce->hexNumber();
  battle->attackerSide = attackingForce->side();
  battle->number = free;
  // Data of an earlier battle is cleared before the force enters the new one; the other way round,
  // the clean-up would undo StartBattle.
  attackingForce->CleanUpBattleData();
  attackingForce->StartBattle(*battle);
  for (const auto& force : LandForce::ForcesInHex(battle->defenderSide(), hexNumber, false)) {
    force->CleanUpBattleData();
    force->StartBattle(*battle);
    battle->CheckLargeStack(*force);
  }
  battle->CheckLargeStack(*attackingForce);
  battle->attackingLeader = battle->defendingLeader = nullptr;
  // Leaders are chosen only now because AttackingForces and DefendingForces see just the forces
  // already committed to this battle. CommitLeaders then marks the leaders of all those forces,
  // not only the two in command.
  battle->AssignLeaders(true);
  battle->AssignLeaders(false);
  battle->CommitLeaders(true);
  battle->lossDuetoEnemyCav = false;
  // A simulated battle is returned but kept out of the table, so its number stays free for the
  // next one.
  if (!GD::IsInSimulationMode()) GD::AddLandBattle(battle);
  return battle;
}

// Gives the lowest number from 1 up that is not a key in the table, so gaps are filled first: with
// 1 and 3 in use it gives 2. The answer 0 means that none is free.
int LandBattle::GetFreeBattleNumberForThisTurn() {
  const auto& table = GD::landBattles();
  for (int candidate = 1; candidate <= kMaxBattleNumber; ++candidate)
    if (table.find(candidate) == table.end()) return candidate;
  return 0;
}

// The group returned is the battle's own, so changes to it reach the battle; a side that is not
// fighting gets a new empty group instead of null.
std::shared_ptr<LandUnitGroup> LandBattle::LostUnitsThisRound(SideType side) const {
  if (side == attackerSide) return attackerLostUnits;
  if (side == defenderSide()) return defenderLostUnits;
  return std::make_shared<LandUnitGroup>();
}

// The link is kept on the force: a battle holds no list of its own, and a force leaves it as soon
// as its battleNumber changes.
bool LandBattle::IsForceCommitted(const LandForce& force) const { return force.battleNumber == number; }

// While a scope is alive, the committed forces, their sides and their ratio steps are read once
// and reused. Nothing inside it may commit, move out or change a force, because the stored values
// would not follow.
LandBattle::QueryScope::QueryScope(const LandBattle& battle) : battle(battle) { ++battle.queryDepth; }

LandBattle::QueryScope::~QueryScope() {
  // Scopes nest, and only the end of the outermost one drops the stored values. A method that
  // opens its own scope inside a caller's therefore leaves the caller's values in place.
  if (--battle.queryDepth == 0) {
    battle.committedMemoValid = false;
    battle.committedMemo.clear();
  }
}

// The computer asks these thousands of times a turn: the registry is walked in place, and only the
// few forces of this battle are copied.
const LandBattle::CommittedList& LandBattle::Committed() const {
  // Outside a scope the list is rebuilt on each call, into the same vector. The returned reference
  // is thus good only until the next call, and a loop over it must not call back into code that
  // asks for the committed forces again.
  if (queryDepth > 0 && committedMemoValid) return committedMemo;
  committedMemo.clear();
  for (const auto& [key, force] : GD::RegisteredForces())
    if (force && IsForceCommitted(*force) && force->Count() > 0) committedMemo.push_back({force, force->side()});
  committedMemoValid = queryDepth > 0;
  return committedMemo;
}

// Inside a scope the side comes from the stored list; a force that is not in the list is asked
// directly.
SideType LandBattle::SideOf(const LandForce& force) const {
  if (queryDepth > 0)
    for (const auto& entry : Committed())
      if (entry.force.get() == &force) return entry.side;
  return force.side();
}

LandForceGroup LandBattle::AllCommittedForces() const {
  LandForceGroup committed;
  for (const auto& entry : Committed()) committed.Add(entry.force);
  return committed;
}

LandForceGroup LandBattle::AllCommittedForces(SideType side) const {
  LandForceGroup committed;
  for (const auto& entry : Committed())
    if (entry.side == side) committed.Add(entry.force);
  return committed;
}

LandForceGroup LandBattle::CommittedForces(SideType side) const {
  return side == attackerSide ? AttackingForces() : DefendingForces();
}

// Unless all are wanted, forces outside a city and besieged forces sallying from one are told
// apart. If only one kind is present, it attacks alone and forces idle in a city are left out: two
// outside plus one unbesieged in a city gives the two. With both kinds, or neither, all are
// returned.
LandForceGroup LandBattle::AttackingForces(bool takeThemAll) const {
  LandForceGroup all = AllCommittedForces(attackerSide);
  if (takeThemAll) return all;
  LandForceGroup field;
  LandForceGroup sallying;
  for (const auto& force : all) {
    if (!force->inCity)
      field.Add(force);
    else if (force->InBesiegedPosition())
      sallying.Add(force);
  }
  if (field.Count() > 0 && sallying.Count() == 0) return field;
  if (field.Count() == 0 && sallying.Count() > 0) return sallying;
  return all;
}

// When nobody stands outside on the defended hex, its garrison defends alone, even if other
// committed forces stand elsewhere. One force outside on that hex turns it into a field battle,
// fought by the forces outside cities without the garrison.
LandForceGroup LandBattle::DefendingForces(bool takeThemAll) const {
  LandForceGroup all = AllCommittedForces(defenderSide());
  if (takeThemAll) return all;
  bool outsideOnHex = false;
  LandForceGroup garrison;
  LandForceGroup field;
  for (const auto& force : all) {
    if (!force->inCity) field.Add(force);
    if (force->hexNumber() != defenseHexNumber) continue;
    if (force->inCity)
      garrison.Add(force);
    else
      outsideOnHex = true;
  }
  if (!outsideOnHex && garrison.Count() > 0) return garrison;
  // The full list is the last resort, when each committed defender is in a city and none of them
  // on the defended hex.
  return field.Count() > 0 ? field : all;
}

std::shared_ptr<LandForce> LandBattle::MainForce(SideType side) const {
  for (const auto& force : AllCommittedForces(side))
    if (force->firstIntoBattle) return force;
  return nullptr;
}

// An assault needs at least one defender, and each of them inside the city on the defended hex; a
// single one elsewhere, or no defender at all, makes it false.
bool LandBattle::IsAssault() const {
  bool inside = false;
  for (const auto& force : DefendingForces()) {
    if (!force->inCity || force->hexNumber() != defenseHexNumber) return false;
    inside = true;
  }
  return inside;
}

void LandBattle::AssignLeaders(bool attack) {
  if (attack)
    attackingLeader = AttackingForces().BattleLeader(this);
  else
    defendingLeader = DefendingForces().BattleLeader(this);
}

// Both leaders are cleared before either is chosen, so BattleLeader, which is handed this battle,
// finds none left over from an earlier choice.
void LandBattle::AssignLeaders() {
  attackingLeader = defendingLeader = nullptr;
  AssignLeaders(true);
  AssignLeaders(false);
}

void LandBattle::CommitLeaders(bool state) {
  for (const auto& force : AllCommittedForces())
    for (const auto& leader : force->Leaders())
      if (leader) leader->InvolveInCombat(state);
}

// Demoralization is taken from the side's main force alone, and is 0 when there is none. With the
// guard flag set, the French side starts from 3 whatever its units: level 1 gives 2, and the
// result stops at 0. A side other than the attacker is read as the defender.
int LandBattle::Morale(SideType side, bool ignoreDemoralization) const {
  int level = 0;
  if (!ignoreDemoralization)
    if (auto main = MainForce(side)) level = main->DemoralizedLevel();
  if (side == SideType::ProFrench && frenchImperialGuard) return std::max(0, 3 - level);
  if (side == attackerSide) return AttackingForces().Morale(level, false);
  return DefendingForces().Morale(level, IsAssault());
}

int LandBattle::RatioCombatSteps(const LandForceGroup& forces) const {
  int steps = 0;
  for (const auto& force : forces) steps += RatioCombatSteps(*force);
  return steps;
}

// Defenders count in full, doubled in a city: 5 steps make 10. Attackers out of supply count half,
// rounded up per force: 7 steps with 4 supplied make 4 + (3 + 1) / 2 = 6. Because of the rounding,
// two forces with one unsupplied step each still count 2.
int LandBattle::RatioCombatSteps(const LandForce& force) const {
  CommittedForce* memo = nullptr;
  if (queryDepth > 0) {
    // This call fills the list before it is searched. A negative ratioSteps means not yet
    // computed, and a force outside the list is computed each time without being stored.
    Committed();
    for (auto& entry : committedMemo)
      if (entry.force.get() == &force) memo = &entry;
    if (memo && memo->ratioSteps >= 0) return memo->ratioSteps;
  }
  int steps = 0;
  if ((memo ? memo->side : force.side()) == defenderSide()) {
    steps = force.CombatSteps(false) * (force.inCity ? 2 : 1);
  } else {
    int supplied = force.SuppliedCombatSteps();
    int unsupplied = force.CombatSteps(false) - supplied;
    steps = supplied + (unsupplied + 1) / 2;
  }
  if (memo) memo->ratioSteps = steps;
  return steps;
}

// Only the defender's main force counts, and for 1 at most, so other entrenched forces add
// nothing. In an assault entrenchments do not count.
int LandBattle::EntranchmentInUse() const {
  if (IsAssault()) return 0;
  auto main = MainForce(defenderSide());
  return main && main->IsEntrenched() ? 1 : 0;
}

// The bonus ends with round 1, even while a force still carries its success flag.
bool LandBattle::IsPincerAttack() const {
  if (round != 1) return false;
  return AttackingForces().Has(
      [](const std::shared_ptr<LandForce>& force) { return force->hasAttemptedAPincerAttackWithSucess; });
}

// The larger side is always on top, so 6 against 4 gives 1.5 whichever side attacks. One empty
// side gives infinity and two give NaN, which fails every comparison, so a caller must test for it
// first.
double LandBattle::RawRatio() const {
  int a = RatioCombatSteps(AttackingForces());
  int b = RatioCombatSteps(DefendingForces());
  int larger = std::max(a, b);
  int smaller = std::min(a, b);
  if (smaller > 0) return double(larger) / double(smaller);
  return larger > 0 ? std::numeric_limits<double>::infinity() : std::numeric_limits<double>::quiet_NaN();
}

// A tie makes the attacker the larger side, and the four look-ups below follow this. The scope
// lets both sums share one pass over the registry.
bool LandBattle::AttackersAreLargerOrEqual() const {
  QueryScope scope(*this);
  return RatioCombatSteps(AttackingForces()) >= RatioCombatSteps(DefendingForces());
}

SideType LandBattle::LargerSide() const { return AttackersAreLargerOrEqual() ? attackerSide : defenderSide(); }
SideType LandBattle::SmallerSide() const { return AttackersAreLargerOrEqual() ? defenderSide() : attackerSide; }
LandForceGroup LandBattle::LargerForce() const {
  return AttackersAreLargerOrEqual() ? AttackingForces() : DefendingForces();
}
LandForceGroup LandBattle::SmallerForce() const {
  return AttackersAreLargerOrEqual() ? DefendingForces() : AttackingForces();
}
int LandBattle::LargerForceCombatSteps() const { return RatioCombatSteps(LargerForce()); }
int LandBattle::SmallerForceCombatSteps() const { return RatioCombatSteps(SmallerForce()); }

// These are plain steps, without the city doubling or supply halving behind SmallerForce, so the
// two can point to different sides. With 6 supplied attackers against 4 defenders in a city, the
// ratio steps are 6 to 8 and the attacker is smaller, yet this returns 4.
int LandBattle::SmallerCombatSteps() const {
  return std::min(AttackingForces().CombatSteps(false), DefendingForces().CombatSteps(false));
}

BattleRatioType LandBattle::LargerForceVSSmallerForceRatio() const {
  QueryScope scope(*this);
  int a = RatioCombatSteps(AttackingForces());
  int b = RatioCombatSteps(DefendingForces());
  auto scenario = GD::scenario();
  return RatioClass(std::max(a, b), std::min(a, b), scenario ? hooks::Battles(scenario)->HighestRatio() : 4.0);
}

BattleRatioType LandBattle::RatioClass(int largerSteps, int smallerSteps, double highestRatio) {
  // Two empty sides have no ratio at all: even odds.
  if (largerSteps <= 0) return BattleRatioType::R1vs1;
  // A cap that is no number caps nothing.
  double cap = std::isnan(highestRatio) ? std::numeric_limits<double>::infinity() : highestRatio;
  // Against no step at all the ratio is infinite, which only the cap bounds.
  double r = smallerSteps > 0 ? double(largerSteps) / double(smallerSteps) : std::numeric_limits<double>::infinity();
  // The scenario's cap works on the number before it is put in a class: 10 against 3 is 3.33 and
  // would be 2:1, but a cap of 1.5 makes it 3:2.
  if (cap < r) r = cap;
  // Tested from the top, so a ratio between two classes falls to the lower one: 9 against 5 is 1.8
  // and gives 3:2, 4 against 3 is 1.33 and gives 1:1.
  if (r >= 4) return BattleRatioType::R4vs1;
  if (r >= 2) return BattleRatioType::R2vs1;
  if (r >= 1.5) return BattleRatioType::R3vs2;
  return BattleRatioType::R1vs1;
}

// Positive favours the attacker, whichever side is larger. Leaders of 2 and 1, morale 3 against 2
// and an entrenched defender give 2 - 1 + 1 - 1 = +1. LandBattleModifierRows lists the same terms
// for display, so the two must be changed together.
int LandBattle::AttackerModifier() const {
  QueryScope scope(*this);
  auto scenario = GD::scenario();
  bool assault = IsAssault();
  SideType defender = defenderSide();
  // Terrain figures are defender bonuses, hence the minus sign. An assault ignores the terrain and
  // takes the city's own figure further down instead.
  int m = assault ? 0 : -HexTerrain::LandBattleModifier(attackHexNumber, defenseHexNumber);
  if (attackingLeader) m += attackingLeader->LeaderShip();
  if (defendingLeader) m -= defendingLeader->LeaderShip();
  m += Morale(attackerSide, false) - Morale(defender, false);
  m -= EntranchmentInUse();
  if (assault && scenario) m -= hooks::Battles(scenario)->CityAssaultDefenderDRM(defenseHexNumber);
  if (IsPincerAttack()) m += 1;
  if (std::find(cavalryCharge.begin(), cavalryCharge.end(), attackerSide) != cavalryCharge.end()) m += 1;
  if (std::find(cavalryCharge.begin(), cavalryCharge.end(), defender) != cavalryCharge.end()) m -= 1;
  if (scenario)
    m += hooks::Battles(scenario)->SideBattleDRM(attackerSide) - hooks::Battles(scenario)->SideBattleDRM(defender);
  // The limit is applied once, to the full sum, so a large term can still be offset by an opposite
  // one before anything is cut off.
  return BoundedModifier(m);
}

int LandBattle::BoundedModifier(int terms) { return std::clamp(terms, -kMaxDrm, kMaxDrm); }

::Color LandBattle::DieColor() const {
  // The larger side's leader decides the colour. Without one, a main colour of its forces is drawn
  // at random, so repeated calls can differ; the empty case is handled first, so the draw has at
  // least one colour.
  if (auto leader = Leader(LargerSide())) return leader->Color();
  std::vector<::Color> colors = LargerForce().MainColors();
  if (colors.empty()) return Battle::DieColor();
  return colors[std::size_t(DiceUtil::DX(int(colors.size())) - 1)];
}

// A hex is listed once per side, in the order the hexes were vacated.
void LandBattle::AddVacatedHex(int hex, SideType bySide) {
  auto& hexes = vacatedHexesPerSide[bySide];
  if (std::find(hexes.begin(), hexes.end(), hex) == hexes.end()) hexes.push_back(hex);
}

void LandBattle::RemoveVacatedHex(int hex, SideType bySide) {
  auto found = vacatedHexesPerSide.find(bySide);
  if (found == vacatedHexesPerSide.end()) return;
  auto& hexes = found->second;
  hexes.erase(std::remove(hexes.begin(), hexes.end(), hex), hexes.end());
}

std::vector<int> LandBattle::VacatedHexesBySide(SideType side) const { return ListOf(vacatedHexesPerSide, side); }

// The victory marks on the map go together with the list, and each cell view is told to update.
// Without a map only the list is emptied.
void LandBattle::ClearVacatedHexes(SideType side) {
  auto found = vacatedHexesPerSide.find(side);
  if (found == vacatedHexesPerSide.end()) return;
  if (auto grid = GD::map())
    for (int hex : found->second)
      if (auto cell = grid->HexWithNumber(hex)) {
        cell->RemoveStatus(CellStatusType::VictoryPFR);
        cell->RemoveStatus(CellStatusType::VictoryAFR);
        if (auto view = cell->view()) view->UpdateStatus(false);
      }
  found->second = {};
}

// The sides are gathered into their own list first, so the map is not walked while its entries are
// being cleared.
void LandBattle::ClearVacatedHexes() {
  std::vector<SideType> sides;
  if (auto scenario = GD::scenario())
    sides = hooks::Core(scenario)->Sides();
  else
    for (const auto& [side, hexes] : vacatedHexesPerSide) sides.push_back(side);
  for (SideType side : sides) ClearVacatedHexes(side);
}

bool LandBattle::AllianceMarkersInUse() {
  auto scenario = GD::scenario();
  return scenario && hooks::Alliance(scenario)->AllianceInUse() && !hooks::Alliance(scenario)->AlliancePhaseDeleted();
}

// A force exactly at the threshold counts as large. The Napoleon hex is set even when
// AddLargeStack records nothing because alliance markers are not in use.
void LandBattle::CheckLargeStack(const LandForce& force) {
  if (force.CombatSteps(false) < kLargeStackThreshold) return;
  AddLargeStack(force.hexNumber(), force.side());
  if (force.HasLeader(LeaderName::Napoleon)) napoleonHex = force.hexNumber();
}

void LandBattle::AddLargeStack(int hex, SideType bySide) {
  if (!AllianceMarkersInUse()) return;
  auto& hexes = largeStacksPerSide[bySide];
  if (!Contains(hexes, hex)) hexes.push_back(hex);
}

std::vector<int> LandBattle::LargeStacksBySide(SideType side) const { return ListOf(largeStacksPerSide, side); }

// Like large stacks, victory hexes are dropped silently while alliance markers are not in use, so
// an empty list does not prove that no victory was won.
void LandBattle::AddVictoryHex(int hex, SideType bySide) {
  if (!AllianceMarkersInUse()) return;
  auto& hexes = victoryHexesPerSide[bySide];
  if (!Contains(hexes, hex)) hexes.push_back(hex);
}

std::vector<int> LandBattle::VictoryHexesBySide(SideType side) const { return ListOf(victoryHexesPerSide, side); }

void LandBattle::ClearVictoryHexes() {
  largeStacksPerSide.clear();
  victoryHexesPerSide.clear();
  napoleonHex = kOutOfMapHex;
}

// A hex vacated in several battles appears once; the lists of the battles themselves are not
// changed.
std::vector<int> LandBattle::VacatedHexesBySideInAllBattles(SideType side) {
  std::vector<int> hexes;
  for (const auto& [number, battle] : GD::landBattles()) {
    if (!battle) continue;
    for (int hex : battle->VacatedHexesBySide(side))
      if (std::find(hexes.begin(), hexes.end(), hex) == hexes.end()) hexes.push_back(hex);
  }
  return hexes;
}

std::shared_ptr<LandBattle> LandBattle::GetBattleAtHex(int hex) {
  for (const auto& [number, battle] : GD::landBattles())
    if (battle && battle->defenseHexNumber == hex) return battle;
  return nullptr;
}

std::shared_ptr<LandBattle> LandBattle::GetBattleStartedFromHex(int hex) {
  for (const auto& [number, battle] : GD::landBattles())
    if (battle && battle->attackHexNumber == hex) return battle;
  return nullptr;
}

// A hex can be defended in one battle and be the start of another; the battle in which it is
// defended wins.
std::shared_ptr<LandBattle> LandBattle::GetBattleFromInitialHexes(int hex) {
  if (auto battle = GetBattleAtHex(hex)) return battle;
  return GetBattleStartedFromHex(hex);
}

// The number is not reset here, so CleanBattleRound can still find the forces of this battle and
// clear their pincer flags.
void LandBattle::SetDefaultValues() {
  attackHexNumber = defenseHexNumber = kOutOfMapHex;
  reinforcementHexes = {};
  attackerSide = SideType::None;
  round = logRound = 0;
  ClearVictoryHexes();
  ClearVacatedHexes();
  CleanBattleRound();
  // CleanBattleRound does not touch this flag, so it lasts from round to round until the whole
  // battle is reset.
  lossDuetoEnemyCav = false;
}

// Clears what belongs to one round; the hexes, the attacker's side, the round number and the
// forces' commitment remain. Leaders are dropped as well, so AssignLeaders must run again before a
// modifier can count them.
void LandBattle::CleanBattleRound() {
  ClearVacatedHexes();
  modifier = dieRoll1 = dieRoll2 = 0;
  combatOccuredThisRound = false;
  attackingLeader = defendingLeader = nullptr;
  ClearSPLoss();
  attackerMoraleLoss = defenderMoraleLoss = 0;
  attackerMorale = defenderMorale = 0;
  counterAttack = false;
  lastSegmentNumberDone = 0;
  // A battle not yet numbered has no forces; forces out of battle carry -1.
  if (number != 0)
    for (const auto& force : AllCommittedForces())
      force->hasAttemptedAPincerAttack = force->hasAttemptedAPincerAttackWithSucess = false;
  frenchImperialGuard = false;
  cavalryCharge = {};
}

void LandBattle::ClearSPLoss() {
  attackerLoss = defenderLoss = 0;
  // New groups are made rather than the old ones emptied, so a group handed out earlier by
  // LostUnitsThisRound keeps its units.
  attackerLostUnits = std::make_shared<LandUnitGroup>();
  defenderLostUnits = std::make_shared<LandUnitGroup>();
}

// The copy is not entered in the battle table. Its figures and charge list are its own, so later
// rounds do not alter them, but the leaders are copied as pointers and stay shared with the
// battle. A new round figure reaches the log only if it is copied here or in CopyRoundFiguresTo.
std::shared_ptr<LandBattle> LandBattle::CloneForLogs() const {
  auto copy = std::make_shared<LandBattle>();
  copy->attackHexNumber = attackHexNumber;
  copy->defenseHexNumber = defenseHexNumber;
  CopyRoundFiguresTo(*copy);
  copy->attackingLeader = attackingLeader;
  copy->defendingLeader = defendingLeader;
  copy->attackerLoss = attackerLoss;
  copy->defenderLoss = defenderLoss;
  copy->attackerMoraleLoss = attackerMoraleLoss;
  copy->defenderMoraleLoss = defenderMoraleLoss;
  copy->attackerMorale = attackerMorale;
  copy->defenderMorale = defenderMorale;
  copy->counterAttack = counterAttack;
  copy->lossDuetoEnemyCav = lossDuetoEnemyCav;
  copy->frenchImperialGuard = frenchImperialGuard;
  copy->cavalryCharge = cavalryCharge;
  return copy;
}
