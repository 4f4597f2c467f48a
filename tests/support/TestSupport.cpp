// Test support: a temporary documents folder per test, the captured technical log, scripted draws.
#include "support/TestSupport.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/Engine.h"
#include "engine/Folders.h"
#include "engine/WindowMode.h"
#include "infra/GameEvent.h"
#include "infra/LogUtil.h"
#include "infra/RandomSource.h"
#include "online/HttpClient.h"
#include "persistence/CredentialStore.h"

namespace test_support {

// Isolates each test from the others and from the machine: process-wide state is reset both before
// and after it, so a test that fails halfway leaves nothing for the next. SetUp makes the folder
// first because the later steps run with the documents folder already pointing at it. TearDown
// points the documents folder elsewhere before deleting the temporary one. The free functions
// below read and steer the same shared log, HTTP client and random source.
void PellmoorTest::SetUp() {
  std::string pattern = (std::filesystem::temp_directory_path() / "pellmoor-test-XXXXXX").string();
  // mkdtemp overwrites the X's in place, so it needs the string's own writable buffer.
  char* made = mkdtemp(pattern.data());
  // A failure returns from SetUp here with documents_ still empty; gtest skips the test body but
  // still runs TearDown, which then has no folder to remove.
  ASSERT_NE(made, nullptr) << "cannot make a temporary folder";
  documents_ = made;
  // The game folder exists in a real installation once the game has started once.
  std::filesystem::create_directories(documents_ + "/Pellmoor");
  engine::SetDocumentsFolder(documents_);
  LogUtil::ResetForTests();
  GameEventManager::ResetForTests();
  engine::Engine::ResetForTests();
  engine::WindowModes::ResetForTests();
  // A token set by a test never reaches the keyring of the machine that runs it.
  CredentialStore::Install(nullptr);
  RandomSource::ForTests::Reset();
  RandomSource::ForTests::Seed(20261226);
}

void PellmoorTest::TearDown() {
  engine::Engine::ResetForTests();
  GameEventManager::ResetForTests();
  LogUtil::ResetForTests();
  RandomSource::ForTests::Reset();
  engine::SetDocumentsFolder("");
  // With an error code remove_all does not throw, so a folder that cannot be removed does not fail
  // the test.
  std::error_code ec;
  if (!documents_.empty()) std::filesystem::remove_all(documents_, ec);
}

std::string PellmoorTest::GameFolder() const { return documents_ + "/Pellmoor"; }

std::vector<std::string> LoggedMessages() {
  std::vector<std::string> messages;
  for (const auto& entry : LogUtil::Entries()) messages.push_back(entry.condition);
  return messages;
}

// Returns silently when the time runs out, so a caller must check for its answer itself.
void StepUntilNoRequestPending(const std::function<void()>& stepOneFrame) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (HttpClient::Pending() > 0 && std::chrono::steady_clock::now() < giveUp) {
    stepOneFrame();
    // Asked again so that no sleep follows the frame that took the last answer.
    if (HttpClient::Pending() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

bool LogContains(const std::string& text) {
  for (const auto& entry : LogUtil::Entries())
    if (entry.condition.find(text) != std::string::npos) return true;
  return false;
}

void SeedRandom(std::uint64_t seed) { RandomSource::ForTests::Seed(seed); }
void ScriptRolls(std::vector<int> values) { RandomSource::ForTests::ScriptNextDraws(std::move(values)); }
std::size_t ScriptedRollsLeft() { return RandomSource::ForTests::ScriptedDrawsLeft(); }

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const std::string& path, const std::string& content) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  // Binary mode keeps line ends as given, and an existing file is replaced.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
}

}  // namespace test_support
