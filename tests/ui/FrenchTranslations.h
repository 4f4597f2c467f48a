// The game's translations with a French column, for the tests of a language switch in a real window.
#pragma once

#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace window_events {

// The game's translations with a French column: the texts the tests look at in French, the
// others as in English.
inline std::string TranslationsWithFrench() {
  const std::map<std::string, std::string> french = {
      {"Settings", "Options"},
      {"Settings_General", "G\xC3\xA9n\xC3\xA9ral"},
      {"Settings_Back", "Retour"},
      {"Settings_Language", "Langue"},
      {"Settings_MusicVolume", "Volume de la musique"},
      {"Settings_SoundsVolume", "Volume des effets"},
      {"Settings_FullScreen",
       "Plein \xC3\xA9"
       "cran"},
      {"Settings_Resolution", "R\xC3\xA9solution"},
      {"Feedback_Title", "Vos remarques"},
      {"Credits_Title",
       "Cr\xC3\xA9"
       "dits"},
      {"MainMenu_NewGame", "Nouvelle partie"},
      {"MainMenu_Settings", "Options"},
      {"MainMenu_Feedback", "Vos remarques"},
      {"MainMenu_Credits",
       "Cr\xC3\xA9"
       "dits"},
      {"MainMenu_Quit", "Quitter"},
  };
  std::ifstream in(std::string(PELLMOOR_TEST_FIXTURES) + "/../../assets/resources/Translations.txt");
  std::ostringstream out;
  std::string line;
  bool header = true;
  while (std::getline(in, line)) {
    if (header) {
      out << line << ";French\n";
      header = false;
      continue;
    }
    std::string key = line.substr(0, line.find(';'));
    std::string english = line.substr(line.find(';') + 1);
    auto found = french.find(key);
    out << line << ";" << (found != french.end() ? found->second : english) << "\n";
  }
  return out.str();
}

}  // namespace window_events
