// Saved-game summaries and their reader; it sits with the scenario readers it builds on.
#include "persistence/SavedGameSummary.h"

#include <stdexcept>
#include <string_view>

#include "infra/LogUtil.h"
#include "persistence/GameHeader.h"
#include "persistence/GameHeaderXMLParser.h"
#include "scenario/Scenario.h"
#include "scenarios/ScenarioXMLParser.h"
#include "sequence/GameSequence.h"
#include "sequence/GameSequenceXMLParser.h"
#include "state/Side.h"

// The raw text is stored before it is parsed, so after a parse failure data holds the new text
// while scenario, gameSequence and gameHeader keep their earlier values. A text above MAXTEXTBYTES
// is turned away before that and leaves the whole summary as it was. Failures are logged and not
// thrown, so a caller has to look at the fields to learn what was read.
void SavedGameSummary::ExtractSummary(const std::string& gameData) {
  if (gameData.size() > MAXTEXTBYTES) {
    LogUtil::LogMessage("Saved game summary: a text of " + std::to_string(gameData.size()) +
                        " bytes is too long to be a game; not read");
    return;
  }
  data = gameData;
  pugi::xml_document document;
  pugi::xml_parse_result parsed = document.load_buffer(gameData.data(), gameData.size(), pugi::parse_default);
  if (!parsed) {
    LogUtil::LogException(std::runtime_error(std::string("Saved game summary: ") + parsed.description()));
    return;
  }
  GameDataSummaryXMLParser parser;
  // This pointer shares ownership with nothing: it is built on an empty shared_ptr and merely
  // points at this object, so its release does not delete the summary. It is therefore valid just
  // as long as this object is, and the parser must not hand it on to anything that lives longer.
  parser.summary = std::shared_ptr<SavedGameSummary>(std::shared_ptr<SavedGameSummary>(), this);
  parser.Parse(document.document_element());
}

// A scenario read from the text is returned as it is. Otherwise one is built from the header's
// title, given the header's options and kept for later calls. When no scenario comes of the title,
// null is returned and the next call tries again.
std::shared_ptr<Scenario> SavedGameSummary::GetScenario() {
  if (scenario || !gameHeader) return scenario;
  scenario = Scenario::BuildScenario(gameHeader->scenarioTitle);
  if (scenario) {
    scenario->optionsAtRandom = gameHeader->optionsAtRandom;
    scenario->LoadOptionsFromString(gameHeader->options);
  }
  return scenario;
}

// The sequence read from the text comes before a built one. The built one has its own field, so
// gameSequence still tells whether the text held a sequence, and Clone does not carry the built
// one over.
std::shared_ptr<GameSequence> SavedGameSummary::GetGameSequence() {
  if (gameSequence) return gameSequence;
  if (builtSequence_) return builtSequence_;
  if (auto forScenario = GetScenario()) builtSequence_ = std::make_shared<GameSequence>(forScenario);
  return builtSequence_;
}

std::shared_ptr<SavedGameSummary> SavedGameSummary::Clone(int newGameSlot) const {
  auto copy = std::make_shared<SavedGameSummary>();
  copy->slotNumber = newGameSlot;
  copy->data = data;
  copy->nickName = nickName;
  copy->scenario = scenario;
  copy->gameSequence = gameSequence;
  return copy;
}

SideType SavedGameSummary::PlayerSide() const {
  if (!scenario) return SideType::None;
  if (gameHeader) return gameHeader->SideOfThePlayerOnThisDevice();
  auto sides = scenario->Sides();
  // With no computer side the second side in the scenario's list is taken, provided there are at
  // least two. Otherwise the player has the side opposite the computer's.
  if (scenario->aiSide == SideType::None && sides.size() > 1) return sides[1];
  return Side::Opposite(scenario->aiSide);
}

bool SavedGameSummary::ReadOnly() {
  // An ended sequence closes the game even without a header. A game with a header is also closed
  // while the other side is to move.
  if (auto sequence = GetGameSequence(); sequence && sequence->GameEnds()) return true;
  if (!gameHeader) return false;
  return gameHeader->activeSide != gameHeader->SideOfThePlayerOnThisDevice() ||
         gameHeader->status == GameStatusType::Finished;
}

bool SavedGameSummary::IsPlayerPartOfThisGame() const {
  return !gameHeader || gameHeader->SideOfThePlayerOnThisDevice() != SideType::None;
}

void GameDataSummaryXMLParser::Parse(const pugi::xml_node& root) {
  try {
    ParseGameData(root);
    // The order of the elements matters: ParseGameSequence asks the summary for its scenario, so a
    // Scenario element has to come before the GameSequence element that belongs to it. Elements
    // with other names pass through the three calls without effect.
    for (pugi::xml_node child : root.children()) {
      if (child.type() != pugi::node_element) continue;
      ParseScenario(child);
      ParseGameSequence(child);
      ParseGameHeader(child);
    }
  } catch (const std::exception& e) {
    LogUtil::LogException(e);
  }
}

void GameDataSummaryXMLParser::ParseGameData(const pugi::xml_node& element) {
  if (std::string_view(element.name()) != "GameData") return;
  summary->appVersion = element.attribute("version").as_string();
  summary->nickName = element.attribute("nickName").as_string();
}

void GameDataSummaryXMLParser::ParseScenario(const pugi::xml_node& element) {
  if (std::string_view(element.name()) != "Scenario") return;
  try {
    ScenarioXMLParser parser;
    parser.Parse(element);
    summary->scenario = parser.scenario;
  } catch (const std::exception& e) {
    LogUtil::LogException(e);
    // A default scenario stands in for one that cannot be read, so the elements after it are still
    // parsed and GetScenario does not build another from the header.
    summary->scenario = std::make_shared<Scenario>();
  }
}

void GameDataSummaryXMLParser::ParseGameSequence(const pugi::xml_node& element) {
  if (std::string_view(element.name()) != "GameSequence") return;
  try {
    summary->gameSequence = GameSequenceXMLParser::Parse(element, summary->GetScenario());
  } catch (const std::exception& e) {
    LogUtil::LogException(e);
    summary->gameSequence = std::make_shared<GameSequence>(summary->GetScenario());
  }
}

void GameDataSummaryXMLParser::ParseGameHeader(const pugi::xml_node& element) {
  if (std::string_view(element.name()) != "GameHeader") return;
  try {
    GameHeaderXMLParser parser;
    parser.Parse(element);
    // Once the element is present the header is non-null, even when nothing came out of it.
    // GetScenario, PlayerSide, ReadOnly and IsPlayerPartOfThisGame branch on that pointer.
    summary->gameHeader = parser.gameHeader ? parser.gameHeader : std::make_shared<GameHeader>();
  } catch (const std::exception& e) {
    LogUtil::LogException(e);
    summary->gameHeader = std::make_shared<GameHeader>();
  }
}
