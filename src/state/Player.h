// The players of a two-player game and the cloud account behind each.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "state/SideType.h"

// A cloud account: its id (absent when it has no cloud document), e-mail and name.
struct User {
  std::optional<std::string> cloudID;
  std::string email;
  std::string name;
  // Tells apart players of the same name; 0 when none.
  int occurence = 0;

  // The nickname, followed at once by the number in brackets from 1 on: "Bob", "Bob(2)".
  std::string DisplayName() const { return occurence < 1 ? name : name + "(" + std::to_string(occurence) + ")"; }
  std::shared_ptr<User> Clone() const { return std::make_shared<User>(*this); }
  // The <User> element.
  std::string ToXML() const;
  // The fields of the user's document in the "users" collection ("email", "name", "occurence").
  nlohmann::json REST_Fields() const;
  // Those fields as one JSON object whose only member is "fields"; without headers, the bare
  // members for embedding in a larger payload.
  std::string REST_PostPayLoad(bool withHeaders) const;
  // The update mask of a whole users document: each field once, "&"-joined.
  static std::string REST_PATCH_FullQueryParameters();
  // A user from the "fields" object of a users document; the cloud id is not among the fields.
  // Absent or mistyped members keep their defaults.
  static std::shared_ptr<User> FromJSON(const nlohmann::json& fields);
};

class Player {
 public:
  // The user's cloud id and e-mail; absent when the player has no user.
  std::optional<std::string> cloudID() const { return user ? user->cloudID : std::nullopt; }
  std::optional<std::string> email() const { return user ? std::optional<std::string>(user->email) : std::nullopt; }
  // The user's display name; absent when the player has no user.
  std::optional<std::string> name() const {
    return user ? std::optional<std::string>(user->DisplayName()) : std::nullopt;
  }
  // The <Player> element with its <User> child, then a line end.
  std::string ToXML() const;

  std::shared_ptr<User> user = std::make_shared<User>();
  SideType side = SideType::None;
  // The player has archived the game.
  bool archived = false;
};
