// What the diplomacy view and the map show of the grand campaign's nations, and what a change of
// sides does to the armies and fleets.
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "forces/NavalForce.h"
#include "forces/NavalForceGroup.h"
#include "infra/LocalizeManager.h"
#include "infra/NSRange.h"
#include "map/HexGrid.h"
#include "map/TerrainType.h"
#include "map/Territory.h"
#include "scenarios/campaigns/grand/TheGrandCampaign.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/Side.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"

namespace {

using N = NationType;

// Poland's two Galician provinces, as its nation class draws them.
::Territory Runs(std::initializer_list<NSRange> runs) {
  ::Territory territory;
  for (const NSRange& run : runs) territory.Add(run);
  return territory;
}
::Territory WesternGalicia() { return Runs({{2936, 4}, {3037, 3}, {3138, 3}, {3237, 3}, {3338, 1}}); }
::Territory EasternGalicia() { return Runs({{2741, 3}, {2839, 5}, {2940, 4}, {3040, 2}}); }

// Goes by the nation that owns the hex, not by the side that controls it, so a port of the nation
// still counts as its own while the enemy holds it. Without a map the answer is false.
bool OwnedBy(int hex, NationType nationType) {
  auto grid = GD::map();
  auto owner = grid ? grid->OwningNation(hex) : nullptr;
  return owner && owner->nationType() == nationType;
}

bool IsOf(const std::shared_ptr<LandUnit>& unit, NationType nationType) {
  return unit && unit->EffectiveNationType() == nationType;
}

// Puts the unit alone in a group and books it one month after the current turn. OnAlignmentChange
// has already returned when there is no sequence, so the early return here cannot cost it a unit.
void ScheduleNextMonth(const std::shared_ptr<LandUnit>& unit) {
  auto sequence = GD::GameSequence();
  if (!sequence) return;
  auto group = std::make_shared<LandUnitGroup>();
  group->Add(unit);
  GD::AddDynamicLandReinforcement(sequence->GetYearMonth(1), group);
}

// Forces emptied by a walk leave play only once the walk is over, so that no walk ever runs over a
// registry it is changing.
void CleanUpAfterWalk(const std::vector<std::shared_ptr<LandForce>>& touched) {
  // The number is looked up again because a noted force may have left play since. A force can also
  // stand in the list twice, once from each walk in OnAlignmentChange, and is skipped the second
  // time if the first clean-up removed it.
  for (const auto& force : touched)
    if (force && GD::GetForce(force->number) == force) force->CleanUp(true);
}

}  // namespace

std::string TheGrandCampaign::DisplayedAlignment(NationType nationType) const {
  std::string text = HistoricalScenario::DisplayedAlignment(nationType);
  // The heading is shown even without a sequence; then only the date below it is left out.
  auto dated = [this, &text](std::string_view heading, std::string_view key) {
    text += "\n" + L::Str(heading) + "\n";
    if (auto sequence = GD::GameSequence()) text += sequence->DisplayedAbsoluteYearMonth(EventValue(key), false);
  };
  if (nationType == N::Po) {
    // The first key found decides: with several recorded, no Poland outranks the kingdom and the
    // kingdom outranks the duchy.
    if (HasEvent(GCG_PO_NOPOLAND))
      text += "\n" + L::Str("Scenario_GrandCampaign_Poland_No");
    else if (HasEvent(GCG_PO_KINGDOM))
      text += "\n" + L::Str("Scenario_GrandCampaign_Poland_Kingdom");
    else if (HasEvent(GCG_PO_DUCHY))
      text += "\n" + L::Str("Scenario_GrandCampaign_Poland_Duchy");
  } else if (nationType == N::FR) {
    if (HasEvent(GCG_NAPO_RETURN))
      dated("Scenario_GrandCampaign_Napo_Return", GCG_NAPO_RETURN);
    else if (HasEvent(GCG_NAPO_EXILE))
      dated("Scenario_GrandCampaign_Napo_Exile", GCG_NAPO_EXILE);
  }
  return text;
}

// Lays the occupier's side over the real control of the hex, for display. Nations that are
// neutral, unformed, out of play or not occupied show the controlling side unchanged.
SideType TheGrandCampaign::DisplayedControllingSide(int hex) const {
  auto grid = GD::map();
  if (!grid) return SideType::None;
  SideType controlling = grid->ControllingSide(hex);
  auto owner = grid->OwningNation(hex);
  if (!owner || owner->nationType() == N::Undefined || owner->IsNotInPlay() || owner->IsUnformed() ||
      owner->IsNeutral() || !owner->IsOccupied())
    return controlling;
  // In a power occupied by the pro-French side, a hex under anti-French control stays anti-French
  // on the map, while a hex under any other control shows as pro-French.
  if (controlling == Side::Opposite(owner->occupiedBy)) return controlling;
  return owner->occupiedBy;
}

void TheGrandCampaign::OnAlignmentChange(Nation& nation) {
  const NationType type = nation.nationType();
  const SideType side = nation.side;
  // Control and the diplomacy panel are brought up to date before the set-up test, because the
  // alignments made during set-up need them as well.
  RestoreNationControlOverEmptyTerritory(nation);
  RefreshDiplomacyPanel();
  auto sequence = GD::GameSequence();
  // The alignment of 1805 is the set-up's own; the reactions below belong to the war.
  if (!sequence || !sequence->SetUpDone()) return;

  // A Prussia that was never beaten brings its smaller German neighbours into the war with it.
  const std::vector<N> prussianBloc = {N::PR, N::Br, N::He, N::Sa};
  // A change of side by any of the four sets this off, not only Prussia's own. Members already at
  // war keep their side, since only neutral ones are brought in.
  if (std::find(prussianBloc.begin(), prussianBloc.end(), type) != prussianBloc.end() &&
      !HasEvent(ConqueredKey(N::PR)) && side != SideType::Neutral)
    for (N member : prussianBloc)
      if (auto other = GD::GetNation(member); other && other->IsNeutral()) other->EnterWarOnSide(side, true);

  if (type == N::RU || type == N::Sw) {
    auto sweden = GD::GetNation(N::Sw);
    auto russia = GD::GetNation(N::RU);
    // The five Swedish units are due only when both nations stand against France, and only after
    // Tilsit or from 1812 on. Either nation's change can complete the pair, so both sides are read
    // afresh.
    bool late = HasEvent(GCG_TILSIT) || sequence->GetYearMonth().year >= 1812;
    if (late && sweden && russia && sweden->side == SideType::AntiFrench && russia->side == SideType::AntiFrench) {
      GD::AddToForcePool(LandUnit::BuildLandUnits(N::Sw, LandUnitType::I, 4));
      GD::AddToForcePool(LandUnit::BuildLandUnits(N::Sw, LandUnitType::C, 1));
      GD::ApplyTempLossAndForcePool();
    }
  }

  if (type == N::AU) {
    if (auto poland = GD::GetNation(N::Po)) poland->ResetTerritory();
    // At the second conquest at most one province passes to the pro-French side: Western Galicia
    // if Austria no longer owns it, otherwise Eastern Galicia if that one is lost.
    if (NbTimesMPConqered(N::AU) == 2) {
      if (!IsWesternGaliciaPartOfAustria())
        Nation::TakeControlOverTerritory(WesternGalicia(), SideType::ProFrench);
      else if (!IsEasternGaliciaPartOfAustria())
        Nation::TakeControlOverTerritory(EasternGalicia(), SideType::ProFrench);
    }
  }

  std::vector<std::shared_ptr<LandForce>> touched;
  if (side != SideType::ProFrench) {
    // Troops lent abroad come home when their nation leaves the French alliance.
    for (const auto& force : GD::GetForces(false)) {
      if (!force->IsExpedtionaryForce() || nation.TerritoryContains(force->hexNumber())) continue;
      bool moved = false;
      for (const auto& unit : force->GetLandUnits()) {
        if (!IsOf(unit, type)) continue;
        // The lending mark is cleared before the unit is scheduled, so that it does not come back
        // still marked as lent.
        unit->expeditionaryForce = N::Undefined;
        ScheduleNextMonth(unit);
        force->RemoveLandUnit(unit);
        moved = true;
      }
      if (moved) touched.push_back(force);
    }
  }

  if (side == SideType::Neutral && !nation.IsOccupied()) {
    auto grid = GD::map();
    // An empty force stands in for any newcomer to ask whether the neutral nation is closed. If it
    // is, foreign units are expelled from its whole territory, otherwise from its capital hexes
    // alone.
    LandForce newcomer;
    bool closed = !ForceMayEnterNeutralNation(newcomer, type);
    for (int hex : nation.Territory())
      if (closed || (grid && grid->HexHasTerrain(hex, TerrainType::Capital)))
        ExpellForeingUnitsFromOwnTerritory(hex, 2);
  }

  GD::FreeLandUnits([type](const std::shared_ptr<LandUnit>& unit) { return IsOf(unit, type); }, true);

  if (type == N::SP && side == SideType::AntiFrench) events.erase(std::string(GCG_SP_EXPFORCE));

  if (side == SideType::Neutral) {
    for (const auto& force : GD::GetForces(false)) {
      // Troops on the nation's own ground stay where they are. Lent units taken out by the walk
      // above are no longer in their forces, so they are not scheduled a second time.
      if (OwnedBy(force->hexNumber(), type)) continue;
      std::vector<std::shared_ptr<LandUnit>> units = force->GetLandUnits();
      bool moved = false;
      for (auto unit = units.rbegin(); unit != units.rend(); ++unit) {
        if (!IsOf(*unit, type)) continue;
        ScheduleNextMonth(*unit);
        force->RemoveLandUnit(*unit);
        moved = true;
      }
      if (moved) touched.push_back(force);
    }
  }
  CleanUpAfterWalk(touched);

  // Ships return home whatever the new side, unless they already lie in one of the nation's ports.
  auto grid = GD::map();
  std::vector<std::shared_ptr<NavalForce>> fleetsTouched;
  for (const auto& fleet : GD::GetNavalForces(false)) {
    // A fleet at sea off its own coast does not count as in port, and a foreign port does not
    // protect it either. Without a map no fleet counts as being at home.
    bool inOwnPort = !fleet->AtSea() && grid && grid->HexHasTerrain(fleet->hexNumber(), TerrainType::Port) &&
                     OwnedBy(fleet->hexNumber(), type);
    if (inOwnPort) continue;
    std::vector<std::shared_ptr<NavalUnit>> ships = fleet->GetNavalUnits();
    bool moved = false;
    for (auto ship = ships.rbegin(); ship != ships.rend(); ++ship) {
      if (!*ship || (*ship)->EffectiveNationType() != type) continue;
      auto group = std::make_shared<NavalUnitGroup>();
      group->Add(*ship);
      // Ships are booked with offset 0, the current month, where land units wait one month.
      GD::AddDynamicNavalReinforcement(sequence->GetYearMonth(0), group);
      fleet->RemoveNavalUnit(*ship);
      moved = true;
    }
    if (moved) fleetsTouched.push_back(fleet);
  }
  for (const auto& fleet : fleetsTouched)
    if (GD::GetNavalForce(fleet->number) == fleet) fleet->CleanUp(true);

  // Runs after the withdrawals, so that only the units still in their forces are left to be split.
  SplitForcesAfterAlignmentChange(nation);
  ResetAllianceCache();
}
