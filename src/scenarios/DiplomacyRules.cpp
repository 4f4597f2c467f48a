// The alliance die, the alignment roll and the expeditionary-force request: their arithmetic, the
// buttons a country row offers, and what a roll does to the game.
#include "scenarios/DiplomacyRules.h"

#include <algorithm>
#include <cstdlib>

#include "eventlog/DiplomacyLogEvents.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "infra/DiceUtil.h"
#include "infra/LogUtil.h"
#include "scenario/Scenario.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/SceneViews.h"
#include "state/Side.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

namespace {

// With no sequence yet the answer is None, for which ExpeditionaryAgrees answers no whatever the
// dice.
SideType ActiveSide() {
  auto sequence = GD::GameSequence();
  return sequence ? sequence->ActiveSide() : SideType::None;
}

bool MayRoll(const Scenario& scenario, SideType side) { return scenario.AllianceMaySideRoll(side); }

// The side a modifier favours: negative the pro-French side, positive the anti-French one.
SideType FavouredSide(int modifier) {
  if (modifier < 0) return SideType::ProFrench;
  if (modifier > 0) return SideType::AntiFrench;
  return SideType::None;
}

// The threshold face of a modifier for the side it favours: a pro-French result below 1 needs a
// roll of at most -m, an anti-French result above 6 a roll of at least 7 - m.
int ThresholdFace(int modifier) { return modifier < 0 ? -modifier : 7 - modifier; }

// A watching device may look but change nothing.
bool MayChangeTheGame() {
  // Read-only mode refuses before the hud is asked; without a hud that mode alone decides.
  if (GD::ReadOnlyMode()) return false;
  auto hud = GD::hud();
  return !hud || hud->MayChangeTheGame();
}

// A quantity of 0 is an ordinary request: the SP force of strength 0 asks for 0 units of type C,
// and nothing is added.
void AddUnits(LandUnitGroup& group, NationType nationType, LandUnitType type, int quantity) {
  if (quantity > 0) group.Add(LandUnit::BuildLandUnits(nationType, type, quantity).get());
}

// The leader may be null, as when the nation has no unnamed leader available; the group then
// simply goes without.
void AddLeader(LandUnitGroup& group, const std::shared_ptr<LandUnit>& leader) {
  if (leader) group.Add(leader);
}

}  // namespace

// Judges the global modifier only; RowDie does the same for one nation. The 1 returned for no
// scenario, a modifier of 0 or a side that may not roll is a filler, and NoRoll tells it from a
// real threshold of 1.
int DiplomacyRules::DieValue() {
  auto scenario = GD::scenario();
  if (!scenario) return 1;
  int d = scenario->AllianceDRM();
  if (d == 0 || !MayRoll(*scenario, FavouredSide(d))) return 1;
  return ThresholdFace(d);
}

::Color DiplomacyRules::DieColor() {
  auto scenario = GD::scenario();
  if (scenario) {
    int d = scenario->AllianceDRM();
    if (d != 0 && MayRoll(*scenario, FavouredSide(d))) return Side::Color(FavouredSide(d));
  }
  return Side::Color(SideType::None);
}

// True in exactly the cases where DieValue falls back to 1. The test is needed because a modifier
// of -1 or 6, with the right to roll, also gives face 1.
bool DiplomacyRules::NoRoll() {
  auto scenario = GD::scenario();
  if (!scenario) return true;
  int d = scenario->AllianceDRM();
  return d == 0 || !MayRoll(*scenario, FavouredSide(d));
}

std::string DiplomacyRules::ModifierText(int modifier) {
  // A negative number brings its own sign, so only the others get one; 0 reads "+0".
  return modifier < 0 ? std::to_string(modifier) : "+" + std::to_string(modifier);
}

// The nation's bonus is the one for the side now active, not for the side of the device. The sum
// then passes through the scenario's static AllianceDRM, a step that ExpeditionaryModifier leaves
// out.
int DiplomacyRules::RowModifier(NationType nationType) {
  auto scenario = GD::scenario();
  if (!scenario) return 0;
  return Scenario::AllianceDRM(scenario->AllianceDRM() +
                               scenario->AllianceNationBonusForSide(ActiveSide(), nationType));
}

DiplomacyDie DiplomacyRules::RowDie(NationType nationType) {
  int t = RowModifier(nationType);
  auto scenario = GD::scenario();
  // The nation's bonus can turn the sign, so the side rolling on this row may differ from the one
  // the global modifier favours.
  SideType rolling = FavouredSide(t);
  if (scenario && rolling != SideType::None && MayRoll(*scenario, rolling))
    return {ThresholdFace(t), Side::Color(rolling)};
  // A row without a roll shows face 1 but takes the global die's colour, which may still be that
  // of a side.
  return {1, DieColor()};
}

// The bounds agree with ThresholdFace. At modifier -2 a pro-French roll of 2 gives 0 and succeeds,
// while 3 gives 1 and fails; at modifier 2 an anti-French roll of 5 gives 7 and succeeds, while 4
// gives 6 and fails.
bool DiplomacyRules::AlignmentSucceeds(int modifier, int dieRoll, SideType bySide) {
  int m = modifier + dieRoll;
  if (bySide == SideType::ProFrench) return m < 1;
  if (bySide == SideType::AntiFrench) return m > 6;
  return false;
}

// Uses the same test as a real attempt, so a cell cannot disagree with the outcome of its face.
// The mark for failure differs by side.
std::string DiplomacyRules::AlignmentCell(int modifier, int face, SideType bySide) {
  if (bySide == SideType::ProFrench) return AlignmentSucceeds(modifier, face, bySide) ? "OK" : "X";
  if (bySide == SideType::AntiFrench) return AlignmentSucceeds(modifier, face, bySide) ? "OK" : "KO";
  return "";
}

AlignmentAttempt DiplomacyRules::AttemptAlignment(NationType nationType, SideType bySide) {
  AlignmentAttempt attempt;
  auto scenario = GD::scenario();
  auto nation = GD::GetNation(nationType);
  // Without a scenario or the nation no die is drawn, nothing is logged or saved, and the attempt
  // is not spent.
  if (!scenario || !nation) return attempt;
  attempt.dieRoll = DiceUtil::DX(6);
  // Read before BringOver changes the nation, so the log holds the modifier the roll was judged
  // by.
  attempt.modifier = RowModifier(nationType);
  attempt.success = AlignmentSucceeds(attempt.modifier, attempt.dieRoll, bySide);

  auto entry = std::make_shared<AlignCountryLogEvent>();
  entry->rollingSide = bySide;
  entry->dieRoll = attempt.dieRoll;
  entry->modifier = attempt.modifier;
  entry->success = attempt.success;
  entry->nationType = nationType;
  // The entry is meant for both sides; rollingSide keeps who rolled, and that side is marked as
  // having read it already.
  entry->side = SideType::Both;
  entry->ThisHasJustBeenReadByThisSide(bySide);
  GD::AddLogEvent(entry);

  if (attempt.success) BringOver(nationType, bySide);
  // While it is set the scenario refuses a second attempt in this alliance phase.
  scenario->events[kAllianceAttempted] = "1";
  // Saved after the nation's change and the attempt mark, so that a reload finds both and gives no
  // second roll.
  GD::Save();
  return attempt;
}

// A neutral nation enters the war on the side, but one already at war only returns to neutrality,
// whichever side it was on. Winning over an enemy's ally therefore takes two successes.
void DiplomacyRules::BringOver(NationType nationType, SideType bySide) {
  auto nation = GD::GetNation(nationType);
  if (!nation) return;
  if (nation->IsNeutral()) {
    nation->EnterWarOnSide(bySide, true);
    nation->SetAlignmentType(AlignmentType::Diplomacy);
  } else {
    nation->RevertToNeutrality(true);
  }
  SceneViews::PlayAudioClip("SND_Elimination_Leader", -1);
}

// The plain sum of global modifier and active side's bonus; both the answer and the strength are
// worked out from it.
int DiplomacyRules::ExpeditionaryModifier(NationType nationType) {
  auto scenario = GD::scenario();
  if (!scenario) return 0;
  return scenario->AllianceDRM() + scenario->AllianceNationBonusForSide(ActiveSide(), nationType);
}

bool DiplomacyRules::ExpeditionaryAgrees(int modifier, int dieRoll, SideType activeSide) {
  if (activeSide == SideType::ProFrench) return modifier + dieRoll < 1;
  if (activeSide == SideType::AntiFrench) return modifier + dieRoll > 6;
  return false;
}

// Low rolls give the larger force, and the modifier helps by its size whatever its sign. With
// modifier -2, a roll of 9 leaves 7 and strength 0, 8 leaves 6 and strength 1, and 4 leaves 2 and
// strength 2.
int DiplomacyRules::ExpeditionaryStrength(int strengthRoll, int modifier) {
  int r = strengthRoll - std::abs(modifier);
  if (r > 6) return 0;
  if (r < 3) return 2;
  return 1;
}

std::string DiplomacyRules::StrengthText(int strengthRoll, int modifier) {
  // The same subtraction as in ExpeditionaryStrength, so the text matches the result: 3 with
  // modifier -4 reads "3 - 4 = -1".
  int a = std::abs(modifier);
  return std::to_string(strengthRoll) + " - " + std::to_string(a) + " = " + std::to_string(strengthRoll - a);
}

// Builds a wish list, not the force itself: CreateExpedtionaryForce looks for similar units on the
// map and moves those.
std::shared_ptr<LandUnitGroup> DiplomacyRules::ExpedtionaryForceUnits(int strength, NationType nationType) {
  auto group = std::make_shared<LandUnitGroup>();
  strength = std::clamp(strength, 0, 2);
  std::shared_ptr<LandUnit> unnamed;
  if (auto nation = GD::GetNation(nationType))
    if (auto available = nation->AvailableUnnamedLeaders(); available && available->Count() > 0)
      unnamed = available->First();
  auto random = Leader::BuildRandomLeader(nationType);
  if (nationType == NationType::SP) {
    // Strengths 0, 1 and 2 ask for 2, 4 and 6 units of type I, and 0, 1 and 2 of type C.
    AddUnits(*group, nationType, LandUnitType::I, 2 + 2 * strength);
    AddUnits(*group, nationType, LandUnitType::C, strength);
    if (strength == 2) AddLeader(*group, unnamed);
  } else {
    AddLeader(*group, unnamed);
    // Strengths 0, 1 and 2 ask for 4, 8 and 12 units of type I, and 1, 2 and 3 of type C.
    AddUnits(*group, nationType, LandUnitType::I, 4 * (strength + 1));
    AddUnits(*group, nationType, LandUnitType::C, strength + 1);
  }
  AddLeader(*group, random);
  return group;
}

// Gathers the force from the nation's units already on the map and places it in a city. Null means
// that the nation is unknown, no city can receive the force or no wanted unit has a like on the
// map.
std::shared_ptr<LandForce> DiplomacyRules::CreateExpedtionaryForce(NationType nationType, int strength,
                                                                   SideType activeSide) {
  auto nation = GD::GetNation(nationType);
  if (!nation) return nullptr;
  std::vector<int> cities = nation->ExpForceCityHexes();
  // Tested before any transfer, so that a refusal here leaves the map untouched.
  if (cities.empty()) {
    LogUtil::LogMessage("Expeditionary force of " + EnumName(nationType) + ": no city to receive it");
    return nullptr;
  }
  auto force = std::make_shared<LandForce>();
  auto wanted = ExpedtionaryForceUnits(strength, nationType);
  // The candidates are taken once, before any transfer.
  LandUnitGroup candidates;
  for (const auto& onMap : GD::GetForces(false))
    if (onMap && onMap->nationType() == nationType) candidates.Add(onMap->GetLandUnits());
  // Runs backwards because RemoveAt shifts the later entries, which have been handled by then.
  for (int i = wanted->Count() - 1; i >= 0; --i) {
    auto unit = (*wanted)[i];
    auto like = candidates.With([&unit](const LandUnitPtr& candidate) { return unit && unit->IsSimilar(candidate); });
    // A wanted unit without a like on the map is passed over, so the force may be smaller than its
    // strength promises.
    if (like.Count() == 0) continue;
    auto drawn = like.GetRandomUnit();
    auto from = drawn ? drawn->FindForce() : nullptr;
    // The candidates still include units moved in earlier rounds; one drawn again stays where it
    // is, and this wanted unit goes unfilled.
    if (!from || from == force) continue;
    from->TransferLandUnit(drawn, force);
    wanted->RemoveAt(i);
  }
  if (force->GetLandUnits().empty()) {
    LogUtil::LogMessage("Expeditionary force of " + EnumName(nationType) + ": no like unit on the map");
    return nullptr;
  }
  // The force comes into play only once it has units, in the first city of the nation's list.
  GD::SetNewForceInPlayInHex(force, cities.front());
  // Each unit is marked with EN when the anti-French side asked, and with FR in every other case.
  NationType cause = activeSide == SideType::AntiFrench ? NationType::EN : NationType::FR;
  for (const auto& unit : force->GetLandUnits())
    if (unit) unit->expeditionaryForce = cause;
  // Supply is checked after the placing, since it depends on the hex; the general clean-up comes
  // last, as the transfers may have emptied the forces that gave units.
  force->CheckSupply();
  LandForce::GlobalCleanUp();
  return force;
}

ExpeditionaryForceRequest DiplomacyRules::RequestExpeditionaryForce(NationType nationType) {
  ExpeditionaryForceRequest request;
  auto scenario = GD::scenario();
  if (!scenario) return request;
  SideType active = ActiveSide();
  request.dieRoll = DiceUtil::D6();
  request.modifier = ExpeditionaryModifier(nationType);
  request.agreed = ExpeditionaryAgrees(request.modifier, request.dieRoll, active);
  // The strength is rolled whatever the answer, so that the dice drawn never depend on it.
  request.strengthRoll = DiceUtil::SumDX(6, 2);
  // Marked before the answer is acted on, so a refusal uses up the request too.
  scenario->events[kExpForceAttempted] = "1";

  if (request.agreed)
    request.force =
        CreateExpedtionaryForce(nationType, ExpeditionaryStrength(request.strengthRoll, request.modifier), active);
  auto entry = std::make_shared<ExpForceLogEvent>();
  entry->rollingSide = active;
  entry->modifier = request.modifier;
  entry->nationType = nationType;
  entry->side = SideType::Both;
  if (request.force) {
    // A success logs the two-dice strength roll, a failure the single die of the answer; a reader
    // of dieRoll must look at success first.
    entry->dieRoll = request.strengthRoll;
    entry->success = true;
    entry->units = std::make_shared<LandUnitGroup>(request.force->GetLandUnits());
    // Set only when a force was really sent, and only for the nations that have a key.
    if (std::string key = ExpForceGivenKey(nationType); !key.empty()) scenario->events[key] = "1";
  } else {
    // A refusal, or an agreement with nothing to send: the request is spent all the same.
    entry->dieRoll = request.dieRoll;
    entry->success = false;
  }
  entry->ThisHasJustBeenReadByThisSide(active);
  GD::AddLogEvent(entry);
  // One save once everything is applied: a reload never finds the request spent without its result.
  GD::Save();
  return request;
}

DiplomacyCountryActions DiplomacyRules::CountryActions(NationType nationType, SideType deviceSide) {
  DiplomacyCountryActions actions;
  auto scenario = GD::scenario();
  auto nation = GD::GetNation(nationType);
  if (!scenario || !nation) return actions;
  // At 0 neither side is favoured, so neither alignment nor an expeditionary force is offered.
  int d = scenario->AllianceDRM();
  // The global modifier, not the row's, decides whether the player may ask anything.
  bool favourable = (deviceSide == SideType::ProFrench && d < 0) || (deviceSide == SideType::AntiFrench && d > 0);
  bool readOnly = GD::ReadOnlyMode();
  bool mayChange = MayChangeTheGame();
  actions.align = favourable && !readOnly && scenario->MayAttemptToAlign(nationType, deviceSide);
  actions.declareWar = !readOnly && scenario->MayDoWNation(nationType);
  actions.annex = mayChange && scenario->MayCountryBeAnnexed(nationType, deviceSide);
  auto sequence = GD::GameSequence();
  auto segment = sequence ? sequence->CurrentSegment() : nullptr;
  // Without a sequence the segment is null, the cast gives null and this counts as no battle
  // round.
  bool battleRound = std::dynamic_pointer_cast<BattleRoundSegment>(segment) != nullptr;
  // The city test matches the one in CreateExpedtionaryForce, so no request is offered that must
  // fail for want of a city; it may still fail for want of like units.
  actions.expeditionaryForce = favourable && !readOnly && !battleRound &&
                               scenario->MayNationAcceptAnExpeditonaryForce(nationType) &&
                               !nation->ExpForceCityHexes().empty();
  actions.relegateToHistory = mayChange && scenario->MayNationBeRelegatedToHistory(nationType);
  actions.duchy = mayChange && scenario->MayNationFormDuchy(nationType);
  actions.kingdom = mayChange && scenario->MayNationFormKingdom(nationType);
  actions.greaterKingdom = mayChange && scenario->MayNationFormGreaterKingdom(nationType);
  return actions;
}

// One die for the whole modifier, capped at its highest face: -2 gives 2, -8 gives 6, and 0 or
// more gives 0.
int DiplomacyRules::NapoleonExileDie(int modifier) { return modifier < 0 ? std::min(6, -modifier) : 0; }

std::pair<int, int> DiplomacyRules::NapoleonReturnDice(int modifier) {
  // A modifier of -1 is too small to split between two dice, so both are 0.
  if (modifier >= -1) return {0, 0};
  int n = -modifier;
  // The odd point goes to the first die: -5 gives 3 and 2. Each die stops at 6, so -12 and
  // anything lower give 6 and 6.
  return {std::min(6, (n + 1) / 2), std::min(6, n / 2)};
}

std::string DiplomacyRules::ExpForceGivenKey(NationType nationType) {
  switch (nationType) {
    case NationType::AU:
      return "GCG_AU_EXPFORCE";
    case NationType::PR:
      return "GCG_PR_EXPFORCE";
    case NationType::SP:
      return "GCG_SP_EXPFORCE";
    default:
      return "";
  }
}
