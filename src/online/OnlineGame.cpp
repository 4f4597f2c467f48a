// The cloud game record: reading a document's fields, refusing a damaged one, and the write bodies.
#include "online/OnlineGame.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <string_view>
#include <vector>

#include "infra/Enum.h"
#include "infra/NestingDepth.h"
#include "infra/NumberText.h"
#include "persistence/GameHeader.h"
#include "scenario/Scenario.h"

namespace {

using Json = nlohmann::json;
using Fields = nlohmann::ordered_json;

// The text a string field carries; empty when the field is absent or holds no string.
std::string StringField(const Json& fields, const char* name) {
  auto field = fields.find(name);
  if (field == fields.end() || !field->is_object()) return "";
  auto value = field->find("stringValue");
  return value != field->end() && value->is_string() ? value->get<std::string>() : "";
}

// The JSON text of a field's typed value, whatever its kind; none when the field is absent.
const Json* TypedValue(const Json& fields, const char* name) {
  auto field = fields.find(name);
  if (field == fields.end() || !field->is_object() || field->empty()) return nullptr;
  return &field->begin().value();
}

std::string Payload(const Fields& fields, bool withHeaders) {
  // Texts from the other device may hold broken UTF-8: replaced, never thrown.
  if (withHeaders) return Fields{{"fields", fields}}.dump(-1, ' ', false, Json::error_handler_t::replace);
  if (fields.empty()) return "";
  std::string text = fields.dump(-1, ' ', false, Json::error_handler_t::replace);
  return text.substr(1, text.size() - 2);
}

// The bare header fields of a body, as the header builds them, to merge with the game's own.
Fields BareFields(const std::string& headerBody) {
  Fields fields = Fields::parse(headerBody, nullptr, false);
  if (!fields.is_object() || !fields.contains("fields")) return Fields::object();
  return fields["fields"];
}

std::string Mask(std::initializer_list<std::string_view> paths) {
  std::string text;
  for (auto path : paths) {
    if (!text.empty()) text += "&";
    text += "updateMask.fieldPaths=";
    text += path;
  }
  return text;
}

template <typename E>
bool IsMemberName(const std::string& text) {
  for (const auto& entry : EnumTraits<E>::entries)
    if (text == entry.name) return true;
  return false;
}

// The fields the header is read from: the game's text, the bulk of the document, is left out.
Json HeaderFields(const Json& fields) {
  Json header = Json::object();
  for (const auto& [name, value] : fields.items())
    if (name != "zdata" && name != "data" && name != "tempMessages" && name != "emailMessageId") header[name] = value;
  return header;
}

// What the other device refuses in a document as stored.
std::string StoredRefusal(const Json& fields) {
  for (const char* name : {"lastUpdated", "lastReminder", GameHeader::NavalInterceptionField}) {
    const Json* value = TypedValue(fields, name);
    if (!value) continue;
    std::string text = value->is_string() ? value->get<std::string>() : value->dump();
    if (!number_text::ParseInt64(text)) return std::string(name) + " is not an integer";
  }
  if (fields.contains("status") && !IsMemberName<GameStatusType>(StringField(fields, "status")))
    return "the status is unknown";
  std::vector<SideType> sides;
  for (const char* name : {"activeSide", "victoriusSide"}) {
    if (!fields.contains(name)) continue;
    std::string side = StringField(fields, name);
    if (!IsMemberName<SideType>(side)) return std::string(name) + " is unknown";
    sides.push_back(ParseEnum<SideType>(side, SideType::None));
  }
  std::vector<SideType> playerSides;
  if (fields.contains("players")) {
    pugi::xml_document document;
    std::string players = StringField(fields, "players");
    if (!document.load_string(players.c_str(), pugi::parse_default) ||
        std::string_view(document.document_element().name()) != "Players")
      return "the players are no XML";
    if (nesting::IsXmlTooDeep(document))
      return "the players nest deeper than " + std::to_string(nesting::MaximumDepth) + " levels";
    std::size_t count = 0;
    for (auto player : document.document_element().children("Player")) {
      if (++count > OnlineGame::MaximumPlayers)
        return "it lists over " + std::to_string(OnlineGame::MaximumPlayers) + " players";
      if (auto side = player.attribute("side")) {
        if (!IsMemberName<SideType>(side.value())) return "a player's side is unknown";
        playerSides.push_back(ParseEnum<SideType>(side.value(), SideType::None));
      }
    }
  }
  if (fields.contains("scenarioTitle")) {
    std::string title = StringField(fields, "scenarioTitle");
    if (!IsMemberName<ScenarioTitle>(title)) return "the scenario is unknown";
    auto scenario = Scenario::BuildScenario(ParseEnum<ScenarioTitle>(title, ScenarioTitle::None));
    if (!scenario) return "the scenario is unknown";
    auto own = scenario->Sides();
    auto ofScenario = [&own](SideType side) {
      return side == SideType::None || std::find(own.begin(), own.end(), side) != own.end();
    };
    for (SideType side : sides)
      if (!ofScenario(side)) return "a side is not of the scenario";
    // The creator may leave the choice of sides open until the opponent joins.
    for (SideType side : playerSides)
      if (!ofScenario(side) && side != SideType::Both && side != SideType::Random)
        return "a player's side is not of the scenario";
  }
  return "";
}

}  // namespace

std::shared_ptr<OnlineGame> OnlineGame::FromJSON(const Json& fields) {
  auto game = std::make_shared<OnlineGame>();
  if (!fields.is_object()) return game;
  // Copying and writing a value recurse once per level: deeper fields are not touched.
  if (nesting::IsJsonTooDeep(fields)) {
    nesting::LogTooDeep("OnlineGame: the document");
    return game;
  }
  // Texts are taken exactly as the store holds them: the encoder escaped them when they were written.
  if (fields.contains("zdata"))
    game->data = StringField(fields, "zdata");
  else
    game->data = StringField(fields, "data");
  game->tempMessages = StringField(fields, "tempMessages");
  game->emailMessageId = StringField(fields, "emailMessageId");
  game->header = GameHeader::FromJSON(HeaderFields(fields).dump(-1, ' ', false, Json::error_handler_t::replace));
  game->header->gameType = GameType::Online;
  return game;
}

bool OnlineGame::IsDocumentId(const std::string& id) {
  return !id.empty() && id.size() <= 128 &&
         std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

std::string OnlineGame::Refusal(const Json& fields) {
  if (!fields.is_object()) return "the document has no fields";
  if (nesting::IsJsonTooDeep(fields))
    return "it nests deeper than " + std::to_string(nesting::MaximumDepth) + " levels";
  if (std::string refusal = StoredRefusal(fields); !refusal.empty()) return refusal;
  // This device writes the header back as it read it, defaults filled in (a missing scenario as
  // None); the other device checks what it wrote, so the same check runs on that here.
  auto header = GameHeader::FromJSON(HeaderFields(fields).dump(-1, ' ', false, Json::error_handler_t::replace));
  Json written = Json::parse(header->REST_PATCH_FullPayLoad(true), nullptr, false);
  if (!written.is_object() || !written.contains("fields")) return "its header cannot be written back";
  if (std::string refusal = StoredRefusal(written["fields"]); !refusal.empty())
    return "once written back by this device, " + refusal;
  return "";
}

std::string OnlineGame::REST_PATCH_FullQueryParameters() {
  return Mask({"zdata", "tempMessages"}) + "&" + GameHeader::REST_PATCH_FullQueryParameters();
}

std::string OnlineGame::REST_PATCH_FullPayLoad(bool withHeaders) const {
  Fields fields = header ? BareFields(header->REST_PATCH_FullPayLoad(true)) : Fields::object();
  fields["zdata"] = {{"stringValue", data}};
  // The player to move took the messages into the journal when the game was opened; they travel
  // inside the saved game from now on.
  fields["tempMessages"] = {{"stringValue", ""}};
  return Payload(fields, withHeaders);
}

std::string OnlineGame::REST_PATCH_TempMessagesQueryParameters() { return Mask({"tempMessages"}); }

std::string OnlineGame::REST_PATCH_TempMessagesPayLoad(bool withHeaders) const {
  return Payload(Fields{{"tempMessages", {{"stringValue", tempMessages}}}}, withHeaders);
}

std::string OnlineGame::REST_PATCH_EmailMessageIdQueryParameters() { return Mask({"emailMessageId"}); }

std::string OnlineGame::REST_PATCH_EmailMessageIdPayLoad(bool withHeaders) const {
  return Payload(Fields{{"emailMessageId", {{"stringValue", emailMessageId}}}}, withHeaders);
}
