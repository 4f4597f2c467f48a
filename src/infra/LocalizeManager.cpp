// Localised texts: the reader of "Translations", languages, cultures and invariant number formats.
#include "infra/LocalizeManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <unordered_set>

#include "engine/Folders.h"
#include "engine/PlatformLog.h"
#include "engine/SceneObjectExtensions.h"
#include "infra/LogUtil.h"
#include "infra/NumberText.h"
#include "infra/PathUtil.h"
#include "infra/TextParserUtil.h"

namespace {

// Culture names by language number; the numbers past the table have none.
constexpr const char* kCultureNames[] = {
    "af-ZA", "ar",    "eu-ES", "be-BY", "bg-BG", "ca-ES", "zh-CN", "cs-CZ",   "da-DK",  "nl-NL", "en-GB",
    "et-EE", "fo-FO", "fi-FI", "fr-FR", "de-DE", "el-GR", "he-IL", "hu-HU",   "is-IS",  "id-ID", "it-IT",
    "ja-JP", "ko-KR", "lv-LV", "lt-LT", "nb-NO", "pl-PL", "pt-PT", "ro-RO",   "ru-RU",  "sr",    "sk-SK",
    "sl-SI", "es-ES", "sv-SE", "th-TH", "tr-TR", "uk-UA", "vi-VN", "zh-Hans", "zh-Hant"};

// Both directions scan this table: LanguageFromCode by code, CodeFromLanguage by language.
struct CodeEntry {
  const char* code;
  Language language;
};
// The language codes of the user settings; reading backwards, the first entry of a language wins.
constexpr CodeEntry kLanguageCodes[] = {{"FR", Language::French},   {"CN", Language::ChineseSimplified},
                                        {"JP", Language::Japanese}, {"SP", Language::Spanish},
                                        {"IT", Language::Italian},  {"PL", Language::Polish},
                                        {"EN", Language::English}};

// Bytes from 0x80 up do not count, so a row may begin with a UTF-8 letter; a tab does count.
bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

bool IsAsciiBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The result is a view into the caller's text and must not outlive it.
std::string_view TrimAscii(std::string_view text) {
  while (!text.empty() && IsAsciiBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsAsciiBlank(text.back())) text.remove_suffix(1);
  return text;
}

// One line of the text with its number, counted from 1 as an editor counts them.
struct NumberedLine {
  std::string text;
  // Kept because dropped empty lines would otherwise shift the line numbers named in the warnings.
  std::size_t number;
};

// Splits at every carriage return or line feed (a carriage return and line feed pair ends one
// line); the empty lines between them are dropped, so that files with either line end read the
// same.
std::vector<NumberedLine> SplitLines(std::string_view text) {
  std::vector<NumberedLine> lines;
  std::size_t start = 0;
  std::size_t number = 1;
  // Running one step past the last character makes the end of the text close the last line.
  // "a\r\n\r\nb" gives a with number 1 and b with number 3.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != '\r' && text[i] != '\n') continue;
    if (i > start) lines.push_back({std::string(text.substr(start, i - start)), number});
    // Steps over the second half of a pair, which would otherwise count as a line of its own.
    if (i < text.size() && text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    ++number;
    start = i + 1;
  }
  return lines;
}

// Turns a backslash followed by n into one line feed. It runs after the text is split into lines,
// so the inserted feed ends up inside a cell and never starts a new row.
void ReplaceEscapedLineFeeds(std::string& line) {
  std::size_t at = 0;
  while ((at = line.find("\\n", at)) != std::string::npos) {
    line.replace(at, 2, "\n");
    at += 1;
  }
}

// Decodes one UTF-8 character at `at`; a malformed byte is a character of its own.
std::uint32_t DecodeUtf8(std::string_view text, std::size_t at, std::size_t& length) {
  auto c = static_cast<unsigned char>(text[at]);
  // The lead byte tells how many continuation bytes follow. For C3 A9, extra is 1, the mask 0x1F
  // leaves 3, and (3 << 6) | 0x29 gives 0xE9.
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  // Set before the early returns, so that a malformed byte still moves the caller on by one and
  // its loop ends.
  length = 1;
  if (extra == 0) return c >= 0x80 ? 0xFFFD : c;
  if (at + std::size_t(extra) >= text.size()) return 0xFFFD;
  std::uint32_t code = c & (0x3F >> extra);
  for (int i = 1; i <= extra; ++i) {
    auto next = static_cast<unsigned char>(text[at + std::size_t(i)]);
    if ((next & 0xC0) != 0x80) return 0xFFFD;
    code = (code << 6) | (next & 0x3F);
  }
  length = std::size_t(extra) + 1;
  return code;
}

// The inverse of DecodeUtf8: 0xE9 becomes 0xC0 | 3 and 0x80 | 0x29, the bytes C3 A9.
void AppendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out += char(code);
  } else if (code < 0x800) {
    out += char(0xC0 | (code >> 6));
    out += char(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += char(0xE0 | (code >> 12));
    out += char(0x80 | ((code >> 6) & 0x3F));
    out += char(0x80 | (code & 0x3F));
  } else {
    out += char(0xF0 | (code >> 18));
    out += char(0x80 | ((code >> 12) & 0x3F));
    out += char(0x80 | ((code >> 6) & 0x3F));
    out += char(0x80 | (code & 0x3F));
  }
}

// Works on code points, unlike IsAsciiBlank, so the no-break space 0xA0 and the ideographic space
// 0x3000 count too.
bool IsWhiteSpace(std::uint32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Simple case mapping of the Latin, Greek and Cyrillic letters that the game's languages use.
std::uint32_t ToUpper(std::uint32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  // 0xF7 is the division sign, which sits among the letters but has no case.
  if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
  if (c == 0xFF) return 0x178;
  // From here to 0x17F capital and small letters are neighbours; the excluded codes have no such
  // partner.
  if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
    // In these two stretches the capitals are odd, elsewhere even: 0x142 goes to 0x141, and 0x105
    // goes to 0x104.
    bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    bool lower = oddUpper ? (c % 2 == 0) : (c % 2 == 1);
    return lower ? c - 1 : c;
  }
  // 0x3C2, the final sigma, is left as it is: 32 less would be 0x3A2, which is no letter.
  if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;
  if (c >= 0x430 && c <= 0x44F) return c - 32;
  // This Cyrillic row lies 80 from its capitals, not 32: 0x451 becomes 0x401.
  if (c >= 0x450 && c <= 0x45F) return c - 80;
  return c;
}

std::uint32_t ToLower(std::uint32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;
  // Must come before the block below, whose even-is-capital rule would turn 0x178 into 0x179.
  if (c == 0x178) return 0xFF;
  if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
    bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    bool upper = oddUpper ? (c % 2 == 1) : (c % 2 == 0);
    return upper ? c + 1 : c;
  }
  if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 32;
  if (c >= 0x410 && c <= 0x42F) return c + 32;
  if (c >= 0x400 && c <= 0x40F) return c + 80;
  return c;
}

std::string GroupThousands(std::string digits) {
  // The sign is set aside first; counted as a digit it would turn "-123" into "-,123".
  bool negative = !digits.empty() && digits.front() == '-';
  std::string whole = negative ? digits.substr(1) : digits;
  std::string fraction;
  if (auto point = whole.find('.'); point != std::string::npos) {
    fraction = whole.substr(point);
    whole.resize(point);
  }
  std::string grouped;
  for (std::size_t i = 0; i < whole.size(); ++i) {
    // A comma goes in wherever the digits still to come are a multiple of three: "-1234567.50"
    // becomes "-1,234,567.50".
    if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
    grouped += whole[i];
  }
  return (negative ? "-" : "") + grouped + fraction;
}

}  // namespace

// The reader of the translations text.

LocalizeManager::TranslationRows LocalizeManager::ReadTranslationRows(std::string_view text) {
  // Left in place, the mark would stick to the first header cell, as IsControl does not match its
  // bytes, and the comparison with "KEY" would fail.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a UTF-8 byte-order mark is no text
  std::vector<NumberedLine> lines = SplitLines(text);
  TranslationRows result;
  std::size_t lineIndex = 0;
  while (lineIndex < lines.size()) {
    // Taken before any quoted cell reads further lines, so a row is reported by the line it starts
    // on.
    const std::size_t rowLine = lines[lineIndex].number;
    std::string line = lines[lineIndex++].text;
    std::size_t skip = 0;
    while (skip < line.size() && IsControl(static_cast<unsigned char>(line[skip]))) ++skip;
    line.erase(0, skip);
    // From here the line holds at least one character, so each row gets at least one cell; the
    // callers rely on that when they use cells.front() unchecked.
    if (line.empty()) continue;
    ReplaceEscapedLineFeeds(line);

    std::vector<std::string> cells;
    // Counts columns that have no cell: "a;b;" yields two cells but three columns, so it matches a
    // three-column header.
    std::size_t extraColumns = 0;
    std::size_t at = 0;
    while (at < line.size()) {
      if (line[at] != '"') {
        std::size_t end = line.find(';', at);
        if (end == std::string::npos) {
          cells.push_back(line.substr(at));
          break;
        }
        cells.push_back(line.substr(at, end - at));
        // A separator that ends the line opens no further cell, though it counts as a column.
        at = end + 1;
        if (at == line.size()) ++extraColumns;
        continue;
      }
      // A quoted cell: separators and line ends inside it belong to it, and "" is one quote.
      const std::size_t quoteLine = lineIndex > 0 ? lines[lineIndex - 1].number : rowLine;
      // Collects the cell without its outer quotes, so "say ""hi""" in quotes reads as say "hi".
      std::string cell;
      ++at;
      bool closed = false;
      while (!closed) {
        if (at >= line.size()) {
          if (lineIndex >= lines.size()) {
            // Never closed: the cell ends with the text.
            if (!result.unclosedQuoteLine) result.unclosedQuoteLine = quoteLine;
            break;
          }
          // Replaces the row's current line, so after the closing quote the outer loop goes on
          // with the rest of this later line.
          line = lines[lineIndex++].text;
          ReplaceEscapedLineFeeds(line);
          // The break is rebuilt as a line feed whatever the file uses. SplitLines has already
          // dropped empty lines, so a blank line inside the quotes adds nothing.
          cell += '\n';
          at = 0;
          continue;
        }
        char c = line[at++];
        if (c != '"') {
          cell += c;
        } else if (at < line.size() && line[at] == '"') {
          cell += '"';
          ++at;
        } else {
          closed = true;
        }
      }
      cells.push_back(std::move(cell));
      // Steps over the separator after the closing quote. Text that follows the quote directly
      // becomes a cell of its own: "a"b;c reads as a, b and c.
      if (at < line.size() && line[at] == ';' && ++at == line.size()) ++extraColumns;
    }
    // Must be computed before the next line moves cells away.
    std::size_t columns = cells.size() + extraColumns;
    result.rows.push_back({std::move(cells), rowLine, columns});
  }
  return result;
}

// Keeps only the cells: line numbers, column counts and the mark of an unclosed quote are dropped,
// and nothing is checked.
std::vector<std::vector<std::string>> LocalizeManager::ReadRows(std::string_view text) {
  std::vector<std::vector<std::string>> rows;
  for (auto& row : ReadTranslationRows(text).rows) rows.push_back(std::move(row.cells));
  return rows;
}

std::optional<std::string> LocalizeManager::CheckTranslationRows(const TranslationRows& read) {
  // Tested first because an open quote swallows all the lines after it, which would make any later
  // message misleading.
  if (read.unclosedQuoteLine)
    return "the quote opened on line " + std::to_string(*read.unclosedQuoteLine) + " is never closed";
  if (read.rows.empty()) return "the text is empty";
  // The header sets the width for all rows. Under "KEY;English;French" the row "A;x;" has three
  // columns and passes, while "A;x" has two and is refused.
  const std::size_t columns = read.rows.front().columns;
  bool anyText = false;
  for (std::size_t r = 1; r < read.rows.size(); ++r) {
    const TranslationRow& row = read.rows[r];
    // A first cell with "//" anywhere in it marks a comment row, which may have any width; the
    // table builder skips the same rows.
    if (row.cells.front().find("//") != std::string::npos) continue;
    if (row.columns != columns)
      return "line " + std::to_string(row.line) + " has " + std::to_string(row.columns) +
             " cells where the header has " + std::to_string(columns);
    if (!row.cells.front().empty() &&
        std::any_of(row.cells.begin() + 1, row.cells.end(), [](const std::string& cell) { return !cell.empty(); }))
      anyText = true;
  }
  if (!anyText) return "no row after the header on line " + std::to_string(read.rows.front().line) + " holds a text";
  return std::nullopt;
}

std::optional<LocalizedTable> LocalizeManager::LocalizedCSV2Dictionary(const std::string& path) {
  auto text = engine::LoadTextResource(path);
  // A missing resource is read as empty text, so the header test below reports it.
  TranslationRows read = ReadTranslationRows(text ? *text : std::string());
  const std::vector<std::string> none;
  const std::vector<std::string>& header = read.rows.empty() ? none : read.rows.front().cells;
  // A two-column file may name its key column freely; a wider one must call it "KEY".
  if (header.size() < 2 || (header.size() > 2 && header[0] != "KEY")) {
    engine::PlatformLog::Warning("LocalizeManager CSV Error : no header found in " + path);
    return std::nullopt;
  }
  // A damaged file is refused whole: taken in part, it would show some texts and the keys of others.
  if (auto fault = CheckTranslationRows(read)) {
    engine::PlatformLog::Warning("LocalizeManager CSV Error : " + *fault + " in " + path +
                                 "; the texts stay as they were");
    return std::nullopt;
  }

  // Finds the first column headed by the language's exact enumeration name; the search starts at 1
  // because column 0 holds the keys.
  auto columnOf = [&header](Language language) -> std::optional<std::size_t> {
    std::string name = EnumName(language);
    for (std::size_t i = 1; i < header.size(); ++i)
      if (header[i] == name) return i;
    return std::nullopt;
  };
  auto column = columnOf(currentLocale_);
  // With no column for the current language, the texts come from the language named in the first
  // text column; currentLocale_ itself is not changed.
  if (!column) column = columnOf(ParseEnum<Language>(header[1], Language::English));
  if (!column) {
    engine::PlatformLog::Warning("LocalizeManager CSV Error : no language found in " + path);
    return std::nullopt;
  }

  // Filled from the header only while unset; later loads keep the list, whose order is the one
  // ShiftCurrentLocale steps through.
  if (!availableLanguages_) {
    engine::PlatformLog::Warning("available languages is null");
    std::vector<Language> languages;
    for (std::size_t i = 1; i < header.size(); ++i) {
      Language language = ParseEnum<Language>(header[i], Language::English);
      // A repeated language would trap ShiftCurrentLocale, which searches from the front: in (A,
      // B, A, C), stepping on from B gives A, then B again, and never C.
      if (std::find(languages.begin(), languages.end(), language) == languages.end()) languages.push_back(language);
    }
    availableLanguages_ = std::move(languages);
  }

  LocalizedTable table;
  for (std::size_t r = 1; r < read.rows.size(); ++r) {
    const auto& cells = read.rows[r].cells;
    const std::string& key = cells.front();
    // The size test is needed even though the widths were checked, since a column opened by a
    // trailing separator has no cell.
    if (key.find("//") != std::string::npos || cells.size() <= *column) continue;
    const std::string& value = cells[*column];
    // An empty text is left out, so that StrFor answers the key instead of a blank. A repeated key
    // takes its last non-empty text.
    if (!key.empty() && !value.empty()) table[key] = value;
  }
  return table;
}

std::string LocalizeManager::DeviceText(std::string_view key) {
  // Reads the file anew and picks the device's language, so the result depends neither on
  // currentLocale_ nor on the loaded tables. Without a file, a usable header or a text, the key
  // itself is the answer.
  auto text = engine::LoadTextResource(PathToTranslationFile);
  if (!text) return std::string(key);
  TranslationRows read = ReadTranslationRows(*text);
  if (read.rows.empty() || read.rows.front().cells.size() < 2) return std::string(key);
  const auto& header = read.rows.front().cells;
  // The first text column serves when the header does not name the device's language.
  std::size_t column = 1;
  for (std::size_t i = 1; i < header.size(); ++i)
    if (header[i] == EnumName(DeviceLanguage())) column = i;
  // A later row of the key replaces an earlier one, as in the tables.
  std::string found(key);
  for (std::size_t r = 1; r < read.rows.size(); ++r) {
    const auto& cells = read.rows[r].cells;
    if (cells.front() == key && cells.size() > column && !cells[column].empty()) found = cells[column];
  }
  return found;
}

// Loading and choosing the language.

bool LocalizeManager::LoadInto(std::string& pathField) {
  auto table = LocalizedCSV2Dictionary(PathToTranslationFile);
  // A refused file changes nothing: both tables and the path field keep their values.
  if (!table) return false;
  // Copied before the move below; in the reverse order the global table would receive the emptied
  // one.
  globalStrings_ = *table;
  localStrings_ = std::move(*table);
  pathField = PathToTranslationFile;
  return true;
}

// Both loaders read the same file and replace both tables; they differ only in the path field they
// set.
bool LocalizeManager::LoadGlobalLocalizedStrings() { return LoadInto(localizedGlobalPath_); }
bool LocalizeManager::LoadScenarioStrings() { return LoadInto(localizedLocalPath_); }

void LocalizeManager::Awake() {
  LogUtil::LogMessage("LocalizedManager currentLocale=" + EnumName(currentLocale_));
  // Afrikaans stands for "not chosen yet" here; with any other language Awake loads nothing. A
  // saved code comes before the device's language.
  if (currentLocale_ != Language::Afrikaans) return;
  std::string code = savedLanguageCode ? savedLanguageCode() : std::string();
  if (!code.empty()) {
    SetLocaleFromLanguage(code);
    return;
  }
  currentLocale_ = DeviceLanguage();
  LoadGlobalLocalizedStrings();
  LoadScenarioStrings();
}

void LocalizeManager::SetLocale(Language newLocale) {
  // Must precede the loads, which pick their column by currentLocale_.
  currentLocale_ = newLocale;
  LoadGlobalLocalizedStrings();
  LoadScenarioStrings();
}

// An unknown code selects English.
void LocalizeManager::SetLocaleFromLanguage(std::string_view code) { SetLocale(LanguageFromCode(code)); }

void LocalizeManager::ShiftCurrentLocale(bool reverse) {
  if (!availableLanguages_ || availableLanguages_->size() <= 1) return;
  const auto& languages = *availableLanguages_;
  auto found = std::find(languages.begin(), languages.end(), currentLocale_);
  // A current language that is not in the list leaves everything as it is.
  if (found == languages.end()) return;
  std::size_t index = std::size_t(found - languages.begin());
  std::size_t count = languages.size();
  // Adding count before subtracting 1 keeps the unsigned index from wrapping: from 0 of 3, reverse
  // gives (0 + 3 - 1) % 3 = 2.
  SetLocale(languages[reverse ? (index + count - 1) % count : (index + 1) % count]);
}

std::string LocalizeManager::StrFor(std::string_view key) const {
  const std::string* text = nullptr;
  std::string wanted(key);
  if (auto found = globalStrings_.find(wanted); found != globalStrings_.end())
    text = &found->second;
  else if (auto local = localStrings_.find(wanted); local != localStrings_.end())
    text = &local->second;
  // A key found in neither table is its own text.
  if (!text) return wanted;
  // Every mark-up entry starts with "{" or with "§" (whose UTF-8 form starts with 0xC2).
  if (text->find_first_of("{\xC2") == std::string::npos) return *text;
  // 0xC2 also leads other characters, such as the no-break space, so some texts without mark-up
  // get here too; the test above only spares most plain texts the parse.
  return TextParserUtil::Parse(*text);
}

LocalizeManager* LocalizeManager::Instance() {
  static LocalizeManager* found = nullptr;
  static engine::Handle<engine::SceneObject> foundObject;
  // The handle is tested before the cached pointer is used, because the pointer dangles once the
  // object is destroyed; in that case the search below runs again.
  if (foundObject) return found;
  auto inScene = engine::SceneObjectExtensions::FindComponentsInScene<LocalizeManager>(true);
  if (inScene.empty()) {
    auto object = engine::SceneObject::Create("LocalizeManager");
    found = object->AddComponent<LocalizeManager>();
  } else {
    found = inScene.front();
  }
  foundObject = found->Object()->GetHandle();
  return found;
}

// Languages, codes and cultures.

Language LocalizeManager::LanguageFromCode(std::string_view code) {
  // The comparison is exact, so "fr" falls through to English just like an unknown code;
  // IsLanguageCodeAvailable tells the two cases apart.
  for (const auto& entry : kLanguageCodes)
    if (code == entry.code) return entry.language;
  return Language::English;
}

bool LocalizeManager::IsLanguageCodeAvailable(std::string_view code) {
  auto entry = std::find_if(std::begin(kLanguageCodes), std::end(kLanguageCodes),
                            [code](const CodeEntry& known) { return code == known.code; });
  if (entry == std::end(kLanguageCodes)) return false;
  auto text = engine::LoadTextResource(PathToTranslationFile);
  // Without a file or a usable header a known code counts as available; only a header that lacks
  // the language rules it out.
  if (!text) return true;
  TranslationRows read = ReadTranslationRows(*text);
  if (read.rows.empty() || read.rows.front().cells.size() < 2) return true;
  const auto& header = read.rows.front().cells;
  return std::any_of(header.begin() + 1, header.end(),
                     [entry](const std::string& cell) { return cell == EnumName(entry->language); });
}

std::string LocalizeManager::CodeFromLanguage(Language language) {
  for (const auto& entry : kLanguageCodes)
    if (entry.language == language) return entry.code;
  // Languages without a code share "EN", so turning a language into a code and back does not
  // always return the same language.
  return "EN";
}

std::string LocalizeManager::CultureName(int languageNumber) {
  // The language number is the index, so the table must keep the order of the enumeration. It
  // holds 42 names: 41 gives "zh-Hant" and 42 gives empty text.
  if (languageNumber < 0 || languageNumber >= int(std::size(kCultureNames))) return {};
  return kCultureNames[languageNumber];
}

const Culture* LocalizeManager::currentCulture() {
  // Cultures are created on first use and kept in culturesDict, which owns what the pointer refers
  // to; the answer is null for a language without a culture name.
  if (auto found = culturesDict.find(currentLocale_); found != culturesDict.end()) return &found->second;
  std::string name = CultureName(int(currentLocale_));
  if (name.empty()) return nullptr;
  return &culturesDict.emplace(currentLocale_, Culture{name}).first->second;
}

Language LocalizeManager::DeviceLanguage() {
  std::string locale;
  // The first variable with a non-empty value decides, in the order of precedence POSIX gives
  // them.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(variable); value && *value) {
      locale = value;
      break;
    }
  if (locale.empty() || locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) return Language::English;
  // "pt_BR.UTF-8" splits into the language "pt" and the region "BR"; apart from Chinese, the
  // region plays no part.
  std::string language = locale.substr(0, locale.find_first_of("_.@"));
  std::string region = locale.find('_') == std::string::npos ? "" : locale.substr(locale.find('_') + 1, 2);
  // Settled before the table search, which would stop at "zh-CN" for every region.
  if (language == "zh")
    return region == "TW" || region == "HK" || region == "MO" ? Language::ChineseTraditional
                                                              : Language::ChineseSimplified;
  // The table lists Norwegian as "nb" only, so the other two codes are mapped by hand; the same
  // goes for the codes below, which it lacks.
  if (language == "no" || language == "nn") return Language::Norwegian;
  if (language == "hr" || language == "bs") return Language::SerboCroatian;
  if (language == "hi") return Language::Hindi;
  for (std::size_t i = 0; i < std::size(kCultureNames); ++i) {
    std::string_view culture = kCultureNames[i];
    // The index is the language number, so the position of the match converts directly; a name
    // without a hyphen is compared whole.
    if (culture.substr(0, culture.find('-')) == language) return Language(int(i));
  }
  return Language::Unknown;
}

// The character set of the fonts.

bool LocalizeManager::BuildCharSetForLanguage(std::string_view languageCode, const std::string& path) {
  // Switches the manager to this language and leaves it there, since the characters are collected
  // from the reloaded global table.
  SetLocaleFromLanguage(languageCode);
  std::unordered_set<std::uint32_t> seen;
  std::string characters;
  for (const auto& [key, text] : globalStrings_) {
    for (std::size_t at = 0; at < text.size();) {
      std::size_t length = 1;
      std::uint32_t code = DecodeUtf8(text, at, length);
      // Adds each character once, copying its original bytes. Malformed bytes all decode to
      // 0xFFFD, so only the first of them is written.
      if (!IsWhiteSpace(code) && seen.insert(code).second) characters.append(text, at, length);
      at += length;
    }
  }
  return PathUtil::WriteFileAtomically(path, characters);
}

// Invariant number formats and small text helpers.

std::string LocalizeManager::FormatLocalNumber(int number) { return GroupThousands(std::to_string(number)); }
// A separate overload keeps values above the int range: 4294967295 becomes "4,294,967,295".
std::string LocalizeManager::FormatLocalNumber(unsigned number) { return GroupThousands(std::to_string(number)); }

std::string LocalizeManager::FormatLocalNumber(double number) {
  // These values are answered before grouping, which would put commas among the letters of
  // "Infinity".
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
  return GroupThousands(number_text::FormatFixed(number, 2));
}

std::string LocalizeManager::FormatLocalNumberThousand2K(int number) {
  // Negative numbers also take this branch, so -5000 stays "-5,000". From 1000 up the division
  // drops the rest: 1999 gives "1K" and 1234567 gives "1,234K".
  if (number < 1000) return FormatLocalNumber(number);
  return FormatLocalNumber(number / 1000) + "K";
}

std::string LocalizeManager::FormatLocalNumberThousand2K(unsigned number) {
  if (number < 1000) return FormatLocalNumber(number);
  return FormatLocalNumber(number / 1000) + "K";
}

std::string LocalizeManager::FirstCharToUpper(std::string_view str) {
  // The other letters are lowered as well, so " hELLO wORLD " becomes "Hello world".
  std::string_view trimmed = TrimAscii(str);
  std::string out;
  bool first = true;
  for (std::size_t at = 0; at < trimmed.size();) {
    std::size_t length = 1;
    std::uint32_t code = DecodeUtf8(trimmed, at, length);
    if (code == 0xFFFD)
      out.append(trimmed, at, length);  // a malformed byte is kept as it is
    else
      AppendUtf8(out, first ? ToUpper(code) : ToLower(code));
    // Cleared after the first character even if that has no case, so "1ABC" becomes "1abc".
    first = false;
    at += length;
  }
  return out;
}

std::string LocalizeManager::RmSpace(std::string_view str) {
  // Underscores turn into spaces before the trim, so those at the ends vanish: "_my_key_" becomes
  // "my key".
  std::string out(str);
  for (char& c : out)
    if (c == '_') c = ' ';
  return std::string(TrimAscii(out));
}

// The facade.

std::string L::Str(std::string_view key) {
  // An empty key is answered here, without finding or creating the manager.
  if (key.empty()) return "#MissingKey# (" + std::string(key) + ")";
  return LocalizeManager::Instance()->StrFor(key);
}
