// The users document of a User: its field payload, its update mask and its reader.
#include <charconv>

#include "online/CloudUtil.h"
#include "state/Player.h"

namespace {
constexpr const char* UserFields[] = {"email", "name", "occurence"};

// The text of a Firestore value object: its first member, when that is a text.
std::optional<std::string> ValueText(const nlohmann::json& fields, const char* name) {
  auto field = fields.find(name);
  if (field == fields.end() || !field->is_object() || field->empty()) return std::nullopt;
  const nlohmann::json& value = field->begin().value();
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_integer()) return std::to_string(value.get<long long>());
  return std::nullopt;
}
}  // namespace

nlohmann::json User::REST_Fields() const {
  return nlohmann::json{{"email", {{"stringValue", email}}},
                        {"name", {{"stringValue", name}}},
                        {"occurence", {{"integerValue", std::to_string(occurence)}}}};
}

std::string User::REST_PostPayLoad(bool withHeaders) const {
  std::string text = CloudUtil::REST_JSON_Payload(REST_Fields(), withHeaders)
                         .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  // Without headers the members stand bare, ready to be placed among another payload's members.
  if (!withHeaders && text.size() >= 2) text = text.substr(1, text.size() - 2);
  return text;
}

std::string User::REST_PATCH_FullQueryParameters() {
  std::string mask;
  for (const char* field : UserFields) mask += std::string(mask.empty() ? "" : "&") + "updateMask.fieldPaths=" + field;
  return mask;
}

std::shared_ptr<User> User::FromJSON(const nlohmann::json& fields) {
  auto user = std::make_shared<User>();
  if (!fields.is_object()) return user;
  if (auto text = ValueText(fields, "email")) user->email = *text;
  if (auto text = ValueText(fields, "name")) user->name = *text;
  if (auto text = ValueText(fields, "occurence")) {
    std::erase(*text, '"');
    int number = 0;
    auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), number);
    user->occurence = error == std::errc() && end == text->data() + text->size() ? number : 0;
  }
  return user;
}
