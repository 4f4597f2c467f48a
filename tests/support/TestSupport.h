// Test support: a temporary documents folder per test, the captured technical log, scripted draws.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace test_support {

// Points the documents folder at a fresh temporary folder, starts a new technical-log run and a
// new hub and engine, and seeds the random generators; undoes all of it afterwards.
class PellmoorTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The temporary documents folder of this test.
  const std::string& Documents() const { return documents_; }
  // The game folder "Pellmoor" below it, created empty.
  std::string GameFolder() const;

 private:
  std::string documents_;
};

// The messages of the technical log so far, oldest first.
std::vector<std::string> LoggedMessages();
// Whether some message of the technical log contains the text.
bool LogContains(const std::string& text);

// Makes every later draw repeatable.
void SeedRandom(std::uint64_t seed);
// The next integer draws (die rolls included) return exactly these values.
void ScriptRolls(std::vector<int> values);
std::size_t ScriptedRollsLeft();

// Runs frames until the HTTP client has no request in flight, the answers coming from a server's
// thread. The bound is a minute: a sanitized build on a busy machine takes seconds to send and
// parse a large document, and a bound that short makes a test fail on a slow day.
void StepUntilNoRequestPending(const std::function<void()>& stepOneFrame);

// A file's whole content, or "" when it cannot be read.
std::string ReadText(const std::string& path);
void WriteText(const std::string& path, const std::string& content);

}  // namespace test_support
