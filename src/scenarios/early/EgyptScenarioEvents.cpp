// The land scenario of Egypt in play: Turkey's entry, the Turkish landing from the sea, the events
// at the end of segments, the rule checklist, victory and the rules summary.
#include <algorithm>

#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "infra/LocalizeManager.h"
#include "map/HexGrid.h"
#include "scenarios/early/EgyptScenario.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/GameEntityRulesData.h"
#include "state/Nation.h"
#include "units/LandUnit.h"

// Rules fire here at fixed moments: Turkey's entry is recorded as an event that the scripted moves
// read later, and the end of a segment triggers effects chosen by its type and side. The at-sea
// hex ties the landing together. From it an unmoved Turkish force may reach coast hexes free of
// French combat steps, it neither suffers attrition nor entrenches there, and what is left on it
// after the anti-French siege segment of the landing month is removed. The remaining code supplies
// victory conditions, the rule checklist and texts.
void EgyptScenario::AllianceOnSeven() {
  EgyptianScenario::AllianceOnSeven();
  auto sequence = GD::GameSequence();
  // The turn is stored as text, and AIScriptedMoves plays TurkishEntry only while it equals the
  // current turn: a 9 written on turn 9 no longer matches on turn 10.
  if (sequence) events[std::string(EGYPT_TURKEYATWAR)] = std::to_string(sequence->AbsoluteTurn());
}

std::vector<int> EgyptScenario::ForceReachHexesByNavalMove(const LandForce& force) const {
  if (force.hasMoved) return {};
  auto colors = force.MainColors();
  auto turkey = GD::GetNation(NationType::TU);
  // An empty colour list must be turned away here, because all_of below is true for an empty
  // range.
  if (colors.empty() || !turkey || force.hexNumber() != kAtSeaHex) return {};
  ::Color turkish = turkey->color();
  if (!std::all_of(colors.begin(), colors.end(), [&](const ::Color& c) { return Nation::SameColor(c, turkish); }))
    return {};
  std::vector<int> hexes;
  // A single pro-French combat step closes a hex. With French troops on 1045 alone, the result is
  // 1044, 1146, 1147 and 1148, still from west to east.
  for (int hex : LandingHexes())
    if (CombatStepsAt(SideType::ProFrench, hex) == 0) hexes.push_back(hex);
  return hexes;
}

std::vector<int> EgyptScenario::PossibleAmphibiousLandingHexes() const {
  // One Turkish infantry placed at sea meets the colour and hex tests of
  // ForceReachHexesByNavalMove, so the question can be asked even when no landing force is there.
  LandForce dummy(LandUnit::BuildLandUnits(NationType::TU, LandUnitType::I, 1), std::nullopt);
  dummy.isDummy = true;
  dummy.SetHexNumber(kAtSeaHex);
  return ForceReachHexesByNavalMove(dummy);
}

bool EgyptScenario::MayForceSufferAttrition(const LandForce& force) const { return force.hexNumber() != kAtSeaHex; }

bool EgyptScenario::MayForceEntrench(const LandForce& force) const { return force.hexNumber() != kAtSeaHex; }

void EgyptScenario::DefineVictoryConditions() {
  EgyptianScenario::DefineVictoryConditions();
  for (VictoryConditionType type :
       {VictoryConditionType::Egypt_AFRDecisive, VictoryConditionType::Egypt_AFRMarginal, VictoryConditionType::Draw,
        VictoryConditionType::Egypt_PFRDecisive, VictoryConditionType::Egypt_PFRMarginal})
    AddVictoryCondition(type);
}

std::string EgyptScenario::VictoryConditionsText(SideType side) const {
  // The pro-French pair is passed whichever side asks; only the side argument differs.
  return ConditionTexts(side, VictoryConditionType::Egypt_PFRDecisive, VictoryConditionType::Egypt_PFRMarginal);
}

// One kind of segment at most matches; the checks keep the order in which the rules were written.
void EgyptScenario::BeforeNextSegment() {
  auto sequence = GD::GameSequence();
  auto segment = sequence ? sequence->CurrentSegment() : nullptr;
  if (!segment) return;
  SideType side = segment->side;
  if (dynamic_cast<SiegeSegment*>(segment.get())) {
    // Both rules below wait for the anti-French siege segment, so the pro-French one ends without
    // effect.
    if (side != SideType::AntiFrench) return;
    if (sequence->IsNow(EGYPT_AMPHIBIOUSLANDINGTIME)) {
      // The landing force must land in the month it arrives: whoever is still at sea is lost.
      LandForceGroup atSea = LandForce::ForcesInHex(kAtSeaHex);
      // Counting down keeps the remaining indexes valid even if a removal shortens the group.
      for (int i = atSea.Count() - 1; i >= 0; --i)
        if (atSea[i]) GD::RemoveForceFromPlay(atSea[i]);
    }
    auto grid = GD::map();
    // On the first turn Cairo passes to the French once no anti-French combat steps are left in
    // it; no French force has to stand there.
    if (grid && sequence->AbsoluteTurn() == 1 && CombatStepsAt(SideType::AntiFrench, Hex("Cairo")) == 0)
      grid->GetControl("Cairo", SideType::ProFrench);
  } else if (dynamic_cast<BeginTurnSegment*>(segment.get())) {
    // The Nile roll starts with the second turn, and its argument says whether the anti-French
    // side controls Aswan.
    if (side == SideType::ProFrench && !sequence->IsFirstTurn())
      RollForTheNile(Controller("Aswan") == SideType::AntiFrench);
    else if (side == SideType::AntiFrench)
      TurkeyEntersTheWarInNovember();
  } else if (dynamic_cast<MovementSegment*>(segment.get())) {
    // No side is tested, so this runs after the movement segment of either side.
    ConvertSupplyUnitdsToLimitedSupplysources();
  }
}

std::vector<std::shared_ptr<GameEntityRulesData>> EgyptScenario::RuleSet() const {
  auto sequence = GD::GameSequence();
  auto segment = sequence ? sequence->CurrentSegment() : nullptr;
  if (!segment || segment->side != SideType::AntiFrench) return {};
  bool movement = dynamic_cast<MovementSegment*>(segment.get()) != nullptr;
  // A city shelter segment is ruled out by its own test, even where it also counts as a battle
  // round.
  bool battle = dynamic_cast<BattleRoundSegment*>(segment.get()) != nullptr &&
                dynamic_cast<CityShelterSegment*>(segment.get()) == nullptr;
  // The Mameluke entry is offered in anti-French movement and battle rounds; other segments get an
  // empty list.
  if (!movement && !battle) return {};
  return {std::make_shared<GameEntityRulesData>(GameEntityRulesType::Egypt_Mameluke,
                                                L::Str("Scenario_Egypt_Mammeluke_Move"), false, 0)};
}

std::optional<std::string> EgyptScenario::SpecialRulesSummary() const {
  auto s = [](const char* key) { return L::Str(key); };
  // Each row pairs a heading with its text, both looked up by key, and the rows are handed to
  // Summary in this order.
  return Summary({
      {s("Scenario_SpecialRules_Supply"), s("Scenario_Egypt_Supply_Turn1") + "\n" + s("Scenario_Egypt_Supply")},
      {s("Alliance"), s("Scenario_Egypt_AllianceCity") + "\n" + s("Scenario_Egypt_AllianceAuto")},
      {s("Scenario_SpecialRules_MovementRestriction"), s("Scenario_Egypt_NoOverrun")},
      {s("Scenario_Egypt_Mammeluke"), s("Scenario_Egypt_Mammeluke_Attrition") + "\n\n" +
                                          s("Scenario_Egypt_Mammeluke_Cav") + "\n" +
                                          s("Scenario_Egypt_Mammeluke_Move")},
      {s("Scenario_SpecialRules_Morale"), s("Scenario_Egypt_FrenchMorale")},
      {s("Scenario_Egypt_Combat"), s("Scenario_Egypt_Combat_Details")},
      {s("Scenario_Egypt_Cairo"), s("Scenario_Egypt_Cairo_Description")},
      {s("Scenario_Egypt_Reinforcement_TurkishInvasion"), s("Scenario_Egypt_Reinforcement_TurkishInvasion_Details")},
      {s("Winter"), s("Scenario_Egypt_Winter")},
      {s("Step_Reinforcement"), s("Scenario_SpecialRules_ForfeitedReinforcement")},
      {s("Bonaparte"), s("Scenario_TheItalianCampaign_Bonaparte")},
  });
}
