// The scenario base's alliance rule (points, modifier, who may roll and the computer's worth of a
// result) and what a change of sides does to the nation's territory and to the forces on the map.
#include <algorithm>
#include <cstdlib>

#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "forces/MoveManager.h"
#include "forces/NavalForce.h"
#include "forces/NavalForceGroup.h"
#include "forces/NavalMoveManager.h"
#include "infra/LocalizeManager.h"
#include "map/HexGrid.h"
#include "scenario/Scenario.h"
#include "sequence/GameSequence.h"
#include "state/ForceDisplayManager.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/Side.h"
#include "units/LandUnit.h"
#include "units/Leader.h"
#include "units/NavalUnit.h"

namespace {

// A month as one number, so that windows compare as months.
int MonthIndex(int year, int month) { return year * 12 + month; }

bool HoldsUnitOf(const LandForce& force, NationType type) {
  for (const auto& unit : force.GetLandUnits())
    if (unit && unit->nationType() == type) return true;
  return false;
}

bool HoldsUnitOf(const NavalForce& fleet, NationType type) {
  for (const auto& unit : fleet.GetNavalUnits())
    if (unit && unit->nationType() == type) return true;
  return false;
}

LandForceGroup ForcesHoldingUnitsOf(NationType type) {
  return GD::GetForces(false).With(
      [type](const std::shared_ptr<LandForce>& force) { return force && HoldsUnitOf(*force, type); });
}

// The forces of the other sides on the force's hex.
LandForceGroup OtherSidesOnHex(const LandForce& force) {
  SideType side = force.side();
  return LandForce::ForcesInHex(force.hexNumber()).With([side](const std::shared_ptr<LandForce>& other) {
    return other && other->side() != side;
  });
}

// Forces can merge or vanish while a list still holds them. A force is in play when its number
// still leads to this very object, not just to some force.
bool InPlay(const std::shared_ptr<LandForce>& force) { return force && GD::GetForce(force->number) == force; }

void RedeployLeaders(const LandForce& force) {
  for (const auto& leader : force.Leaders())
    if (leader) leader->Redeploy();
}

}  // namespace

// At most one side may roll at a time: a modifier of 1 or more speaks for AntiFrench, -1 or less
// for ProFrench, and at 0 neither rolls. The possible result at that side's end of the track must
// also still be open.
bool AllianceHooks::AllianceMaySideRoll(SideType side) const {
  if (!AllianceInUse() || AlliancePhaseDeleted()) return false;
  auto sequence = GD::GameSequence();
  if (!sequence || sequence->AbsoluteTurn() == 1) return false;
  // December 1805 gives 21672 and January 1806 gives 21673, so the comparison holds across the
  // turn of the year. The start month belongs to the window and the end month does not.
  int now = MonthIndex(sequence->year, sequence->month);
  if (now < MonthIndex(allianceRollStart_Year, allianceRollStart_Month)) return false;
  if (now >= MonthIndex(allianceRollEnd_Year, allianceRollEnd_Month)) return false;
  if (side == SideType::AntiFrench) return AllianceDRMUnlimited() >= 1 && AllianceMaySevenOccur();
  if (side == SideType::ProFrench) return AllianceDRMUnlimited() <= -1 && AllianceMayZeroOccur();
  return false;
}

// Goes through the obstacles in the order AllianceMaySideRoll meets them, so that the player reads
// the specific reason first. An empty optional means that one of the sides may roll; when no
// earlier reason applies, the modifier is named.
std::optional<std::string> AllianceHooks::AllianceReasonToNotRoll() const {
  if (AlliancePhaseDeleted()) return L::Str("Alliance_Deleted");
  if (auto sequence = GD::GameSequence()) {
    if (sequence->AbsoluteTurn() == 1) return L::Str("Alliance_FirstTurn");
    int now = MonthIndex(sequence->year, sequence->month);
    if (now < MonthIndex(allianceRollStart_Year, allianceRollStart_Month))
      return L::Str("Alliance_TooEarly") + " " +
             GameSequence::DisplayedYearMonth(allianceRollStart_Year, allianceRollStart_Month, false);
    if (now >= MonthIndex(allianceRollEnd_Year, allianceRollEnd_Month))
      return L::Str("Alliance_TooLate") + " " +
             GameSequence::DisplayedYearMonth(allianceRollEnd_Year, allianceRollEnd_Month, false);
  }
  if (AllianceMaySideRoll(SideType::AntiFrench) || AllianceMaySideRoll(SideType::ProFrench)) return std::nullopt;
  return L::Str("Alliance_NoRoll_DRM");
}

int AllianceHooks::AllianceDRM(int modifier) { return std::clamp(modifier, -4, 4); }

// A positive sum leans towards AntiFrench and a negative one towards ProFrench. Victory points of
// 3 against 1 and major powers of 2 against 3 give 2 - 1 = 1, if cities are not in use. The result
// is not clamped here; that is the task of AllianceDRM.
int AllianceHooks::AllianceDRMUnlimited() const {
  if (allianceDRMUnlimitedCache != ALLIANCE_NOCACHE) return allianceDRMUnlimitedCache;
  int modifier = 0;
  if (AllianceUseVP()) modifier += AllianceVP(SideType::AntiFrench) - AllianceVP(SideType::ProFrench);
  if (AllianceUseMajorPower())
    modifier += AllianceMajorPowers(SideType::AntiFrench) - AllianceMajorPowers(SideType::ProFrench);
  if (AllianceUseCity()) modifier += AllianceCity(SideType::AntiFrench) - AllianceCity(SideType::ProFrench);
  allianceDRMUnlimitedCache = modifier;
  return modifier;
}

// Looking the side up with find keeps this const method from adding an entry; a side without
// points counts as 0.
int AllianceHooks::AllianceVP(SideType side) const {
  auto found = allianceVP.find(side);
  return found == allianceVP.end() ? 0 : found->second;
}

void AllianceHooks::AllianceVPIncrease(SideType side, int value) { allianceVP[side] += value; }

int Scenario::AllianceMajorPowers(SideType side) const {
  int count = 0;
  for (const auto& nation : GD::AllNations())
    if (nation && nation->isMajor && nation->side == side) ++count;
  // A fully aligned group of minor nations weighs as much as one major power, however many nations
  // it has.
  for (MinorNationGroupType group : MinorNationsGroups(side, false))
    if (Nation::IsMinorGroupStateFullyAligned(group, side)) ++count;
  return count;
}

std::string AllianceHooks::AllianceMajorPowerDescription() const { return L::Str("Alliance_MajorPower_Description"); }

double AllianceHooks::AIAllianceVictoryValue(SideType favoringSide, int relativeModifier) const {
  // A result that can no longer occur is worth nothing to the computer, whatever the modifier.
  if (favoringSide == SideType::AntiFrench && !AllianceMaySevenOccur()) return 0;
  if (favoringSide == SideType::ProFrench && !AllianceMayZeroOccur()) return 0;
  if (relativeModifier < -2 || relativeModifier > 8) return 0;
  double most = AIAllianceVictoryMaxValue(favoringSide);
  if (relativeModifier == 0 || relativeModifier == 6) return most * 0.5;
  if (relativeModifier == -1 || relativeModifier == 7) return most * 0.25;
  return most;
}

int AllianceHooks::AIAllianceVictoryRelativeModifier(SideType increaseTowardSide, int increase) const {
  int modifier = AllianceDRMUnlimited();
  if (increaseTowardSide == SideType::AntiFrench) return std::abs(increase + modifier);
  if (increaseTowardSide == SideType::ProFrench) return -std::abs(modifier - increase);
  return modifier;
}

// Gives the net worth of an increase: the value for the favoured side less the value for its
// opponent. It is negative when the opponent gains more from the resulting position.
double AllianceHooks::AIAllianceVictoryMulitplier(SideType favoringSide, int increase) const {
  int modifier = AllianceDRMUnlimited();
  double favoured = AIAllianceVictoryValue(favoringSide, AIAllianceVictoryRelativeModifier(favoringSide, increase));
  // The enemy sees the same increase from the other end of the track.
  SideType opposite = Side::Opposite(favoringSide);
  int oppositeModifier = modifier;
  if (opposite == SideType::AntiFrench) oppositeModifier = std::abs(modifier - increase);
  if (opposite == SideType::ProFrench) oppositeModifier = -std::abs(increase + modifier);
  return favoured - AIAllianceVictoryValue(opposite, oppositeModifier);
}

// The nation's side must already be the new one. Its cities change hands before the forces are
// split, so that the retreats and the control check that follow start from the new ownership.
void AllianceHooks::OnAlignmentChange(Nation& nation) {
  RestoreNationControlOverEmptyTerritory(nation);
  SplitForcesAfterAlignmentChange(nation);
}

void AllianceHooks::RestoreNationControlOverEmptyTerritory(Nation& nation) {
  // The territory is reset before it is read, so the loop below works on the renewed list.
  nation.ResetTerritory();
  std::vector<int> territory = nation.Territory();
  auto grid = GD::map();
  if (!grid) return;
  SideType side = nation.side;
  for (int hex : territory) {
    if (!grid->HasCity(hex) || grid->ControllingSide(hex) == side) continue;
    // Combat steps are what holds a city against the nation. A leader alone, or an empty force of
    // another side, does not keep it from changing hands.
    bool held = LandForce::ForcesInHex(hex).Has([side](const std::shared_ptr<LandForce>& force) {
      return force && force->side() != side && force->CombatSteps(false) > 0;
    });
    if (!held) grid->GetControl(hex, side);
  }
}

// The steps build on one another: units are released from foreign service, stacks are split and
// regrouped by side, outmatched stacks retreat, stranded leaders redeploy, and then display,
// control and supply are brought up to date. Fleets follow the same course under the campaign's
// naval rules.
void Scenario::SplitForcesAfterAlignmentChange(Nation& nation) {
  const NationType type = nation.nationType();

  // Units that served with a nation now on the other side go home to their own.
  LandForceGroup all = GD::GetForces(false);
  for (int i = all.Count() - 1; i >= 0; --i) {
    for (const auto& unit : all[i]->GetLandUnits()) {
      if (!unit || unit->expeditionaryForce == NationType::Undefined) continue;
      auto served = GD::GetNation(unit->expeditionaryForce);
      // The qualified call bypasses any override in the unit's class, so the side compared is the
      // one the base entity reports.
      if (served && unit->GameEntity::GetSide() != served->side) unit->expeditionaryForce = NationType::Undefined;
    }
  }

  LandForceGroup holding = ForcesHoldingUnitsOf(type);
  for (int i = holding.Count() - 1; i >= 0; --i) holding[i]->SplitByColor();
  // Splitting by color leaves several small forces on a hex. Regrouping joins those that are now
  // on the same side, so the strengths compared below are those of whole stacks.
  LandForce::RegroupAllLandForcesPerHexAndPerSide(false);

  // In its own country a stack stands against no more than its match; abroad it always gives way.
  LandForceGroup changed = ForcesHoldingUnitsOf(type);
  changed.Shuffle();
  for (int i = changed.Count() - 1; i >= 0; --i) {
    auto force = changed[i];
    int steps = force->CombatSteps(false);
    // Forces without troops are passed over here; their leaders are dealt with further down, once
    // the retreats are over.
    if (steps <= 0) continue;
    LandForceGroup enemies = OtherSidesOnHex(*force).With(
        [](const std::shared_ptr<LandForce>& other) { return other->CombatSteps(false) > 0; });
    if (enemies.Count() == 0) continue;
    auto home = force->MainNation();
    bool atHome = home && home->TerritoryContains(force->hexNumber());
    // At home a stack of 6 steps stays beside 5 enemy steps and retreats from 6. Abroad a single
    // enemy step is enough to make it go.
    if (!atHome || enemies.CombatSteps(false) >= steps) MoveManager::AutoRetreat(force);
  }
  for (const auto& force : changed)
    if (InPlay(force)) force->CleanUp(true);

  // Leaders left without troops beside enemy troops rejoin an army of their own.
  changed.Shuffle();
  for (int i = changed.Count() - 1; i >= 0; --i) {
    auto force = changed[i];
    if (!InPlay(force)) continue;
    LandForceGroup others = OtherSidesOnHex(*force);
    // When the other sides have no troops here, it is their leaders who go, even if this force has
    // no troops itself. Its own leaders go if it has none and the others do.
    if (others.CombatSteps(false) == 0) {
      for (const auto& other : others) RedeployLeaders(*other);
    } else if (force->CombatSteps(false) == 0) {
      RedeployLeaders(*force);
    }
  }

  // Display, control and supply depend on where the forces finally stand, so they are refreshed
  // after the last land retreat.
  for (const auto& force : GD::GetForces(false)) ForceDisplayManager::Synchronize(force, true);
  if (auto grid = GD::map()) grid->GlobalControlCheck();
  LandForce::GlobalSupplyCheck();

  if (!IsUsingCampaignNavalRules()) return;
  NavalForceGroup fleets = GD::GetNavalForces(false);
  for (int i = fleets.Count() - 1; i >= 0; --i)
    if (HoldsUnitOf(*fleets[i], type)) fleets[i]->SplitByColor();
  for (SideType side : Sides()) NavalForce::RegroupAllForces(side);
  auto grid = GD::map();
  // Regrouping can merge fleets, so the list is fetched again before the retreats are judged.
  fleets = GD::GetNavalForces(false);
  fleets.Shuffle();
  for (int i = fleets.Count() - 1; i >= 0; --i) {
    auto fleet = fleets[i];
    // Skips a fleet that an earlier retreat in this loop merged away, and one at sea, which need
    // not give way.
    if (GD::GetNavalForce(fleet->number) != fleet || fleet->AtSea()) continue;
    if (grid && grid->HexHasTerrain(fleet->hexNumber(), TerrainType::Port)) continue;
    SideType side = fleet->side();
    // The flag is needed beside the count: a fleet with no squadron steps and no enemy near would
    // otherwise meet 0 >= 0 and retreat from nobody.
    bool enemyThere = false;
    int enemySquadrons = 0;
    // The fleets are read afresh for each one judged, since the retreat before it may have changed
    // who lies where.
    for (const auto& other : GD::GetNavalForces(false)) {
      if (!other || other == fleet || other->side() == side || !other->InSamePlaceAs(*fleet)) continue;
      enemyThere = true;
      enemySquadrons += other->SquadronSteps();
    }
    if (enemyThere && enemySquadrons >= fleet->SquadronSteps()) NavalMoveManager::AutoRetreat(fleet);
  }
  NavalForceDisplayManager::DisplayAll();
}
