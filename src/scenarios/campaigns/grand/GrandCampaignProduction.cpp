// The grand campaign's production: active cities, the points of nations and minor groups with the
// month's die, the saving caps and the production England lends by sea.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "forces/NavalForce.h"
#include "forces/NavalForceGroup.h"
#include "map/HexCell.h"
#include "map/HexGrid.h"
#include "map/TerrainType.h"
#include "scenarios/campaigns/grand/GrandCampaignSupport.h"
#include "scenarios/campaigns/grand/TheGrandCampaign.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/ForeignWar.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"
#include "units/NavalUnitGroup.h"

namespace {

using N = NationType;
using S = SideType;
using K = ProductionCityType;
using grand_campaign::ControllerOf;

// The hexes of the cities with rules of their own, looked up once per map: the test below runs
// for every production city each time a nation's cities are listed.
struct NamedCities {
  // Named() fills these by position from a braced list, so the order here must match the order of
  // the look-ups there; a swap would compile and give one city the rules of another.
  int brussels, amsterdam, grodno, warsaw, brunswick, trieste, innsbruck, munich, wurzburg, turin, kiev;
};

// The memo is per thread and tied to the grid's address: a call with another grid looks up all the
// hexes again, any other call costs one pointer comparison.
const NamedCities& Named(const HexGrid& grid) {
  static thread_local struct {
    const HexGrid* grid = nullptr;
    NamedCities cities{};
  } memo;
  if (memo.grid != &grid) {
    auto at = [&](std::string_view name) { return grid.GetHexFromName(name); };
    memo.cities = {at("Brussels"),  at("Amsterdam"), at("Grodno"),   at("Warsaw"), at("Brunswick"), at("Trieste"),
                   at("Innsbruck"), at("Munich"),    at("Wurzburg"), at("Turin"),  at("Kiev")};
    memo.grid = &grid;
  }
  return memo.cities;
}

// Counts the hexes whose controlling side equals `side` exactly, so a city held by any other side
// adds nothing. Without a map the count is 0.
int Controlled(const std::vector<int>& hexes, SideType side) {
  auto grid = GD::map();
  if (!grid) return 0;
  return int(std::count_if(hexes.begin(), hexes.end(), [&](int hex) { return grid->ControllingSide(hex) == side; }));
}

bool PolishKingdomFormed(const Scenario& scenario) { return scenario.KingdomOfPoland() || scenario.GreaterPoland(); }

}  // namespace

// Spain and Portugal leave the normal count once they have been invaded: ProductionPoints then
// adds up their free cities and applies no die.
bool TheGrandCampaign::FollowSpecialProductionRules(NationType nationType) const {
  if (nationType != N::SP && nationType != N::Pt) return false;
  auto nation = GD::GetNation(nationType);
  return nation && nation->HasBeenInvaded();
}

// Austria qualifies by side and date, from June 1808. Prussia needs at least one conquest while it
// stands with the coalition, but the Kingdom of Poland answer opens the Landwehr to it whatever
// its side. IsActiveProductionCity relies on this answer for Landwehr cities.
bool TheGrandCampaign::MayNationBuildLandWehr(NationType nationType) const {
  auto nation = GD::GetNation(nationType);
  if (!nation) return false;
  if (nationType == N::AU) {
    auto sequence = GD::GameSequence();
    return nation->side == S::AntiFrench && sequence && sequence->IsYearMonthEqualOrGreaterThan(1808, 6);
  }
  if (nationType == N::PR)
    return (nation->side == S::AntiFrench && NbTimesMPConqered(N::PR) > 0) || HasEvent(GCG_PO_KINGDOM);
  return false;
}

// A chain of vetoes on the hex's owner and on events, where the first match closes the city. It
// looks at whose territory the hex is, not at who holds it now; ProductionCities tests control
// separately through Controlled.
bool TheGrandCampaign::IsActiveProductionCity(int hex) const {
  auto grid = GD::map();
  if (!grid) return false;
  auto owner = grid->OwningNation(hex);
  if (!owner || owner->nationType() == N::Undefined || owner->IsUnformed()) return false;
  const N n = owner->nationType();
  // Neutrality closes the cities of minor nations only; a neutral major power passes on to the
  // tests below.
  if (!owner->isMajor && owner->IsNeutral()) return false;
  const NamedCities& named = Named(*grid);
  // Brussels and Amsterdam exclude each other: whichever way IsBelgiumPartOfHolland answers, one
  // of the two is closed here.
  if (hex == named.brussels && !IsBelgiumPartOfHolland()) return false;
  if (hex == named.amsterdam && IsBelgiumPartOfHolland()) return false;
  if ((hex == named.grodno || hex == named.warsaw) && n != N::Po) return false;
  if (hex == named.brunswick && n != N::Br) return false;
  // Trieste and Innsbruck are opposites: Austrian ownership closes the first and is required for
  // the second.
  if (hex == named.trieste && n == N::AU) return false;
  if (hex == named.innsbruck && n != N::AU) return false;
  // Munich and Wurzburg change places at Austria's first conquest: with a count of 0 Wurzburg may
  // produce, from 1 on Munich may.
  if (hex == named.munich && NbTimesMPConqered(N::AU) == 0) return false;
  if (hex == named.wurzburg && NbTimesMPConqered(N::AU) > 0) return false;
  if (hex == named.turin && n != N::Pm) return false;
  if (hex == named.kiev) {
    // A war that is absent or in any other status does not open Kiev by itself; the city still has
    // to pass the tests below.
    auto war = ForeignWar(ForeignWarType::TurkoRussian);
    if (war && (war->status == ForeignWarStatus::JustStarted || war->status == ForeignWarStatus::Ongoing)) return false;
  }
  // The cell's own kind: the grid's question would ask this very hook again.
  const HexCell* cell = grid->CellWithNumber(hex);
  // Landwehr cities are settled here and do not reach the base class rule, which has the last word
  // on the other kinds.
  if (cell && cell->ProductionCity() == K::Landwehr) return MayNationBuildLandWehr(n);
  return HistoricalScenario::IsActiveProductionCity(hex);
}

// France is counted by its own rule, with different tests of control for different cities. Other
// nations count the cities of each kind that their current side controls. The die is not applied
// here but in ProductionPoints.
ProductionTriple TheGrandCampaign::ProductionCities(NationType nationType) const {
  ProductionTriple points;
  auto nation = GD::GetNation(nationType);
  auto grid = GD::map();
  if (!nation || !grid) return points;
  if (nationType == N::FR) {
    int production = ControllerOf("Paris") != S::AntiFrench ? 1 : 0;
    int paris = grid->GetHexFromName("Paris");
    int others = 0;
    for (int hex : nation->MajorCities())
      if (hex != paris && grid->ControllingSide(hex) != S::AntiFrench) ++others;
    // At most three major cities count besides Paris: with Paris and five others out of coalition
    // hands the sum is 1 + 3 = 4. Annexed Holland is added after this cap, so France can reach 5.
    production += std::min(3, others);
    auto holland = GD::GetNation(N::Ho);
    if (HasEvent(AnnexedKey(N::Ho)) && holland && holland->IsUnformed() && ControllerOf("Amsterdam") == S::ProFrench)
      ++production;
    points.general = production;
    // Either port is enough, and holding both still gives a single naval point.
    points.naval = ControllerOf("Toulon") == S::ProFrench || ControllerOf("Antwerp") == S::ProFrench ? 1 : 0;
  } else {
    points.general = Controlled(nation->ProductionCityHexes(K::Production), nation->side);
    points.naval = Controlled(nation->ProductionCityHexes(K::Naval), nation->side);
  }
  points.landwehr = Controlled(nation->ProductionCityHexes(K::Landwehr), nation->side);
  return points;
}

// The result is added to the die in ProductionPoints, where a total of 6 or more doubles the
// points: with +1 a roll of 5 already doubles.
int TheGrandCampaign::ProductionDieRollModifier(NationType nationType, const YearMonth& ym) const {
  auto nation = GD::GetNation(nationType);
  if (!nation) return 0;
  const bool neutralWithoutPoland = NoPoland() && nation->IsNeutral();
  switch (nationType) {
    case N::RU: {
      // The bonuses below belong to a Russia in the coalition; otherwise it gets 0, or -1 when
      // neutral with the no-Poland answer in force.
      if (nation->side != S::AntiFrench) return neutralWithoutPoland ? -1 : 0;
      int m = 0;
      int proFrenchUnits = 0;
      auto grid = GD::map();
      // Counts combat units, not steps, in pro-French forces standing in map area 4. The twentieth
      // unit earns the bonus.
      for (const auto& force : GD::GetForces(false))
        if (force->side() == S::ProFrench && grid && grid->GetMapArea(force->hexNumber()) == 4)
          for (const auto& unit : force->landUnits()->ToList())
            if (unit->IsCombat()) ++proFrenchUnits;
      if (proFrenchUnits > 19) ++m;
      auto sequence = GD::GameSequence();
      if (sequence && sequence->year <= 1809 && Controlled(nation->MajorCities(), S::ProFrench) > 0) ++m;
      if (PolishKingdomFormed(*this)) ++m;
      return m;
    }
    case N::FR: {
      auto napoleon = GD::FindLeader(LeaderName::Napoleon);
      auto force = napoleon ? napoleon->FindForce() : nullptr;
      if (!force || force->hexNumber() != grand_campaign::Hex("Paris")) return 0;
      // Tested before the month, so once the Russian invasion event is set Napoleon in Paris gives
      // 1 even in January or July, not 3.
      if (HasEvent(InvasionKey(N::RU))) return 1;
      return ym.month == 1 || ym.month == 7 ? 3 : 0;
    }
    case N::EN:
      return ControllerOf("Lisbon") == S::ProFrench ? -1 : 0;
    case N::AU: {
      int m = PolishKingdomFormed(*this) && SilesiaController() == N::AU ? 1 : 0;
      return neutralWithoutPoland ? m - 1 : m;
    }
    case N::PR:
      return neutralWithoutPoland ? -1 : 0;
    default:
      return 0;
  }
}

// Two separate paths: invaded Spain or Portugal returns early with general points only and no die,
// while other nations take their city counts and then apply the modified die.
ProductionTriple TheGrandCampaign::ProductionPoints(NationType nationType, const YearMonth& ym) const {
  auto nation = GD::GetNation(nationType);
  auto grid = GD::map();
  if (!nation || !grid) return {};
  if (FollowSpecialProductionRules(nationType)) {
    int madrid = grid->GetHexFromName("Madrid");
    int production = 0;
    for (int hex : nation->CityHexes()) {
      // A city is free when the coalition controls it, or when no pro-French force with combat
      // steps stands in it. A city taken and then left without such a force therefore produces
      // again.
      bool free = grid->ControllingSide(hex) == S::AntiFrench;
      if (!free) {
        free = true;
        for (const auto& force : GD::RegisteredForcesAtHex(hex))
          if (force && force->side() == S::ProFrench && force->CombatSteps(false) > 0) free = false;
      }
      if (!free) continue;
      // Madrid free with one major city and three ordinary ones gives 6 + 2 + 3 = 11.
      production += hex == madrid ? 6
                    : grid->HexHasTerrain(hex, TerrainType::MajorCity) || grid->HexHasTerrain(hex, TerrainType::Capital)
                        ? 2
                        : 1;
    }
    return {double(production), 0, 0};
  }
  ProductionTriple points = ProductionCities(nationType);
  int roll = ProductionSegment::DieRoll() + ProductionDieRollModifier(nationType, ym);
  if (roll >= 6) {
    points.general *= 2;
    points.landwehr *= 2;
    // The penalty needs a modified total of exactly 1 and a neutral nation. It takes one general
    // point, not below 0, and leaves the Landwehr and naval points alone.
    points.naval *= 2;
  } else if (roll == 1 && nation->IsNeutral()) {
    points.general = std::max(0.0, points.general - 1);
  }
  return points;
}

// A group is worth its best member on this side, not the sum: members holding 1, 3 and 2
// production cities give 3, or 6 when the total reaches 6. Pro-French groups use France's
// modifier, so Napoleon's presence in Paris helps them too.
ProductionTriple TheGrandCampaign::ProductionPoints(MinorNationGroupType group, SideType side,
                                                    const YearMonth& ym) const {
  int best = 0;
  for (N member : Nation::MinorNationGroup(group, false)) {
    auto nation = GD::GetNation(member);
    if (!nation || nation->side != side) continue;
    best = std::max(best, Controlled(nation->ProductionCityHexes(K::Production), side));
  }
  int roll = ProductionSegment::DieRoll() + (side == S::ProFrench ? ProductionDieRollModifier(N::FR, ym) : 0);
  return {double(roll >= 6 ? 2 * best : best), 0, 0};
}

// Membership follows SideControllingProduction rather than the nation's own side.
// MinorNationsGroups uses this list to leave out members that produce on their own.
std::vector<NationType> TheGrandCampaign::NationsWithIndivualProduction(SideType side) const {
  std::vector<NationType> nations;
  for (const auto& nation : Nation::MajorNationsInPlay())
    if (nation->SideControllingProduction() == side) nations.push_back(nation->nationType());
  for (N minor : {N::Pt, N::Po, N::De, N::Sw})
    if (auto nation = GD::GetNation(minor); nation && nation->SideControllingProduction() == side)
      nations.push_back(minor);
  return nations;
}

std::vector<MinorNationGroupType> TheGrandCampaign::MinorNationGroups() const {
  using G = MinorNationGroupType;
  return {G::Western, G::Italian, G::German, G::Baltic};
}

// Without `forProduction` each group that has a member is listed and `side` plays no part. With
// it, a group needs one member that passes all the tests below; the break after adding it keeps
// the group from appearing twice.
std::vector<MinorNationGroupType> TheGrandCampaign::MinorNationsGroups(SideType side, bool forProduction) const {
  std::vector<MinorNationGroupType> groups;
  std::vector<NationType> individual = forProduction ? NationsWithIndivualProduction(side) : std::vector<NationType>{};
  auto landPool = GD::LandForcePoolUncloned();
  auto navalPool = GD::NavalForcePool();
  for (MinorNationGroupType group : MinorNationGroups()) {
    for (N member : Nation::MinorNationGroup(group, false)) {
      if (!forProduction) {
        groups.push_back(group);
        break;
      }
      auto nation = GD::GetNation(member);
      if (!nation) continue;
      // Such a member already produces in its own name, so it must not bring its group in as well.
      if (std::find(individual.begin(), individual.end(), member) != individual.end()) continue;
      if (NoUnitsBuild(member, nation->side)) continue;
      ProductionTriple points = Scenario::ProductionPoints(member);
      if (points.general + points.landwehr + points.naval == 0) continue;
      // A member with no land unit or ship left in the pools has nothing to build and cannot
      // qualify its group.
      bool inPool =
          (landPool &&
           landPool->Has([member](const LandUnitPtr& unit) { return unit && unit->nationType() == member; })) ||
          (navalPool &&
           navalPool->Has([member](const NavalUnitPtr& ship) { return ship && ship->nationType() == member; }));
      if (!inPool || nation->SideControllingProduction() != side) continue;
      groups.push_back(group);
      break;
    }
  }
  return groups;
}

int TheGrandCampaign::MaximumSavedProductionPoints(NationType nationType, ProductionCityType kind) const {
  switch (nationType) {
    case N::EN:
      return kind == K::Production || kind == K::Naval ? 5 : 0;
    case N::FR:
    case N::RU:
    case N::Sw:
    case N::De:
      return kind == K::Naval ? 5 : 0;
    case N::SP:
    case N::Pt: {
      if (kind != K::Naval) return 0;
      auto nation = GD::GetNation(nationType);
      return nation && nation->HasBeenInvaded() ? 30 : 5;
    }
    default:
      return 0;
  }
}

// At most two points can be out at once. With 3 saved the limit is 2, and one Production unit on
// land plus one aboard a fleet bring it to 0.
int TheGrandCampaign::NbProductionPointsNationMayLendBySea(NationType nationType) const {
  if (!MayNationLendProductionBySea(nationType)) return 0;
  int available = std::min(2, GD::SavedProductionPoints(nationType, K::Production));
  auto lent = [nationType](const LandUnitPtr& unit) {
    return unit && unit->type() == LandUnitType::Production && unit->nationType() == nationType;
  };
  for (const auto& force : GD::GetForces(false))
    for (const auto& unit : force->landUnits()->ToList())
      if (lent(unit)) --available;
  // Points still at sea count as lent; without this loop a nation could lend again while its first
  // loan is under way.
  for (const auto& fleet : GD::GetNavalForces(false))
    if (auto cargo = fleet->Cargo())
      for (const auto& unit : cargo->ToList())
        if (lent(unit)) --available;
  return std::max(0, available);
}

int TheGrandCampaign::NbProductionPointsNationMayReceiveBySea(NationType nationType) const {
  auto nation = GD::GetNation(nationType);
  if (!nation || nation->side == S::ProFrench) return 0;
  auto sequence = GD::GameSequence();
  const int year = sequence ? sequence->year : 0;
  // After the Polish answer Russia waits for a year that depends on it: 1809 for the Kingdom or
  // greater Poland, 1810 for the Duchy, 1811 for no Poland. Without a game sequence the year is 0,
  // so the wait still holds.
  if (nationType == N::RU && PolishQuestionAnswered()) {
    if ((HasEvent(GCG_PO_GREATERPOLAND) || HasEvent(GCG_PO_KINGDOM)) && year < 1809) return 0;
    if (HasEvent(GCG_PO_DUCHY) && year < 1810) return 0;
    if (HasEvent(GCG_PO_NOPOLAND) && year < 1811) return 0;
  }
  // Comes after the Russian wait, so that Russia gets this single point only once its year has
  // arrived.
  if (HasEvent(GCG_TILSIT)) return 1;
  // Halves go to the even neighbour, as the rest of the game rounds points.
  double monthly = Scenario::ProductionPoints(nationType).general;
  // With the default rounding mode 0.5 becomes 0 and 1.5 becomes 2; 2.5 also becomes 2, and
  // anything higher is capped at 2.
  return std::min(2, int(std::nearbyint(monthly)));
}
