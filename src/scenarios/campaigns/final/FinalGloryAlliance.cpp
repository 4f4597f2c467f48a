// The final campaign's identity and rule periods, its set-up and alignment of 1812, the Polish
// territory, the alliance under the rules of 1812 and then of 1813, Austria's neutrality, the
// options and the special-rules text.
#include <string>
#include <string_view>

#include "forces/LandForce.h"
#include "infra/LocalizeManager.h"
#include "map/HexGrid.h"
#include "scenario/Option.h"
#include "scenarios/campaigns/final/TheFinalGlory.h"
#include "scenarios/later/StruggleOfNations.h"
#include "scenarios/later/TheCampaignInRussia.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/Nation.h"

namespace {

// Runs the final campaign by borrowing the rules of two other scenarios and switching between them
// by date. Before March 1813 the alliance calls go to TheCampaignInRussia, from then on to
// StruggleOfNations, and the set-up comes from the former alone. The counter allianceSeven decides
// which alliance results are still possible, and the alliance segment of March 1813 resets the
// alliance data so that the second set of rules starts afresh. The texts for the player describe
// both periods whatever the date.
constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;

// December 1812 and February 1813 are before the change, March 1813 is the first month after it.
// The year is compared first, so a late month of 1812 is not taken for a later date.
bool BeforeMarch1813(const YearMonth& today) { return today.year < 1813 || (today.year == 1813 && today.month < 3); }

// With besiegedOnly set, only forces in a besieged position count; otherwise all of the side's
// registered forces on the hex do.
int CombatStepsOfSideAt(SideType side, int hex, bool besiegedOnly) {
  int steps = 0;
  for (const auto& force : GD::RegisteredForcesAtHex(hex)) {
    if (!force || force->side() != side) continue;
    if (besiegedOnly && !force->InBesiegedPosition()) continue;
    steps += force->CombatSteps(false);
  }
  return steps;
}

// "<b>" header "</b>\n" and the description, every part a key but the literal separators.
std::string Section(const std::string& header, const std::string& description) {
  return "<b>" + header + "</b>\n" + description;
}

std::string Tr(std::string_view key) { return L::Str(key); }

}  // namespace

// Without a sequence the start date stands in, so the rules of 1812 apply until a game is running.
YearMonth TheFinalGlory::CurrentYearMonth() const {
  auto sequence = GD::GameSequence();
  if (!sequence) return {StartYear(), StartMonth()};
  return {sequence->year, sequence->month};
}

// These three share one date test, the last of them negated, so exactly one set of rules is in use
// at a time.
bool TheFinalGlory::AllianceRussianRuleInUse() const { return BeforeMarch1813(CurrentYearMonth()); }
bool TheFinalGlory::SpecialRussianRulesInUse() const { return BeforeMarch1813(CurrentYearMonth()); }
bool TheFinalGlory::Special1813RulesInUse() const { return !BeforeMarch1813(CurrentYearMonth()); }

std::string TheFinalGlory::AIDisclaimer() const { return L::Str("Scenario_IA_Campaign"); }

void TheFinalGlory::InitAlignment() { TheCampaignInRussia::InitAlignmentScenario(); }

void TheFinalGlory::SetUp(SideType side) {
  if (side == AFR) TheCampaignInRussia::AntiFrenchSetUp();
  if (side == PFR) TheCampaignInRussia::ProFrenchSetUp();
  // Runs on each call, whichever side is being set up, and after that side's forces.
  if (auto grid = GD::map()) grid->SetIntialControl(PFR);
}

std::vector<int> TheFinalGlory::ForceSetUpHexes(const LandForce& force) const {
  return TheCampaignInRussia::ForceSetUpHexesScenario(force);
}

int TheFinalGlory::ForceSetUpPrecision(const LandForce& force) const {
  return TheCampaignInRussia::ForceSetUpPrecisionScenario(force);
}

// One event drives both answers, which are therefore always opposite: once Poland is conquered,
// western Galicia counts as Austrian and the Grand Duchy is gone.
bool TheFinalGlory::IsWesternGaliciaPartOfAustria() const { return HasEvent(POLAND_CONQUERED); }
bool TheFinalGlory::GrandDuchyOfPoland() const { return !HasEvent(POLAND_CONQUERED); }

// Before March 1813 the Russian count stands alone. Afterwards the count of StruggleOfNations is
// the base, and the pro-French side adds one for each major or capital city in Russia, and for
// Warsaw, that it garrisons. With a base of 2, French steps on Warsaw and French steps on a
// Russian capital where an allied garrison is shut in, the result is 3.
int TheFinalGlory::AllianceCity(SideType side) const {
  if (AllianceRussianRuleInUse()) return TheCampaignInRussia::AllianceCityScenario(side);
  int count = StruggleOfNations::AllianceCityScenario(side);
  auto grid = GD::map();
  if (side != PFR || !grid) return count;
  auto russia = GD::GetNation(NationType::RU);
  int warsaw = grid->GetHexFromName("Warsaw");
  for (int hex : grid->CityHexes()) {
    if (!grid->HasMajorOrCapitalCity(hex)) continue;
    // Warsaw qualifies by its hex, whoever's territory it lies in. If Russia is not in the game,
    // it is the only city that can add to the count.
    if (hex != warsaw && !(russia && russia->TerritoryContains(hex))) continue;
    // Steps on the hex are required, so a city that is merely controlled adds nothing.
    if (CombatStepsOfSideAt(PFR, hex, false) < 1) continue;
    // Only an allied garrison shut in that very city denies it to France; a siege elsewhere on
    // the map says nothing about who holds this one.
    if (CombatStepsOfSideAt(AFR, hex, true) > 0) continue;
    ++count;
  }
  return count;
}

// From March 1813 the phase falls away once the counter reaches 2, the point at which
// AllianceMaySevenOccur and AllianceMayZeroOccur both refuse.
bool TheFinalGlory::AlliancePhaseDeleted() const { return !AllianceRussianRuleInUse() && allianceSeven > 1; }

// Under the rules of 1812 a zero stays possible throughout; later the first seven rules it out.
bool TheFinalGlory::AllianceMayZeroOccur() const { return AllianceRussianRuleInUse() || allianceSeven == 0; }

// The rules of 1812 allow one seven, those of 1813 a second. With the counter at 1, April 1813
// still allows it, while March 1813 refuses whatever the counter says.
bool TheFinalGlory::AllianceMaySevenOccur() const {
  if (AllianceRussianRuleInUse()) return allianceSeven == 0;
  YearMonth today = CurrentYearMonth();
  return allianceSeven <= 1 && !(today.year == 1813 && today.month == 3);
}

void TheFinalGlory::AllianceOnZero() {
  if (AllianceRussianRuleInUse())
    TheCampaignInRussia::AllianceOnZeroScenario();
  else
    StruggleOfNations::AllianceOnZeroScenario();
}

// The date at the moment of the call picks the rules, and the present counter is handed on to
// them.
void TheFinalGlory::AllianceOnSeven() {
  if (AllianceRussianRuleInUse())
    TheCampaignInRussia::AllianceOnSevenScenario(allianceSeven);
  else
    StruggleOfNations::AllianceOnSevenScenario(allianceSeven);
}

std::string TheFinalGlory::AllianceCityDescription() const {
  return Tr("Scenario_FinalGlory_UntilJanuary1813") + "\n" + Tr("Scenario_Russia_SpecialRules_Alliance") + "\n\n" +
         Tr("Scenario_FinalGlory_FromMarch1813") + "\n" + Tr("Scenario_StruggleOfNations_Alliance_City");
}

std::string TheFinalGlory::AllianceOnZeroDescription() const {
  return Tr("Scenario_FinalGlory_UntilJanuary1813") + "\n- " + Tr("Scenario_Russia_Alliance_Zero") + "\n\n\n" +
         Tr("Scenario_FinalGlory_FromMarch1813") + "\n- " + Tr("Scenario_StruggleOfNations_Alliance_Zero");
}

std::string TheFinalGlory::AllianceOnSevenDescription() const {
  return Tr("Scenario_FinalGlory_UntilJanuary1813") + "\n- " + Tr("Scenario_Russia_Alliance_Seven_1") + "\n- " +
         Tr("Scenario_Russia_Alliance_Seven_2") + "\n\n\n" + Tr("Scenario_FinalGlory_FromMarch1813") + "\n\n" +
         Tr("Scenario_StruggleOfNations_Alliance_Seven");
}

void TheFinalGlory::OnAlignmentChange(Nation& nation) {
  HistoricalScenario::OnAlignmentChange(nation);
  // The base class has already handled the change for every nation; only Austria turning neutral
  // goes further, and foreign units are then expelled hex by hex from its whole territory.
  if (nation.nationType() != NationType::AU || !nation.IsNeutral()) return;
  for (int hex : nation.Territory()) ExpellForeingUnitsFromOwnTerritory(hex, 1);
}

void TheFinalGlory::BeforeSegment(const std::shared_ptr<Segment>& segment) {
  // Other segments leave here, and so does a null one, since the cast then gives null as well.
  if (!std::dynamic_pointer_cast<AllianceSegment>(segment)) return;
  YearMonth today = CurrentYearMonth();
  // The alliance of 1813 starts afresh: what the rolls of 1812 brought does not carry over.
  if (today.year == 1813 && today.month == 3) ResetAllianceData();
}

tsl::ordered_map<OptionType, std::shared_ptr<Option>> TheFinalGlory::AvailableOptions() const {
  auto options = HistoricalScenario::AvailableOptions();
  // An option that cannot be built is left out, so the map never receives a null entry from here.
  // A new key goes to the end, because the ordered map keeps the order of insertion.
  if (auto option = Option::BuildOptionFromName(OptionType::StruggleOfNations_Soult))
    options[OptionType::StruggleOfNations_Soult] = option;
  return options;
}

// Always returns a text, never an empty optional. The parts are looked up anew on each call.
std::optional<std::string> TheFinalGlory::SpecialRulesSummary() const {
  const std::string until = Tr("Scenario_FinalGlory_UntilJanuary1813");
  const std::string from = Tr("Scenario_FinalGlory_FromMarch1813");
  // The order of this array is the order in which the player reads the sections.
  const std::string sections[] = {
      Section(Tr("Alliance"), Tr("Scenario_FinalGlory_Alliance")),
      Section(Tr("Scenario_SpecialRules_Supply"), until + "\n" + Tr("Scenario_Russia_SpecialRules_Supply") + "\n" +
                                                      from + "\n" + Tr("Scenario_FinalGlory_Supply")),
      Section(Tr("Nation_AU") + ", " + Tr("Nation_PR") + ", " + Tr("Nation_Sw"),
              Tr("Scenario_FinalGlory_AustriaPrussia") + "\n" + Tr("Scenario_FinalGlory_AustriaPrussia2") + "\n" +
                  Tr("Scenario_FinalGlory_Sweden")),
      Section(Tr("Scenario_StruggleOfNations_SpecialRules_Neutrals"),
              Tr("Scenario_StruggleOfNations_SpecialRules_Neutrals_Description")),
      Section(Tr("Nation_Sa"), Tr("Scenario_FinalGlory_Saxony")),
      Section(Tr("Scenario_Russia_SpecialRules_Patriotism"), Tr("Scenario_Russia_SpecialRules_Patriotism_Description")),
      Section(Tr("Scenario_Russia_SpecialRules_Davout"), Tr("Scenario_Russia_SpecialRules_Davout_Description")),
      Section(Tr("Scenario_StruggleOfNations_SpecialRules_FrenchQuality"),
              from + " " + Tr("Scenario_StruggleOfNations_SpecialRules_FrenchQuality_Description")),
      Section(Tr("Scenario_NapoleonAtBay_SpecialRules_NavalMove"),
              Tr("Scenario_NapoleonAtBay_SpecialRules_NavalMove_Description")),
      Section(Tr("Scenario_NapoleonAtBay_SpecialRules_Dutch"),
              Tr("Scenario_NapoleonAtBay_SpecialRules_Dutch_Description")),
      Section(Tr("Scenario_SpecialRules_Partisans"), Tr("Scenario_NapoleonAtBay_SpecialRules_Partisans")),
      Section(Tr("Step_Reinforcement"), Tr("Scenario_SpecialRules_ForfeitedReinforcement_PFR") + "\n" +
                                            Tr("Scenario_SpecialRules_ReallocatedReinforcement_AFR")),
      // The nations' section closes its header before each of its three rules.
      "<b>" + Tr("Rule_Nation") + "</b>\na. " + Tr("Scenario_SpecialRules_AustriaMap2") + "</b>\nb. " +
          Tr("Scenario_FinalGlory_Poland") + "</b>\nc." + Tr("Scenario_FinalGlory_Poland2"),
  };
  std::string text;
  // The blank line goes before each section but the first, so the text neither starts nor ends
  // with a separator.
  for (const std::string& section : sections) text += (text.empty() ? "" : "\n\n") + section;
  return text;
}
