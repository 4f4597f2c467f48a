// The computer opponent of 1815: what each city is worth to it, its defensive zones with the ring of
// Paris, its garrisons, strategy, attack limits and destinations, its opening moves, the English
// landings from London, its advance after combat and its own set-up.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>

#include "ai/AIMoveManager.h"
#include "forces/LandForce.h"
#include "forces/LandForceAI.h"
#include "forces/LandForceGroup.h"
#include "forces/MoveManager.h"
#include "infra/CollectionUtil.h"
#include "infra/DiceUtil.h"
#include "infra/ListExtensions.h"
#include "map/HexGrid.h"
#include "operations/LandBattle.h"
#include "scenario/Hedgehog.h"
#include "scenarios/early/EarlyScenarioSupport.h"
#include "scenarios/later/LateFrenchDefence.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "scenarios/later/Waterloo.h"
#include "sequence/GameSequence.h"
#include "state/ForceDisplayManager.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/Side.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

namespace {

// Gives the computer player of 1815 its judgement and its fixed moves. AICityValue scores a hex
// from supply, terrain, the turn and the Brussels flags, and IsParisEndangered feeds both that
// score and the defensive zones of Hedgehogs. The answers of these two value methods are cached
// under the turn and segment number, and ResetAICityValueCache drops them sooner. The zones held
// by AIMoveManager widen the lists of destinations and strongholds. AIScriptedMoves,
// EnglishLanding and AISetUp act on the forces in play directly instead of advising.
constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;
constexpr NationType EN = NationType::EN;

using early_scenario::IsAnyPlace;
using early_scenario::IsPlace;
using early_scenario::PlaceHex;

using late_french_defence::AddZone;
using late_french_defence::HeldBy;
using late_french_defence::Hexes;
using late_french_defence::SetNeed;
using late_french_defence::Turn;
using late_french_defence::TurnsLeft;

// One English unit is enough, so a mixed stack counts as English here; EnglishLanding later picks
// out the English units itself.
bool HoldsEnglish(const LandForce& force) {
  for (const auto& unit : force.GetLandUnits())
    if (unit->nationType() == EN) return true;
  return false;
}

// The early-campaign bonuses of a hex the coalition does not hold, by the last turn each counts.
int EarlyBonus(int hex, int turn) {
  // The tests are independent and their bonuses add up. Namur is worth 2 + 1 = 3 up to turn 4, 2
  // on turn 5 and nothing from turn 6.
  int bonus = 0;
  if ((hex == 2717 || IsPlace(hex, "Amiens")) && turn <= 6) bonus += 2;
  if (IsAnyPlace(hex, {"Antwerp", "Namur"}) && turn <= 5) bonus += 2;
  if (IsPlace(hex, "Namur") && turn <= 4) bonus += 1;
  if ((hex == 2620 || hex == 2520) && turn <= 3) bonus += 1;
  if ((hex == 2618 || hex == 2519 || IsPlace(hex, "Rheims")) && turn <= 5) bonus += 2;
  if (IsPlace(hex, "Metz") && turn <= 2) bonus += 2;
  if (IsPlace(hex, "Verdun") && turn <= 3) bonus += 2;
  return bonus;
}

}  // namespace

void Waterloo::ResetAICityValueCache() {
  // City values include the danger to Paris, so both caches are emptied together. The stamp of the
  // city values may stay, because an empty map already forces a fresh reckoning.
  HistoricalScenario::ResetAICityValueCache();
  cityValues.values.clear();
  parisEndangered.reset();
}

bool Waterloo::IsParisEndangered() const {
  auto sequence = GD::GameSequence();
  // Without a game sequence the segment counts as 0, so the answer can still be stamped and kept.
  // Within one stamp the kept answer stands even if a city changes hands, until
  // ResetAICityValueCache is called.
  const auto stamp = std::make_pair(Turn(), sequence ? sequence->segmentNumber : 0);
  if (parisEndangered && parisEndangered->first == stamp) return parisEndangered->second;
  // The three held cities are tested first, and the search for a coalition grab at Paris runs just
  // when none of them has fallen.
  bool endangered = HeldBy("Rheims", AFR) || HeldBy("Amiens", AFR) || HeldBy("Le Havre", AFR) ||
                    MaySideGrabObjective(AFR, "Paris", 1);
  parisEndangered = std::make_pair(stamp, endangered);
  return endangered;
}

int Waterloo::AICityValue(int hex, SideType grabbingSide, bool siege) const {
  auto grid = GD::map();
  auto sequence = GD::GameSequence();
  if (!grid || !sequence || hex < 1) return 0;
  // Asked again and again within one segment of the computer: the answer holds until the next.
  const auto stamp = std::make_pair(Turn(), sequence->segmentNumber);
  // A new stamp throws away the whole table, so values of different segments are not mixed. Side
  // and siege belong to the key because both change the score of the same hex.
  if (cityValues.stamp != stamp) {
    cityValues.values.clear();
    cityValues.stamp = stamp;
  }
  const auto key = std::make_tuple(hex, grabbingSide, siege);
  if (auto found = cityValues.values.find(key); found != cityValues.values.end()) return found->second;

  // The turns left are those of the computer's side and its opponent, whichever side is asked
  // about in grabbingSide.
  const SideType computer = GD::AISide();
  const int turnsLeft = TurnsLeft(computer);
  const int otherTurnsLeft = TurnsLeft(Side::Opposite(computer));
  const int turn = Turn();
  const int paris = PlaceHex("Paris");
  int value = late_french_defence::ParisValue(hex, grabbingSide, turnsLeft);
  if (grid->HasCity(hex)) {
    const bool french = IsCitySupplySource(hex, NationType::FR);
    bool allied = false;
    for (NationType nation : {NationType::AU, NationType::PR, NationType::RU, EN})
      allied = allied || IsCitySupplySource(hex, nation);
    // A source for both camps earns France nothing here, as France already draws on it. For the
    // coalition the same city adds 1, provided the computer has more than one turn left and it is
    // no siege.
    if (!(grabbingSide == PFR && french) && allied) {
      if (grabbingSide == AFR && turnsLeft > 1 && !siege) value += 1;
      if (grabbingSide == PFR && otherTurnsLeft >= 1) value += 2;
    }
  }
  if (!siege && grid->HasBridge(hex)) value += 1;
  // Up to turn 4 Brussels adds 3 before PFR_BRUSSELS is set, 1 while that flag stands alone, and
  // nothing once both flags are set.
  if (IsPlace(hex, "Brussels") && turn <= 4) {
    if (!HasEvent(PFR_BRUSSELS))
      value += 3;
    else if (!HasEvent(AFR_BRUSSELS))
      value += 1;
  }
  if (grid->HexHasTerrain(hex, TerrainType::Port)) value += 1;
  // The sum is not held at zero. A port with a bridge gets 1 + 1 = 2 from these lines in the open,
  // but 1 - 2 = -1 under siege, where the bridge does not count.
  if (siege && hex != paris) value -= 2;
  // The two bonuses add up: for a French computer a hex next to Paris gains 2 on turn 4 if Paris
  // is in danger, and 4 from turn 5. A coalition computer has the first 2 from the start.
  if (grid->AirDistance(hex, PARIS_HEX) == 1) {
    if ((computer == PFR && turn >= 5) || computer == AFR) value += 2;
    if (IsParisEndangered()) value += 2;
  }
  // Hexes held by nobody or by a neutral get the early bonus as well as French ones.
  if (grid->ControllingSide(hex) != AFR) value += EarlyBonus(hex, turn);
  cityValues.values[key] = value;
  return value;
}

std::vector<std::shared_ptr<Hedgehog>> Waterloo::Hedgehogs() const {
  const int turn = Turn();
  // The ring is meant for a French computer that still holds Paris; otherwise the danger to Paris
  // is not even worked out.
  const bool ringConsidered = GD::AISide() == PFR && HeldBy("Paris", PFR);
  bool parisAlone = false;
  auto zones =
      late_french_defence::ParisRing(late_french_defence::WATERLOO, ringConsidered && IsParisEndangered(), parisAlone);
  // When the ring claims the defence for Paris alone, the forward zones below are left out so that
  // they do not draw forces away.
  if (parisAlone) return zones;
  // Turn 2 lays the Belgian zone whoever holds it; on other turns both Brussels and 3118 must be
  // French.
  if (turn == 2 || (HeldBy("Brussels", PFR) && HeldBy(3118, PFR)))
    AddZone(zones, Hexes({"Antwerp", "Brussels", "Namur", 3119, 3118}));
  if (turn == 2) {
    AddZone(zones, Hexes({2619, 2720, 2819, "Verdun"}));
  } else if (turn >= 3 && turn <= 6) {
    // Losing either city gives up the forward line, but Rheims is asked again below. On turn 4
    // with Amiens lost and Rheims held, the zones are 2615, 2616, 2617, 2717 and 2519, 2618, 2518.
    if (HeldBy("Amiens", PFR) && HeldBy("Rheims", PFR))
      AddZone(zones, Hexes({"Amiens", "Rheims", 2717, 2817}));
    else
      AddZone(zones, {2615, 2616, 2617, 2717});
    if (HeldBy("Rheims", PFR))
      AddZone(zones, {2519, 2618, 2518});
    else
      AddZone(zones, {2517, 2518});
  }
  return zones;
}

tsl::ordered_map<int, int> Waterloo::AIGarrisonNeeds() const {
  tsl::ordered_map<int, int> needs;
  const SideType computer = GD::AISide();
  const int turn = Turn();
  if (computer == PFR) {
    // The closing turns are tested first, so the need of 10 takes precedence over the 5 that holds
    // from turn 2.
    if (TurnsLeft(PFR) <= 2)
      SetNeed(needs, "Paris", 10);
    else if (turn >= 2)
      SetNeed(needs, "Paris", 5);
    for (const auto& [place, steps] : std::initializer_list<std::pair<std::string_view, int>>{
             {"Lyon", 2}, {"Verdun", 1}, {"Metz", 1}, {"Rheims", 2}, {"Strasbourg", 1}, {"Amiens", 2}, {"Le Havre", 2}})
      SetNeed(needs, place, steps);
    if (HasEvent(PFR_BRUSSELS) && !HasEvent(AFR_BRUSSELS)) SetNeed(needs, "Brussels", 1);
  } else if (computer == AFR) {
    for (std::string_view place : {"Munster", "Munich", "Frankfurt", "Wurzburg", "Milan", "Mainz", "Liege"})
      SetNeed(needs, place, 2);
    SetNeed(needs, "Antwerp", 5);
    // Brussels needs 6 on the first turn, then 4 until PFR_BRUSSELS is set; after that this chain
    // asks nothing for it.
    if (turn <= 1)
      SetNeed(needs, "Brussels", 6);
    else if (!HasEvent(PFR_BRUSSELS))
      SetNeed(needs, "Brussels", 4);
    SetNeed(needs, "Zurich", 1);
    SetNeed(needs, "Ulm", 1);
    // The remaining French cities get a need of 1. The test for an existing entry protects the
    // figures set above from being lowered.
    if (auto france = GD::GetNation(NationType::FR))
      for (int hex : france->CityHexes())
        if (!needs.contains(hex)) needs[hex] = 1;
    SetNeed(needs, "Lyon", 2);
    SetNeed(needs, "Paris", 10);
  }
  // The adjustment works on the finished list, so it has to follow the last need that is set.
  AIAdjustedGarrisonNeed(needs);
  return needs;
}

void Waterloo::UpdateAIStrategy() {
  // A French computer defends through turn 3 and attacks from turn 4; a coalition computer attacks
  // from the start.
  AddAIStrategy(GD::AISide() == PFR && Turn() < 4 ? AIStrategy::Defense : AIStrategy::Attack);
}

double Waterloo::AILossValue(const LandUnit& unit, bool useMorale) const {
  return unit.type() == LandUnitType::P ? 0.1 : HistoricalScenario::AILossValue(unit, useMorale);
}

std::vector<int> Waterloo::AIStrategicMove_DestinationHexes(const LandForce& force) const {
  // An objective already given to the force overrides the general list and is its sole
  // destination.
  if (force.objectiveHex >= 1) return {force.objectiveHex};
  const int turn = Turn();
  if (force.GetSide() == PFR) {
    std::vector<int> hexes = Hexes({"Brussels", "Verdun"});
    auto italy = GD::GetNation(NationType::It);
    // A French force on Italian ground gets one more goal that moves with the calendar: Milan on
    // turn 3, Lyon on turns 4 to 6, Paris from turn 7.
    if (italy && italy->TerritoryContains(force.hexNumber())) {
      std::string_view city = turn <= 3 ? "Milan" : turn <= 6 ? "Lyon" : "Paris";
      if (int hex = PlaceHex(city); hex >= 1) hexes.push_back(hex);
    }
    for (int hex : Hedgehog::AllHexes(AIMoveManager::Hedgehogs())) hexes.push_back(hex);
    return hexes;
  }
  if (force.GetSide() != AFR) return {};
  std::vector<int> hexes = Hexes({"Lyon", "Munich", "Munster", "Brussels", "Milan", "Antwerp"});
  // Cities already in coalition hands are dropped before Paris is added, so Paris stays a
  // destination even after it has been taken.
  std::erase_if(hexes, [](int hex) { return HeldBy(hex, AFR); });
  if (int paris = PlaceHex("Paris"); paris >= 1) hexes.push_back(paris);
  return hexes;
}

int Waterloo::MaxLandAttacks() const { return GD::AISide() == AFR ? 12 : HistoricalScenario::MaxLandAttacks(); }

double Waterloo::AIAttackThreshold(const LandBattle& battle) const {
  // The inherited threshold is worked out in either case, as the argument of value_or, but it
  // counts only when the bold rule gives no answer.
  return late_french_defence::BoldAttackThreshold(*this, battle)
      .value_or(HistoricalScenario::AIAttackThreshold(battle));
}

void Waterloo::AIScriptedMoves() {
  const SideType computer = GD::AISide();
  if (computer == PFR && Turn() == 1) {
    // Davout, or whoever stands first in Paris, marches for the Belgian border; Murat for Genoa.
    for (const auto& move : {std::pair{PlaceHex("Paris"), 2918}, std::pair{PlaceHex("Florence"), PlaceHex("Genoa")}}) {
      const int from = move.first, to = move.second;
      if (from < 1 || to < 1) continue;
      // The list is fetched anew for both moves, so the second sees where the first has left the
      // forces. Just the first force found on the starting hex marches.
      const auto forces = later_war::ForcesInPlay(false);
      auto first =
          std::find_if(forces.begin(), forces.end(), [from](const auto& force) { return force->hexNumber() == from; });
      if (first != forces.end()) MoveManager::MoveOnMapByAI(*first, to, true);
    }
  }
  if (computer == AFR) EnglishLanding();
}

void Waterloo::EnglishLanding() {
  std::vector<int> ports;
  // A port is open unless France holds it, so a neutral or uncontrolled one will do.
  for (int hex : Hexes({"Le Havre", "Boulogne", "Antwerp", "Amsterdam", "Cherbourg", "Calais", "Bremen"}))
    if (!HeldBy(hex, PFR)) ports.push_back(hex);
  ListExtensions::Shuffle(ports);
  auto grid = GD::map();
  const int paris = PlaceHex("Paris");
  const int london = PlaceHex("London");
  if (!grid || ports.empty() || london < 1) return;
  int destination = ports.front();
  // The strict comparison keeps the earlier port on a tie, and the shuffle above therefore decides
  // between equals. With distances 5, 3 and 3, the first port at 3 is taken.
  for (int hex : ports)
    if (grid->AirDistance(hex, paris) < grid->AirDistance(destination, paris)) destination = hex;
  std::vector<std::shared_ptr<LandForce>> english;
  for (const auto& force : later_war::ForcesInPlay(false))
    if (force->hexNumber() == london && HoldsEnglish(*force)) english.push_back(force);
  if (english.empty()) return;
  // One stack is drawn at random, and the landing party comes from it alone, with at most one
  // English leader.
  const auto source = DiceUtil::RandomItemFromCollection(english);
  auto shipped = std::make_shared<LandUnitGroup>();
  std::vector<std::shared_ptr<Leader>> leaders;
  for (const auto& leader : source->Leaders())
    if (leader->nationType() == EN) leaders.push_back(leader);
  if (!leaders.empty()) shipped->Add(CollectionUtil::RandomItem(leaders));
  std::vector<LandUnitPtr> combat;
  for (const auto& unit : source->GetLandUnits())
    if (unit->IsCombat() && unit->nationType() == EN) combat.push_back(unit);
  // Both draws are made from the full list, so the same unit can come up twice; AddUnique then
  // keeps it once. The party has one or two combat units, or none if the stack has no English
  // ones.
  for (int draw = 0; draw < 2 && !combat.empty(); ++draw) shipped->AddUnique(CollectionUtil::RandomItem(combat));
  if (shipped->Count() == 0) return;
  if (auto detachment = source->DetachSubForce(shipped)) {
    land_force_ai::LogMove(*detachment, destination, "Scripted naval move");
    MoveManager::MoveOnMapByAIBySea(detachment, destination);
  }
  // London is searched again after the detachment has left, and the English stacks still there end
  // their move, also when no detachment could be formed.
  for (const auto& force : later_war::ForcesInPlay(false))
    if (force->hexNumber() == london && HoldsEnglish(*force)) force->EndMove(false);
}

std::vector<int> Waterloo::StrongholdHexes() const {
  std::vector<int> hexes = Hexes({"Brussels", "Strasbourg", "Verdun", "Rheims", "Amiens", "Lyon", "Paris"});
  // Zones may name a city already listed, and such repeats are kept, so the result is a list to
  // search and not one to count.
  for (int hex : Hedgehog::AllHexes(AIMoveManager::Hedgehogs())) hexes.push_back(hex);
  for (int hex : late_french_defence::FrenchPyrenees()) hexes.push_back(hex);
  return hexes;
}

void Waterloo::AIAdvanceAfterCombat(const LandBattle* battle) {
  late_french_defence::StrongholdAdvance(*this, battle, StrongholdHexes());
}

void Waterloo::AISetUp(SideType side) {
  for (const auto& force : later_war::ForcesInPlay(false)) {
    // Forces of the other side and those without a nickname are passed over here, before the
    // nickname is read.
    if (force->GetSide() != side || !force->nickName) continue;
    // A force with another nickname leaves through the last branch and keeps its hex and its
    // counters. Florence goes to 1527 on a roll of 5 or less, otherwise to 1528.
    if (*force->nickName == "Paris")
      force->SetHexNumber(2717);
    else if (*force->nickName == "Florence")
      force->SetHexNumber(DiceUtil::DX(10) <= 5 ? 1527 : 1528);
    else
      continue;
    // The counters follow the force to its new hex.
    ForceDisplayManager::Synchronize(force, true);
  }
}
