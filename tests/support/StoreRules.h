// The access rules of the document store (cloud/firestore.rules) as the local stand-in enforces
// them: one function for each function and each allow statement of the rules file, under the
// same name, so that the two are read side by side.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace test_support::store_rules {

// A document's data as the rules see it: plain strings, 64-bit integers, flags, lists and maps.
using Data = nlohmann::json;

// The fields of a document in the store's wire form ({"status": {"stringValue": "New"}}) as rule
// data; none when a value is not of the wire form (the store refuses such a body as invalid).
// Documents a test stored as they are may hold an integer that is none: read leniently, it stays
// its text.
std::optional<Data> FromFields(const nlohmann::json& fields, bool lenient = false);

// What a request gives the rules: the caller's account and address (none without a token) and the
// time it arrived.
struct Request {
  std::optional<std::string> uid;
  std::string email;
  std::int64_t timeMillis = 0;
};

// What a structured query's filters say of every document it may return, which is what a list
// rule is checked against: the store never filters by the rules.
struct QueryConstraints {
  std::optional<std::string> statusEquals;
  std::vector<std::string> playerIdsContain;
};

// The allow statements. `resource` is the stored document (none when it does not exist),
// `incoming` the document as the write would leave it.
bool GameGet(const Request& request, const std::optional<Data>& resource);
bool GameList(const Request& request, const QueryConstraints& query);
bool GameCreate(const Request& request, const Data& incoming);
bool GameUpdate(const Request& request, const Data& resource, const Data& incoming);
bool GameDelete(const Request& request, const std::optional<Data>& resource);
bool UserRead(const Request& request);
bool UserWrite(const Request& request, const std::string& userId, const Data& incoming);
bool StatsRead(const Request& request);
bool StatsWrite(const Request& request, const std::string& document, const std::optional<Data>& resource,
                const Data& incoming);

// The fields a player's full save of a game writes (the rules' fullSaveFields), for the tests that
// send such a save.
std::vector<std::string> FullSaveFields();

}  // namespace test_support::store_rules
