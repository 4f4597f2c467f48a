// Counting the online games, the stored form of the counts and their order.
#include "online/OnlineGameStatistics.h"

#include <algorithm>
#include <ctime>
#include <nlohmann/json.hpp>

#include "infra/Enum.h"
#include "infra/NumberText.h"
#include "persistence/GameHeader.h"

namespace {

using Json = nlohmann::json;

// Whole seconds since the epoch, the unit of both the cache's timestamp and the stored one.
std::int64_t Now() { return static_cast<std::int64_t>(std::time(nullptr)); }

// The text of a typed field ("stringValue", or an integer's decimal text); empty when absent.
std::string Typed(const Json& fields, const char* name) {
  // The type's name is not looked at, so {"integerValue": "12"} and {"integerValue": 12} both give
  // "12".
  auto field = fields.find(name);
  if (field == fields.end() || !field->is_object() || field->empty()) return "";
  const Json& value = field->begin().value();
  return value.is_string() ? value.get<std::string>() : value.dump();
}

// Text that is no integer, or one outside the 32-bit range, counts as 0 instead of wrapping:
// "3000000000" gives 0.
int Count(const Json& fields, const char* name) {
  auto value = number_text::ParseInt64(Typed(fields, name));
  if (!value || *value < INT32_MIN || *value > INT32_MAX) return 0;
  return int(*value);
}

// Gives one piece more than there are separators, empty ones included: "a ; b ; " split at " ; "
// gives "a", "b" and "". The separator must not be empty, or the loop would never advance.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> pieces;
  std::size_t from = 0;
  for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, from)) {
    pieces.push_back(text.substr(from, at - from));
    from = at + separator.size();
  }
  pieces.push_back(text.substr(from));
  return pieces;
}

}  // namespace

// Each pass picks the best entry not yet placed, and the loop ends when none is left. Waterloo 2,
// Marengo 2 comes out as Marengo, Waterloo, whatever the map's order.
std::vector<ScenarioTitle> OrderPlayedScenarios(const PlayedScenarios& played) {
  std::vector<ScenarioTitle> ordered;
  for (;;) {
    const std::pair<ScenarioTitle, int>* best = nullptr;
    for (const auto& entry : played) {
      if (entry.second < 0) continue;
      if (std::find(ordered.begin(), ordered.end(), entry.first) != ordered.end()) continue;
      if (!best || entry.second > best->second ||
          (entry.second == best->second && EnumName(entry.first) < EnumName(best->first)))
        best = &entry;
    }
    if (!best) return ordered;
    ordered.push_back(best->first);
  }
}

// Null is dropped here because ComputeDataSynthesis dereferences each header unchecked; code that
// fills the public `headers` directly must keep to that.
void OnlineGameStatistics::AddGameHeader(std::shared_ptr<GameHeader> header) {
  if (header) headers.push_back(std::move(header));
}

// The headers stay, so the figures can be counted again from them.
void OnlineGameStatistics::InitResults() {
  activePlayersIds.clear();
  newGames = 0;
  ongoingGames = 0;
  playedScenarios.clear();
  orderedPlayedScenarios.clear();
}

// Starts from cleared results, so calling it twice does not double the figures. Call it after the
// last AddGameHeader and before ToCache.
void OnlineGameStatistics::ComputeDataSynthesis() {
  InitResults();
  for (const auto& header : headers) {
    if (header->status == GameStatusType::New) ++newGames;
    if (header->status == GameStatusType::Ongoing) ++ongoingGames;
    // Counts games of every status, so the total may exceed newGames plus ongoingGames.
    ++playedScenarios[header->scenarioTitle];
    for (std::size_t i = 0; i < std::min<std::size_t>(2, header->players.size()); ++i) {
      const auto& player = header->players[i];
      std::string id = player ? player->cloudID().value_or("") : "";
      // A waiting game's open seat has no id yet: counting it would add one player who does not exist.
      if (id.empty()) continue;
      // One player may sit in several games; the search keeps each id once.
      if (std::find(activePlayersIds.begin(), activePlayersIds.end(), id) == activePlayersIds.end())
        activePlayersIds.push_back(id);
    }
  }
  orderedPlayedScenarios = OrderPlayedScenarios(playedScenarios);
}

// Copies the results as they stand and computes none of them, so without ComputeDataSynthesis
// first the cache holds zeros. The text and the map are both filled, so the cache needs no
// parsing.
std::shared_ptr<OnlineGameStatisticsCache> OnlineGameStatistics::ToCache() const {
  auto cache = std::make_shared<OnlineGameStatisticsCache>();
  cache->players = int(activePlayersIds.size());
  cache->newGames = newGames;
  cache->ongoingGames = ongoingGames;
  cache->playedScenarios = playedScenarios;
  cache->orderedPlayedScenarios = orderedPlayedScenarios;
  cache->timestamp = Now();
  cache->scenarios = OnlineGameStatisticsCache::ScenariosText(playedScenarios);
  return cache;
}

// Fills the scenario text but not the map or the order; call ComputeDataSynthesis on the result to
// get those.
std::shared_ptr<OnlineGameStatisticsCache> OnlineGameStatisticsCache::FromJSON(const Json& fields) {
  auto cache = std::make_shared<OnlineGameStatisticsCache>();
  if (!fields.is_object()) return cache;
  cache->scenarios = Typed(fields, "scenarios");
  // A quote left in the text would keep a title from matching its member name when it is parsed.
  std::erase(cache->scenarios, '"');
  cache->timestamp = number_text::ParseInt64(Typed(fields, "timestamp")).value_or(0);
  cache->players = Count(fields, "players");
  cache->newGames = Count(fields, "newGames");
  cache->ongoingGames = Count(fields, "ongoingGames");
  return cache;
}

// ComputeDataSynthesis splits at these same separators, so change them in both places. The map's
// order is kept, not the ranking, which is worked out anew after reading.
std::string OnlineGameStatisticsCache::ScenariosText(const PlayedScenarios& played) {
  std::string text;
  for (const auto& [title, count] : played) text += EnumName(title) + " -- " + std::to_string(count) + " ; ";
  return text;
}

// Leaves `scenarios` alone, since it is the source for the rebuild.
void OnlineGameStatisticsCache::InitResults() {
  playedScenarios.clear();
  orderedPlayedScenarios.clear();
}

void OnlineGameStatisticsCache::ComputeDataSynthesis() {
  InitResults();
  for (const auto& piece : Split(scenarios, " ; ")) {
    auto parts = Split(piece, " -- ");
    // The text ends with a separator, so the last piece is empty and is skipped here.
    if (parts.size() < 2) continue;
    ScenarioTitle title = ParseEnum<ScenarioTitle>(parts[0], ScenarioTitle::None);
    // Only the exact member name is accepted; any other title is filed under None.
    if (EnumName(title) != parts[0]) title = ScenarioTitle::None;
    auto count = number_text::ParseInt64(parts[1]);
    // An unreadable or too large count becomes 0, and its scenario is still listed. A title met
    // twice keeps the later count.
    playedScenarios[title] = count && *count >= INT32_MIN && *count <= INT32_MAX ? int(*count) : 0;
  }
  orderedPlayedScenarios = OrderPlayedScenarios(playedScenarios);
}

// Integers are written as decimal strings, which Typed and Count read back. The map is not
// written, only `scenarios`, so that text must be up to date.
std::string OnlineGameStatisticsCache::REST_POST_PayLoad(bool withHeaders) const {
  nlohmann::ordered_json fields = nlohmann::ordered_json::object();
  fields["scenarios"] = {{"stringValue", scenarios}};
  fields["players"] = {{"integerValue", std::to_string(players)}};
  fields["newGames"] = {{"integerValue", std::to_string(newGames)}};
  fields["ongoingGames"] = {{"integerValue", std::to_string(ongoingGames)}};
  fields["timestamp"] = {{"integerValue", std::to_string(Now())}};
  if (withHeaders) return nlohmann::ordered_json{{"fields", fields}}.dump();
  std::string text = fields.dump();
  // Cuts off the outer braces, leaving bare members to be placed inside another object.
  return text.substr(1, text.size() - 2);
}
