// Player look-ups and the status changes of a game header.
#include "persistence/GameHeader.h"

#include <ctime>
#include <string_view>

#include "infra/Constants.h"
#include "infra/DiceUtil.h"
#include "infra/SeparatedText.h"
#include "infra/XmlText.h"
#include "persistence/UserData.h"
#include "persistence/XMLParser.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "state/GD.h"
#include "state/Side.h"

namespace {
// The signed-in user's cloud id; absent when nobody is signed in.
std::optional<std::string> SignedInCloudID() {
  // Two absences end in the same empty result: no signed-in user, and a user whose own id is
  // missing. Callers therefore test one optional only.
  auto user = UD::GetOnlineUser();
  return user ? user->cloudID : std::nullopt;
}
}  // namespace

// Position alone makes a player the creator, so reordering the list changes who that is. The front
// entry may itself be null.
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

// While both players still hold Both, asking for one particular side finds nobody, and asking for
// Both gives the first player in the list.
std::shared_ptr<Player> GameHeader::GetPlayerBySide(SideType side) const {
  for (const auto& player : players)
    if (player && player->side == side) return player;
  return nullptr;
}

std::shared_ptr<Player> GameHeader::GetFirstOpponent(std::shared_ptr<Player> myPlayer) const {
  if (!IsMultiPlayerGame()) return nullptr;
  // A null argument falls back to the signed-in user, so a caller that means a particular player
  // has to check the pointer first, as AssignSideToPlayers does with the creator.
  if (!myPlayer) myPlayer = GetPlayerByCloudID(SignedInCloudID());
  std::optional<std::string> myID = myPlayer ? myPlayer->cloudID() : std::nullopt;
  // A player without a cloud id counts as an opponent. With nobody signed in and no argument, myID
  // is empty and the first non-null player is returned.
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
  // Read before the status is overwritten, because only the step from New to Ongoing saves. The
  // save comes last, so it runs with the status already Ongoing.
  bool wasNew = status == GameStatusType::New;
  status = GameStatusType::Ongoing;
  if (wasNew) GD::Save();
}

std::shared_ptr<GameHeader> GameHeader::BuildGameHeader(std::shared_ptr<Player> player1,
                                                        std::shared_ptr<Player> player2, const Scenario& scenario,
                                                        GameType gameType) {
  auto header = std::make_shared<GameHeader>();
  // The order matters: player1 becomes the front entry, which GetCreatorPlayer returns.
  header->players = {std::move(player1), std::move(player2)};
  auto sides = hooks::Core(&scenario)->Sides();
  header->activeSide = sides.empty() ? SideType::None : sides.front();
  header->scenarioTitle = hooks::Core(&scenario)->title;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  // The stamp is 15 characters plus the terminator, well within the buffer. Five past nine in the
  // evening and 7 seconds ends it with 210507.
  std::strftime(stamp, sizeof stamp, "%Y%m%d %H%M%S", &local);
  header->gameName = EnumName(hooks::Core(&scenario)->title) + "-" + stamp;
  header->status = GameStatusType::New;
  header->lastUpdated = now;
  header->lastReminder = 0;
  header->optionsAtRandom = false;
  header->gameType = gameType;
  return header;
}

std::shared_ptr<GameHeader> GameHeader::Clone() const {
  auto copy = std::make_shared<GameHeader>();
  // The vector is copied but its pointers are shared, so a side or archived mark changed through
  // one header shows in the other.
  copy->players = players;
  copy->activeSide = activeSide;
  copy->scenarioTitle = scenarioTitle;
  copy->status = status;
  copy->victoriusSide = victoriusSide;
  copy->victoryLevel = victoryLevel;
  copy->options = options;
  copy->optionsAtRandom = optionsAtRandom;
  copy->gameType = gameType;
  copy->lastUpdated = std::time(nullptr);
  copy->lastReminder = 0;
  return copy;
}

bool GameHeader::HasPlayerAchivedThisGame() const {
  auto me = SignedInCloudID();
  if (!me) return false;
  // The search goes on past a matching player who has not archived, so one archived entry with
  // this id is enough.
  for (const auto& player : players)
    if (player && player->archived && player->cloudID() == me) return true;
  return false;
}

void GameHeader::UpdatePlayerCacheOnThisDevice() {
  if (!IsMultiPlayerGame()) return;
  auto user = UD::GetOnlineUser();
  // Without this exit an empty id would equal the empty id of any player lacking one, and that
  // player would be given this user.
  if (!user || !user->cloudID) return;
  for (const auto& player : players)
    if (player && player->cloudID() == user->cloudID) player->user = user;
}

void GameHeader::AssignSideToPlayers(const Scenario& scenario, SideType side, bool resolveRandomSides) {
  if (!IsMultiPlayerGame()) return;
  auto creator = GetCreatorPlayer();
  auto opponent = creator ? GetFirstOpponent(creator) : nullptr;
  if (!creator || !opponent) return;
  if (side == SideType::Both && !resolveRandomSides) {
    creator->side = SideType::Both;
    opponent->side = SideType::Both;
    return;
  }
  if (side == SideType::Both) {
    auto sides = hooks::Core(&scenario)->Sides();
    if (sides.empty()) return;
    // The draw counts from 1 and the index from 0: with two sides, a draw of 1 takes sides[0] and
    // 2 takes sides[1].
    side = sides[DiceUtil::DX(int(sides.size())) - 1];
  }
  creator->side = side;
  opponent->side = Side::Opposite(side);
}

bool GameHeader::MayDelete() const {
  auto me = SignedInCloudID();
  auto creator = GetCreatorPlayer();
  // The id is tested first because two empty optionals compare equal, which would let a signed-out
  // user match a creator without an id.
  if (status == GameStatusType::New && me && ((creator && creator->cloudID() == me) || GetPlayerByCloudID(me)))
    return true;
  // Null entries do not block deletion; one player who has not archived does.
  for (const auto& player : players)
    if (player && !player->archived) return false;
  return true;
}

// A creator without a cloud id differs from any signed-in user, so such a new online game counts
// as joinable.
bool GameHeader::MayBeJoinedOnThisDevice() const {
  if (status != GameStatusType::New || !IsMultiPlayerGame()) return false;
  auto creator = GetCreatorPlayer();
  auto me = SignedInCloudID();
  // Nobody signed in can join nothing; a game without creator has nobody to join.
  return me && creator && creator->cloudID() != me;
}

std::vector<OptionType> GameHeader::GetOptionNames() const {
  std::vector<OptionType> names;
  for (auto& piece : separated_text::Split(options, Constants::Separator)) {
    // A view into the current piece, valid for this pass of the loop only. The cut at the mark
    // also drops whatever follows it.
    std::string_view name = piece;
    if (auto mark = name.find(Constants::OptionToBeConfirmed); mark != std::string_view::npos)
      name = name.substr(0, mark);
    // Skips empty pieces and those holding nothing before the mark, so they do not turn into None
    // entries.
    if (name.empty()) continue;
    names.push_back(xml_attribute::KnownValue<OptionType>(name, OptionType::None));
  }
  return names;
}

std::string GameHeader::ToXML() {
  if (!IsMultiPlayerGame()) return "";
  // Refreshes the signed-in user's player before the players are written, which is why this method
  // cannot be const.
  UpdatePlayerCacheOnThisDevice();
  auto attribute = [](std::string_view name, const std::string& value) {
    return std::string(name) + "=\"" + value + "\" ";
  };
  // Only the game name is free text and needs escaping; the other values are enum names and
  // numbers.
  std::string text = "<GameHeader " + attribute("gameName", XmlEscapeWithApostrophe(gameName)) +
                     attribute("scenarioTitle", EnumName(scenarioTitle)) +
                     attribute("activeSide", EnumName(activeSide)) + attribute("status", EnumName(status)) +
                     attribute("gameType", EnumName(gameType)) + attribute("lastUpdated", std::to_string(lastUpdated));
  // Zero means never reminded, and the attribute is then left out.
  if (lastReminder > 0) text += attribute("lastReminder", std::to_string(lastReminder));
  return text + ">\n" + PlayersXML() + "</GameHeader>\n";
}

// Null entries are skipped, and an empty list still gives the opening and closing tags.
std::string GameHeader::PlayersXML() const {
  std::string text = "<Players>";
  for (const auto& player : players)
    if (player) text += PlayerToXML(*player);
  return text + "</Players>";
}
