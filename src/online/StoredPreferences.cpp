// The remembered marks of the interface, one XML file in the game folder.
#include "online/StoredPreferences.h"

#include <pugixml.hpp>
#include <utility>
#include <vector>

#include "infra/LogUtil.h"
#include "infra/PathUtil.h"
#include "infra/XmlText.h"

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

Entries Read() {
  Entries entries;
  auto text = PathUtil::ReadFile(StoredPreferences::Path());
  if (!text) return entries;
  if (text->size() > StoredPreferences::MaximumFileSize) {
    LogUtil::LogMessage("StoredPreferences: file too large, read as empty", engine::LogType::Warning);
    return entries;
  }
  pugi::xml_document document;
  if (!document.load_buffer(text->data(), text->size(), pugi::parse_default)) {
    LogUtil::LogMessage("StoredPreferences: file unreadable, read as empty", engine::LogType::Warning);
    return entries;
  }
  for (pugi::xml_node entry : document.child("Preferences").children("Preference")) {
    if (entries.size() == StoredPreferences::MaximumEntries) break;
    std::string key = entry.attribute("key").value();
    std::string value = entry.attribute("value").value();
    if (key.empty() || value.size() > StoredPreferences::MaximumValueLength) continue;
    entries.emplace_back(std::move(key), std::move(value));
  }
  return entries;
}

}  // namespace

std::string StoredPreferences::Path() { return PathUtil::Combine(PathUtil::GameFolder(), FileName); }

std::optional<std::string> StoredPreferences::GetString(const std::string& key) {
  for (auto& [name, value] : Read())
    if (name == key) return value;
  return std::nullopt;
}

bool StoredPreferences::SetString(const std::string& key, const std::string& value) {
  if (key.empty() || value.size() > MaximumValueLength) return false;
  Entries entries = Read();
  bool replaced = false;
  for (auto& [name, old] : entries)
    if (name == key) old = value, replaced = true;
  if (!replaced) {
    if (entries.size() == MaximumEntries) entries.erase(entries.begin());
    entries.emplace_back(key, value);
  }
  std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Preferences>\n";
  for (const auto& [name, stored] : entries)
    text += "  <Preference key=\"" + XmlEscape(name) + "\" value=\"" + XmlEscape(stored) + "\" />\n";
  text += "</Preferences>\n";
  PathUtil::CreateDir(PathUtil::GameFolder());
  if (PathUtil::WriteFileAtomically(Path(), text)) return true;
  LogUtil::LogMessage("StoredPreferences: cannot write " + std::string(FileName), engine::LogType::Warning);
  return false;
}
