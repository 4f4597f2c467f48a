// The map object of the game scene: it holds the map model, draws one cell view per hex over the
// loading frames, keeps the counters of every force in step with the model, runs the view filters
// and the move highlighting, and centres the camera on hexes.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Drawing.h"
#include "engine/SceneObject.h"
#include "infra/InterfaceRef.h"
#include "map/HexGridTypes.h"
#include "map/SeaArea.h"
#include "state/SceneViews.h"
#include "view/MapCamera.h"
#include "widgets/LinkHandlers.h"

class HexCellView;
class HexGrid;
class LandForce;
class MapBackdrop;
class MapOverlayManager;
class MapPieceArrowPaths;
class MapPiece;
class MapPieceForce;
class MapPieceMoved;
class MapPieceNavalForce;
class NavalForce;
class GameEntity;
class IMapInputHud;
class IMapPieceContainer;

// The port and sea-area boxes as the fleet counters need them. The boxes' views implement it; until a
// map holds them a fleet bound for a box has no container, and its counter is taken away.
class INavalBoxes {
 public:
  virtual ~INavalBoxes() = default;
  virtual void AddToPort(MapPieceNavalForce*, const std::string& /*portName*/) {}
  virtual void AddToSeaArea(MapPieceNavalForce*, SeaAreaName) {}
  virtual void RemoveFromPorts(MapPieceNavalForce*) {}
  virtual void RemoveFromSeaAreas(MapPieceNavalForce*, bool /*forcedRemoval*/) {}
  virtual void SetOnTopInPorts(const std::shared_ptr<NavalForce>&) {}
  virtual void SetOnTopInSeaAreas(const std::shared_ptr<NavalForce>&) {}

  // The map input over the boxes: the boxes under a point of the map plane, and the press and
  // release handed to them.
  virtual std::vector<IMapPieceContainer*> TargetPorts(const engine::Vec3& /*worldPoint*/) { return {}; }
  virtual std::vector<IMapPieceContainer*> TargetSeaAreas(const engine::Vec3& /*worldPoint*/) { return {}; }
  virtual void OnPointerEnter(IMapPieceContainer* /*box*/) {}
  virtual void OnPortPointerDown(IMapPieceContainer* /*box*/, bool /*rightClick*/) {}
  virtual void OnPortPointerUp(IMapPieceContainer* /*box*/, bool /*rightClick*/) {}
  virtual void OnSeaAreaPointerUp(IMapPieceContainer* /*box*/, bool /*rightClick*/) {}
};

// What the pointer is over in one frame of map input: the hex, then the port and sea-area boxes.
struct MapInputTargets {
  HexCellView* cell = nullptr;
  std::vector<IMapPieceContainer*> ports;
  std::vector<IMapPieceContainer*> seaAreas;
  bool empty() const { return !cell && ports.empty() && seaAreas.empty(); }
};

class HexGridView : public engine::Component,
                    public IMapView,
                    public ILandForceDisplay,
                    public IMapFocus,
                    public IMapPieceDragState {
 public:
  static constexpr int hexcellsInitPerFrame = 100;
  // A load's frame places counters until its work reaches this, and gives as much to showing marks,
  // in seconds.
  static constexpr double kLoadSliceSeconds = 0.004;
  // Seconds of engine time; kept in double so that a press exactly at a limit is on the right side of it.
  static constexpr double doubleClickLimit = 0.2;
  static constexpr double longClickLimit = 1.2;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Registers the view as the game's map view, its counter displays and the links' map focus.
  void Register();
  // The view as the game state holds it: it answers none once the view is destroyed.
  std::shared_ptr<HexGridView> Shared() const { return self_; }
  // The drawn map under the cells; its territory layer follows the loads.
  void SetBackdrop(MapBackdrop* backdrop) { backdrop_ = backdrop; }
  MapBackdrop* backdrop() const { return backdrop_; }
  // The picture overlays (winter layers) and the move-path arrows over the map.
  void SetOverlays(MapOverlayManager* overlays);
  void SetArrowPaths(MapPieceArrowPaths* arrows);
  MapPieceArrowPaths* arrowPaths() const { return arrowPaths_.Get(); }
  void SetNavalBoxes(std::shared_ptr<INavalBoxes> boxes) {
    boxes_ = boxes ? std::move(boxes) : std::make_shared<INavalBoxes>();
  }

  // ---- IMapView ----
  std::shared_ptr<HexGrid> map() const override { return _HexGrid; }
  void SetMap(std::shared_ptr<HexGrid> map) override {
    SynchronizeNow();
    _HexGrid = std::move(map);
  }
  void SetMap(MapType type);
  void ResetMapPieces() override;
  void Create() override;
  std::shared_ptr<IHexCellView> FindCellView(const std::string& name) override;
  void InitView(int hexNumber) override;
  void DisplayWeather() override;
  void ResetAllMoveHexes() override;
  std::shared_ptr<IHexCellView> GetOrCreateHexCellView(int hexNumber) override;
  void ShowCountries(bool state) override;
  void OnAlignmentChanged() override;
  void ShowDistance(int sourceHex) override;
  void DisplayStarHexes() override;
  void UpdateTokenUnits() override;
  void CenterOnBaryCenterHex(const std::vector<int>& hexes) override;

  // ---- loading ----
  void InitData();
  void InitMapFilters();
  void DrawGrid();
  void InitHexCellViews();
  // The next frame's share of the cells' views; true once every cell has its view.
  bool MakeHexCellViews();
  // Completes the cells, places the counters and shows the map's marks: the map is whole after it.
  void AfterHexCellViewsInit();
  void DrawMapElements();
  void UpdateAllCellsStatus();
  void DisplayForces();
  void DisplayNavalForces();
  void DisplayAtSeaHex();
  bool hexCellsCreated() const { return _HexCellsCreated; }
  // The time of a load's slices (tests: 0 makes the smallest slices).
  void SetLoadSliceSeconds(double seconds) { placeSliceSeconds_ = seconds; }
  bool fastLoading() const { return _FastLoading; }
  MapType lastMapLoaded() const { return _LastMapLoaded; }
  // The rectangle the camera is held in, from the grid's size around its middle.
  MapRect CameraLimits() const;

  // ---- filters ----
  void ShowForce(bool state);
  void ShowNavalForce(bool state);
  void ShowHexGrid(bool state);
  void ActivateDistance(bool state);
  bool forceVisible() const { return _ForceVisible; }
  bool navalForceVisible() const { return _NavalForceVisible; }
  bool hexGridVisible() const { return _HexGridVisible; }
  bool countryVisible() const { return _CountryVisible; }
  bool distanceVisible() const { return _DistanceVisible; }

  // ---- move highlighting ----
  void HighlightMoveHexes(HexCellView* fromHex, MapPieceMoved* pieceMoved, MapPieceForce* forceMP);
  void UpdateMoveHexes(HexCellView* fromHex, MapPieceMoved* mapPiece);
  void UpdateSetUpHexes(HexCellView* fromHex, MapPieceForce* forcePiece);
  // The move status of a hex for the force standing where it stands: the force is not moved to
  // find the answer.
  CellMoveStatusType MoveStatusFor(int toHex, const LandForce& force) const;
  CellMoveStatusType MoveStatusFor(HexCellView* fromHex, HexCellView* toHex, MapPieceMoved* pieceMoved) const;
  void ResetSelectStatus();
  void ResetMoveHexes(HexCellView* hexCellView, int moveDist);

  // ---- arrows, stacks, camera, look-ups ----
  void ShowForcedMarchPaths(const std::vector<std::shared_ptr<ForcedMarchingMoveOption>>& paths) override;
  void HideForcedMarchPaths() override { HideArrowPaths(); }
  void ShowArrowPaths(const std::vector<std::vector<int>>& paths);
  void HideArrowPaths();
  void SetOnTop(const std::shared_ptr<GameEntity>& entity);
  void CenterOnFriendlyMapPieces();
  // The hex of the mean row and mean column of the hexes, each rounded halves to even; -1 for none.
  static int BaryCenterHex(const std::vector<int>& hexes);
  int HexNumberCorrespondingToScreenPoint(const engine::Vec2& screenPoint) const;
  // The ground point under the screen point; none where the ray misses the map plane.
  std::optional<engine::Vec3> HitPointFromScreenHit(const engine::Vec2& point) const;
  int HexNumberCorrespondingTohitPoint(const engine::Vec3& point) const;
  int HexNumberAtTheScreenCenter() const;
  HexCellView* CellView(int hexNumber) const;
  MapPieceForce* GetMapPiece(const std::shared_ptr<LandForce>& force, int previousHexNumber) const;
  MapPieceForce* GetMapPiece(const std::shared_ptr<LandForce>& force) const;
  MapPieceNavalForce* GetMapPiece(const std::shared_ptr<NavalForce>& force) const;
  void AddForce(MapPiece* m, int hex);
  void RemoveForce(MapPiece* m);
  MapPieceMoved* mapPieceMoved() const;

  // ---- IMapFocus ----
  void CenterOnSeaArea(SeaAreaName name) override;
  void CenterOnHex(int hexNumber) override;

  // ---- the land counters (ILandForceDisplay) ----
  void Synchronize(const std::shared_ptr<LandForce>& force, bool refreshWholeUI) override;
  void SetOnTop(const std::shared_ptr<LandForce>& force) override;
  void RebuildAll() override;
  void Remove(const std::shared_ptr<LandForce>& force) override;
  void Hide(const std::shared_ptr<LandForce>& force) override;
  void Show(const std::shared_ptr<LandForce>& force) override;
  void DisplayAll() override;
  void RemoveAll() override;
  void SetEmphasize(int forceNumber, bool state) override;
  void MapPiecesRefresh() override;
  void HoldSynchronization() override { ++synchronizationHolds_; }
  void ReleaseSynchronization() override;
  // Has every counter whose synchronisation a hold put off follow its force now. Whatever reads or
  // changes the counters calls it first, so that nothing sees them behind the model.
  void SynchronizeNow();
  // The forces a hold has noted and not yet synchronised.
  std::size_t pendingSynchronizations() const { return pendingSyncs_.size(); }
  MapPieceForce* DisplayAtHex(const std::shared_ptr<LandForce>& force, HexCellView* view);
  void UpdateTFCellStatus(HexCellView* view);
  void CleanUpForceMapPieces();
  static bool ForceShouldBeVisibleOnMap(const LandForce& force);

  // ---- the fleet counters (registered as the naval display through a small adapter, as both
  // displays name their whole-map requests alike) ----
  void Synchronize(const std::shared_ptr<NavalForce>& fleet, bool refreshWholeUI);
  void SetOnTop(const std::shared_ptr<NavalForce>& fleet);
  void RemoveNavalForce(const std::shared_ptr<NavalForce>& fleet);
  void SetNavalEmphasize(int forceNumber, bool state);
  void NavalMapPiecesRefresh();
  void DisplayAllNaval();
  void RemoveAllNaval();
  void RebuildAllNaval() {
    RemoveAllNaval();
    DisplayAllNaval();
  }
  MapPieceNavalForce* DisplayAtHex(const std::shared_ptr<NavalForce>& fleet, MapPieceNavalForce* m);
  void UpdateNaval(MapPieceNavalForce* m, const std::shared_ptr<NavalForce>& fleet);
  void RemoveMPForce(MapPieceNavalForce* m);
  void UpdateNavalTFCellStatus(HexCellView* view);
  void CleanUpNavalForceMapPieces();
  static bool NavalForceShouldBeVisibleOnMap(const NavalForce& fleet);

  const std::map<int, engine::Handle<engine::SceneObject>>& mapPiecesByForceNumber() const {
    FollowTheModel();
    return mapPiecesByForceNumber_;
  }
  const std::map<int, engine::Handle<engine::SceneObject>>& mapPiecesByNavalForceNumber() const {
    FollowTheModel();
    return mapPiecesByNavalForceNumber_;
  }
  // Every counter placed, in placing order (the list Tab cycles through).
  const std::vector<engine::Handle<engine::SceneObject>>& visitedMapPieces() const {
    FollowTheModel();
    return visitedMapPieces_;
  }

  // The hex the pointer last entered (hover colouring follows it); -1 before any.
  int hoveredHex() const { return hoveredHex_; }

  // ---- map input and selection (HexGridViewInput.cpp) ----
  // The HUD the input asks; the live HUD unless a test sets another. Null goes back to the live one.
  void SetInputHud(std::shared_ptr<IMapInputHud> hud);
  // The game's hex picker; none until the HUD's picking mode gives one.
  void SetMapSelector(std::shared_ptr<IMapSelector> selector) { mapSelector_ = std::move(selector); }
  std::shared_ptr<IMapSelector> MapSelector_() override { return mapSelector_; }
  // The frame's map input: the pointer over the map, when it lies on the screen or drags a counter.
  void HandleInput();
  void OverCell(const engine::Vec3& hitPoint);
  void UpdateCellOver(const MapInputTargets& targets);
  void OnPointerDown(const engine::Vec3& localPoint, const MapInputTargets& targets, bool rightClick);
  void OnPointerUp(const engine::Vec3& localPoint, const MapInputTargets& targets, bool rightClick);
  // The hex a pick on a drawn path arrow stands for: the first hex of that arrow's path that the
  // other shown arrows do not share; null off the arrows, or with fewer than two shown.
  HexCellView* ArrowPickAt(const engine::Vec3& point) const;
  void OnPointerDoubleClick(const engine::Vec3& localPoint, HexCellView* cell);
  void OnPointerDrag(const engine::Vec3& localPoint, HexCellView* cell);
  void OnPointerBeginDrag(const engine::Vec3& localPoint, HexCellView* cell);
  void OnPointerEndDrag(HexCellView* cell);
  void TouchCell(HexCellView* cell);
  // A counter is being dragged: the camera holds back its screen-edge scrolling meanwhile.
  bool IsMovingMapPiece() const override;
  void ResetClickInput();
  void DisableNextPointerUp(bool state) override { _nextPointerUpDisabled = state; }
  void DisableNextDragUntilPointerUp() override { _nextDragDisabledUntilPointerUp = true; }
  void DisableNextDragDisabledUntilPointerUp(bool state) { _nextDragDisabledUntilPointerUp = state; }
  void SetMovedPiece(MapPiece* mapPiece);
  MapPiece* GetMovedPiece() const;
  void SelectNextMapPiece() override;
  void SelectNextMapPiece(MapPiece* mp);
  int CountActivableMapPieces() const override;
  void ReactToPlayerPhase() { indexVisitedMapPieces = 0; }
  void OnCameraMove();
  double clickStart() const { return clickStart_; }
  bool clicking() const { return clicking_; }
  HexCellView* mapSelectorReserveCell() const;
  bool nextPointerUpDisabled() const { return _nextPointerUpDisabled; }
  bool nextDragDisabledUntilPointerUp() const { return _nextDragDisabledUntilPointerUp; }
  int indexOfVisitedMapPieces() const { return indexVisitedMapPieces; }

 private:
  static MapPieceForce* LandPiece(const engine::Handle<engine::SceneObject>& handle);
  static MapPieceNavalForce* NavalPiece(const engine::Handle<engine::SceneObject>& handle);
  void ForgetVisited(const engine::SceneObject* object);
  void RememberVisited(engine::SceneObject* object);
  void ReportProgress(float value) const;
  std::vector<HexCellView*> ExistingViews() const;
  // The owners' colours of the map and, while it is shown, the country filter, after changes of side.
  void RedrawAlignments();

  std::shared_ptr<HexGridView> self_;
  std::shared_ptr<INavalForceDisplay> navalDisplay_;
  std::shared_ptr<HexGrid> _HexGrid;
  std::shared_ptr<INavalBoxes> boxes_ = std::make_shared<INavalBoxes>();
  MapBackdrop* backdrop_ = nullptr;
  // The owners' colours and the country filter wait for the next frame: a major's change of side
  // brings its satellites' along, and the map is drawn again once for all of them.
  bool alignmentChanged_ = false;
  InterfaceRef<MapOverlayManager> overlays_;
  InterfaceRef<MapPieceArrowPaths> arrowPaths_;
  // The halves of AfterHexCellViewsInit and of DrawMapElements, and the map's completion.
  void CompleteCellViews();
  void PlaceCounters();
  void ShowMapElements();
  void FinishMap();
  // A load over frames places the counters and shows the marks a slice a frame, each slice taking
  // about this much of the frame's work (and at least one force or cell); true once all are done.
  void BeginPlacingCounters();
  bool PlaceCountersSlice(double seconds);
  bool ShowMapElementsSlice(double seconds);
  void ForgetSlices();
  void DisplayForce(const std::shared_ptr<LandForce>& force);
  // The counter follows the force at once, or is taken off as for a force not shown; the counter made
  // for it, if one was.
  engine::SceneObject* SynchronizeAtOnce(const std::shared_ptr<LandForce>& force, bool refreshWholeUI,
                                         bool rememberMade, bool hidden = false);
  // A reader of the counters, const as it asks: the counters it reads are those the model holds.
  void FollowTheModel() const {
    if (!pendingSyncs_.empty()) const_cast<HexGridView*>(this)->SynchronizeNow();
  }
  // A force whose counter a hold put off: noted once, at its last request, with every request's
  // refresh of the marks. `first` is its first request since it was last off the map (-1 while it
  // is), which orders the counters made as they would have been; `leftMeanwhile`, that it was off.
  struct PendingSync {
    std::shared_ptr<LandForce> force;
    bool refreshWholeUI = false;
    long first = -1;
    bool leftMeanwhile = false;
  };
  std::vector<PendingSync> pendingSyncs_;
  long syncRequests_ = 0;
  int synchronizationHolds_ = 0;
  bool synchronizingPending_ = false;
  double placeSliceSeconds_ = kLoadSliceSeconds;
  bool placingCounters_ = false;
  std::vector<std::shared_ptr<LandForce>> forcesToPlace_;
  std::size_t nextForce_ = 0;
  int marksShown_ = 0;
  int hexCellIndex = 0;
  bool _HexCellsCreated = false;
  bool creating_ = false;
  // A load over frames places the counters in the frame after the last cells and shows the marks in
  // the next, so that neither frame is long.
  bool countersPlaced_ = false;
  bool _FastLoading = false;
  MapType _LastMapLoaded = MapType::Undefined;
  bool _ForceVisible = true, _NavalForceVisible = true, _HexGridVisible = true, _CountryVisible = false,
       _DistanceVisible = false;
  float cellSizeWDebug = 0, cellSizeHDebug = 0;
  int gridSizeWDebug = 0, gridSizeHDebug = 0;
  std::map<int, engine::Handle<engine::SceneObject>> mapPiecesByForceNumber_;
  std::map<int, engine::Handle<engine::SceneObject>> mapPiecesByNavalForceNumber_;
  std::vector<engine::Handle<engine::SceneObject>> visitedMapPieces_;
  int indexVisitedMapPieces = 0;
  engine::Handle<engine::SceneObject> mapPieceMoved_;
  int hoveredHex_ = -1;

  // The map input (HexGridViewInput.cpp).
  bool InputEndsHere() const;
  bool MayActOnBlockedMap() const;
  bool HexPickingRuns() const;
  void SubscribeInput();
  void UnsubscribeInput();
  std::shared_ptr<IMapInputHud> inputHud_;
  std::shared_ptr<IMapSelector> mapSelector_;
  double clickStart_ = -1;
  bool clicking_ = false;
  bool releaseEndsDoubleTap_ = false;
  engine::Handle<engine::SceneObject> mapSelectorReserveCell_;
  bool _nextPointerUpDisabled = false;
  bool _nextDragDisabledUntilPointerUp = false;
  engine::Handle<engine::SceneObject> cameraObject_;
  int cameraMoveListener_ = 0;
  bool playerPhaseSubscribed_ = false;
};
