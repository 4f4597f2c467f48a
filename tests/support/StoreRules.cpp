// The rules of cloud/firestore.rules in C++, in the file's order. A rule that meets a missing field
// or a value of the wrong kind fails, as an evaluation error denies in the store.
#include "support/StoreRules.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <regex>
#include <set>
#include <stdexcept>

namespace test_support::store_rules {

namespace {

// An evaluation error: the request is denied.
struct RuleError : std::runtime_error {
  // Thrown by the accessors and caught only in Evaluate, so an entry point that reads data has to
  // run its rule there.
  RuleError() : std::runtime_error("rule evaluation error") {}
};

// Returns a reference into data, valid only as long as data is. Use it where the rule requires the
// field and Get where the field may be absent.
const Data& Field(const Data& data, const std::string& name) {
  if (!data.is_object()) throw RuleError();
  auto found = data.find(name);
  if (found == data.end()) throw RuleError();
  return *found;
}

// `map.get(name, fallback)`.
Data Get(const Data& data, const std::string& name, Data fallback) {
  // The fallback covers a missing key only: a field holding null or another kind comes back as it
  // is, and a value that is no map is still an error. The result is a copy.
  if (!data.is_object()) throw RuleError();
  auto found = data.find(name);
  return found == data.end() ? std::move(fallback) : *found;
}

// The reference points into value, so a string taken from a temporary must be used within the same
// expression.
const std::string& Str(const Data& value) {
  if (!value.is_string()) throw RuleError();
  return value.get_ref<const std::string&>();
}

std::int64_t Int(const Data& value) {
  // A number stored as floating point is refused even when it is whole, such as 1.0.
  if (!value.is_number_integer()) throw RuleError();
  return value.get<std::int64_t>();
}

const Data::array_t& List(const Data& value) {
  if (!value.is_array()) throw RuleError();
  return value.get_ref<const Data::array_t&>();
}

const Data& At(const Data& list, std::int64_t index) {
  const auto& items = List(list);
  // The sign is tested before the cast, which would turn -1 into a huge index. A player index of
  // -1 thus ends in a denial rather than a stray read.
  if (index < 0 || index >= std::int64_t(items.size())) throw RuleError();
  return items[std::size_t(index)];
}

const std::string& At(const std::vector<std::string>& list, std::int64_t index) {
  if (index < 0 || index >= std::int64_t(list.size())) throw RuleError();
  return list[std::size_t(index)];
}

// The reference is used after the lock is released. That holds because nothing is ever erased and
// a std::map keeps its elements in place when others are added.
const std::regex& Compiled(const std::string& pattern) {
  static std::mutex guard;
  static std::map<std::string, std::regex> cache;
  std::lock_guard lock(guard);
  auto found = cache.find(pattern);
  if (found == cache.end()) found = cache.emplace(pattern, std::regex(pattern)).first;
  return found->second;
}

// `text.matches(re)`: the whole text.
bool Matches(const std::string& text, const std::string& pattern) { return std::regex_match(text, Compiled(pattern)); }

// `text.split(re)`: the pieces between the matches, the last one kept even when empty.
std::vector<std::string> Split(const std::string& text, const std::string& pattern) {
  // Splitting side="Both" at the quotes gives three pieces: side=, Both and an empty one. Text
  // without a match comes back whole as the only piece.
  std::vector<std::string> pieces;
  auto from = text.cbegin();
  for (std::sregex_iterator it(text.cbegin(), text.cend(), Compiled(pattern)), end; it != end; ++it) {
    pieces.emplace_back(from, (*it)[0].first);
    from = (*it)[0].second;
  }
  pieces.emplace_back(from, text.cend());
  return pieces;
}

bool In(const Data& value, const std::vector<std::string>& list) {
  // A value that is no string is simply not in the list; unlike Str, this raises no error.
  return value.is_string() && std::find(list.begin(), list.end(), value.get<std::string>()) != list.end();
}

std::set<std::string> Keys(const Data& data) {
  if (!data.is_object()) throw RuleError();
  std::set<std::string> keys;
  for (const auto& [key, value] : data.items()) keys.insert(key);
  return keys;
}

bool HasOnly(const std::set<std::string>& keys, const std::vector<std::string>& allowed) {
  // An empty key set passes, so a write that changes nothing stays within whatever list of
  // changeable keys it is held to.
  return std::all_of(keys.begin(), keys.end(), [&](const std::string& key) {
    return std::find(allowed.begin(), allowed.end(), key) != allowed.end();
  });
}

bool HasAll(const std::set<std::string>& keys, const std::vector<std::string>& wanted) {
  return std::all_of(wanted.begin(), wanted.end(), [&](const std::string& key) { return keys.contains(key); });
}

std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// `request.resource.data.diff(resource.data).affectedKeys()`: added, removed and changed keys.
std::set<std::string> AffectedKeys(const Data& after, const Data& before) {
  // Only top-level keys are reported: from {a:1, b:2} to {a:1, b:3, c:4} gives b and c, and a
  // change deep inside a map names the outer key. The contains test must precede the lookup, since
  // operator[] on a const object requires the key to exist.
  std::set<std::string> keys;
  for (const auto& key : Keys(after))
    if (!before.contains(key) || before[key] != after[key]) keys.insert(key);
  for (const auto& key : Keys(before))
    if (!after.contains(key)) keys.insert(key);
  return keys;
}

// Runs a rule; an evaluation error denies.
template <class Rule>
bool Evaluate(Rule rule) {
  // An error leaves the rule at once, so alternatives after an || that raised it are not tried.
  // Exceptions of other types pass through to the caller.
  try {
    return rule();
  } catch (const RuleError&) {
    return false;
  }
}

// --- The rules file's functions, under their names.

bool signedIn(const Request& request) { return request.uid.has_value(); }

// The signed-in test comes first because uid may be empty.
bool isMe(const Request& request, const std::string& id) { return signedIn(request) && id == *request.uid; }

// A star at the end of an id marks the game as archived by that player: "abc*" is archived, and
// plainId makes it "abc" again.
bool isArchived(const std::string& id) { return Matches(id, ".*[*]"); }

std::string plainId(const std::string& id) { return isArchived(id) ? id.substr(0, id.size() - 1) : id; }

// Compares plain ids, so a player who has archived the game is still found: with ids "a*" and "b",
// user "a" is 0, "b" is 1 and anyone else -1. Only the first two ids count.
std::int64_t indexOf(const Request& request, const Data& ids) {
  std::size_t size = List(ids).size();
  return (size > 0 && isMe(request, plainId(Str(At(ids, 0)))))   ? 0
         : (size > 1 && isMe(request, plainId(Str(At(ids, 1))))) ? 1
                                                                 : -1;
}

bool isPlayer(const Request& request, const Data& game) {
  // A missing playerIds passes the array test through its fallback and then fails in Field; a
  // value of another kind just gives false.
  return signedIn(request) && Get(game, "playerIds", Data::array()).is_array() &&
         indexOf(request, Field(game, "playerIds")) >= 0;
}

// Two players give three pieces: the first still carries the opening Players tag, the last is the
// closing one, and the pieces have lost their own closing tags. Indexes therefore match those of
// playerIds.
std::vector<std::string> entries(const Data& game) { return Split(Str(Field(game, "players")), "</Player>"); }

// Takes the text between the first two quotes, which is the side only because side is the first
// attribute. An entry without quotes raises an error.
std::string sideOf(const std::string& entry) { return At(Split(entry, "\""), 1); }

// Two entries with equal results differ at most in their side, which is how isJoin compares them.
std::vector<std::string> withoutSide(const std::string& entry) { return Split(entry, " side=\"[A-Za-z]+\" "); }

bool isEntryOf(const std::string& entry, const std::string& id) {
  // The attributes must come in this order. The id is spliced into the pattern unescaped, so
  // isValidGame has isValidIds limit its characters first. With an empty id, as for an open place,
  // the entry may not carry a cloudID.
  return Matches(entry, std::string(R"((<Players>)?\s*<Player side="[A-Za-z]+" (archived="True" )?>)") +
                            R"(<User email="[^"<>]*" name="[^"<>]*" )" + (id.empty() ? "" : "cloudID=\"" + id + "\" ") +
                            R"((occurence="[0-9]+" )?/>)");
}

bool isArchivedEntry(const std::string& entry) {
  return Matches(entry, R"((<Players>)?\s*<Player side="[A-Za-z]+" archived="True" >.*)");
}

std::vector<std::string> sides() {
  return {"None", "ProFrench", "AntiFrench", "Both", "Neutral", "NotInPlay", "Unformed", "Random"};
}

// While the creator's side is one of these, the player who joins may rewrite it, as isJoin allows.
std::vector<std::string> openSides() { return {"None", "Both", "Random"}; }

// A game with a field outside this list is invalid. "data" is accepted when stored, but no list of
// creatable or changeable fields has it, so no create or update can add, alter or remove it.
std::vector<std::string> gameFields() {
  return {"scenarioTitle", "activeSide",    "status",          "lastUpdated",
          "lastReminder",  "options",       "optionsAtRandom", "players",
          "playerIds",     "victoriusSide", "victoryLevel",    "zdata",
          "data",          "tempMessages",  "emailMessageId",  "navalInterceptionMaxAttempts"};
}

std::vector<std::string> createFields() {
  return {"scenarioTitle", "activeSide", "status",
          "lastUpdated",   "options",    "optionsAtRandom",
          "players",       "playerIds",  "navalInterceptionMaxAttempts"};
}

std::vector<std::string> fullSaveFields() {
  // The title is listed here, yet mayUpdate still requires it to stay the same.
  return {"zdata",
          "tempMessages",
          "lastUpdated",
          "players",
          "playerIds",
          "activeSide",
          "scenarioTitle",
          "status",
          "victoriusSide",
          "victoryLevel",
          "options",
          "optionsAtRandom",
          "navalInterceptionMaxAttempts"};
}

bool isValidIds(const Data& ids) {
  if (!ids.is_array()) return false;
  std::size_t size = List(ids).size();
  // The size is tested before the elements are read. The first id must be filled, while the second
  // may be empty for a place still open: "abc" with an empty second is valid, the reverse is not.
  return size >= 1 && size <= 2 && At(ids, 0).is_string() && Matches(Str(At(ids, 0)), "[A-Za-z0-9_-]{1,128}[*]?") &&
         (size == 1 || (At(ids, 1).is_string() && Matches(Str(At(ids, 1)), "([A-Za-z0-9_-]{1,128}[*]?)?")));
}

bool isValidPlayers(const Data& game) {
  const Data& ids = Field(game, "playerIds");
  const Data& players = Field(game, "players");
  // The size limit, in bytes, comes before the patterns, so they never run over longer text.
  if (!players.is_string() || Str(players).size() > 8192) return false;
  auto pieces = entries(game);
  std::size_t size = List(ids).size();
  // The first pattern fixes the shape of the whole text, and the piece count ties it to the ids:
  // two ids need three pieces. Each entry must then name its id and be archived exactly when that
  // id has its star.
  return Matches(Str(players), R"(<Players>(\s*<Player [^<>]*><User [^<>]*/></Player>)*\s*</Players>)") &&
         pieces.size() == size + 1 && isEntryOf(At(pieces, 0), plainId(Str(At(ids, 0)))) &&
         isArchived(Str(At(ids, 0))) == isArchivedEntry(At(pieces, 0)) &&
         (size == 1 || (isEntryOf(At(pieces, 1), plainId(Str(At(ids, 1)))) &&
                        isArchived(Str(At(ids, 1))) == isArchivedEntry(At(pieces, 1)))) &&
         Matches(At(pieces, std::int64_t(size)), R"(\s*</Players>)");
}

bool isValidGame(const Data& game) {
  // The order matters: isValidPlayers reads the ids as strings and builds a pattern from them, so
  // isValidIds runs before it. Optional fields pass when absent because each fallback is itself
  // valid. A New game may hold no saved state, so zdata and data must be missing or empty.
  return HasOnly(Keys(game), gameFields()) && Field(game, "scenarioTitle").is_string() &&
         Matches(Str(Field(game, "scenarioTitle")), "[A-Za-z0-9_]{1,64}") && In(Field(game, "activeSide"), sides()) &&
         In(Field(game, "status"), {"New", "Ongoing", "Finished"}) && Field(game, "lastUpdated").is_number_integer() &&
         isValidIds(Field(game, "playerIds")) && isValidPlayers(game) &&
         In(Get(game, "victoriusSide", "None"), sides()) && Get(game, "victoryLevel", "").is_string() &&
         Get(game, "options", "").is_string() && Get(game, "optionsAtRandom", false).is_boolean() &&
         Get(game, "navalInterceptionMaxAttempts", 1).is_number_integer() &&
         Get(game, "lastReminder", 0).is_number_integer() && Get(game, "zdata", "").is_string() &&
         Get(game, "tempMessages", "").is_string() && Get(game, "emailMessageId", "").is_string() &&
         (Field(game, "status") != "New" || (Get(game, "zdata", "") == "" && Get(game, "data", "") == ""));
}

struct Write {
  // These are references, so a Write may not outlive the request and the two documents; GameUpdate
  // makes it only for the duration of one call.
  const Request& request;
  const Data& before;
  const Data& after;
  std::set<std::string> changedKeys() const { return AffectedKeys(after, before); }
};

bool mayCreate(const Request& request, const Data& game) {
  if (!signedIn(request) || !isValidGame(game) || !HasOnly(Keys(game), createFields())) return false;
  const Data& ids = Field(game, "playerIds");
  // The creator takes the first place, not archived. A second id may be empty or name another
  // player, but not the creator.
  return !isArchived(Str(At(ids, 0))) && isMe(request, Str(At(ids, 0))) &&
         (List(ids).size() == 1 || (!isArchived(Str(At(ids, 1))) && !isMe(request, Str(At(ids, 1)))));
}

bool isJoin(const Write& w) {
  const Data& ids = Field(w.before, "playerIds");
  // Joining needs a New game with a second place, and the creator cannot take it.
  if (Field(w.before, "status") != "New" || List(ids).size() != 2 || isMe(w.request, plainId(Str(At(ids, 0)))))
    return false;
  // The place is either open or already reserved under this user's id.
  if (!(Str(At(ids, 1)).empty() || isMe(w.request, Str(At(ids, 1))))) return false;
  if (Field(w.after, "playerIds") != Data::array({At(ids, 0), *w.request.uid})) return false;
  if (!HasOnly(w.changedKeys(), {"players", "playerIds"})) return false;
  std::string creator = At(entries(w.before), 0);
  std::string kept = At(entries(w.after), 0);
  // The creator's entry stays as it was, except that an open side may be settled: a creator on
  // Both can become ProFrench when the other joins as AntiFrench. The new entry itself is checked
  // by isValidPlayers.
  return kept == creator || (In(sideOf(creator), openSides()) && withoutSide(kept) == withoutSide(creator));
}

std::vector<std::string> withoutEmail(const std::string& entry) { return Split(entry, " email=\"[^\"<>]*\" "); }

bool keepsEntry(const std::string& now, const std::string& was) {
  // The other player's entry may change in one way only: its email may be blanked. Comparing the
  // text around the email shows that nothing else moved.
  return now == was ||
         (withoutEmail(now) == withoutEmail(was) && Matches(now, R"((<Players>)?\s*<Player [^<>]*><User email="" .*)"));
}

bool keepsPlayers(const Write& w, std::int64_t me) {
  const Data& ids = Field(w.before, "playerIds");
  const Data& now = Field(w.after, "playerIds");
  auto was = entries(w.before);
  auto written = entries(w.after);
  std::size_t size = List(ids).size();
  // Each player may alter only their own place. The other id stays, and one's own may at most gain
  // its star, so "abc" to "abc*" passes and the way back does not. The rest of one's own entry is
  // free within isValidPlayers, apart from the side. The index me must be 0 or 1.
  return List(now).size() == size && (me == 0 || At(now, 0) == At(ids, 0)) &&
         (me == 1 || size < 2 || At(now, 1) == At(ids, 1)) &&
         (At(now, me) == At(ids, me) || Str(At(now, me)) == plainId(Str(At(ids, me))) + "*") &&
         (me == 0 || keepsEntry(At(written, 0), At(was, 0))) &&
         (me == 1 || size < 2 || keepsEntry(At(written, 1), At(was, 1))) &&
         sideOf(At(written, me)) == sideOf(At(was, me));
}

bool isMover(const Data& game, std::int64_t me) {
  // The comparison is exact, so while activeSide is Both a player entered as ProFrench is not the
  // mover.
  return Field(game, "status") == "Ongoing" && sideOf(At(entries(game), me)) == Str(Field(game, "activeSide"));
}

bool newGameWrite(const Write& w) {
  const Data& after = w.after;
  // A New game may stay New or start, but not finish. To start, it needs a filled second id, and
  // no victor or victory level may be set yet.
  return HasOnly(w.changedKeys(), Concat(fullSaveFields(), {"emailMessageId"})) &&
         In(Field(after, "status"), {"New", "Ongoing"}) &&
         (Field(after, "status") == "New" ||
          (List(Field(after, "playerIds")).size() == 2 && At(Field(after, "playerIds"), 1) != "")) &&
         Get(after, "victoriusSide", "None") == "None" && Get(after, "victoryLevel", "") == "";
}

bool moverWrite(const Write& w) {
  // The mover can carry the game on or finish it, but not set it back to New.
  return HasOnly(w.changedKeys(), Concat(fullSaveFields(), {"emailMessageId"})) &&
         In(Field(w.after, "status"), {"Ongoing", "Finished"});
}

bool waitingWrite(const Write& w) {
  // Status, saved state and active side are not in the list, so they stay put. The mover may write
  // this way too, since mayUpdate does not ask whose turn it is here.
  return HasOnly(w.changedKeys(), {"tempMessages", "emailMessageId", "lastReminder", "players", "playerIds"});
}

bool surrender(const Write& w, std::int64_t me) {
  // The victory must go to the other player, whose index is 1 - me: 1 for player 0 and 0 for
  // player 1. That side is read from the stored game, not from the incoming one.
  return Field(w.after, "status") == "Finished" && Get(w.after, "victoryLevel", "") == "Victory_Surrender" &&
         List(Field(w.before, "playerIds")).size() == 2 &&
         Get(w.after, "victoriusSide", "None") == sideOf(At(entries(w.before), 1 - me)) &&
         HasOnly(w.changedKeys(), {"status", "victoriusSide", "victoryLevel", "lastUpdated", "zdata", "tempMessages",
                                   "players", "playerIds"});
}

// The result is fixed by now; what remains open is the players' own entries, such as archiving,
// and the message id.
bool finishedWrite(const Write& w) { return HasOnly(w.changedKeys(), {"players", "playerIds", "emailMessageId"}); }

bool mayUpdate(const Write& w) {
  std::int64_t me = indexOf(w.request, Field(w.before, "playerIds"));
  const Data& status = Field(w.before, "status");
  // The incoming game is validated first, so the later rules can rely on its shape. Someone who is
  // no player has me at -1 and can pass only through isJoin, and the test on me keeps that index
  // out of keepsPlayers. The stored status, not the incoming one, chooses which kind of write is
  // allowed.
  return isValidGame(w.after) && Field(w.after, "scenarioTitle") == Field(w.before, "scenarioTitle") &&
         (isJoin(w) || (me >= 0 && keepsPlayers(w, me) &&
                        ((status == "New" && newGameWrite(w)) ||
                         (status == "Ongoing" &&
                          ((isMover(w.before, me) && moverWrite(w)) || waitingWrite(w) || surrender(w, me))) ||
                         (status == "Finished" && finishedWrite(w)))));
}

bool mayDelete(const Request& request, const Data& game) {
  const Data& ids = Field(game, "playerIds");
  std::int64_t me = indexOf(request, ids);
  // Either player may delete a New game. After that the other one must have archived it first:
  // with ids "a" and "b*", a may delete and b may not.
  return me >= 0 &&
         (Get(game, "status", "") == "New" || ((me == 0 || isArchived(Str(At(ids, 0)))) &&
                                               (me == 1 || List(ids).size() < 2 || isArchived(Str(At(ids, 1))))));
}

bool isValidUser(const Request& request, const Data& user) {
  auto keys = Keys(user);
  // The two key tests together demand exactly these three fields, and the email must be the one
  // the request carries.
  return HasOnly(keys, {"email", "name", "occurence"}) && HasAll(keys, {"email", "name", "occurence"}) &&
         Field(user, "email") == request.email && Field(user, "name").is_string() &&
         Str(Field(user, "name")).size() <= 256 && Field(user, "occurence").is_number_integer() &&
         Int(Field(user, "occurence")) >= 0;
}

// The kind is tested before Int, so a value of another kind gives false instead of an error.
bool isCount(const Data& value) { return value.is_number_integer() && Int(value) >= 0 && Int(value) <= 1000000; }

bool isValidStats(const Request& request, const Data& stats) {
  // The stored timestamps are in seconds, so the request's milliseconds are divided first.
  std::int64_t now = request.timeMillis / 1000;
  auto keys = Keys(stats);
  const std::vector<std::string> fields{"scenarios", "players", "newGames", "ongoingGames", "timestamp"};
  // A list such as "Foo -- 3 ; Bar -- 1 ; " matches, each part with its closing separator and
  // space, and so does an empty one. The timestamp must lie strictly within an hour of the
  // request: at 10000, from 6401 to 13599.
  return HasOnly(keys, fields) && HasAll(keys, fields) && Field(stats, "scenarios").is_string() &&
         Str(Field(stats, "scenarios")).size() <= 4096 &&
         Matches(Str(Field(stats, "scenarios")), "([A-Za-z0-9_]+ -- [0-9]+ ; )*") && isCount(Field(stats, "players")) &&
         isCount(Field(stats, "newGames")) && isCount(Field(stats, "ongoingGames")) &&
         Field(stats, "timestamp").is_number_integer() && Int(Field(stats, "timestamp")) > now - 3600 &&
         Int(Field(stats, "timestamp")) < now + 3600;
}

}  // namespace

std::vector<std::string> FullSaveFields() { return fullSaveFields(); }

// Turns the store's typed JSON, where each value is wrapped in an object naming its kind, into the
// plain values the rules read. One unreadable field makes the whole result nullopt, never a
// partial map.
std::optional<Data> FromFields(const nlohmann::json& fields, bool lenient) {
  if (!fields.is_object()) return std::nullopt;
  Data data = Data::object();
  for (const auto& [name, typed] : fields.items()) {
    if (!typed.is_object() || typed.size() != 1) return std::nullopt;
    // The iterator must outlive the names taken from it.
    auto entry = typed.begin();
    const std::string& kind = entry.key();
    const nlohmann::json& value = entry.value();
    if (kind == "stringValue" && value.is_string()) {
      data[name] = value;
    } else if (kind == "integerValue" && (value.is_string() || value.is_number_integer())) {
      // The store's JSON writes integers as strings to keep all 64 bits; a bare number is taken
      // too.
      if (value.is_number_integer()) {
        data[name] = value;
        continue;
      }
      const std::string& text = value.get_ref<const std::string&>();
      std::size_t used = 0;
      try {
        data[name] = std::int64_t(std::stoll(text, &used));
      } catch (const std::exception&) {
        used = 0;
      }
      // "12x" parses as 12 with used at 2, short of its length of 3, and a number too large for 64
      // bits leaves used at 0. Both are refused or, when lenient, kept as text in place of any
      // parsed number.
      if (used != text.size()) {
        if (!lenient) return std::nullopt;
        data[name] = text;
      }
    } else if (kind == "booleanValue" && value.is_boolean()) {
      data[name] = value;
    } else if (kind == "doubleValue" && value.is_number()) {
      data[name] = value.get<double>();
    } else if (kind == "nullValue") {
      data[name] = nullptr;
    } else if (kind == "arrayValue" && value.is_object()) {
      Data list = Data::array();
      // An empty list may come without "values", hence the fallback.
      for (const auto& element : value.value("values", nlohmann::json::array())) {
        // Each element is wrapped as a field named v, so that this function reads it too, nested
        // lists and maps included.
        auto read = FromFields(nlohmann::json{{"v", element}}, lenient);
        if (!read) return std::nullopt;
        list.push_back((*read)["v"]);
      }
      data[name] = list;
    } else if (kind == "mapValue" && value.is_object()) {
      auto read = FromFields(value.value("fields", nlohmann::json::object()), lenient);
      if (!read) return std::nullopt;
      data[name] = *read;
    } else {
      // Reached for a kind not handled above, such as a timestamp, and for a known kind whose
      // value has the wrong type.
      return std::nullopt;
    }
  }
  return data;
}

// --- The allow statements of the file's match blocks.

bool GameGet(const Request& request, const std::optional<Data>& resource) {
  return Evaluate([&] {
    // A signed-in user may ask for a game that does not exist and may read any New one, as joining
    // requires; other games are for their players.
    return signedIn(request) && (!resource || Get(*resource, "status", "") == "New" || isPlayer(request, *resource));
  });
}

bool GameList(const Request& request, const QueryConstraints& query) {
  return Evaluate([&] {
    // A list is judged by the query's constraints, not by the documents it would return: it must
    // ask for New games or for those containing the user's own id.
    const auto& ids = query.playerIdsContain;
    return signedIn(request) &&
           (query.statusEquals == "New" || std::find(ids.begin(), ids.end(), *request.uid) != ids.end());
  });
}

bool GameCreate(const Request& request, const Data& incoming) {
  return Evaluate([&] { return mayCreate(request, incoming); });
}

bool GameUpdate(const Request& request, const Data& resource, const Data& incoming) {
  return Evaluate([&] { return mayUpdate(Write{request, resource, incoming}); });
}

bool GameDelete(const Request& request, const std::optional<Data>& resource) {
  // Deleting a game that is already gone is allowed to anyone signed in.
  return Evaluate([&] { return signedIn(request) && (!resource || mayDelete(request, *resource)); });
}

bool UserRead(const Request& request) { return signedIn(request); }

bool UserWrite(const Request& request, const std::string& userId, const Data& incoming) {
  return Evaluate([&] { return isMe(request, userId) && isValidUser(request, incoming); });
}

bool StatsRead(const Request& request) { return signedIn(request); }

bool StatsWrite(const Request& request, const std::string& document, const std::optional<Data>& resource,
                const Data& incoming) {
  return Evaluate([&] {
    // The first write has nothing to wait for. Later ones need the stored timestamp to be more
    // than a day old: at 200000 it must be below 113600. A stored document without a timestamp
    // counts as 0 and can be replaced.
    return signedIn(request) && document == "main" && isValidStats(request, incoming) &&
           (!resource || Int(Get(*resource, "timestamp", 0)) < request.timeMillis / 1000 - 86400);
  });
}

}  // namespace test_support::store_rules
