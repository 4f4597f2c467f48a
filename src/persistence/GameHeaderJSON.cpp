// The game header as fields of its cloud document, in the store's typed-value form, and back.
#include <algorithm>
#include <ctime>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "infra/LogUtil.h"
#include "infra/NestingDepth.h"
#include "infra/NumberText.h"
#include "persistence/GameHeader.h"
#include "persistence/GameHeaderXMLParser.h"
#include "persistence/UserData.h"
#include "persistence/XMLParser.h"

namespace {

// Insertion order is the order of the fields in the payload.
using Fields = nlohmann::ordered_json;

// Turns a game header into the field payloads and update masks of its cloud document, and reads
// such fields back into a new header. The payload methods gather typed values in an ordered
// object, with NewFields and AddPlayers as their shared core, and Payload renders it whole or as a
// bare list. A patch body travels with the query parameters of the same name, so the two sets of
// fields have to agree. FromJSON takes the fields without their envelope, logs values it cannot
// read and hands the players' XML to GameHeaderXMLParser.
constexpr char kTag[] = "GameHeader JSON";

// The doubled braces make an object with one member, such as {"stringValue":"EN"}; with single
// braces the library would build an array of two strings.
Fields StringValue(const std::string& text) { return {{"stringValue", text}}; }
// The store carries 64-bit integers as decimal text.
Fields IntegerValue(std::int64_t value) { return {{"integerValue", std::to_string(value)}}; }
Fields BooleanValue(bool value) { return {{"booleanValue", value}}; }

std::int64_t Now() { return static_cast<std::int64_t>(std::time(nullptr)); }

// The document body, or the bare field list to be embedded in a larger one.
std::string Payload(const Fields& fields, bool withHeaders) {
  // Names and addresses come from the other device too: broken UTF-8 is replaced, never thrown.
  constexpr auto replace = nlohmann::json::error_handler_t::replace;
  if (withHeaders) return Fields{{"fields", fields}}.dump(-1, ' ', false, replace);
  if (fields.empty()) return "";
  std::string text = fields.dump(-1, ' ', false, replace);
  // The compact dump begins and ends with its braces, so cutting one character at both ends turns
  // {"a":1} into "a":1, ready to stand among other members.
  return text.substr(1, text.size() - 2);
}

// Two paths give updateMask.fieldPaths=players&updateMask.fieldPaths=playerIds. Nothing is
// escaped, so the paths must be plain field names.
std::string Mask(std::initializer_list<std::string_view> paths) {
  std::string text;
  for (auto path : paths) {
    if (!text.empty()) text += "&";
    text += "updateMask.fieldPaths=";
    text += path;
  }
  return text;
}

// The text a typed value carries: a string as it is, a number or flag as its JSON text; empty
// when the field holds no typed value.
std::string TypedText(const nlohmann::json& field) {
  if (!field.is_object()) return "";
  for (const char* kind : {"stringValue", "integerValue", "booleanValue"}) {
    auto found = field.find(kind);
    if (found == field.end()) continue;
    if (found->is_string()) return found->get<std::string>();
    return found->dump();
  }
  return "";
}

std::int64_t Time(const nlohmann::json& fields, const char* name) {
  // The lookup in a const object requires the key to exist; FromJSON asks has() before it calls
  // here.
  std::string text = TypedText(fields[name]);
  if (auto value = number_text::ParseInt64(text)) return *value;
  xml_attribute::Log(kTag, std::string(name) + " " + xml_attribute::Shown(text) + " is not an integer; read as 0");
  return 0;
}

void AddPlayers(GameHeader& header, Fields& fields, bool withCreatorEmail = true) {
  if (header.players.empty()) return;
  header.UpdatePlayerCacheOnThisDevice();
  if (withCreatorEmail || !header.players.front() || !header.players.front()->user) {
    fields["players"] = StringValue(header.PlayersXML());
  } else {
    // The creator's address stays off a document that everyone looking for an opponent reads.
    GameHeader shown = header;
    // Copying the header copies pointers to its players, so the first player and his user are
    // cloned before the address is cleared. Without the clones the original header would lose the
    // address too.
    auto creator = std::make_shared<Player>(*shown.players.front());
    creator->user = std::make_shared<User>(*creator->user);
    creator->user->email.clear();
    shown.players.front() = creator;
    fields["players"] = StringValue(shown.PlayersXML());
  }
  Fields ids = Fields::array();
  for (const auto& player : header.players) {
    if (!player) continue;
    // An archived player's id ends in a star: abc becomes abc*. A player without a cloud id still
    // takes a place, as an empty text or a lone star.
    ids.push_back(StringValue(player->cloudID().value_or("") + (player->archived ? "*" : "")));
  }
  fields["playerIds"] = {{"arrayValue", {{"values", ids}}}};
}

Fields NewFields(GameHeader& header, bool withCreatorEmail = true) {
  Fields fields = Fields::object();
  fields["scenarioTitle"] = StringValue(EnumName(header.scenarioTitle));
  fields["activeSide"] = StringValue(EnumName(header.activeSide));
  fields["status"] = StringValue(EnumName(header.status));
  fields["lastUpdated"] = IntegerValue(Now());
  if (!header.options.empty()) fields["options"] = StringValue(header.options);
  if (header.optionsAtRandom) fields["optionsAtRandom"] = BooleanValue(true);
  AddPlayers(header, fields, withCreatorEmail);
  fields[GameHeader::NavalInterceptionField] = IntegerValue(header.navalInterception_MaxAttempts);
  return fields;
}
}  // namespace

std::string GameHeader::REST_POST_NewPayLoad(bool withHeaders) { return Payload(NewFields(*this), withHeaders); }

std::string GameHeader::REST_POST_CreatePayLoad(bool withHeaders) {
  return Payload(NewFields(*this, false), withHeaders);
}

std::string GameHeader::REST_PATCH_FullPayLoad(bool withHeaders) {
  Fields fields = NewFields(*this);
  fields["victoriusSide"] = StringValue(EnumName(victoriusSide));
  fields["victoryLevel"] = StringValue(victoryLevel);
  return Payload(fields, withHeaders);
}

// Names the fields NewFields can write plus the two about the victory. Firestore deletes a field
// that the mask names and the body lacks, which is how an option flag that is no longer set
// disappears. A field added to the payload must be added here as well, or the patch ignores it.
std::string GameHeader::REST_PATCH_FullQueryParameters() {
  return Mask({"lastUpdated", "players", "playerIds", "activeSide", "scenarioTitle", "status", "victoriusSide",
               "victoryLevel", "options", "optionsAtRandom", NavalInterceptionField});
}

std::string GameHeader::REST_PATCH_PlayersPayLoad(bool withHeaders) {
  Fields fields = Fields::object();
  AddPlayers(*this, fields);
  return Payload(fields, withHeaders);
}

std::string GameHeader::REST_PATCH_PlayersQueryParameters() { return Mask({"players", "playerIds"}); }

std::string GameHeader::REST_PATCH_ReminderPayLoad(bool withHeaders) const {
  Fields fields = Fields::object();
  // The reminder travels alone, so lastUpdated and the rest of the document stay as they are.
  fields["lastReminder"] = IntegerValue(Now());
  return Payload(fields, withHeaders);
}

std::string GameHeader::REST_PATCH_ReminderQueryParameters() { return Mask({"lastReminder"}); }

std::shared_ptr<GameHeader> GameHeader::FromJSON(const std::string& json) {
  auto header = std::make_shared<GameHeader>();
  nlohmann::json fields = nesting::ParseJson(json, kTag);
  if (fields.is_discarded() || !fields.is_object()) {
    if (!json.empty()) xml_attribute::Log(kTag, "the fields are no JSON object; a new header is kept");
    return header;
  }
  // An empty object leaves the new header untouched, before the player list is cleared below.
  if (fields.empty()) return header;
  auto has = [&fields](const char* name) { return fields.contains(name); };
  auto text = [&fields](const char* name) { return TypedText(fields[name]); };
  using xml_attribute::LoggedKnownValue;
  if (has("activeSide")) header->activeSide = LoggedKnownValue(text("activeSide"), kTag, "activeSide", SideType::None);
  if (has("scenarioTitle"))
    header->scenarioTitle = LoggedKnownValue(text("scenarioTitle"), kTag, "scenarioTitle", ScenarioTitle::Help);
  if (has("victoryLevel")) header->victoryLevel = text("victoryLevel");
  if (has("status")) {
    // A status that reads as no member closes the game rather than leaving it open to moves.
    std::string status = text("status");
    auto value = xml_attribute::KnownValue(status, GameStatusType::Finished);
    // A status is accepted as a member's name or as its number. Finished itself passes the test by
    // name, so the log line appears for a text that matched neither way.
    if (EnumName(value) != status && std::to_string(int(value)) != status)
      xml_attribute::Log(kTag, "status " + xml_attribute::Shown(status) + " is unknown; read as Finished");
    header->status = value;
  }
  if (has("victoriusSide"))
    header->victoriusSide = LoggedKnownValue(text("victoriusSide"), kTag, "victoriusSide", SideType::None);
  if (has("lastUpdated")) header->lastUpdated = Time(fields, "lastUpdated");
  if (has("lastReminder")) header->lastReminder = Time(fields, "lastReminder");
  if (has("options")) header->options = text("options");
  if (has("optionsAtRandom")) header->optionsAtRandom = text("optionsAtRandom") == "true";
  if (has(NavalInterceptionField)) {
    std::string count = text(NavalInterceptionField);
    auto value = number_text::ParseInt64(count);
    if (!value)
      xml_attribute::Log(kTag, std::string(NavalInterceptionField) + " " + xml_attribute::Shown(count) +
                                   " is not an integer; read as 1");
    // Clamped while still 64 bits wide, so a huge number cannot wrap when narrowed: 0 gives 1, 25
    // gives 10, and a text that is no integer gives 1.
    header->navalInterception_MaxAttempts = int(std::clamp<std::int64_t>(value.value_or(1), 1, 10));
  }
  header->players.clear();
  if (has("players")) {
    pugi::xml_document document;
    std::string players = text("players");
    if (document.load_string(players.c_str())) {
      GameHeaderXMLParser reader;
      // The reader fills this header instead of building one, so it must be set before
      // ParsePlayers, which also applies the limit on the number of players.
      reader.gameHeader = header;
      reader.ParsePlayers(document.document_element());
    } else {
      xml_attribute::Log(kTag, "players " + xml_attribute::Shown(players) + " are no XML; none read");
    }
  }
  return header;
}
