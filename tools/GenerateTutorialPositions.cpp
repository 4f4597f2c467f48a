// Writes the start positions of the tutorials the game ships in assets/resources/Tuto/Data:
//   generate_tutorial_positions OUTPUT_FOLDER
// Each position is a new game of its tutorial built through the game's own code: the tutorial's
// alignment and set-up (or the set-up table below for tutorials without one), then the turn
// sequence run headless with fixed dice and scripted attacks until its start segment is queued.
// The game is written at that moment, so a loaded position takes the start segment first.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "channels/ScenarioLoadEvent.h"
#include "engine/SceneObject.h"
#include "engine/headless/Headless.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "game/GameData.h"
#include "infra/GameEvent.h"
#include "infra/PathUtil.h"
#include "infra/RandomSource.h"
#include "operations/LandBattle.h"
#include "phases/NextPhaseCommand.h"
#include "scenario/Scenario.h"
#include "scenario/TutorialScenario.h"
#include "scenarios/early/EarlyScenarioSupport.h"
#include "scenarios/tutorials/TutorialSupport.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "sequence/SegmentScheduler.h"
#include "state/GD.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

namespace {

using early_scenario::StackPart;
using N = NationType;
using U = LandUnitType;
using P = LeaderName;
constexpr SideType FR = SideType::ProFrench;
constexpr SideType AU = SideType::AntiFrench;

// One row of a set-up table: a new force of the side on the hex, with its nickname.
struct Placement {
  SideType side;
  int hex;
  const char* nickName;
  std::vector<StackPart> units;
};

// An attack declared by the person of the side in the declare-combat phase: the force standing
// on the hex attacks the target hex.
struct Attack {
  int fromHex;
  int targetHex;
};

struct Position {
  ScenarioTitle title;
  // The segment whose turn it is when the position is written.
  int startSegment;
  // Forces added to the tutorial's own set-up, with the Italian alignment first.
  std::vector<Placement> placements;
  std::vector<Attack> attacks;
  // The two dice of each battle round fought on the way, in the order the battles are fought;
  // battles past the list roll at random.
  std::vector<int> dice;
  // What the set-up table cannot say: marks, sieges, injuries.
  std::function<void()> afterSetUp;
  // The declared battles are fought on the way to the start segment.
  bool fightRounds = false;
  // The side the computer plays from the start segment on: the lesson's player may then watch the
  // other side's phase instead of playing it.
  SideType computerSide = SideType::None;
};

std::shared_ptr<LandForce> Place(const Placement& row) {
  auto group = std::make_shared<LandUnitGroup>();
  for (const StackPart& part : row.units) {
    if (part.leader != LeaderName::None)
      group->Add(LandUnitPtr(std::make_shared<Leader>(part.leader)));
    else if (part.count > 0)
      group->Add(LandUnit::BuildLandUnits(part.nation, part.type, part.count));
  }
  auto force = std::make_shared<LandForce>();
  force->AddLandUnits(group);
  if (row.nickName) force->nickName = std::string(row.nickName);
  return GD::SetNewForceInPlayInHex(force, row.hex);
}

std::shared_ptr<LandForce> ForceAt(int hex, SideType side) {
  auto forces = LandForce::ForcesInHex(side, hex, false);
  for (const auto& force : forces.ToList()) return force;
  return nullptr;
}

// The positions. Hexes of northern Italy: Toulon 1522, Genoa 1624, Turin 1822, Milan 1924,
// Lyon 1919, Innsbruck 2226.
std::vector<Position> Positions() {
  std::vector<Position> positions;
  // The tutorials with a set-up of their own start at their first movement phase.
  positions.push_back({ScenarioTitle::Tutorial_Movement, 1570, {}, {}, {}, nullptr});
  positions.push_back({ScenarioTitle::Tutorial_Overrun, 1570, {}, {}, {}, nullptr});
  positions.push_back({ScenarioTitle::Tutorial_ForcedMarching, 1570, {}, {}, {}, nullptr});
  // Attacks with and without a leader against three Austrian forces around Genoa.
  positions.push_back({ScenarioTitle::Tutorial_LandAttack,
                       1590,
                       {
                           {FR, 1623, nullptr, {P::Bonaparte, P::Augereau, {8, N::FR, U::I}, {1, N::FR, U::C}}},
                           {FR, 1622, nullptr, {{3, N::FR, U::I}}},
                           {AU, 1624, nullptr, {{2, N::AU, U::I}, P::Lambda_AU_J}},
                           {AU, 1724, nullptr, {{2, N::AU, U::I}}},
                           {AU, 1723, nullptr, {{1, N::AU, U::C}}},
                           {AU, 1822, nullptr, {{5, N::AU, U::I}, P::Beaulieu}},
                       },
                       {},
                       {},
                       nullptr});
  // One attack: Bonaparte's larger force against Beaulieu's in the hills before Turin. Outside the
  // city, so that no shelter phase comes between ending the attacks and the battle's die.
  positions.push_back({ScenarioTitle::Tutorial_LandCombat,
                       1590,
                       {
                           {FR, 1923, nullptr, {P::Bonaparte, P::Augereau, {10, N::FR, U::I}, {1, N::FR, U::C}}},
                           {AU, 1922, nullptr, {P::Beaulieu, {5, N::AU, U::I}, {1, N::AU, U::C}}},
                       },
                       {},
                       {},
                       nullptr});
  // Three battles fought one round. The French east of Genoa lose all their morale and must
  // retreat; Massena keeps his and may leave; near Milan the Austrians keep theirs, so that they
  // may leave in their own phase and Bonaparte may follow them into the hex.
  positions.push_back({ScenarioTitle::Tutorial_Retreat,
                       1670,
                       {
                           {FR, 1623, "MANDATORY", {P::Lambda_FR_H, {3, N::FR, U::I}}},
                           {FR, 1723, "VOLUNTARY", {P::Massena, {6, N::FR, U::I}, {1, N::FR, U::C}}},
                           {FR, 1822, "ADVANCE", {P::Bonaparte, {8, N::FR, U::I}, {1, N::FR, U::C}}},
                           {AU, 1624, nullptr, {P::Lambda_AU_J, {8, N::AU, U::I}}},
                           {AU, 1724, nullptr, {P::Beaulieu, {5, N::AU, U::I}}},
                           {AU, 1923, nullptr, {P::Lambda_AU_K, {5, N::AU, U::I}}},
                       },
                       {{1623, 1624}, {1723, 1724}, {1822, 1923}},
                       {6, 6, 2, 6, 2, 2},
                       nullptr,
                       true,
                       AU});
  // Bonaparte attacks Genoa; beside it Massena fights a battle of his own and Augereau stands
  // uncommitted.
  positions.push_back({ScenarioTitle::Tutorial_JoinBattle,
                       1670,
                       {
                           {FR, 1623, "MORALE", {P::Bonaparte, {6, N::FR, U::I}, {1, N::FR, U::C}}},
                           {FR, 1525, "INVOLVED", {P::Massena, {5, N::FR, U::I}}},
                           {FR, 1625, "FREE", {P::Augereau, {4, N::FR, U::I}}},
                           {AU, 1624, nullptr, {P::Lambda_AU_J, {5, N::AU, U::I}}},
                           {AU, 1425, nullptr, {P::Beaulieu, {5, N::AU, U::I}}},
                       },
                       {{1623, 1624}, {1525, 1425}},
                       {},
                       nullptr,
                       true});
  // Battles against the garrisons of Genoa and Turin.
  positions.push_back({ScenarioTitle::Tutorial_Assault,
                       1610,
                       {
                           {FR, 1623, nullptr, {P::Massena, {8, N::FR, U::I}}},
                           {FR, 1823, nullptr, {P::Bonaparte, P::Augereau, {10, N::FR, U::I}, {1, N::FR, U::C}}},
                           {AU, 1624, "CITY1", {P::Lambda_AU_J, {2, N::AU, U::I}}},
                           {AU, 1822, "CITY2", {P::Beaulieu, {3, N::AU, U::I}}},
                       },
                       {{1623, 1624}, {1823, 1822}},
                       {},
                       nullptr});
  // Bonaparte's army in Genoa besieges Beaulieu in Turin; Massena, injured, returns in June.
  positions.push_back({ScenarioTitle::Tutorial_LeaderCasualties,
                       1570,
                       {
                           {FR, 1623, nullptr, {P::Bonaparte, P::Augereau, {8, N::FR, U::I}, {1, N::FR, U::C}}},
                           {FR, 1822, nullptr, {P::Lambda_FR_H, {4, N::FR, U::I}}},
                           {AU, 1822, nullptr, {P::Beaulieu, {2, N::AU, U::I}}},
                           {AU, 1924, nullptr, {P::Lambda_AU_K, {3, N::AU, U::I}}},
                       },
                       {},
                       {},
                       [] {
                         GD::shared()->InjureLeader(LeaderName::Massena, 2);
                         if (auto besieged = ForceAt(1822, AU)) {
                           besieged->inCity = true;
                           besieged->siegeValue = 1;
                         }
                       }});
  // A force in the city of Genoa and one in the open before Turin.
  positions.push_back({ScenarioTitle::Tutorial_Entrenchment,
                       1570,
                       {
                           {FR, 1624, "CITY", {P::Massena, {4, N::FR, U::I}}},
                           {FR, 1723, "ENTRENCHED", {P::Bonaparte, {6, N::FR, U::I}, {1, N::FR, U::C}}},
                           {AU, 1822, nullptr, {P::Beaulieu, {5, N::AU, U::I}}},
                       },
                       {},
                       {},
                       nullptr});
  return positions;
}

// Plays the game until the start segment is queued; false when it never is.
bool PlayToStart(const Position& position) {
  bool attacked = false;
  std::size_t nextDie = 0;
  for (int frame = 0; frame < 2000; ++frame) {
    auto sequence = GD::GameSequence();
    if (sequence->scheduledSegmentsCount() > 0) {
      if (sequence->segmentNumber == position.startSegment) return true;
      engine::Headless::Step(1);
      continue;
    }
    auto segment = sequence->CurrentSegment();
    if (!segment) {
      std::fprintf(stderr, "no segment after %d\n", sequence->segmentNumber);
      return false;
    }
    if (std::dynamic_pointer_cast<DeclareCombatSegment>(segment) && !attacked) {
      attacked = true;
      for (const Attack& attack : position.attacks) {
        auto force = ForceAt(attack.fromHex, segment->side);
        if (!force || !DeclareCombatSegment::DeclareAttack(force, attack.targetHex)) {
          std::fprintf(stderr, "no attack from %d to %d\n", attack.fromHex, attack.targetHex);
          return false;
        }
      }
    }
    // Positions written after the battle rounds hold battles that were fought: the lessons on
    // withdrawal and joining depend on their results.
    if (position.fightRounds && std::dynamic_pointer_cast<LandCombatSegment>(segment))
      if (auto battle = GD::currentLandBattle(); battle && !battle->combatOccuredThisRound) {
        // Scripted only now: the phases before the battles draw too, as many times as they need.
        if (nextDie + 1 < position.dice.size()) {
          RandomSource::ForTests::ScriptNextDraws({position.dice[nextDie], position.dice[nextDie + 1]});
          nextDie += 2;
        }
        battle->RollDice();
      }
    if (segment->ShouldAskConfirmationBeforeNextSegment())
      NextPhaseCommand::AfterConfirmation();
    else
      NextPhaseCommand::GoToNextPhase();
    // Delayed calls may be what the phase waits for.
    if (GD::GameSequence()->scheduledSegmentsCount() == 0) engine::Headless::Step(1);
  }
  return false;
}

std::optional<std::string> Generate(const Position& position) {
  GD::Clear();
  GE::Reset();
  RandomSource::ForTests::Reset();
  RandomSource::ForTests::Seed(1796);
  auto scenario = std::dynamic_pointer_cast<TutorialScenario>(Scenario::BuildScenario(position.title));
  if (!scenario) return std::nullopt;
  scenario->AssignAISide(SideType::None);
  GE::GetOrCreate<ScenarioLoadEvent>()->SetScenario(scenario, false);
  GD::NewGame(scenario);
  if (!position.placements.empty()) {
    tutorial_support::AlignItalianCampaign();
    for (const Placement& row : position.placements)
      if (!Place(row)) return std::nullopt;
  }
  if (position.afterSetUp) position.afterSetUp();
  GD::GameSequence()->Run();
  if (!PlayToStart(position)) return std::nullopt;
  scenario->AssignAISide(position.computerSide);
  auto game = GD::shared();
  game->saveSlot1P = -1;
  return game->ToXML(false);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || std::string(argv[1]).empty()) {
    std::fprintf(stderr, "usage: generate_tutorial_positions OUTPUT_FOLDER\n");
    return 2;
  }
  std::string folder = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  engine::SceneObject::Create("Game")->AddComponent<SegmentScheduler>();
  int failures = 0;
  for (const Position& position : Positions()) {
    auto scenario = std::dynamic_pointer_cast<TutorialScenario>(Scenario::BuildScenario(position.title));
    std::string name = scenario ? scenario->XmlFileName() : EnumName(position.title);
    auto document = Generate(position);
    if (!document || !PathUtil::WriteFileAtomically(folder + "/" + name, *document)) {
      std::fprintf(stderr, "generate_tutorial_positions: %s not written\n", name.c_str());
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
