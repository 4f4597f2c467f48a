// The players of a two-player game and the cloud account behind each.
#pragma once

#include <memory>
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
};

class Player {
 public:
  // The user's cloud id and e-mail; absent when the player has no user.
  std::optional<std::string> cloudID() const { return user ? user->cloudID : std::nullopt; }
  std::optional<std::string> email() const { return user ? std::optional<std::string>(user->email) : std::nullopt; }

  std::shared_ptr<User> user = std::make_shared<User>();
  SideType side = SideType::None;
  // The player has archived the game.
  bool archived = false;
};
