// The computer opponent of 1814: what each city is worth to it, its defensive zones with the ring
// of Paris, its garrisons, strategy, attack limits, destinations, strongholds and its advance after
// combat.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "ai/AIMoveManager.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "map/HexGrid.h"
#include "operations/LandBattle.h"
#include "scenario/Hedgehog.h"
#include "scenarios/early/EarlyScenarioSupport.h"
#include "scenarios/later/LateFrenchDefence.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "scenarios/later/NapoleonAtBay.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/Side.h"
#include "units/LandUnit.h"
#include "units/Leader.h"

namespace {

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

using Place = std::variant<int, std::string_view>;

// The hex is one of the places, named or numbered; a name the map lacks is none.
bool IsOneOf(int hex, const std::vector<Place>& places) {
  for (const Place& place : places) {
    const int at =
        std::holds_alternative<int>(place) ? std::get<int>(place) : PlaceHex(std::get<std::string_view>(place));
    // The lower bound matters when the hex asked about is itself invalid: without it, a place name
    // that finds no hex could match a hex number below 1.
    if (at >= 1 && at == hex) return true;
  }
  return false;
}

// The bonuses of a hex the coalition does not hold, each counted up to its last turn. Asked for
// every city the computer weighs, so the places are matched where they stand, not listed.
int HeldOnBonus(int hex, int turn) {
  // One row ties a set of places to the last turn on which they still earn the bonus. The names
  // are views of string literals, so the static table can keep them for the whole run.
  struct Bonus {
    std::vector<Place> places;
    int lastTurn;
  };
  static const Bonus bonuses[] = {
      {{"Bayonne"}, 3},
      {{"Toulouse", "Bordeaux", "Lyon"}, 3},
      {{"Tours", "Nevers"}, 4},
      {{2717, "Amiens"}, 4},
      {{"Brussels", "Namur"}, 3},
      {{3219, "Antwerp", "Liege", "Namur"}, 2},
      {{2617, 2518}, 4},
      {{"Rheims", 2618, 2519}, 3},
      {{"Verdun"}, 2},
      {{"Mainz", "Strasbourg"}, 1},
  };
  int value = 0;
  // Rows add up instead of stopping at the first match. Namur stands in two of them, so it earns 4
  // on turns 1 and 2, 2 on turn 3 and nothing from the table after that.
  for (const Bonus& bonus : bonuses)
    if (turn <= bonus.lastTurn && IsOneOf(hex, bonus.places)) value += 2;
  // This point has no last turn, unlike the rows of the table.
  if (IsPlace(hex, "Amsterdam")) value += 1;
  return value;
}

bool HoldsUnit(const LandForce& force, NationType nation, LandUnitType type) {
  for (const auto& unit : force.GetLandUnits())
    if (unit->nationType() == nation && unit->type() == type) return true;
  return false;
}

// The hex of the force that holds the leader, or -1 while the leader stands in none.
int LeaderForceHex(LeaderName name) {
  // Three cases end in -1: no such leader, a leader in no force, and a force whose hex number is
  // below 1. Callers therefore need a single test, hex >= 1.
  auto leader = GD::FindLeader(name);
  auto force = leader ? leader->FindForce() : nullptr;
  return force && force->hexNumber() >= 1 ? force->hexNumber() : -1;
}

}  // namespace

// One of the four outer cities in coalition hands is enough. The costlier question, whether the
// coalition may grab Paris itself, is put only when all four still hold out.
bool NapoleonAtBay::IsParisEndangered() const {
  for (std::string_view place : {"Rheims", "Amiens", "Tours", "Nevers"})
    if (HeldBy(place, AFR)) return true;
  return MaySideGrabObjective(AFR, "Paris", 1);
}

// The worth is a sum of small bonuses on top of what ParisValue gives, so the order of most steps
// does not matter. Without a map, or for a hex below 1, it is 0. The grabbing side may differ from
// the computer's side, which is why both sides' remaining turns are read.
int NapoleonAtBay::AICityValue(int hex, SideType grabbingSide, bool siege) const {
  auto grid = GD::map();
  if (!grid || hex < 1) return 0;
  const SideType computer = GD::AISide();
  const int turnsLeft = TurnsLeft(computer);
  const int otherTurnsLeft = TurnsLeft(Side::Opposite(computer));
  const int turn = Turn();
  const bool paris = IsPlace(hex, "Paris");
  int value = late_french_defence::ParisValue(hex, grabbingSide, turnsLeft);
  const bool french = IsCitySupplySource(hex, NationType::FR);
  bool allied = false;
  for (NationType nation : {NationType::AU, NationType::PR, NationType::RU, EN})
    allied = allied || IsCitySupplySource(hex, nation);
  // The branches exclude each other. A side grabbing one of its own supply cities gains 1 only
  // with more than one turn left and no siege, and when that fails it does not drop to the last
  // branch. The last branch covers a grab of the other side's supply city, which counts 1 while
  // the opponent still has turns to play.
  if (french || allied) {
    if (grabbingSide == PFR && french) {
      if (turnsLeft > 1 && !siege) value += 1;
    } else if (allied && grabbingSide == AFR) {
      if (turnsLeft > 1 && !siege) value += 1;
    } else if (otherTurnsLeft > 0) {
      value += 1;
    }
  }
  if (!siege && grid->HasBridge(hex)) value += 1;
  if (turnsLeft > 1 && IsAnyPlace(hex, {"Lyon", "Paris", "Barcelona", "Munich", "San Sebastian", "Munster", "Trieste"}))
    value += 1;
  if ((IsPlace(hex, "Amsterdam") && !HasEvent(AMSTERDAM)) || (IsPlace(hex, "Antwerp") && !HasEvent(ANTWERP)) ||
      (IsPlace(hex, "Brussels") && !HasEvent(BRUSSELS)))
    value += 2;
  if (grid->HexHasTerrain(hex, TerrainType::Port)) value += 1;
  // A siege costs 2 points everywhere but at Paris, so the capital keeps its full worth even when
  // it must be besieged.
  if (siege && !paris) value -= 2;
  if (turn == 1 && (hex == 3320 || hex == 3219)) value += 1;
  // The hexes next to Paris, not Paris itself, gain 2. The French computer counts them from turn 5
  // on, the coalition computer up to turn 5, so both do on turn 5.
  if (grid->AirDistance(hex, PARIS_HEX) == 1 && ((computer == PFR && turn >= 5) || (computer == AFR && turn <= 5)))
    value += 2;
  // The mountain hexes are worth more only while all three cities behind them are French; the loss
  // of one removes the bonus.
  if (turn <= 3 && late_french_defence::IsFrenchPyrenees(hex) && HeldBy("Bayonne", PFR) && HeldBy("Bordeaux", PFR) &&
      HeldBy("Toulouse", PFR))
    value += 2;
  // The table of early bonuses is kept for hexes the coalition does not control. French-held
  // Brussels on turn 2, with its event not yet recorded, gains 2 from the event line above and 2
  // more from the table.
  if (grid->ControllingSide(hex) == AFR) return value;
  return value + HeldOnBonus(hex, turn);
}

// Zones build on the ring of Paris. Turn 1 adds one zone in the north, turn 2 adds two and then
// runs on into the Amiens and Rheims zones, turns 3 and 4 add just those last two, and from turn 5
// the ring stands by itself.
std::vector<std::shared_ptr<Hedgehog>> NapoleonAtBay::Hedgehogs() const {
  const int turn = Turn();
  bool parisAlone = false;
  // The danger test runs only for a French computer that still holds Paris; in other cases the
  // ring is built as if there were no threat.
  const bool endangered = GD::AISide() == PFR && HeldBy("Paris", PFR) && IsParisEndangered();
  auto zones = late_french_defence::ParisRing(late_french_defence::NAPOLEONATBAY, endangered, parisAlone);
  // This flag starts false and is handed to ParisRing above, so it can be read only after that
  // call. When set, no further zone may draw troops away from the capital.
  if (parisAlone) return zones;
  if (turn == 1) {
    AddZone(zones, Hexes({3219, 3220, "Liege"}));
    return zones;
  }
  if (turn >= 5 || turn < 1) return zones;
  if (turn == 2) {
    // Coalition combat steps on 3219 decide the northern line: with none there the zone includes
    // that hex, otherwise it is Antwerp, Brussels and Namur.
    if (Hedgehog::CombatStepsOnHex(3219, AFR) == 0)
      AddZone(zones, Hexes({3219, "Liege", "Namur"}));
    else
      AddZone(zones, Hexes({"Antwerp", "Brussels", "Namur"}));
    AddZone(zones, Hexes({2619, 2710, "Verdun"}));
  }
  // This zone needs both cities in French hands; losing either one moves it to four numbered
  // hexes. The Rheims zone below asks about Rheims alone, so the two can change at different
  // times.
  if (HeldBy("Amiens", PFR) && HeldBy("Rheims", PFR))
    AddZone(zones, Hexes({"Amiens", "Rheims", 2717, 2817}));
  else
    AddZone(zones, {2615, 2616, 2617, 2717});
  if (HeldBy("Rheims", PFR))
    AddZone(zones, {2519, 2618, 2518});
  else
    AddZone(zones, {2517, 2518});
  return zones;
}

// Needs are combat steps per hex, gathered for the computer's side alone. If the computer plays
// neither side, the map reaches the final adjustment empty.
tsl::ordered_map<int, int> NapoleonAtBay::AIGarrisonNeeds() const {
  tsl::ordered_map<int, int> needs;
  const SideType computer = GD::AISide();
  if (computer == PFR) {
    // The end of the game is tested first, so with two turns left Paris asks for 10 steps and not
    // 5. Before turn 3, with three or more turns left, no need is set for Paris here.
    if (TurnsLeft(PFR) < 3)
      SetNeed(needs, "Paris", 10);
    else if (Turn() >= 3)
      SetNeed(needs, "Paris", 5);
    for (const auto& [place, steps] : std::initializer_list<std::pair<std::string_view, int>>{{"Lyon", 1},
                                                                                              {"Verdun", 1},
                                                                                              {"Rheims", 2},
                                                                                              {"Tours", 1},
                                                                                              {"Nevers", 1},
                                                                                              {"Amiens", 2},
                                                                                              {"Namur", 1},
                                                                                              {"Toulouse", 1},
                                                                                              {"Bordeaux", 1},
                                                                                              {"Bayonne", 1}})
      SetNeed(needs, place, steps);
  } else if (computer == AFR) {
    SetNeed(needs, "Munster", 1);
    SetNeed(needs, "Zurich", 2);
    SetNeed(needs, "Munich", HeldBy("Innsbruck", PFR) || HeldBy("Ulm", PFR) ? 5 : 1);
    SetNeed(needs, "Antwerp", 1);
    SetNeed(needs, "Amsterdam", 1);
    if (HeldBy("Amsterdam", PFR)) SetNeed(needs, "Bremen", 1);
    SetNeed(needs, "Innsbruck", 2);
    SetNeed(needs, "Ulm", 2);
    // The remaining French cities get one step each. The contains test keeps this loop from
    // overwriting a need already set above for a hex that is also in the list.
    if (auto france = GD::GetNation(NationType::FR))
      for (int hex : france->CityHexes())
        if (!needs.contains(hex)) needs[hex] = 1;
    SetNeed(needs, "Lyon", 2);
    SetNeed(needs, "Paris", 10);
  }
  AIAdjustedGarrisonNeed(needs);
  return needs;
}

void NapoleonAtBay::UpdateAIStrategy() {
  AddAIStrategy(GD::AISide() == PFR ? AIStrategy::Defense : AIStrategy::Attack);
}

double NapoleonAtBay::AILossValue(const LandUnit& unit, bool useMorale) const {
  return unit.type() == LandUnitType::P ? 0.1 : HistoricalScenario::AILossValue(unit, useMorale);
}

int NapoleonAtBay::MaxLandAttacks() const { return GD::AISide() == AFR ? 12 : HistoricalScenario::MaxLandAttacks(); }

// An empty result from the bold threshold falls back to the general one. The argument of value_or
// is evaluated in either case, so the general threshold is computed each time.
double NapoleonAtBay::AIAttackThreshold(const LandBattle& battle) const {
  return late_french_defence::BoldAttackThreshold(*this, battle)
      .value_or(HistoricalScenario::AIAttackThreshold(battle));
}

double NapoleonAtBay::AILeaderMoveMinorScore(const Leader& leader, int hex) const {
  // England's generals are wanted at sea, not in the Catalan garrison.
  return Nation::SameColor(leader.Color(), early_scenario::NationColor(EN)) && IsPlace(hex, "Barcelona") ? -100 : 0;
}

std::vector<int> NapoleonAtBay::AIStrategicMove_DestinationHexes(const LandForce& force) const {
  // An objective overrides all that follows. The scripted moves set it, for instance to Paris
  // during the fall-back, and it then becomes the force's sole destination.
  if (force.objectiveHex >= 1) return {force.objectiveHex};
  const int turn = Turn();
  if (force.GetSide() == PFR) {
    std::vector<int> hexes = Hexes({"Brussels", "Verdun"});
    auto italy = GD::GetNation(NationType::It);
    if (italy && italy->TerritoryContains(force.hexNumber())) {
      // A force on Italian soil gets one more goal that shifts westward with time: Milan on turn
      // 1, Lyon on turns 2 to 4, Paris from turn 5.
      std::string_view city = turn <= 1 ? "Milan" : turn <= 4 ? "Lyon" : "Paris";
      if (int hex = PlaceHex(city); hex >= 1) hexes.push_back(hex);
    }
    for (int hex : Hedgehog::AllHexes(AIMoveManager::Hedgehogs())) hexes.push_back(hex);
    return hexes;
  }
  if (force.GetSide() != AFR) return {};
  // Such a force follows its leader and gets that one hex as its goal. If the leader stands in no
  // force, the code goes on to the Spanish test and then to the general list.
  if (HoldsUnit(force, EN, LandUnitType::C))
    if (int hex = LeaderForceHex(LeaderName::Lambda_Pt); hex >= 1) return {hex};
  if (HoldsUnit(force, NationType::SP, LandUnitType::C))
    if (int hex = LeaderForceHex(LeaderName::Cuesta); hex >= 1) return {hex};
  std::vector<int> hexes = Hexes({"Lyon", "Munich", "Munster", "Barcelona", "San Sebastian", "Antwerp"});
  std::erase_if(hexes, [](int hex) { return HeldBy(hex, AFR); });
  // Paris is added after the coalition's own cities have been struck out, so it stays a goal even
  // when the coalition already holds it.
  if (int paris = PlaceHex("Paris"); paris >= 1) hexes.push_back(paris);
  return hexes;
}

// Named cities, zone hexes and mountain hexes are simply joined, and repeats are not removed.
std::vector<int> NapoleonAtBay::StrongholdHexes() const {
  std::vector<int> hexes = Hexes({"Toulouse", "Amsterdam", "Bayonne", "Rheims", "Lyon", "Paris"});
  for (int hex : Hedgehog::AllHexes(AIMoveManager::Hedgehogs())) hexes.push_back(hex);
  for (int hex : late_french_defence::FrenchPyrenees()) hexes.push_back(hex);
  return hexes;
}

void NapoleonAtBay::AIAdvanceAfterCombat(const LandBattle* battle) {
  late_french_defence::StrongholdAdvance(*this, battle, StrongholdHexes());
}
