// When a nation of the grand campaign is conquered, and what its conquest does; the invasion of
// occupied powers, Iberian militia and partisans, and the force pool's monthly rows.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "eventlog/LogEvent.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "forces/MoveManager.h"
#include "forces/NavalForce.h"
#include "forces/NavalForceGroup.h"
#include "infra/DiceUtil.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "map/HexGrid.h"
#include "scenario/MapLocation.h"
#include "scenario/Reinforcement.h"
#include "scenarios/campaigns/grand/GrandCampaignSupport.h"
#include "scenarios/campaigns/grand/TheGrandCampaign.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/ReinforcementRows.h"
#include "state/SceneViews.h"
#include "state/Side.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"
#include "units/NavalUnitGroup.h"

namespace {

using N = NationType;
using S = SideType;
using U = LandUnitType;
using grand_campaign::BelongsTo;
using grand_campaign::IsNamed;
using grand_campaign::Now;

bool IsIberianIrregular(const LandUnit& unit) {
  return (unit.nationType() == N::SP || unit.nationType() == N::Pt) && (unit.type() == U::M || unit.type() == U::P);
}

// Every listed city is held by another side than the defender, with the defender's enemy in it.
bool AllHeldByEnemy(const std::vector<int>& cities, SideType defender) {
  // One city that fails settles the answer. Control by a third side is no obstacle, but each city
  // needs at least one combat step of the defender's enemy, summed over all forces there, so a
  // leader alone does not hold it. An empty list gives false.
  auto grid = GD::map();
  if (!grid || cities.empty()) return false;
  const SideType enemy = Side::Opposite(defender);
  for (int hex : cities) {
    if (grid->ControllingSide(hex) == defender) return false;
    int steps = 0;
    for (const auto& force : GD::RegisteredForcesAtHex(hex))
      if (force && force->side() == enemy) steps += force->CombatSteps(false);
    if (steps < 1) return false;
  }
  return true;
}

void AddUnique(std::vector<int>& list, int hex) {
  if (std::find(list.begin(), list.end(), hex) == list.end()) list.push_back(hex);
}

// Counts by the nation the unit serves, not by its own, as CountInGroup does; AddMilAndPartToForce
// adds the two together and relies on that.
int CountOnMap(NationType nationType, LandUnitType type) {
  int count = 0;
  for (const auto& force : GD::GetForces(false))
    for (const auto& unit : force->landUnits()->ToList())
      if (unit->type() == type && unit->EffectiveNationType() == nationType) ++count;
  return count;
}

int CountInGroup(const LandUnitGroup& group, NationType nationType, LandUnitType type) {
  int count = 0;
  for (const auto& unit : group.ToList())
    if (unit->type() == type && unit->EffectiveNationType() == nationType) ++count;
  return count;
}

void ScaleSavedNaval(NationType nationType, bool up) {
  // AddMilAndPartToForce multiplies by 6 and RemoveMilAndPartFromForcePool divides. The division
  // drops the remainder: 13 saved points become 2, and scaling up again gives 12.
  int saved = GD::SavedProductionPoints(nationType, ProductionCityType::Naval);
  GD::SaveProduction({nationType, ProductionCityType::Naval}, up ? saved * 6 : saved / 6, false, true);
}

void PlayConquestSound() { SceneViews::PlayAudioClip("SND_Elimination_Leader", -1); }

}  // namespace

bool TheGrandCampaign::IsNationConquered(NationType nationType) const {
  auto nation = GD::GetNation(nationType);
  auto grid = GD::map();
  if (!nation || !grid) return false;
  // Holland is judged before the general test for unformed nations, because once annexed it may be
  // unformed and still be conquered. It then has no side of its own to go by, so the pro-French
  // side counts as defender.
  if (nationType == N::Ho) {
    if (nation->IsNeutral()) return false;
    const bool annexed = HasEvent(AnnexedKey(N::Ho));
    SideType defender = annexed && nation->IsUnformed() ? S::ProFrench : nation->side;
    std::vector<int> cities = {grid->GetHexFromName("Amsterdam")};
    // A pro-French Holland that was not annexed falls with Amsterdam alone; an annexed or
    // anti-French one needs Brussels and Antwerp as well. Names the map does not know come back as
    // -1 and are removed.
    if (annexed || defender == S::AntiFrench)
      for (const char* city : {"Brussels", "Antwerp"}) cities.push_back(grid->GetHexFromName(city));
    cities.erase(std::remove(cities.begin(), cities.end(), -1), cities.end());
    return AllHeldByEnemy(cities, defender);
  }
  if (nation->IsNeutral() || nation->IsUnformed() || nation->IsNotInPlay()) return false;
  if (nationType == N::FR) {
    int paris = grid->GetHexFromName("Paris");
    int supplied = 0;
    // France falls by troops in Paris, not by control of it: one supplied anti-French combat step
    // is enough, provided its force is not besieged. Elsewhere supply plays no part.
    for (const auto& force : GD::RegisteredForcesAtHex(paris))
      if (force && force->side() == S::AntiFrench && !force->IsBesieged()) supplied += force->SuppliedCombatSteps();
    return supplied > 0;
  }
  std::vector<int> cities;
  // A nation fighting to the last city must lose every city of its territory. Any other falls with
  // its capitals and production cities; AddUnique keeps a capital that also produces from being
  // checked twice.
  if (nation->isFightingTillLastCity) {
    for (int hex : nation->Territory())
      if (grid->HasCity(hex)) AddUnique(cities, hex);
  } else {
    for (int hex : nation->CapitalCities()) AddUnique(cities, hex);
    // Most nations hold their capital: that answers before the production cities are listed.
    for (int hex : cities)
      if (grid->ControllingSide(hex) == nation->side) return false;
    for (int hex : nation->ProductionCityHexes()) AddUnique(cities, hex);
  }
  // A nation with nothing to hold cannot be conquered by holding it.
  return AllHeldByEnemy(cities, nation->side);
}

bool TheGrandCampaign::MayLandUnitGoToForcePool(const LandUnit& unit) const {
  // Militia and partisans of Spain and Portugal stay out of the pool until their nation has been
  // invaded, and after that they must still pass the unit's own test.
  if (IsIberianIrregular(unit)) {
    auto nation = GD::GetNation(unit.nationType());
    if (!nation || !nation->HasBeenInvaded()) return false;
  }
  return unit.MayGoToForcePool();
}

bool TheGrandCampaign::MayBuildKGLWithGermanProduction() const {
  using grand_campaign::ControllerOf;
  // One of the two cities under anti-French control is enough, but there must also be a unit of
  // type K left in the pool to build.
  if (ControllerOf("Hanover") != S::AntiFrench && ControllerOf("Brunswick") != S::AntiFrench) return false;
  auto pool = GD::LandForcePoolUncloned();
  return pool && pool->Has([](const LandUnitPtr& unit) { return unit && unit->type() == U::K; });
}

void TheGrandCampaign::CheckConquest() {
  // Conquest changes sides and forces: the walk goes over the list as it was.
  for (const auto& nation : Nation::AllNationsInPlay())
    if (nation && IsNationConquered(nation->nationType())) Conquest(*nation);
}

void TheGrandCampaign::RecordConquest(NationType nationType) {
  // This key holds the number of conquests, not a turn as the other keys written in Conquest do.
  // The first conquest stores 1 and the second 2.
  events[ConqueredKey(nationType)] = std::to_string(NbTimesMPConqered(nationType) + 1);
  if (auto nation = GD::GetNation(nationType)) nation->lastConqueredAbsoluteTurn = Now();
}

namespace {

// Looks for Napoleon alone, whatever list it is given.
bool IsListed(const std::vector<std::shared_ptr<Leader>>& leaders) {
  return std::any_of(leaders.begin(), leaders.end(),
                     [](const auto& leader) { return leader && leader->leaderName == LeaderName::Napoleon; });
}

// Napoleon leaves play wherever he is and comes back a year later; found nowhere, nothing comes.
void SendNapoleonIntoExile() {
  // The search goes from the leaders in play to the injured, the captured and the pool, and stops
  // at the first hit. The last three remove him by name, so a new leader object is made for the
  // return.
  std::shared_ptr<LandUnit> napoleon;
  if (auto leader = GD::FindLeader(LeaderName::Napoleon)) {
    if (auto force = leader->FindForce()) force->RemoveLandUnit(leader);
    napoleon = leader;
  } else if (IsListed(GD::InjuredLeaders())) {
    GD::RemoveInjuredLeader(LeaderName::Napoleon);
    napoleon = std::make_shared<Leader>(LeaderName::Napoleon);
  } else if (IsListed(GD::CapturedLeaders())) {
    GD::FreeLeader(LeaderName::Napoleon, false);
    napoleon = std::make_shared<Leader>(LeaderName::Napoleon);
  } else if (auto pool = GD::LandForcePoolUncloned();
             pool && pool->Has([](const LandUnitPtr& unit) { return IsNamed(unit, LeaderName::Napoleon); })) {
    GD::RemoveFromForcePool(LeaderName::Napoleon);
    napoleon = std::make_shared<Leader>(LeaderName::Napoleon);
  }
  auto sequence = GD::GameSequence();
  if (!napoleon || !sequence) {
    LogUtil::LogMessage("Napoleon in exile: his leader is nowhere in play, no return is scheduled");
    return;
  }
  auto group = std::make_shared<LandUnitGroup>();
  group->Add(napoleon);
  GD::AddDynamicLandReinforcement(sequence->GetYearMonth(12), group);
}

void ExpelForeignersFrom(Scenario& scenario, Nation& nation) {
  for (int hex : nation.Territory()) scenario.ExpellForeingUnitsFromOwnTerritory(hex, 2);
}

void RebuildTerritory(NationType nationType) {
  if (auto nation = GD::GetNation(nationType)) nation->ResetTerritory();
}

}  // namespace

void TheGrandCampaign::Conquest(Nation& nation) {
  const NationType type = nation.nationType();
  LogUtil::LogMessage("Conquest " + std::string(EnumName(type)));
  // Taken now because the steps below change the nation's side; everything later must use this
  // value and not work it out again.
  const SideType conquering = Side::Opposite(nation.side);
  // Must come before the Austrian test below, which reads the count this raises.
  RecordConquest(type);
  RefreshDiplomacyPanel();
  auto conquestEntry = std::make_shared<ConquestLogEvent>();
  conquestEntry->nationType = type;
  conquestEntry->side = S::Both;
  GD::AddLogEvent(conquestEntry);
  auto grid = GD::map();

  if (nation.isMajor) {
    std::vector<int> affected;
    // The count already includes this conquest, so 1 means the first. Both keys are set before the
    // Bavarian and Italian territories are rebuilt; Austria's own is rebuilt further down, along
    // with that of any conquered major power.
    if (type == N::AU && NbTimesMPConqered(N::AU) == 1) {
      events[std::string(GCG_PRESBURG_TIROL)] = std::to_string(Now());
      events[std::string(GCG_PRESBURG_VENETIA)] = std::to_string(Now());
      RebuildTerritory(N::Ba);
      RebuildTerritory(N::It);
      GD::AddToForcePool(LandUnit::BuildLandUnits(N::It, U::I, 2));
      GD::ApplyTempLossAndForcePool();
    }
    // The exile key is still missing here and is written only in the second block for France
    // below. Setting it here would shut that block, and Holland and Pm would not join the war.
    if (type == N::FR && !HasEvent(GCG_NAPO_EXILE)) {
      events.erase(std::string(GCG_TYPHUS));
      LogUtil::LogMessage("Napoleon in exile");
      GD::AddLogEvent(grand_campaign::Entry(L::Str("Scenario_GrandCampaign_Napo_Exile"), N::FR, true));
      SendNapoleonIntoExile();
      if (auto sweden = GD::GetNation(N::Sw); sweden && sweden->side == S::AntiFrench) sweden->RevertToNeutrality(true);
      nation.ResetTerritory();
      if (auto spain = GD::GetNation(N::SP)) {
        spain->RevertToNeutrality(false);
        spain->SetTimedNeutrality(24);
        ExpelForeignersFrom(*this, *spain);
        PutAllNationalUnitsAsReinforcement(N::SP, 2);
      }
    }
    if (nation.MayBeOccupied()) nation.SetOccupyingSide(conquering);

    LogUtil::LogMessage("Conquest free capital");
    for (int capital : nation.CapitalCities()) {
      // The capital goes back to its own nation first, and then all forces standing there retreat,
      // whatever their side.
      if (grid) grid->GetControl(capital, nation.side);
      // The retreats change the hex's list: walk a copy.
      std::vector<std::shared_ptr<LandForce>> standing = GD::RegisteredForcesAtHex(capital);
      // An earlier retreat in this loop may have taken a force out of play, so its number is
      // looked up again before it is moved.
      for (const auto& force : standing)
        if (force && GD::GetForce(force->number) == force) MoveManager::AutoRetreat(force);
      affected.push_back(capital);
    }

    std::vector<std::shared_ptr<LandForce>> abroad;
    for (const auto& force : GD::GetForces(false)) {
      // Forces with troops of the beaten power that stand outside its own hexes lose those troops.
      // Their hexes are noted first for the supply check below.
      if (!force->landUnits()->Has([&](const LandUnitPtr& unit) { return unit && BelongsTo(*unit, type); })) continue;
      auto owner = grid ? grid->OwningNation(force->hexNumber()) : nullptr;
      if (owner && owner->nationType() == type) continue;
      affected.push_back(force->hexNumber());
      // The clean-up is held back with false because this loop is still walking over the forces.
      PutBackMajorPowerLandForceToForcePool(force, type, false);
      abroad.push_back(force);
    }
    // The emptied forces leave play once the walk is over.
    for (const auto& force : abroad)
      if (GD::GetForce(force->number) == force) force->CleanUp(true);

    nation.RevertToNeutrality(false);
    nation.ResetTerritory();
    if (type == N::FR && !HasEvent(GCG_NAPO_EXILE)) {
      // The two nations join before the key is written and foreign units are expelled, while this
      // block can still tell the first fall of France from a later one.
      for (N joining : {N::Ho, N::Pm})
        if (auto other = GD::GetNation(joining)) other->EnterWarOnSide(S::AntiFrench, true);
      events[std::string(GCG_NAPO_EXILE)] = std::to_string(Now());
      ExpelForeignersFrom(*this, nation);
    } else if (nation.MayBeOccupied()) {
      // A power that may be occupied is handled by side, with the conqueror's passed along,
      // instead of having all foreign units expelled as in the other two cases.
      ExpellEnemyUnitsFromTerritory(nation.Territory(), conquering, 2);
    } else {
      ExpelForeignersFrom(*this, nation);
    }

    nation.RevertToNeutrality(false);
    LandForce::GlobalCleanUp();
    // Comes after the clean-up, so that supply is checked for the forces that remain on the noted
    // capitals and foreign hexes.
    LandForce::GlobalSupplyCheck(affected);
    DisbandAllPartisansAndMLilitias(type);
    if (type == N::SP) RemoveMilAndPartFromForcePool(N::SP);
    GD::ApplyTempLossAndForcePool();
    ResetAllianceData();
    if (type == N::PR) events.erase(std::string(GCG_PR_NOALLIANCE));
    nation.SetTimedNeutrality(24);
    PutAllNationalUnitsAsReinforcement(type, 2);
  } else {
    // Undoes the gain Bavaria made when Austria first fell: the key goes first, then Austria's
    // territory is rebuilt. Bavaria's own follows at the end of this branch, and Italy's loss of
    // Venetia works the same way.
    if (conquering == S::AntiFrench && type == N::Ba) {
      events.erase(std::string(GCG_PRESBURG_TIROL));
      RebuildTerritory(N::AU);
    }
    if (conquering == S::AntiFrench && type == N::It) {
      events.erase(std::string(GCG_PRESBURG_VENETIA));
      RebuildTerritory(N::AU);
    }

    // The nation whose troops hold most of its production cities takes it; a tie is a coin toss.
    std::vector<std::pair<NationType, int>> counted;
    for (int hex : nation.ProductionCityHexes())
      for (const auto& force : GD::RegisteredForcesAtHex(hex)) {
        if (!force || force->side() != conquering) continue;
        for (const auto& unit : force->landUnits()->ToList()) {
          // Counts units, not steps, under their own nation. Three units of one minor nation
          // therefore beat two French ones, and the major power behind that minor becomes the
          // conqueror.
          if (!unit->IsCombat()) continue;
          auto it = std::find_if(counted.begin(), counted.end(),
                                 [&](const auto& entry) { return entry.first == unit->nationType(); });
          if (it == counted.end())
            counted.emplace_back(unit->nationType(), 1);
          else
            ++it->second;
        }
      }
    NationType winner = N::Undefined;
    int best = 0;
    for (const auto& [counter, units] : counted) {
      // With counts of 3, 3 and 5 the first two toss for the lead and the third takes it without a
      // toss. If no combat unit stands in a production city, the winner stays undefined and so
      // does the conqueror.
      if (winner == N::Undefined || units > best) {
        winner = counter;
        best = units;
      } else if (units == best && DiceUtil::DX(2) == 1) {
        winner = counter;
      }
    }
    NationType conqueror = winner == N::Undefined ? N::Undefined : Nation::MajorNationType(winner);
    nation.SetConqueringNation(conqueror);

    DisbandAllPartisansAndMLilitias(type);
    if (type == N::Pt) RemoveMilAndPartFromForcePool(N::Pt);

    // A roll of 4 to 6 saves the army, an even chance. No die is thrown for a nation without
    // replacement, and the result matters only where the troops surrender.
    bool armyStays = !nation.NoReplacementInCaseOfconquest() && DiceUtil::DX(6) >= 4;
    if (DoLandUnitsSurrenderUponConquest(type)) {
      // For Holland this overrides the conqueror found by the count above, and the steps below
      // then use it.
      if (type == N::Ho && (nation.IsUnformed() || conquering == S::AntiFrench)) nation.SetConqueringNation(N::EN);
      if (!armyStays) nation.DestroyAllLandUnitsFromMap(true);
    } else {
      // Troops that do not surrender go back to their own alignment if their nation's usual ally
      // is on the winning side. Otherwise they fight on against the conqueror: under EN if the
      // pro-French side won, under FR if its enemies did.
      auto ally = GD::GetNation(nation.DefaultAlignedWith());
      if (ally && ally->side == conquering)
        nation.ResetAllLandUnitsAlignment();
      else
        nation.AlignAllLandUnits(conquering == S::ProFrench ? N::EN : N::FR);
    }

    if (type == N::Po) {
      for (auto key : {GCG_PO_DUCHY, GCG_PO_KINGDOM, GCG_PO_GREATERPOLAND}) events.erase(std::string(key));
      // The key keeps the turn it was first written in. All Polish keys must be settled before the
      // four territories are rebuilt, since the borders of the neighbours change with Poland.
      if (!HasEvent(GCG_PO_NOPOLAND)) events[std::string(GCG_PO_NOPOLAND)] = std::to_string(Now());
      nation.Unform(nation.conqueringNationType);
      for (N rebuilt : {N::Po, N::PR, N::AU, N::RU}) RebuildTerritory(rebuilt);
    } else if (nation.UnformInCaseOfconquest()) {
      nation.Unform(nation.conqueringNationType);
    } else if (nation.FormInCaseOfconquest()) {
      nation.Form(nation.conqueringNationType);
    } else {
      nation.EnterWarOnSide(conquering, false);
    }
    nation.ResetTerritory();
    GD::ApplyTempLossAndForcePool();
  }

  NavalForce::MergeNavalForcesCleanUp(GD::GetNavalForces(true));
  LandForce::GlobalCleanUp();
  LogUtil::LogMessage("Conquest end");
}

void TheGrandCampaign::PutBackMajorPowerLandForceToForcePool(const std::shared_ptr<LandForce>& force,
                                                             NationType nationType, bool cleanUp) {
  if (!force) return;
  std::vector<LandUnitPtr> units;
  std::vector<LandUnitPtr> leaders;
  // Units of other nations in the force are not touched. Leaders are set apart because they stay
  // in play while the troops are removed.
  for (const auto& unit : force->landUnits()->ToList())
    if (unit && BelongsTo(*unit, nationType)) (unit->IsLeaderUnit() ? leaders : units).push_back(unit);
  // The troops go home for good: they enter no pool.
  force->RemoveLandUnits(units);
  if (!leaders.empty()) {
    auto nation = GD::GetNation(nationType);
    std::vector<int> capitals = nation ? nation->CapitalCities() : std::vector<int>{};
    force->RemoveLandUnits(leaders);
    if (!capitals.empty()) {
      // The die runs from 1 to the number of capitals, so one less gives a valid index; with a
      // single capital it is always the first. All leaders of the force go there together.
      int capital = capitals[DiceUtil::DX(int(capitals.size())) - 1];
      auto home = std::make_shared<LandForce>();
      home->AddLandUnits(leaders);
      GD::SetNewForceInPlayInHex(home, capital);
    }
  }
  // A caller that is walking the registry must pass false and clean up itself afterwards, as
  // Conquest does.
  if (cleanUp && (!units.empty() || !leaders.empty())) force->CleanUp(true);
  GD::ApplyTempLossAndForcePool();
}

void TheGrandCampaign::RemoveMilAndPartFromForcePool(NationType nationType) {
  GD::RemoveFromForcePool([nationType](const LandUnitPtr& unit) {
    return unit && unit->EffectiveNationType() == nationType && (unit->type() == U::M || unit->type() == U::P);
  });
  // Takes back the sixfold scaling that AddMilAndPartToForce applies when it adds such units.
  if (nationType == N::SP || nationType == N::Pt) ScaleSavedNaval(nationType, false);
}

void TheGrandCampaign::CheckInvasionAfterOccupation(NationType nationType) {
  auto nation = GD::GetNation(nationType);
  if (!nation || !nation->IsOccupied()) return;
  // Once this key is recorded, an occupied Prussia is no longer drawn in or released by these
  // rules.
  if (nationType == N::PR && HasEvent(GCG_RU_LIBERATED)) return;
  int invaders = grand_campaign::StepsOnTerritory(S::AntiFrench, nationType);
  // Anti-French steps on the soil of an occupied, neutral power bring it into the war on the
  // French side. The Invasion mark set here lets the branch below recognise that war and end it
  // when the last invader is gone; a war entered in another way is not undone.
  if (nation->IsNeutral() && invaders > 0) {
    nation->EnterWarOnSide(S::ProFrench, true);
    nation->SetAlignmentType(AlignmentType::Invasion);
    PlayConquestSound();
  } else if (nation->alignmentType == AlignmentType::Invasion && nation->side == S::ProFrench && invaders == 0) {
    nation->RevertToNeutrality(true);
    PlayConquestSound();
  }
}

void TheGrandCampaign::AddMilAndPartToForce(NationType nationType) {
  auto nation = GD::GetNation(nationType);
  if (nation && (nationType == N::SP || nationType == N::Pt)) {
    auto pool = GD::LandForcePoolUncloned();
    if (nation->HasBeenInvaded()) {
      auto captured = GD::GetCapturedLandUnits();
      auto count = [&](U type) {
        // Captured units count as well, so they are not replaced while held. Spain with 4 militia
        // on the map, 3 in the pool and 1 captured has 8 of its 10 and gets 2 more.
        return CountOnMap(nationType, type) + (pool ? CountInGroup(*pool, nationType, type) : 0) +
               (captured ? CountInGroup(*captured, nationType, type) : 0);
      };
      const int militia = count(U::M);
      const int partisans = count(U::P);
      const bool spain = nationType == N::SP;
      const int militiaWanted = spain ? 10 : 6;
      const int partisansWanted = spain ? 6 : 3;
      bool added = false;
      if (militia < militiaWanted) {
        GD::AddToForcePool(LandUnit::BuildLandUnits(nationType, U::M, militiaWanted - militia));
        added = true;
      }
      if (partisans < partisansWanted) {
        GD::AddToForcePool(LandUnit::BuildLandUnits(nationType, U::P, partisansWanted - partisans));
        added = true;
      }
      if (spain)
        for (LeaderName name : {LeaderName::Palafox, LeaderName::Cuesta})
          if (!GD::HasLeaderEverBeenOnPlay(name)) GD::AddToForcePool(LandUnitPtr(std::make_shared<Leader>(name)));
      // Scaled once per call, and only if units were really added, so that calls which find the
      // numbers complete leave the saved points alone.
      if (added) ScaleSavedNaval(nationType, true);
    } else {
      // Without an invasion such units do not belong in the pool. The test comes first so that the
      // removal, which also scales down the saved points, does not run when there are none.
      bool any = pool && pool->Has([&](const LandUnitPtr& unit) {
        return unit && unit->EffectiveNationType() == nationType && (unit->type() == U::M || unit->type() == U::P);
      });
      if (any) RemoveMilAndPartFromForcePool(nationType);
    }
  }
  GD::ApplyTempLossAndForcePool();
}

namespace {
template <class Group>
std::vector<std::shared_ptr<Reinforcement>> CutIntoRows(const YearMonth& ym, const Group& units, int perRow) {
  std::vector<std::shared_ptr<Reinforcement>> rows;
  auto stacks = units.AllStacks();
  // A row size of 0 or less would keep the loop from moving on, so it is raised to 1.
  perRow = std::max(1, perRow);
  for (std::size_t first = 0; first < stacks.size(); first += std::size_t(perRow)) {
    // The last row takes what is left: 7 stacks at 3 to a row give rows of 3, 3 and 1. Without
    // stacks there are no rows.
    std::size_t last = std::min(stacks.size(), first + std::size_t(perRow));
    std::vector<std::shared_ptr<Group>> row(stacks.begin() + std::ptrdiff_t(first),
                                            stacks.begin() + std::ptrdiff_t(last));
    rows.push_back(Reinforcement::Schedule(ym.year, ym.month, std::move(row), std::make_shared<MapLocation>(),
                                           ReinforcementType::ForcePool));
  }
  return rows;
}
}  // namespace

std::vector<std::shared_ptr<Reinforcement>> TheGrandCampaign::BuildForcePoolReinforcement(const YearMonth& ym,
                                                                                          const LandUnitGroup& units) {
  return CutIntoRows(ym, units, reinforcement_rows::LandStacks(false));
}

std::vector<std::shared_ptr<Reinforcement>> TheGrandCampaign::BuildForcePoolReinforcement(const YearMonth& ym,
                                                                                          const NavalUnitGroup& units) {
  return CutIntoRows(ym, units, reinforcement_rows::NavalStacks());
}
