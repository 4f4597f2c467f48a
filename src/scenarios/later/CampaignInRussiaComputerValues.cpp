// The 1812 computer opponent's judgement of the map: what each city is worth to the side that would
// take it, the garrisons it keeps, its defensive zones, its will to attack and the alliance cities.
#include <algorithm>
#include <string_view>

#include "ai/AIMoveManager.h"
#include "forces/LandForceGroup.h"
#include "map/TerrainType.h"
#include "operations/LandBattle.h"
#include "scenario/Hedgehog.h"
#include "scenarios/later/CampaignInRussiaComputerSupport.h"
#include "scenarios/later/TheCampaignInRussia.h"

using namespace russia_computer;

namespace {

// Map area numbers as GetMapArea and GetMapAreaHexes use them. The city values, garrisons, attack
// threshold and alliance cities below all rest on these two.
constexpr int EASTERN_AREA = 4;
constexpr int WESTERN_AREA = 3;

// The test for a negative hex matters because HexOf answers -1 for a name the map does not know:
// without it, an invalid hex would match an unknown place.
bool IsKeyPlace(int hex, std::string_view first, std::string_view second) {
  return hex >= 0 && (HexOf(first) == hex || HexOf(second) == hex);
}

bool IsMajorCity(const HexGrid& grid, int hex) {
  return grid.HexHasTerrain(hex, TerrainType::MajorCity) || grid.HexHasTerrain(hex, TerrainType::Capital);
}

// The bonus of a city the enemy draws supply from: the first listed town it is, else 1.
int EnemySupplyBonus(int hex, bool north, bool south) {
  // The two lists share no town, so with both strategies active the order of the checks does not
  // change the result. A listed town counts only while its strategy is active; otherwise it falls
  // through to 1.
  if (north)
    for (std::string_view town : {"Riga", "Pskov", "Narva", "Novgorod"})
      if (HexOf(town) == hex) return town == "Riga" ? 5 : 3;
  if (south)
    for (std::string_view town : {"Brest-Litovsk", "Minsk", "Kiev", "Grodno"})
      if (HexOf(town) == hex) return 3;
  return 1;
}

}  // namespace

// The two cases describe the same situation seen from either side: UpdateAIStrategy adds Draw for
// a French computer and Win for its opponent once France can no longer win. AICityValue and the
// objective score then turn to area 4.
bool TheCampaignInRussia::AreaFourOutlook() const {
  const SideType side = Computer();
  return (side == PFR && AIHasStrategy(AIStrategy::Draw)) || (side == AFR && AIHasStrategy(AIStrategy::Win));
}

// The value is built in a fixed order: base worth, multiplier for the last turns, supply bonus,
// bridge. Moscow, not held, no siege, two turns left and no area 4 outlook: 10 / 2 + 1 = 6,
// doubled to 12, then the unscaled bonuses.
int TheCampaignInRussia::AICityValue(int hex, SideType grabbingSide, bool siege) const {
  auto grid = GD::map();
  if (!grid || hex < 0) return 0;
  const SideType computer = Computer();
  const int turns = TurnsLeft(computer);
  const int enemyTurns = TurnsLeft(Side::Opposite(computer));
  const bool held = Controls(grabbingSide, hex);

  int value = 0;
  // With this outlook the four key places lose their special worth and any hex of area 4 counts 3,
  // or 2 if already held; a siege takes nothing off here.
  if (AreaFourOutlook()) {
    const auto east = grid->GetMapAreaHexes(EASTERN_AREA);
    if (std::find(east.begin(), east.end(), hex) != east.end()) value = held ? 2 : 3;
  } else {
    const bool first = IsKeyPlace(hex, "Warsaw", "Smolensk");
    const bool second = !first && IsKeyPlace(hex, "Moscow", "St. Petersburg");
    if (first || second) {
      int base = 10;
      // The base for a held city shrinks as the end nears because the multiplier below grows. For
      // Warsaw without a siege this gives 8, then 4 * 2 = 8, then 2 * 5 = 10, against 10, 20 and
      // 50 when it is not held.
      if (held) base = turns < 2 ? 2 : turns == 2 ? 4 : 8;
      if (second) base = base / 2 + 1;
      value = siege ? base - 1 : base;
    }
  }
  if (turns <= 1)
    value *= 5;
  else if (turns == 2)
    value *= 2;

  // The bonus is for cutting the other side's supply, so a city that already feeds the grabbing
  // side earns none. It also needs a turn left for the computer's opponent, as lost supply no
  // longer matters after his last one.
  const bool french = IsCitySupplySource(hex, NationType::FR);
  const bool russian = IsCitySupplySource(hex, NationType::RU);
  if ((french || russian) && !(grabbingSide == PFR && french) && !(grabbingSide == AFR && russian) && enemyTurns >= 1)
    value += EnemySupplyBonus(hex, AIHasStrategy(AIStrategy::North), AIHasStrategy(AIStrategy::South));

  // Added after the multiplier, so a bridge stays worth one point even on the last turn.
  if (!siege && grid->HasBridge(hex)) value += 1;
  return value;
}

// Later entries overwrite earlier ones for the same hex, so the order runs from general rules to
// named places. Moving the city loop below the named towns would replace their numbers.
tsl::ordered_map<int, int> TheCampaignInRussia::AIGarrisonNeeds() const {
  tsl::ordered_map<int, int> needs;
  auto grid = GD::map();
  if (!grid) return needs;
  const SideType computer = Computer();
  // Drops unknown places, whose hex is -1, before they can become a key in the map.
  auto set = [&needs](int hex, int steps) {
    if (hex >= 0) needs[hex] = steps;
  };
  if (computer == PFR) set(HexOf("Warsaw"), 1);
  const ::Color russian = NationColor(NationType::RU);
  for (int hex : grid->CityHexes()) {
    if (IsMajorCity(*grid, hex) && grid->GetMapArea(hex) == EASTERN_AREA)
      set(hex, 2);
    else if (computer == AFR && IsCitySupplySource(hex, russian))
      set(hex, 1);
  }
  // Moscow is written in either case: 5 steps when endangered, else 0, which cancels whatever the
  // loop above gave it.
  if (computer == AFR) {
    set(HexOf("Moscow"), IsMoscowEndangered() ? 5 : 0);
    if (AIHasStrategy(AIStrategy::Draw)) set(HexOf("Smolensk"), 5);
    for (std::string_view place : {"Brest-Litovsk", "Kovno", "Grodno", "Memel"}) set(HexOf(place), 1);
    set(HexOf("Warsaw"), 2);
    for (std::string_view place : {"Pinsk", "Vilna", "Vitebsk"}) set(HexOf(place), 3);
  }
  AIAdjustedGarrisonNeed(needs);
  // The three towns of the Russian line keep their garrison whatever the threat: fewer steps when
  // some stack stands entrenched in the town.
  for (std::string_view place : {"Pinsk", "Vilna", "Vitebsk"}) {
    // This runs after the adjustment so that its result cannot alter these three entries.
    const int hex = HexOf(place);
    if (hex < 0) continue;
    bool entrenched = false;
    for (const auto& force : GD::RegisteredForcesAtHex(hex))
      if (force && force->Count() > 0 && force->IsEntrenched()) entrenched = true;
    needs[hex] = entrenched ? 2 : 3;
  }
  return needs;
}

std::vector<std::shared_ptr<Hedgehog>> TheCampaignInRussia::Hedgehogs() const {
  std::vector<std::shared_ptr<Hedgehog>> zones;
  if (Computer() != AFR) return zones;
  const int turn = Turn();
  auto zone = [&zones](std::vector<int> hexes) { zones.push_back(std::make_shared<Hedgehog>(std::move(hexes))); };
  if (turn == 1) {
    zone({3343, 3344, 3443});
    // Vilna stands twice in its zone.
    zone({3743, 3842, 3743, 3841});
  }
  // On turn 1 this zone joins the two above. The next one also needs both towns in hand and no
  // northern alarm.
  if (turn <= 4) {
    zone({3445, 3546, 3646, 3446});
    if (Controls(AFR, HexOf("Vitebsk")) && Controls(AFR, HexOf("Smolensk")) && !AIHasStrategy(AIStrategy::North))
      zone({4046, 3947, 3948, 4047});
  }
  if (IsMoscowEndangered()) {
    auto grid = GD::map();
    const int moscow = HexOf("Moscow");
    // Counts the steps close to Moscow, within 4 hexes and from column 51 on. Three or more choose
    // the first zone below, fewer the second.
    int steps = 0;
    if (grid && moscow >= 0)
      for (const auto& force : later_war::ForcesInPlay(false))
        if (force->GetSide() == AFR && HexGrid::ColumnFromHex(force->hexNumber()) >= 51 &&
            grid->AirDistance(force->hexNumber(), moscow) <= 4)
          steps += force->CombatSteps(false);
    if (steps >= 3)
      zone({4253, 4252, 4153, 4154, 4353});
    else
      zone({3951, 4050, 4151, 4251});
  }
  return zones;
}

// Without the Defense strategy a flat 0.15 applies. A defending anti-French computer starts at 100
// and comes down to 1 from turn 5; the doublings precede the added 1. On turn 1, against a hex of
// area 3 not owned by Russia, from a defensive zone: 100 * 2 * 2 + 1 = 401.
double TheCampaignInRussia::AIAttackThreshold(const LandBattle& battle) const {
  if (!AIHasStrategy(AIStrategy::Defense)) return 0.15;
  if (Computer() == PFR) return 2.0;
  const int turn = Turn();
  double value = turn == 1 ? 100.0 : turn == 2 ? 25.0 : turn == 3 ? 5.0 : turn == 4 ? 3.0 : 1.0;
  auto grid = GD::map();
  if (!grid) return value;
  if (grid->GetMapArea(battle.defenseHexNumber) == WESTERN_AREA) value *= 2;
  auto owner = grid->OwningNation(battle.defenseHexNumber);
  if (!owner || owner->nationType() != NationType::RU) value *= 2;
  if (Hedgehog::ContainsHex(AIMoveManager::Hedgehogs(), battle.attackHexNumber)) value += 1.0;
  return value;
}

// Uses the same areas as AllianceCityScenario but does not ask who controls the city: this is what
// a city would count for the side, not what it counts now.
int TheCampaignInRussia::AIAllianceVPCity(SideType side, int hex) const {
  auto grid = GD::map();
  if (!grid || hex < 0 || !IsMajorCity(*grid, hex)) return 0;
  const int area = grid->GetMapArea(hex);
  if (side == PFR) return area == EASTERN_AREA ? 1 : 0;
  return area == EASTERN_AREA || area == WESTERN_AREA ? 1 : 0;
}

double TheCampaignInRussia::AIAllianceVictoryMaxValue(SideType side) const { return side == AFR ? 2.0 : 1.0; }
