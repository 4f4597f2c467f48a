// Austerlitz, 1805: the computer opponent's city values, garrisons, strategies, choke points,
// destinations and attack thresholds.
#include <string_view>

#include "forces/LandForce.h"
#include "map/HexGrid.h"
#include "operations/LandBattle.h"
#include "scenarios/early/Austerlitz.h"
#include "scenarios/early/EarlyScenarioSupport.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/Side.h"

using namespace early_scenario;

namespace {
// Steers the computer opponent through turn counts and the control of a few cities.
// UpdateAIStrategy picks an attitude, ChokePointsHexes turns nation and turn into a list of hexes,
// and the destinations and attack thresholds read both. City values and garrison needs stand apart
// from the strategy and depend mainly on the turns left. Most methods branch on aiSide, and the
// French side gets the simpler rules: it always attacks and has no choke points.
bool ContainsHex(const std::vector<int>& hexes, int hex) {
  return hex > 0 && std::find(hexes.begin(), hexes.end(), hex) != hexes.end();
}
// Drops places that were not found as well as repeats, and keeps the order in which hexes first
// arrive.
void AddOnce(std::vector<int>& hexes, int hex) {
  if (hex > 0 && !ContainsHex(hexes, hex)) hexes.push_back(hex);
}
}  // namespace

int Austerlitz::AICityValue(int hex, SideType grabbingSide, bool siege) const {
  auto grid = GD::map();
  auto sequence = GD::GameSequence();
  if (!grid || hex <= 0) return 0;
  int turnsLeft = sequence->TurnsLeft(aiSide);
  int otherTurnsLeft = sequence->TurnsLeft(Side::Opposite(aiSide));
  bool vienna = IsPlace(hex, "Vienna");
  int value = 0;
  if (vienna) {
    // A Vienna already held is worth less than one still to be taken, and the gap grows toward the
    // end: 8 against 10 early on, 10 against 50 on the last turn. The turns are those of aiSide,
    // even when grabbingSide is the other side.
    if (grid->ControllingSide(hex) == grabbingSide)
      value = turnsLeft <= 1 ? 10 : 8;
    else
      value = turnsLeft <= 1 ? 50 : turnsLeft == 2 ? 20 : 10;
  }
  bool frenchSource = IsCitySupplySource(hex, NationType::FR);
  bool austrianSource = IsCitySupplySource(hex, NationType::AU);
  if (frenchSource || austrianSource) {
    bool own = (grabbingSide == SideType::ProFrench && frenchSource) ||
               (grabbingSide == SideType::AntiFrench && austrianSource);
    // Taking a source that is not one's own pays only while the opponent of aiSide still has turns
    // in which to miss it. One's own source needs two or more turns left and no siege. A hex that
    // serves both counts as own.
    if (!own && otherTurnsLeft > 0) value += 1;
    if (own && turnsLeft >= 2 && !siege) value += 1;
  }
  if (!siege && grid->HasBridge(hex)) value += 1;
  if (turnsLeft >= 2 && (vienna || IsPlace(hex, "Budapest"))) value += 1;
  // The total may go below zero: a siege of a city that is no source and not Budapest gives 0 - 2
  // = -2.
  if (siege && !vienna) value -= 2;
  return value;
}

tsl::ordered_map<int, int> Austerlitz::AIGarrisonNeeds() const {
  tsl::ordered_map<int, int> garrison;
  // The first need given for a city stands and a later one is ignored; unknown places are skipped.
  auto need = [&garrison](std::string_view city, int steps) {
    int hex = PlaceHex(city);
    if (hex > 0 && !garrison.contains(hex)) garrison[hex] = steps;
  };
  // The French turns are counted whichever side the computer plays.
  int turnsLeft = GD::GameSequence()->TurnsLeft(SideType::ProFrench);
  if (aiSide == SideType::ProFrench) {
    need("Vienna", 5);
    need("Budapest", 2);
    for (std::string_view city :
         {"Prague", "Leoben", "Venice", "Munich", "Ratisbon", "Strasbourg", "Ulm", "Innsbruck", "Olmutz"})
      need(city, 1);
  } else if (aiSide == SideType::AntiFrench) {
    // The Vienna garrison grows as the end nears: none asked for with four or more turns left, 2
    // steps with three, 5 with two or fewer. Leoben and Innsbruck go the other way and drop out
    // below three.
    if (turnsLeft <= 2)
      need("Vienna", 5);
    else if (turnsLeft == 3)
      need("Vienna", 2);
    need("Budapest", 2);
    need("Prague", 1);
    if (turnsLeft >= 3) need("Leoben", 1);
    need("Munich", 2);
    need("Ratisbon", 2);
    if (turnsLeft >= 3) need("Innsbruck", 2);
    for (std::string_view city : {"Ulm", "Strasbourg", "Milan", "Cologne"}) need(city, 1);
  }
  // Comes last so that the adjustment sees the full table.
  AIAdjustedGarrisonNeed(garrison);
  return garrison;
}

void Austerlitz::UpdateAIStrategy() {
  if (aiSide == SideType::ProFrench) {
    AddAIStrategy(AIStrategy::Attack);
    return;
  }
  int turn = GD::GameSequence()->AbsoluteTurn();
  // All three cities must be held; losing one turns attack into choke points during the first two
  // turns. From turn 3 the answer is defence, whoever holds them.
  bool holdsTheLine = ControllerOf("Munich") == SideType::AntiFrench &&
                      ControllerOf("Ratisbon") == SideType::AntiFrench &&
                      ControllerOf("Innsbruck") == SideType::AntiFrench;
  if (turn <= 2 && holdsTheLine)
    AddAIStrategy(AIStrategy::Attack);
  else if (turn <= 2)
    AddAIStrategy(AIStrategy::ChokePoints);
  else
    AddAIStrategy(AIStrategy::Defense);
}

std::vector<int> Austerlitz::ChokePointsHexes(NationType nationType) const {
  std::vector<int> hexes;
  if (aiSide == SideType::ProFrench) return hexes;
  int turn = GD::GameSequence()->AbsoluteTurn();
  auto add = [&hexes](std::initializer_list<int> list) {
    for (int hex : list) AddOnce(hexes, hex);
  };
  bool austria = nationType == NationType::AU;
  if (austria && turn == 1) {
    AddOnce(hexes, PlaceHex("Innsbruck"));
    add({2227, 2127, 2228, 2126, 2529, 2629, 2530});
  } else if (austria && turn == 2) {
    // This list lies apart from most of turn 1's; only 2529, 2629 and 2530 are in both.
    add({2529, 2629, 2530, 2531, 2631, 2532, 2632});
  } else if ((austria && turn >= 3) || (!austria && turn >= 4)) {
    // AU falls back on Vienna from turn 3, other nations from turn 4. On turn 3 the two therefore
    // get different lists.
    AddOnce(hexes, PlaceHex("Vienna"));
    add({2734, 2632, 2533, 2534, 2733, 2732, 2532});
  } else {
    // Serves nations other than AU up to and including turn 3.
    add({2531, 2631, 2532, 2632, 2732});
  }
  return hexes;
}

std::vector<int> Austerlitz::AIStrategicMove_DestinationHexes(const LandForce& force) const {
  std::vector<int> hexes;
  // Cities the side already controls are left out, so the list shrinks as they fall.
  if (force.GetSide() == SideType::ProFrench)
    for (std::string_view city : {"Vienna", "Munich"})
      if (ControllerOf(city) != SideType::ProFrench) AddOnce(hexes, PlaceHex(city));
  auto nation = force.MainNation();
  NationType main = nation ? nation->nationType() : NationType::Undefined;
  if (main == NationType::PR || main == NationType::RU) {
    // Choke points are added whatever the strategy, but the list is empty while the computer plays
    // the French side.
    for (int hex : ChokePointsHexes(main)) hexes.push_back(hex);
  } else if (main == NationType::AU) {
    // The three cities come ahead of the choke points. Entries are not checked for repeats here:
    // on turn 1 Innsbruck is in both groups and stands in the list twice.
    if (AIHasStrategy(AIStrategy::Attack))
      for (std::string_view city : {"Munich", "Ratisbon", "Innsbruck"}) {
        int hex = PlaceHex(city);
        if (hex > 0) hexes.push_back(hex);
      }
    for (int hex : ChokePointsHexes(NationType::AU)) hexes.push_back(hex);
  }
  return hexes;
}

double Austerlitz::AIAttackThreshold(const LandBattle& battle) const {
  double threshold = AIAttackThreshold();
  auto segment = GD::GameSequence()->CurrentSegment();
  // The adjustments below apply only to a movement segment and only when the computer is not
  // playing the French; otherwise the general threshold stands.
  if (!segment || !std::dynamic_pointer_cast<MovementSegment>(segment) || aiSide == SideType::ProFrench)
    return threshold;
  // Vienna is held and the French have no turns left. Returning at once keeps the halving for
  // Munich and Ratisbon from touching this value.
  if (ControllerOf("Vienna") == SideType::AntiFrench && GD::GameSequence()->TurnsLeft(SideType::ProFrench) == 0)
    return 9999;
  if (AIHasStrategy(AIStrategy::ChokePoints)) {
    auto chokePoints = ChokePointsHexes(NationType::AU);
    // It is enough that either end of the battle lies on a choke point. The list for AU is used
    // whatever nation is attacking.
    threshold = ContainsHex(chokePoints, battle.attackHexNumber) || ContainsHex(chokePoints, battle.defenseHexNumber)
                    ? 1.0
                    : 4.0;
  }
  // Tested after the choke points, so defence wins if both strategies are set.
  if (AIHasStrategy(AIStrategy::Defense)) threshold = 2.0;
  int defended = battle.defenseHexNumber;
  bool munich = IsPlace(defended, "Munich"), ratisbon = IsPlace(defended, "Ratisbon");
  if (munich || ratisbon) {
    // Under defence an attack on Munich needs 1.0 instead of 2.0, and 0.5 if Ratisbon is already
    // held. Under choke points, away from the listed hexes, 4.0 becomes 2.0 and then 1.0.
    threshold /= 2;
    if ((munich && ControllerOf("Ratisbon") == SideType::AntiFrench) ||
        (ratisbon && ControllerOf("Munich") == SideType::AntiFrench))
      threshold /= 2;
  }
  return threshold;
}
