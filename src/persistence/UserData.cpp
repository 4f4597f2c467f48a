// The user settings file: its defaults, reading, writing, and the UD facade.
#include "persistence/UserData.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <set>
#include <system_error>

#include "engine/WindowMode.h"
#include "infra/ApplicationChannels.h"
#include "infra/Enum.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "infra/NumberText.h"
#include "infra/PathUtil.h"
#include "infra/SeparatedText.h"
#include "infra/XmlText.h"
#include "persistence/CredentialStore.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"

namespace {

// Keeps the user's settings in memory and in one XML file, and gives the rest of the program
// access to them through UD. The first UD::shared() creates the single instance, sets the
// defaults, loads the file over them and announces language, resolution and volumes. Most setters
// change a field and write the whole file again, and those with listeners send their event last,
// so that a listener finds the new value. Values from the file are checked on the way in; a
// repaired value or a damaged file leads to an immediate rewrite. The refresh token and the e-mail
// key live in the CredentialStore and are not written here.
constexpr const char* ListSeparator = " -- ";
constexpr const char* KeySeparator = " ; ";
constexpr int DefaultWidth = 1920;
constexpr int DefaultHeight = 1080;

// A static inside a function is built on first use, so the instance is ready even when another
// static object asks for it during start-up.
std::shared_ptr<UserData>& SharedInstance() {
  static std::shared_ptr<UserData> instance;
  return instance;
}

UserData::ForTests::Writer& TestWriter() {
  static UserData::ForTests::Writer writer;
  return writer;
}

using xml_attribute::Flag;
using xml_attribute::Present;
using xml_attribute::Text;

std::optional<int> WholeNumber(std::string_view text) { return number_text::ParseInt(text); }

// Written with a point whatever the locale; a decimal comma of a hand-edited file reads as well.
std::optional<float> DecimalNumber(std::string_view text) {
  std::string number(enum_detail::Trim(text));
  // A text of 0,5 becomes 0.5, while 1,000.5 becomes 1.000.5 and is refused below, because the
  // parser stops at the second point.
  std::replace(number.begin(), number.end(), ',', '.');
  std::string_view view = number;
  // std::from_chars takes a minus sign but no plus sign, so a leading plus is skipped by hand.
  if (!view.empty() && view.front() == '+') view.remove_prefix(1);
  float value = 0;
  auto [end, ec] = std::from_chars(view.data(), view.data() + view.size(), value);
  // The whole text must be used up: 0.5x is no number rather than 0.5.
  if (view.empty() || ec != std::errc() || end != view.data() + view.size()) return std::nullopt;
  return value;
}

std::string WriteDecimal(float value) {
  char buffer[32];
  // std::to_chars ignores the locale and writes the shortest text that reads back as the same
  // float, so a volume survives saving and loading unchanged.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : "0";
}

float Volume(const pugi::xml_node& element, const char* name) {
  float value = DecimalNumber(Text(element, name)).value_or(0.0f);
  // Written as a negated comparison because NaN, which std::from_chars accepts as text, fails
  // every comparison and would slip past a test for less than zero.
  if (!(value >= 0.0f)) return 0.0f;  // also NaN
  return std::min(value, 1.0f);
}

std::vector<std::string> SplitList(const std::string& text, std::size_t limit, const char* what) {
  std::vector<std::string> entries;
  for (auto& piece : separated_text::Split(text, ListSeparator)) {
    // JoinList ends its text with a separator; the empty piece this leaves is skipped here and
    // does not count towards the limit.
    if (piece.empty()) continue;
    // Tested before adding, so the cut is logged when a further entry really exists; a list of
    // exactly the limit passes without a log line.
    if (entries.size() == limit) {
      LogUtil::LogMessage("User Data: " + std::string(what) + " cut to " + std::to_string(limit) + " entries");
      break;
    }
    entries.push_back(piece);
  }
  return entries;
}

// The entries a and b give "a -- b -- ". The entries are escaped here, so ToXML passes the result
// to the attribute as it is; escaping it again would corrupt it.
std::string JoinList(const std::vector<std::string>& entries) {
  std::string text;
  for (const auto& entry : entries)
    if (!entry.empty()) text += XmlEscapeWithApostrophe(entry) + ListSeparator;
  return text;
}

SaveFileResult WriteToDisk(const std::string& path, const std::string& text) {
  switch (PathUtil::WriteFileSafely(path, text)) {
    case PathUtil::WriteResult::Written:
      return SaveFileResult::Written;
    case PathUtil::WriteResult::AccessDenied:
      return SaveFileResult::AccessDenied;
    case PathUtil::WriteResult::Failed:
      break;
  }
  return SaveFileResult::Failed;
}

// The number n of a copy "<file>.<n>.bad" of the settings file; none for any other name.
std::optional<int> DamagedCopyNumber(const std::string& name, const std::string& file) {
  const std::string start = file + ".";
  constexpr std::string_view end = ".bad";
  // At least one character must stand between the two ends. For settings.xml, the name
  // settings.xml.3.bad yields 3, while settings.xml.bad is too short and is refused before the
  // digits are cut out.
  if (name.size() <= start.size() + end.size() || name.compare(0, start.size(), start) != 0 ||
      name.compare(name.size() - end.size(), end.size(), end) != 0)
    return std::nullopt;
  std::string_view digits = std::string_view(name).substr(start.size(), name.size() - start.size() - end.size());
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  return number_text::ParseInt(digits);
}

// What the player set is kept aside rather than overwritten by the defaults: each damaged file as
// a copy of its own, numbered on from the copies already kept, the latest few of them.
void KeepDamagedFile(const std::string& path) {
  namespace fs = std::filesystem;
  fs::path settings(path);
  const std::string file = settings.filename().string();
  std::vector<std::pair<int, fs::path>> copies;
  std::error_code ec;
  for (fs::directory_iterator it(settings.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code statusEc;
    // The status of the entry itself is asked, not that of a link's target, so symbolic links and
    // folders are never counted as copies or deleted.
    if (!fs::is_regular_file(it->symlink_status(statusEc))) continue;
    if (auto n = DamagedCopyNumber(it->path().filename().string(), file)) copies.emplace_back(*n, it->path());
  }
  // The pairs sort by number first, so copy 10 comes after copy 9, which sorting by file name
  // would not give.
  std::sort(copies.begin(), copies.end());
  int next = copies.empty() ? 1 : copies.back().first + 1;
  fs::path kept = settings.parent_path() / (file + "." + std::to_string(next) + ".bad");
  fs::rename(settings, kept, ec);
  if (ec) {
    LogUtil::LogMessage("User Data: cannot keep the damaged settings file as " + kept.string() + ": " + ec.message());
    return;
  }
  LogUtil::LogMessage("User Data: the damaged settings file is kept as " + kept.string());
  copies.emplace_back(next, kept);
  // The copies with the lowest numbers go first. An entry leaves the list even when its file could
  // not be removed, so the loop ends in any case.
  while (copies.size() > UserData::MaximumDamagedCopies) {
    fs::remove(copies.front().second, ec);
    copies.erase(copies.begin());
  }
}

// A damaged file may hold any number of players; beyond the bound they are dropped with one log
// line per map.
template <class Map>
void AddCapped(Map& players, const char* what, bool& cutLogged, const std::string& key,
               std::shared_ptr<Player> player) {
  // The flag belongs to the caller and lasts for one reading, which keeps a file with thousands of
  // surplus players from filling the log.
  if (players.size() < UserData::MaximumPlayersPerMap) {
    players.emplace(key, std::move(player));
    return;
  }
  if (cutLogged) return;
  cutLogged = true;
  LogUtil::LogMessage("User Data: " + std::string(what) + " cut to " + std::to_string(UserData::MaximumPlayersPerMap));
}

}  // namespace

void UserData::ForTests::SetWriter(Writer writer) { TestWriter() = std::move(writer); }

// Puts the defaults in place and then loads the file over them. The defaults have to be complete
// before Load, because a missing file is created from them and a damaged one is replaced by them.
void UserData::InitUserData() {
  LogUtil::LogMessage("Init user data");
  playersByEmail.clear();
  playersByCloudID.clear();
  lastGameID_1P = -1;
  achievements.clear();
  // ToXML dereferences the user without a test, so one must exist before the first Save.
  user = std::make_shared<User>();
  onlineGameIDs.clear();
  newOnlineGameIDs.clear();
  soundsVolume = musicVolume = 0.5f;
  fullScreen = true;
  screenRefreshRate = 0;
  toolTips = true;
  noHandFont = mapEffects = false;
  rangeSimulator = true;
  language = "EN";
  screenWidth = DefaultWidth;
  screenHeight = DefaultHeight;
  email.clear();
  for (const auto& [name, field] : Addresses()) (this->*field).clear();
  for (const auto& [name, field] : CloudSettings()) (this->*field).clear();
  for (const auto& [name, field] : FeedSettings()) (this->*field).clear();
  stickyOptions.clear();
  stickyOrder_.clear();
  navalInterception_MaxAttempts = 1;
  Load();
}

void UserData::Load() {
  // Set before anything else: code that calls UD::shared() during the load, for example a listener
  // of the events below, then gets this instance instead of starting InitUserData again.
  hasBeenLoaded = true;
  std::string path = FileManager::PathForUserData();
  PathUtil::CreateDir(PathUtil::GameFolder());
  bool rewrite = false;
  if (!PathUtil::FileExists(path)) {
    // A first start writes the defaults and goes on to read them back from the new file. When
    // access is denied there is nothing to read, and the method ends without sending the settings.
    if (Save() == SaveFileResult::AccessDenied) return;
  }
  std::error_code ec;
  auto size = std::filesystem::file_size(path, ec);
  std::optional<std::string> text;
  bool bad = false;
  // A file that cannot be read is not counted as bad: it is neither moved aside nor rewritten, so
  // what it holds survives a passing failure. The values set by InitUserData stay in force.
  if (ec) {
    LogUtil::LogException(std::runtime_error("User Data: cannot read " + path + ": " + ec.message()));
  } else if (size > MaximumFileSize) {
    LogUtil::LogMessage("User Data: the settings file is over " + std::to_string(MaximumFileSize) + " bytes, not read");
    bad = true;
  } else {
    text = PathUtil::ReadFile(path);
    if (!text) LogUtil::LogException(std::runtime_error("User Data: cannot read " + path));
  }
  if (text) {
    // The size has been checked by now, so the text handed to the XML parser is bounded.
    pugi::xml_document document;
    auto parsed = document.load_buffer(text->data(), text->size());
    if (!parsed) {
      LogUtil::LogMessage(std::string("User Data: the settings file is not XML: ") + parsed.description());
      bad = true;
    } else if (std::string_view(document.document_element().name()) != "UserData") {
      LogUtil::LogMessage(std::string("User Data: the settings file's root is ") + document.document_element().name());
      bad = true;
    } else {
      LoadXML(document.document_element());
      // Older files may hold the two credentials as attributes. LoadXML has just moved them into
      // the store and ToXML does not write them, so saving again is what removes them from the
      // file.
      rewrite = !Text(document.document_element(), "refreshToken").empty() ||
                !Text(document.document_element(), "emailAPIKey").empty() || repaired_;
    }
  }
  if (bad) {
    KeepDamagedFile(path);
    rewrite = true;
  }
  // The token of an older file leaves the file at once.
  if (rewrite) Save();
  // Sent after the file has been read and, where needed, rewritten, so listeners see the final
  // values and not the defaults that were there before.
  SendLanguage();
  SendResolution();
  SendMusicVolume();
  SendSoundsVolume();
}

SaveFileResult UserData::Save() {
  std::string path = FileManager::PathForUserData();
  std::string text = ToXML();
  // A test may put its own writer in place of the disk; its result is handled below like a real
  // one, so that failures can be tried out.
  SaveFileResult result = TestWriter() ? TestWriter()(path, text) : WriteToDisk(path, text);
  if (result == SaveFileResult::AccessDenied) {
    LogUtil::LogMessage("User Data Load UnauthorizedAccessException", engine::LogType::Error);
    if (onReadWriteError) onReadWriteError();
  } else if (result == SaveFileResult::Failed) {
    LogUtil::LogMessage("User Data Save failure");
    LogUtil::LogException(std::runtime_error("Could not write " + path));
  }
  return result;
}

// Builds the text of the whole file; ParseUserData, ParseUser and ParsePlayer read the same names
// back. Text that may hold special characters has to be escaped before it reaches the attribute
// helper, which inserts its value unchanged.
std::string UserData::ToXML() const {
  std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<UserData ";
  auto attribute = [&s](const char* name, const std::string& value) {
    s += name;
    s += "=\"" + value + "\" ";
  };
  attribute("language", XmlEscapeWithApostrophe(language));
  attribute("screenWidth", std::to_string(screenWidth));
  attribute("screenHeight", std::to_string(screenHeight));
  attribute("screenrefreshRate", std::to_string(screenRefreshRate));
  // A flag that is off is expressed by leaving its attribute out, so no file contains a NO.
  if (fullScreen) attribute("fullScreen", "YES");
  if (toolTips) attribute("toolTips", "YES");
  if (mapEffects) attribute("mapEffects", "YES"), s += "\n";
  if (noHandFont) attribute("noHandFont", "YES"), s += "\n";
  attribute("rangeSimulator", "YES");
  if (localAttrition) attribute("localAttrition", "YES"), s += "\n";
  if (autoLosses) attribute("autoLosses", "YES"), s += "\n";
  s += "\n";
  attribute("email", XmlEscapeWithApostrophe(email));
  attribute("userName", XmlEscapeWithApostrophe(userName));
  attribute("soundsVolume", WriteDecimal(soundsVolume));
  attribute("musicVolume", WriteDecimal(musicVolume));
  s += "\n";
  attribute("lastGameID_1P", std::to_string(lastGameID_1P));
  attribute("lastGameID_2P", XmlEscapeWithApostrophe(lastGameID_2P.value_or("")));
  if (!achievements.empty()) s += "\n", attribute("Achievements", JoinList(achievements));
  if (!stickyOptions.empty()) {
    std::string options;
    // Walks the remembered order of titles rather than the map. Two titles give "A ; X,Y -- B ;
    // Z", where A and B stand for titles and the others for options; ReadOptions takes this apart
    // again.
    for (ScenarioTitle title : stickyOrder_) {
      auto found = stickyOptions.find(title);
      if (found == stickyOptions.end()) continue;
      if (!options.empty()) options += ListSeparator;
      options += EnumName(title) + KeySeparator;
      for (std::size_t i = 0; i < found->second.size(); ++i) options += (i ? "," : "") + EnumName(found->second[i]);
    }
    s += "\n", attribute("options", options);
  }
  if (!newOnlineGameIDs.empty()) s += "\n", attribute("newOnlineGames", JoinList(newOnlineGameIDs));
  if (!onlineGameIDs.empty()) s += "\n", attribute("onlineGames", JoinList(onlineGameIDs));
  for (const auto& [name, field] : Addresses())
    if (!(this->*field).empty()) s += "\n", attribute(name, XmlEscapeWithApostrophe(this->*field));
  for (const auto& [name, field] : CloudSettings())
    if (!(this->*field).empty()) s += "\n", attribute(name, XmlEscapeWithApostrophe(this->*field));
  for (const auto& [name, field] : FeedSettings())
    if (!(this->*field).empty()) s += "\n", attribute(name, XmlEscapeWithApostrophe(this->*field));
  s += " >\n";
  s += UserToXML(*user) + "\n";
  // The keys of the maps are not written. On reading, ParsePlayer works them out again from the
  // player's cloud id or e-mail address.
  for (const auto& [key, player] : playersByEmail) s += PlayerToXML(*player);
  for (const auto& [key, player] : playersByCloudID) s += PlayerToXML(*player);
  s += "</UserData>";
  return s;
}

void UserData::LoadXML(const pugi::xml_node& element) {
  // Cleared for each reading, since Load looks at it afterwards to decide whether the file has to
  // be written again.
  repaired_ = false;
  LogUtil::LogMessage(std::string("parse UserData document.name ") + element.name());
  Parse(element);
}

bool UserData::Parse(const pugi::xml_node& element) {
  if (std::string_view(element.name()) != "UserData") return false;
  ParseUserData(element);
  PlayerCuts cuts;
  // An element is offered as the user first and then as a player; one that is neither is passed
  // over. If several User elements occur, the last one stays.
  for (auto child : element.children()) {
    if (ParseUser(child)) continue;
    ParsePlayer(child, cuts);
  }
  return true;
}

void UserData::ParseUserData(const pugi::xml_node& element) {
  // A value the file holds but the game cannot take reads as its default, and the file is written
  // again at once with what was read, so that the damage does not linger.
  auto repair = [this](const std::string& what) {
    LogUtil::LogMessage("User Data: " + what);
    repaired_ = true;
  };
  if (auto text = Text(element, "language"); !text.empty()) {
    if (text == "EN" || LocalizeManager::IsLanguageCodeAvailable(text))
      language = text;
    else
      language = "EN", repair("language \"" + text + "\" is none of the translations; read as EN");
  }
  auto width = WholeNumber(Text(element, "screenWidth"));
  auto height = WholeNumber(Text(element, "screenHeight"));
  auto fits = [](std::optional<int> size) { return size && *size > 0 && *size <= MaximumScreenSize; };
  // Width and height stand or fall together: 2560 by -5 gives the full default size, not 2560 by
  // 1080.
  if (fits(width) && fits(height)) {
    screenWidth = *width;
    screenHeight = *height;
  } else {
    std::string what = "screen size \"" + Text(element, "screenWidth") + "\" by \"" + Text(element, "screenHeight") +
                       "\" read as 1920 by 1080";
    // A file that lacks both values gets the defaults with a log line but is not marked as
    // repaired, since there is no damaged value to replace.
    if (Present(element, "screenWidth") || Present(element, "screenHeight"))
      repair(what);
    else
      LogUtil::LogMessage("User Data: " + what);
    screenWidth = DefaultWidth;
    screenHeight = DefaultHeight;
  }
  auto rate = WholeNumber(Text(element, "screenrefreshRate"));
  screenRefreshRate = rate && *rate >= 0 && *rate <= MaximumRefreshRate ? *rate : 0;
  // An unreadable rate counts as -1 in this comparison and so differs from the 0 put in its place.
  // A stored 0 equals the result and needs no repair; -5 was replaced by 0 and does.
  if (Present(element, "screenrefreshRate") && screenRefreshRate != rate.value_or(-1))
    repair("screenrefreshRate \"" + Text(element, "screenrefreshRate") + "\" read as 0");
  fullScreen = Flag(element, "fullScreen");
  toolTips = Flag(element, "toolTips");
  mapEffects = Flag(element, "mapEffects");
  noHandFont = Flag(element, "noHandFont");
  rangeSimulator = true;
  localAttrition = Flag(element, "localAttrition");
  autoLosses = Flag(element, "autoLosses");
  if (auto text = Text(element, "email"); !text.empty()) email = text;
  if (auto text = Text(element, "userName"); !text.empty()) userName = text;
  for (auto [name, volume] : {std::pair{"soundsVolume", &soundsVolume}, std::pair{"musicVolume", &musicVolume}}) {
    *volume = Volume(element, name);
    auto written = DecimalNumber(Text(element, name));
    // Compares the number as written with the one kept. 1.5 is kept as 1 and repaired; 0,5 equals
    // 0.5 and stays. NaN differs from everything, itself included, so it is repaired too.
    if (Present(element, name) && !(written && *written == *volume))
      repair(std::string(name) + " \"" + Text(element, name) + "\" read as " + WriteDecimal(*volume));
  }
  if (auto text = Text(element, "lastGameID_1P"); !text.empty()) {
    // A save slot, or none.
    auto slot = WholeNumber(text);
    if (slot && (*slot == -1 || (*slot >= 1 && *slot <= FileManager::MaxNumberOfSavedSoloGame)))
      lastGameID_1P = *slot;
    else
      lastGameID_1P = -1, repair("lastGameID_1P \"" + text + "\" is no save slot; read as -1");
  }
  if (auto text = Text(element, "lastGameID_2P"); !text.empty()) lastGameID_2P = text;
  // Files written before kept the token here; it moves into the store.
  if (auto text = Text(element, "refreshToken"); !text.empty()) CredentialStore::Current().SetRefreshToken(text);
  if (auto text = Text(element, "emailAPIKey"); !text.empty()) CredentialStore::Current().SetEmailAPIKey(text);
  if (auto text = Text(element, "Achievements"); !text.empty())
    achievements = SplitList(text, MaximumAchievements, "achievements");
  if (auto text = Text(element, "options"); !text.empty()) ReadOptions(text);
  if (auto text = Text(element, "newOnlineGames"); !text.empty())
    newOnlineGameIDs = SplitList(text, MaximumIdsPerList, "new online games");
  if (auto text = Text(element, "onlineGames"); !text.empty())
    onlineGameIDs = SplitList(text, MaximumIdsPerList, "online games");
  // Unlike the texts above, these are taken over even when empty, so the file decides and no
  // earlier value remains.
  for (const auto& [name, field] : Addresses()) this->*field = Text(element, name);
  for (const auto& [name, field] : CloudSettings()) this->*field = Text(element, name);
  for (const auto& [name, field] : FeedSettings()) this->*field = Text(element, name);
}

// Pairs an attribute name with the field that holds it. InitUserData, ToXML and ParseUserData loop
// over the table, so an entry added here is reset, written and read without further code. The
// names are part of the file format: after renaming one, a value in an existing file is no longer
// found.
const std::vector<std::pair<const char*, std::string UserData::*>>& UserData::Addresses() {
  static const std::vector<std::pair<const char*, std::string UserData::*>> addresses = {
      {"supportEmail", &UserData::supportEmail},
      {"forumAddress", &UserData::forumAddress},
      {"communityAddress", &UserData::communityAddress},
      {"donationAddress", &UserData::donationAddress},
      {"surveyAddress", &UserData::surveyAddress},
      {"mailingListAddress", &UserData::mailingListAddress},
      {"facebookAddress", &UserData::facebookAddress},
      {"twitterAddress", &UserData::twitterAddress},
      {"betaAddress", &UserData::betaAddress},
      {"feedbackUploadAddress", &UserData::feedbackUploadAddress},
      {"rulesManualAddress", &UserData::rulesManualAddress}};
  return addresses;
}

const std::vector<std::pair<const char*, std::string UserData::*>>& UserData::FeedSettings() {
  static const std::vector<std::pair<const char*, std::string UserData::*>> settings = {
      {"newsFeedEndpoint", &UserData::newsFeedEndpoint}, {"newsFeedApps", &UserData::newsFeedApps}};
  return settings;
}

const std::vector<std::pair<const char*, std::string UserData::*>>& UserData::CloudSettings() {
  static const std::vector<std::pair<const char*, std::string UserData::*>> settings = {
      {"cloudStoreEndpoint", &UserData::cloudStoreEndpoint},
      {"cloudSignInEndpoint", &UserData::cloudSignInEndpoint},
      {"cloudTokenEndpoint", &UserData::cloudTokenEndpoint},
      {"cloudEmailEndpoint", &UserData::cloudEmailEndpoint},
      {"cloudProjectId", &UserData::cloudProjectId},
      {"cloudWebAPIKey", &UserData::cloudWebAPIKey},
      {"cloudDatabaseURL", &UserData::cloudDatabaseURL},
      {"betaCloudProjectId", &UserData::betaCloudProjectId},
      {"betaCloudWebAPIKey", &UserData::betaCloudWebAPIKey},
      {"betaCloudDatabaseURL", &UserData::betaCloudDatabaseURL},
      {"emailSender", &UserData::emailSender},
      {"emailSenderName", &UserData::emailSenderName}};
  return settings;
}

void UserData::ReadOptions(const std::string& text) {
  for (const auto& piece : separated_text::Split(text, ListSeparator)) {
    auto parts = separated_text::Split(piece, KeySeparator);
    // A piece without the inner separator has no option list and is skipped.
    if (parts.size() < 2) continue;
    ScenarioTitle title = ParseEnum<ScenarioTitle>(parts[0], ScenarioTitle::None);
    for (const auto& name : separated_text::Split(parts[1], ",")) {
      auto option = Option::BuildOptionFromName(std::string_view(name));
      if (!option) continue;
      // The option's own scope decides where it goes, not the title it was listed under: a
      // scenario option stays with its title, and any other goes under None, which stands for all
      // scenarios.
      ScenarioTitle key = option->scope == OptionScope::Scenario ? title : ScenarioTitle::None;
      KeepTitleOrder(key);
      // Options are appended to what is already there, so reading relies on InitUserData having
      // emptied the map.
      stickyOptions[key].push_back(option->name);
    }
  }
}

void UserData::KeepTitleOrder(ScenarioTitle title) {
  // Keeps a title at the place where it was first seen, so ToXML writes the titles in a stable
  // order from one save to the next.
  if (std::find(stickyOrder_.begin(), stickyOrder_.end(), title) == stickyOrder_.end()) stickyOrder_.push_back(title);
}

bool UserData::ParseUser(const pugi::xml_node& element) {
  UserXMLParser parser;
  if (!parser.Parse(element)) return false;
  user = parser.user;
  return true;
}

bool UserData::ParsePlayer(const pugi::xml_node& element, PlayerCuts& cuts) {
  PlayerXMLParser parser;
  if (!parser.Parse(element)) return false;
  // Reading adds without rewriting the file each time.
  auto player = parser.player;
  if (auto id = player->cloudID()) {
    // The first player with a given id wins and later duplicates are dropped. A player with an id
    // never goes into the e-mail map, and one with neither id nor address is recognised but not
    // kept.
    if (!playersByCloudID.contains(*id))
      AddCapped(playersByCloudID, "players by cloud id", cuts.byCloudID, *id, player);
  } else if (!player->user->email.empty() && !playersByEmail.contains(player->user->email)) {
    AddCapped(playersByEmail, "players by e-mail", cuts.byEmail, player->user->email, player);
  }
  return true;
}

void UserData::SetEmail(const std::string& value) {
  email = value;
  Save();
}

void UserData::SetUserName(const std::string& value) {
  userName = value;
  Save();
}

void UserData::SetLanguage(const std::string& code) {
  LogUtil::LogMessage("User Data - SetLanguage=" + code);
  language = code;
  Save();
  SendLanguage();
}

void UserData::SetResolution(int width, int height, bool full, int refreshRate) {
  // A size of zero or less is replaced on its own here, unlike in ParseUserData, where one bad
  // value resets both.
  screenWidth = width > 0 ? width : DefaultWidth;
  screenHeight = height > 0 ? height : DefaultHeight;
  fullScreen = full;
  screenRefreshRate = std::max(0, refreshRate);
  Save();
  SendResolution();
}

void UserData::SetFullScreen(bool state) {
  // The refresh rate belongs to the mode being left, so changing the window mode sets it back to
  // 0.
  screenRefreshRate = 0;
  fullScreen = state;
  Save();
  SendResolution();
}

void UserData::SetSoundsVolume(float value) {
  // The comparison is false for NaN, which therefore becomes 0 like a negative volume; 1.4 becomes
  // 1.
  soundsVolume = value >= 0.0f ? std::min(value, 1.0f) : 0.0f;
  Save();
  SendSoundsVolume();
}

void UserData::SetMusicVolume(float value) {
  musicVolume = value >= 0.0f ? std::min(value, 1.0f) : 0.0f;
  Save();
  SendMusicVolume();
}

void UserData::SetNoHandFont(bool state) {
  noHandFont = state;
  Save();
  GE::GetOrCreate<OptionGameEvent>()->SetNoHandFont();
}

void UserData::SetMapEffects(bool state) {
  mapEffects = state;
  Save();
  GE::GetOrCreate<OptionGameEvent>()->SetMapEffects();
}

void UserData::SetRange(bool state) {
  rangeSimulator = state;
  Save();
}

void UserData::SetLocalAttrition(bool state) {
  localAttrition = state;
  Save();
}

void UserData::SetAutoLosses(bool state) {
  autoLosses = state;
  Save();
}

void UserData::SendLanguage() {
  LogUtil::LogMessage("User Data - sendLanguage=" + language);
  L::SetLocaleFromLanguage(language);
  GE::GetOrCreate<OptionGameEvent>()->SetNewLanguage();
}

void UserData::SendResolution() {
  engine::WindowModes::SetTargetFrameRate(FramesPerSecond);
  // This build runs in a desktop window, which takes the mode; phones and tablets keep their screen.
  engine::WindowModes::Request({screenWidth, screenHeight, fullScreen, screenRefreshRate});
  GE::GetOrCreate<OptionGameEvent>()->ApplyResolution();
}

void UserData::SendSoundsVolume() { GE::GetOrCreate<OptionGameEvent>()->SetSoundsVolume(); }

void UserData::SendMusicVolume() { GE::GetOrCreate<OptionGameEvent>()->SetMusicVolume(); }

std::optional<std::string> UserData::RefreshToken() const { return CredentialStore::Current().RefreshToken(); }

void UserData::SetRefreshToken(std::optional<std::string> token) {
  CredentialStore::Current().SetRefreshToken(std::move(token));
  Save();
}

std::string UserData::EmailAPIKey() const { return CredentialStore::Current().EmailAPIKey().value_or(""); }

void UserData::SetEmailAPIKey(const std::string& key) {
  // An empty key is passed on as no key at all. The settings file does not hold it, so there is
  // nothing to save.
  CredentialStore::Current().SetEmailAPIKey(key.empty() ? std::nullopt : std::optional<std::string>(key));
}

// The last game is either a solo slot or an online game, so setting one clears the other. Neither
// this method nor SetLastGame2P writes the file; the change reaches it with the next Save.
void UserData::SetLastGameSolo(int slot) {
  lastGameID_1P = slot;
  lastGameID_2P.reset();
}

void UserData::SetLastGame2P(const std::string& gameName) {
  lastGameID_2P = gameName;
  lastGameID_1P = -1;
}

// Adds a player who is not known yet and never replaces one; UpdatePlayer does the opposite. The
// file is written when something was added, and a player without id and address is ignored.
void UserData::AddPlayer(std::shared_ptr<Player> player) {
  if (!player || !player->user) return;
  if (auto id = player->cloudID()) {
    if (playersByCloudID.contains(*id)) return;
    playersByCloudID.emplace(*id, std::move(player));
    Save();
    return;
  }
  const std::string& mail = player->user->email;
  if (mail.empty() || playersByEmail.contains(mail)) return;
  playersByEmail.emplace(mail, std::move(player));
  Save();
}

std::shared_ptr<Player> UserData::GetPlayer(const std::optional<std::string>& key) const {
  if (!key) return nullptr;
  // One key serves both maps, and the cloud id is tried before the e-mail address.
  if (auto found = playersByCloudID.find(*key); found != playersByCloudID.end()) return found->second;
  if (auto found = playersByEmail.find(*key); found != playersByEmail.end()) return found->second;
  return nullptr;
}

void UserData::UpdatePlayer(std::shared_ptr<Player> player) {
  if (!player || !player->user) return;
  // A cloud id that GetPlayer knows takes precedence over the address. A player found under
  // neither is not added, and nothing is saved.
  if (auto id = player->cloudID(); id && GetPlayer(id)) {
    playersByCloudID[*id] = std::move(player);
    Save();
  } else if (auto mail = player->email(); mail && GetPlayer(mail)) {
    playersByEmail[*mail] = std::move(player);
    Save();
  }
}

void UserData::DeletePlayer(const std::string& mail) {
  // Looks among the players kept by e-mail address; those kept by cloud id are not touched.
  if (playersByEmail.erase(mail) > 0) Save();
}

bool UserData::LimitOfOnlineGamesReached() const {
  // An id in both lists is one game.
  std::set<std::string> ids(onlineGameIDs.begin(), onlineGameIDs.end());
  ids.insert(newOnlineGameIDs.begin(), newOnlineGameIDs.end());
  // The limit is the number of games allowed: the game beyond it reaches it.
  return ids.size() > std::size_t(maximumNumberOfOnlineGamePerPlayer);
}

void UserData::CreateOnlineGame(const std::string& gameID) {
  if (std::find(newOnlineGameIDs.begin(), newOnlineGameIDs.end(), gameID) != newOnlineGameIDs.end()) return;
  newOnlineGameIDs.push_back(gameID);
  Save();
}

void UserData::PlayOnlineGame(const std::string& gameID) {
  if (std::find(onlineGameIDs.begin(), onlineGameIDs.end(), gameID) != onlineGameIDs.end()) return;
  onlineGameIDs.push_back(gameID);
  Save();
}

void UserData::LeaveOnlineGame(const std::string& gameID) {
  // The game may stand in one list or in both, so it is removed from the two of them.
  std::erase(onlineGameIDs, gameID);
  std::erase(newOnlineGameIDs, gameID);
  Save();
}

void UserData::RecordOptionsPreferences(ScenarioTitle scenarioTitle, const std::vector<OptionType>& optionNames) {
  std::vector<OptionType> scenarioScope, gameScope;
  for (OptionType type : optionNames) {
    auto option = Option::BuildOptionFromName(type);
    // Modules keep their choice in their own settings.
    if (!option || option->isFeature()) continue;
    if (option->scope == OptionScope::Scenario) scenarioScope.push_back(type);
    if (option->scope == OptionScope::Game) gameScope.push_back(type);
  }
  KeepTitleOrder(scenarioTitle);
  // The lists are replaced, not merged, so an option that was switched off is forgotten. Game-wide
  // options go under None and therefore apply to the next game of any scenario.
  stickyOptions[scenarioTitle] = scenarioScope;
  KeepTitleOrder(ScenarioTitle::None);
  stickyOptions[ScenarioTitle::None] = gameScope;
  Save();
}

void UserData::RecordOptionsPreferences(const Scenario* scenario) {
  if (!scenario) return;
  std::vector<OptionType> types;
  for (const auto& [type, option] : hooks::Core(scenario)->options)
    if (option) types.push_back(type);
  RecordOptionsPreferences(hooks::Core(scenario)->title, types);
}

std::vector<OptionType> UserData::GetOptionsPreferences(ScenarioTitle title) const {
  std::vector<OptionType> types;
  for (ScenarioTitle key : {title, ScenarioTitle::None}) {
    // For the title None both passes have the same key; stopping before the second keeps its
    // options from appearing twice.
    if (key == ScenarioTitle::None && title == ScenarioTitle::None && !types.empty()) break;
    auto found = stickyOptions.find(key);
    if (found != stickyOptions.end()) types.insert(types.end(), found->second.begin(), found->second.end());
  }
  return types;
}

bool UserData::AchievementDone(const std::string& name) const {
  return std::find(achievements.begin(), achievements.end(), name) != achievements.end();
}

void UserData::AddAchievementAndSave(const std::string& name) {
  // A repeated achievement returns before the save and the event, so calling this again for the
  // same name costs no write.
  if (AchievementDone(name)) return;
  achievements.push_back(name);
  Save();
  GE::GetOrCreate<UserGameEvent>()->UpdateAchievement();
}

bool UserXMLParser::Parse(const pugi::xml_node& element) {
  if (std::string_view(element.name()) != "User") return false;
  user = std::make_shared<User>();
  user->email = Text(element, "email");
  user->name = Text(element, "name");
  // An empty id is left unset, so that a user without a cloud id is not taken for one whose id is
  // an empty text.
  if (auto id = Text(element, "cloudID"); !id.empty()) user->cloudID = id;
  user->occurence = xml_attribute::WholeNumber(element, "occurence");
  return true;
}

bool PlayerXMLParser::Parse(const pugi::xml_node& element) {
  if (std::string_view(element.name()) != "Player") return false;
  player = std::make_shared<Player>();
  player->side = xml_attribute::Enumeration(element, "side", SideType::None);
  player->archived = Flag(element, "archived");
  bool read = false;
  for (auto child : element.children()) {
    UserXMLParser parser;
    // When there are several User children, the last one is kept.
    if (parser.Parse(child)) player->user = parser.user, read = true;
  }
  // Without a User child, the name and address are taken from the attributes of the Player element
  // itself and put into the user that a new Player already has.
  if (!read) {
    player->user->email = Text(element, "email");
    player->user->name = Text(element, "name");
  }
  return true;
}

bool PlayersXMLParser::Parse(const pugi::xml_node& element) {
  players.clear();
  auto read = [this](const pugi::xml_node& node) {
    // Tested before reading, so false means that one more player was waiting and had to be left
    // out. A list of exactly MAXPLAYERS ends without a log line.
    if (int(players.size()) == MAXPLAYERS) return false;
    PlayerXMLParser parser;
    if (parser.Parse(node)) players.push_back(parser.player);
    return true;
  };
  // Accepts players directly below the element or inside a nested Players list, so a caller may
  // pass either the list itself or its parent. The limit counts across both forms.
  for (auto child : element.children()) {
    std::string_view name = child.name();
    bool room = true;
    if (name == "Players") {
      for (auto grandChild : child.children("Player"))
        if (!(room = read(grandChild))) break;
    } else if (name == "Player") {
      room = read(child);
    }
    if (!room) {
      xml_attribute::Log("Players", "players beyond " + std::to_string(MAXPLAYERS) + " are ignored");
      break;
    }
  }
  return true;
}

std::string UserToXML(const User& user) {
  std::string s = "<User email=\"" + XmlEscapeWithApostrophe(user.email) + "\" name=\"" +
                  XmlEscapeWithApostrophe(user.name) + "\" ";
  if (user.cloudID && !user.cloudID->empty()) s += "cloudID=\"" + XmlEscapeWithApostrophe(*user.cloudID) + "\" ";
  // A count of zero is not written.
  if (user.occurence > 0) s += "occurence=\"" + std::to_string(user.occurence) + "\" ";
  return s + "/>";
}

std::string User::ToXML() const { return UserToXML(*this); }

std::string Player::ToXML() const { return PlayerToXML(*this); }

std::string PlayerToXML(const Player& player) {
  std::string s = "<Player side=\"" + EnumName(player.side) + "\" ";
  if (player.archived) s += "archived=\"True\" ";
  s += ">";
  // A player without a user is written with an empty User element, so the element has the same
  // shape in every case.
  s += player.user ? UserToXML(*player.user) : UserToXML(User{});
  return s + "</Player>\n";
}

std::shared_ptr<UserData> UD::shared() {
  auto& instance = SharedInstance();
  if (!instance) {
    instance = std::make_shared<UserData>();
    // The localisation asks for the saved language without reaching up to the settings itself.
    LocalizeManager::savedLanguageCode = [] {
      // Looks at the instance directly: going through shared() would create or load the settings
      // merely because a language was asked for. Without an instance the answer is an empty text.
      const auto& settings = SharedInstance();
      return settings ? settings->language : std::string();
    };
  }
  // The instance is stored before it is loaded, so a nested call during the load finds it and does
  // not build a second one.
  if (!instance->hasBeenLoaded) instance->InitUserData();
  return instance;
}

void UD::ResetForTests() {
  // The next shared() builds and loads a new instance; pointers handed out earlier keep the old
  // one alive.
  SharedInstance().reset();
  UserData::ForTests::SetWriter(nullptr);
  CredentialStore::Install(nullptr);
}

std::shared_ptr<User> UD::GetOnlineUser() {
  auto data = shared();
  // Without a TokenId there is no online user, although the stored user data still exists; callers
  // have to expect null.
  if (data->TokenId.empty()) return nullptr;
  return data->user;
}

std::shared_ptr<Player> UD::ThisPlayer(GameType gameType) {
  auto player = std::make_shared<Player>();
  // An online player shares the User object of the settings, so a later change to that object
  // shows in both. For other game types the new player keeps the user it was built with.
  if (gameType == GameType::Online) player->user = shared()->user;
  return player;
}

std::vector<OptionType> UD::GetOptionsPreferences(ScenarioTitle scenarioTitle) {
  return shared()->GetOptionsPreferences(scenarioTitle);
}

void UD::RecordOptionsPreferences(const Scenario& scenario) { shared()->RecordOptionsPreferences(&scenario); }

void UD::RecordOptionsPreferences(ScenarioTitle title, const std::vector<OptionType>& optionNames) {
  shared()->RecordOptionsPreferences(title, optionNames);
}

void UD::AddPlayer(std::shared_ptr<Player> player) { shared()->AddPlayer(std::move(player)); }

void UD::UpdatePlayer(std::shared_ptr<Player> player) { shared()->UpdatePlayer(std::move(player)); }

bool UD::AchievementDone(const std::string& name) { return shared()->AchievementDone(name); }

void UD::AddAchievementAndSave(const std::string& name) { shared()->AddAchievementAndSave(name); }
