// The Peninsular War's months: the armies sent into Spain and called away, the places they arrive
// at and the notes shown with them, the production of each month, and the landings that end a
// unit's move.
#include <cmath>
#include <string>
#include <vector>

#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "map/HexGrid.h"
#include "scenario/MapLocation.h"
#include "scenario/Reinforcement.h"
#include "scenarios/early/EarlyScenarioSupport.h"
#include "scenarios/later/IbericaScenario.h"
#include "scenarios/later/IbericaSupport.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

namespace {

using later_war::StackEntry;
using U = LandUnitType;
using L_ = LeaderName;
constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;
constexpr NationType FR = NationType::FR;
constexpr NationType EN = NationType::EN;
constexpr NationType SP = NationType::SP;
constexpr NationType Pt = NationType::Pt;
constexpr NationType Na = NationType::Na;
constexpr NationType It = NationType::It;
constexpr NationType Po = NationType::Po;
constexpr NationType Rc = NationType::Rc;
constexpr NationType Sz = NationType::Sz;
constexpr NationType Minor = NationType::Minor;
// 1.3 less 1 is not exactly 0.3: fractions are told from whole numbers with some room.
constexpr double kFractionTolerance = 1e-6;

// Values just below a whole number count as whole too: 2.9999999 leaves 0.9999999 after the floor,
// which is within the tolerance of 1 and gives 0.
double Fraction(double points) {
  double fraction = points - std::floor(points);
  return fraction < kFractionTolerance || fraction > 1 - kFractionTolerance ? 0 : fraction;
}

// Rounds up, but forgives a tiny excess: 1.3 gives 2, while 2.0000001 stays 2 where a bare ceil
// would give 3.
int Raised(double points) { return int(std::ceil(points - kFractionTolerance)); }

// "-1 " and the die the month's points need beyond the fraction, or nothing for a whole number.
std::string DieText(double points) {
  // For 2.3 points Raised counts 3 units and this text ends in 3. Rounding to the nearest number
  // matters, since 2.3 less 2 falls slightly under 0.3 and plain truncation of ten times that
  // would print 2.
  double fraction = Fraction(points);
  if (fraction == 0) return "";
  return "-1 " + L::Str("DieRoll_Greater") + " " + std::to_string(int(std::nearbyint(fraction * 10)));
}

// The group returned is never null, so callers can add to it at once. A count of zero or less, or
// a failed build, leaves it empty.
std::shared_ptr<LandUnitGroup> ProductionUnits(NationType nation, int count) {
  auto group = std::make_shared<LandUnitGroup>();
  if (count > 0)
    if (auto units = LandUnit::BuildLandUnits(nation, U::Production, count)) group->Add(units);
  return group;
}

// The units of the nation and type in play, destroyed ones left out.
int UnitsInPlay(NationType nation, LandUnitType type) {
  int count = 0;
  for (const auto& force : later_war::ForcesInPlay(false))
    for (const auto& unit : force->GetLandUnits())
      if (unit && unit->nationType() == nation && unit->type() == type && unit->IsCombat() && !unit->isDestroyed())
        ++count;
  return count;
}

// The side passed is the enemy of the arriving unit, not its own: French arrivals ask with AFR,
// English, Spanish and Portuguese ones with PFR.
bool FreeOf(SideType side, int hex) { return !iberica::HoldsCombatSteps(side, hex); }

// Every place of arrival is held by the enemy: the unit is forfeited, which the technical log tells.
std::vector<int> Forfeited(std::vector<int> hexes, const LandUnit& unit) {
  // Logging is the only effect; the same list goes back to the caller, and its emptiness is what
  // marks the forfeit.
  if (hexes.empty())
    LogUtil::LogMessage("Reinforcement arrival: no free hex for " + EnumName(unit.nationType()) + " " +
                        EnumName(unit.type()) + "; the unit is forfeited");
  return hexes;
}

}  // namespace

// Both cities must be held before this is true, and without a map it is false.
// ReinforcementArrival tests the two cities for itself, so a change to this condition has to be
// made there as well, or the note shown will not match the hexes offered.
bool IbericaScenario::FrenchArriveAtAnycity() {
  auto grid = GD::map();
  if (!grid) return false;
  return iberica::HoldsCombatSteps(AFR, grid->GetHexFromName("Bayonne")) &&
         iberica::HoldsCombatSteps(AFR, grid->GetHexFromName("Toulouse"));
}

// Troops in Madrid are not enough, nor is control of it alone: the anti-French side needs both.
bool IbericaScenario::SpanishFreeMilitia() {
  auto grid = GD::map();
  if (!grid) return false;
  int madrid = grid->GetHexFromName("Madrid");
  return iberica::HoldsCombatSteps(AFR, madrid) && grid->ControllingSide(madrid) == AFR;
}

// Asks on behalf of a sample infantry unit of the nation arriving on schedule; if none can be
// built, there are no hexes.
std::vector<int> IbericaScenario::ReinforcementArrival(NationType nationType) const {
  auto unit = LandUnit::BuildLandUnit(nationType, U::I);
  return unit ? ReinforcementArrival(*unit, ReinforcementType::Scheduled) : std::vector<int>{};
}

std::vector<int> IbericaScenario::ReinforcementArrival(const LandUnit& unit, ReinforcementType type) const {
  auto grid = GD::map();
  if (!grid) return {};
  // The effective nation picks the branch, while the unit's own nationality is still consulted
  // inside the French one. A Spanish unit for which France is the effective nation therefore
  // arrives with the French.
  NationType nation = unit.EffectiveNationType();
  std::vector<int> hexes;
  if (Nation::SameColor(early_scenario::NationColor(nation), early_scenario::NationColor(FR))) {
    for (const char* city : {"Bayonne", "Toulouse"}) {
      int hex = grid->GetHexFromName(city);
      if (hex > 0 && FreeOf(AFR, hex)) hexes.push_back(hex);
    }
    // Madrid and Lisbon are added without asking who stands there. They also keep the list from
    // being empty, so such a unit does not reach the fallback to the other French cities.
    if (nation == FR && unit.nationType() == SP) hexes.push_back(grid->GetHexFromName("Madrid"));
    if (nation == FR && unit.nationType() == Pt) hexes.push_back(grid->GetHexFromName("Lisbon"));
    if (!hexes.empty()) return hexes;
    auto france = GD::GetNation(FR);
    if (!france) return {};
    // Reached only when neither Bayonne nor Toulouse is open: now each city of France without
    // enemy combat steps will do.
    for (int hex : france->CityHexes())
      if (FreeOf(AFR, hex)) hexes.push_back(hex);
    return Forfeited(hexes, unit);
  }
  // Free coastal cities of Spain and Portugal come first. Gibraltar and the sea are added in every
  // case, so an English unit is never forfeited for want of a hex.
  if (nation == EN) {
    std::vector<int> candidates = iberica::Territory(SP);
    std::vector<int> portugal = iberica::Territory(Pt);
    candidates.insert(candidates.end(), portugal.begin(), portugal.end());
    for (int hex : candidates)
      if (grid->HasCoastalHex(hex) && grid->HasCity(hex) && FreeOf(PFR, hex)) hexes.push_back(hex);
    // Open beaches are offered only when no coastal city is free. This test must come before
    // Gibraltar and the sea are added, as the list is never empty after that.
    if (hexes.empty())
      for (int hex : candidates)
        if (grid->HasCoastalHex(hex) && FreeOf(PFR, hex)) hexes.push_back(hex);
    hexes.push_back(grid->GetHexFromName("Gibraltar"));
    hexes.push_back(kAtSeaHex);
    return hexes;
  }
  if (nation == SP || nation == Pt) {
    // Other types have no place of arrival here, and the empty list is returned without the
    // forfeit message.
    if (type != ReinforcementType::Replacement && type != ReinforcementType::Scheduled) return {};
    for (int hex : iberica::Territory(nation)) {
      // A replacement needs a city, inland or not; a scheduled unit needs a coastal hex, with or
      // without a city.
      bool place = type == ReinforcementType::Replacement ? grid->HasCity(hex) : grid->HasCoastalHex(hex);
      if (place && FreeOf(PFR, hex)) hexes.push_back(hex);
    }
    return Forfeited(hexes, unit);
  }
  return hexes;
}

std::optional<std::string> IbericaScenario::ReinforcementArrivalText(NationType nationType, ReinforcementType type,
                                                                     LandUnitType unitType) const {
  const bool replacement = type == ReinforcementType::Replacement;
  // Only replacements carry the production limit, which is added to whichever note is chosen
  // below.
  const std::string limit = replacement ? ". " + L::Str("Step_Production_SPLimit") : "";
  if (nationType == EN)
    return L::Str("Scenario_PeninsulaWar_SpecialRules_EnglishReplacement") +
           L::Str("Scenario_PeninsulaWar_SpecialRules_EnglishReplacementGib") + limit;
  // Partisans are kept out of the Spanish and Portuguese notes and go on to the French test.
  if ((nationType == SP || nationType == Pt) && unitType != U::P) {
    if (type == ReinforcementType::Scheduled) return L::Str("Scenario_PeninsulaWar_SpecialRules_SpanishReinforcement");
    if (replacement) return L::Str("Scenario_PeninsulaWar_SpecialRules_SpanishReplacement") + limit;
  }
  // The French note appears only while both usual cities are held by the enemy; otherwise there is
  // no text, and callers must cope with nullopt.
  if (FrenchArriveAtAnycity()) {
    auto nation = GD::GetNation(nationType);
    if (nationType == FR || (nation && nation->IsSatelliteOf(FR)))
      return L::Str("Scenario_PeninsulaWar_AlternateFrenchArrival") + limit;
  }
  return std::nullopt;
}

void IbericaScenario::OnReinforcementArrival(const LandUnitGroup& units, int hex) {
  auto grid = GD::map();
  // A city hex returns at once, so units arriving in a city keep their move.
  if (!grid || grid->HasCity(hex)) return;
  // Landed on an open beach or still at sea: no move in the month of arrival, but for partisans.
  std::shared_ptr<LandForce> force;
  for (const auto& unit : units.ToList()) {
    if (!unit || unit->type() == U::P) continue;
    unit->EndMove();
    // The force is taken from the first unit that has one and is not a partisan. A group made up
    // of partisans leaves it null, and no force is flagged.
    if (!force) force = unit->FindForce();
  }
  if (force) {
    force->hasMoved = true;
    force->hasForcedMarch = true;
  }
}

// The list starts with the base class's entries, then takes the arrivals and departures of the
// month, and ends with production. Production is added in months without a case of their own too.
std::vector<std::shared_ptr<Reinforcement>> IbericaScenario::TurnReinforcement(const YearMonth& ym) const {
  auto list = HistoricalScenario::TurnReinforcement(ym);
  const auto S = ReinforcementType::Scheduled;
  const auto R = ReinforcementType::Removal;
  // A killed leader is in no entry. The month being played settles the others from where they stand:
  // an arrival brings a leader only when he is nowhere in play, and a departure takes him only from
  // the map, as a departure that finds no counter of his charges his side another unit of its
  // choosing. Months ahead name every leader still alive, for the window that shows them.
  auto sequence = GD::GameSequence();
  const bool settled = !sequence || sequence->MonthOffset(ym) <= 0;
  auto named = [&](LeaderName leader, ReinforcementType type) {
    // Unnamed leaders skip the tests for death and position, so they stay in their entries
    // whatever the state of play.
    if (Leader::IsUnNamed(leader)) return true;
    if (GD::IsLeaderKilled(leader)) return false;
    if (!settled) return true;
    return type == R ? GD::FindLeader(leader) != nullptr : later_war::NowhereInPlay(leader, ym);
  };
  auto add = [&](std::vector<StackEntry> entries, std::shared_ptr<MapLocation> where, ReinforcementType type) {
    // Entries without a leader are never dropped here; only the leaders are filtered.
    std::erase_if(entries, [&](const StackEntry& entry) {
      return entry.leader != LeaderName::None && !named(entry.leader, type);
    });
    // Without this an empty reinforcement would be scheduled: in January 1809 the removal names
    // Napoleon alone, and if he is not on the map nothing is left of it.
    if (entries.empty()) return;
    list.push_back(
        Reinforcement::Schedule(ym.year, ym.month, {later_war::BuildEntries(entries)}, std::move(where), type));
  };
  auto french = [this] { return std::make_shared<MapLocationHexes>(ReinforcementArrival_FR()); };
  // The hexes are the same as for french(); the note is attached only when
  // ReinforcementArrivalText has one, that is, when both usual cities are lost.
  auto frenchWithText = [this]() -> std::shared_ptr<MapLocation> {
    if (auto text = ReinforcementArrivalText(FR, ReinforcementType::Scheduled, U::I))
      return std::make_shared<MapLocationHexes>(ReinforcementArrival_FR(), *text);
    return std::make_shared<MapLocationHexes>(ReinforcementArrival_FR());
  };
  auto english = [this] { return std::make_shared<MapLocationHexes>(ReinforcementArrival_EN()); };
  auto spanish = [this] {
    return std::make_shared<MapLocationHexes>(
        ReinforcementArrival_SP(), ReinforcementArrivalText(SP, ReinforcementType::Scheduled, U::I).value_or(""));
  };
  auto removal = [] { return std::make_shared<MapLocationRemoval>(); };

  // Year and month form one number, so June 1808 is 1808 * 100 + 6 = 180806.
  switch (ym.year * 100 + ym.month) {
    case 180806:
      add({{10, FR, U::I}, L_::Victor, L_::Lambda_FR_C}, french(), S);
      break;
    case 180807:
      add({L_::Joseph}, french(), S);
      add({L_::Murat}, removal(), R);
      break;
    case 180808:
      add({{1, FR, U::I}, {1, Na, U::I}}, frenchWithText(), S);
      add({{4, EN, U::I}, L_::Wellington, L_::Lambda_EN}, english(), S);
      break;
    case 180809:
      add({{3, EN, U::I}, {1, EN, U::K}, L_::Moore}, english(), S);
      add({{2, SP, U::I}, L_::La_Romana}, spanish(), S);
      break;
    case 180810:
      add({{14, FR, U::I}, L_::Ney, L_::Napoleon, L_::Lannes, {2, FR, U::GI}, {2, FR, U::C}, {1, FR, U::GC}},
          frenchWithText(), S);
      add({{2, It, U::I},
           {1, It, U::C},
           {1, Po, U::I},
           StackEntry(1, Pt, U::I).OwnedBy(FR),
           {1, Rc, U::I},
           {1, Sz, U::I}},
          frenchWithText(), S);
      break;
    case 180811:
      add({{4, FR, U::I}, L_::Soult, {2, FR, U::C}}, frenchWithText(), S);
      add({{2, EN, U::I}}, english(), S);
      break;
    case 180901:
      add({{1, FR, U::I}, {1, Po, U::I}, StackEntry(1, SP, U::I).OwnedBy(FR)}, frenchWithText(), S);
      add({L_::Napoleon}, removal(), R);
      break;
    case 180902:
      add({{1, FR, U::GC}, {1, FR, U::GI}}, removal(), R);
      break;
    case 180903: {
      add({L_::Lambda_FR_D}, frenchWithText(), S);
      add({StackEntry(1, Pt, U::I).OwnedBy(FR), L_::Bessieres, L_::Lannes}, removal(), R);
      break;
    }
    case 180904:
      add({{1, EN, U::I}, L_::Uxbridge, L_::Beresford}, english(), S);
      break;
    case 181001:
      add({{3, FR, U::I}, L_::Bessieres, L_::Marmont, L_::Massena}, frenchWithText(), S);
      break;
    case 181002:
      add({{3, FR, U::I}}, frenchWithText(), S);
      add({{1, EN, U::I}}, english(), S);
      break;
    case 181003:
      add({{6, FR, U::I}}, frenchWithText(), S);
      add({{1, EN, U::I}}, english(), S);
      break;
    case 181004:
    case 181006:
    case 181104:
    case 181107:
      add({{4, FR, U::I}}, frenchWithText(), S);
      break;
    case 181005:
      add({{6, FR, U::I}}, frenchWithText(), S);
      break;
    case 181101:
      add({{1, FR, U::I}, {1, Na, U::I}}, frenchWithText(), S);
      break;
    case 181204: {
      add({{3, FR, U::I}, StackEntry(2, Minor, U::I).OwnedBy(FR), L_::Bessieres, L_::Ney, L_::Victor}, removal(), R);
      add({{1, EN, U::I}, {1, EN, U::K}, {1, EN, U::C}}, english(), S);
      break;
    }
    case 181208:
      add({{3, FR, U::I}}, frenchWithText(), S);
      break;
    case 181302: {
      add({{3, FR, U::I}, {1, FR, U::C}, L_::Soult}, removal(), R);
      break;
    }
    case 181307:
      // Soult left in February 1813. Once this month is settled he comes back only if he is
      // nowhere in play; otherwise the two infantry arrive without him.
      add({{2, FR, U::I}, L_::Soult}, frenchWithText(), S);
      break;
    case 181312: {
      // Every Rhenish and Swiss unit still on the map goes home with this departure.
      std::vector<StackEntry> leaving{{3, FR, U::I}, {1, FR, U::C}, L_::Soult};
      // The counts are taken when the list is built, so asking for this month earlier shows the
      // units in play at that time. Types with no unit left add no entry.
      for (NationType nation : {Rc, Sz})
        for (LandUnitType type : LandUnit::NonTokenLandUnitTypes())
          if (int count = UnitsInPlay(nation, type); count > 0) leaving.emplace_back(count, nation, type);
      add(leaving, std::make_shared<MapLocationRemoval>(L::Str("Scenario_PeninsulaWar_RemovalRSz")), R);
      break;
    }
    case 181401:
      add({{4, FR, U::I}, StackEntry(1, Minor, U::C).OwnedBy(FR)}, removal(), R);
      break;
    default:
      break;
  }

  const auto P = ReinforcementType::Production;
  // Production does not pass through add, so a stack is scheduled even when it is empty.
  auto production = [&](std::shared_ptr<LandUnitGroup> stack, std::shared_ptr<MapLocation> where) {
    list.push_back(Reinforcement::Schedule(ym.year, ym.month, {std::move(stack)}, std::move(where), P));
  };
  // This special value stands for no single month: it gives the Spanish and Portuguese production
  // as one stack and returns before the French and English part. The cast drops fractions, so 2.7
  // points make 2 units here, with no die.
  if (ym == GameSequence::GAMESEQUENCE_EACHMONTH) {
    auto stack = ProductionUnits(SP, int(ProductionPoints(SP, ym).general));
    stack->Add(ProductionUnits(Pt, int(ProductionPoints(Pt, ym).general)));
    production(stack, std::make_shared<MapLocation>(L::Str("Production_SPPt_Points")));
    return list;
  }
  double france = ProductionPoints(FR, ym).general;
  double england = ProductionPoints(EN, ym).general;
  // One fraction is enough to split the production, since each nation needs its own die text. With
  // France at 2.3 and England at 1, France gets 3 units and a die text, England 1 unit and an
  // empty text.
  if (Fraction(france) > 0 || Fraction(england) > 0) {
    production(ProductionUnits(FR, Raised(france)), std::make_shared<MapLocation>(DieText(france)));
    production(ProductionUnits(EN, Raised(england)), std::make_shared<MapLocation>(DieText(england)));
  } else {
    // Both totals are whole, so no die is needed and the two nations share one stack.
    auto stack = ProductionUnits(FR, Raised(france));
    stack->Add(ProductionUnits(EN, Raised(england)));
    production(stack, std::make_shared<MapLocation>());
  }
  return list;
}
