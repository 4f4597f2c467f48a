// Player look-ups and the status changes of a game header.
#include "persistence/GameHeader.h"

#include "persistence/UserData.h"
#include "state/GD.h"

namespace {
// The signed-in user's cloud id; absent when nobody is signed in.
std::optional<std::string> SignedInCloudID() {
  auto user = UD::GetOnlineUser();
  return user ? user->cloudID : std::nullopt;
}
}  // namespace

std::shared_ptr<Player> GameHeader::GetCreatorPlayer() const { return players.empty() ? nullptr : players.front(); }

std::shared_ptr<Player> GameHeader::GetPlayerByEmail(const std::string& email) const {
  for (const auto& player : players)
    if (player && player->email() == email) return player;
  return nullptr;
}

std::shared_ptr<Player> GameHeader::GetPlayerByCloudID(const std::optional<std::string>& cloudID) const {
  // Nobody signed in, or an account without a cloud document, matches no player.
  if (!cloudID) return nullptr;
  for (const auto& player : players)
    if (player && player->cloudID() == cloudID) return player;
  return nullptr;
}

std::shared_ptr<Player> GameHeader::GetPlayerBySide(SideType side) const {
  for (const auto& player : players)
    if (player && player->side == side) return player;
  return nullptr;
}

std::shared_ptr<Player> GameHeader::GetFirstOpponent(std::shared_ptr<Player> myPlayer) const {
  if (!IsMultiPlayerGame()) return nullptr;
  if (!myPlayer) myPlayer = GetPlayerByCloudID(SignedInCloudID());
  std::optional<std::string> myID = myPlayer ? myPlayer->cloudID() : std::nullopt;
  for (const auto& player : players)
    if (player && (!player->cloudID() || player->cloudID() != myID)) return player;
  return nullptr;
}

SideType GameHeader::SideOfThePlayerOnThisDevice() const {
  if (!IsMultiPlayerGame()) return SideType::None;
  auto player = GetPlayerByCloudID(SignedInCloudID());
  return player ? player->side : SideType::None;
}

void GameHeader::StartGame() {
  if (status == GameStatusType::Finished) return;
  bool wasNew = status == GameStatusType::New;
  status = GameStatusType::Ongoing;
  if (wasNew) GD::Save();
}
