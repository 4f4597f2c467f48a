// The map view: loading the cells over frames, the view filters, move highlighting, centring and look-ups.
#include "view/HexGridView.h"

#include <cmath>
#include <exception>
#include <limits>

#include "channels/ScenarioLoadEvent.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/SceneObjectExtensions.h"
#include "forces/LandForce.h"
#include "forces/MoveManager.h"
#include "forces/MoveOption.h"
#include "forces/NavalForce.h"
#include "infra/GameEvent.h"
#include "infra/LogUtil.h"
#include "infra/MathUtil.h"
#include "map/CellDisplayManager.h"
#include "map/HexCell.h"
#include "map/HexConnection.h"
#include "map/HexGrid.h"
#include "scenario/MapHooks.h"
#include "scenario/MovementHooks.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "scenario/SetUpHooks.h"
#include "sequence/CurrentSegment.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/Side.h"
#include "view/CameraManager.h"
#include "view/HexCellView.h"
#include "view/HexMetrics.h"
#include "view/MapBackdrop.h"
#include "view/MapOverlay.h"
#include "view/MapPieceArrowPaths.h"
#include "view/MapSelector.h"
#include "view/counters/MapPiece.h"
#include "view/counters/MapPieceMoved.h"
#include "view/counters/MapPieceStack.h"
#include "widgets/UIPainter.h"

namespace {

// The naval display registered for the game state: the land and naval displays name their whole-map
// requests alike, so the fleets' side goes through this adapter.
class NavalDisplay : public INavalForceDisplay {
 public:
  explicit NavalDisplay(HexGridView* view) : view_(view) {}
  void Synchronize(const std::shared_ptr<NavalForce>& fleet, bool refreshWholeUI) override {
    view_->Synchronize(fleet, refreshWholeUI);
  }
  void SetOnTop(const std::shared_ptr<NavalForce>& fleet) override { view_->SetOnTop(fleet); }
  // The fleet calls above are told apart from the land ones by their NavalForce argument. This
  // call and the other whole-map requests have no such argument, so the view offers them under
  // names of their own and the adapter maps one set to the other.
  void DisplayAll() override { view_->DisplayAllNaval(); }
  void RemoveAll() override { view_->RemoveAllNaval(); }
  void RemoveNavalForce(const std::shared_ptr<NavalForce>& fleet) override { view_->RemoveNavalForce(fleet); }
  void RebuildAll() override { view_->RebuildAllNaval(); }
  void SetEmphasize(int forceNumber, bool state) override { view_->SetNavalEmphasize(forceNumber, state); }
  void MapPiecesRefresh() override { view_->NavalMapPiecesRefresh(); }

 private:
  // A plain pointer, because the view makes this adapter in Awake and drops it in OnDestroy. A
  // call through it is good only while the view lives, so no other holder may keep the adapter
  // alive longer than the view.
  HexGridView* view_;
};

}  // namespace

void HexGridView::Awake() {
  // The game state holds the view weakly: it finds it gone once this component is destroyed.
  self_ = std::shared_ptr<HexGridView>(this, [](HexGridView*) {});
  // Register hands out both self_ and this adapter, so Awake has to run before it.
  navalDisplay_ = std::make_shared<NavalDisplay>(this);
  InitMapFilters();
}

// Puts this view in place as the map view, the land display and the map focus, and the adapter as
// the naval display. Input is subscribed here and not in Awake, so a view that was made but not
// registered does not take input through this path.
void HexGridView::Register() {
  SceneViews::SetMapView(self_);
  SceneViews::SetLandForceDisplay(self_);
  SceneViews::SetNavalForceDisplay(navalDisplay_);
  IMapFocus::Register(self_);
  SubscribeInput();
}

void HexGridView::OnDestroy() {
  UnsubscribeInput();
  // The counters go with the view: none is left to follow its force.
  pendingSyncs_.clear();
  navalDisplay_.reset();
  // The deleter given in Awake does nothing, so this reset frees no memory. It ends the shared
  // ownership that weak holders test, and from then on their lock gives null.
  self_.reset();
  _HexGrid.reset();
  backdrop_ = nullptr;
}

void HexGridView::SetMap(MapType type) {
  // Runs while the old grid is still in place, before the line below swaps it. The new grid gets
  // its cell views, backdrop and counters from Create, which has to follow.
  SynchronizeNow();
  _HexGrid = HexGrid::BuildMap(type);
}

void HexGridView::ReportProgress(float value) const { GE::GetOrCreate<ScenarioLoadEvent>()->SetProgress(value); }

std::vector<HexCellView*> HexGridView::ExistingViews() const {
  std::vector<HexCellView*> views;
  if (!_HexGrid) return views;
  views.reserve(std::size_t(_HexGrid->hexCount()));
  for (int i = 0; i < _HexGrid->hexCount(); ++i) {
    auto cell = _HexGrid->Item(i);
    // HasView is asked first because GetOrCreateView would make a view for a cell that has none,
    // and this list must not add views to the map while it is being gathered.
    if (!cell || !cell->HasView()) continue;
    if (auto* view = dynamic_cast<HexCellView*>(cell->GetOrCreateView().get())) views.push_back(view);
  }
  return views;
}

// A cell's view is how its pile is reached: the piles handed out are those the model holds.
HexCellView* HexGridView::CellView(int hexNumber) const {
  // Brings the view up to the model before the look-up, so a caller that asks for a counter finds
  // the piles as they stand now.
  FollowTheModel();
  if (!_HexGrid) return nullptr;
  auto cell = _HexGrid->HexWithNumber(hexNumber);
  if (!cell) return nullptr;
  // Makes the view when the cell has none, unlike ExistingViews. The result is null for an unknown
  // hex, and also where the cell's view is of another type than HexCellView.
  return dynamic_cast<HexCellView*>(cell->GetOrCreateView().get());
}

// ---- loading ----

void HexGridView::InitMapFilters() {
  _ForceVisible = true;
  _NavalForceVisible = true;
  _HexGridVisible = true;
  _CountryVisible = false;
  _DistanceVisible = false;
}

// Takes the loading state back to its start without starting a load: creating_ is left as it is,
// so when no load was under way Update does nothing for the map until Create sets it.
void HexGridView::InitData() {
  InitMapFilters();
  hexCellIndex = 0;
  _HexCellsCreated = false;
  countersPlaced_ = false;
  ForgetSlices();
  ResetMapPieces();
}

void HexGridView::ResetMapPieces() {
  // Comes before the look-up tables and the piles are emptied, so that work still waiting is not
  // carried out afterwards on tables that were just cleared.
  SynchronizeNow();
  mapPiecesByForceNumber_.clear();
  mapPiecesByNavalForceNumber_.clear();
  visitedMapPieces_.clear();
  indexVisitedMapPieces = 0;
  ResetClickInput();
  ResetAllMoveHexes();
  // A hex without a view has no pile to empty, so views are not made for it here: the load makes
  // them over its frames.
  for (HexCellView* view : ExistingViews()) view->ClearStack();
}

// Starts a load. The counters, filters and slice positions are reset first, then the backdrop is
// begun, and DrawGrid makes the first batch of cells. If that batch covers the whole map, or the
// load is a fast one, the map is finished before this returns; otherwise Update carries the load
// on, frame by frame, while creating_ is true.
void HexGridView::Create() {
  if (!_HexGrid) return;
  hexCellIndex = 0;
  _HexCellsCreated = false;
  creating_ = true;
  countersPlaced_ = false;
  ForgetSlices();
  InitMapFilters();
  ResetMapPieces();
  auto scenario = GD::scenario();
  // A fast load needs both the same map as the last one finished and a grid that still has its
  // cell views. The views, camera limits and drag object are then kept, and just the cells'
  // status, the territory, the counters and the marks are done again.
  _FastLoading = scenario && MapType(hooks::Core(scenario)->map) == _LastMapLoaded && _HexGrid->HexCellViewsCount() > 0;
  if (_FastLoading) LogUtil::LogMessage("Fast Loading");
  LogUtil::LogMessage("HexgridView Update Map");
  // A new map's backdrop is built over the loading's frames, a layer a frame, before its cells.
  if (backdrop_) {
    if (_FastLoading)
      backdrop_->RebuildTerritory();
    else
      backdrop_->BeginBuild(_HexGrid);
  }
  if (MapOverlayManager* overlays = overlays_.Get()) overlays->UpdateMap();
  LogUtil::LogMessage("HexgridView Draw Grid");
  DrawGrid();
}

void HexGridView::DrawGrid() {
  LogUtil::LogMessage("DrawGrid");
  ReportProgress(0.1f);
  if (_FastLoading) {
    UpdateAllCellsStatus();
    AfterHexCellViewsInit();
    return;
  }
  if (Object()) {
    // The old cell objects are collected first and destroyed in a second loop, since destroying a
    // child may change the child list being walked. Children without a HexCellView, such as the
    // drag object, are left alone here.
    std::vector<engine::SceneObject*> old;
    for (const auto& child : Object()->Children())
      if (child->GetComponent<HexCellView>()) old.push_back(child.get());
    for (engine::SceneObject* object : old) object->Destroy();
  }
  LogUtil::LogMessage("hierarchyCapacity=" +
                      std::to_string(_HexGrid->numberOfHexesInWidth * _HexGrid->numberOfHexesInHeight * 8));
  InitHexCellViews();
}

// Makes the first batch at once. When cells remain, this returns with _HexCellsCreated still false
// and Update makes the later batches; the steps after the cells are then run by Update too, not by
// AfterHexCellViewsInit.
void HexGridView::InitHexCellViews() {
  if (!MakeHexCellViews()) return;
  _HexCellsCreated = true;
  AfterHexCellViewsInit();
}

// Makes up to hexcellsInitPerFrame views and returns true once the index has reached the end.
// hexCellIndex keeps the place between calls, so a call goes on where the last one stopped. It
// also returns false without a grid or a scene object, which callers read as not finished.
bool HexGridView::MakeHexCellViews() {
  if (!_HexGrid || !Object()) return false;
  int count = _HexGrid->hexCount();
  for (int made = 0; made < hexcellsInitPerFrame && hexCellIndex < count; ++made, ++hexCellIndex) {
    // Cell making covers the stretch from 0.1 to 0.9 of the progress bar, reported once a batch.
    // At index 500 of 1000 cells this gives 0.1 + 0.8 * 0.5 = 0.5.
    if (made == 0) ReportProgress(0.1f + 0.8f * float(hexCellIndex) / float(count));
    auto cell = _HexGrid->Item(hexCellIndex);
    // An empty place in the grid still uses up one step of the batch, and the index moves past it,
    // so gaps cannot hold the loading up.
    if (!cell) continue;
    auto object = engine::SceneObject::Create("HexCellView", Object());
    auto* view = object->AddComponent<HexCellView>();
    cell->SetView(view->Shared());
  }
  if (hexCellIndex < count) {
    LogUtil::LogMessage("Loading hexCells index = " + std::to_string(hexCellIndex));
    return false;
  }
  LogUtil::LogMessage("hierarchyCount=" + std::to_string(Object()->ChildCount()));
  return true;
}

void HexGridView::UpdateAllCellsStatus() {
  if (!_HexGrid) return;
  for (int i = 0; i < _HexGrid->hexCount(); ++i) {
    auto cell = _HexGrid->Item(i);
    if (!cell) continue;
    if (auto view = cell->GetOrCreateView()) view->UpdateStatus(false);
  }
}

// Gives the rectangle as its low corner and its size, in map units. One hex more than the grid has
// is allowed for in each direction, half of it on either side. With 20 rows, b is 21 * 15 / 2 =
// 157.5, so the rectangle is 315 deep; around a middle of cz = 100 it starts at z = -57.5. Without
// a grid the rectangle is a default one.
MapRect HexGridView::CameraLimits() const {
  if (!_HexGrid) return {};
  float a = float(_HexGrid->numberOfHexesInWidth + 1) * HexGrid::HexWidth() * 0.5f;
  float b = float(_HexGrid->numberOfHexesInHeight + 1) * 15.0f * 0.5f;
  // The engine draws every layer in the map plane's own frame, so the map stays where its cells are
  // and the rectangle is centred on the grid's middle instead of the grid on the origin.
  float xMin = 0, xMax = 0, zMin = 0, zMax = 0;
  bool first = true;
  for (int i = 0; i < _HexGrid->hexCount(); ++i) {
    auto cell = _HexGrid->Item(i);
    if (!cell) continue;
    Vector3 p = cell->coordinates.ToViewPos(_HexGrid->hexOffsetType, _HexGrid->topology);
    // The first cell sets all four bounds. Starting from the zeros above instead would pull the
    // map's origin into the rectangle even where no cell lies near it.
    if (first) xMin = xMax = p.x, zMin = zMax = p.z, first = false;
    xMin = std::min(xMin, p.x), xMax = std::max(xMax, p.x), zMin = std::min(zMin, p.z), zMax = std::max(zMax, p.z);
  }
  float cx = (xMin + xMax) / 2, cz = (zMin + zMax) / 2;
  return {cx - a, cz - b, 2 * a, 2 * b};
}

// The whole rest of the load in one call, for a map whose cells were made in a single batch and
// for a fast load. Update runs the same steps in the same order, spread over frames, so a step
// added here belongs there as well.
void HexGridView::AfterHexCellViewsInit() {
  CompleteCellViews();
  DrawMapElements();
  FinishMap();
}

void HexGridView::CompleteCellViews() {
  LogUtil::LogMessage("AfterHexCellViewsInit()");
  // A map of few cells is made before its backdrop's frames come: the map takes input only whole.
  if (backdrop_)
    while (!backdrop_->BuildNextPart()) {
    }
  // The hex picking of this game view, once its cells exist to be picked.
  if (!mapSelector_) mapSelector_ = std::make_shared<MapSelector>();
  ReportProgress(0.9f);
  // A fast load skips this block: its cells were completed, the camera limited and the drag object
  // made by the earlier load of the same map.
  if (!_FastLoading) {
    for (int i = 0; i < _HexGrid->hexCount(); ++i)
      if (auto cell = _HexGrid->Item(i)) cell->CompleteViewAfterInit();
    LogUtil::LogMessage("After CompleteCellInit");
    if (MapCamera* camera = CM::main())
      camera->SetLimits(CameraLimits(), _HexGrid->ratioZoomMin_X, _HexGrid->ratioZoomMax_X, _HexGrid->ratioZoomMin_Z,
                        _HexGrid->ratioZoomMax_Z);
    cellSizeWDebug = HexGrid::HexWidth();
    cellSizeHDebug = 20.0f;
    gridSizeWDebug = _HexGrid->numberOfHexesInWidth;
    gridSizeHDebug = _HexGrid->numberOfHexesInHeight;
    mapPiecesByForceNumber_.clear();
    mapPiecesByNavalForceNumber_.clear();
    visitedMapPieces_.clear();
    indexVisitedMapPieces = 0;
    // The drag object is made anew for the new map. It is kept by handle, so a destroyed one reads
    // as null through Get instead of leaving a stale pointer.
    if (auto* old = mapPieceMoved_.Get()) old->Destroy();
    auto moved = engine::SceneObject::Create("MapPieceMoved", Object());
    moved->AddComponent<MapPieceMoved>();
    mapPieceMoved_ = moved->GetHandle();
  }
  // The drag object draws over the cells: it stays the last child.
  if (auto* moved = mapPieceMoved_.Get()) moved->SetSiblingIndex(int(Object()->ChildCount()) - 1);
  ReportProgress(0.93f);
}

void HexGridView::FinishMap() {
  // The flags are set before the map's creation is announced, so whoever reacts to the event finds
  // the map marked as complete. From here on Update leaves its loading branch and begins to handle
  // input.
  _HexCellsCreated = true;
  creating_ = false;
  countersPlaced_ = false;
  ReportProgress(0.97f);
  ReportProgress(1.0f);
  GE::GetOrCreate<ScenarioLoadEvent>()->SendMapCreated();
  // Remembered only at the end of a load, so a load that was broken off does not count as the last
  // map and cannot make the next one a fast load.
  if (auto scenario = GD::scenario()) _LastMapLoaded = MapType(hooks::Core(scenario)->map);
}

void HexGridView::DrawMapElements() {
  PlaceCounters();
  ShowMapElements();
}

void HexGridView::PlaceCounters() {
  BeginPlacingCounters();
  // An infinite budget: no elapsed time reaches it, so the slice runs through to the end in this
  // one call.
  PlaceCountersSlice(std::numeric_limits<double>::infinity());
}

// Drops the place reached by a sliced load that is being abandoned. Clearing the list also lets go
// of the forces it holds by shared pointer, and a marksShown_ of 0 makes the next pass over the
// marks begin with its opening steps.
void HexGridView::ForgetSlices() {
  placingCounters_ = false;
  forcesToPlace_.clear();
  nextForce_ = 0;
  marksShown_ = 0;
}

void HexGridView::BeginPlacingCounters() {
  LogUtil::LogMessage("DrawMapElements() clean");
  // Old counters go before the new list is taken, so a force that is placed again does not meet
  // its counter from the earlier load.
  RemoveAll();
  RemoveAllNaval();
  LogUtil::LogMessage("DrawMapElements() land forces");
  // The forces of the load are those of its start: the list is taken once for all its slices.
  forcesToPlace_ = GD::GetForces(false).ToList();
  nextForce_ = 0;
  placingCounters_ = true;
}

namespace {
// The frame's clock is read once per this many marks of a slice: reading it costs a system call, and
// a cell's marks cost little. A counter costs far more: the clock is read before each.
constexpr std::size_t kMarksBetweenClockReads = 16;

// Whether a slice begun at `start` (the frame's work then) has had its time.
bool SliceSpent(std::size_t done, std::size_t every, double start, double seconds) {
  // False for the first item whatever the clock says, so each slice gets at least one item done
  // and the load moves on even in a frame that is already over its time. With every = 16 the clock
  // is read at 16, 32 and so on, and with every = 1 from the second item on.
  if (done == 0 || done % every != 0) return false;
  return engine::Engine::Instance().FrameWorkSeconds() - start >= seconds;
}
}  // namespace

bool HexGridView::PlaceCountersSlice(double seconds) {
  // The frame's work so far counts too: the first slice shares its frame with the cells' completion.
  const double start = 0;
  // nextForce_ lasts across slices, while done counts this slice alone and serves the clock check.
  for (std::size_t done = 0; nextForce_ < forcesToPlace_.size(); ++done) {
    if (SliceSpent(done, 1, start, seconds)) return false;
    // The index moves on before the force is drawn. If DisplayForce throws, the next step takes
    // the following force, and a later slice does not try the failed one again.
    std::shared_ptr<LandForce> force = forcesToPlace_[nextForce_++];
    try {
      DisplayForce(force);
    } catch (const std::exception& e) {
      // A force that cannot be drawn must not stop the game from opening.
      LogUtil::LogException(e);
    }
  }
  forcesToPlace_.clear();
  nextForce_ = 0;
  placingCounters_ = false;
  LogUtil::LogMessage("DrawMapElements() Naval forces");
  // The fleets are placed together after the last land force, outside the time budget, so the
  // slice that finishes the list can run longer than its seconds.
  DisplayNavalForces();
  return true;
}

void HexGridView::ShowMapElements() {
  marksShown_ = 0;
  ShowMapElementsSlice(std::numeric_limits<double>::infinity());
}

bool HexGridView::ShowMapElementsSlice(double seconds) {
  const double start = engine::Engine::Instance().FrameWorkSeconds();
  // Zero means that the pass has not begun, so these steps run once per pass: the first slice
  // handles at least one cell of a map that has any, and later slices start above zero.
  if (marksShown_ == 0) {
    LogUtil::LogMessage("DrawMapElements() Star hexes");
    DisplayStarHexes();
    LogUtil::LogMessage("DrawMapElements() At sea hex");
    DisplayAtSeaHex();
    LogUtil::LogMessage("DrawMapElements() Hexsided");
    LogUtil::LogMessage("DrawMapElements() Axctivate distance");
    ActivateDistance(_DistanceVisible);
    LogUtil::LogMessage("DrawMapElements() Show land and naval forces");
  }
  // One pass over the cells: each update of a cell's marks reads every filter, and they are many.
  const int count = _HexGrid ? _HexGrid->hexCount() : 0;
  for (std::size_t done = 0; marksShown_ < count; ++done) {
    if (SliceSpent(done, kMarksBetweenClockReads, start, seconds)) return false;
    auto cell = _HexGrid->Item(marksShown_++);
    if (!cell || !cell->HasView()) continue;
    if (auto* view = dynamic_cast<HexCellView*>(cell->GetOrCreateView().get()))
      view->ShowForces(_ForceVisible, _NavalForceVisible);
  }
  // Ready for another pass. Since zero also means not begun, a caller must stop calling once this
  // returns true, or the whole pass starts over; Update goes straight on to FinishMap.
  marksShown_ = 0;
  LogUtil::LogMessage("DrawMapElements() Center");
  CenterOnFriendlyMapPieces();
  LogUtil::LogMessage("DrawMapElements() Show hexgrid");
  ShowHexGrid(true);
  LogUtil::LogMessage("DrawMapElements() fin, nb of cellviews created hcvc = " +
                      std::to_string(_HexGrid ? _HexGrid->HexCellViewsCount() : 0));
  return true;
}

void HexGridView::DisplayForce(const std::shared_ptr<LandForce>& force) {
  if (!force || !_HexGrid) return;
  // The hex is the one visible to the side played on this device, which need not be where the
  // force really stands. A number at or below outOfMapMinimalHex, or one the grid does not know,
  // leaves the force without a counter here.
  int hex = force->VisibleHexNumberForSide(GD::SidePlayedByHumanPlayerOnThisDevice());
  if (hex > _HexGrid->outOfMapMinimalHex && _HexGrid->HexWithNumber(hex)) Synchronize(force, true);
}

void HexGridView::DisplayForces() {
  for (const auto& force : GD::GetForces(false)) DisplayForce(force);
}

void HexGridView::DisplayNavalForces() {
  for (const auto& fleet : GD::GetNavalForces(false))
    if (fleet) Synchronize(fleet, true);
}

void HexGridView::DisplayStarHexes() {
  auto scenario = GD::scenario();
  if (!_HexGrid || !scenario) return;
  auto stars = hooks::Map(scenario)->HexesToEmphasize();
  for (int i = 0; i < _HexGrid->hexCount(); ++i) {
    auto cell = _HexGrid->Item(i);
    if (!cell) continue;
    bool starred = std::find(stars.begin(), stars.end(), cell->hexNumber) != stars.end();
    // A cell whose status already agrees is passed over, so just the hexes that gained or lost
    // their star are redrawn, and a second call with the same list costs no view updates.
    if (starred == cell->HasStatus(CellStatusType::StarHex)) continue;
    if (starred)
      cell->AddStatus(CellStatusType::StarHex);
    else
      cell->RemoveStatus(CellStatusType::StarHex);
    if (auto view = cell->GetOrCreateView()) view->UpdateStatus(false);
  }
}

void HexGridView::DisplayAtSeaHex() {
  auto scenario = GD::scenario();
  // A number below 1 means that the scenario has no such hex.
  if (!_HexGrid || !scenario || hooks::Map(scenario)->AtSeaHex() < 1) return;
  auto cell = _HexGrid->HexWithNumber(hooks::Map(scenario)->AtSeaHex());
  if (!cell) return;
  cell->AddStatus(CellStatusType::AtSeaHex);
  if (auto view = cell->GetOrCreateView()) view->UpdateStatus(false);
}

void HexGridView::UpdateTokenUnits() {
  for (HexCellView* view : ExistingViews()) view->UpdateTokenUnits();
}

// ---- per frame ----

void HexGridView::Update() {
  SynchronizeNow();
  auto scenario = GD::scenario();
  if (!scenario || hooks::Core(scenario)->isDummy) return;
  if (!_HexCellsCreated) {
    if (!creating_) return;
    // Each loading step waits for a frame, so frames are asked for even while nothing on screen
    // moves; without this the load could stall halfway.
    engine::Engine::Instance().RequestFrames();
    if (backdrop_ && !backdrop_->Built()) {
      backdrop_->BuildNextPart();
      return;
    }
    // After the last cells are made, the cells' completion and their counters take frames of their
    // own, and the marks over them the next ones: a large map's counters and marks are placed a slice
    // a frame.
    if (!_HexGrid || hexCellIndex < _HexGrid->hexCount()) {
      MakeHexCellViews();
      return;
    }
    if (!countersPlaced_) {
      // The completion of the cells and the start of the counters run once, on the first of these
      // frames. placingCounters_ stays true between slices, so later frames go straight to the
      // next slice.
      if (!placingCounters_) {
        CompleteCellViews();
        BeginPlacingCounters();
      }
      countersPlaced_ = PlaceCountersSlice(placeSliceSeconds_);
      return;
    }
    if (!ShowMapElementsSlice(placeSliceSeconds_)) return;
    FinishMap();
    return;
  }
  // Done before the check of the interface, so a change of alignment is drawn even while the
  // pointer rests on a panel.
  if (alignmentChanged_) RedrawAlignments();
  if (engine::Input::PointerOverInterface()) return;
  // While the interface offers controls to the keyboard, Tab walks them (the map button, reached
  // that way, steps through the counters); otherwise it steps through the counters itself.
  if (engine::Input::GetKeyDown(engine::KeyCode::Tab) && UINavigation::Instance().reachable().empty())
    SelectNextMapPiece();
  HandleInput();
}

MapPieceMoved* HexGridView::mapPieceMoved() const {
  FollowTheModel();
  auto* object = mapPieceMoved_.Get();
  return object ? object->GetComponent<MapPieceMoved>() : nullptr;
}

// ---- filters ----

void HexGridView::ShowForce(bool state) {
  // The choice is stored as well as applied, because the loading pass in ShowMapElementsSlice
  // reads it again when it sets the marks of each cell.
  _ForceVisible = state;
  for (HexCellView* view : ExistingViews()) view->ShowForce(state);
}

void HexGridView::ShowNavalForce(bool state) {
  _NavalForceVisible = state;
  for (HexCellView* view : ExistingViews()) view->ShowNavalForce(state);
}

void HexGridView::ShowHexGrid(bool state) {
  _HexGridVisible = state;
  for (HexCellView* view : ExistingViews()) view->ShowHex(state);
}

void HexGridView::ActivateDistance(bool state) {
  if (state == _DistanceVisible) return;
  _DistanceVisible = state;
  if (!state)
    for (HexCellView* view : ExistingViews()) view->ClearDistance();
}

void HexGridView::ShowDistance(int sourceHex) {
  if (!_DistanceVisible || !_HexGrid) return;
  for (int i = 0; i < _HexGrid->hexCount(); ++i) {
    auto cell = _HexGrid->Item(i);
    if (!cell) continue;
    auto* view = cell->HasView() ? dynamic_cast<HexCellView*>(cell->GetOrCreateView().get()) : nullptr;
    if (!view) continue;
    // The old mark goes before the tests below, so a hex that gets no mark for the new source does
    // not keep the one from the former source.
    view->ClearDistance();
    int d = _HexGrid->AirDistance(sourceHex, cell->hexNumber);
    int angle = int(std::nearbyint(_HexGrid->InclinaisonAngle(sourceHex, cell->hexNumber)));
    // Hexes at an odd distance stay blank. At distance 4, say, a hex that lies in one of the named
    // directions from the source shows the number 4, and one that lies between them may get a
    // dash.
    if (d % 2 != 0) continue;
    if (MathUtil::DegreesToDirection(angle) != DirectionType::None) {
      view->SetDistance(d, DirectionType::None);
    } else if (DirectionType side = MathUtil::DegreesToPerpendicularDirection(angle);
               side == DirectionType::E || side == DirectionType::SE || side == DirectionType::NE) {
      // The distance of -1 asks for a dash in place of a number. It is drawn for three of the
      // directions, and a hex whose perpendicular is any other stays without a mark.
      view->SetDistance(-1, side);
    }
  }
}

void HexGridView::ShowCountries(bool state) {
  // A call that changes nothing returns here, so a plain repeat does not repaint. To colour the
  // hexes anew the filter has to go off and on again, as RedrawAlignments does.
  if (state == _CountryVisible) return;
  _CountryVisible = state;
  if (!_HexGrid) return;
  if (!state) {
    for (HexCellView* view : ExistingViews()) view->ShowCountries(false, SideType::Both);
    return;
  }
  auto scenario = GD::scenario();
  if (!scenario) return;
  std::vector<SideType> sides = hooks::Core(scenario)->Sides();
  std::vector<std::vector<int>> lists(sides.size() + 1);
  for (const auto& nation : GD::AllNations()) {
    if (!nation || nation->IsNeutral()) continue;
    auto at = std::find(sides.begin(), sides.end(), nation->side);
    if (at == sides.end()) continue;
    auto territory = nation->Territory();
    auto& list = lists[std::size_t(at - sides.begin())];
    list.insert(list.end(), territory.begin(), territory.end());
  }
  for (std::size_t s = 0; s < sides.size(); ++s)
    for (int hex : lists[s])
      if (HexCellView* view = CellView(hex)) view->ShowCountries(true, sides[s]);
}

void HexGridView::OnAlignmentChanged() {
  // Just sets a flag: Update does the redraw once the map is loaded, so several changes within a
  // frame cost one rebuild of the territory.
  alignmentChanged_ = true;
  // A change made while nothing moves on screen must still be drawn.
  engine::Engine::Instance().RequestFrames();
}

void HexGridView::RedrawAlignments() {
  alignmentChanged_ = false;
  if (backdrop_) backdrop_->RebuildTerritory();
  if (!_CountryVisible) return;
  ShowCountries(false);
  ShowCountries(true);
}

// ---- move highlighting ----

void HexGridView::ResetAllMoveHexes() {
  if (!_HexGrid) return;
  for (int i = 0; i < _HexGrid->hexCount(); ++i) {
    auto cell = _HexGrid->Item(i);
    if (!cell || !cell->HasMoveStatus()) continue;
    cell->ResetMoveStatus();
    cell->ResetSelectStatus();
    // The statuses are cleared in the model for any cell that had a move status, but the redraw is
    // for cells that have a view; no view is made just to show that nothing is highlighted.
    if (cell->HasView())
      if (auto view = cell->GetOrCreateView()) view->UpdateSelectStatus();
  }
}

void HexGridView::ResetSelectStatus() {
  if (!_HexGrid) return;
  for (int i = 0; i < _HexGrid->hexCount(); ++i) {
    auto cell = _HexGrid->Item(i);
    if (!cell) continue;
    cell->ResetSelectStatus();
    if (cell->HasView())
      if (auto view = cell->GetOrCreateView()) view->UpdateSelectStatus();
  }
}

void HexGridView::ResetMoveHexes(HexCellView* hexCellView, int moveDist) {
  if (!hexCellView) return;
  auto cell = hexCellView->GetCell();
  if (!cell) return;
  for (const auto& neighbor : cell->GetNeighbors()) {
    if (!neighbor) continue;
    neighbor->ResetMoveStatus();
    neighbor->ResetSelectStatus();
    auto* view = neighbor->HasView() ? dynamic_cast<HexCellView*>(neighbor->GetOrCreateView().get()) : nullptr;
    if (view) view->UpdateSelectStatus();
    // Goes outward one ring of neighbours per step, and 1 stops at the direct neighbours. Cells
    // are reached again along different paths, so the work grows fast with moveDist. A neighbour
    // without a view is reset itself but not passed through.
    if (moveDist > 1 && view) ResetMoveHexes(view, moveDist - 1);
  }
}

void HexGridView::HighlightMoveHexes(HexCellView* fromHex, MapPieceMoved* pieceMoved, MapPieceForce* forceMP) {
  // Highlights belong to the movement and set-up segments; in any other segment the call leaves
  // the map as it is, including the country colours.
  if (!segment_rules::CurrentSegmentIs<MovementSegment, SetUpSegment>()) return;
  ShowCountries(false);
  LogUtil::LogMessage("highlight move hex 1");
  // A drag object takes precedence: if it holds something other than a land counter the result is
  // null and nothing is highlighted, even when forceMP was given.
  MapPieceForce* counter = pieceMoved ? pieceMoved->GetAs<MapPieceForce>() : forceMP;
  if (!counter) return;
  auto force = counter->Get();
  if (!force || !_HexGrid) return;
  if (!GD::GameSequence()->SetUpDone()) {
    UpdateSetUpHexes(fromHex, counter);
    return;
  }
  SideType player = GD::SidePlayedByHumanPlayerOnThisDevice();
  auto mainNation = force->MainNation();
  // The player may see the moves of a force of his own side, or of one whose main nation has its
  // movement controlled by his side. For other forces nothing is marked.
  if (force->GetSide() != player && !(mainNation && mainNation->SideControllingMovement() == player)) return;
  auto scenario = GD::scenario();
  auto mark = [this](int hex, CellMoveStatusType status) {
    auto cell = _HexGrid->HexWithNumber(hex);
    if (!cell) return;
    // The move status is recorded in the cell, where MoveStatusFor reads it later during a drag.
    // The select status pushed next is what the view shows, so the view is updated last.
    cell->AddMoveStatus(status);
    cell->PushSelectStatus(CellDisplayManager::Move2SelectStatus(status));
    if (auto view = cell->GetOrCreateView()) view->UpdateSelectStatus();
  };
  if (force->MayLandMove(false)) {
    bool mustForcedMarch = scenario && hooks::Movement(scenario)->ForceMustForcedMarch(*force);
    for (const auto& option : _HexGrid->ReachableHexesByLandMovement(*force, true, false, true)) {
      if (!option) continue;
      // Only the single forced-march statuses carry the name; a combination is written as a number.
      if (mustForcedMarch && EnumName(option->status).find("ForcedMarch") == std::string::npos) continue;
      mark(option->hex, option->status);
    }
  } else if (scenario) {
    // The sea is tried only for a force that may not move by land; a force that may but has no
    // reachable hex does not come here.
    auto bySea = hooks::Movement(scenario)->ForceReachHexesByNavalMove(*force);
    if (!bySea.empty()) LogUtil::LogMessage("second chance by sea");
    for (int hex : bySea) mark(hex, CellMoveStatusType::BySea);
  }
}

void HexGridView::UpdateMoveHexes(HexCellView* fromHex, MapPieceMoved* mapPiece) {
  MapPieceForce* counter = mapPiece ? mapPiece->GetAs<MapPieceForce>() : nullptr;
  if (!counter) return;
  if (GD::GameSequence()->SetUpDone())
    HighlightMoveHexes(fromHex, mapPiece, nullptr);
  else
    UpdateSetUpHexes(fromHex, counter);
}

void HexGridView::UpdateSetUpHexes(HexCellView*, MapPieceForce* forcePiece) {
  if (GD::GameSequence()->SetUpDone() || !forcePiece || !_HexGrid) return;
  auto force = forcePiece->Get();
  auto scenario = GD::scenario();
  if (!force || !scenario) return;
  ShowCountries(false);
  for (int hex : hooks::SetUp(scenario)->ForceSetUpHexes(*force)) {
    auto cell = _HexGrid->HexWithNumber(hex);
    if (!cell) continue;
    // The origin flag is masked out, so a cell that carries MoveOrigin alone is still looked at,
    // while one that already has another status keeps it and gets no second select status pushed.
    if ((cell->moveStatus() & ~CellMoveStatusType::MoveOrigin) != CellMoveStatusType::None) continue;
    CellMoveStatusType status = MoveStatusFor(hex, *force);
    if (!MoveManager::IsValidMove(status, *force)) continue;
    cell->AddMoveStatus(status);
    cell->PushSelectStatus(CellDisplayManager::Move2SelectStatus(status));
    if (auto view = cell->GetOrCreateView()) view->UpdateSelectStatus();
  }
}

CellMoveStatusType HexGridView::MoveStatusFor(int toHex, const LandForce& force) const {
  auto cell = _HexGrid ? _HexGrid->HexWithNumber(toHex) : nullptr;
  // Checked from the general to the particular: the hex must exist and the force be allowed in it,
  // no enemy force may stand there, and it may not be the origin itself. The first test that fails
  // answers MoveError.
  if (!cell || !force.MayMoveIntoHex(toHex, false, false)) return CellMoveStatusType::MoveError;
  // The enemy is looked for on the hex asked about; the force stays where it stands.
  if (LandForce::ForcesInHex(Side::Opposite(force.GetSide()), toHex, false).Count() > 0)
    return CellMoveStatusType::MoveError;
  if (cell->moveStatus() == CellMoveStatusType::MoveOrigin) return CellMoveStatusType::MoveError;
  return CellMoveStatusType::MoveOK;
}

CellMoveStatusType HexGridView::MoveStatusFor(HexCellView*, HexCellView* toHex, MapPieceMoved* pieceMoved) const {
  if (!pieceMoved || !toHex) return CellMoveStatusType::None;
  auto cell = toHex->GetCell();
  if (!cell) return CellMoveStatusType::None;
  // A status given by the highlighting wins over working one out, so the answer during a drag
  // agrees with the colours on the map. The origin flag alone does not count as such a status.
  if ((cell->moveStatus() & ~CellMoveStatusType::MoveOrigin) != CellMoveStatusType::None) return cell->moveStatus();
  IMapPieceContainer* pressed = pieceMoved->lastCellClicked.Get();
  auto* pressedView = pressed ? dynamic_cast<HexCellView*>(pressed->hexCellView()) : nullptr;
  if (pressedView == toHex && !cell->HasMoveStatus(CellMoveStatusType::MoveOrigin)) return CellMoveStatusType::None;
  auto* counter = pieceMoved->GetAs<MapPieceForce>();
  auto force = counter ? counter->Get() : nullptr;
  if (!force) return CellMoveStatusType::MoveError;
  if (pressedView) {
    auto directions = HexMetrics::HexDirections4Angle(HexMetrics::SignedAngle(*toHex, *pressedView));
    // With one or two directions between the hexes, at least one neighbour of the target in those
    // directions must already have a status valid for this force, or the move is refused. With any
    // other number of directions this test is skipped.
    if (directions.size() == 1 || directions.size() == 2) {
      bool anyValid = false;
      for (HexDirection d : directions) {
        auto neighbor = cell->GetNeighbor(d);
        if (neighbor && MoveManager::IsValidMove(neighbor->moveStatus(), *force)) anyValid = true;
      }
      if (!anyValid) return CellMoveStatusType::MoveError;
    }
  }
  return MoveStatusFor(cell->hexNumber, *force);
}

// ---- arrows, stacks, camera, look-ups ----

void HexGridView::SetOverlays(MapOverlayManager* overlays) { overlays_ = overlays; }

void HexGridView::SetArrowPaths(MapPieceArrowPaths* arrows) { arrowPaths_ = arrows; }

void HexGridView::DisplayWeather() {
  if (MapOverlayManager* overlays = overlays_.Get()) overlays->UpdateWeather();
}

void HexGridView::ShowForcedMarchPaths(const std::vector<std::shared_ptr<ForcedMarchingMoveOption>>& paths) {
  if (MapPieceArrowPaths* arrows = arrowPaths_.Get()) arrows->Set(paths);
}

void HexGridView::ShowArrowPaths(const std::vector<std::vector<int>>& paths) {
  if (MapPieceArrowPaths* arrows = arrowPaths_.Get()) arrows->Set(paths);
}

void HexGridView::HideArrowPaths() {
  if (MapPieceArrowPaths* arrows = arrowPaths_.Get()) arrows->Reset();
}

void HexGridView::SetOnTop(const std::shared_ptr<GameEntity>& entity) {
  SynchronizeNow();
  if (!entity) return;
  // Only a hex that has a view can hold a counter.
  for (HexCellView* view : ExistingViews()) view->SetOnTop(entity);
}

void HexGridView::CenterOnFriendlyMapPieces() {
  SynchronizeNow();
  SideType side = GD::SidePlayedByHumanPlayerOnThisDevice();
  engine::Vec3 sum;
  int n = 0;
  for (const auto& handle : visitedMapPieces_) {
    auto* object = handle.Get();
    auto* piece = object ? object->GetComponent<MapPiece>() : nullptr;
    if (!piece || piece->GetSide() != side) continue;
    engine::Vec3 at = piece->mapPosition();
    // A counter at exactly the zero position is left out, so that it does not draw the average
    // toward the origin.
    if (at == engine::Vec3{}) continue;
    sum = sum + at;
    ++n;
  }
  // Without a friendly counter the camera stays where it is, and the division below is spared a
  // zero. Counters at x = 10 and x = 30 centre the camera at x = 20.
  if (n == 0) return;
  if (MapCamera* camera = CM::main()) camera->CenterOn({sum.x / float(n), 0, sum.z / float(n)});
}

// Averages the rows and the columns apart, as a hex number is row * 100 + column and a mean of the
// whole numbers would mix them. For 1204 and 1406, rows 12 and 14 give 13, columns 4 and 6 give 5,
// and the result is 1305. It may name a hex that is not on the map, which CenterOnHex checks. An
// empty list gives -1.
int HexGridView::BaryCenterHex(const std::vector<int>& hexes) {
  if (hexes.empty()) return -1;
  double rows = 0, columns = 0;
  for (int hex : hexes) {
    int column = HexGrid::ColumnFromHex(hex);
    columns += column;
    rows += double((hex - column) / 100);
  }
  int row = int(std::nearbyint(rows / double(hexes.size())));
  int column = int(std::nearbyint(columns / double(hexes.size())));
  return row * 100 + column;
}

void HexGridView::CenterOnBaryCenterHex(const std::vector<int>& hexes) {
  if (hexes.empty() || !_HexGrid) return;
  CenterOnHex(BaryCenterHex(hexes));
}

void HexGridView::CenterOnHex(int hexNumber) {
  if (!_HexGrid || !_HexGrid->HexWithNumber(hexNumber)) return;
  HexCellView* view = CellView(hexNumber);
  if (!view) return;
  if (MapCamera* camera = CM::main()) camera->CenterOn(view->position());
}

void HexGridView::CenterOnSeaArea(SeaAreaName name) {
  if (auto seas = SceneViews::SeaAreasView()) seas->CenterMapOn(name);
}

std::optional<engine::Vec3> HexGridView::HitPointFromScreenHit(const engine::Vec2& point) const {
  return engine::MainCamera().ScreenPointToGround(point);
}

int HexGridView::HexNumberCorrespondingTohitPoint(const engine::Vec3& point) const {
  if (!_HexGrid) return -1;
  return _HexGrid->HexNumberFromPoint(Vector3(point.x, 0, point.z));
}

int HexGridView::HexNumberCorrespondingToScreenPoint(const engine::Vec2& screenPoint) const {
  auto view = GD::mapView();
  // The map view registered with the game state does the look-up when it is a HexGridView;
  // otherwise this view does. Ray and grid come from the same view, so the point is read on the
  // map it was found on.
  auto* game = dynamic_cast<HexGridView*>(view.get());
  const HexGridView* on = game ? game : this;
  auto hit = on->HitPointFromScreenHit(screenPoint);
  // A point whose ray misses the map plane has no hex, rather than the hex under the map's origin.
  if (!hit) return -1;
  return on->HexNumberCorrespondingTohitPoint(*hit);
}

int HexGridView::HexNumberAtTheScreenCenter() const {
  const engine::Camera& camera = engine::MainCamera();
  return HexNumberCorrespondingToScreenPoint({float(camera.width) / 2, float(camera.height) / 2});
}

std::shared_ptr<IHexCellView> HexGridView::FindCellView(const std::string& name) {
  SynchronizeNow();
  if (!Object()) return nullptr;
  engine::SceneObject* child = Object()->FindChild(name);
  if (!child || child->IsDestroyed()) return nullptr;
  auto* view = child->GetComponent<HexCellView>();
  return view ? view->Shared() : nullptr;
}

void HexGridView::InitView(int hexNumber) {
  if (!_HexGrid || !Object()) return;
  auto cell = _HexGrid->HexWithNumber(hexNumber);
  if (!cell) return;
  auto object = engine::SceneObject::Create("HexCellView", Object());
  auto* view = object->AddComponent<HexCellView>();
  cell->SetView(view->Shared());
  // The new cell was added after the drag object, which has to go back to the last place to be
  // drawn over the cells.
  if (auto* moved = mapPieceMoved_.Get()) moved->SetSiblingIndex(int(Object()->ChildCount()) - 1);
}

std::shared_ptr<IHexCellView> HexGridView::GetOrCreateHexCellView(int hexNumber) {
  SynchronizeNow();
  if (!_HexGrid) return nullptr;
  auto cell = _HexGrid->HexWithNumber(hexNumber);
  return cell ? cell->GetOrCreateView() : nullptr;
}

MapPieceForce* HexGridView::GetMapPiece(const std::shared_ptr<LandForce>& force, int previousHexNumber) const {
  // Looks in the pile of the hex given, not where the force stands now, so a counter can still be
  // found on the hex its force has left.
  HexCellView* view = force ? CellView(previousHexNumber) : nullptr;
  return view ? view->GetFirst(force) : nullptr;
}

MapPieceForce* HexGridView::GetMapPiece(const std::shared_ptr<LandForce>& force) const {
  return force ? GetMapPiece(force, force->hexNumber()) : nullptr;
}

MapPieceNavalForce* HexGridView::GetMapPiece(const std::shared_ptr<NavalForce>& force) const {
  HexCellView* view = force ? CellView(force->hexNumber()) : nullptr;
  return view ? view->GetFirst(force) : nullptr;
}

void HexGridView::AddForce(MapPiece* m, int hex) {
  // Looked up before the pointer is tested, so even a call with a null counter brings the view up
  // to the model and may make the hex's view.
  HexCellView* view = CellView(hex);
  if (!m || !view) return;
  view->Add(m);
  view->RefreshStack();
}

void HexGridView::RemoveForce(MapPiece* m) {
  SynchronizeNow();
  if (!m) return;
  // The hex is taken from the counter itself and not from its force, so the counter leaves the
  // pile it is really in. A counter that is in no hex gives null and is left as it is.
  auto* view = dynamic_cast<HexCellView*>(m->HexCellView());
  if (!view) return;
  view->Remove(m);
  view->RefreshStack();
}
