// The 1806-1807 computer opponent's fixed orders: the corps sent against the Baltic ports, the
// Prussian army's opening and its first-turn retreats, the Russian armies marching on from Kovno,
// the landings from Memel in 1807 and the allies' restraint after their first battles.
#include <algorithm>
#include <string>
#include <vector>

#include "forces/LandForceAI.h"
#include "forces/MoveManager.h"
#include "infra/DiceUtil.h"
#include "infra/LogUtil.h"
#include "operations/LandBattle.h"
#include "scenarios/early/EarlyScenarioSupport.h"
#include "scenarios/early/EgyptComputerSupport.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "scenarios/later/NapoleonApogee.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

using namespace egypt_computer;

namespace {

constexpr NationType RU = NationType::RU;

// The first force in play, of either side, on the hex.
std::shared_ptr<LandForce> FirstOn(int hex) {
  // A hex number below 1 gives null, which MoveAndHold accepts. If several forces share the hex,
  // the order of ForcesInPlay decides which one is returned.
  if (hex < 1) return nullptr;
  for (const auto& force : later_war::ForcesInPlay(false))
    if (force->hexNumber() == hex) return force;
  return nullptr;
}

// The force marches on the hex if it can, and then stands for the rest of the turn.
void MoveAndHold(const std::shared_ptr<LandForce>& force, int hex) {
  // Accepting null and empty forces lets callers pass a lookup or a detachment straight in. The
  // move is ended whether or not the march got anywhere, so later steps do not pick the force up
  // again.
  if (!force || force->Count() == 0) return;
  MoveManager::MoveOnMapByAI(force, hex, true);
  force->EndMove(false);
}

// Null when the leader cannot be found, so an order for a missing leader simply lapses.
std::shared_ptr<LandForce> ForceOfLeader(LeaderName name) {
  auto leader = GD::FindLeader(name);
  return leader ? leader->FindForce() : nullptr;
}

bool HasRussianLeader(const LandForce& force) {
  for (const auto& leader : force.Leaders())
    if (leader && leader->nationType() == RU) return true;
  return false;
}

}  // namespace

void NapoleonApogee::AIBeforeReserveMove() {
  // Old objectives are cleared before new ones are given; the other way round, this loop would
  // wipe out the orders just assigned.
  for (const auto& force : later_war::ForcesInPlay(false))
    if (force->objectiveHex > 0) land_force_ai::ClearAIObjective(*force);
  AssingForcesToStralsund();
}

// Gives the two corps one common target. On the first turn it is Cologne, between their starting
// places at Boulogne and Amsterdam and the Baltic; afterwards it is the first allied port in the
// listed order. With Lubeck taken and the other two still allied, they go for Stralsund. Once no
// port is allied they receive no objective.
void NapoleonApogee::AssingForcesToStralsund() {
  if (Computer() != PFR) return;
  std::string target;
  if (AbsoluteTurn() == 1) {
    target = "Cologne";
  } else {
    for (const char* port : {"Lubeck", "Stralsund", "Stettin"})
      if (early_scenario::ControllerOf(port) == AFR) {
        target = port;
        break;
      }
    if (target.empty()) return;
  }
  for (LeaderName name : {LeaderName::Lambda_FR_B, LeaderName::Lambda_Ho})
    if (auto force = ForceOfLeader(name)) land_force_ai::SetAIObjective(*force, target);
}

// The tests are independent of each other, so more than one script may run in a turn. Kovno
// receives Bagration's stack in February 1807, the month in which its march is ordered.
void NapoleonApogee::AIScriptedMoves() {
  if (Computer() != AFR) return;
  if (AbsoluteTurn() == 1) PrussianOpening();
  if (AbsoluteTurn() == 3 || IsNow(1807, 2)) MarchFromKovno();
  if (FromOn(1807, 3)) LandingFromMemel();
}

void NapoleonApogee::PrussianOpening() {
  if (auto posen = FirstOn(HexOf("Posen"))) {
    auto group = std::make_shared<LandUnitGroup>();
    group->Add(LandUnit::BuildLandUnit(NationType::PR, LandUnitType::C));
    auto cavalry = posen->DetachSubForce(group);
    MoveAndHold(posen, HexOf("Berlin"));
    MoveAndHold(cavalry, 3428);
  }
  MoveAndHold(FirstOn(HexOf("Berlin")), 3528);
  // When Ruchel is no longer to be found, the order goes to the force on 3327, the hex to which
  // AIWithdrawal directs a retreat from Weimar.
  if (GD::FindLeader(LeaderName::Ruchel))
    MoveAndHold(ForceOfLeader(LeaderName::Ruchel), 3428);
  else
    MoveAndHold(FirstOn(3327), 3428);
  // Both looked up before either marches: when they share a force it is handled once.
  auto hohenlohe = ForceOfLeader(LeaderName::Hohenlohe);
  auto brunswick = ForceOfLeader(LeaderName::Brunswick);
  auto fallBack = [](const std::shared_ptr<LandForce>& force) {
    // The split comes before the march because MoveAndHold ends the force's move. A force with two
    // leaders sends one part to 3329 and the rest to 3229; with fewer leaders it goes to 3229
    // whole.
    if (force->Leaders().size() >= 2) MoveAndHold(force->SplitInTwo(), 3329);
    MoveAndHold(force, 3229);
  };
  if (hohenlohe) fallBack(hohenlohe);
  if (brunswick && !brunswick->hasMoved) fallBack(brunswick);
  MoveAndHold(ForceOfLeader(LeaderName::Lambda_Sa), HexOf("Dresden"));
}

void NapoleonApogee::MarchFromKovno() { MoveAndHold(FirstOn(HexOf("Kovno")), 3837); }

void NapoleonApogee::LandingFromMemel() {
  auto sequence = GD::GameSequence();
  if (!sequence) return;
  // In March and April the landing goes to Königsberg if the French side controls all three
  // western ports; otherwise the destination stays -1 and nothing sails. From May on Königsberg is
  // the default, which the May and June cases below may replace.
  int destination = NoFreeBalticPortsForLanding() || sequence->month >= 5 ? HexOf("Königsberg") : -1;
  bool withLeader = false;
  if (sequence->month == 5) {
    // A port found in May replaces Königsberg, and this is the one case in which a leader sails
    // too.
    if (int port = NavalOpportunityToPortHex(true); port > 0) {
      destination = port;
      withLeader = true;
    }
  }
  // In June the landing reinforces Russian leaders already at Lubeck. Their forces end their move
  // here, so they are still there when the troops arrive.
  if (sequence->month == 6) {
    std::vector<std::shared_ptr<LandForce>> generals;
    for (const auto& force : later_war::ForcesInPlay(false))
      if (early_scenario::IsPlace(force->hexNumber(), "Lubeck") && HasRussianLeader(*force)) generals.push_back(force);
    if (!generals.empty()) {
      destination = generals[std::size_t(DiceUtil::DX(int(generals.size())) - 1)]->hexNumber();
      for (const auto& force : generals) force->EndMove(false);
    }
  }
  // The first force at Memel with at least one Russian unit supplies the troops. Without one, or
  // without a destination, the landing is dropped before anything is detached.
  std::shared_ptr<LandForce> source;
  for (const auto& force : later_war::ForcesInPlay(false)) {
    if (!early_scenario::IsPlace(force->hexNumber(), "Memel")) continue;
    auto units = force->GetLandUnits();
    if (std::any_of(units.begin(), units.end(), [](const auto& unit) { return unit->nationType() == RU; })) {
      source = force;
      break;
    }
  }
  if (destination < 1 || !source) return;
  auto picked = std::make_shared<LandUnitGroup>();
  int infantry = 0;
  bool leader = false;
  // Takes at most two infantry units, and one leader when withLeader is set; the rest stays at
  // Memel. A source with 5 infantry units thus sends 2 and keeps 3.
  for (const auto& unit : source->GetLandUnits()) {
    if (unit->IsInfantry() && infantry < 2) {
      picked->Add(unit);
      ++infantry;
    } else if (withLeader && !leader && unit->IsLeaderUnit()) {
      picked->Add(unit);
      leader = true;
    }
  }
  if (picked->Count() == 0) return;
  auto landing = source->DetachSubForce(picked);
  if (!landing || landing->Count() == 0) return;
  land_force_ai::LogMove(*landing, destination, "Scripted naval move");
  MoveManager::MoveOnMapByAIBySea(landing, destination);
  landing->EndMove(false);
}

void NapoleonApogee::AIWithdrawal(const LandBattle& battle) {
  // The fixed retreats belong to the allied computer's first turn. In every other case the general
  // rule of the base class decides.
  if (Computer() != AFR || AbsoluteTurn() != 1) {
    HistoricalScenario::AIWithdrawal(battle);
    return;
  }
  // The first battles of the war: the Prussians fall back on their lines and the Saxons go home;
  // a force anywhere else stands.
  const LandForceGroup committed = battle.CommittedForces(AFR);
  for (const auto& force : committed) {
    if (!force || force->Count() == 0) continue;
    // The hex is kept from before the retreat, since it both selects the case and tells
    // RetreatAllForcesFromHex which hex to empty.
    const int hex = force->hexNumber();
    if (early_scenario::IsPlace(hex, "Leipzig")) {
      force->preferredRetreatHex = 3228;
    } else if (early_scenario::IsPlace(hex, "Weimar")) {
      force->preferredRetreatHex = 3327;
    } else if (hex == 3128) {
      force->preferredRetreatHex = 3228;
      // The Saxons are split off so that they can have a retreat hex of their own: Dresden for
      // them, 3228 for the rest. Both are set before the retreat is ordered below.
      auto saxons = force->GetAllLandUnitsAsGroup(
          [](const LandUnitPtr& unit) { return unit && unit->nationType() == NationType::Sa; });
      if (saxons && saxons->Count() > 0) {
        auto home = force->DetachSubForce(saxons);
        if (home && home->Count() > 0) home->preferredRetreatHex = HexOf("Dresden");
      }
    } else {
      // Skips the retreat call, which is how a force on any other hex comes to stand.
      continue;
    }
    MoveManager::RetreatAllForcesFromHex(hex, force, false);
  }
}

void NapoleonApogee::AIAdvanceAfterCombat(const LandBattle* battle) {
  if (!battle) return;
  const int turn = AbsoluteTurn();
  // During the first three turns the allied computer advances after a battle only where
  // AIAllianceVPCity gives at least 1 for the battle hex. The French computer, and the allies from
  // turn 4 on, go straight to the general advance.
  if (Computer() == AFR && turn >= 1 && turn <= 3 && AIAllianceVPCity(AFR, battle->Hex(AFR)) < 1) {
    LogUtil::LogMessage("AI Advance after combat begin");
    return;
  }
  // The general advance writes its own begin and end lines.
  HistoricalScenario::AIAdvanceAfterCombat(battle);
}
