// The naval invasion of Egypt: set-up, alignment, the invasion flag and what it unlocks, the
// schedule with its fleets, victory and the rules summary.
#include "scenarios/early/EgyptNavalScenario.h"

#include <algorithm>

#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "forces/NavalForce.h"
#include "forces/NavalForceGroup.h"
#include "infra/LocalizeManager.h"
#include "map/HexGrid.h"
#include "map/SeaArea.h"
#include "scenario/MapLocation.h"
#include "scenario/Reinforcement.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/Admiral.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"

namespace {
constexpr NationType FR = NationType::FR;
constexpr NationType Mn = NationType::Mn;
constexpr NationType TU = NationType::TU;
constexpr NationType EN = NationType::EN;
constexpr LandUnitType I = LandUnitType::I;
constexpr LandUnitType C = LandUnitType::C;

// Matches the one month exactly, so each dated entry of the schedule appears in a single month.
bool SameMonth(const YearMonth& a, int year, int month) { return a.year == year && a.month == month; }

std::shared_ptr<NavalUnitGroup> Ships(NationType nation, NavalUnitType type, int count) {
  return NavalUnit::BuildNavalUnits(nation, type, count);
}

std::shared_ptr<MapLocationSeaArea> Sea(SeaAreaName sea) { return std::make_shared<MapLocationSeaArea>(sea); }

// The nation of the force as a whole decides, not that of its single units. The rules on moving
// and on attrition before the invasion both rest on this test.
bool IsMamelukeForce(const LandForce& force) { return force.nationType() == Mn; }
}  // namespace

std::string EgyptNavalScenario::History() const {
  return L::Str("Scenario_EgyptNaval_Description") + "\n\n" + L::Str("Scenario_Egypt_History");
}

std::string EgyptNavalScenario::Notes() const {
  return L::Str("Scenario_EgyptNaval_Notes") + "\n\n" + L::Str("Scenario_Egypt_Notes");
}

void EgyptNavalScenario::InitAlignment() {
  // The reset must come first, or it would undo the sides given below. Turkey joins neither side
  // here and starts neutral.
  Nation::ResetAlignment();
  Nation::AddNationsToSide({FR}, SideType::ProFrench);
  Nation::AddNationsToSide({Mn, EN, NationType::RU}, SideType::AntiFrench);
  if (auto turkey = GD::GetNation(TU)) turkey->RevertToNeutrality(false);
}

void EgyptNavalScenario::SetUp(SideType side) {
  if (side == SideType::ProFrench) ProFrenchSetUp();
  if (side == SideType::AntiFrench) AntiFrenchSetUp();
}

void EgyptNavalScenario::ProFrenchSetUp() {
  int toulon = Hex("Toulon");
  // The order of the entries is the order of the stack, with the leaders standing among the units
  // as listed.
  PlaceStack(toulon, {Named(LeaderName::Bonaparte), Units(FR, I, 14), Named(LeaderName::Desaix), Units(FR, C, 1),
                      Named(LeaderName::Murat), Named(LeaderName::Lannes), Named(LeaderName::Kleber)});
  auto fleet = Ships(FR, NavalUnitType::S, 5);
  fleet->Add(Ships(FR, NavalUnitType::T, 4));
  // The whole fleet is one force, and it is put in play only when the map knows Toulon.
  if (toulon >= 0) GD::SetNewNavalForceInPlayInHex(std::make_shared<NavalForce>(fleet, std::nullopt), toulon);
  // The English squadron is placed with the ProFrench set-up, although InitAlignment puts England
  // on the AntiFrench side. A call for the AntiFrench alone therefore leaves it out.
  auto squadron = Ships(EN, NavalUnitType::S, 4);
  squadron->Add(NavalUnitPtr(std::make_shared<Admiral>(AdmiralName::Nelson)));
  auto nelson =
      GD::SetNewNavalForceInPlayAtSea(std::make_shared<NavalForce>(squadron, std::nullopt), SeaAreaName::WesternMed);
  // The interception orders are set on the force returned by the placing call, so they can only be
  // given once it is in play.
  if (nelson) {
    nelson->navalInterceptionMode = NavalInterceptionMode::Always;
    nelson->navalInterceptionMinRatio = NavalRatioType::R1vs2;
  }
}

// The Turkish garrisons, 8 infantry in four cities, are placed although Turkey starts neutral. The
// Mamelukes get 9 cavalry in four stacks, three of them on hexes given by number.
void EgyptNavalScenario::AntiFrenchSetUp() {
  PlaceStack(Hex("Gaza"), {Named(LeaderName::Lambda_TU_A), Units(TU, I, 2)});
  PlaceStack(Hex("Jaffa"), {Units(TU, I, 1)});
  PlaceStack(Hex("Acre"), {Units(TU, I, 2)});
  PlaceStack(Hex("Jerusalem"), {Named(LeaderName::Djezzar), Units(TU, I, 3)});
  PlaceStack(947, {Units(Mn, C, 1)});
  PlaceStack(948, {Named(LeaderName::Ibrahim), Units(Mn, C, 3)});
  PlaceStack(846, {Named(LeaderName::Murad), Units(Mn, C, 4)});
  PlaceStack(Hex("Alexandria"), {Units(Mn, C, 1)});
}

bool EgyptNavalScenario::IsLandingTurn() const {
  auto sequence = GD::GameSequence();
  // The event holds the number of the turn in which the invasion was noticed. If that was turn 3,
  // this is true during turn 3 and false from turn 4 on, while Invaded() stays true.
  return sequence && Invaded() && EventValue(EGYPT_INVADED) == sequence->AbsoluteTurn();
}

bool EgyptNavalScenario::ForceMayMoveIntoHex(const LandForce& force, int hex) const {
  if (!ForceMayMove(force)) return false;
  // The Mamelukes do not stir before the French reach Egypt.
  if (IsMamelukeForce(force) && !Invaded()) return false;
  // The general Egyptian rules still apply after the two tests above, so this override can only
  // forbid more and never allows a move they refuse.
  return EgyptianScenario::ForceMayMoveIntoHex(force, hex);
}

bool EgyptNavalScenario::MayForceLandMoveAfterNavalMove(const LandForce& force) const {
  // All three must hold: a French force without Bonaparte, or one landing in a later turn, gets no
  // land move after its naval move.
  return force.GetSide() == SideType::ProFrench && force.HasLeader(LeaderName::Bonaparte) && IsLandingTurn();
}

bool EgyptNavalScenario::MayForceSufferAttrition(const LandForce& force) const {
  // As long as the Mamelukes may not move they are spared attrition as well; both rules end
  // together when the invasion is recorded.
  return !(IsMamelukeForce(force) && !Invaded());
}

void EgyptNavalScenario::DefineVictoryConditions() {
  // The shared conditions are defined first, and those of this scenario are added to them.
  EgyptianScenario::DefineVictoryConditions();
  for (VictoryConditionType type :
       {VictoryConditionType::Egypt_AFRDecisive, VictoryConditionType::Egypt_AFRMarginal, VictoryConditionType::Draw,
        VictoryConditionType::EgyptNaval_PFRDecisive, VictoryConditionType::EgyptNaval_PFRMarginal})
    AddVictoryCondition(type);
}

std::string EgyptNavalScenario::VictoryConditionsText(SideType side) const {
  return ConditionTexts(side, VictoryConditionType::EgyptNaval_PFRDecisive,
                        VictoryConditionType::EgyptNaval_PFRMarginal);
}

void EgyptNavalScenario::BeforeNextSegment() {
  auto sequence = GD::GameSequence();
  // The work is done on the segment still current, at its end. The kinds of segment exclude each
  // other, so at most one branch runs.
  auto segment = sequence ? sequence->CurrentSegment() : nullptr;
  if (!segment) return;
  SideType side = segment->side;
  if (dynamic_cast<BeginTurnSegment*>(segment.get())) {
    // Both rolls hang on the start of a turn, but each on the segment of its own side, so neither
    // is made twice in a turn.
    if (side == SideType::ProFrench && !sequence->IsFirstTurn() && Invaded()) RollForTheNile(true);
    if (side == SideType::AntiFrench) TurkeyEntersTheWarInNovember();
  } else if (dynamic_cast<NavalMovementSegment*>(segment.get())) {
    auto mamelukes = GD::GetNation(Mn);
    // Once the invasion is recorded the event is not written again. Overwriting it in a later turn
    // would make IsLandingTurn true anew.
    if (Invaded() || !mamelukes) return;
    // One French land or naval force on any Mameluke hex is enough, so ships count even before
    // troops are ashore.
    for (int hex : mamelukes->Territory()) {
      bool french = LandForce::ForcesInHex(SideType::ProFrench, hex, false).Count() > 0 ||
                    NavalForce::NavalForcesInHex(SideType::ProFrench, hex, false).Count() > 0;
      if (french) {
        // The turn is stored as text and compared as a number in IsLandingTurn, so it must remain
        // a plain turn number.
        events[std::string(EGYPT_INVADED)] = std::to_string(sequence->AbsoluteTurn());
        break;
      }
    }
  } else if (dynamic_cast<SiegeSegment*>(segment.get())) {
    auto grid = GD::map();
    // This relies on the naval movement branch having recorded the invasion earlier in the same
    // turn. Cairo then changes hands without a siege if no AntiFrench combat steps stand there; in
    // later turns the rule no longer applies.
    if (grid && IsLandingTurn() && CombatStepsAt(SideType::AntiFrench, Hex("Cairo")) == 0)
      grid->GetControl("Cairo", SideType::ProFrench);
  }
}

std::vector<std::shared_ptr<Reinforcement>> EgyptNavalScenario::TurnReinforcement(const YearMonth& ym) const {
  auto list = EgyptianScenario::TurnReinforcement(ym);
  // Empty entries are dropped here, so the replacement helpers can be asked each month and may
  // give nothing.
  auto add = [&](std::shared_ptr<Reinforcement> entry) {
    if (entry) list.push_back(std::move(entry));
  };
  // Makes one entry with one stack however many places are named; the places share a single
  // location.
  auto land = [&](const std::vector<StackEntry>& units, std::vector<std::string> places) {
    add(Reinforcement::Schedule(ym.year, ym.month, {Stack(units)}, std::make_shared<MapLocationHexes>(places),
                                ReinforcementType::Scheduled));
  };
  // The type is left to the caller because the same helper also schedules a removal.
  auto naval = [&](std::shared_ptr<NavalUnitGroup> ships, SeaAreaName sea, ReinforcementType type) {
    add(Reinforcement::Schedule(ym.year, ym.month, std::vector<std::shared_ptr<NavalUnitGroup>>{std::move(ships)},
                                Sea(sea), type));
  };

  add(FrenchReplacement(ym));
  // Nelson and one English ship of the line leave the sea area where the set-up put him with four.
  // One English ship comes to the same area in January 1799 and another in October.
  if (SameMonth(ym, 1798, 10)) {
    auto nelson = std::make_shared<NavalUnitGroup>(NavalUnitPtr(std::make_shared<Admiral>(AdmiralName::Nelson)));
    nelson->Add(Ships(EN, NavalUnitType::S, 1));
    naval(nelson, SeaAreaName::WesternMed, ReinforcementType::Removal);
    land({Units(Mn, C, 1), Named(LeaderName::Hassan)}, {"Aswan"});
  }
  if (SameMonth(ym, 1798, 11)) land({Units(Mn, C, 4)}, {"Kosseir"});
  add(MamelukeReplacement(ym, "Aswan"));
  // From December 1798 to the end of 1799 Kosseir gets a replacement entry of its own beside that
  // of Aswan, so a month can carry both. The year test does not reach into 1800.
  if (SameMonth(ym, 1798, 12) || ym.year == 1799) add(MamelukeReplacement(ym, "Kosseir"));
  if (SameMonth(ym, 1799, 1))
    naval(Ships(EN, NavalUnitType::S, 1), SeaAreaName::WesternMed, ReinforcementType::Scheduled);
  // The land helper takes place names, so this entry is built by hand from the hexes of the
  // northern edge.
  if (SameMonth(ym, 1799, 4))
    add(Reinforcement::Schedule(ym.year, ym.month, {Stack({Units(TU, I, 14)})},
                                std::make_shared<MapLocationHexes>(NorthEdgeHexes()), ReinforcementType::Scheduled));
  if (SameMonth(ym, 1799, 5)) land({Units(TU, I, 7)}, {"El Arish", "Gaza", "Jaffa", "Jerusalem", "Acre"});
  if (SameMonth(ym, 1799, 7)) {
    auto fleet = Ships(TU, NavalUnitType::S, 2);
    // Each of the three transports carries 2 infantry, 6 in all, and the leader sails on the first
    // one only. The cargo is loaded before the transport joins the fleet, and the fleet is
    // scheduled as a single group.
    for (int i = 0; i < 3; ++i) {
      auto transport = NavalUnit::BuildNavalUnit(TU, NavalUnitType::T);
      transport->AddCargo(LandUnit::BuildLandUnits(TU, I, 2));
      if (i == 0) transport->AddCargo(LandUnitPtr(std::make_shared<Leader>(LeaderName::Mustapha)));
      fleet->Add(transport);
    }
    naval(fleet, SeaAreaName::EasternMed, ReinforcementType::Scheduled);
  }
  // Two separate entries in one month: the infantry comes in at Alexandria by land, the Russian
  // ship at sea.
  if (SameMonth(ym, 1799, 8)) {
    land({Units(TU, I, 6)}, {"Alexandria"});
    naval(Ships(NationType::RU, NavalUnitType::S, 1), SeaAreaName::EasternMed, ReinforcementType::Scheduled);
  }
  if (SameMonth(ym, 1799, 9)) land({Units(TU, I, 10), Named(LeaderName::Lambda_TU_B)}, {"Acre"});
  if (SameMonth(ym, 1799, 10))
    naval(Ships(EN, NavalUnitType::S, 1), SeaAreaName::WesternMed, ReinforcementType::Scheduled);
  return list;
}

std::optional<std::string> EgyptNavalScenario::SpecialRulesSummary() const {
  auto s = [](const char* key) { return L::Str(key); };
  // Each row pairs a heading with its body, and the rows stand in the order in which they are
  // handed on. Where a section has several rules, their texts are joined by single line breaks
  // into one body.
  return Summary({
      {s("Scenario_Egypt"), s("Scenario_EgyptNaval_Mameluke") + "\n" + s("Scenario_EgyptNaval_FrenchInvasion")},
      {s("Scenario_EgyptNaval_Transport"), s("Scenario_EgyptNaval_Transport_Details")},
      {s("Scenario_SpecialRules_Supply"), s("Scenario_EgyptNaval_Supply_Turn1") + "\n" + s("Scenario_Egypt_Supply")},
      {s("Alliance"), s("Scenario_Egypt_AllianceCity") + "\n" + s("Scenario_Egypt_AllianceAuto")},
      {s("Scenario_SpecialRules_MovementRestriction"), s("Scenario_Egypt_NoOverrun")},
      {s("Scenario_Egypt_Mammeluke"), s("Scenario_Egypt_Mammeluke_Attrition") + "\n" +
                                          s("Scenario_Egypt_Mammeluke_Move") + "\n" +
                                          s("Scenario_Egypt_Mammeluke_Cav")},
      {s("Scenario_SpecialRules_Morale"), s("Scenario_Egypt_FrenchMorale")},
      {s("Scenario_Egypt_Combat"), s("Scenario_Egypt_Combat_Details")},
      {s("Winter"), s("Scenario_Egypt_Winter")},
      {s("Step_Reinforcement"), s("Scenario_SpecialRules_ForfeitedReinforcement")},
      {s("Bonaparte"), s("Scenario_TheItalianCampaign_Bonaparte")},
  });
}
