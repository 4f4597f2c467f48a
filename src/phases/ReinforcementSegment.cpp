// The reinforcement segment x550: the month's arrivals, replacements, returning leaders and this
// turn's production come into play, removals are carried out, and a person places the choices.
#include <map>
#include <optional>

#include "channels/ProductionGameEvent.h"
#include "eventlog/ReinforcementLogEvent.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "forces/NavalForce.h"
#include "forces/NavalForceGroup.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "map/HexGrid.h"
#include "scenario/ComputerHooks.h"
#include "scenario/MapLocation.h"
#include "scenario/Reinforcement.h"
#include "scenario/ReinforcementHooks.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "scenario/TerritoryHooks.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "sequence/Segment.h"
#include "state/AllianceGameEvent.h"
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

using ReinforcementList = std::vector<std::shared_ptr<Reinforcement>>;

// Sorts the month's entries and the turn's production into what is placed at once and what a
// person must choose. PlaceAutomaticReinforcement filters the list, carries out the automatic part
// and then either opens the notification window and stops, or runs the sequence on.
// GenerateProduction turns the selections left in the production channel into entries for that
// list. BeforeNextSegment settles the pools, foreign wars and supply once the choices are over.
// The list of choices is shared between placement, window and closing step, so it must stay in
// place until the segment ends.
bool IsRemoval(const Reinforcement& reinforcement) {
  return reinforcement.type == ReinforcementType::Removal || reinforcement.type == ReinforcementType::ForeignWar;
}

// A neutral nation's arrivals are placed by one side only, once a month: the side producing for
// it while neutral, or the first side to play.
SideType NeutralPlacingSide(const Reinforcement& reinforcement, const Scenario& scenario) {
  SideType producer = SideType::None;
  // Only the first stack's main nation is asked; without a stack or a nation the first side
  // places.
  if (!reinforcement.stacks.empty() && reinforcement.stacks[0])
    if (auto nation = reinforcement.stacks[0]->MainNation()) producer = nation->SideControllingProductionWhileNeutral();
  return producer == SideType::None ? hooks::Core(&scenario)->Side(0) : producer;
}

// What a computer side owes of a removal's choice part goes at random: one like unit per record.
void CarryOutAtRandom(const Reinforcement& part) {
  // The stack is a list of what is owed: three records lead to three removals. The records
  // themselves are not the units taken off the map.
  if (!part.stacks.empty() && part.stacks[0])
    for (const auto& record : part.stacks[0]->ToList()) Reinforcement::RemoveLandUnit(record);
  if (!part.navalStacks.empty() && part.navalStacks[0])
    for (const auto& record : part.navalStacks[0]->ToList()) Reinforcement::RemoveNavalUnit(record);
}

std::string KeyOf(const LandUnit& unit, bool separateLeaders) {
  // Partisans, war support and token replacements go to their own places, so they must not share a
  // group with the nation's ordinary units. Leaders are set apart only when the scenario wants it.
  // All other land units of a nation gather under one key.
  bool apart = unit.type() == LandUnitType::P || dynamic_cast<const ForeignWarSupportUnit*>(&unit) ||
               unit.replacingToken || (separateLeaders && dynamic_cast<const Leader*>(&unit));
  return apart ? EnumName(unit.type()) + "-" + EnumName(unit.nationType()) : EnumName(unit.nationType());
}

std::string KeyOf(const NavalUnit& ship) {
  std::string key = EnumName(ship.type()) + "-" + EnumName(ship.nationType());
  // GenerateProduction reads this suffix back, so both must use the same word. Two ships of the
  // same type and nation, one not started and one further on, therefore fall into separate groups.
  return ship.buildStatus == NavalUnitBuildStatus::NotStarted ? key + "-firstCycle" : key;
}

// The month's schedule, with the every-month entries when the scenario has them.
ReinforcementList MonthReinforcements(const Scenario& scenario) {
  auto sequence = GD::GameSequence();
  if (!sequence) return {};
  // Placement and BeforeNextSegment both come through here, so they work from the same month's
  // schedule.
  auto list = hooks::Reinforcements(&scenario)->TurnReinforcement(YearMonth(sequence->year, sequence->month));
  if (hooks::Reinforcements(&scenario)->UseEachMonthRReinforcement()) {
    auto each = hooks::Reinforcements(&scenario)->TurnReinforcement(GameSequence::GAMESEQUENCE_EACHMONTH);
    list.insert(list.end(), each.begin(), each.end());
  }
  return list;
}

}  // namespace

bool ReinforcementSegment::PrepareRun() {
  // Control is brought up to date before any arrival hex is looked up. The segment then runs in
  // any case, as even an empty month has a closing step.
  if (auto grid = GD::map()) grid->GlobalControlCheck();
  return true;
}

std::string ReinforcementSegment::Title() const { return L::Str("Step_Reinforcement"); }
std::string ReinforcementSegment::ConfirmationMessageBeforeNextSegment() const {
  return L::Str("Step_Reinforcement_Warning");
}

void ReinforcementSegment::PlaceAutomaticReinforcement() {
  LogUtil::LogMessage("Place automatic reinforcement");
  // Set before the early returns, so that without a scenario or a sequence nothing is reported as
  // waiting to be placed.
  allReinforcementPlaced = true;
  choiceReinforcement.clear();
  auto scenario = GD::scenario();
  auto sequence = GD::GameSequence();
  if (!scenario || !sequence) return;
  bool human = GD::IsSidePlayedByHuman(side);
  bool computer = GD::IsSidePlayedByComputer(side);

  auto list = MonthReinforcements(*scenario);
  // This filter runs before the production is added, so bought leaders do not pass through it.
  ReinforcementHooks::CleanReinforcementForUnavailabaleLambdaLeaders(list, nullptr);
  auto produced = GenerateProduction();
  list.insert(list.end(), produced.begin(), produced.end());

  auto log = std::make_shared<ReinforcementLogEvent>();
  log->rollingSide = side;
  log->dieRoll = ProductionSegment::DieRoll();
  log->side = SideType::Both;

  // The choice parts of the computer's removals, carried out once the automatic parts are gone.
  ReinforcementList computerChoices;
  // Backwards, because dropping an entry shifts only those behind it, which were already visited.
  // A forward walk would skip the entry after each one dropped.
  for (int i = int(list.size()) - 1; i >= 0; --i) {
    auto reinforcement = list[std::size_t(i)];
    auto drop = [&] { list.erase(list.begin() + i); };
    // These two types are neither placed nor logged here. BeforeNextSegment still reads the
    // schedule itself for the replacements to consume.
    if (!reinforcement || reinforcement->type == ReinforcementType::Production ||
        reinforcement->type == ReinforcementType::PotentialReplacement) {
      drop();
      continue;
    }
    // Ships of the force pool do not arrive now, they are only reported. Those bought this turn
    // already have their arrival booked by GenerateProduction.
    if (reinforcement->type == ReinforcementType::ForcePool) {
      for (const auto& stack : reinforcement->navalStacks) log->navalUnits->Add(stack);
      drop();
      continue;
    }
    bool eligible = false;
    bool hasChoice = reinforcement->HasChoice();
    // The split takes the part that needs a decision out of the removal. That part goes to the
    // person's pages or to the computer's list, while what remains stays in this list and is
    // carried out with the automatic entries.
    if (IsRemoval(*reinforcement) && reinforcement->side == side) {
      auto part = reinforcement->IsNaval() ? reinforcement->SplitRemovalNavalReinforcement()
                                           : reinforcement->SplitRemovalReinforcement();
      if (part) {
        (human ? choiceReinforcement : computerChoices).push_back(part);
        continue;
      }
      eligible = true;
      // Asked again, because the split may have changed the entry since the first answer.
      hasChoice = reinforcement->HasChoice();
    } else if (reinforcement->side == SideType::Neutral && (reinforcement->type == ReinforcementType::Scheduled ||
                                                            reinforcement->type == ReinforcementType::Replacement)) {
      // Both sides meet this entry in the same month; dropping it for the one that does not place
      // it keeps it from arriving twice.
      if (NeutralPlacingSide(*reinforcement, *scenario) != side) {
        drop();
        continue;
      }
      // A person decides where a neutral arrival with a choice goes, so it becomes a page instead
      // of being placed at random below.
      if (reinforcement->type == ReinforcementType::Scheduled && hasChoice && human) {
        choiceReinforcement.push_back(reinforcement);
        drop();
        continue;
      }
      eligible = true;
    } else if (!hasChoice) {
      eligible = true;
    } else {
      bool arrives = !IsRemoval(*reinforcement) && reinforcement->MayArrive();
      // Only scheduled arrivals and replacements are tied to their side here; other types pass
      // this test whatever their side is.
      bool own =
          (reinforcement->type == ReinforcementType::Scheduled || reinforcement->type == ReinforcementType::Replacement)
              ? reinforcement->side == side
              : true;
      if (own && arrives) {
        // For a person the entry moves to the pages. Otherwise it stays in the list, choice
        // included, and the random placement below settles it.
        if (human) {
          choiceReinforcement.push_back(reinforcement);
          drop();
        }
        continue;
      }
    }
    // The last filter for entries not settled above. An arrival of the other side without a choice
    // is eligible, for example, but fails the side test and is dropped.
    bool keep = eligible && (reinforcement->side == side || reinforcement->side == SideType::Neutral) && !hasChoice &&
                reinforcement->MayArrive();
    if (!keep) drop();
  }

  // Held in an optional so that the batch can be closed by hand after the last placement, ahead of
  // the computer's removals, and not at the end of the method.
  std::optional<Reinforcement::SupplyBatch> supply(std::in_place);
  for (int i = int(list.size()) - 1; i >= 0; --i) {
    auto& reinforcement = *list[std::size_t(i)];
    // Removals put nothing on the map, so they add nothing to the log's arrivals.
    if (IsRemoval(reinforcement)) {
      reinforcement.PlaceAutomaticallyOnMap();
      continue;
    }
    // The computer has no pages, so all its arrivals go at random. A neutral scheduled arrival
    // does so even when a person places it, since one with a choice has already left the list.
    if (computer || (reinforcement.side == SideType::Neutral && reinforcement.type == ReinforcementType::Scheduled)) {
      // The log keeps copies, as a person's placement does: the units on the map move and fight
      // on, and the entry must read the same in the game and in its save.
      if (reinforcement.PlaceAtRandomOnMap()) {
        if (reinforcement.placedLand) log->units->Add(reinforcement.placedLand->Clone());
        if (reinforcement.placedNaval) log->navalUnits->Add(reinforcement.placedNaval->Clone());
      }
      continue;
    }
    // Null means that nothing was placed, and then nothing is logged.
    if (auto placed = reinforcement.PlaceAutomaticallyOnMap()) {
      if (placed->IsNaval()) {
        if (!placed->navalStacks.empty() && placed->navalStacks[0])
          log->navalUnits->Add(placed->navalStacks[0]->Clone());
      } else if (!placed->stacks.empty() && placed->stacks[0]) {
        log->units->Add(placed->stacks[0]->Clone());
      }
    }
  }
  supply.reset();
  for (const auto& part : computerChoices) CarryOutAtRandom(*part);

  // An entry is written only if something arrived. What a person places later gets its own entry
  // from the notification window.
  if (log->units->Count() > 0 || log->navalUnits->Count() > 0) GD::AddLogEvent(log);

  // The sequence is not run on here: it waits for the person, even if the window only reports
  // automatic arrivals. With nothing to report or choose, the method falls through and the game
  // continues at once.
  if (human && (!list.empty() || !choiceReinforcement.empty())) {
    MapPiecesRefresh();
    GE::GetOrCreate<RuntimeGameEvent>()->SendPlayerPhase();
    // With no page to place there is nothing to wait for, so the flag is already true when the
    // window opens.
    allReinforcementPlaced = choiceReinforcement.empty();
    if (auto hud = GD::hud()) hud->ShowReinforcementNotification(list, choiceReinforcement);
    return;
  }
  sequence->Run();
}

// Builds the turn's entries from the purchase. The computer's come from its own hook; a person's
// are read from the production channel, and without a channel or a force pool there are none. Each
// entity's selections are grouped by key, and each group becomes one entry, except war support,
// which goes straight to its war. The call also changes wars, ships and the naval schedule, so it
// must run once per turn.
ReinforcementList ReinforcementSegment::GenerateProduction() {
  LogUtil::LogMessage("Generate production");
  ReinforcementList result;
  auto scenario = GD::scenario();
  auto sequence = GD::GameSequence();
  if (!scenario || !sequence) return result;
  if (GD::IsSidePlayedByComputer(side)) return hooks::Computer(scenario)->AIGenerateProduction();
  if (!hooks::Reinforcements(scenario)->UseForcePool()) return result;
  auto channel = GE::Get<ProductionGameEvent>();
  if (!channel) return result;
  int year = sequence->year;
  int month = sequence->month;
  bool separateLeaders = hooks::Reinforcements(scenario)->ReinforcementSeparateLeadersFromOtherLandUnits();
  for (const auto& entity : *channel->productionEntities()) {
    if (!entity) continue;
    ReinforcementList made;
    // Ordered by insertion, so the entries follow the order of the selections and not that of the
    // key texts.
    tsl::ordered_map<std::string, std::shared_ptr<LandUnitGroup>> landGroups;
    for (const auto& group : entity->SelectedLandMapPieces()) {
      if (!group || group->Count() == 0) continue;
      // The group's first unit stands for all of it, here and in the choice of the arrival place
      // below.
      auto& held = landGroups[KeyOf(*group->First(), separateLeaders)];
      if (!held) held = std::make_shared<LandUnitGroup>();
      held->Add(group);
    }
    tsl::ordered_map<std::string, std::shared_ptr<NavalUnitGroup>> navalGroups;
    for (const auto& group : entity->SelectedNavalMapPieces()) {
      if (!group || group->Count() == 0) continue;
      auto& held = navalGroups[KeyOf(*group->First())];
      if (!held) held = std::make_shared<NavalUnitGroup>();
      held->Add(group);
    }
    for (const auto& [key, group] : landGroups) {
      auto first = group->First();
      if (first->type() == LandUnitType::P) {
        made.push_back(Reinforcement::Schedule(year, month, {group},
                                               std::make_shared<MapLocationPartisan>(first->nationType()),
                                               ReinforcementType::Replacement));
      } else if (first->IsKind(LandUnitKind::ForeignWarSupport)) {
        // Support is spent off the map: each war takes its own units, nothing arrives here. The
        // group gathers every support unit of the nation, whichever war it was bought for.
        for (const auto& unit : *group) {
          auto support = std::dynamic_pointer_cast<ForeignWarSupportUnit>(unit);
          auto war = support ? hooks::Core(scenario)->ForeignWar(support->foreignWarType) : nullptr;
          if (war)
            war->AddLandUnit(unit);
          else
            LogUtil::LogMessage("Generate production: support unit for no foreign war in play, dropped");
        }
      } else if (first->replacingToken) {
        // The token is built only to ask where similar units stand; it is not placed itself. The
        // bought unit may arrive at those hexes.
        auto token = LandUnit::BuildLandUnit(first->nationType(), first->replacingTokenType);
        auto location = std::make_shared<MapLocationProductionHexes>(token->FindHexesWithSimilarUnitsOnMap(false),
                                                                     L::Str("LandUnit_CavOverCT_Placement"));
        made.push_back(Reinforcement::Schedule(year, month, {group}, location, ReinforcementType::Replacement));
      } else {
        auto location = std::make_shared<MapLocationProductionHexes>(
            hooks::Reinforcements(scenario)->ReinforcementArrival(*first, ReinforcementType::Replacement));
        if (auto text = hooks::Reinforcements(scenario)->ReinforcementArrivalText(
                first->nationType(), ReinforcementType::Replacement, first->type()))
          location->alternativeText = *text;
        if (dynamic_cast<const Leader*>(first.get())) location->useSPLimit = false;
        made.push_back(Reinforcement::Schedule(year, month, {group}, location, ReinforcementType::Replacement));
      }
    }
    for (const auto& [key, group] : navalGroups) {
      // Cloned before the build status changes below, so that the log shows the ships as they were
      // bought.
      made.push_back(Reinforcement::ScheduleForcePool(YearMonth(year, month), {group->Clone()}));
      // Read from the key and kept for the whole group: ships not started become laid down, and
      // the others become completed.
      bool firstCycle = key.find("firstCycle") != std::string::npos;
      for (const auto& ship : *group)
        ship->buildStatus = firstCycle ? NavalUnitBuildStatus::LaidDown : NavalUnitBuildStatus::Completed;
      // The confirmation of the purchase took the ships out of the pool; a second removal would
      // take as many similar ships that were not bought.
      GD::AddDynamicNavalReinforcement(sequence->GetYearMonth(group->First()->ProductionTime()), group);
    }
    // Minor groups belong to the active side. A nation belongs to whichever side controls its
    // production, which replaces that default.
    SideType producer = sequence->ActiveSide();
    if (entity->IsNation())
      if (auto nation = GD::GetNation(entity->nationType)) producer = nation->SideControllingProduction();
    // The side must be set before the entries are returned, as the caller's filter drops entries
    // by it.
    for (const auto& reinforcement : made) reinforcement->side = producer;
    result.insert(result.end(), made.begin(), made.end());
  }
  return result;
}

// Replacements offered this month are taken from the pool or the losses whether placed or not.
void ReinforcementSegment::BeforeNextSegment() {
  // Closes the step in a fixed order: replacements are consumed, forces cleaned and supplied,
  // temporary losses and pool changes applied, and only then are the removal choices taken from
  // the pool. Leaders and starting hexes come last because they depend on which forces are left.
  LogUtil::LogMessage("reinforcement segment - before next segment");
  allReinforcementPlaced = true;
  auto scenario = GD::scenario();
  auto sequence = GD::GameSequence();
  if (!scenario || !sequence) return;
  SideType active = sequence->ActiveSide();
  for (const auto& reinforcement : MonthReinforcements(*scenario))
    if (reinforcement && reinforcement->side == active) reinforcement->ConsumeReplacements();

  std::vector<int> noted;
  for (const auto& force : LandForce::Forces(side)) {
    // Units marked for a foreign war are handed to it before the clean-up of their force. A war
    // not in play gives null and the unit is passed over.
    for (const auto& unit : *force->landUnits())
      if (unit->foreignWarType != ForeignWarType::None)
        if (auto war = hooks::Core(scenario)->ForeignWar(unit->foreignWarType)) war->AddLandUnit(unit);
    // Compared before destroyed units are removed. A force with 5 steps by the first count and 3
    // by the second has its hex noted; one with 3 and 3 does not.
    if (force->CombatSteps(false) > force->CombatSteps(true)) noted.push_back(force->hexNumber());
    force->RemoveDestroyedUnits();
    force->CleanUp(true);
  }
  for (const auto& fleet : NavalForce::NavalForces(side)) {
    for (const auto& ship : *fleet->navalUnits())
      if (ship->foreignWarType != ForeignWarType::None)
        if (auto war = hooks::Core(scenario)->ForeignWar(ship->foreignWarType)) war->AddNavalUnit(ship);
    fleet->RemoveDestroyedUnits();
    fleet->CleanUp(true);
  }
  // One check for all noted hexes, made after the land and naval forces were cleaned up.
  LandForce::GlobalSupplyCheck(noted);
  GD::ApplyTempLossAndForcePool();

  for (auto it = choiceReinforcement.rbegin(); it != choiceReinforcement.rend(); ++it) {
    const auto& choice = *it;
    // Only the active side's removals are taken from the pool here; the placement pages in the
    // same list are passed over.
    if (!choice || choice->side != active || !IsRemoval(*choice)) continue;
    if (choice->IsNaval())
      GD::RemoveFromForcePool(choice->navalStacks[0]);
    else if (!choice->stacks.empty())
      GD::RemoveFromForcePool(choice->stacks[0]);
  }

  LandForce::HandleLoneLeaders();
  // The forces are fetched again, since the steps above may have changed which ones exist. Each
  // one's present hex becomes its starting point for the coming move.
  for (const auto& force : LandForce::Forces(side)) force->hexBeforePlayerMove = force->hexNumber();

  // The panel is refreshed as a whole, so the first nation that matches is enough and the loop
  // stops there.
  for (const auto& nation : Nation::MajorNationsInPlay())
    if (hooks::Territory(scenario)->DisplayRemainingBuildOnDiplomacyView(nation->nationType()) &&
        nation->SideControllingProduction() == active) {
      GE::GetOrCreate<AllianceGameEvent>()->RefreshDiplomacyPanel();
      break;
    }
}
