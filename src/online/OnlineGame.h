// A cloud game as it travels between the document store and the game: the record, its reader and
// the bodies and masks of the requests that write its document.
#pragma once

#include <cstddef>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

class GameHeader;

// A cloud game: its header, the saved-game document and the players' temporary messages. An
// empty text stands for none.
struct OnlineGame {
  std::shared_ptr<GameHeader> header;
  // The whole saved game as XML.
  std::string data;
  // The messages the waiting player wrote for the player to move, as "<TempMessages>" XML.
  std::string tempMessages;
  // The e-mail service's id of the pending turn e-mail.
  std::string emailMessageId;
  // The store's update time of the document as it was read; empty for a game made on this device.
  std::string updateTime;
  // A write of the game is made only while the stored document still has `updateTime`, so that
  // of two players taking the same seat only the first is written.
  bool onlyIfUnchanged = false;

  // What a document may weigh, and how many players it may list, before it is refused unread.
  static constexpr std::size_t MaximumDocumentBytes = std::size_t(16) * 1024 * 1024;
  static constexpr std::size_t MaximumPlayers = 2;

  // A new record from a document's "fields" object; anything but an object gives an empty record
  // without header. The header's game type is Online; its gameName is the caller's.
  static std::shared_ptr<OnlineGame> FromJSON(const nlohmann::json& fields);
  // Why a document from the store (the other player's device wrote it) may not be opened: over
  // two players, a status or side that is no member, a side its scenario does not have, a time
  // that is no integer, players that are no XML. Empty when it may be opened.
  static std::string Refusal(const nlohmann::json& fields);
  // 1 to 128 letters, digits, "-" and "_": an id that can stand in an address as it is.
  static bool IsDocumentId(const std::string& id);

  // The full update: every field of the header, the game and emptied temporary messages.
  static std::string REST_PATCH_FullQueryParameters();
  std::string REST_PATCH_FullPayLoad(bool withHeaders) const;
  std::string REST_PATCH_TempMessagesPayLoad(bool withHeaders) const;
  static std::string REST_PATCH_TempMessagesQueryParameters();
  std::string REST_PATCH_EmailMessageIdPayLoad(bool withHeaders) const;
  static std::string REST_PATCH_EmailMessageIdQueryParameters();
};
