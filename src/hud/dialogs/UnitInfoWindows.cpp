/*
 * Explains a force, a fleet or a stack of units part by part: each row pairs a sample counter with
 * the text for one of the counter's symbols. Build creates four hidden windows with their rows; a
 * window's Set passes the entity to its rows, each row puts it on its sample, and what the sample
 * then shows decides the row's text and mostly whether the row is seen. Placement counts the
 * visible rows, so it has to follow Set. Forces and fleets are held weakly and may be gone by the
 * next update, whereas unit stacks are kept alive by the window and its rows.
 */
#include "hud/dialogs/UnitInfoWindows.h"

#include <imgui.h>

#include <algorithm>

#include "engine/SceneObjectExtensions.h"
#include "engine/Screen.h"
#include "forces/LandForce.h"
#include "forces/NavalForce.h"
#include "infra/LocalizeManager.h"
#include "infra/PrefabManager.h"
#include "operations/NavalBattle.h"
#include "state/Nation.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"
#include "view/counters/CounterFace.h"
#include "view/counters/CounterMoveParts.h"
#include "view/counters/CounterPartSupport.h"
#include "view/counters/CounterStatusParts.h"
#include "view/counters/CounterSymbolParts.h"
#include "view/counters/CounterTemplates.h"
#include "view/counters/MapPieceUI.h"
#include "view/counters/MapPieceUIGroup.h"
#include "widgets/ScreenUtil.h"
#include "widgets/Tooltips.h"

using T = MapPieceComponentInfoType;

namespace {

// Takes localisation keys, not finished texts, and puts each translation on a line of its own.
std::string Lines(std::initializer_list<std::string> keys) {
  std::string text;
  for (const std::string& key : keys) {
    if (!text.empty()) text += "\n";
    text += L::Str(key);
  }
  return text;
}

// The line break goes in front, and just when there is text already, so a text built up this way
// has no blank first or last line.
void AddLine(std::string& text, const std::string& key) { text += (text.empty() ? "" : "\n") + L::Str(key); }

// Answers from the sample counter, so the counter must have been given its entity beforehand. A
// missing view, or a view without that part, counts as not shown.
template <class Part, class View>
bool Shows(View* view) {
  auto* part = view ? view->template GetMapPieceComponent<Part>() : nullptr;
  return part && part->isVisible();
}

// Without a nation the label still appears, with nothing after the colon.
std::string NationLine(const std::shared_ptr<Nation>& nation) {
  return L::Str("Nation") + ": " + (nation ? nation->DisplayName() : std::string());
}

}  // namespace

// The sample counters.

void UICounterFace::Paint(UIPaintContext&) {
  // The height alone sets the side, as counters are square; without one the sample size is used.
  float side = preferredSize.y > 0 ? preferredSize.y : UnitInfoWindows::kSampleSide;
  // Reserves a square a tenth larger than the counter. It must precede the position and hover
  // queries, which refer to the last item submitted.
  ImGui::Dummy(ImVec2(side * 1.1f, side * 1.1f));
  ImVec2 at = ImGui::GetItemRectMin();
  drawnX = at.x, drawnY = at.y, drawnWidth = side, drawnHeight = side;
  bool hovered = ImGui::IsItemHovered();
  // Every counter of an interface list explains itself while the pointer rests on it.
  if (auto* view = Object()->GetComponent<MapPieceUIBase>(); view && view->GetEntity()) {
    auto* tooltip = Object()->GetComponent<UITooltipComponent>();
    // The tooltip component is made the first time the pointer rests on the counter, so counters
    // that are never pointed at carry none.
    if (!tooltip && hovered) tooltip = Object()->AddComponent<UITooltipComponent>();
    if (tooltip) {
      // The entries are gathered when the pointer arrives, not on each frame it stays. The test
      // therefore has to stand before TrackHover, which is given the new hover state.
      if (hovered && !tooltip->hovered) tooltip->SetCounterEntries(*view->GetEntity());
      // Converts ImGui units to screen pixels: a screen 1080 high over a display size of 540 gives
      // 2. The lower bound of 1 prevents a division by zero.
      float scale = float(engine::Screen::Current().height) / std::max(1.0f, ImGui::GetIO().DisplaySize.y);
      tooltip->TrackHover(hovered, at.x * scale, at.y * scale, side * scale, side * scale);
    }
  }
  // A pile shows its lower levels as tiles behind the face of its top unit.
  const engine::SceneObject* face = Object();
  int levels = 0;
  std::shared_ptr<GameEntity> lower;
  if (auto* pile = Object()->GetComponent<MapPieceUILandUnitGroup>(); pile && pile->_TopPiece && pile->group()) {
    face = pile->_TopPiece->Object();
    // The face takes one of the visible pieces and the rest become tiles: 5 units with at most 3
    // visible give 2 tiles below the face.
    levels = std::min(pile->_MaxVisiblePieces, pile->group()->Count()) - 1;
    // The first unit stands for the lower levels, so the tiles of a pile look alike.
    lower = pile->group()->First();
  } else if (auto* fleetPile = Object()->GetComponent<MapPieceUINavalUnitGroup>();
             fleetPile && fleetPile->_TopPiece && fleetPile->group()) {
    face = fleetPile->_TopPiece->Object();
    levels = std::min(fleetPile->_MaxVisiblePieces, fleetPile->group()->Count()) - 1;
    lower = fleetPile->group()->First();
  }
  // Each level is shifted right and down by 6% of the side, or 6 for a side of 100.
  float step = side * 0.06f;
  // Tiles are drawn from the back forward. For a single counter levels stays 0, so the loop does
  // not run and the empty lower pointer is not touched.
  for (int level = 0; level < levels; ++level) {
    ImGuiCounterCanvas tile(ImGui::GetWindowDrawList(), at.x + step * float(level), at.y + step * float(level), side);
    CounterFace::PaintTile(*lower, tile);
  }
  // Drawn last and shifted past the tiles, so the face lies on top of the pile; a single counter
  // is drawn unshifted.
  ImGuiCounterCanvas canvas(ImGui::GetWindowDrawList(), at.x + step * float(levels), at.y + step * float(levels), side);
  CounterFace::Paint(*face, canvas);
}

// Rows.

void InfoEntry::Write(const std::string& text) {
  if (_Description) _Description->text = text;
}

void InfoEntry::Show(bool state) {
  // SetActive is called on a real change and not on repeated updates with the same state.
  if (Object() && Object()->ActiveSelf() != state) Object()->SetActive(state);
}

template <class View>
View* InfoEntry::FindSample() const {
  // The first matching counter under the row is its sample; null tells the caller that the row has
  // none.
  auto found = engine::SceneObjectExtensions::GetComponentsInChildren<View>(Object());
  return found.empty() ? nullptr : found.front();
}

// Handles the four movement symbols that land forces and fleets have in common; the two keys are
// the texts that differ. True means the row is finished and the caller must return, false that the
// caller's own switch has to deal with the type.
template <class View>
bool InfoEntry::WriteMovementRow(View* view, const char* middleKey, const char* bottomKey) {
  switch (_ComponentType) {
    case T::MovementAllowance:
      Write(L::Str("LandUnit_Movement_Remaining"));
      Show(Shows<MapPieceComponentMovementAllowance>(view));
      return true;
    case T::MovementTop:
      Write(L::Str("Force_MoveStatus_Top"));
      Show(Shows<MapPieceComponentMoveStatusTop>(view));
      return true;
    case T::MovementMiddle:
      Write(L::Str(middleKey));
      Show(Shows<MapPieceComponentMoveStatus>(view));
      return true;
    case T::MovementBottom:
      Write(L::Str(bottomKey));
      Show(Shows<MapPieceComponentMoveStatusBottom>(view));
      return true;
    default:
      return false;
  }
}

namespace {

// A unit row's sample shows the first unit of the stack, and the stack's number.
template <class View, class Group>
void ShowStack(View& sample, const std::shared_ptr<Group>& group) {
  // The order matters: setting the unit fills the whole counter, its number included, and the
  // number is then replaced by that of the stack. The other way round the stack's number would be
  // lost.
  sample.Set(group->First());
  // The qualified name calls the base class's Set itself, without virtual dispatch, and the cast
  // gives it the stack as a general entity.
  if (auto* count = sample.template GetMapPieceComponent<MapPieceComponentUnitCount>())
    count->MapPieceComponent::Set(std::static_pointer_cast<GameEntity>(group));
}

}  // namespace

// A null force leaves the row as it was. The sample takes the force before the description is
// written, because the description reads the sample's parts.
void ForceInfoEntry::Set(const std::shared_ptr<LandForce>& force) {
  if (!force) return;
  _Force = force;
  _MPForce = FindSample<MapPieceUIForce>();
  if (!_MPForce) return;
  _MPForce->Set(force);
  UpdateDescription();
}

void ForceInfoEntry::UpdateDescription() {
  // The force may have ceased to exist since Set; the row then keeps its last text and visibility.
  auto force = _Force.lock();
  if (!force || !_MPForce) return;
  MapPieceUIForce* view = _MPForce;
  if (WriteMovementRow(view, "Force_MoveStatus_Middle_Land", "Force_MoveStatus_Bottom_Land")) return;
  switch (_ComponentType) {
    case T::Morale:
      Write(Lines({"Force_Morale", "Force_Morale_LandBattle"}));
      return Show(Shows<MapPieceComponentMorale>(view));
    case T::LeaderShip: {
      std::string text = Lines({"LandUnit_Leadership", "LandUnit_Leadership_Description"});
      // The expeditionary line depends on a second part of the same counter, so the text can vary
      // while the row's visibility follows the leadership part.
      if (Shows<MapPieceComponentExpeditionaryLeadership>(view)) AddLine(text, "LandUnit_Expeditionary");
      Write(text);
      return Show(Shows<MapPieceComponentLeadership>(view));
    }
    case T::UnitCount: {
      int cavalry = force->CavalrySteps(false);
      // A force wholly of one arm gets the simple text: 0 or 5 cavalry steps out of 5 qualify,
      // whereas 2 out of 5 lead to the text for a mixed force.
      bool oneArm = cavalry == 0 || cavalry == force->CombatSteps(false);
      Write(L::Str(oneArm ? "LandUnit_Count" : "Force_Count"));
      return Show(Shows<MapPieceComponentUnitCount>(view));
    }
    case T::Entrenchment:
      Write(Lines({"Entrenchment", "Entrenchment_Description", "Entrenchment_Description2", "Entrenchment_Description3",
                   "Entrenchment_Description4"}));
      return Show(Shows<MapPieceComponentEntrenched>(view));
    case T::InCity: {
      std::string text = L::Str("Force_Menu_City");
      if (force->IsBesieged()) AddLine(text, "Force_UnderSiege");
      Write(text);
      return Show(Shows<MapPieceComponentInCity>(view));
    }
    case T::Besieging:
      // The last two texts share one line, joined by a full stop, which is why Lines is not used
      // here.
      Write(L::Str("Force_Menu_City") + "\n" + L::Str("Force_Valid_Siege") + "." + L::Str("Force_Valid_Siege2"));
      return Show(Shows<MapPieceComponentSiege>(view));
    case T::Demoralized:
      Write(L::Str("Force_Demoralized"));
      return Show(Shows<MapPieceComponentDemoralized>(view));
    case T::Battle:
      // The order of the tests sets the priority: a force that has withdrawn gets orange even if
      // it was first into battle, and green is what remains.
      Write(Lines({"Force_Battle", force->hasWithdrawn      ? "Force_BattleOrange"
                                   : force->firstIntoBattle ? "Force_BattleBlue"
                                                            : "Force_BattleGreen"}));
      return Show(Shows<MapPieceComponentBattle>(view));
    case T::BattleHex:
      // Unlike the battle row above, this one pays no regard to withdrawal.
      Write(Lines({"Force_BattleHex", force->firstIntoBattle ? "Force_BattleBlue" : "Force_BattleGreen"}));
      return Show(Shows<MapPieceComponentBattleHex>(view));
    case T::OutOfSupply:
      Write(Lines({"Force_OutOfsupply", "Force_SupplySources"}));
      return Show(Shows<MapPieceComponentOutOfSupply>(view));
    case T::OutOfSupplyAtTheStartOfTheMovementPhase:
      Write(L::Str("Force_OutOfsupplyAtTheStartOftheMovementPhase"));
      return Show(Shows<MapPieceComponentOutOfSupplyAtTheStartOftheMovementPhase>(view));
    default:
      // A type this row does not explain keeps its visibility.
      return Write("");
  }
}

void ForceInfoEntry::OnDestroy() {
  _Force.reset();
  _MPForce = nullptr;
  InfoEntry::OnDestroy();
}

void LandUnitInfoEntry::Set(const std::shared_ptr<LandUnitGroup>& group) {
  // An empty stack is refused here because First() is used further on without another look at its
  // result.
  if (!group || group->Count() == 0) return;
  _LandUnitGroup = group;
  _MPLandUnit = FindSample<MapPieceUILandUnit>();
  if (!_MPLandUnit) return;
  ShowStack(*_MPLandUnit, group);
  UpdateDescription();
}

namespace {

std::string UnitTypeText(const LandUnit& unit) {
  // The tests for CT, P and IG come before the general ones for infantry and cavalry, so a unit of
  // these types gets its own description and not the general one as well.
  std::string text = L::Str("LandUnit_Type_" + EnumName(unit.type()));
  if (unit.type() == LandUnitType::CT)
    AddLine(text, "LandUnit_Type_CT_Description");
  else if (unit.type() == LandUnitType::P)
    AddLine(text, "LandUnit_Partisan_Description");
  else if (unit.type() == LandUnitType::IG)
    AddLine(text, "LandUnit_Garrison_Description");
  else if (unit.IsInfantry())
    AddLine(text, "LandUnit_Infantry_Description");
  else if (unit.IsCavalry())
    AddLine(text, "LandUnit_Cavalry_Description");
  // Outside the chain above, so the CC line is added after whatever description the chain has
  // chosen.
  if (unit.type() == LandUnitType::CC) AddLine(text, "LandUnit_Cossack_Description");
  if (!unit.MayLeaveHomeCountry()) AddLine(text, "LandUnit_LeaveHomeCountry");
  return text;
}

}  // namespace

void LandUnitInfoEntry::UpdateDescription() {
  if (!_LandUnitGroup || _LandUnitGroup->Count() == 0 || !_MPLandUnit) return;
  const LandUnitPtr unit = _LandUnitGroup->First();
  MapPieceUILandUnit* view = _MPLandUnit;
  // The row starts out shown. The Leader case relies on this, since it returns without calling
  // Show when there is a leader to explain.
  Show(true);
  switch (_ComponentType) {
    case T::Morale: {
      std::string text = Lines({"LandUnit_Morale", "LandUnit_Morale_Description"});
      if (Shows<MapPieceComponentExpeditionary>(view)) AddLine(text, "LandUnit_Expeditionary");
      Write(text);
      return Show(Shows<MapPieceComponentMorale>(view));
    }
    case T::Nation:
      Write(NationLine(unit->nation()));
      return Show(Shows<MapPieceComponentFlag>(view));
    case T::UnitType:
      Write(UnitTypeText(*unit));
      // Production points have neither this row nor the background row, even when the sample shows
      // those parts.
      return Show(Shows<MapPieceComponentType>(view) && !unit->IsProductionPoint());
    case T::BackgroundColor:
      Write(L::Str("LandUnit_Color_Description"));
      return Show(Shows<MapPieceComponentBackground>(view) && !unit->IsProductionPoint());
    case T::Leader: {
      // Without a leader symbol the row is hidden and its old text stays.
      if (!Shows<MapPieceComponentSymbolLeader>(view)) return Show(false);
      auto best = _LandUnitGroup->BestLeader();
      // The generic text is for a best leader that reports IsLambda; when the stack yields no best
      // leader the ordinary text is used.
      Write(Lines(
          {best && best->IsLambda() ? "LandUnit_Leader_Generic" : "LandUnit_Leader", "LandUnit_Leader_Description"}));
      return;
    }
    case T::LeaderShip: {
      std::string text = Lines({"LandUnit_Leadership", "LandUnit_Leadership_Description"});
      if (Shows<MapPieceComponentExpeditionaryLeadership>(view)) AddLine(text, "LandUnit_Expeditionary");
      Write(text);
      return Show(Shows<MapPieceComponentLeadership>(view));
    }
    case T::UnitCount: {
      std::string text = L::Str("LandUnit_Count");
      // The cast succeeds for production points alone and yields null for other units, which keep
      // the plain text. Supply is tested afterwards and replaces whatever text was chosen.
      if (auto* points = dynamic_cast<const ProductionPointUnit*>(unit.get())) text = points->DisplayInfo();
      if (unit->IsSupply()) text = L::Str("Supply_Tooltip_Limited");
      Write(text);
      // Other kinds of unit have no count to explain, so their row is hidden even if the sample
      // shows a number.
      bool counted = unit->IsCombat() || unit->IsProductionPoint() || unit->IsSupply();
      return Show(Shows<MapPieceComponentUnitCount>(view) && counted);
    }
    case T::Destroyed:
      Write(L::Str("LandUnit_LandUnit_Destroyed"));
      return Show(Shows<MapPieceComponentDestroyed>(view));
    case T::CargoValue:
      Write(L::Str("LandUnit_CargoValue"));
      return Show(Shows<MapPieceComponentCargoValue>(view));
    default:
      // Here a type without an explanation hides the row, whereas the force rows leave their
      // visibility alone.
      Write("");
      return Show(false);
  }
}

void LandUnitInfoEntry::OnDestroy() {
  _LandUnitGroup.reset();
  _MPLandUnit = nullptr;
  InfoEntry::OnDestroy();
}

// Works as the land force row does: store the fleet, find the sample, fill it, then describe what
// it shows.
void NavalForceInfoEntry::Set(const std::shared_ptr<NavalForce>& fleet) {
  if (!fleet) return;
  _Force = fleet;
  _MPForce = FindSample<MapPieceUINavalForce>();
  if (!_MPForce) return;
  _MPForce->Set(fleet);
  UpdateDescription();
}

void NavalForceInfoEntry::UpdateDescription() {
  auto fleet = _Force.lock();
  if (!fleet || !_MPForce) return;
  MapPieceUINavalForce* view = _MPForce;
  auto battle = fleet->CommittedBattle();
  // Three cases: an empty key without a committed battle, green while a pursuit is going on, blue
  // otherwise. The battle row and the battle hex row both use it.
  std::string colour = !battle ? "" : battle->IsPursuitOngoing() ? "Force_BattleGreen_Naval" : "Force_BattleBlue";
  if (WriteMovementRow(view, "Force_MoveStatus_Middle_Naval", "Force_MoveStatus_Bottom_Naval")) return;
  switch (_ComponentType) {
    case T::Morale:
      Write(L::Str("Force_Morale"));
      return Show(Shows<MapPieceComponentMorale>(view));
    case T::UnitCount:
      Write(L::Str("Force_Count_Naval"));
      return Show(Shows<MapPieceComponentUnitCount>(view));
    case T::Battle: {
      std::string text = L::Str("Force_Battle");
      // Withdrawal takes precedence over the battle's colour; without either, the text has no
      // colour line.
      if (fleet->hasWithdrawn)
        AddLine(text, "Force_BattleOrange");
      else if (!colour.empty())
        AddLine(text, colour);
      Write(text);
      return Show(Shows<MapPieceComponentBattle>(view));
    }
    case T::BattleHex: {
      std::string text = L::Str("Force_BattleHex");
      // The hex row takes the battle's colour even for a fleet that has withdrawn.
      if (!colour.empty()) AddLine(text, colour);
      Write(text);
      return Show(Shows<MapPieceComponentBattleHex>(view));
    }
    case T::BlockadedAtPort:
      Write(L::Str("Force_BlockadedAtPort"));
      return Show(Shows<MapPieceComponentBlockadedAtPort>(view));
    default:
      return Write("");
  }
}

void NavalForceInfoEntry::OnDestroy() {
  _Force.reset();
  _MPForce = nullptr;
  InfoEntry::OnDestroy();
}

void NavalUnitInfoEntry::Set(const std::shared_ptr<NavalUnitGroup>& group) {
  if (!group || group->Count() == 0) return;
  _NavalUnitGroup = group;
  _MPNavalUnit = FindSample<MapPieceUINavalUnit>();
  if (!_MPNavalUnit) return;
  ShowStack(*_MPNavalUnit, group);
  UpdateDescription();
}

void NavalUnitInfoEntry::UpdateDescription() {
  if (!_NavalUnitGroup || _NavalUnitGroup->Count() == 0 || !_MPNavalUnit) return;
  // The texts describe the first unit of the stack, the same one ShowStack puts on the sample.
  const NavalUnitPtr unit = _NavalUnitGroup->First();
  MapPieceUINavalUnit* view = _MPNavalUnit;
  Show(true);
  switch (_ComponentType) {
    case T::Morale:
      Write(Lines({"LandUnit_Morale", "LandUnit_Morale_Description"}));
      return Show(Shows<MapPieceComponentMorale>(view));
    case T::Nation:
      Write(NationLine(unit->nation()));
      return Show(Shows<MapPieceComponentFlag>(view));
    case T::UnitType: {
      std::string text = L::Str("NavalUnit_Type_" + EnumName(unit->type()));
      if (unit->type() == NavalUnitType::S) AddLine(text, "NavalUnit_Type_S_Description");
      if (unit->type() == NavalUnitType::T) AddLine(text, "NavalUnit_Type_T_Description");
      Write(text);
      return Show(Shows<MapPieceComponentType>(view));
    }
    case T::LeaderShip:
      Write(Lines({"LandUnit_Leadership", "Amiral_LeaderShip"}));
      return Show(Shows<MapPieceComponentLeadership>(view));
    case T::UnitCount:
      Write(L::Str("NavalUnit_Count"));
      return Show(Shows<MapPieceComponentUnitCount>(view));
    case T::Destroyed:
      Write(L::Str("LandUnit_Destroyed"));
      // This row and the damage row ask the unit itself rather than the sample, unlike the others.
      return Show(unit->isDestroyed());
    case T::Damaged:
      Write(L::Str("NavalUnit_Damaged"));
      return Show(unit->isDamaged());
    case T::Admiral:
      Write(L::Str("Amiral_Symbol"));
      return Show(Shows<MapPieceComponentAdmiralSymbol>(view));
    // Cargo and CargoFull are separate rows with different second lines, and each follows its own
    // part of the counter.
    case T::Cargo:
      Write(Lines({"NavalUnit_Cargo", "NavalUnit_Cargo_Half"}));
      return Show(Shows<MapPieceComponentCargo>(view));
    case T::CargoFull:
      Write(Lines({"NavalUnit_Cargo", "NavalUnit_Cargo_Full"}));
      return Show(Shows<MapPieceComponentCargoFull>(view));
    default:
      // Damage before casualty and interception are offered by no dispatch: hidden.
      Write("");
      return Show(false);
  }
}

void NavalUnitInfoEntry::OnDestroy() {
  _NavalUnitGroup.reset();
  _MPNavalUnit = nullptr;
  InfoEntry::OnDestroy();
}

// Placement.

namespace {
// Sets the horizontal range alone. The vertical one stays empty, which Place takes as leaving the
// window's height untouched.
InfoWindowPlacement Across(float xMin, float xMax, int columns = 1) {
  InfoWindowPlacement placement;
  placement.xMin = xMin, placement.xMax = xMax, placement.columns = columns;
  return placement;
}
}  // namespace

// Extra width for the edges of a window, a twentieth of the parent, on narrow screens and mobile
// devices.
float InfoWindowPlacements::W() { return ScreenUtil::IsNarrowScreen() || ScreenUtil::IsMobile() ? 0.05f : 0; }

float InfoWindowPlacements::A() {
  const engine::Camera& camera = engine::MainCamera();
  // Measured on the camera's picture; a camera without height yet is given the reference ratio, so
  // nothing is divided by zero. At 4:3, about 1.33, the result is 0.05; at 16:9, about 1.78, it is
  // 0.
  float aspect = camera.height > 0 ? float(camera.width) / float(camera.height) : ScreenUtil::ReferenceRatio();
  return aspect < 1.4f ? 0.05f : 0;
}

// The middle itself belongs to the right half: on a screen 1280 wide, 639 is left and 640 is not.
bool InfoWindowPlacements::OnLeftHalf(float screenX) { return screenX < float(engine::Screen::Current().width / 2); }

bool InfoWindowPlacements::OnLeftHalf(const engine::Vec3& world) {
  auto screen = engine::MainCamera().WorldToScreenPoint(world);
  // A point that cannot be projected to the screen counts as x = 0, hence as left.
  return OnLeftHalf(screen ? screen->x : 0.0f);
}

InfoWindowPlacement InfoWindowPlacements::Force(bool anchorOnLeft, int rows, float w) {
  // From six rows on, two columns take most of the width and the side no longer matters. With
  // fewer rows the window takes the half opposite the counter, so that the counter stays visible.
  if (rows > 5) return Across(0.1f - w, 0.9f + w, 2);
  return anchorOnLeft ? Across(0.5f, 0.94f + w) : Across(0.06f - w, 0.5f);
}

InfoWindowPlacement InfoWindowPlacements::NavalForce(bool anchorOnLeft, int rows, float w) {
  // The two-column width is fixed here: w widens the outer edge of the one-column case alone.
  if (rows > 5) return Across(0.075f, 0.975f, 2);
  return anchorOnLeft ? Across(0.53f, 0.97f + w) : Across(0.04f - w, 0.48f);
}

namespace {
void Mobile(InfoWindowPlacement& placement, bool mobile) {
  if (!mobile) return;
  // Both vertical limits must have been set before this call, as they are read without a test. The
  // range can grow but not shrink: 0.3 to 0.7 becomes 0.1 to 0.9, while 0.05 to 0.95 stays.
  placement.yMin = std::min(*placement.yMin, 0.1f);
  placement.yMax = std::max(*placement.yMax, 0.9f);
}
}  // namespace

InfoWindowPlacement InfoWindowPlacements::LandUnitFromHex(bool anchorOnLeft, int rows, float w, bool mobile) {
  InfoWindowPlacement placement = anchorOnLeft ? Across(0.55f - w, 0.93f + w) : Across(0.10f - w, 0.48f + w);
  // h is half the height, with 0.14 for a row and 0.05 over. Four rows give (0.56 + 0.05) / 2 =
  // 0.305, so the window runs from 0.195 to 0.805 around the middle.
  float h = (0.14f * float(rows) + 0.05f) / 2;
  placement.yMin = 0.5f - h, placement.yMax = 0.5f + h;
  Mobile(placement, mobile);
  return placement;
}

InfoWindowPlacement InfoWindowPlacements::LandUnitFromRect(bool anchorOnLeft, int rows, float a, bool mobile) {
  InfoWindowPlacement placement = anchorOnLeft ? Across(0.55f, 0.95f + a) : Across(0.08f - a, 0.48f);
  float h = (0.12f * float(rows) + 0.05f) / 2;
  // The limits keep a margin of 0.05 above and below. Nine rows would need h = 0.565, which would
  // pass the edges, so the window stops at 0.05 and 0.95.
  placement.yMin = std::max(0.05f, 0.5f - h), placement.yMax = std::min(0.95f, 0.5f + h);
  Mobile(placement, mobile);
  return placement;
}

InfoWindowPlacement InfoWindowPlacements::NavalUnitFromHex(bool anchorOnLeft, float a) {
  InfoWindowPlacement placement = anchorOnLeft ? Across(0.53f, 0.97f + a) : Across(0.04f - a, 0.48f);
  // Opened from the map, the height is fixed and does not depend on the rows.
  placement.yMin = 0.05f, placement.yMax = 0.95f;
  return placement;
}

InfoWindowPlacement InfoWindowPlacements::NavalUnitFromRect(bool anchorOnLeft, int rows, bool showCargo, float a) {
  InfoWindowPlacement placement = anchorOnLeft ? Across(0.53f, 0.97f + a) : Across(0.04f - a, 0.48f);
  // The cargo grid is not an info row and would be missed by the row count, so it is counted as
  // one more: 5 rows with cargo give (0.72 + 0.05) / 2 = 0.385, from 0.115 to 0.885.
  float h = (0.12f * float(rows + (showCargo ? 1 : 0)) + 0.05f) / 2;
  placement.yMin = std::max(0.05f, 0.5f - h), placement.yMax = std::min(0.95f, 0.5f + h);
  return placement;
}

// Windows.

int SubWindowInfoBase::ActiveRows() const {
  // Counts the rows as the last update left them. Called before Set, it would size the window for
  // an earlier entity.
  int rows = 0;
  for (auto* entry : engine::SceneObjectExtensions::GetComponentsInChildren<InfoEntry>(Object()))
    rows += entry->isVisible();
  return rows;
}

void SubWindowInfoBase::Place(const InfoWindowPlacement& placement) {
  auto* rect = Object() ? Object()->GetComponent<RectTransform>() : nullptr;
  if (!rect) return;
  rect->anchorMin.x = placement.xMin, rect->anchorMax.x = placement.xMax;
  // A limit that is absent keeps the anchor the window already has.
  if (placement.yMin) rect->anchorMin.y = *placement.yMin;
  if (placement.yMax) rect->anchorMax.y = *placement.yMax;
}

namespace {

// The grid of a force window: its columns, the cell width of the screen's shape, closer rows
// when there are many.
void LayOut(engine::SceneObject* content, int columns, int rows) {
  auto* grid = content ? content->GetComponent<UIGridLayout>() : nullptr;
  if (!grid) return;
  grid->constraint = UIGridLayout::Constraint::FixedColumnCount;
  grid->constraintCount = columns;
  // 750 is the width at the reference ratio; a screen with half that ratio gets cells of 375.
  grid->cellSize.x = 750 * ScreenUtil::AspectRatio() / ScreenUtil::ReferenceRatio();
  grid->spacing.y = rows < 3 ? 100 : 50;
}

template <class Entry, class Entity>
std::vector<Entry*> SetRows(const engine::SceneObject* object, const Entity& entity) {
  std::vector<Entry*> entries = engine::SceneObjectExtensions::GetComponentsInChildren<Entry>(object);
  // Lists of many unit counters find each unit's force once.
  CounterForceIndex index;
  // The index is a local that lasts for this loop and ends with the call, so it holds nothing over
  // from one filling to the next.
  for (Entry* entry : entries) entry->Set(entity);
  return entries;
}

}  // namespace

void SubWindowForceInfo::Set(const std::shared_ptr<LandForce>& force) {
  if (!force) return;
  _Force = force;
  UpdateView();
}

void SubWindowForceInfo::UpdateView() {
  // If the force no longer exists, the window keeps its former rows.
  if (auto force = _Force.lock()) _Entries = SetRows<ForceInfoEntry>(Object(), force);
}

void SubWindowForceInfo::AdjustAnchors(const engine::Vec3& world) {
  AdjustAnchors(InfoWindowPlacements::OnLeftHalf(world));
}

void SubWindowForceInfo::AdjustAnchors(bool anchorOnLeft) {
  // Counted once and used twice: for the width and the number of columns, and for the gaps between
  // rows. Both have to rest on the same number.
  int rows = ActiveRows();
  InfoWindowPlacement placement = InfoWindowPlacements::Force(anchorOnLeft, rows, InfoWindowPlacements::W());
  Place(placement);
  LayOut(_ScrollViewContent, placement.columns, rows);
}

void SubWindowForceInfo::OnDestroy() {
  _Entries.clear();
  _Force.reset();
  _ScrollViewContent = nullptr;
  SubWindowViewController::OnDestroy();
}

void SubWindowNavalForceInfo::Set(const std::shared_ptr<NavalForce>& fleet) {
  if (!fleet) return;
  _Force = fleet;
  UpdateView();
}

void SubWindowNavalForceInfo::UpdateView() {
  auto fleet = _Force.lock();
  if (!fleet) return;
  _Entries = SetRows<NavalForceInfoEntry>(Object(), fleet);
  // Placed once from its own rectangle; the caller places it again beside the counter.
  auto* rect = Object()->GetComponent<RectTransform>();
  // The middle of the window's own anchors plays the part of the counter. With 0.5 and 0.94 it is
  // 0.72, or about 1382 on a screen 1920 wide, so the right half is reported and the window goes
  // to the left.
  if (rect)
    AdjustAnchors(InfoWindowPlacements::OnLeftHalf((rect->anchorMin.x + rect->anchorMax.x) / 2 *
                                                   float(engine::Screen::Current().width)));
}

void SubWindowNavalForceInfo::AdjustAnchors(const engine::Vec3& world) {
  AdjustAnchors(InfoWindowPlacements::OnLeftHalf(world));
}

void SubWindowNavalForceInfo::AdjustAnchors(bool anchorOnLeft) {
  int rows = ActiveRows();
  InfoWindowPlacement placement = InfoWindowPlacements::NavalForce(anchorOnLeft, rows, InfoWindowPlacements::W());
  Place(placement);
  LayOut(_ScrollViewContent, placement.columns, rows);
}

void SubWindowNavalForceInfo::OnDestroy() {
  _Entries.clear();
  _Force.reset();
  _ScrollViewContent = nullptr;
  SubWindowViewController::OnDestroy();
}

void SubWindowLandUnitInfo::Set(const std::shared_ptr<LandUnitGroup>& group) {
  if (!group || group->Count() == 0) return;
  // The window shares ownership of the stack, so it can refresh its view until it is given another
  // stack or destroyed.
  _LandUnitGroup = group;
  UpdateView();
}

void SubWindowLandUnitInfo::UpdateView() {
  if (_LandUnitGroup) _Entries = SetRows<LandUnitInfoEntry>(Object(), _LandUnitGroup);
}

void SubWindowLandUnitInfo::AdjustAnchorsFromHexCellView(const engine::Vec3& hexWorld) {
  // From the map the extra width comes from W, by device and narrow screen; from a list entry,
  // below, it comes from A, by the camera's aspect.
  Place(InfoWindowPlacements::LandUnitFromHex(InfoWindowPlacements::OnLeftHalf(hexWorld), ActiveRows(),
                                              InfoWindowPlacements::W(), ScreenUtil::IsMobile()));
}

void SubWindowLandUnitInfo::AdjustAnchorsFromRectTransform(float screenX) {
  Place(InfoWindowPlacements::LandUnitFromRect(InfoWindowPlacements::OnLeftHalf(screenX), ActiveRows(),
                                               InfoWindowPlacements::A(), ScreenUtil::IsMobile()));
}

void SubWindowLandUnitInfo::OnDestroy() {
  _Entries.clear();
  _LandUnitGroup.reset();
  SubWindowViewController::OnDestroy();
}

void SubWindowNavalUnitInfo::Set(const std::shared_ptr<NavalUnitGroup>& group) {
  if (!group || group->Count() == 0) return;
  _NavalUnitGroup = group;
  UpdateView();
}

void SubWindowNavalUnitInfo::UpdateView() {
  if (!_NavalUnitGroup) return;
  _Entries = SetRows<NavalUnitInfoEntry>(Object(), _NavalUnitGroup);
  // Also settles showCargo, which the placement beside a list entry reads, so the view must be
  // updated before the window is placed.
  FillCargo();
}

void SubWindowNavalUnitInfo::FillCargo() {
  // Cargo is shown for a single ship. With several ships, or without a cargo grid, the flag is
  // cleared, so no room is reserved for an earlier ship's load.
  if (!_NavalUnitGroup || _NavalUnitGroup->Count() != 1 || !Cargo) {
    if (Cargo) Cargo->SetActive(false);
    showCargo = false;
    return;
  }
  const NavalUnitPtr ship = _NavalUnitGroup->First();
  showCargo = ship->HasCargo();
  Cargo->SetActive(showCargo);
  std::vector<std::shared_ptr<LandUnitGroup>> stacks;
  // Without a cargo group the list stays empty, and the loop below then merely hides the counters
  // left from another ship.
  if (ship->Cargo()) stacks = ship->Cargo()->AllStacks();
  auto views = engine::SceneObjectExtensions::GetComponentsInChildren<MapPieceUILandUnitGroup>(Cargo);
  auto* grid = Cargo->GetComponent<UIGridLayout>();
  float side = grid ? grid->cellSize.x : UnitInfoWindows::kSampleSide;
  std::size_t n = stacks.size();
  // Existing counters are matched to the stacks by position: 2 stacks and 4 counters fill the
  // first two and hide the others.
  for (std::size_t i = 0; i < std::max(n, views.size()); ++i) {
    MapPieceUILandUnitGroup* view = i < views.size() ? views[i] : nullptr;
    if (view && i >= n) {
      view->Object()->SetActive(false);
      continue;
    }
    if (!view) view = PM::Get<MapPieceUILandUnitGroup>(Cargo);
    // When the pool has no counter to give, that stack is skipped; nothing is built by hand here.
    if (!view) continue;
    // A counter gets its interface face once; a reused one already has it and keeps it.
    if (!view->Object()->GetComponent<UICounterFace>())
      view->Object()->AddComponent<UICounterFace>()->preferredSize = {side, side};
    view->Object()->SetActive(true);
    view->Set(stacks[i]);
    view->SetSize(side);
  }
}

void SubWindowNavalUnitInfo::AdjustAnchorsFromHexCellView(const std::optional<engine::Vec3>& hexWorld) {
  // Without a hex the window stays where it was last placed.
  if (!hexWorld) return;
  Place(InfoWindowPlacements::NavalUnitFromHex(InfoWindowPlacements::OnLeftHalf(*hexWorld), InfoWindowPlacements::A()));
}

void SubWindowNavalUnitInfo::AdjustAnchorsFromRectTransform(float screenX) {
  Place(InfoWindowPlacements::NavalUnitFromRect(InfoWindowPlacements::OnLeftHalf(screenX), ActiveRows(), showCargo,
                                                InfoWindowPlacements::A()));
}

void SubWindowNavalUnitInfo::OnDestroy() {
  _Entries.clear();
  _NavalUnitGroup.reset();
  Cargo = nullptr;
  SubWindowViewController::OnDestroy();
}

// Templates.

namespace {

template <class View>
void Sample(engine::SceneObject* row, const std::vector<CounterPartRow>& parts) {
  // Gives the row its own counter, made from the same parts as the map's counters, so the
  // explained symbols look like those in play.
  auto sample = engine::SceneObject::Create("Sample", row);
  CounterTemplates::BuildParts(*sample, parts);
  sample->AddComponent<View>();
  sample->AddComponent<UICounterFace>()->preferredSize = {UnitInfoWindows::kSampleSide, UnitInfoWindows::kSampleSide};
}

template <class Entry, class View>
void Rows(engine::SceneObject* content, const std::vector<CounterPartRow>& parts, std::initializer_list<T> types) {
  for (T type : types) {
    auto row = engine::SceneObject::Create("Row " + EnumName(type), content);
    row->AddComponent<UIHorizontalLayout>()->spacing = 16;
    Sample<View>(row.get(), parts);
    auto label = engine::SceneObject::Create("Description", row.get());
    auto* text = label->AddComponent<UITextLabel>();
    text->fontSize = 18;
    text->preferredSize = {480, 0};
    auto* entry = row->AddComponent<Entry>();
    // The type is what the entry's switch goes by; the sample is the same for each row, so this
    // value alone makes the rows differ.
    entry->_ComponentType = type;
    entry->_Description = text;
  }
}

template <class Window>
Window* Frame(engine::SceneObject* parent, const char* name, const char* title, engine::SceneObject** content,
              bool grid) {
  auto object = engine::SceneObject::Create(name, parent);
  auto* rect = object->AddComponent<RectTransform>();
  rect->anchorMin = {0.5f, 0.1f}, rect->anchorMax = {0.94f, 0.9f};
  // The painter keeps panels placed by their rectangle behind the stack's backdrop, so the window
  // is drawn centred at its size; its anchors still record the half of the screen it belongs to.
  auto* panel = object->AddComponent<UIPanel>();
  panel->centred = true;
  panel->preferredSize = {grid ? 1240.0f : 700.0f, 0};
  auto heading = engine::SceneObject::Create("Title", object.get());
  auto* label = heading->AddComponent<UITextLabel>();
  label->bold = true;
  label->fontSize = 22;
  label->text = L::Str(title);
  auto list = engine::SceneObject::Create("Content", object.get());
  if (grid) {
    // The number of columns is not set here, because LayOut decides it from the visible rows each
    // time a force window is placed. Windows made without a grid have no such step.
    auto* layout = list->AddComponent<UIGridLayout>();
    layout->cellSize = {750, UnitInfoWindows::kSampleSide * 1.2f};
    layout->constraint = UIGridLayout::Constraint::FixedColumnCount;
  }
  *content = list.get();
  auto* window = object->AddComponent<Window>();
  // Hidden until a caller has set an entity and shows the window.
  object->SetActive(false);
  return window;
}

}  // namespace

void UnitInfoWindows::Build(engine::SceneObject* subWindows) {
  // One variable serves the four windows: each Frame call overwrites it, so a window's rows and
  // its stored content must be dealt with before the next Frame.
  engine::SceneObject* content = nullptr;
  auto* force = Frame<SubWindowForceInfo>(subWindows, "ForceInfo", "Force_Info", &content, true);
  force->_ScrollViewContent = content;
  // The order of the types is the order of the rows on the screen. A type listed here needs a case
  // in the entry's UpdateDescription, or its row has no text.
  Rows<ForceInfoEntry, MapPieceUIForce>(
      content, CounterTemplates::LandForceParts(),
      {T::UnitCount, T::Morale, T::LeaderShip, T::MovementAllowance, T::MovementTop, T::MovementMiddle,
       T::MovementBottom, T::Battle, T::BattleHex, T::Entrenchment, T::InCity, T::Besieging, T::Demoralized,
       T::OutOfSupply, T::OutOfSupplyAtTheStartOfTheMovementPhase});

  auto* fleet = Frame<SubWindowNavalForceInfo>(subWindows, "NavalForceInfo", "Force_Info", &content, true);
  fleet->_ScrollViewContent = content;
  Rows<NavalForceInfoEntry, MapPieceUINavalForce>(
      content, CounterTemplates::NavalForceParts(),
      {T::UnitCount, T::Morale, T::MovementAllowance, T::MovementTop, T::MovementMiddle, T::MovementBottom, T::Battle,
       T::BattleHex, T::BlockadedAtPort});

  Frame<SubWindowLandUnitInfo>(subWindows, "LandUnitInfo", "LandUnit_Info", &content, false);
  Rows<LandUnitInfoEntry, MapPieceUILandUnit>(content, CounterTemplates::LandUnitParts(),
                                              {T::Nation, T::UnitType, T::BackgroundColor, T::Leader, T::LeaderShip,
                                               T::Morale, T::UnitCount, T::Destroyed, T::CargoValue});

  // Kept, unlike the land unit window before it, because the cargo grid is still to be attached.
  auto* ships = Frame<SubWindowNavalUnitInfo>(subWindows, "NavalUnitInfo", "NavalUnit_Info", &content, false);
  Rows<NavalUnitInfoEntry, MapPieceUINavalUnit>(content, CounterTemplates::NavalUnitParts(),
                                                {T::Nation, T::UnitType, T::Admiral, T::LeaderShip, T::Morale,
                                                 T::UnitCount, T::Damaged, T::Destroyed, T::Cargo, T::CargoFull});
  // A child of the window itself, beside the list of rows. FillCargo searches under this object
  // alone, so the sample counters are not mistaken for cargo.
  auto cargo = engine::SceneObject::Create("Cargo", ships->Object());
  auto* grid = cargo->AddComponent<UIGridLayout>();
  grid->cellSize = {kSampleSide, kSampleSide};
  grid->constraint = UIGridLayout::Constraint::FixedColumnCount;
  grid->constraintCount = 6;
  ships->Cargo = cargo.get();
  // Stays hidden until FillCargo finds a single ship with a load.
  cargo->SetActive(false);
}
