// The wars' monthly step, their end and what they ask of and give back to the map: the units they
// require, the units they return.
#include <string>

#include "infra/DiceUtil.h"
#include "scenario/MapLocation.h"
#include "scenario/Reinforcement.h"
#include "scenario/Scenario.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/ForeignWar.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"

namespace {

// The required units, the outbreak roll and the end roll all look up the peace under this one key,
// so a change here affects each of them.
constexpr const char* TILSIT = "GCG_TILSIT";
// The months after the peace of Tilsit before the war between Russia and Sweden may break out.
constexpr int TURNSAFTERTILSIT = 6;
// Sweden on the French side ends its war with Russia at the next roll, whatever the dice.
constexpr int SWEDENPROFRENCHMODIFIER = 99;

// The answer is also false when there is no scenario, so code reached after a true answer may use
// GD::scenario() without its own null test, as UpdateStatus does.
bool HasEvent(const char* key) {
  auto scenario = GD::scenario();
  return scenario && scenario->HasEvent(key);
}

// A nation that is not found gives None, which differs from the ProFrench and Neutral tested
// below, so it adds no required unit and no modifier.
SideType SideOf(NationType nationType) {
  auto nation = GD::GetNation(nationType);
  return nation ? nation->Side() : SideType::None;
}

// Compares the squared distance over the four channels with 1e-10, so rounding noise does not
// separate two equal colours. A single channel off by 0.000001 gives 1e-12 and still matches; one
// off by 0.001 gives 1e-6 and does not.
bool SameColour(const ::Color& a, const ::Color& b) {
  double dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < 1e-10;
}

std::vector<int> ProductionCities(NationType nationType) {
  auto nation = GD::GetNation(nationType);
  return nation ? nation->ProductionCityHexes() : std::vector<int>{};
}

std::vector<int> Ports(NationType nationType) {
  auto nation = GD::GetNation(nationType);
  return nation ? nation->PortHexes() : std::vector<int>{};
}

// With the limit off, MapLocationProductionHexes skips both the replacement room of a hex and the
// SP selected in the HUD, which do not concern units coming home from a war. Sieges and units that
// may not stack still rule a hex out.
std::shared_ptr<MapLocation> ProductionLocation(NationType nationType) {
  auto location = std::make_shared<MapLocationProductionHexes>(ProductionCities(nationType));
  location->useSPLimit = false;
  return location;
}

// Selects by the colour of the unit, where StartRoll selects by nationType. An unknown nation
// gives an empty group, which ReinforcementAtEnd then leaves out of its list.
std::shared_ptr<LandUnitGroup> OfColour(const LandUnitGroup& units, NationType nationType) {
  auto result = std::make_shared<LandUnitGroup>();
  auto nation = GD::GetNation(nationType);
  if (!nation) return result;
  for (const auto& unit : units)
    if (SameColour(unit->color(), nation->color())) result->Add(unit);
  return result;
}

}  // namespace

std::shared_ptr<LandUnitGroup> ForeignWar::RequiredLandUnits() const {
  auto units = std::make_shared<LandUnitGroup>();
  // Captures the group by reference because each addition assigns a new result to the outer
  // variable; with a capture by value the expedition would be lost.
  auto russianExpedition = [&] {
    units = units + LandUnit::BuildLandUnits(NationType::RU, LandUnitType::I, 10);
    units = units + LandUnit::BuildLandUnits(NationType::RU, LandUnitType::CX, 1);
    units = units + std::static_pointer_cast<LandUnit>(std::make_shared<Leader>(LeaderName::ForeignWar_RU));
  };
  switch (type) {
    case ForeignWarType::IrishRebellion:
      units = units + LandUnit::BuildLandUnits(NationType::EN, LandUnitType::I, 4);
      break;
    case ForeignWarType::RussoSwedish:
      russianExpedition();
      // Both conditions must hold together: with SP on the French side but Pt no longer neutral,
      // the EN units and their leader are not asked for.
      if (SideOf(NationType::SP) == SideType::ProFrench && SideOf(NationType::Pt) == SideType::Neutral) {
        units = units + LandUnit::BuildLandUnits(NationType::EN, LandUnitType::I, 2);
        units = units + std::static_pointer_cast<LandUnit>(std::make_shared<Leader>(LeaderName::Lambda_EN));
      }
      break;
    case ForeignWarType::TurkoRussian:
      russianExpedition();
      if (!HasEvent(TILSIT)) units = units + LandUnit::BuildLandUnits(NationType::EN, LandUnitType::I, 1);
      break;
    case ForeignWarType::American:
      units = units + LandUnit::BuildLandUnits(NationType::EN, LandUnitType::I, 3);
      units = units + LandUnit::BuildLandUnits(NationType::EN, LandUnitType::C, 1);
      break;
    case ForeignWarType::None:
      break;
  }
  return units;
}

std::shared_ptr<NavalUnitGroup> ForeignWar::RequiredNavalUnits() const {
  auto units = std::make_shared<NavalUnitGroup>();
  switch (type) {
    case ForeignWarType::RussoSwedish:
      units = units + NavalUnit::BuildNavalUnits(NationType::EN, NavalUnitType::S, 2);
      units = units + NavalUnit::BuildNavalUnits(NationType::RU, NavalUnitType::S, 1);
      units = units + NavalUnit::BuildNavalUnits(NationType::RU, NavalUnitType::T, 1);
      units = units + NavalUnit::BuildNavalUnits(NationType::Sw, NavalUnitType::S, 1);
      units = units + NavalUnit::BuildNavalUnits(NationType::Sw, NavalUnitType::T, 1);
      break;
    case ForeignWarType::TurkoRussian:
      // The same test as for the EN land unit of this war, so the land and naval contributions
      // disappear together.
      if (!HasEvent(TILSIT)) units = units + NavalUnit::BuildNavalUnits(NationType::EN, NavalUnitType::S, 1);
      break;
    case ForeignWarType::American:
      units = units + NavalUnit::BuildNavalUnits(NationType::EN, NavalUnitType::S, 2);
      units = units + NavalUnit::BuildNavalUnits(NationType::EN, NavalUnitType::T, 2);
      break;
    default:
      break;
  }
  return units;
}

// Moves the war on by one step, and only while the current segment is the end of the turn; a call
// in another segment changes nothing. The switch runs one case per call, so a war that starts or
// ends in this step meets its next case at the next call at the earliest.
void ForeignWar::UpdateStatus() {
  auto sequence = GD::GameSequence();
  if (!sequence || !std::dynamic_pointer_cast<EndOfTurnSegment>(sequence->CurrentSegment())) return;
  switch (status) {
    case ForeignWarStatus::JustEnded:
      CleanAtEnd();
      FreeUnits();
      break;
    case ForeignWarStatus::Over:
      break;
    case ForeignWarStatus::Peace: {
      FreeUnits();
      // The die is thrown before the code knows whether it counts, so a war at peace uses one
      // throw at each step even in months when it cannot break out.
      int roll = DiceUtil::DX(6);
      bool counts = false;
      if (type == ForeignWarType::RussoSwedish) {
        // HasEvent comes first because it guards both the scenario pointer and the event's value.
        // With Tilsit recorded at turn 20, turn 25 gives 5 and does not count, while turn 26 gives
        // 6 and does.
        counts = HasEvent(TILSIT) && sequence->AbsoluteTurn() - GD::scenario()->EventValue(TILSIT) >= TURNSAFTERTILSIT;
      } else if (type == ForeignWarType::TurkoRussian || type == ForeignWarType::American) {
        // These two wars can break out only in the first month of the year, and then on a roll of
        // 1.
        counts = sequence->month == 1;
      }
      if (!counts) break;
      if (roll == 1) {
        Start();
        AddLogEvent(1, 0, {}, true);
      } else {
        AddLogEvent(roll, 0, {}, false);
      }
      break;
    }
    case ForeignWarStatus::JustStarted:
      // This step only changes the status, so a war found here makes no end roll and loses no turn
      // of its countdown until the next step.
      status = ForeignWarStatus::Ongoing;
      break;
    case ForeignWarStatus::InPreparation:
      StartRoll();
      // A rebellion that broke out this month no longer counts down its preparation.
      if (type == ForeignWarType::IrishRebellion && status == ForeignWarStatus::InPreparation) CountDown();
      break;
    case ForeignWarStatus::Ongoing:
      if (type == ForeignWarType::IrishRebellion)
        CountDown();
      else
        EndRoll();
      break;
  }
}

void ForeignWar::StartRoll() {
  int die1 = DiceUtil::DX(6);
  int die2 = DiceUtil::DX(6);
  auto french = std::make_shared<LandUnitGroup>();
  for (const auto& unit : *committedLandUnits)
    if (unit->nationType() == NationType::FR) french->Add(unit);
  // Only units of nationType FR add their steps, though other committed units may be present. Dice
  // of 3 and 4 with 2 French steps and a best leader rated 1 give 10, which is then compared with
  // kRollToSucceed.
  int total = die1 + die2 + french->CombatSteps(false);
  if (auto leader = french->BestLeader()) total += leader->PrintedLeaderShip();
  if (total >= kRollToSucceed) {
    Start();
    AddLogEvent(die1, die2, {}, true);
  } else {
    AddLogEvent(die1, die2, {}, false);
  }
}

void ForeignWar::EndRoll() {
  int die1 = DiceUtil::DX(6);
  int die2 = DiceUtil::DX(6);
  auto support = std::make_shared<LandUnitGroup>();
  for (const auto& unit : *committedLandUnits)
    if (unit->IsKind(LandUnitKind::ForeignWarSupport)) support->Add(unit);
  // Counts units, not steps: two support units add 2 whatever their strength. Other committed
  // units add nothing to this roll.
  int modifier = support->Count();
  if (type == ForeignWarType::TurkoRussian) {
    // The two events add up. With one support unit, Tilsit and an invasion of RU the modifier is
    // 3, so dice of 4 and 3 give 10.
    if (HasEvent(TILSIT)) ++modifier;
    auto scenario = GD::scenario();
    if (scenario && scenario->events.contains(Scenario::InvasionKey(NationType::RU))) ++modifier;
  } else if (type == ForeignWarType::RussoSwedish && SideOf(NationType::Sw) == SideType::ProFrench) {
    modifier += SWEDENPROFRENCHMODIFIER;
  }
  if (die1 + die2 + modifier >= kRollToSucceed) {
    End(die1, die2, {});
  } else {
    std::string reason;
    // Reached only when the total has fallen short, so a double 1 that enough support units lift
    // to the threshold ends the war and does not escalate it.
    if (die1 == 1 && die2 == 1 && type == ForeignWarType::American) {
      Escalate();
      reason = "ForeignWar_Escalation";
    }
    AddLogEvent(die1, die2, reason, false);
  }
  // Each support unit serves for one roll.
  RemoveLandUnits(support);
}

void ForeignWar::CountDown() {
  // One counter serves both the preparation and the rebellion itself, so the time can run out on a
  // rebellion that never broke out. A counter of 1 drops to 0 and ends the war in the same call;
  // the two zeros stand for dice that were not rolled.
  --remainingTurns;
  if (remainingTurns <= 0) End(0, 0, "Log_ForeignWar_IrelandTime");
}

void ForeignWar::End(int dieRoll1, int dieRoll2, const std::string& reason) {
  // Only marks the war as ended: its units stay committed until UpdateStatus finds JustEnded at a
  // later step, cleans up and frees them.
  status = ForeignWarStatus::JustEnded;
  AddLogEvent(dieRoll1, dieRoll2, reason, true);
  // The rest concerns Sweden alone, and only while it is on the anti-French side. It then returns
  // to neutrality, foreign units are expelled from each hex of its territory and its own units are
  // scheduled to come back; a Sweden that is neutral or pro-French is left as it is.
  if (type != ForeignWarType::RussoSwedish) return;
  auto sweden = GD::GetNation(NationType::Sw);
  auto scenario = GD::scenario();
  if (!sweden || !scenario || sweden->Side() != SideType::AntiFrench) return;
  sweden->RevertToNeutrality(false);
  for (int hex : sweden->Territory()) scenario->ExpellForeingUnitsFromOwnTerritory(hex, 2);
  scenario->PutAllNationalUnitsAsReinforcement(NationType::Sw, 1);
}

// Builds the list of returning units for the month being played and leaves the war itself
// unchanged. Without a sequence there is no date to schedule for, and the list is empty.
std::vector<std::shared_ptr<Reinforcement>> ForeignWar::ReinforcementAtEnd() const {
  std::vector<std::shared_ptr<Reinforcement>> list;
  auto sequence = GD::GameSequence();
  if (!sequence) return list;
  int year = sequence->year;
  int month = sequence->month;
  // Copies: the war keeps its own units until it is cleaned up, and the map must not share them.
  auto add = [&](const std::shared_ptr<LandUnitGroup>& units, std::shared_ptr<MapLocation> location) {
    if (units && units->Count() > 0)
      list.push_back(
          Reinforcement::Schedule(year, month, {units->Clone()}, std::move(location), ReinforcementType::Scheduled));
  };
  if (committedLandUnits->Count() > 0) {
    switch (type) {
      case ForeignWarType::RussoSwedish:
      case ForeignWarType::TurkoRussian:
        add(committedLandUnits, ProductionLocation(NationType::RU));
        break;
      case ForeignWarType::IrishRebellion:
        // Both sides may have units in the rebellion, so the group is split by colour and each
        // part goes to its own nation; units of any other colour are not returned.
        add(OfColour(*committedLandUnits, NationType::EN), ProductionLocation(NationType::EN));
        add(OfColour(*committedLandUnits, NationType::FR), std::make_shared<MapLocationHexes>(Ports(NationType::FR)));
        break;
      case ForeignWarType::American:
        add(committedLandUnits, std::make_shared<MapLocationHexes>(ProductionCities(NationType::EN)));
        break;
      case ForeignWarType::None:
        break;
    }
  }
  // Ships come back from the American war only; the naval units of the other wars produce no entry
  // here.
  if (type == ForeignWarType::American && committedNavalUnits->Count() > 0)
    list.push_back(Reinforcement::Schedule(year, month, {committedNavalUnits->Clone()},
                                           std::make_shared<MapLocationHexes>(Ports(NationType::EN)),
                                           ReinforcementType::Scheduled));
  // Checked last, over the whole list: an entry whose side has no place to arrive this month goes
  // to the force pool, so its units are not left waiting for a hex that cannot take them.
  YearMonth now(year, month);
  for (const auto& reinforcement : list)
    if (!reinforcement->locations || !reinforcement->locations->AtLeastOneLocation(reinforcement->side, now))
      reinforcement->SetType(ReinforcementType::ForcePool);
  return list;
}

// Returns the first war of that type and passes over null entries; callers must expect null when
// the scenario has none.
std::shared_ptr<ForeignWar> ScenarioCore::ForeignWar(ForeignWarType warType) const {
  for (const auto& war : foreignWars)
    if (war && war->type == warType) return war;
  return nullptr;
}
