// The screen the game runs on.
#include "engine/Screen.h"

namespace engine {
namespace {
// Answers screen queries from an installed provider or, without one, from stored values, and hands
// addresses to an opener, all through one static state.
struct State {
  std::function<ScreenInfo()> provider;
  ScreenInfo fixed;
  std::function<bool(const std::string&)> opener;
  std::vector<std::string> opened;
};

State& S() {
  static State state;
  return state;
}
}  // namespace

ScreenInfo Screen::Current() { return S().provider ? S().provider() : S().fixed; }

void Screen::SetProvider(std::function<ScreenInfo()> provider) { S().provider = std::move(provider); }

void Screen::SetForTests(const ScreenInfo& info) {
  // While a provider is set, Current asks it and ignores the stored values.
  S().provider = nullptr;
  S().fixed = info;
}

bool Screen::OpenURL(const std::string& url) {
  // Recorded before the opener runs, so an address it refuses is listed too.
  S().opened.push_back(url);
  return S().opener ? S().opener(url) : true;
}

void Screen::SetUrlOpener(std::function<bool(const std::string&)> opener) { S().opener = std::move(opener); }

const std::vector<std::string>& Screen::OpenedUrls() { return S().opened; }

void Screen::ResetForTests() { S() = State(); }

}  // namespace engine
