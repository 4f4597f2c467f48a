// Who plays which side on this device, whether the device may only watch, and which pieces show in full.
#include "forces/LandForce.h"
#include "forces/NavalForce.h"
#include "game/GameData.h"
#include "online/CloudServices.h"
#include "persistence/GameHeader.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/Side.h"
#include "units/LandUnit.h"
#include "units/NavalUnit.h"

namespace {
// In the sides' rules a missing scenario plays no computer side.
SideType ScenarioAISide(const std::shared_ptr<Scenario>& scenario) {
  return scenario ? hooks::Core(scenario)->aiSide : SideType::None;
}
}  // namespace

// A nation that is not in the table, or whose entry is null, belongs to no side. The null test has
// to come before the side is read.
SideType GameData::GetSide(NationType type) const {
  auto found = _Nations.find(type);
  return found == _Nations.end() || !found->second ? SideType::None : found->second->side;
}

// An online game counts every side as human, whatever the scenario says. Otherwise the scenario's
// computer side decides: with ProFrench given to the computer, AntiFrench is human and ProFrench
// is not; with None, both are human.
bool GameData::IsSidePlayedByHuman(SideType side) const {
  if (IsMultiPlayerGame()) return true;
  if (side == SideType::None) return false;
  SideType computer = ScenarioAISide(scenario);
  if (computer == SideType::Both) return false;
  return side != computer;
}

// Online games have no computer side, so the scenario's aiSide is not even read for them.
// SideType::Both matches whichever side is asked about.
bool GameData::IsSidePlayedByComputer(SideType side) const {
  if (IsMultiPlayerGame()) return false;
  SideType computer = ScenarioAISide(scenario);
  if (side == computer) return true;
  return computer == SideType::Both;
}

SideType GameData::OppositeSideToTheHumanPlayerOnThisDevice() const {
  return Side::Opposite(SidePlayedByHumanPlayerOnThisDevice());
}

bool GameData::ReadOnlyMode() const {
  bool online = IsMultiPlayerGame();
  // Returns before the end-of-game test below, so a local game between two computer sides is not
  // read-only even once it has ended.
  if (!online && ScenarioAISide(scenario) == SideType::Both) return false;
  if (online) {
    auto header = GameHeader();
    // The header needs no null test, since IsMultiPlayerGame is true only when there is one. The
    // device may act only if its user is logged in, has a side, that side is the active one and
    // the game is not finished.
    if (!UM::IsLogguedIn() || header->SideOfThePlayerOnThisDevice() == SideType::None ||
        header->activeSide != SidePlayedByHumanPlayerOnThisDevice() || header->status == GameStatusType::Finished)
      return true;
  }
  return GameSequence()->GameEnds();
}

namespace {
// Decides whether a piece shows in full: the game has ended, the piece is on this device's side,
// or the current segment is of type RoundSegment. Land pieces pass BattleRoundSegment and naval
// ones NavalBattleRoundSegment, so a land battle round does not reveal enemy fleets.
template <class RoundSegment>
bool FriendlyDisplay(const GameData& game, SideType pieceSide) {
  if (game.GameSequence()->GameEnds() || pieceSide == game.SidePlayedByHumanPlayerOnThisDevice()) return true;
  auto segment = game.GameSequence()->CurrentSegment();
  // Between segments there may be nothing to cast, and an enemy piece then stays hidden.
  if (!segment) return false;
  return std::dynamic_pointer_cast<RoundSegment>(segment) != nullptr;
}
}  // namespace

bool GameData::IsFriendlyDisplay(const LandForce& force) const {
  return FriendlyDisplay<BattleRoundSegment>(*this, force.side());
}

bool GameData::IsFriendlyDisplay(const LandUnit& unit) const {
  return FriendlyDisplay<BattleRoundSegment>(*this, unit.side());
}

bool GameData::IsFriendlyDisplay(const NavalForce& force) const {
  return FriendlyDisplay<NavalBattleRoundSegment>(*this, force.side());
}

bool GameData::IsFriendlyDisplay(const NavalUnit& unit) const {
  return FriendlyDisplay<NavalBattleRoundSegment>(*this, unit.side());
}

bool GD::IsSidePlayedByHuman(SideType side) { return shared()->IsSidePlayedByHuman(side); }
bool GD::IsSidePlayedByComputer(SideType side) { return shared()->IsSidePlayedByComputer(side); }
SideType GD::OppositeSideToTheHumanPlayerOnThisDevice() { return shared()->OppositeSideToTheHumanPlayerOnThisDevice(); }
bool GD::ReadOnlyMode() { return shared()->ReadOnlyMode(); }
SideType GD::GetSide(NationType type) { return shared()->GetSide(type); }
