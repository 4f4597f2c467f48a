// The 1806-1807 computer opponent's tuning: its strategy, what cities are worth, the garrisons and
// defensive zones it keeps, where forces without orders go, its leaders' choices, when it attacks
// or withdraws, and how it judges a Russian landing in a Baltic port.
#include <algorithm>
#include <string_view>
#include <vector>

#include "ai/AICacheXML.h"
#include "ai/AIMoveManager.h"
#include "ai/SimulatedLandBattle.h"
#include "infra/Constants.h"
#include "infra/DiceUtil.h"
#include "infra/NumberText.h"
#include "infra/SeparatedText.h"
#include "map/HexGrid.h"
#include "operations/LandBattle.h"
#include "persistence/XMLParser.h"
#include "scenario/Hedgehog.h"
#include "scenarios/early/EarlyScenarioSupport.h"
#include "scenarios/early/EgyptComputerSupport.h"
#include "scenarios/later/NapoleonApogee.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "units/LandUnit.h"
#include "units/Leader.h"

using namespace egypt_computer;

namespace {

// Answers the questions the computer opponent asks in this campaign: what a city is worth, how
// many steps to leave in it, which zones to hold, where forces and leaders should go, and when to
// attack or withdraw. Many answers depend on the side the computer plays and on the turn. City
// values rest on the zones and the victory cities; all three are worked out when first asked for
// and kept until ResetAICityValueCache, so a change on the map shows in them only after that call.
// The caches can also be written to XML and read back.
constexpr NationType RU = NationType::RU;

bool Is(int hex, std::string_view place) { return early_scenario::IsPlace(hex, place); }

int Turn() { return AbsoluteTurn(); }

bool Contains(const std::vector<int>& hexes, int hex) {
  return std::find(hexes.begin(), hexes.end(), hex) != hexes.end();
}

// The key cities the computer wants to hold with its last turns to come.
bool IsKeyCity(int hex) {
  for (std::string_view city : {"Berlin", "Mainz", "Memel", "Grodno", "Brest-Litovsk", "Kovno", "Warsaw"})
    if (Is(hex, city)) return true;
  // Dresden is a key city only while the allies control it, unlike the cities above, which count
  // whoever holds them.
  return Is(hex, "Dresden") && Controls(AFR, hex);
}

// Named places come first, then the numbered hexes, each in the order given. A name without a hex
// is left out, so the zone may be smaller than its list.
std::shared_ptr<Hedgehog> Zone(std::vector<std::string_view> places, std::vector<int> hexes = {}) {
  std::vector<int> list;
  for (std::string_view place : places)
    if (int hex = HexOf(place); hex > 0) list.push_back(hex);
  list.insert(list.end(), hexes.begin(), hexes.end());
  return std::make_shared<Hedgehog>(list);
}

}  // namespace

void NapoleonApogee::UpdateAIStrategy() {
  // The French computer waits for its corps to close up in the opening months, and the allies
  // never go over to the attack: both hold the defensive all game.
  AddAIStrategy(AIStrategy::Defense);
}

int NapoleonApogee::AICityValue(int hex, SideType grabbingSide, bool siege) const {
  // The key holds only the arguments. Turn, control and zones also shape the value but are not
  // part of it, which is why the cache has to be cleared when they change.
  auto key = std::make_tuple(hex, grabbingSide, siege);
  if (auto found = cityValues.find(key); found != cityValues.end()) return found->second;
  int value = CityValue(hex, grabbingSide, siege);
  cityValues[key] = value;
  return value;
}

void NapoleonApogee::ResetAICityValueCache() {
  // All three caches go together, because city values are computed from the zones and the victory
  // cities; keeping one of them would mix old answers into new values.
  HistoricalScenario::ResetAICityValueCache();
  cityValues.clear();
  hedgehogs.reset();
  victoryCities.reset();
}

std::string NapoleonApogee::AICachesToXML() const {
  std::string text = ai_cache_xml::ComputerAnswersXML(cityValues, hedgehogs);
  // The element is written only if the cities have been looked up, so that reading it back also
  // restores the state of not having asked yet.
  if (victoryCities)
    text += "<VictoryCities h=\"" + separated_text::JoinNumbers(*victoryCities, Constants::Separator3) + "\" />\n";
  return text;
}

void NapoleonApogee::ReadAICaches(const pugi::xml_node& element) {
  if (ai_cache_xml::ReadComputerAnswer(element, cityValues, hedgehogs)) return;
  if (std::string_view(element.name()) != "VictoryCities") return;
  std::vector<int> cities;
  auto grid = GD::map();
  // The number of map hexes caps the list, so a damaged text cannot make it grow without bound.
  // Without a map the cap is 0 and every piece is dropped.
  const std::size_t most = grid ? grid->AllOnMapHexes().size() : 0;
  int dropped = 0;
  for (const auto& piece : separated_text::Split(xml_attribute::Text(element, "h"), Constants::Separator3)) {
    auto hex = number_text::ParseInt(piece);
    // Empty pieces are passed over without being counted as dropped, so an empty list logs
    // nothing.
    if (hex && grid && grid->IndexOfHex(*hex) >= 0 && cities.size() < most)
      cities.push_back(*hex);
    else if (!piece.empty())
      ++dropped;
  }
  if (dropped > 0) xml_attribute::Log("VictoryCities", std::to_string(dropped) + " pieces that are no hex are dropped");
  victoryCities = std::move(cities);
}

// The reference points into the cache, so it must not be kept across a call of
// ResetAICityValueCache or ReadAICaches.
const std::vector<int>& NapoleonApogee::CachedVictoryCities() const {
  if (!victoryCities) victoryCities = VictoryCities();
  return *victoryCities;
}

// The value is a base of 0 to 10 multiplied by the urgency of the last turns, plus points for
// zones, single places, key cities and bridges. The order of the steps matters: some places
// replace the value reached so far, while the key city and bridge points are added after that.
int NapoleonApogee::CityValue(int hex, SideType grabbingSide, bool siege) const {
  // These are the turns left to the computer's side, even when grabbingSide is the other one.
  const int t = TurnsLeft(Computer());
  const int turn = Turn();
  const SideType computer = Computer();
  int base = 0;
  const bool victoryCity = Contains(CachedVictoryCities(), hex);
  // Victory cities count on turn 8 only in columns below 31 and from turn 9 everywhere; Warsaw and
  // Königsberg count on every turn.
  const bool counts = (victoryCity && ((turn >= 8 && HexGrid::ColumnFromHex(hex) < 31) || turn >= 9)) ||
                      Is(hex, "Warsaw") || Is(hex, "Königsberg");
  if (counts) {
    // A city still to be taken gains worth towards the end: with 3, 2 and 1 turns left it gives
    // 10, 20 and 50 after the multiplication below, while one already held gives 8, 8 and 10.
    if (Controls(grabbingSide, hex))
      base = t < 2 ? 2 : t == 2 ? 4 : 8;
    else
      base = 10;
    // The siege point is taken off before the multiplication, so it costs 5 in the last turn (9 *
    // 5 = 45 instead of 50) but only 1 while more than two turns are left.
    if (siege) base -= 1;
  }
  const auto zones = Hedgehogs();
  int value = Hedgehog::ContainsHex(zones, hex) ? 2 : Hedgehog::AdjacentToHex(zones, hex) ? 1 : 0;
  value += (t <= 1 ? 5 : t == 2 ? 2 : 1) * base;
  if (computer == PFR) {
    if (Is(hex, "Berlin")) value += turn <= 3 ? 6 : turn <= 5 ? 2 : 1;
    if (Is(hex, "Posen") || Is(hex, "Thorn")) value += 1;
    if (turn >= 5 && (Is(hex, "Lubeck") || Is(hex, "Stralsund"))) value += 2;
    // This replaces the whole sum, zone points included. Stettin is no key city, so only a bridge
    // can still raise it.
    if (Is(hex, "Stettin")) value = turn < 5 ? -1 : 0;
  }
  // The fixed 1 holds for either side and discards everything added so far; only the bridge point
  // can follow, as neither place is a key city.
  if (Is(hex, "Brunswick") || Is(hex, "Cassel")) value = 1;
  if (t > 1 && IsKeyCity(hex)) value += 1;
  if (!siege) {
    auto grid = GD::map();
    if (grid && hex > 0 && grid->HasBridge(hex)) value += 1;
  }
  return value;
}

// Later entries overwrite earlier ones for the same hex, so the order of the blocks is their
// precedence: victory cities first, then the tables of the computer's side, then the four places
// set for both sides. Moving a block changes the garrisons.
tsl::ordered_map<int, int> NapoleonApogee::AIGarrisonNeeds() const {
  tsl::ordered_map<int, int> needs;
  auto set = [&needs](std::string_view place, int steps) {
    if (int hex = HexOf(place); hex > 0) needs[hex] = steps;
  };
  const SideType computer = Computer();
  const auto& cities = CachedVictoryCities();
  int lost = 0;
  for (int hex : cities) {
    bool shutIn = false;
    for (const auto& force : LandForce::ForcesInHex(PFR, hex, false))
      if (force && force->InBesiegedPosition() && force->NonDestroyedCombatSteps() >= 1) shutIn = true;
    // Counts the cities the pro-French side lacks: those the allies control, and those where a
    // pro-French force with at least one combat step is besieged. The flag keeps a city with
    // several such forces from counting twice.
    if (Controls(AFR, hex) || shutIn) ++lost;
  }
  for (int hex : cities) {
    int need = 1;
    if (computer == AFR) {
      // The tests below can override this figure, even the 0 of turn 1. With no turns left to the
      // pro-French side the need is 0; otherwise two cities counted above ask for 5 steps each and
      // a single one for 10.
      need = Turn() == 1 ? 0 : 2;
      // The allies hold on hardest to the last cities of Prussia and Saxony they keep.
      if (TurnsLeft(PFR) == 0)
        need = 0;
      else if (lost == 2)
        need = 5;
      else if (lost == 1)
        need = 10;
    }
    needs[hex] = need;
  }
  if (computer == PFR) {
    for (auto [place, steps] : std::vector<std::pair<std::string_view, int>>{{"Königsberg", 5},
                                                                             {"Warsaw", 5},
                                                                             {"Berlin", 1},
                                                                             {"Magdeburg", 1},
                                                                             {"Leipzig", 1},
                                                                             {"Dresden", 1},
                                                                             {"Hamburg", 1},
                                                                             {"Hanover", 1},
                                                                             {"Stettin", 1}})
      set(place, steps);
  } else if (computer == AFR) {
    auto sequence = GD::GameSequence();
    if (sequence && (sequence->year == 1806 || sequence->IsWinter()))
      for (std::string_view place : {"Memel", "Berlin", "Magdeburg", "Lubeck", "Stralsund", "Cassel"}) set(place, 2);
    // These branches come after the winter table to replace its 2 for Memel. In March and April
    // 1807 Memel keeps 2 steps while a Baltic port is free for a landing, and needs none from May
    // on or once no port is free.
    if (NoFreeBalticPortsForLanding())
      set("Memel", 0);
    else if (IsNow(1807, 3) || IsNow(1807, 4))
      set("Memel", 2);
    else if (FromOn(1807, 5))
      set("Memel", 0);
    set("Prague", 1);
    set("Königsberg", 5);
    set("Warsaw", 5);
    if (GD::GetSide(NationType::AU) == AFR)
      for (std::string_view place : {"Magdeburg", "Berlin", "Leipzig", "Dresden"}) set(place, 2);
  }
  // Set last and for both sides, so these figures stand whatever the blocks above gave the same
  // places.
  for (auto [place, steps] :
       std::vector<std::pair<std::string_view, int>>{{"Posen", 1}, {"Thorn", 3}, {"Stettin", 1}, {"Breslau", 1}})
    set(place, steps);
  return needs;
}

std::vector<std::shared_ptr<Hedgehog>> NapoleonApogee::Hedgehogs() const {
  // An empty list is a valid answer and is kept too; only the unset optional causes a new build.
  // Callers get a copy of the list but share the zones in it.
  if (!hedgehogs) hedgehogs = BuildHedgehogs();
  return *hedgehogs;
}

// CityValue asks for these zones, so nothing here may ask for a city value: the cache is not
// filled until this returns, and the two would call each other without end.
std::vector<std::shared_ptr<Hedgehog>> NapoleonApogee::BuildHedgehogs() const {
  std::vector<std::shared_ptr<Hedgehog>> zones;
  const int turn = Turn();
  const SideType computer = Computer();
  auto held = [](SideType side, std::string_view place) { return Controls(side, HexOf(place)); };
  if (computer == PFR) {
    // The pro-French computer keeps zones on turns 5 and 6 only, and only around cities it already
    // holds.
    if (turn != 5 && turn != 6) return zones;
    if (held(PFR, "Königsberg")) zones.push_back(Zone({"Königsberg"}));
    if (held(PFR, "Warsaw")) zones.push_back(Zone({"Warsaw"}));
    if (held(PFR, "Thorn")) zones.push_back(Zone({"Thorn"}, {3634}));
    if (held(PFR, "Posen")) zones.push_back(Zone({"Posen"}, {3534, 3433}));
    return zones;
  }
  if (computer != AFR) return zones;
  // The Prussian army falls back along the Elbe and the Oder in the opening months.
  if (turn == 1) zones.push_back(Zone({}, {3229, 3329, 3428}));
  if (turn == 2) zones.push_back(Zone({}, {3231, 3331, 3431, 3532}));
  if (turn == 3) zones.push_back(Zone({"Posen"}, {3434, 3534, 3633}));
  // This zone is not tied to turn 4: with both cities in allied hands it also stands on other
  // turns, beside the zone of that turn. Thorn goes between the two numbers to keep its place in
  // the order.
  if (turn == 4 || (held(AFR, "Königsberg") && held(AFR, "Warsaw"))) {
    std::vector<int> vistula{3536};
    if (int thorn = HexOf("Thorn"); thorn > 0) vistula.push_back(thorn);
    vistula.push_back(3736);
    zones.push_back(std::make_shared<Hedgehog>(vistula));
  }
  if (turn >= 4 && held(AFR, "Warsaw")) {
    auto warsaw = Zone({"Warsaw"}, {3436});
    // When the other city has fallen, the zone gets extra hexes; the Königsberg zone below does
    // the same when Warsaw is lost.
    if (held(PFR, "Königsberg"))
      for (int hex : {3326, 3226, 3437}) warsaw->AddHex(hex, SizeType::S);
    zones.push_back(warsaw);
  }
  if (turn >= 5 && held(AFR, "Königsberg")) {
    auto konigsberg = Zone({"Königsberg"}, {3836});
    if (held(PFR, "Warsaw")) konigsberg->AddHex(3837, SizeType::S);
    zones.push_back(konigsberg);
  }
  return zones;
}

std::vector<int> NapoleonApogee::AIStrategicMove_DestinationHexes(const LandForce& force) const {
  // An objective already given to the force overrides everything else and becomes its only
  // destination.
  if (force.objectiveHex >= 1) return {force.objectiveHex};
  std::vector<int> hexes;
  auto add = [&hexes](std::string_view place) {
    if (int hex = HexOf(place); hex > 0) hexes.push_back(hex);
  };
  const SideType side = force.side();
  if (side == PFR) {
    // Beyond column 29 a pro-French force heads for the victory cities its side does not control,
    // and gets no destination if it controls them all. Up to column 29 it is sent to Posen first.
    if (HexGrid::ColumnFromHex(force.hexNumber()) > 29) {
      for (int hex : VictoryCities())
        if (!Controls(PFR, hex)) hexes.push_back(hex);
    } else {
      add("Posen");
    }
    return hexes;
  }
  if (side != AFR) return hexes;
  auto nation = force.MainNation();
  // Austrian forces get their own list and never reach the Warsaw and Königsberg destinations
  // below.
  if (nation && nation->nationType() == NationType::AU) {
    for (std::string_view place : {"Dresden", "Leipzig", "Breslau", "Berlin", "Magdeburg"}) add(place);
    return hexes;
  }
  add("Warsaw");
  add("Königsberg");
  if (FromOn(1807, 3)) add("Berlin");
  for (int hex : Hedgehog::AllHexes(AIMoveManager::Hedgehogs())) hexes.push_back(hex);
  return hexes;
}

// False only for the allied computer before turn 5; the pro-French one may use reinforcements from
// the start.
bool NapoleonApogee::AILeaderMoveUseReinforcement() const { return !(Computer() == AFR && Turn() < 5); }

double NapoleonApogee::AILeaderMoveMinorScore(const Leader& leader, int hex) const {
  if (leader.nationType() == RU) {
    // The place is tested first because NavalOpportunityToPortHex may roll a die; for other hexes
    // no roll is made. Only the existence of a port matters here, not which one was drawn.
    if (Is(hex, "Memel") && NavalOpportunityToPortHex(false) > 0) {
      // A Russian general sails with the landing only while no allied army fights in the west.
      for (const auto& force : LandForce::Forces(AFR))
        if (force && force->HasLeader() && HexGrid::ColumnFromHex(force->hexNumber()) < 31) return 0;
      // The weaker general scores higher, 10 against 1, so that the better leaders tend to stay
      // with the armies.
      return leader.LeaderShip() > 1 ? 1.0 : 10.0;
    }
    auto sequence = GD::GameSequence();
    // Going elsewhere costs a Russian leader 2 points until May or later, and even then as long as
    // a Baltic port is still free for a landing.
    return NoFreeBalticPortsForLanding() && sequence && sequence->month >= 5 ? 0 : -2.0;
  }
  if (leader.nationType() == NationType::FR && leader.PrintedLeaderShip() >= 2) {
    int nearest = 9999;
    for (std::string_view place : {"Warsaw", "Königsberg", "Thorn"})
      nearest = std::min(nearest, AirDistance(hex, HexOf(place)));
    // Each hex of distance costs 0.2: five hexes from the nearest of the three cities give -1,
    // standing in one gives 0. The capable French leaders are thus drawn to the front in the east.
    return -0.2 * nearest;
  }
  return 0;
}

// The cases are tried from the most specific to the general, and the first that fits decides. The
// low figures let an attack go ahead and 20 in effect holds it back; base is the general
// scenario's answer.
double NapoleonApogee::AIAttackThreshold(const LandBattle& battle) const {
  auto sequence = GD::GameSequence();
  const bool moving = sequence && std::dynamic_pointer_cast<MovementSegment>(sequence->CurrentSegment());
  if (!moving) return Scenario::AIAttackThreshold();
  const double base = HistoricalScenario::AIAttackThreshold(battle);
  const int turn = Turn();
  const LandForceGroup attackers = battle.AttackingForces();
  const SideType computer = Computer();
  if (computer == PFR) {
    // One attacker whose objective is the defended hex is enough to open the attack, on any turn.
    for (const auto& force : attackers)
      if (force && force->objectiveHex == battle.defenseHexNumber) return 0.05;
    return turn < 5 ? 1.0 : base;
  }
  if (computer != AFR) return base;
  // A single Austrian combat unit among the attackers lifts all the allied restrictions below.
  for (const auto& force : attackers)
    if (force)
      for (const auto& unit : force->GetLandUnits())
        if (unit->IsCombat() && unit->nationType() == NationType::AU) return base;
  const int steps = Steps(attackers);
  const auto zones = Hedgehogs();
  const bool fromZone = Hedgehog::ContainsHex(zones, battle.attackHexNumber);
  const bool larger = battle.AttackersAreLargerOrEqual();
  // SuperiorRatio exists only on a simulated battle. For any other battle superior stays false,
  // and only the 4 to 1 ratio can then satisfy the tests on the odds.
  const auto* simulated = dynamic_cast<const SimulatedLandBattle*>(&battle);
  const bool superior = simulated && simulated->SuperiorRatio();
  const bool crushing = battle.LargerForceVSSmallerForceRatio() == BattleRatioType::R4vs1;
  // Forces of one or two steps may still skirmish; any other number, 0 included, gets the
  // prohibitive 20.
  auto bySteps = [steps] { return steps == 1 ? 1.0 : steps == 2 ? 2.0 : 20.0; };
  // Until the Russians are up the allies strike only from their zones and with the odds.
  if (turn >= 1 && turn <= 4) {
    // Small forces are decided before the zone is looked at. Four steps, by contrast, must start
    // from a zone and be at least as large as the enemy: then a 4 to 1 ratio gives 0, a superior
    // one 1, and anything less 20.
    if (steps == 1 || steps == 2) return bySteps();
    if (!fromZone || !larger) return 20.0;
    if (crushing) return 0;
    return superior ? 1.0 : 20.0;
  }
  // On these turns the restraint covers only defenders up to column 35. An attack on one of the
  // listed cities uses the base threshold, as does any attack farther east.
  if (turn >= 5 && turn <= 9 && HexGrid::ColumnFromHex(battle.defenseHexNumber) <= 35) {
    for (std::string_view city :
         {"Thorn", "Hamburg", "Hanover", "Berlin", "Stettin", "Magdeburg", "Lubeck", "Stralsund"})
      if (Is(battle.defenseHexNumber, city)) return base;
    // A strong attack from a zone is let through here; if the odds are not good enough, control
    // falls to the step rule, so a force of three steps or more gets 20.
    if (fromZone && larger) {
      if (crushing) return 0;
      if (superior) return 1.0;
    }
    return bySteps();
  }
  return base;
}

double NapoleonApogee::AISecondAttackThreshold(SideType side) const {
  return side == PFR ? 0.045 : HistoricalScenario::AISecondAttackThreshold(side);
}

// Only the allied computer on turns 1 to 4 gets a figure above 0, and it is twice as high when its
// own side defends.
double NapoleonApogee::AIVolontaryWithdrawThreshold(const LandBattle& battle) const {
  if (Computer() != AFR || Turn() > 4) return 0;
  return battle.defenderSide() == AFR ? 4.0 : 2.0;
}

double NapoleonApogee::AILossValue(const LandUnit& unit, bool useMorale) const {
  // The base answer means "no scenario value", and stays one when scaled: the units' own values
  // decide the losses in every turn.
  const double value = HistoricalScenario::AILossValue(unit, useMorale);
  const int turn = Turn();
  if (turn <= 3) return value * 4;
  if (turn <= 5) return value * 2;
  return value;
}

int NapoleonApogee::AIAllianceVPCity(SideType side, int hex) const { return side == PFR && Is(hex, "Berlin") ? 1 : 0; }

int NapoleonApogee::NavalOpportunityToPortHex(bool landingTurn) const {
  auto sequence = GD::GameSequence();
  if (!sequence || sequence->year < 1807 || sequence->month != (landingTurn ? 5 : 4)) return -1;
  struct Port {
    std::string_view name;
    std::vector<std::string_view> first;
    std::vector<std::string_view> second;
  };
  // Cities under first must be within reach one turn sooner than those under second: 1 and 2 turns
  // on the landing turn, 2 and 3 the month before. A city in both lists is tested for both spans.
  static const std::vector<Port> ports{
      {"Lubeck", {"Hamburg", "Hanover", "Magdeburg"}, {"Hamburg", "Hanover", "Magdeburg"}},
      {"Stralsund", {}, {"Hamburg", "Hanover", "Magdeburg", "Berlin", "Posen"}},
      {"Stettin", {"Berlin", "Magdeburg", "Posen"}, {"Hanover"}},
  };
  std::vector<int> candidates;
  for (const auto& port : ports) {
    const int hex = HexOf(port.name);
    if (hex < 1 || !Controls(AFR, hex)) continue;
    // A port is added once for each test it passes, and that is its weight in the draw. If every
    // test succeeds, Lubeck has 6 entries, Stralsund 5 and Stettin 4, so Lubeck comes up 6 times
    // in 15.
    for (std::string_view city : port.first)
      if (MayKeyCityBeCaptured(hex, HexOf(city), landingTurn ? 1 : 2)) candidates.push_back(hex);
    for (std::string_view city : port.second)
      if (MayKeyCityBeCaptured(hex, HexOf(city), landingTurn ? 2 : 3)) candidates.push_back(hex);
  }
  if (candidates.empty()) return -1;
  return candidates[std::size_t(DiceUtil::DX(int(candidates.size())) - 1)];
}

// Compares the Russian steps now in the port with the strength the pro-French side can gather at
// the objective one turn earlier. With two turns or more, 2 further steps are allowed for: 3 steps
// against a need of 5 pass with two turns but fail with one.
bool NapoleonApogee::MayKeyCityBeCaptured(int portHex, int objectiveHex, int turns) const {
  const int need = SPConcentration(PFR, objectiveHex, turns - 1, nullptr);
  const int have = ColourSteps(LandForce::ForcesInHex(portHex), RU);
  return turns >= 2 ? have + 2 >= need : have >= need;
}

// In allied hands Warsaw never counts as endangered, and MaySideGrabObjective is not asked at all.
bool NapoleonApogee::IsWarsawEndangered() const {
  return Controls(PFR, HexOf("Warsaw")) && !MaySideGrabObjective(PFR, "Warsaw", -1);
}

bool NapoleonApogee::IsKonigsbergEndangered() const {
  return Controls(PFR, HexOf("Königsberg")) && !MaySideGrabObjective(PFR, "Königsberg", -1);
}
