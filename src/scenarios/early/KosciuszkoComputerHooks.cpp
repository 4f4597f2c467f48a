// The computer opponent's answers for the Polish war of 1792: city values, garrisons, zones, production,
// mobilisation, destinations and the placement of partisans.
#include "scenarios/early/KosciuszkoComputerHooks.h"

#include <algorithm>
#include <limits>

#include "ai/AISupplyManager.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "forces/MoveManager.h"
#include "infra/Constants.h"
#include "infra/DiceUtil.h"
#include "infra/ListExtensions.h"
#include "infra/LogUtil.h"
#include "map/HexGrid.h"
#include "scenario/Hedgehog.h"
#include "scenario/MapLocation.h"
#include "scenario/Reinforcement.h"
#include "scenario/Scenario.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/Side.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

namespace {

using C = Constants;
constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;

// Without a loaded map, as with a name the map does not know, the answer is -1. Contains and
// Controls reject negative hexes, so such a city matches nothing and belongs to nobody.
int HexOf(std::string_view name) {
  auto grid = GD::map();
  return grid ? grid->GetHexFromName(name) : -1;
}

bool Controls(SideType side, int hex) {
  auto grid = GD::map();
  return grid && hex >= 0 && grid->ControllingSide(hex) == side;
}

bool Contains(const std::vector<int>& hexes, int hex) {
  return hex >= 0 && std::find(hexes.begin(), hexes.end(), hex) != hexes.end();
}

int TurnsLeft(SideType side) {
  auto sequence = GD::GameSequence();
  return sequence ? sequence->TurnsLeft(side) : 0;
}

// The anti-French forces in play, with their hexes, read once per placement question.
struct EnemyForce {
  int hex;
  int steps;
};

std::vector<EnemyForce> AntiFrenchForces() {
  std::vector<EnemyForce> forces;
  for (const auto& [number, force] : GD::RegisteredForces())
    if (force && force->Count() > 0 && force->side() == AFR && force->hexNumber() >= 0)
      forces.push_back({force->hexNumber(), force->NonDestroyedCombatSteps()});
  return forces;
}

// Higher is better. An enemy-held city gives 3 if it is an alliance city of either side, otherwise
// 1. With no enemy steps within two hexes, the distance to the nearest enemy is taken off:
// enemy-held Kiev with the nearest force 5 hexes away scores 3 - 5 = -2. With enemies close by,
// the surrounding hexes and the value of a depot here add to the score instead.
int PartisanScore(int hex, const HexGrid& grid, const std::vector<EnemyForce>& enemies) {
  int score = 0;
  if (grid.HasCity(hex) && grid.ControllingSide(hex) == AFR) {
    bool allianceCity = Contains(KosciuszkoComputerHooks::AllianceCityHexes(PFR), hex) ||
                        Contains(KosciuszkoComputerHooks::AllianceCityHexes(AFR), hex);
    score = allianceCity ? 3 : 1;
  }
  int nearSteps = 0;
  for (const auto& enemy : enemies)
    if (grid.AirDistance(enemy.hex, hex) < 3) nearSteps += enemy.steps;
  if (nearSteps == 0) {
    // The 9999 remains when no enemy has any steps. A hex worth 0 then scores -9999, which does
    // not beat the starting best in DefaultReinforcementLocation, so such a hex cannot be chosen
    // there.
    int nearest = 9999;
    for (const auto& enemy : enemies)
      if (enemy.steps > 0) nearest = std::min(nearest, grid.AirDistance(enemy.hex, hex));
    return score - nearest;
  }
  bool loneStepAround = false;
  // Each surrounding hex adds 2 while it holds at most one enemy force, empty ones included. Two
  // or three forces still add 2 if the scored hex has no city; four or more add nothing. Ten
  // surrounding hexes, one of them with two forces, give 18 to a city hex and 20 to open country.
  for (int around : grid.LandHexesWithinRange(1, 2, hex)) {
    int forces = 0, steps = 0;
    for (const auto& enemy : enemies)
      if (enemy.hex == around) {
        ++forces;
        steps += enemy.steps;
      }
    if (forces < 2)
      score += 2;
    else if (forces <= 3 && !grid.HasCity(hex))
      score += 2;
    loneStepAround = loneStepAround || (forces > 0 && steps == 1);
  }
  if (!loneStepAround) return score;
  // The snapshot in enemies has no colours, so the forces within two hexes are gathered again from
  // the registry to learn their main colours.
  LandForceGroup near;
  for (const auto& [number, force] : GD::RegisteredForces())
    if (force && force->Count() > 0 && force->side() == AFR && grid.AirDistance(force->hexNumber(), hex) < 3)
      near.Add(force);
  // The bonus is added once for each main colour nearby: a depot value of 21 gives 3, 20 gives 2,
  // 10 gives 1 and 5 gives nothing.
  for (const auto& color : near.MainColors()) {
    int value = AISupplyManager::SupplyDepotValue(hex, Nation::MajorNationTypeFromColor(color));
    if (value > 20)
      score += 3;
    else if (value > 10)
      score += 2;
    else if (value >= 6)
      score += 1;
  }
  return score;
}

}  // namespace

std::vector<int> KosciuszkoComputerHooks::AllianceCityHexes(SideType side) {
  std::vector<std::string_view> names;
  if (side == PFR)
    names = {C::City_Riga, C::City_Smolensk, C::City_Kiev};
  else
    names = {C::City_Posen, C::City_Grodno, C::City_Minsk, C::City_BrestLitovsk, C::City_Cracow};
  std::vector<int> hexes;
  for (std::string_view name : names) hexes.push_back(HexOf(name));
  return hexes;
}

int KosciuszkoComputerHooks::AISupplyDepotSize(SideType side) { return side == AFR ? DiceUtil::DX(2) : 1; }

int KosciuszkoComputerHooks::AICityValue(int hex) {
  // This has to come before the comparison with warsaw, which is itself -1 if the map does not
  // know the city.
  if (hex < 0) return 0;
  int warsaw = HexOf(C::City_Warsaw);
  std::vector<int> polish = AllianceCityHexes(AFR);
  int value = 0;
  if (hex == warsaw)
    value = 5;
  else
    value = (Contains(polish, hex) ? 3 : 0) + (Contains(AllianceCityHexes(PFR), hex) ? 2 : 0);
  if (value == 0) return 0;
  // Warsaw is not among these cities and is checked on its own. If Warsaw and two others have
  // fallen, a Cracow still in ProFrench hands is worth 10 * 3 = 30. If Warsaw stands and three
  // others have fallen, Warsaw is worth 10 * 5 = 50.
  int lost = int(std::count_if(polish.begin(), polish.end(), [](int city) { return Controls(AFR, city); }));
  bool warsawLost = Controls(AFR, warsaw);
  // The last Polish cities, or Warsaw itself once most of them are gone, decide the game.
  if (Controls(PFR, hex) &&
      ((warsawLost && lost == 2 && Contains(polish, hex)) || (!warsawLost && lost > 2 && hex == warsaw)))
    return 10 * value;
  // Reached when the tenfold case does not apply, so the factors do not multiply each other. Riga,
  // with a base of 2, counts 2 early on, 4 with two turns left and 10 with fewer.
  int turns = TurnsLeft(GD::AISide());
  if (turns < 2) return 5 * value;
  if (turns == 2) return 2 * value;
  return value;
}

tsl::ordered_map<int, int> KosciuszkoComputerHooks::AIGarrisonNeeds(const Scenario& scenario) {
  struct Need {
    std::string_view city;
    int need;  // -1: no entry unless endangered
    int endangered;
  };
  static const Need proFrench[] = {{C::City_Minsk, 1, 1},  {C::City_Cracow, 1, 4},   {C::City_BrestLitovsk, 1, 4},
                                   {C::City_Grodno, 1, 4}, {C::City_Posen, -1, 2},   {C::City_Kiev, 1, 1},
                                   {C::City_Riga, 1, 1},   {C::City_Smolensk, 1, 1}, {C::City_Vilna, 3, 3},
                                   {C::City_Warsaw, 1, 8}};
  static const Need antiFrench[] = {{C::City_Kiev, -1, 2},  {C::City_Riga, -1, 2},  {C::City_Smolensk, -1, 2},
                                    {C::City_Minsk, -1, 2}, {C::City_Vilna, 1, 1},  {C::City_BrestLitovsk, 2, 2},
                                    {C::City_Grodno, 2, 2}, {C::City_Warsaw, 2, 5}, {C::City_Cracow, 2, 2},
                                    {C::City_Posen, 2, 2}};
  tsl::ordered_map<int, int> needs;
  SideType side = GD::AISide();
  if (side == PFR || side == AFR) {
    for (const Need& row : side == PFR ? std::vector<Need>(std::begin(proFrench), std::end(proFrench))
                                       : std::vector<Need>(std::begin(antiFrench), std::end(antiFrench))) {
      int hex = HexOf(row.city);
      if (hex < 0) continue;
      // IsCityEndangered is false for a city the computer does not hold, so such a city gets its
      // ordinary need. For a ProFrench computer Cracow asks for 1 and, once endangered, 4; Posen
      // has no entry until it is endangered, then asks for 2.
      int need = IsCityEndangered(scenario, row.city) ? row.endangered : row.need;
      if (need >= 0) needs[hex] = need;
    }
  }
  scenario.AIAdjustedGarrisonNeed(needs);
  return needs;
}

std::vector<std::shared_ptr<Hedgehog>> KosciuszkoComputerHooks::Hedgehogs(const Scenario& scenario) {
  std::vector<std::shared_ptr<Hedgehog>> zones;
  if (GD::AISide() != PFR) return zones;
  struct Zone {
    std::string_view city;
    std::vector<int> hexes;  // empty: the city's own hex and the one given
    int other;
  };
  const Zone table[] = {{C::City_Vilna, {}, 3643},
                        {C::City_BrestLitovsk, {}, 3241},
                        {C::City_Grodno, {}, 3542},
                        {C::City_Cracow, {}, 3037},
                        {C::City_Warsaw, {3236, 3237}, 0}};
  for (const Zone& zone : table) {
    // An endangered city is one the computer holds, which implies a valid hex. Past this test
    // HexOf cannot put a -1 into a zone.
    if (!IsCityEndangered(scenario, zone.city)) continue;
    zones.push_back(
        std::make_shared<Hedgehog>(zone.hexes.empty() ? std::vector<int>{HexOf(zone.city), zone.other} : zone.hexes));
  }
  return zones;
}

void KosciuszkoComputerHooks::AIMobilize() {
  SideType side = GD::AISide();
  if (side == AFR) return;
  LogUtil::LogMessage("AI Mobilize");
  auto inPlay = GD::GetForces(false);
  for (const auto& force : inPlay.ToList()) {
    if (!force || force->side() != side || !force->HasLeader()) continue;
    int mobilized = 0;
    for (const auto& leader : force->Leaders()) {
      if (leader->PrintedLeaderShip() > 0 || !force->MayMobilize()) continue;
      // Steps are read again for each leader, since an earlier call may have brought a new force
      // onto the hex. With 4 steps and nothing tried yet, a 5 or more passes. The count rises with
      // each call to Mobilize, which in the Polish war still makes its own six-sided roll and may
      // yield no unit.
      int steps = GD::LocatedForcesFromSideAtHexNumber(side, force->hexNumber()).CombatSteps(false);
      if (DiceUtil::D10() > mobilized + steps) {
        force->Mobilize();
        ++mobilized;
      }
    }
  }
}

double KosciuszkoComputerHooks::AILeaderMoveMinorScore(const Leader& leader, int hex) {
  auto grid = GD::map();
  auto poland = GD::GetNation(NationType::Po);
  if (leader.nationType() != NationType::Po || !grid || hex < 0 || !grid->HasCity(hex) || !poland) return 0;
  return poland->TerritoryContains(hex) ? 1 : 0;
}

bool KosciuszkoComputerHooks::AILeaderMoveUseReinforcement(int arrivalHex) {
  SideType side = GD::AISide();
  if (side == PFR) return true;
  // One is taken off the turns left before the limits below apply. With 5 left Moscow, Kiev, Riga
  // and Smolensk are all refused; with 4 Moscow and Kiev open, with 3 Riga and with 2 Smolensk.
  int turns = TurnsLeft(side) - 1;
  if (arrivalHex < 0) return true;
  // Russian leaders stay away from the rear cities until the end draws near.
  if (arrivalHex == HexOf(C::City_StPetersburg)) return false;
  if ((arrivalHex == HexOf(C::City_Moscow) || arrivalHex == HexOf(C::City_Kiev)) && turns >= 4) return false;
  if (arrivalHex == HexOf(C::City_Riga) && turns >= 3) return false;
  if (arrivalHex == HexOf(C::City_Smolensk) && turns >= 2) return false;
  return true;
}

std::vector<int> KosciuszkoComputerHooks::AIStrategicMove_DestinationHexes(const Scenario& scenario,
                                                                           const LandForce& force) {
  if (force.objectiveHex >= 1) return {force.objectiveHex};
  SideType side = force.side();
  std::vector<std::string_view> names;
  if (side == PFR) {
    names = {C::City_Smolensk, C::City_Riga, C::City_Grodno, C::City_Minsk, C::City_Kiev};
  } else if (side == AFR) {
    int at = force.hexNumber();
    // A force at Moscow or St. Petersburg is given one forward city instead of the whole list.
    // Once its side controls that city, the filter below drops it and the result is empty.
    if (at >= 0 && at == HexOf(C::City_Moscow))
      names = {C::City_Smolensk};
    else if (at >= 0 && at == HexOf(C::City_StPetersburg))
      names = {C::City_Riga};
    else
      names = {C::City_Smolensk, C::City_Riga,   C::City_Minsk,        C::City_Vilna,
               C::City_Warsaw,   C::City_Grodno, C::City_BrestLitovsk, C::City_Cracow};
  } else {
    return {};
  }
  std::vector<int> hexes;
  for (std::string_view name : names) {
    int hex = HexOf(name);
    if (hex >= 0 && !Controls(side, hex)) hexes.push_back(hex);
  }
  if (side == PFR) {
    // The zones the computer holds: its cache when it has loaded them, else the scenario's answer.
    auto zones = scenario.hedgehogCache ? *scenario.hedgehogCache : scenario.Hedgehogs();
    // Zone hexes are added without the control test, so a held city that the loop above dropped
    // can return as a destination while it is endangered.
    for (int hex : Hedgehog::AllHexes(zones)) hexes.push_back(hex);
  }
  return hexes;
}

int KosciuszkoComputerHooks::AIProductionPoints(SideType side) {
  auto sequence = GD::GameSequence();
  if (sequence && sequence->year == 1792 && sequence->month < 6) return 0;
  return side == PFR ? 2 : 4;
}

int KosciuszkoComputerHooks::AIPreferredProductionCity(SideType side) {
  std::vector<std::string_view> names;
  if (side == AFR)
    names = {C::City_Smolensk, C::City_Riga, C::City_Kiev, C::City_Moscow, C::City_StPetersburg};
  else if (side == PFR)
    names = {C::City_Warsaw, C::City_Cracow};
  // The order of the names is the order of preference: Riga is used while Smolensk is out of
  // AntiFrench hands. A side other than the two has no names and gets -1.
  for (std::string_view name : names) {
    int hex = HexOf(name);
    if (Controls(side, hex)) return hex;
  }
  return -1;
}

std::vector<std::shared_ptr<Reinforcement>> KosciuszkoComputerHooks::AIGenerateProduction() {
  SideType side = GD::AISide();
  int city = AIPreferredProductionCity(side);
  auto sequence = GD::GameSequence();
  if (city <= 0 || !sequence) return {};
  int budget = AIProductionPoints(side);
  LandUnitGroup candidates;
  if (auto pool = GD::LandForcePoolUncloned())
    for (const auto& unit : *pool)
      if (unit && unit->GetSide() == side) candidates.Add(unit);
  auto produced = std::make_shared<LandUnitGroup>();
  // Each drawn unit leaves the candidates whether it was bought or not, which ends the loop and
  // lets cheaper units follow one that was too dear. With 4 points and costs of 3, 2 and 1 drawn
  // in that order, the first and last are bought. With no points, as in May 1792, the stack goes
  // out empty.
  while (budget > 0 && candidates.Count() > 0) {
    auto unit = candidates.GetRandomUnit();
    double cost = unit->ProductionCost();
    if (cost <= budget) {
      // A read pool holds one object for each run of alike units: the produced unit is a copy.
      produced->Add(unit->Clone());
      GD::RemoveFromForcePool(unit);
      budget -= int(cost);
    }
    candidates.RemoveUnit(unit, false);
  }
  return {Reinforcement::Schedule(sequence->year, sequence->month, {produced},
                                  std::make_shared<MapLocationHexes>(std::vector<int>{city}),
                                  ReinforcementType::Replacement)};
}

std::map<std::pair<int, NationType>, int> KosciuszkoComputerHooks::AIPotentialSPFromProduction() {
  SideType side = GD::AISide();
  int city = AIPreferredProductionCity(side);
  if (city < 0) return {};
  return {{{city, side == AFR ? NationType::RU : NationType::Po}, AIProductionPoints(side)}};
}

int KosciuszkoComputerHooks::PartisanScore(int hex) {
  auto grid = GD::map();
  // The :: is needed: inside the class the plain name finds the one-argument member, which hides
  // the function above.
  return grid ? ::PartisanScore(hex, *grid, AntiFrenchForces()) : 0;
}

int KosciuszkoComputerHooks::DefaultReinforcementLocation(const Scenario& scenario,
                                                          const Reinforcement& reinforcement) {
  auto grid = GD::map();
  bool partisans = !reinforcement.stacks.empty() && reinforcement.stacks.front() &&
                   std::any_of(reinforcement.stacks.front()->begin(), reinforcement.stacks.front()->end(),
                               [](const auto& unit) { return unit && unit->type() == LandUnitType::P; });
  // The call names Scenario:: explicitly to get the base version. A plain virtual call on a
  // Kosciuszko would forward straight back here and recurse without end. The same holds for the
  // fallback at the end.
  if (!grid || !reinforcement.locations || GD::AISide() != PFR || reinforcement.side != PFR || !partisans)
    return scenario.Scenario::DefaultReinforcementLocation(reinforcement);
  auto hexes = reinforcement.locations->Hexes(reinforcement.side, reinforcement.GetYearMonth());
  // The comparison below keeps the first of equal scores, so shuffling the hexes makes the choice
  // among ties random.
  ListExtensions::Shuffle(hexes);
  auto enemies = AntiFrenchForces();
  int best = -9999, bestHex = -1;
  for (int hex : hexes) {
    int score = ::PartisanScore(hex, *grid, enemies);
    if (score > best) {
      best = score;
      bestHex = hex;
    }
  }
  return bestHex >= 0 ? bestHex : scenario.Scenario::DefaultReinforcementLocation(reinforcement);
}

bool KosciuszkoComputerHooks::IsCityEndangered(const Scenario& scenario, std::string_view cityName) {
  SideType side = GD::AISide();
  int hex = HexOf(cityName);
  if (!Controls(side, hex)) return false;
  return scenario.MaySideGrabObjective(Side::Opposite(side), cityName, 2);
}

std::shared_ptr<LandForce> KosciuszkoComputerHooks::ForceAt(int hex) {
  if (hex < 0) return nullptr;
  auto inPlay = GD::GetForces(false);
  for (const auto& force : inPlay.ToList())
    if (force && force->hexNumber() == hex) return force;
  return nullptr;
}

std::shared_ptr<LandForce> KosciuszkoComputerHooks::ForceAt(std::string_view cityName) {
  return ForceAt(HexOf(cityName));
}

void KosciuszkoComputerHooks::DetachOneLike(LandForce& force, NationType nationType, LandUnitType unitType) {
  auto like = LandUnit::BuildLandUnit(nationType, unitType);
  // like is a sample unit, not one of the force's own, so the force must be asked whether it holds
  // a similar one before the sample can stand for it in DetachSubForce.
  if (!force.landUnits() || force.landUnits()->NbSimilarUnitsContained(like) == 0) return;
  force.DetachSubForce(std::make_shared<LandUnitGroup>(std::vector<LandUnitPtr>{like}));
}

void KosciuszkoComputerHooks::MoveTo(const std::shared_ptr<LandForce>& force, int hex) {
  if (force && hex >= 0) MoveManager::MoveOnMapByAI(force, hex, true);
}

void KosciuszkoComputerHooks::MoveTo(const std::shared_ptr<LandForce>& force, std::string_view cityName) {
  MoveTo(force, HexOf(cityName));
}

void KosciuszkoComputerHooks::ScriptedOpening(bool minskMarches) {
  auto sequence = GD::GameSequence();
  if (!sequence) return;
  int turn = sequence->AbsoluteTurn();
  SideType side = GD::AISide();
  auto mobilize = [](const std::shared_ptr<LandForce>& force) {
    if (force) force->Mobilize();
  };
  if (side == PFR && turn == 1) {
    auto minsk = ForceAt(C::City_Minsk);
    // With no force at Minsk the whole Polish opening for this turn is dropped, including the
    // steps for the other cities, whatever minskMarches says.
    if (!minsk) return;
    if (minskMarches) {
      if (DiceUtil::D100() > 25) {
        MoveTo(minsk, C::City_Vilna);
        minsk->EndMove(true);
      } else {
        minsk->Mobilize();
      }
    }
    mobilize(ForceAt(C::City_Grodno));
    // Brest-Litovsk mobilises before the Warsaw force marches there. ForceAt returns the first
    // force on a hex, so after the march it could pick the newcomer instead.
    mobilize(ForceAt(C::City_BrestLitovsk));
    if (auto cracow = ForceAt(C::City_Cracow)) {
      DetachOneLike(*cracow, NationType::Po, LandUnitType::C);
      cracow->Mobilize();
    }
    MoveTo(ForceAt(C::City_Warsaw), C::City_BrestLitovsk);
    MoveTo(ForceAt(C::City_Pinsk), 3342);
    MoveTo(ForceAt(C::City_Posen), 3336);
  } else if (side == AFR && turn == 1) {
    if (auto pskov = ForceAt(C::City_Pskov)) {
      // The C unit is detached before the march, so that it stays at Pskov in a force of its own
      // while the rest goes to Riga.
      DetachOneLike(*pskov, NationType::RU, LandUnitType::C);
      MoveTo(pskov, C::City_Riga);
      pskov->EndMove(false);
    }
    if (auto moscow = ForceAt(C::City_Moscow)) moscow->EndMove(false);
  } else if (side == PFR && turn == 2) {
    if (auto vilna = ForceAt(C::City_Vilna)) {
      vilna->Mobilize();
      vilna->EndMove(false);
    }
  }
}
