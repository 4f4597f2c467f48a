// Positions of the campaigns played by the computer on both sides, for the benchmarks that start
// from them: the final campaign's at the pro-French begin turn of its set-up (May 1812) and of
// April 1813, built once per program, outside every measure.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "EuropeGame.h"
#include "engine/Folders.h"
#include "engine/SceneObject.h"
#include "engine/headless/Headless.h"
#include "game/GameData.h"
#include "infra/GameEvent.h"
#include "infra/PathUtil.h"
#include "infra/RandomSource.h"
#include "persistence/FileManager.h"
#include "scenario/Scenario.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "sequence/SegmentScheduler.h"
#include "state/GD.h"
#include "state/SceneViews.h"

namespace benchmark_support {

struct FinalGloryPositions {
  std::string setUp;
  std::string april1813;
};

inline void StepFramesUntil(const std::function<bool()>& done) {
  for (int frame = 0; frame < 400000 && !done(); ++frame) engine::Headless::Step(1);
}

// The headless game of the program, installed once.
inline void InstallHeadlessGame() {
  static bool installed = [] {
    engine::SetDocumentsFolder((std::filesystem::temp_directory_path() / "pellmoor_bench").string());
    std::error_code error;
    std::filesystem::create_directories(PathUtil::GameFolder(), error);
    FileManager::ForTests::SetSaveSink([](const std::string&, const std::string&) { return SaveFileResult::Written; });
    engine::Headless::Install();
    engine::SceneObject::Create("Game")->AddComponent<SegmentScheduler>();
    static auto view = std::make_shared<MapHolder>();
    SceneViews::SetMapView(view);
    return true;
  }();
  (void)installed;
}

// The documents of the scenario at the pro-French begin turn of each month asked, in order, played by
// the computer on both sides from seed 1.
inline std::vector<std::string> PositionsPlayed(ScenarioTitle title, const std::vector<std::pair<int, int>>& months) {
  InstallHeadlessGame();
  RandomSource::ForTests::Seed(1);
  auto scenario = Scenario::BuildScenario(title);
  GD::NewGame(scenario);
  scenario->gameType = GameType::SoloAI;
  scenario->aiSide = SideType::Both;
  GE::GetOrCreate<RuntimeGameEvent>()->SendBeginGame();
  std::vector<std::string> documents;
  for (const auto& [year, month] : months) {
    StepFramesUntil([&] {
      auto sequence = GD::GameSequence();
      return sequence->year == year && sequence->month == month && sequence->segmentNumber == 1100 &&
             sequence->scheduledSegmentsCount() > 0;
    });
    documents.push_back(GD::shared()->ToXML(false));
  }
  return documents;
}

inline const FinalGloryPositions& FinalGloryPositionsPlayed() {
  static FinalGloryPositions positions = [] {
    auto documents = PositionsPlayed(ScenarioTitle::FinalGlory, {{1812, 5}, {1813, 4}});
    return FinalGloryPositions{documents[0], documents[1]};
  }();
  return positions;
}

}  // namespace benchmark_support
