// Localised texts: the "Translations" table of the current language, language codes, cultures and number formats.
#pragma once

#include <tsl/ordered_map.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/SceneObject.h"
#include "infra/Enum.h"
#include "infra/PathData.h"

// The platform's system languages. Their names are the column names of the translations, and
// their numbers index the culture table.
enum class Language {
  Afrikaans = 0,
  Arabic = 1,
  Basque = 2,
  Belarusian = 3,
  Bulgarian = 4,
  Catalan = 5,
  Chinese = 6,
  Czech = 7,
  Danish = 8,
  Dutch = 9,
  English = 10,
  Estonian = 11,
  Faroese = 12,
  Finnish = 13,
  French = 14,
  German = 15,
  Greek = 16,
  Hebrew = 17,
  Hungarian = 18,
  Icelandic = 19,
  Indonesian = 20,
  Italian = 21,
  Japanese = 22,
  Korean = 23,
  Latvian = 24,
  Lithuanian = 25,
  Norwegian = 26,
  Polish = 27,
  Portuguese = 28,
  Romanian = 29,
  Russian = 30,
  SerboCroatian = 31,
  Slovak = 32,
  Slovenian = 33,
  Spanish = 34,
  Swedish = 35,
  Thai = 36,
  Turkish = 37,
  Ukrainian = 38,
  Vietnamese = 39,
  ChineseSimplified = 40,
  ChineseTraditional = 41,
  Hindi = 42,
  Unknown = 43
};
PELLMOOR_ENUM_NAMES(Language, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
                    English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
                    Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian,
                    Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
                    ChineseSimplified, ChineseTraditional, Hindi, Unknown);

// The number-and-date culture of a language, known by its name ("fr-FR").
struct Culture {
  std::string name;
};

using LocalizedTable = tsl::ordered_map<std::string, std::string>;

// Holds the current language and its tables. Numbers are always formatted in the invariant
// culture, whatever the language.
class LocalizeManager : public engine::Component {
 public:
  // The built-in text resource of every translation.
  static constexpr const char* PathToTranslationFile = PathData::PathToTranslationFile;

  // The language code saved in the user settings ("" when none), which the settings install.
  static inline std::function<std::string()> savedLanguageCode;

  // Chooses the language: the one already set, else the saved code, else the device's language.
  void Awake() override;

  // The text of the key in the global table, else in the scenario table, with its mark-up turned
  // into rich-text tags; the key itself when neither has it.
  std::string StrFor(std::string_view key) const;

  Language currentLocale() const { return currentLocale_; }
  const std::optional<std::vector<Language>>& availableLanguages() const { return availableLanguages_; }
  // Sets the language and reloads both tables.
  void SetLocale(Language newLocale);
  void SetLocaleFromLanguage(std::string_view code);
  std::string LanguageCodeFromLocale() const { return CodeFromLanguage(currentLocale_); }
  // Moves to the next language of `availableLanguages` (the previous when `reverse`), round the
  // list; nothing without a list of two or more that holds the current language.
  void ShiftCurrentLocale(bool reverse);

  // Load the translations of the current language into both tables; false, and the tables kept,
  // when the resource has no usable header or language column.
  bool LoadGlobalLocalizedStrings();
  bool LoadScenarioStrings();
  // The key-to-text table of the current language in the named resource; none on failure.
  std::optional<LocalizedTable> LocalizedCSV2Dictionary(const std::string& path);

  // The culture of the current language, made on first request and kept; null when the language
  // has no culture.
  const Culture* currentCulture();

  // Collects every distinct character that is not white space from the global table's texts, in
  // order of first appearance, after setting the language from the code, and writes them as one
  // text to `path`; false when the file cannot be written.
  bool BuildCharSetForLanguage(std::string_view languageCode, const std::string& path);

  const LocalizedTable& _LocalizedGlobalStrings() const { return globalStrings_; }
  const LocalizedTable& _LocalizedLocalStrings() const { return localStrings_; }
  const std::string& localizedGlobalPath() const { return localizedGlobalPath_; }
  const std::string& localizedLocalPath() const { return localizedLocalPath_; }

  // The one manager of the scene, found again when the one found before was destroyed; made on
  // a new root object when the scene has none.
  static LocalizeManager* Instance();

  // Whether the settings may hold the code: one of the codes the game knows whose language has a
  // column in the translations resource. Without a readable resource every known code may.
  static bool IsLanguageCodeAvailable(std::string_view code);
  static Language LanguageFromCode(std::string_view code);
  static std::string CodeFromLanguage(Language language);
  // The culture name of a language number; empty for a number without one.
  static std::string CultureName(int languageNumber);
  // The language of the device's locale settings; Unknown when they name none of the languages.
  static Language DeviceLanguage();

  // One row of a translations text: its cells, the line it starts on and its number of columns,
  // in which a separator that ends the line counts for the empty cell it stands for.
  struct TranslationRow {
    std::vector<std::string> cells;
    std::size_t line = 0;
    std::size_t columns = 0;
  };
  struct TranslationRows {
    std::vector<TranslationRow> rows;
    // The line of a quoted cell that the text never closes.
    std::optional<std::size_t> unclosedQuoteLine;
  };
  static TranslationRows ReadTranslationRows(std::string_view text);
  // The rows of cells of a translations text, header included.
  static std::vector<std::vector<std::string>> ReadRows(std::string_view text);
  // Why the rows cannot be taken, naming the line: a quote never closed, a row (not a comment)
  // with another number of cells than the header, or no text in any row. None when they can.
  static std::optional<std::string> CheckTranslationRows(const TranslationRows& read);

  // The text of the key in the device's language (else in the first language of the header),
  // read straight from the resource without any manager, table or technical log; the key itself
  // when the resource has no such text. For what is said before the game may start.
  static std::string DeviceText(std::string_view key);

  // Thousands separated by "," and no decimals; two decimals after "." for a double.
  static std::string FormatLocalNumber(int number);
  static std::string FormatLocalNumber(unsigned number);
  static std::string FormatLocalNumber(double number);
  // From 1000 on, the whole thousands followed by "K" (25300 gives "25K").
  static std::string FormatLocalNumberThousand2K(int number);
  static std::string FormatLocalNumberThousand2K(unsigned number);
  // Trimmed, first character in upper case and the rest in lower case.
  static std::string FirstCharToUpper(std::string_view str);
  // Every "_" made a blank, trimmed.
  static std::string RmSpace(std::string_view str);

 private:
  bool LoadInto(std::string& pathField);

  Language currentLocale_ = Language::Afrikaans;
  std::optional<std::vector<Language>> availableLanguages_;
  LocalizedTable globalStrings_;
  LocalizedTable localStrings_;
  std::string localizedGlobalPath_;
  std::string localizedLocalPath_;
  std::map<Language, Culture> culturesDict;
};

// The static facade over the scene's LocalizeManager.
class L {
 public:
  // "#MissingKey# (" key ")" for an absent or empty key; otherwise the text of the key.
  static std::string Str(std::string_view key);
  static std::string Str(const char* key) { return key ? Str(std::string_view(key)) : Str(std::string_view()); }
  static Language currentLocale() { return LocalizeManager::Instance()->currentLocale(); }
  static const std::optional<std::vector<Language>>& availableLanguages() {
    return LocalizeManager::Instance()->availableLanguages();
  }
  static void SetLocale(Language newLocale) { LocalizeManager::Instance()->SetLocale(newLocale); }
  static std::string LanguageCodeFromLocale() { return LocalizeManager::Instance()->LanguageCodeFromLocale(); }
  static void SetLocaleFromLanguage(std::string_view code) { LocalizeManager::Instance()->SetLocaleFromLanguage(code); }
  static bool BuildCharSetForLanguage(std::string_view languageCode, const std::string& path) {
    return LocalizeManager::Instance()->BuildCharSetForLanguage(languageCode, path);
  }
};
