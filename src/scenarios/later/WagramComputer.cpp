// The computer opponent of 1809: the strategies it follows and the Austrian plan drawn from the
// French set-up, its own redeployment of the set-up armies, what each city is worth to it, its
// garrisons, its Danube hedgehog, its attack and attrition limits and the weight of the alliance.
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "ai/AICacheXML.h"
#include "forces/LandForceGroup.h"
#include "infra/DiceUtil.h"
#include "operations/LandBattle.h"
#include "scenario/Hedgehog.h"
#include "scenarios/later/CampaignInRussiaComputerSupport.h"
#include "scenarios/later/Wagram.h"
#include "sequence/Segment.h"
#include "state/ForceDisplayManager.h"
#include "units/LandUnit.h"
#include "units/Leader.h"

using namespace russia_computer;

namespace {

using ForcePtr = std::shared_ptr<LandForce>;
constexpr NationType FR = NationType::FR;
constexpr NationType AU = NationType::AU;
// An attack limit no battle reaches: the war is lost and nothing is worth the losses.
constexpr double NO_ATTACK_THRESHOLD = 9999;

bool Nicknamed(const LandForce& force, std::string_view nick) { return force.nickName && *force.nickName == nick; }

int ProFrenchStepsOn(std::initializer_list<int> hexes) {
  int steps = 0;
  for (int hex : hexes) steps += StepsOn(hex, PFR);
  return steps;
}

// Plain assignment, so a later call for the same place replaces the earlier figure.
// AIGarrisonNeeds relies on this: its general figures come first and the special cases overwrite
// them.
void SetNeed(tsl::ordered_map<int, int>& needs, std::string_view place, int steps) { needs[HexOf(place)] = steps; }

// The force stands on the hex from now on; the registry's index and the counter follow it.
void Relocate(const ForcePtr& force, int hex) {
  // A hex below 1 stands for no place on the map; the force then stays where it is.
  if (hex < 1) return;
  force->SetHexNumber(hex);
  ForceDisplayManager::Synchronize(force, true);
}

// A detachment of a set-up army: the hex it goes to and the units it has received so far.
struct Detachment {
  int hex;
  ForcePtr force = std::make_shared<LandForce>();
  int Units() const { return force->Count(); }
  int Steps() const { return force->CombatSteps(false); }
};

using Rule = std::function<Detachment*(const LandUnit&, std::vector<Detachment>&)>;

// The army moves to its hex; walking its units from the last to the first, each unit the rule
// assigns leaves for that detachment. The detachments that received units enter play as task
// forces split off the army, then go to their own hexes; the empty ones are dropped.
void Deploy(const ForcePtr& force, int hex, std::vector<int> detachmentHexes, const Rule& rule) {
  Relocate(force, hex);
  if (detachmentHexes.empty()) return;
  std::vector<Detachment> detachments;
  for (int detachmentHex : detachmentHexes) detachments.push_back({detachmentHex});
  // The list is held by value because the loop takes units out of the force while it walks. The
  // reverse walk also decides who leaves: the rules fill limited places, so the last units of the
  // army are the first to go.
  const auto units = force->GetLandUnits();
  for (auto unit = units.rbegin(); unit != units.rend(); ++unit) {
    Detachment* target = rule(**unit, detachments);
    // A unit without a target, or one whose target has no valid hex, stays with the army.
    if (!target || target->hex < 1) continue;
    force->RemoveLandUnit(*unit);
    target->force->AddLandUnit(*unit);
  }
  // The group holds the army first and then the detachments that received units.
  LandForceGroup split;
  split.Add(force);
  for (const auto& detachment : detachments)
    if (detachment.Units() > 0) split.Add(detachment.force);
  force->DetachTaskForces(split);
  for (const auto& detachment : detachments)
    if (detachment.Units() > 0) Relocate(detachment.force, detachment.hex);
  // Relocate refreshed the army's counter before any unit had left, so it is brought up to date
  // once more after the split.
  ForceDisplayManager::Synchronize(force, true);
}

bool IsLeader(const LandUnit& unit, LeaderName name) {
  auto leader = dynamic_cast<const Leader*>(&unit);
  return leader && leader->leaderName == name;
}

}  // namespace

std::vector<int> Wagram::VictoryCities() { return {HexOf("Vienna"), HexOf("Prague"), HexOf("Cassel")}; }

// True while a Prussian entry is still open: Prussia joins on the second seven, so at most one may
// have come, and no zero. The modifier plus the sevens must not be negative. With a modifier of -1
// and one seven the sum is 0 and hope stands; with no seven it is -1 and hope is gone. City
// values, garrisons and attack limits below all turn on this answer.
bool Wagram::AlliedHopeToGetPrussiaOnBoard() const {
  return allianceSeven <= 1 && allianceZero == 0 && AllianceDRM() + allianceSeven >= 0;
}

void Wagram::UpdateAIStrategy() {
  if (Computer() == PFR) {
    AddAIStrategy(AIStrategy::Attack);
    return;
  }
  AddAIStrategy(AlliedHopeToGetPrussiaOnBoard() ? AIStrategy::Attack : AIStrategy::Defense);
  // The set-up strategies last through turn 1, because the opening moves of that turn still read
  // them.
  if (Turn() > 1)
    for (AIStrategy setUp : {AIStrategy::Bavaria, AIStrategy::BavariaPlus, AIStrategy::Italy, AIStrategy::Saxony,
                             AIStrategy::Bohemia, AIStrategy::DefensiveLine})
      RemoveAIStrategy(setUp);
}

// Chooses the Austrian plan by weighing the pro-French steps around Munich and Ratisbon against a
// partly random limit. AISetUp reads the strategies added here, so the French must already be
// placed when this runs.
void Wagram::UpdateAIAntiFrenchSetUpStrategyAfterFrenchSetUp() {
  if (Computer() == PFR) return;
  auto grid = GD::map();
  if (!grid) return;
  const int munich = HexOf("Munich");
  const int ratisbon = HexOf("Ratisbon");
  int near = 0;
  bool frenchOnRatisbon = false;
  for (const auto& force : later_war::ForcesInPlay(false)) {
    if (force->GetSide() != PFR) continue;
    const int hex = force->hexNumber();
    // A distance below 2 means the city hex or one next to it. The two tests are joined in one
    // condition, so a force close to both cities is counted once.
    if (grid->AirDistance(hex, munich) < 2 || grid->AirDistance(hex, ratisbon) < 2) near += force->CombatSteps(false);
    frenchOnRatisbon = frenchOnRatisbon || hex == ratisbon;
  }
  // The die makes the limit 12 to 17 with French on Ratisbon and 15 to 20 without. On a roll of 4
  // with Ratisbon occupied the limit is 15, so 16 steps near the two cities bring on the defensive
  // plan.
  const int limit = DiceUtil::DX(6) + 11 + (frenchOnRatisbon ? 0 : 3);
  if (near > limit) {
    for (AIStrategy strategy : {AIStrategy::Italy, AIStrategy::Saxony, AIStrategy::DefensiveLine})
      AddAIStrategy(strategy);
  } else if (StepsOn(ratisbon, PFR) < 5) {
    AddAIStrategy(AIStrategy::Bavaria);
    AddAIStrategy(AIStrategy::Italy);
    // Saxony joins the Bavarian plan when at most 8 steps stand near the two cities.
    if (near <= 8) AddAIStrategy(AIStrategy::Saxony);
  } else {
    // Reached with 5 or more pro-French steps on Ratisbon itself but no more than the limit in the
    // whole area.
    AddAIStrategy(AIStrategy::BavariaPlus);
  }
  // Tested apart from the branches above, so Bohemia can come on top of any of the plans.
  if (ProFrenchStepsOn({2727, 2826}) > 2) AddAIStrategy(AIStrategy::Bohemia);
}

void Wagram::AISetUp(SideType side) {
  // This must run before the four flags below are read, since they depend on the strategies it
  // adds.
  if (side == AFR) UpdateAIAntiFrenchSetUpStrategyAfterFrenchSetUp();
  const bool bohemia = AIHasStrategy(AIStrategy::Bohemia);
  const bool saxony = AIHasStrategy(AIStrategy::Saxony);
  const bool defensiveLine = AIHasStrategy(AIStrategy::DefensiveLine);
  const bool italy = AIHasStrategy(AIStrategy::Italy);
  // A walk over a copy: the detachments enter play while it goes on.
  for (const auto& force : later_war::ForcesInPlay(false)) {
    if (force->GetSide() != side) continue;
    if (Nicknamed(*force, "Davout")) {
      const int roll = DiceUtil::DX(3);
      // One roll in three sends him to each of the three hexes.
      Relocate(force, roll == 1 ? 2826 : roll == 2 ? 2727 : HexOf("Ratisbon"));
    } else if (Nicknamed(*force, "Ulm")) {
      Relocate(force, 2626);
    } else if (Nicknamed(*force, "Prague")) {
      // With Bohemia, infantry goes to 2828 while the detachment has 2 steps or fewer, so one-step
      // units would stop at three. With Saxony the named leader goes to 2730. The remaining units
      // stay on 3029, where AntiFrenchOpening later gathers the forces from 2730 and 2931.
      Deploy(force, 3029, {2828, 2730}, [=](const LandUnit& unit, std::vector<Detachment>& to) -> Detachment* {
        if (bohemia && unit.type() == LandUnitType::I && to[0].Steps() <= 2) return &to[0];
        if (saxony && IsLeader(unit, LeaderName::Lambda_AU_C)) return &to[1];
        return nullptr;
      });
    } else if (Nicknamed(*force, "John")) {
      // The starting hex matters later: AntiFrenchOpening marches this army on only if it stands
      // on 2230 and Italy is in force. The detachment on 2131 is the one that opening sends to
      // Trieste and Budapest.
      Deploy(force, italy ? 2230 : 2430, {2431, 2430, HexOf("Leoben"), 2131},
             [](const LandUnit& unit, std::vector<Detachment>& to) -> Detachment* {
               if (IsLeader(unit, LeaderName::Lambda_AU_K)) return &to[3];
               if (unit.type() != LandUnitType::L) return nullptr;
               // Each of the first three hexes gets one unit of type L before 2131 gets any.
               // Further ones go to 2131 until it has 2 steps, and the rest stay with the army.
               for (int i = 0; i < 3; ++i)
                 if (to[std::size_t(i)].Units() == 0) return &to[std::size_t(i)];
               return to[3].Steps() < 2 ? &to[3] : nullptr;
             });
    } else if (Nicknamed(*force, "Charles")) {
      // The detachment hexes are tied to AntiFrenchOpening, which looks for forces on 3034, 2730
      // and 2931 by number; change them in both places.
      Deploy(force, 2629, {3034, 2730, 2931, 2530, 2731},
             [=](const LandUnit& unit, std::vector<Detachment>& to) -> Detachment* {
               const bool cavalry = unit.IsCavalry();
               const bool infantry = unit.IsInfantry();
               // The tests run in order of priority, so 3034 gets its two cavalry units before
               // 2931 gets any. With both Saxony and the defensive line, the seven infantry units
               // reached first go three to 2730, three to 2530 and one to 2731; with neither, one
               // goes to 2530 and one to 2731.
               if (cavalry && to[0].Units() < 2) return &to[0];
               if (saxony && infantry && to[1].Units() < 3) return &to[1];
               if (saxony && cavalry && to[2].Units() < 2) return &to[2];
               if (!infantry) return nullptr;
               if (to[3].Units() < (defensiveLine ? 3 : 1)) return &to[3];
               return to[4].Units() == 0 ? &to[4] : nullptr;
             });
    }
  }
}

// AICityValue adds the Danube zones into its results, so values kept after the zones changed would
// be stale. The values and the zones are therefore dropped in one call.
void Wagram::ResetAICityValueCache() {
  HistoricalScenario::ResetAICityValueCache();
  cityValues.clear();
  // The battle cache is cleared with both caches together; the zones follow the forces as well.
  hedgehogs.reset();
}

std::string Wagram::AICachesToXML() const { return ai_cache_xml::ComputerAnswersXML(cityValues, hedgehogs); }

void Wagram::ReadAICaches(const pugi::xml_node& element) {
  ai_cache_xml::ReadComputerAnswer(element, cityValues, hedgehogs);
}

const Wagram::ValuedCities& Wagram::ValuedCitiesOnMap() const {
  auto grid = GD::map();
  // The lists are rebuilt only when the current map is a different object. The stored pointer
  // serves just for this comparison.
  if (valuedCities.grid != grid.get()) {
    valuedCities.grid = grid.get();
    valuedCities.victory = VictoryCities();
    valuedCities.great.clear();
    for (std::string_view place : {"Vienna", "Budapest", "Prague", "Strasbourg", "Milan", "Mainz", "Cracow"})
      valuedCities.great.push_back(HexOf(place));
  }
  return valuedCities;
}

// Adds up independent reasons to want a hex and caches the sum by hex, side and siege. Anything
// that changes control, supply, forces or turns makes the cached sum out of date until
// ResetAICityValueCache runs.
int Wagram::AICityValue(int hex, SideType grabbingSide, bool siege) const {
  const auto key = std::make_tuple(hex, grabbingSide, siege);
  if (auto found = cityValues.find(key); found != cityValues.end()) return found->second;
  auto grid = GD::map();
  // Without a map the 0 is returned but not cached, so a later call with a map still gets a real
  // value.
  if (!grid) return 0;
  const int t = TurnsLeft(Computer());
  const int u = TurnsLeft(Side::Opposite(Computer()));
  const ValuedCities& cities = ValuedCitiesOnMap();
  // The lower bound keeps a hex number below 1 from matching a listed place that has no hex.
  const auto named = [hex](const std::vector<int>& hexes) {
    return hex >= 1 && std::find(hexes.begin(), hexes.end(), hex) != hexes.end();
  };
  int value = 0;
  // The turns are those of the computer, whichever side is grabbing. A victory city the grabbing
  // side does not hold rises from 10 to 20 with two turns left and to 50 after that; one it
  // already holds is worth 8, then 10.
  if (named(cities.victory)) {
    if (grid->ControllingSide(hex) == grabbingSide)
      value = t < 2 ? 10 : 8;
    else
      value = t < 2 ? 50 : t == 2 ? 20 : 10;
  }
  // Only a city is a supply source.
  const bool city = grid->HasCity(hex);
  const bool french = city && IsCitySupplySource(hex, FR);
  const bool austrian = city && IsCitySupplySource(hex, AU);
  if (french || austrian) {
    // A source of the grabbing side's own counts when the computer has two or more turns left and
    // no siege is meant. One that serves only the other side counts while the computer's opponent
    // still has a turn to use it.
    const bool own = (grabbingSide == PFR && french) || (grabbingSide == AFR && austrian);
    if (!own && u > 0) value += 1;
    if (own && t >= 2 && !siege) value += 1;
  }
  if (!siege && grid->HasBridge(hex)) value += 1;
  const auto zones = Hedgehogs();
  if (Hedgehog::ContainsHex(zones, hex))
    value += 2;
  else if (Hedgehog::AdjacentToHex(zones, hex))
    value += 1;
  if (t >= 2 && named(cities.great)) value += 1;
  // For a French computer with two turns left, a siege of Austrian-held Vienna gives 20 as a
  // victory city, 1 as an enemy supply source if Austria has turns left, and 1 as a great city:
  // 22.
  cityValues[key] = value;
  return value;
}

tsl::ordered_map<int, int> Wagram::AIGarrisonNeeds() const {
  tsl::ordered_map<int, int> needs;
  // The French turns left set the scale for both computers, not the turns of the side being
  // played.
  const int t = TurnsLeft(PFR);
  const int turn = Turn();
  const bool hope = AlliedHopeToGetPrussiaOnBoard();
  using Needs = std::initializer_list<std::pair<std::string_view, int>>;
  const auto set = [&needs](Needs entries) {
    for (const auto& [place, steps] : entries) SetNeed(needs, place, steps);
  };
  if (Computer() == PFR) {
    if (t == 1) {
      set({{"Vienna", 10}, {"Prague", 10}, {"Cassel", 10}});
    } else {
      set({{"Vienna", 5}, {"Prague", 2}, {"Cassel", 1}});
      // These two lines overwrite the 1 step just set for Cassel, so they have to follow it.
      if (allianceSeven == 1) SetNeed(needs, "Cassel", 2);
      if (allianceSeven == 2) SetNeed(needs, "Cassel", 5);
    }
    set({{"Amsterdam", 2}, {"Antwerp", 2}, {"Budapest", 1}});
    if (hope)
      set({{"Leipzig", 2},
           {"Dresden", 2},
           {"Warsaw", 2},
           {"Cracow", 1},
           {"Innsbruck", 1},
           {"Ulm", 1},
           {"Venice", 1},
           {"Munich", 2},
           {"Strasbourg", 1},
           {"Milan", 1},
           {"Magdeburg", 1},
           {"Brunswick", 1},
           {"Posen", 1}});
    if (turn == 2) SetNeed(needs, "Munich", 2);
    if (Controls(AFR, HexOf("Vienna"))) SetNeed(needs, "Bayreuth", 1);
    SetNeed(needs, "Berlin", 1);
    if (t >= 3) set({{"Trieste", 1}, {"Leoben", 1}});
  } else if (Computer() == AFR) {
    // With more than three French turns left Vienna gets no entry here.
    if (t <= 2)
      SetNeed(needs, "Vienna", 5);
    else if (t == 3)
      SetNeed(needs, "Vienna", 2);
    SetNeed(needs, "Prague", turn >= 3 ? 5 : 2);
    set({{"Cassel", 5}, {"Amsterdam", 1}, {"Antwerp", 1}});
    if (t >= 3)
      set({{"Leoben", 1},
           {"Trieste", 1},
           {"Budapest", 1},
           {"Cracow", 1},
           {"Magdeburg", 1},
           {"Ratisbon", 1},
           {"Munich", 1}});
    // Runs after the block above on purpose of order: Munich may already stand at 1 and is raised
    // to 2 while hope lasts.
    if (hope)
      for (std::string_view place : {"Munich", "Ulm", "Milan", "Warsaw", "Dresden", "Leipzig", "Strasbourg", "Mainz",
                                     "Venice", "Innsbruck", "Posen"})
        SetNeed(needs, place, 2);
    SetNeed(needs, "Olmutz", 1);
  }
  // The adjustment works on the finished table, so entries set after it would miss it.
  AIAdjustedGarrisonNeed(needs);
  return needs;
}

// An empty result is cached too: the cache being set, not its content, tells that the zones were
// worked out. A French computer has no zones.
std::vector<std::shared_ptr<Hedgehog>> Wagram::Hedgehogs() const {
  if (hedgehogs) return *hedgehogs;
  std::vector<std::shared_ptr<Hedgehog>> zones;
  if (Computer() == AFR) {
    // The pair needs both hexes free of pro-French steps; failing that, the group of three is
    // tried. Hex 2531 is in both, so French steps there rule out any zone, while French steps on
    // 2530 alone leave the second group open.
    if (ProFrenchStepsOn({2530, 2531}) == 0)
      zones.push_back(std::make_shared<Hedgehog>(std::vector<int>{2530, 2531}));
    else if (ProFrenchStepsOn({2431, 2531, 2532}) == 0)
      zones.push_back(std::make_shared<Hedgehog>(std::vector<int>{2431, 2531, 2532}));
  }
  hedgehogs = zones;
  return zones;
}

double Wagram::AIAttackThreshold(const LandBattle&) const {
  const double base = AIAttackThreshold();
  auto sequence = GD::GameSequence();
  const auto segment = sequence ? sequence->CurrentSegment() : nullptr;
  // The special limits hold only for the Austrian side's computer during a movement segment; in
  // other cases the general limit applies.
  if (!std::dynamic_pointer_cast<MovementSegment>(segment) || Computer() == PFR) return base;
  // With no French turn left, one victory city in coalition hands is enough to stop all attacks,
  // whatever the strategy.
  if (TurnsLeft(PFR) <= 0)
    for (int city : VictoryCities())
      if (Controls(AFR, city)) return NO_ATTACK_THRESHOLD;
  if (AIHasStrategy(AIStrategy::Attack)) return 1.0;
  if (AIHasStrategy(AIStrategy::Defense)) return 2.0;
  return base;
}

int Wagram::AIAttritonThreshold() const {
  // With hope alive but fewer than two turns left, the standard limit applies again.
  if (AlliedHopeToGetPrussiaOnBoard() && TurnsLeft(aiSide) >= 2) return 5;
  return HistoricalScenario::AIAttritonThreshold();
}

// The side is ignored: a city has the same weight for both. The named places are joined by the
// major cities of Austria and France, and a city found in both groups counts once. While hope
// lasts a counted city is worth 2, or 3 after the first seven.
int Wagram::AIAllianceVPCity(SideType, int hex) const {
  bool counted = IsAnyPlace(
      hex, {"Innsbruck", "Cassel", "Dresden", "Leipzig", "Amsterdam", "Posen", "Warsaw", "Venice", "Milan", "Mantua"});
  for (NationType type : {AU, FR})
    if (auto nation = GD::GetNation(type)) {
      const auto cities = nation->MajorCities();
      counted = counted || std::find(cities.begin(), cities.end(), hex) != cities.end();
    }
  if (!counted) return 0;
  if (!AlliedHopeToGetPrussiaOnBoard()) return 1;
  return allianceSeven == 1 ? 3 : allianceSeven == 0 ? 2 : 1;
}

double Wagram::AIAllianceVictoryMaxValue(SideType side) const {
  const int left = TurnsLeft(side);
  // Alliance points are worth nothing to a side that has no turn left to use them.
  if (left <= 0) return 0;
  if (!AlliedHopeToGetPrussiaOnBoard()) return 1;
  if (allianceSeven == 1) return 3;
  return left > 1 ? 2 : 1;
}

double Wagram::AIAllianceVictoryMulitplier(SideType favoringSide, int increase) const {
  // Having no turns left gives 0 only while hope lasts. On the last turn with no seven yet, this
  // block returns nothing and the general multiplier applies.
  if (AlliedHopeToGetPrussiaOnBoard()) {
    const int left = TurnsLeft(favoringSide);
    if (left <= 0) return 0;
    if (allianceSeven == 1) return 3;
    if (left > 1) return 2;
  }
  return HistoricalScenario::AIAllianceVictoryMulitplier(favoringSide, increase);
}
