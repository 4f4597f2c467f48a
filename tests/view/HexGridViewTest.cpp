// The map view: the load over frames and its progress, the filters, move highlighting, centring and
// the counters kept in step with the forces.
#include <gtest/gtest.h>

#include <ctime>
#include <limits>

#include "map/MapTestSupport.h"
#include "support/TestSupport.h"
#include "view/HexGridViewFixture.h"

namespace view_test {
namespace {

std::vector<float> Rounded(const std::vector<float>& values) {
  std::vector<float> out;
  for (float v : values) out.push_back(std::round(v * 100) / 100);
  return out;
}

TEST_F(HexGridViewTest, AGridOf250CellsLoadsOver3FramesAndAFastReloadMakesNoNewCells) {
  UseMap(std::make_shared<map_test::TestGrid>(25, 10, 101));
  // The counters and the marks each in one slice, however slow the build.
  view->SetLoadSliceSeconds(std::numeric_limits<double>::infinity());
  view->Create();
  EXPECT_FALSE(view->hexCellsCreated());
  for (int frame = 0; frame < 5; ++frame) engine::Headless::Step();
  ASSERT_TRUE(view->hexCellsCreated());
  EXPECT_EQ(Rounded(reported), (std::vector<float>{0.1f, 0.1f, 0.42f, 0.74f, 0.9f, 0.93f, 0.97f, 1.0f}));
  EXPECT_TRUE(progress->mapCreated());
  EXPECT_EQ(GD::map()->HexCellViewsCount(), 250);
  auto before = view->FindCellView("1012");
  ASSERT_NE(before, nullptr);
  EXPECT_EQ(before->hexNumber(), 1012);

  reported.clear();
  view->Create();
  EXPECT_TRUE(view->fastLoading());
  EXPECT_EQ(Rounded(reported), (std::vector<float>{0.1f, 0.9f, 0.93f, 0.97f, 1.0f}));
  EXPECT_EQ(view->FindCellView("1012"), before);
  int views = 0;
  for (const auto& child : view->Object()->Children()) views += child->GetComponent<HexCellView>() ? 1 : 0;
  EXPECT_EQ(views, 250);
}

// The frame after the last cells places the counters and the next shows the marks: the map takes input
// only once both are done.
TEST_F(HexGridViewTest, ALoadOverFramesPlacesTheCountersAndShowsTheMarksInFramesOfTheirOwn) {
  UseMap(std::make_shared<map_test::TestGrid>(25, 10, 101));
  auto force = ForceAt(1012);
  view->SetLoadSliceSeconds(std::numeric_limits<double>::infinity());
  view->Create();
  engine::Headless::Step(2);
  ASSERT_EQ(GD::map()->HexCellViewsCount(), 250);
  EXPECT_EQ(view->mapPiecesByForceNumber().count(force->number), 0u);
  reported.clear();
  engine::Headless::Step();
  EXPECT_EQ(Rounded(reported), (std::vector<float>{0.9f, 0.93f}));
  EXPECT_EQ(view->mapPiecesByForceNumber().count(force->number), 1u);
  EXPECT_FALSE(view->hexCellsCreated());
  EXPECT_FALSE(progress->mapCreated());
  engine::Headless::Step();
  EXPECT_EQ(Rounded(reported), (std::vector<float>{0.9f, 0.93f, 0.97f, 1.0f}));
  EXPECT_TRUE(view->hexCellsCreated());
  EXPECT_TRUE(progress->mapCreated());
}

// A large map's counters are placed and its marks shown a slice a frame: the progress is reported as
// in one frame, the counters come in the forces' order, and the map is whole only after the last slice.
TEST_F(HexGridViewTest, ALoadPlacesItsCountersAndShowsItsMarksASliceAFrame) {
  UseMap(std::make_shared<map_test::TestGrid>(25, 10, 101));
  std::vector<int> forceNumbers;
  for (int row : {1, 2})
    for (int column = 1; column <= 20; ++column) forceNumbers.push_back(ForceAt(row * 100 + column)->number);
  view->SetLoadSliceSeconds(0);
  view->Create();
  engine::Headless::Step(2);
  ASSERT_EQ(GD::map()->HexCellViewsCount(), 250);
  reported.clear();
  engine::Headless::Step();
  EXPECT_EQ(Rounded(reported), (std::vector<float>{0.9f, 0.93f}));
  const std::size_t firstSlice = view->mapPiecesByForceNumber().size();
  EXPECT_GT(firstSlice, 0u);
  EXPECT_LT(firstSlice, forceNumbers.size());
  int frames = 1;
  std::size_t placed = firstSlice;
  while (!view->hexCellsCreated() && frames < 100) {
    EXPECT_FALSE(progress->mapCreated());
    engine::Headless::Step();
    ++frames;
    EXPECT_GE(view->mapPiecesByForceNumber().size(), placed);
    placed = view->mapPiecesByForceNumber().size();
  }
  ASSERT_TRUE(view->hexCellsCreated());
  EXPECT_TRUE(progress->mapCreated());
  // More frames than the counters' slices alone: the marks of 250 cells took slices of their own.
  EXPECT_GT(frames, int((forceNumbers.size() + firstSlice - 1) / firstSlice) + 1);
  EXPECT_EQ(Rounded(reported), (std::vector<float>{0.9f, 0.93f, 0.97f, 1.0f}));
  std::vector<int> visited;
  for (const auto& handle : view->visitedMapPieces())
    if (auto* piece = handle.Get() ? handle.Get()->GetComponent<MapPieceForce>() : nullptr)
      if (auto force = piece->Get()) visited.push_back(force->number);
  EXPECT_EQ(visited, forceNumbers);
}

// The main thread's work, spent at once: what a frame did before the map's turn.
void SpendThreadTime(double seconds) {
  auto now = [] {
    timespec at{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &at);
    return double(at.tv_sec) + double(at.tv_nsec) * 1e-9;
  };
  for (const double until = now() + seconds; now() < until;) {
  }
}

// A counters' slice counts its frame's work from the frame's beginning: what the frame did before
// it (the cells' completion, the other components) leaves it that much less, down to one counter.
TEST_F(HexGridViewTest, ACountersSliceCountsTheWorkItsFrameDidBeforeIt) {
  UseMap(std::make_shared<map_test::TestGrid>(25, 10, 101));
  for (int column = 1; column <= 20; ++column) ForceAt(100 + column);
  view->SetLoadSliceSeconds(0.004);
  view->Create();
  engine::Headless::Step(2);
  ASSERT_EQ(GD::map()->HexCellViewsCount(), 250);
  ASSERT_EQ(view->mapPiecesByForceNumber().size(), 0u);
  // The frame has spent more than the budget before the map's turn, which still places one counter
  // (no frame may place none); counted from the slice's own start, the budget would place several.
  for (std::size_t placed = 1; placed <= 3; ++placed) {
    SpendThreadTime(0.008);
    view->Update();
    EXPECT_EQ(view->mapPiecesByForceNumber().size(), placed);
    EXPECT_FALSE(view->hexCellsCreated());
  }
  // A frame with room for them places the rest at once.
  view->SetLoadSliceSeconds(60);
  engine::Headless::Step();
  EXPECT_EQ(view->mapPiecesByForceNumber().size(), 20u);
}

TEST_F(HexGridViewTest, NothingLoadsBeforeCreateNorWithoutAScenario) {
  UseMap(std::make_shared<map_test::TestGrid>(15, 10, 101));
  engine::Headless::Step(3);
  EXPECT_EQ(GD::map()->HexCellViewsCount(), 0);
  // Without a scenario the first frame's cells are made, and the frames after it make no more.
  GameData::Instance()->scenario = nullptr;
  view->Create();
  engine::Headless::Step(3);
  EXPECT_FALSE(view->hexCellsCreated());
  EXPECT_EQ(GD::map()->HexCellViewsCount(), 100);
}

TEST_F(HexGridViewTest, AFailureWhilePlacingLandCountersIsLoggedAndTheLoadCompletes) {
  UseMap(std::make_shared<map_test::TestGrid>(5, 4, 101));
  auto force = ForceAt(203);
  auto fleet = FleetAt(304);
  scenario->throwOnSupply = std::make_shared<int>(1);
  view->Create();
  engine::Headless::Step(2);
  ASSERT_TRUE(progress->mapCreated());
  EXPECT_TRUE(test_support::LogContains("supply hook failed"));
  EXPECT_EQ(view->mapPiecesByNavalForceNumber().count(fleet->number), 1u);
}

TEST_F(HexGridViewTest, TheCountryFilterColoursOnceAndLeavesNeutralTerritoriesPlain) {
  UseEurope();
  int paris = Hex("Paris"), vienna = Hex("Vienna"), madrid = Hex("Madrid");
  GD::GetNation(NationType::SP)->side = SideType::Neutral;
  for (int hex : {paris, vienna, madrid}) ASSERT_NE(Cell(hex), nullptr);
  auto cell = [&](int hex) { return GD::map()->HexWithNumber(hex); };
  view->ShowCountries(true);
  EXPECT_EQ(cell(paris)->LastSelectStatus(), CellSelectStatusType::CountrySideProFR);
  EXPECT_EQ(cell(vienna)->LastSelectStatus(), CellSelectStatusType::CountrySideAntiFR);
  EXPECT_EQ(cell(madrid)->LastSelectStatus(), CellSelectStatusType::None);
  ASSERT_NE(Cell(paris)->coloredHex(), nullptr);

  // The filter is on already: a second call changes nothing, even where the colour went.
  cell(paris)->ResetSelectStatus();
  view->ShowCountries(true);
  EXPECT_EQ(cell(paris)->LastSelectStatus(), CellSelectStatusType::None);

  view->ShowCountries(false);
  EXPECT_EQ(cell(vienna)->LastSelectStatus(), CellSelectStatusType::None);
  EXPECT_EQ(Cell(vienna)->coloredHex(), nullptr);
  view->ShowCountries(true);
  EXPECT_EQ(cell(paris)->LastSelectStatus(), CellSelectStatusType::CountrySideProFR);
}

TEST_F(HexGridViewTest, AnEnemySetUpHexIsNotHighlightedAndTheForceStaysOnItsHex) {
  UseEurope();
  // The first month of the scenario, before its sides begin: set-up is not done.
  sequence->year = scenario->startYear;
  sequence->month = scenario->startMonth;
  SetSegment<SetUpSegment>(SideType::ProFrench);
  ASSERT_FALSE(sequence->SetUpDone());
  int paris = Hex("Paris"), lyon = Hex("Lyon"), dijon = Hex("Dijon");
  auto force = ForceAt(paris);
  ForceAt(dijon, NationType::AU);
  scenario->setUpHexes = {lyon, dijon, 9999};
  view->UpdateSetUpHexes(Cell(paris), nullptr);
  EXPECT_EQ(force->hexNumber(), paris);
  view->Synchronize(force, true);
  MapPieceForce* piece = Cell(paris)->GetFirst(force);
  ASSERT_NE(piece, nullptr);
  ASSERT_EQ(view->MoveStatusFor(lyon, *force), CellMoveStatusType::MoveOK);
  view->UpdateSetUpHexes(Cell(paris), piece);
  auto grid = GD::map();
  EXPECT_EQ(grid->HexWithNumber(lyon)->moveStatus(), CellMoveStatusType::MoveOK);
  EXPECT_EQ(grid->HexWithNumber(lyon)->LastSelectStatus(), CellSelectStatusType::LightOK);
  EXPECT_EQ(grid->HexWithNumber(dijon)->moveStatus(), CellMoveStatusType::None);
  EXPECT_EQ(force->hexNumber(), paris);
  EXPECT_EQ(view->MoveStatusFor(dijon, *force), CellMoveStatusType::MoveError);
  EXPECT_EQ(force->hexNumber(), paris);

  view->ResetAllMoveHexes();
  EXPECT_EQ(grid->HexWithNumber(lyon)->moveStatus(), CellMoveStatusType::None);
  EXPECT_EQ(Cell(lyon)->coloredHex(), nullptr);
}

TEST_F(HexGridViewTest, TheBaryCentreRoundsHalvesToEven) {
  UseEurope();
  EXPECT_EQ(HexGridView::BaryCenterHex({2516, 2518}), 2517);
  EXPECT_EQ(HexGridView::BaryCenterHex({2516, 2616}), 2616);
  EXPECT_EQ(HexGridView::BaryCenterHex({2416, 2516}), 2416);
  EXPECT_EQ(HexGridView::BaryCenterHex({2516}), 2516);
  EXPECT_EQ(HexGridView::BaryCenterHex({}), -1);
}

TEST_F(HexGridViewTest, StarHexesFollowTheScenarioList) {
  UseEurope();
  int paris = Hex("Paris"), vienna = Hex("Vienna");
  scenario->stars = {paris, 99999};
  view->DisplayStarHexes();
  EXPECT_TRUE(GD::map()->HexWithNumber(paris)->HasStatus(CellStatusType::StarHex));
  EXPECT_NE(Cell(paris)->starHex(), nullptr);
  scenario->stars = {vienna};
  view->DisplayStarHexes();
  EXPECT_FALSE(GD::map()->HexWithNumber(paris)->HasStatus(CellStatusType::StarHex));
  EXPECT_EQ(Cell(paris)->starHex(), nullptr);
  EXPECT_NE(Cell(vienna)->starHex(), nullptr);
}

TEST_F(HexGridViewTest, ANewForceGetsOneCounterVisitedOnceAndLosesItWhenRemovedFromPlay) {
  UseEurope();
  int paris = Hex("Paris"), lyon = Hex("Lyon");
  auto force = ForceAt(paris);
  ForceDisplayManager::Synchronize(force, true);
  ForceDisplayManager::Synchronize(force, false);
  ASSERT_NE(Cell(paris)->pieceStack(), nullptr);
  EXPECT_EQ(Cell(paris)->pieceStack()->count(), 1);
  EXPECT_EQ(view->visitedMapPieces().size(), 1u);
  EXPECT_EQ(view->mapPiecesByForceNumber().count(force->number), 1u);
  EXPECT_TRUE(GD::map()->HexWithNumber(paris)->HasStatus(CellStatusType::LandForce));

  force->SetHexNumber(lyon);
  ForceDisplayManager::Synchronize(force, true);
  EXPECT_EQ(Cell(paris)->pieceStack()->count(), 0);
  EXPECT_EQ(Cell(lyon)->pieceStack()->count(), 1);
  EXPECT_FALSE(GD::map()->HexWithNumber(paris)->HasStatus(CellStatusType::LandForce));
  EXPECT_EQ(view->visitedMapPieces().size(), 1u);

  force->isDummy = true;
  ForceDisplayManager::Synchronize(force, true);
  engine::Headless::Step();
  EXPECT_EQ(Cell(lyon)->pieceStack()->count(), 0);
  EXPECT_TRUE(view->visitedMapPieces().empty());
  EXPECT_EQ(view->mapPiecesByForceNumber().count(force->number), 0u);
}

TEST_F(HexGridViewTest, AStaleLookupEntryIsDroppedAndTheCounterMadeAgain) {
  UseEurope();
  int paris = Hex("Paris");
  auto force = ForceAt(paris);
  view->Synchronize(force, true);
  Cell(paris)->pieceStack()->RemoveAll();
  view->Synchronize(force, true);
  EXPECT_EQ(Cell(paris)->pieceStack()->count(), 1);
  EXPECT_EQ(view->visitedMapPieces().size(), 1u);
}

TEST_F(HexGridViewTest, RebuildAllRemovesEveryCounterAndPlacesOnePerForce) {
  UseEurope();
  int paris = Hex("Paris"), vienna = Hex("Vienna");
  auto a = ForceAt(paris), b = ForceAt(vienna, NationType::AU);
  view->DisplayAll();
  ForceDisplayManager::RebuildAll();
  EXPECT_EQ(Cell(paris)->pieceStack()->count(), 1);
  EXPECT_EQ(Cell(vienna)->pieceStack()->count(), 1);
  EXPECT_EQ(view->visitedMapPieces().size(), 2u);
  NavalForceDisplayManager::RemoveAll();
  EXPECT_TRUE(view->visitedMapPieces().empty());
}

TEST_F(HexGridViewTest, FleetsStandInThePortBoxOfAnEnemyPortOnTheirHexOtherwiseAndInTheSeaBoxAtSea) {
  UseEurope();
  int toulon = Hex("Toulon"), brest = Hex("Brest");
  ASSERT_GT(toulon, 0);
  ASSERT_GT(brest, 0);
  GD::map()->SetControl(toulon, "AntiFrench");
  GD::map()->SetControl(brest, "ProFrench");
  auto enemyPort = FleetAt(toulon);
  auto ownPort = FleetAt(brest);
  NavalForceDisplayManager::Synchronize(enemyPort);
  NavalForceDisplayManager::Synchronize(ownPort);
  EXPECT_EQ(boxes->Box("port Toulon")->count(), 1);
  EXPECT_EQ(Cell(toulon)->pieceStack() ? Cell(toulon)->pieceStack()->count() : 0, 0);
  ASSERT_NE(Cell(brest)->pieceStack(), nullptr);
  EXPECT_EQ(Cell(brest)->pieceStack()->count(), 1);

  // Out to sea: the counter leaves the hex's pile for the sea area's box.
  ownPort->seaAreaName = SeaAreaName(1);
  NavalForceDisplayManager::Synchronize(ownPort);
  EXPECT_EQ(Cell(brest)->pieceStack()->count(), 0);
  EXPECT_EQ(boxes->Box("sea " + EnumName(SeaAreaName(1)))->count(), 1);
  EXPECT_EQ(view->visitedMapPieces().size(), 2u);

  // Without boxes a fleet bound for one has no container and no counter.
  view->SetNavalBoxes(nullptr);
  auto lost = FleetAt(toulon);
  NavalForceDisplayManager::Synchronize(lost);
  EXPECT_EQ(view->mapPiecesByNavalForceNumber().count(lost->number), 0u);
}

TEST_F(HexGridViewTest, AScreenPointWithoutAGroundHitHasNoHex) {
  UseEurope();
  engine::MainCamera().position = {0, 100, 0};
  engine::MainCamera().pitch = 10;
  EXPECT_EQ(view->HexNumberCorrespondingToScreenPoint({960, 1079}), -1);
  engine::MainCamera().pitch = 90;
  int paris = Hex("Paris");
  Vector3 centre =
      GD::map()->HexWithNumber(paris)->coordinates.ToViewPos(GD::map()->hexOffsetType, GD::map()->topology);
  engine::MainCamera().position = {centre.x, 100, centre.z};
  EXPECT_EQ(view->HexNumberAtTheScreenCenter(), paris);
}

TEST_F(HexGridViewTest, TheDistanceFilterMarksEvenDistancesOnTheSpines) {
  UseEurope();
  int paris = Hex("Paris");
  auto grid = GD::map();
  // Views of the hexes around Paris, two rings out.
  for (int i = 0; i < grid->hexCount(); ++i)
    if (auto cell = grid->Item(i); cell && grid->AirDistance(paris, cell->hexNumber) <= 3) Cell(cell->hexNumber);
  view->ShowDistance(paris);
  EXPECT_FALSE(Cell(paris)->label()->dashShown);
  view->ActivateDistance(true);
  view->ShowDistance(paris);
  EXPECT_TRUE(Cell(paris)->label()->dashShown);
  int shown = 0, odd = 0;
  for (int i = 0; i < grid->hexCount(); ++i) {
    auto cell = grid->Item(i);
    if (!cell || !cell->HasView() || cell->hexNumber == paris) continue;
    auto* label = Cell(cell->hexNumber)->label();
    int d = grid->AirDistance(paris, cell->hexNumber);
    if (label->circleShown) {
      ++shown;
      EXPECT_EQ(label->distanceText, std::to_string(d));
    }
    if (d % 2 != 0 && (label->circleShown || label->dashShown)) ++odd;
  }
  EXPECT_GT(shown, 0);
  EXPECT_EQ(odd, 0);
  view->ActivateDistance(false);
  EXPECT_FALSE(Cell(paris)->label()->dashShown);
}

}  // namespace
}  // namespace view_test
