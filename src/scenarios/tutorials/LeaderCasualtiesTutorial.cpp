// The tutorial of leader casualties.
#include "scenarios/tutorials/LeaderCasualtiesTutorial.h"

#include "scenarios/tutorials/TutorialSupport.h"
#include "sequence/Segment.h"

// Gives the leader-casualties lesson its title, its start segment and its reinforcements.
// TurnReinforcement answers for one month at a time and adds units only in June and July 1796, so
// May brings just what the base class returns.
std::string LeaderCasualtiesTutorial::DisplayTitle() const {
  return tutorial_support::DisplayTitle("Tutorial_LeaderLoss");
}

void LeaderCasualtiesTutorial::BeforeSegment(const std::shared_ptr<Segment>& segment) {
  StartStepsAt<MovementSegment>(segment, false);
}

#include "scenario/MapLocation.h"
#include "scenario/Reinforcement.h"
#include "scenarios/early/EarlyScenarioSupport.h"
#include "sequence/GameSequence.h"
#include "units/LandUnitGroup.h"

using namespace early_scenario;

std::vector<std::shared_ptr<Reinforcement>> LeaderCasualtiesTutorial::TurnReinforcement(const YearMonth& ym) const {
  using N = NationType;
  using U = LandUnitType;
  // Starting from the base list keeps whatever the parent class schedules for this month.
  auto list = TutorialScenario::TurnReinforcement(ym);
  auto add = [&list](std::shared_ptr<Reinforcement> reinforcement) {
    // A null result is dropped, so nothing added here leaves an empty pointer in the list.
    if (reinforcement) list.push_back(std::move(reinforcement));
  };
  // Dates the stack with the month being asked for, so a call belongs inside a check on ym;
  // outside one it would schedule the stack every month.
  auto stackAt = [&ym](std::initializer_list<StackPart> parts, const char* place) {
    return Reinforcement::Schedule(ym.year, ym.month, {BuildStack(parts)},
                                   std::make_shared<MapLocationHexes>(std::vector<std::string>{place}),
                                   ReinforcementType::Scheduled);
  };
  if (ym == YearMonth(1796, 6)) add(stackAt({{3, N::FR, U::I}, {1, N::FR, U::C}}, "Lyon"));
  if (ym == YearMonth(1796, 7)) {
    add(stackAt({{4, N::AU, U::I}, {1, N::AU, U::C}}, "Innsbruck"));
    add(Reinforcement::Schedule(1796, 7, N::FR, U::I, 1, std::string("Lyon"), ReinforcementType::Scheduled));
  }
  return list;
}
