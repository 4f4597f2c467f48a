// The grand campaign's answers to the diplomacy view, the alignment and expeditionary-force
// windows, the entry track and the alliance roll.
#include <string>

#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "map/HexGrid.h"
#include "scenarios/campaigns/grand/TheGrandCampaign.h"
#include "sequence/GameSequence.h"
#include "state/AllianceGameEvent.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/ForeignWar.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

namespace {

using N = NationType;
using S = SideType;

// Counts by the unit's own nationality, and a missing pool counts as holding none.
// MayAttemptToAlign uses it to hold back a neutral Austria or Prussia while combat units of that
// nation still sit in the pool.
bool PoolHoldsCombatUnitOf(NationType nationType) {
  auto pool = GD::LandForcePoolUncloned();
  return pool && pool->Has([nationType](const std::shared_ptr<LandUnit>& unit) {
    return unit && unit->IsCombat() && unit->nationType() == nationType;
  });
}

// Falls back to turn 0 without a sequence, so callers that subtract a start turn then get a
// negative number instead of a failure.
int CurrentAbsoluteTurn() {
  auto sequence = GD::GameSequence();
  return sequence ? sequence->AbsoluteTurn() : 0;
}

// Turns a date into one number so that dates compare across years: August 1807 gives 21692 and
// September 21693, while December 1807 (21696) runs straight on to January 1808 (21697). Only
// comparisons between two such values mean anything.
int MonthIndex(int year, int month) { return year * 12 + month; }

}  // namespace

bool TheGrandCampaign::FranceConquered() const { return NbTimesMPConqered(N::FR) >= 1; }

void TheGrandCampaign::RefreshDiplomacyPanel() { GE::GetOrCreate<AllianceGameEvent>()->RefreshDiplomacyPanel(); }

bool TheGrandCampaign::StopOnDiplomacyScreen() const { return !FranceConquered(); }

// EXPFORCE_ATTEMPTED allows one attempt until AllianceEvents erases it at the next alliance
// segment. Spain may accept while pro-French, or while anti-French and not yet invaded. Prussia
// and Austria must be pro-French, with Greater Poland in being but no Kingdom of Poland.
bool TheGrandCampaign::MayNationAcceptAnExpeditonaryForce(NationType nationType) const {
  if (FranceConquered() || HasEvent(EXPFORCE_ATTEMPTED)) return false;
  auto nation = GD::GetNation(nationType);
  switch (nationType) {
    case N::SP:
      if (HasEvent(GCG_SP_EXPFORCE)) return false;
      return nation->side == S::ProFrench || (nation->side == S::AntiFrench && !nation->HasBeenInvaded());
    case N::PR:
      return nation->side == S::ProFrench && !HasEvent(GCG_PR_EXPFORCE) && !KingdomOfPoland() && GreaterPoland();
    case N::AU:
      return nation->side == S::ProFrench && !HasEvent(GCG_AU_EXPFORCE) && !KingdomOfPoland() && GreaterPoland();
    default:
      return false;
  }
}

// Holds the bars common to all nations before the switch adds national ones. ALLIANCE_ATTEMPTED is
// shared, so one attempt on any nation closes the others until AllianceEvents clears it.
bool TheGrandCampaign::MayAttemptToAlign(NationType nationType, SideType bySide) const {
  auto nation = GD::GetNation(nationType);
  if (bySide == nation->side || nation->TimedNeutrality() > 0 || FranceConquered() || HasEvent(ALLIANCE_ATTEMPTED))
    return false;
  switch (nationType) {
    case N::AU:
      if (NbTimesMPConqered(N::AU) < 2) return false;
      if (nation->IsNeutral() && PoolHoldsCombatUnitOf(N::AU)) return false;
      return !HasEvent(GCG_RU_LIBERATED);
    case N::PR: {
      // The anti-French side may approach Prussia before any conquest, the pro-French side only
      // after the first. Once conquered, a neutral Prussia must also have no combat units left in
      // the pool.
      int conquests = NbTimesMPConqered(N::PR);
      if (bySide == S::ProFrench && conquests < 1) return false;
      if (conquests >= 1 && nation->IsNeutral() && PoolHoldsCombatUnitOf(N::PR)) return false;
      return !HasEvent(GCG_PR_NOALLIANCE) && !HasEvent(GCG_RU_LIBERATED);
    }
    case N::RU: {
      bool invaded = HasEvent(InvasionKey(N::RU));
      // The pro-French side can win over Russia only from the anti-French camp and only before the
      // invasion is recorded.
      if (bySide == S::ProFrench && (nation->IsNeutral() || invaded)) return false;
      if (!HasEvent(GCG_TILSIT)) return false;
      return !(invaded && nation->side == S::AntiFrench);
    }
    case N::SP:
      return NbTimesMPConqered(N::SP) >= 1;
    // A war still being fought blocks Sweden and a finished one frees it at once. With no war, or
    // one in another state, Sweden waits until 1812.
    case N::Sw: {
      auto war = ForeignWar(ForeignWarType::RussoSwedish);
      if (war && war->status == ForeignWarStatus::Ongoing) return false;
      if (war && war->status == ForeignWarStatus::Over) return true;
      auto sequence = GD::GameSequence();
      return sequence && sequence->year > 1811;
    }
    case N::De:
      return bySide != S::AntiFrench && HasEvent(GCG_TILSIT);
    case N::Pt:
      return bySide == S::AntiFrench && (HasEvent(GCG_TILSIT) || GD::GetNation(N::SP)->side == S::AntiFrench);
    case N::EN:
    case N::FR:
      return false;
    default:
      return nation->isMajor;
  }
}

bool TheGrandCampaign::MayDoWNation(NationType nationType) const {
  if (FranceConquered() || GD::GetNation(nationType)->TimedNeutrality() > 0) return false;
  return HistoricalScenario::MayDoWNation(nationType);
}

// Tells whether Spain's entry track is running; the event handlers ask this before they touch the
// level. The track ends for good when the key reads "OFF" or Spain has been conquered, whatever
// the date.
bool TheGrandCampaign::UseEntry(NationType nationType) const {
  if (nationType != N::SP || NbTimesMPConqered(N::SP) != 0) return false;
  // The stored text is read, not just the key's presence, because the key also exists as "ON"
  // while the track runs.
  auto entry = events.find(std::string(GCG_SP_ENTRY));
  if (entry != events.end() && entry->second == "OFF") return false;
  if (HasEvent(GCG_TILSIT)) return true;
  auto sequence = GD::GameSequence();
  if (!sequence) return false;
  int now = MonthIndex(sequence->year, sequence->month);
  if (now >= MonthIndex(1807, 9)) return true;
  // In August 1807 only the anti-French side's activity opens the track, which is also the side
  // under which BeginTurnEvents sets the level up. From September, or once Tilsit is recorded,
  // either side will do.
  return now >= MonthIndex(1807, 8) && sequence->ActiveSide() == S::AntiFrench;
}

int TheGrandCampaign::AlternateEntryModifier(NationType nationType) const {
  int now = CurrentAbsoluteTurn();
  if (nationType == N::PR) {
    auto prussia = GD::GetNation(N::PR);
    if (NbTimesMPConqered(N::PR) == 0 && prussia->IsNeutral()) {
      // Prussia drifts towards the war from May 1806, earlier when Austria's fall frees it sooner.
      int from = GameSequence::AbsoluteTurn(*this, 1806, 5);
      if (NbTimesMPConqered(N::AU) == 1) {
        int fall = GD::GetNation(N::AU)->lastConqueredAbsoluteTurn;
        // Suppose Austria fell on turn 20 and May 1806 is turn 30. Up to turn 22 the count still
        // runs from 30 and is negative; on turn 23 the start becomes 23 and the result is 0, then
        // 2 on turn 25. AustrianAndPrussianAlignment works out the same start, so change both
        // together.
        if (now > fall + 2 && fall < from) from = fall + 3;
      }
      return now - from;
    }
  }
  // The event's value is the turn it was recorded on, so this is the number of turns since
  // Prussia's liberation, the same term that Austria's roll adds.
  if (nationType == N::AU && HasEvent(GCG_PR_LIBERATED) && GD::GetNation(N::AU)->IsNeutral())
    return now - EventValue(GCG_PR_LIBERATED);
  return HistoricalScenario::AlternateEntryModifier(nationType);
}

// Spain goes to war when its level drops below 1. Writing "OFF" makes UseEntry refuse from then
// on, so the track cannot start again.
void TheGrandCampaign::OnEntryLevelChange(NationType nationType) {
  if (nationType == N::SP) {
    auto spain = GD::GetNation(N::SP);
    if (spain->EntryLevel() < 1) {
      spain->EnterWarOnSide(S::AntiFrench, true);
      events[std::string(GCG_SP_ENTRY)] = "OFF";
    }
  }
  RefreshDiplomacyPanel();
}

bool TheGrandCampaign::DisplayRemainingBuildOnDiplomacyView(NationType nationType) const {
  int conquests = NbTimesMPConqered(nationType);
  if (nationType == N::PR)
    return GD::GetNation(N::PR)->side != S::AntiFrench && conquests == 1 && !HasEvent(GCG_PR_AFR);
  if (nationType == N::AU)
    return GD::GetNation(N::AU)->side != S::AntiFrench && (conquests == 1 || conquests == 2) && !HasEvent(GCG_AU_AFR);
  return false;
}

bool TheGrandCampaign::AllianceUseLargeBattle() const { return HasEvent(GCG_NAPO_RETURN); }

// France's conquest takes precedence over whatever reason the base scenario would give.
std::optional<std::string> TheGrandCampaign::AllianceReasonToNotRoll() const {
  if (FranceConquered()) return L::Str("Napo");
  return HistoricalScenario::AllianceReasonToNotRoll();
}

std::string TheGrandCampaign::AllianceCityDescription() const {
  return L::Str("Rule_Diplomacy_Alignment_DRM_City") + "\n" + L::Str("Rule_Diplomacy_Alignment_DRM_City_AFR");
}

std::string TheGrandCampaign::AllianceVictoryDescription() const {
  return L::Str("Rule_Diplomacy_Alignment_DRM_Napo") + "\n" + L::Str("Rule_Diplomacy_Alignment_DRM_LargeBattle");
}

// Counts enemy home cities that the given side now controls. If one enemy power has lost three
// counted cities to it and another has lost one, the result is 4; without a map it is 0.
int TheGrandCampaign::AllianceCity(SideType side) const {
  auto grid = GD::map();
  if (!grid) return 0;
  SideType enemy = side == S::ProFrench ? S::AntiFrench : side == S::AntiFrench ? S::ProFrench : S::None;
  int count = 0;
  for (const auto& nation : Nation::MajorNationsInPlay()) {
    if (nation->side != enemy) continue;
    // France's towns count only where they are great cities; every other power counts its
    // production cities.
    auto cities = nation->nationType() == N::FR ? nation->MajorCities() : nation->ProductionCityHexes();
    for (int hex : cities)
      if (grid->ControllingSide(hex) == side) ++count;
  }
  return count;
}

// Bernadotte in Swedish service helps either side with Sweden. For every other nation the
// pro-French side gets nothing, and the remaining modifiers serve the anti-French side alone.
int TheGrandCampaign::AllianceNationBonusForSide(SideType side, NationType nationType) const {
  int bonus = 0;
  if (nationType == N::Sw) {
    bonus = GD::FindLeader(LeaderName::BernadotteSW) ? 1 : 0;
    if (side == S::ProFrench) return bonus;
  } else if (side == S::ProFrench) {
    return 0;
  }
  if (side != S::AntiFrench) return 0;
  auto nation = GD::GetNation(nationType);
  if (nationType == N::PR) {
    auto hanover = GD::GetNation(N::Ha);
    if (!hanover->IsUnformed() && hanover->IsInPlay() && hanover->IsSatelliteOf(N::EN)) bonus -= 2;
  }
  if ((nationType == N::AU || nationType == N::PR || nationType == N::RU) && (KingdomOfPoland() || GreaterPoland()))
    bonus += 1;
  // With Hanover an English satellite (-2), Greater Poland formed (+1) and 3 production points
  // received, Prussia's bonus is 2. AustrianAndPrussianAlignment adds this to its two dice.
  return bonus + nation->ProductionPointReceived();
}
