// Who plays which side of the game being played, and the game header held by the hub.
#include "channels/GameGameEvent.h"
#include "game/GameData.h"
#include "infra/GameEvent.h"
#include "persistence/GameHeader.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/Side.h"

std::shared_ptr<GameHeader> GameData::GameHeader() const { return GE::GetOrCreate<GameGameEvent>()->gameHeader(); }

void GameData::SetGameHeader(std::shared_ptr<::GameHeader> gameHeader) {
  GE::GetOrCreate<GameGameEvent>()->SetGameHeader(std::move(gameHeader));
}

bool GameData::IsMultiPlayerGame() const {
  auto header = GameHeader();
  return header && header->gameType == GameType::Online;
}

bool GameData::IsAIGame() const { return scenario && hooks::Core(scenario)->gameType == GameType::SoloAI; }

SideType GameData::AISide() const {
  if (IsMultiPlayerGame() || !scenario) return SideType::None;
  // With the computer on both sides, each half-turn's computer is the side of the segment played.
  if (hooks::Core(scenario)->aiSide == SideType::Both) {
    auto segment = gameSequence ? gameSequence->CurrentSegment() : nullptr;
    if (segment && (segment->side == SideType::ProFrench || segment->side == SideType::AntiFrench))
      return segment->side;
  }
  return hooks::Core(scenario)->aiSide;
}

SideType GameData::SidePlayedByHumanPlayerOnThisDevice() const {
  if (!IsMultiPlayerGame() && scenario) {
    if (hooks::Core(scenario)->aiSide == SideType::Both) return SideType::None;
    if (hooks::Core(scenario)->aiSide != SideType::None) return Side::Opposite(hooks::Core(scenario)->aiSide);
  }
  auto channel = GE::GetOrCreate<GameGameEvent>();
  if (channel->GameType() == GameType::Online) {
    SideType online = channel->SidePlayedByHumanPlayerOnThisDevice();
    if (online != SideType::None) return online;
  }
  // Hot-seat and both-sides games follow the segment being played.
  if (auto segment = GameSequence()->CurrentSegment()) return segment->side;
  SideType first = GetSide(0);
  return first != SideType::None ? first : SideType::ProFrench;
}

SideType GameData::GetSide(int order) const { return scenario ? hooks::Core(scenario)->Side(order) : SideType::None; }
