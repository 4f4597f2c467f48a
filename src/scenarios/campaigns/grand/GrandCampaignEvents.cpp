// The grand campaign's history between segments: invasions, Madrid and Lisbon, Spain's entry
// track, Bernadotte, prisoner exchanges, the coalition's returns, liberations, Tilsit, the German
// states, typhus, and Napoleon's exile, return and end.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "eventlog/LogEvent.h"
#include "eventlog/UnitLogEvents.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "infra/DiceUtil.h"
#include "infra/LocalizeManager.h"
#include "map/HexGrid.h"
#include "operations/LandBattle.h"
#include "scenario/Reinforcement.h"
#include "scenarios/campaigns/grand/GrandCampaignSupport.h"
#include "scenarios/campaigns/grand/TheGrandCampaign.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/SceneViews.h"
#include "units/ForeignWar.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"

namespace {

using N = NationType;
using S = SideType;
using U = LandUnitType;
using grand_campaign::ControllerOf;
using grand_campaign::Entry;
using grand_campaign::IsNamed;
using grand_campaign::Now;

// A null segment gives false, and a class derived from T matches as well.
template <class T>
bool Is(const std::shared_ptr<Segment>& segment) {
  return dynamic_cast<const T*>(segment.get()) != nullptr;
}

bool SideIs(NationType nationType, SideType side) {
  auto nation = GD::GetNation(nationType);
  return nation && nation->side == side;
}

// The owner may differ from the nationality, which is how France comes to own Spanish or
// Portuguese units. Pending losses and pool changes are applied at once, so additions made just
// before this call are settled with it.
void ToPool(NationType nationType, LandUnitType type, int count, NationType owner = N::Undefined) {
  GD::AddToForcePool(LandUnit::BuildLandUnits(nationType, type, count, owner));
  GD::ApplyTempLossAndForcePool();
}

// The city fell to a French-coloured garrison of the pro-French side.
bool TakenByFrance(std::string_view city) {
  int hex = grand_campaign::Hex(city);
  // A negative hex means the city was not found. Control by the side is not enough either: at
  // least one combat step of the French colour must stand there, so a purely allied garrison does
  // not count.
  if (hex < 0 || ControllerOf(city) != S::ProFrench) return false;
  ::Color french = grand_campaign::FrenchColor();
  int steps = 0;
  for (const auto& force : GD::RegisteredForcesAtHex(hex))
    if (force) steps += force->CombatSteps(french, false);
  return steps >= 1;
}

// Clears Bernadotte from each place he may be: a force on the map, the force pool, the injured
// leaders and the captives. The caller has already ruled out that he was killed.
void LeaveFrenchService() {
  using P = LeaderName;
  if (auto bernadotte = GD::FindLeader(P::Bernadotte))
    if (auto force = bernadotte->FindForce()) force->RemoveLandUnit(bernadotte);
  GD::RemoveFromForcePool(P::Bernadotte);
  GD::RemoveInjuredLeader(P::Bernadotte);
  // He leaves French service for Sweden's: a prisoner goes home, not into France's pool.
  GD::FreeLeader(P::Bernadotte, false);
}

// Trades captives one for one, drawn at random. With 5 pro-French and 3 anti-French prisoners,
// three of each go free and two pro-French ones stay captive.
void ExchangePrisoners() {
  auto ofSide = [](S side) {
    return GD::GetCapturedLandUnits([side](const LandUnitPtr& unit) { return unit && unit->GetSide() == side; });
  };
  auto proFrench = ofSide(S::ProFrench);
  auto antiFrench = ofSide(S::AntiFrench);
  if (!proFrench || !antiFrench) return;
  int n = std::min(proFrench->Count(), antiFrench->Count());
  auto exchanged = std::make_shared<LandUnitGroup>();
  for (int i = 0; i < n; ++i) {
    auto p = proFrench->GetRandomUnit();
    auto a = antiFrench->GetRandomUnit();
    GD::FreeLandUnit(p, true);
    GD::FreeLandUnit(a, true);
    // Taking each drawn unit out of its group keeps it from being drawn twice, which would break
    // the even trade.
    proFrench->Remove(p);
    antiFrench->Remove(a);
    exchanged->Add(p);
    exchanged->Add(a);
  }
  // With no captives on one side nothing is exchanged, and no log entry is written.
  if (exchanged->Count() == 0) return;
  auto entry = std::make_shared<PrisonerExchangeLogEvent>();
  entry->side = S::Both;
  entry->units = exchanged;
  GD::AddLogEvent(entry);
}

// Hands back both dice through the references so that the log entry can show them, and returns
// their sum, 2 to 12.
int TwoDice(int& first, int& second) {
  first = DiceUtil::D6();
  second = DiceUtil::D6();
  return first + second;
}

}  // namespace

// Sends the current segment to the handlers for its type and side. Invasions are recorded first,
// so a handler in the same call already sees a fresh one: AustrianAndPrussianAlignment and Typhus
// both test Russia's key. Without a current segment only that recording takes place.
void TheGrandCampaign::BeforeNextSegment() {
  HistoricalScenario::BeforeNextSegment();
  RecordInvasionsAndFallenCapitals();
  auto sequence = GD::GameSequence();
  auto segment = sequence ? sequence->CurrentSegment() : nullptr;
  if (!segment) return;
  const S side = segment->side;
  auto spain = GD::GetNation(N::SP);
  const bool spanishTrack = spain && UseEntry(N::SP);

  if (Is<BeginTurnSegment>(segment)) BeginTurnEvents(side, spanishTrack);
  if (Is<AllianceSegment>(segment)) AllianceEvents(side, spanishTrack);
  if (Is<ReinforcementSegment>(segment) && spanishTrack && side == S::ProFrench) SpanishEntryFromProduction(segment);
  if (Is<AttritionSegment>(segment)) AttritionEvents(side);
  if (Is<MovementSegment>(segment)) MovementEvents(side, spanishTrack);
  if (Is<DeclareCombatSegment>(segment) && spanishTrack && side == S::AntiFrench) SpanishEntryFromBattles();
  if (Is<BeginTurnSegment>(segment) && side == S::ProFrench) Typhus();
  if (Is<SiegeSegment>(segment)) CheckConquest();
}

namespace {
// The event happened now.
template <class Events>
void Record(Events& events, std::string_view key) {
  // Stores the absolute turn as text, which EventValue reads back when turns are counted since the
  // event. A second call for the same key would overwrite the turn and restart that count, so
  // callers first check that the event has not happened.
  events[std::string(key)] = std::to_string(Now());
}
}  // namespace

// Each block fires once, since its key then blocks it. That matters because this runs at every
// segment change and several blocks add units to a pool.
void TheGrandCampaign::RecordInvasionsAndFallenCapitals() {
  auto sequence = GD::GameSequence();
  // Russia counts as invaded from 1810 on, with at least 25 pro-French steps on its territory.
  // Spain needs 20, and only while it is anti-French.
  if (!HasEvent(InvasionKey(N::RU)) && sequence && sequence->year >= 1810 &&
      grand_campaign::StepsOnTerritory(S::ProFrench, N::RU) > 24)
    Record(events, InvasionKey(N::RU));
  if (!HasEvent(InvasionKey(N::SP)) && SideIs(N::SP, S::AntiFrench) &&
      grand_campaign::StepsOnTerritory(S::ProFrench, N::SP) > 19) {
    Record(events, InvasionKey(N::SP));
    RefreshDiplomacyPanel();
  }
  if (!HasEvent(InvasionKey(N::EN)) && grand_campaign::IsInvaded(N::EN)) {
    Record(events, InvasionKey(N::EN));
    GD::AddToForcePool(LandUnit::BuildLandUnits(N::EN, U::L, 1));
    ToPool(N::EN, U::M, 2);
  }
  if (!HasEvent(InvasionKey(N::FR)) && grand_campaign::IsInvaded(N::FR)) {
    Record(events, InvasionKey(N::FR));
    ToPool(N::FR, U::P, 2);
  }
  if (!HasEvent(GCG_MADRIDFR) && TakenByFrance("Madrid")) {
    Record(events, GCG_MADRIDFR);
    // The new unit is Spanish by nationality but belongs to France; Lisbon's fall does the same
    // with a Portuguese one.
    ToPool(N::SP, U::I, 1, N::FR);
  }
  if (!HasEvent(GCG_LISBONFR) && TakenByFrance("Lisbon")) {
    Record(events, GCG_LISBONFR);
    ToPool(N::Pt, U::I, 1, N::FR);
  }
}

// Handles Bernadotte's departure, the start of Spain's track, timed neutrality and the January
// prisoner exchange. Apart from Spain's track, all of it belongs to the pro-French segment, so
// that it does not happen again in the other side's.
void TheGrandCampaign::BeginTurnEvents(SideType side, bool spanishTrack) {
  auto sequence = GD::GameSequence();
  auto spain = GD::GetNation(N::SP);
  if (side == S::ProFrench && sequence->year == 1810 && sequence->month == 8 &&
      !GD::IsLeaderKilled(LeaderName::Bernadotte))
    LeaveFrenchService();
  // The track is set up once: the key is absent only before the first pass, and "ON" then prevents
  // a new start.
  if (spanishTrack && side == S::AntiFrench && !HasEvent(GCG_SP_ENTRY)) {
    spain->InitEntryLevel();
    int foreignSteps = 0;
    for (int hex : spain->Territory())
      for (const auto& force : GD::RegisteredForcesAtHex(hex))
        if (force && force->side() == S::ProFrench)
          for (const auto& unit : force->landUnits()->ToList())
            if (unit->IsCombat() && unit->nationType() != N::SP) ++foreignSteps;
    int warships = 0;
    if (auto pool = GD::NavalForcePool())
      for (const auto& ship : pool->ToList())
        if (ship && ship->nationType() == N::SP && ship->type() == NavalUnitType::S) ++warships;
    // A tenth of the foreign count, rounded at random, plus one for each Spanish ship of type S in
    // the pool comes off the starting level. With 30 units and 2 ships that is 3 + 2, so the level
    // starts 5 lower.
    spain->IncreaseEntryLevel(-(DiceUtil::RandomRounding(foreignSteps, 10) + warships));
    GD::AddLogEvent(Entry(L::Str("Scenario_GrandCampaign_Log_SpanishEntry"), N::SP, true));
    events[std::string(GCG_SP_ENTRY)] = "ON";
  }
  if (side == S::ProFrench)
    for (const auto& nation : Nation::MajorNationsInPlay())
      if (nation->TimedNeutrality() >= 0) {
        nation->DecreaseTimedNeutrality();
        RefreshDiplomacyPanel();
      }
  if (sequence->month == 1 && side == S::ProFrench) ExchangePrisoners();
}

// Erasing both attempt marks reopens MayAttemptToAlign and MayNationAcceptAnExpeditonaryForce for
// the new alliance segment. In the anti-French one a running Spanish track also drops by 1.
void TheGrandCampaign::AllianceEvents(SideType side, bool spanishTrack) {
  events.erase(std::string(ALLIANCE_ATTEMPTED));
  events.erase(std::string(EXPFORCE_ATTEMPTED));
  if (spanishTrack && side == S::AntiFrench) GD::GetNation(N::SP)->IncreaseEntryLevel(-1);
  AddMilAndPartToForce(N::SP);
  AddMilAndPartToForce(N::Pt);
  AustrianAndPrussianAlignment(side);
  const bool napoleonReturnedNow = NapoleonsExile(side);
  // Napoleon's return records the very key that NapoleonsEnd waits for. Without this check the end
  // could be rolled in the same segment in which he came back.
  if (!napoleonReturnedNow) NapoleonsEnd(side);
  ConvertSupplyUnitdsToLimitedSupplysources();
}

// Runs the automatic changes of side for Austria and Prussia. The order of the blocks matters, as
// a change made in one is seen by those below it.
void TheGrandCampaign::AustrianAndPrussianAlignment(SideType side) {
  auto sequence = GD::GameSequence();
  const int now = Now();
  auto austria = GD::GetNation(N::AU);
  auto prussia = GD::GetNation(N::PR);
  if (austria && austria->IsNeutral() && NbTimesMPConqered(N::AU) == 1) {
    auto pool = GD::LandForcePoolUncloned();
    // Any Austrian unit in the pool holds Austria back here, not just a combat unit. A missing
    // pool counts as empty, so Austria then enters the war.
    if (!pool || !pool->Has([](const LandUnitPtr& unit) { return unit && unit->nationType() == N::AU; }))
      austria->EnterWarOnSide(S::AntiFrench, true);
  }
  if (prussia && austria && prussia->IsNeutral() && side == S::AntiFrench && !HasEvent(GCG_PR_NOALLIANCE) &&
      NbTimesMPConqered(N::PR) == 0 && NbTimesMPConqered(N::AU) == 1) {
    const int t0 = sequence->AbsoluteTurn(1806, 5);
    const int last = austria->lastConqueredAbsoluteTurn;
    // The start turn matches the one in AlternateEntryModifier: three turns after Austria's fall
    // if it fell before May 1806 and those turns have passed, otherwise May 1806 itself.
    const int start = now - last > 2 && last < t0 ? last + 3 : t0;
    if (now >= start) {
      auto entry = Entry("", N::PR, false);
      TwoDice(entry->dieRoll1, entry->dieRoll2);
      entry->drm = AllianceNationBonusForSide(S::AntiFrench, N::PR) + (now - start);
      // The modifier grows by one each turn, so the roll gets steadily easier. With a bonus of 1
      // and five turns gone, a 6 on the dice makes 12 and Prussia joins.
      if (entry->dieRoll1 + entry->dieRoll2 + entry->drm >= 12) {
        prussia->EnterWarOnSide(S::AntiFrench, true);
        // This key ends these rolls and also makes MayAttemptToAlign refuse Prussia to both sides.
        Record(events, GCG_PR_NOALLIANCE);
        entry->SetMessage("Log_PrussianFirmAlignment");
      } else {
        entry->SetMessage("Log_NoAlignmentChange");
      }
      GD::AddLogEvent(entry);
    }
  }
  // Russia is free once the recorded invasion has left no pro-French step on its territory. The
  // recorded liberation also closes further attempts to align Austria or Prussia in
  // MayAttemptToAlign.
  if (side == S::AntiFrench && HasEvent(InvasionKey(N::RU)) &&
      grand_campaign::StepsOnTerritory(S::ProFrench, N::RU) == 0) {
    // The liberation is recorded and told once; its consequences hold at every such segment.
    if (!HasEvent(GCG_RU_LIBERATED)) {
      Record(events, GCG_RU_LIBERATED);
      GD::AddLogEvent(Entry("Scenario_GrandCampaign_Log_RussiaLiberated", N::RU, false));
    }
    if (austria && austria->side == S::ProFrench) {
      austria->RevertToNeutrality(true);
      for (int hex : austria->Territory()) ExpellForeingUnitsFromOwnTerritory(hex, 2);
    }
    if (prussia && prussia->side == S::ProFrench) prussia->RevertToNeutrality(true);
  }
  // Prussia's liberation is recorded further down, so Austria's first roll waits for the next
  // anti-French alliance segment. An Austria turned neutral just above can roll at once if Prussia
  // was freed earlier.
  if (austria && side == S::AntiFrench && HasEvent(GCG_PR_LIBERATED) && austria->IsNeutral()) {
    auto entry = Entry("", N::AU, false);
    int total = TwoDice(entry->dieRoll1, entry->dieRoll2);
    entry->drm = AllianceNationBonusForSide(S::AntiFrench, N::AU) + (now - EventValue(GCG_PR_LIBERATED));
    if (total + entry->drm >= 12)
      austria->EnterWarOnSide(S::AntiFrench, true);
    else
      entry->SetMessage("Log_NoAlignmentChange");
    GD::AddLogEvent(entry);
  }
  if (prussia && side == S::AntiFrench && NbTimesMPConqered(N::PR) == 1 && prussia->side != S::AntiFrench &&
      ControllerOf("Warsaw") == S::AntiFrench) {
    int held = 0;
    for (const char* city : {"Magdeburg", "Stettin", "Posen", "Warsaw", "Breslau", "Danzig", "Memel", "Thorn"})
      if (ControllerOf(city) == S::AntiFrench) ++held;
    // Warsaw is required and is itself one of the eight cities. Six of them are needed, or four
    // once Russia is liberated, so Warsaw and three others are then enough.
    if (held > 5 || (held > 3 && HasEvent(GCG_RU_LIBERATED))) {
      Record(events, GCG_PR_LIBERATED);
      prussia->EnterWarOnSide(S::AntiFrench, true);
    }
  }
}

// Returns true only in the segment in which Napoleon comes back, which AllianceEvents uses to put
// off the roll for his end.
bool TheGrandCampaign::NapoleonsExile(SideType side) {
  if (side != S::ProFrench || !HasEvent(GCG_NAPO_EXILE) || HasEvent(GCG_NAPO_RETURN)) return false;
  const int die = DiceUtil::D6();
  const int exile = EventValue(GCG_NAPO_EXILE);
  const int t = Now() - exile;
  // No return is possible in the first three turns, and from the twelfth it is certain. Between
  // them the modifier decides: six turns after the exile, with two pro-French nations, it is -4
  // and a die of 4 or less brings him back. The test has to come before the return is recorded,
  // because NapoleonReturnModifier gives 0 afterwards.
  const bool returns = t >= 12 || (t >= 3 && die + NapoleonReturnModifier() <= 0);
  if (!returns) {
    GD::AddLogEvent(Entry(L::Str("Scenario_GrandCampaign_Napo_ExileStill"), N::FR, false));
    return false;
  }
  Record(events, GCG_NAPO_RETURN);
  auto entry = Entry(L::Str("Scenario_GrandCampaign_Napo_Return"), N::FR, true);
  entry->dieRoll1 = die;
  if (auto france = GD::GetNation(N::FR)) france->EnterWarOnSide(S::ProFrench, true);
  const YearMonth due{AbsoluteYear(exile + 12), AbsoluteMonth(exile + 12)};
  // A Napoleon already due twelve turns after the exile is withdrawn, so that he cannot arrive
  // twice. This must come before the new one is added: on the twelfth turn both dates may be the
  // same, and the removal would take him out again.
  GD::RemoveLandDynamicReinforcement(due, [](const LandUnitPtr& unit) { return IsNamed(unit, LeaderName::Napoleon); });
  auto napoleon = std::make_shared<LandUnitGroup>();
  napoleon->Add(LandUnitPtr(std::make_shared<Leader>(LeaderName::Napoleon)));
  GD::AddDynamicLandReinforcement(GD::GameSequence()->GetYearMonth(0), napoleon);
  RefreshDiplomacyPanel();
  GD::AddLogEvent(entry);
  return true;
}

// Rolled at each pro-French alliance segment after the return until it succeeds. Two dice give at
// least 2, so there is no chance while the modifier is above -2; at -7 a total of 7 or less ends
// the game for him.
void TheGrandCampaign::NapoleonsEnd(SideType side) {
  if (side != S::ProFrench || !HasEvent(GCG_NAPO_RETURN) || HasEvent(GCG_NAPO_END)) return;
  auto entry = Entry("", N::FR, true);
  int total = TwoDice(entry->dieRoll1, entry->dieRoll2);
  const int m = EndGameModifier();
  entry->drm = m;
  if (total + m <= 0) {
    entry->SetMessage(L::Str("Scenario_GrandCampaign_Log_EndGame_OK") + "\n(+" + std::to_string(m) + ")");
    GD::AddLogEvent(entry);
    // The end is recorded before the victory check, so that check runs with the event in place.
    Record(events, GCG_NAPO_END);
    CheckAutomaticVictory(S::None);
  } else {
    entry->SetMessage(L::Str("Scenario_GrandCampaign_Log_EndGame_KO"));
    GD::AddLogEvent(entry);
  }
}

void TheGrandCampaign::SpanishEntryFromProduction(const std::shared_ptr<Segment>& segment) {
  int warships = 0;
  // The cast relies on BeforeNextSegment having tested the segment's type. Each Spanish ship of
  // type S in this production raises the level by one, the reverse of what such ships in the pool
  // cost at the start of the track.
  for (const auto& entry : std::static_pointer_cast<ReinforcementSegment>(segment)->GenerateProduction())
    if (entry)
      for (const auto& stack : entry->navalStacks)
        if (stack)
          for (const auto& ship : stack->ToList())
            if (ship && ship->nationType() == N::SP && ship->type() == NavalUnitType::S) ++warships;
  GD::GetNation(N::SP)->IncreaseEntryLevel(warships);
}

void TheGrandCampaign::AttritionEvents(SideType side) {
  // Until Tilsit is recorded, a new roll replaces the old one at every pro-French attrition
  // segment, once Austria and Prussia have each been conquered. A die of 4 with Spain anti-French
  // (-1), the Turko-Russian war still on (+1) and two Russian major cities held (+2) stores 6.
  if (!HasEvent(GCG_TILSIT) && side == S::ProFrench && NbTimesMPConqered(N::AU) >= 1 && NbTimesMPConqered(N::PR) >= 1) {
    int roll = DiceUtil::D6();
    if (SideIs(N::SP, S::AntiFrench)) --roll;
    if (auto war = ForeignWar(ForeignWarType::TurkoRussian); war && war->status == ForeignWarStatus::Ongoing) ++roll;
    auto grid = GD::map();
    if (auto russia = GD::GetNation(N::RU); russia && grid)
      for (int hex : russia->MajorCities())
        if (grid->ControllingSide(hex) == S::ProFrench) ++roll;
    events[std::string(GCG_TILSIT_DIEROLL)] = std::to_string(roll);
  }
  CheckInvasionAfterOccupation(N::AU);
  CheckInvasionAfterOccupation(N::PR);
  if (side == S::ProFrench) {
    // Dalmatia follows Trieste. Testing its present state first means that it is formed or
    // unformed only when control of the city has changed.
    if (!DalmatiaPartOfAustria() && ControllerOf("Trieste") == S::AntiFrench)
      UnformDalmatia();
    else if (DalmatiaPartOfAustria() && ControllerOf("Trieste") == S::ProFrench)
      FormDalmatia();
  }
  for (N german : {N::Rc, N::We, N::Ha, N::He, N::Br}) {
    auto nation = GD::GetNation(german);
    if (!nation) continue;
    auto entry = std::make_shared<WarLogEvent>();
    entry->side = S::Both;
    entry->nationType = german;
    // A state is formed or unformed, never both in one pass, and one that does neither skips the
    // sound and the log. Only a formation fills in the side.
    if (nation->MayForm(side)) {
      nation->Form(N::Undefined);
      entry->onside = side;
    } else if (nation->MayUnform(side)) {
      nation->Unform(N::Undefined);
    } else {
      continue;
    }
    SceneViews::PlayAudioClip("SND_Elimination_Leader", -1);
    GD::AddLogEvent(entry);
  }
}

void TheGrandCampaign::MovementEvents(SideType side, bool spanishTrack) {
  if (spanishTrack && side == S::ProFrench) {
    auto spain = GD::GetNation(N::SP);
    ::Color french = grand_campaign::FrenchColor();
    int leaving = 0;
    int entering = 0;
    // A force counts only if it moved and crossed the border, judged by its hex now and its hex
    // before the player's move. Marches within Spain change neither total. The two are netted
    // before rounding, so 15 steps out and 15 in cancel exactly.
    for (const auto& force : GD::GetForces(false)) {
      if (force->side() != S::ProFrench || !force->hasMoved) continue;
      const bool inside = spain->TerritoryContains(force->hexNumber());
      const bool cameFromInside = spain->TerritoryContains(force->hexBeforePlayerMove);
      if (!inside && cameFromInside) leaving += force->CombatSteps(french, false);
      if (inside && !cameFromInside) entering += force->CombatSteps(french, false);
    }
    spain->IncreaseEntryLevel(-DiceUtil::RandomRounding(leaving - entering, 10));
  }
  // A French force landed on the Channel coast suffers attrition twice.
  const std::vector<int> zone = grand_campaign::ChannelLandingZone();
  // This does not depend on the Spanish track and runs in either side's movement segment. A force
  // must both have moved by sea and stand in the zone, so one that marched there is spared.
  for (const auto& force : GD::GetForces(false))
    if (force->side() == S::ProFrench && force->hasMovedBySea &&
        std::find(zone.begin(), zone.end(), force->hexNumber()) != zone.end())
      force->willGetDoubleAttrition = true;
}

void TheGrandCampaign::SpanishEntryFromBattles() {
  auto spain = GD::GetNation(N::SP);
  int raise = 0;
  const ::Color spanish = spain->color();
  for (const auto& [number, battle] : GD::landBattles()) {
    if (!battle) continue;
    LandForceGroup defenders = battle->DefendingForces();
    // A battle raises the level by 2 when Spaniards make up at least half of the defending steps.
    // With 5 Spanish steps out of 10 it counts, with 5 out of 11 it does not.
    if (!(defenders.CombatSteps(false) > 2 * defenders.CombatSteps(spanish))) raise += 2;
  }
  spain->IncreaseEntryLevel(raise);
}

void TheGrandCampaign::Typhus() {
  auto sequence = GD::GameSequence();
  // The dice are thrown before the date is looked at, as long as typhus has not broken out. A 12
  // then counts only from July 1810, or earlier if Russia's invasion is already recorded.
  if (!HasEvent(GCG_TYPHUS) && DiceUtil::SumDX(6, 2) == 12 &&
      (sequence->IsYearMonthEqualOrGreaterThan(1810, 7) || HasEvent(InvasionKey(N::RU)))) {
    Record(events, GCG_TYPHUS);
    GD::AddLogEvent(Entry(L::Str("Scenario_GrandCampaign_Log_Typhus"), N::FR, true));
  }
}

// Play is held only while an alliance segment is current and the Polish question must be answered.
// The message and header below rest on this same test, so they are empty whenever nothing blocks.
bool TheGrandCampaign::BlockingWarningBeforeNextSegment() const {
  auto sequence = GD::GameSequence();
  auto segment = sequence ? sequence->CurrentSegment() : nullptr;
  return segment && Is<AllianceSegment>(segment) && MustAnswerPolishQuestionNow();
}

std::string TheGrandCampaign::BlockingMessageBeforeNextSegment() const {
  return BlockingWarningBeforeNextSegment() ? L::Str("Scenario_GrandCampaign_Tilsit_Now") : "";
}

std::string TheGrandCampaign::BlockingHeaderMessageBeforeNextSegment() const {
  return BlockingWarningBeforeNextSegment() ? L::Str("Scenario_GrandCampaign_Tilsit_Now_Header") : "";
}

// The more negative the result, the likelier the return, as NapoleonsExile needs die plus modifier
// at 0 or below. From the twelfth turn the base of -6 alone outweighs any die.
int TheGrandCampaign::NapoleonReturnModifier() const {
  if (!HasEvent(GCG_NAPO_EXILE) || HasEvent(GCG_NAPO_RETURN)) return 0;
  const int t = Now() - EventValue(GCG_NAPO_EXILE);
  const int base = t < 12 ? 0 : -6;
  if (t < 3) return base;
  int proFrench = 0;
  for (const auto& nation : GD::AllNations())
    if (nation && nation->side == S::ProFrench) ++proFrench;
  // The division drops the remainder, so time helps only every third turn: eight turns give 2, and
  // with three pro-French nations the result is -5.
  return base - t / 3 - proFrench;
}

// Feeds NapoleonsEnd, where a lower value brings the end closer. With 3 anti-French points against
// 5 (-2), the year 1816 (-2) and four of the listed cities held by the pro-French side (-4), it is
// -8, so a total of 8 or less succeeds.
int TheGrandCampaign::EndGameModifier() const {
  if (!HasEvent(GCG_NAPO_RETURN)) return 0;
  auto sequence = GD::GameSequence();
  const int year = sequence ? sequence->year : 0;
  int m = AllianceVP(S::AntiFrench) - AllianceVP(S::ProFrench);
  // The year adds 1 in 1814 and takes off 2 from 1816 on; 1815 and the years before 1814 leave it
  // unchanged.
  m += year == 1814 ? 1 : year >= 1816 ? -2 : 0;
  for (const char* city :
       {"Brussels", "Liege", "Antwerp", "Amsterdam", "Geneva", "Zurich", "Genoa", "Turin", "Milan", "Venice", "Mantua"})
    if (ControllerOf(city) == S::ProFrench) --m;
  return m;
}
