// The news feed's addresses, configured apps and long dates.
#include "online/FeedReader.h"

#include <array>
#include <charconv>

#include "infra/LogUtil.h"
#include "persistence/UserData.h"

namespace {

using namespace std::chrono;

// Strips spaces and tabs only, so line breaks stay. The result is a view into the caller's text
// and must not outlive it.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Gives one part more than there are separators, empty ones included: "7|a|" yields "7", "a" and
// "". Even an empty text yields one part, which is why ParseApps may read fields[0] without a
// check.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  // The index goes one step past the last character so that the final part is closed as well.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != separator) continue;
    parts.push_back(text.substr(start, i - start));
    start = i + 1;
  }
  return parts;
}

// The names of the days (Sunday first) and months of the cultures the game is written in.
struct LongDateNames {
  std::array<const char*, 7> days;
  std::array<const char*, 12> months;
};

const LongDateNames kEnglish{{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
                             {"January", "February", "March", "April", "May", "June", "July", "August", "September",
                              "October", "November", "December"}};
const LongDateNames kFrench{{"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"},
                            {"janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre",
                             "octobre", "novembre", "décembre"}};
const LongDateNames kItalian{{"domenica", "lunedì", "martedì", "mercoledì", "giovedì", "venerdì", "sabato"},
                             {"gennaio", "febbraio", "marzo", "aprile", "maggio", "giugno", "luglio", "agosto",
                              "settembre", "ottobre", "novembre", "dicembre"}};
const LongDateNames kSpanish{{"domingo", "lunes", "martes", "miércoles", "jueves", "viernes", "sábado"},
                             {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre",
                              "octubre", "noviembre", "diciembre"}};
// Polish writes the month of a date in the genitive.
const LongDateNames kPolish{{"niedziela", "poniedziałek", "wtorek", "środa", "czwartek", "piątek", "sobota"},
                            {"stycznia", "lutego", "marca", "kwietnia", "maja", "czerwca", "lipca", "sierpnia",
                             "września", "października", "listopada", "grudnia"}};
const LongDateNames kGerman{{"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"},
                            {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September",
                             "Oktober", "November", "Dezember"}};

}  // namespace

std::string FeedReader::GetRssUrl(std::uint32_t appId, Language language) {
  // A copy, so that cutting the trailing slashes leaves the settings as they are.
  std::string endpoint = UD::shared()->newsFeedEndpoint;
  while (!endpoint.empty() && endpoint.back() == '/') endpoint.pop_back();
  if (endpoint.empty()) return {};
  std::string url = endpoint + "/feeds/news/app/" + std::to_string(appId) + "/";
  // French has a fixed country and also names its language; the other languages send only the code
  // from LocalizeManager.
  if (language == Language::French) return url + "?cc=FR&l=french";
  return url + "?cc=" + LocalizeManager::CodeFromLanguage(language);
}

// Keeps the order of the entries and any duplicates. A bad entry costs only itself, not the rest
// of the list.
std::vector<AppInfo> FeedReader::ParseApps(std::string_view text) {
  std::vector<AppInfo> apps;
  for (std::string_view entry : Split(text, ';')) {
    entry = Trim(entry);
    if (entry.empty()) continue;
    // Counts accepted apps, not entries, so skipped ones use up no place. Empty entries are passed
    // over before this, so a ";" after the last allowed app logs no warning.
    if (apps.size() == MaximumApps) {
      LogUtil::LogMessage("FeedReader: news apps past " + std::to_string(MaximumApps) + " ignored",
                          engine::LogType::Warning);
      break;
    }
    std::vector<std::string_view> fields = Split(entry, '|');
    std::string_view id = Trim(fields[0]);
    AppInfo app;
    // Reads digits only: a sign is refused, and a number above 4294967295 reports an error instead
    // of wrapping round.
    auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), app.appId);
    // The end must be reached too, otherwise "12ab" would pass as 12.
    if (id.empty() || error != std::errc() || end != id.data() + id.size()) {
      LogUtil::LogMessage("FeedReader: news app without a valid id skipped: " + std::string(entry),
                          engine::LogType::Warning);
      continue;
    }
    // Name and picture are optional and stay empty when absent; fields after the third are
    // ignored.
    if (fields.size() > 1) app.appName = std::string(Trim(fields[1]));
    if (fields.size() > 2) app.defaultImage = std::string(Trim(fields[2]));
    apps.push_back(std::move(app));
  }
  return apps;
}

std::vector<AppInfo> FeedReader::ConfiguredApps() { return ParseApps(UD::shared()->newsFeedApps); }

// The id 0 and English only fill the parameters: whether the address is empty depends on the
// endpoint alone. The apps are parsed anew on each call, so warnings about bad entries are logged
// again each time.
bool FeedReader::IsConfigured() { return !GetRssUrl(0, Language::English).empty() && !ConfiguredApps().empty(); }

std::string FeedReader::LongDate(FeedDate date, Language language) {
  // floor rounds down for moments before 1970 too, where a plain cast towards zero would give the
  // following day.
  year_month_day ymd{floor<days>(date)};
  // Counts from 0 for Sunday to 6 for Saturday, the order of the day tables.
  unsigned weekday = std::chrono::weekday{floor<days>(date)}.c_encoding();
  unsigned day = unsigned(ymd.day());
  unsigned month = unsigned(ymd.month());
  std::string year = std::to_string(int(ymd.year()));
  std::string d = std::to_string(day);
  // The day is made a std::string so that the joins below start from one; two plain character
  // pointers can't be added. Months count from 1 and the table from 0, hence the subtraction.
  auto names = [&](const LongDateNames& n) { return std::pair{std::string(n.days[weekday]), n.months[month - 1]}; };
  // Tuesday, 5 March 2024 becomes "mardi 5 mars 2024" in French, "martes, 5 de marzo de 2024" in
  // Spanish, "wtorek, 5 marca 2024" in Polish and "Dienstag, 5. März 2024" in German.
  switch (language) {
    case Language::French: {
      auto [dd, mm] = names(kFrench);
      return dd + " " + d + " " + mm + " " + year;
    }
    case Language::Italian: {
      auto [dd, mm] = names(kItalian);
      return dd + " " + d + " " + mm + " " + year;
    }
    case Language::Spanish: {
      auto [dd, mm] = names(kSpanish);
      return dd + ", " + d + " de " + mm + " de " + year;
    }
    case Language::Polish: {
      auto [dd, mm] = names(kPolish);
      return dd + ", " + d + " " + mm + " " + year;
    }
    case Language::German: {
      auto [dd, mm] = names(kGerman);
      return dd + ", " + d + ". " + mm + " " + year;
    }
    // These need no table of names and show no weekday: the same date becomes "2024年3月5日".
    case Language::Japanese:
    case Language::Chinese:
    case Language::ChineseSimplified:
    case Language::ChineseTraditional:
      return year + "年" + std::to_string(month) + "月" + d + "日";
    default:
      // The British form of the English culture: "05 March 2024".
      return (day < 10 ? "0" : "") + d + " " + kEnglish.months[month - 1] + " " + year;
  }
}
