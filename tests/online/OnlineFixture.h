// A test of online play against the local stand-in, driven through stepped frames.
#pragma once

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/DebugConsole.h"
#include "engine/headless/Headless.h"
#include "online/CloudServices.h"
#include "online/HttpClient.h"
#include "persistence/UserData.h"
#include "support/CloudStandIn.h"
#include "support/TestSupport.h"

namespace online_test {

class OnlineTest : public test_support::PellmoorTest {
 protected:
  void SetUp() override {
    PellmoorTest::SetUp();
    UD::ResetForTests();
    VersionManager::ResetForTests();
    UM::ResetForTests();
    HttpClient::ResetForTests();
    engine::DebugConsole::SetSink([this](const std::string& line) { console.push_back(line); });
  }
  void TearDown() override {
    HttpClient::ResetForTests();
    engine::DebugConsole::SetSink(nullptr);
    UserData::ForTests::SetWriter(nullptr);
    VersionManager::ResetForTests();
    UM::ResetForTests();
    UD::ResetForTests();
    PellmoorTest::TearDown();
  }
  // Steps frames until no request is in flight.
  void Drive() {
    test_support::StepUntilNoRequestPending([] { engine::Headless::Step(); });
    engine::Headless::Step();
  }
  // Every line of the technical log and of the developer's console so far.
  std::string Written() const {
    std::string all;
    for (const auto& line : test_support::LoggedMessages()) all += line + "\n";
    for (const auto& line : console) all += line + "\n";
    return all;
  }

  test_support::CloudStandIn cloud;
  std::vector<std::string> console;
};

}  // namespace online_test
