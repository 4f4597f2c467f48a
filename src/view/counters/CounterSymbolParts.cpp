/*
 * Fills the printed face of a counter: unit symbols, leader portraits, strength, type, names,
 * leadership, morale, demoralisation and the cost line. Each part has Set overloads for the kinds
 * of piece it can show; an overload picks its text, picture and colour, then shows the part, or
 * hides it when the piece has nothing to print. Force overloads often reduce the force to one unit
 * or leader and hand over to the same code that serves a single piece. Parts are reused between
 * pieces, so most overloads hide explicitly on null or unsuitable input to clear what stood there
 * before.
 */
#include "view/counters/CounterSymbolParts.h"

#include <algorithm>
#include <sstream>

#include "engine/SceneObjectExtensions.h"
#include "forces/LandForce.h"
#include "forces/NavalForce.h"
#include "infra/Colors.h"
#include "infra/LocalizeManager.h"
#include "map/HexGrid.h"
#include "state/GD.h"
#include "units/Admiral.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"
#include "view/counters/CounterFace.h"
#include "view/counters/CounterPartSupport.h"
#include "widgets/UIPictures.h"
#include "widgets/WindowKinds.h"

using namespace counter_parts;

namespace {

bool IsPort(const NavalUnit& unit) { return unit.type() == NavalUnitType::Port; }

// A second picture element of the part, after its own: the shadow or the right mini symbol.
CounterImage* SecondImage(const engine::Component& part) {
  // Relies on the order of the search: index 0 is taken as the part's own picture and index 1 as
  // the extra one. With fewer than two the result is null, which Copy accepts.
  auto found = engine::SceneObjectExtensions::GetComponentsInChildren<CounterImage>(part.Object());
  return found.size() > 1 ? found[1] : nullptr;
}

// Does nothing if either side is null, so a template without a shadow needs no special case.
// Visibility is not copied.
void Copy(CounterImage* to, const CounterImage* from) {
  if (!to || !from) return;
  to->bundle = from->bundle;
  to->name = from->name;
  to->tint = from->tint;
}

// Minor, neutral and stand-in units are printed in black; `generic` adds generic combat units.
bool PrintedBlack(const LandUnit& unit, bool generic) {
  if (unit.nationType() == NationType::Minor || unit.IsNeutral() || unit.ReplacedByType() != LandUnitType::None)
    return true;
  // The cast gives null for units that are not combat units, so these are never generic.
  auto* combat = dynamic_cast<const CombatLandUnit*>(&unit);
  return generic && combat && combat->IsGeneric();
}

// A white symbol vanishes on the lightest counter grounds (Austria's white, Prussia's pale grey):
// there it takes the nation's own ink, the colour of the counter's figures.
Color SymbolInk(const LandUnit& unit, bool generic) {
  // Black wins before any ground colour is looked at, so a minor or neutral unit stays black even
  // on a dark counter.
  if (PrintedBlack(unit, generic)) return Colors::Black;
  // A unit owned by another nation lies on that owner's satellite ground, so the contrast must be
  // measured against that colour, not the unit's own.
  auto owner = unit.owningNationType != NationType::Undefined ? unit.owningNation() : nullptr;
  auto nation = unit.nation();
  Color ground = owner ? owner->SatelliteCounterBackgroundColor() : Background(nation);
  // Weighted brightness, with green counting most. White gives 1.0 and a grey of 0.8 gives 0.8,
  // both above 0.75, so the figures' ink is used; pure green gives 0.587 and keeps a white symbol.
  float luminance = 0.299f * ground.r + 0.587f * ground.g + 0.114f * ground.b;
  return luminance > 0.75f ? unit.CounterForegroundColor() : Colors::White;
}

// A stream drops trailing zeros: 2.0 prints as "2" and 2.5 as "2.5", where std::to_string would
// print "2.000000".
std::string Number(double value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

}  // namespace

// Unit symbol.

void MapPieceComponentSymbolCombatUnit::Set(const std::shared_ptr<LandForce>& force) {
  if (!force) return Show(false);
  LandUnitPtr unit;
  // Only forces of a single kind get one large symbol. Other types hide it here; the two-symbol
  // part below handles the mixed and plural ones.
  switch (force->GetForceType()) {
    case ForceType::SingleInfantry:
      unit = ShownUnit(force->GetAllLandUnitsAsGroup([](const LandUnitPtr& u) { return u->IsInfantry(); }).get());
      break;
    case ForceType::SingleCavalry:
      unit = ShownUnit(force->GetAllLandUnitsAsGroup([](const LandUnitPtr& u) { return u->IsCavalry(); }).get());
      break;
    case ForceType::SingleSupply:
    case ForceType::Token:
      unit = ShownUnit(force->landUnits().get());
      break;
    default:
      return Show(false);
  }
  if (!unit) return Show(false);
  // The unit overload has the last word and may still hide the part, for instance for a dummy or a
  // unit without a symbol.
  Set(unit);
}

void MapPieceComponentSymbolCombatUnit::Set(const std::shared_ptr<NavalForce>& fleet) {
  NavalUnitPtr shown;
  if (fleet && fleet->navalUnits()) {
    // An S anywhere in the fleet beats a T, whatever their order: T, T, S shows the S. The second
    // loop runs only if no S was found.
    for (const auto& unit : *fleet->navalUnits())
      if (unit->type() == NavalUnitType::S) {
        shown = unit;
        break;
      }
    if (!shown)
      for (const auto& unit : *fleet->navalUnits())
        if (unit->type() == NavalUnitType::T) {
          shown = unit;
          break;
        }
  }
  if (!shown) return Show(false);
  SetColor(Colors::White);
  SetSprite(kShipBundle, shown->Symbol());
  Show(true);
}

void MapPieceComponentSymbolCombatUnit::Set(const std::shared_ptr<LandUnit>& unit) {
  if (!unit) return Show(false);
  // Tested before the dummy check, so supply returns early with its fixed picture, tinted in the
  // nation's background colour.
  if (unit->type() == LandUnitType::Supply) {
    SetSprite(kLandBundle, "SupplySmall");
    SetColor(Background(unit->nation()));
    return Show(true);
  }
  if (unit->isDummy || unit->type() == LandUnitType::None || unit->IsLeaderUnit()) return Show(false);
  std::string symbol = unit->Symbol();
  if (symbol.empty()) return Show(false);
  SetSprite(kLandBundle, symbol);
  SetColor(SymbolInk(*unit, true));
  // Looked up once and kept. The copy must come after SetSprite and SetColor, since it takes the
  // finished picture and tint from the main element.
  if (!_Shadow) _Shadow = SecondImage(*this);
  Copy(_Shadow, _Value);
  Show(true);
}

void MapPieceComponentSymbolCombatUnit::Set(const std::shared_ptr<NavalUnit>& unit) {
  if (!unit || unit->IsAdmiral() || unit->Symbol().empty()) return Show(false);
  SetSprite(kShipBundle, unit->Symbol());
  // Ships are drawn white; the port's anchor in its nation's ink, like the land symbols.
  SetColor(IsPort(*unit) ? unit->CounterForegroundColor() : Colors::White);
  Show(true);
}

// Two mini symbols.

void MapPieceComponentSymbolCombatUnit2Mini::Set(const std::shared_ptr<LandForce>& force) {
  if (!force) return Show(false);
  ForceType type = force->GetForceType();
  LandUnitGroup::Predicate like;
  if (type == ForceType::Cavalry)
    like = [](const LandUnitPtr& u) { return u->IsCavalry(); };
  else if (type == ForceType::Infantry)
    like = [](const LandUnitPtr& u) { return u->IsInfantry(); };
  else if (type == ForceType::Mixed)
    like = [](const LandUnitPtr& u) { return u->IsInfantry() || u->IsCavalry(); };
  else
    return Show(false);
  LandUnitGroupPtr largest, second;
  LandUnitPtr first, next;
  // Keeps the two largest stacks in one pass. Counts 3, 5, 4 give first 3, then 5 with 3 behind
  // it, then 5 with 4. The comparison is strict, so of equal stacks the earlier one stays ahead.
  for (const auto& stack : force->AllStacks(like)) {
    if (!stack) continue;
    if (!largest || stack->Count() > largest->Count()) {
      // The old leader must move to second place before it is overwritten.
      second = largest, next = first;
      largest = stack, first = ShownUnit(stack.get());
    } else if (!second || stack->Count() > second->Count()) {
      second = stack, next = ShownUnit(stack.get());
    }
  }
  if (!_imageRight) _imageRight = SecondImage(*this);
  // The right symbol is tried only if the left one succeeded. A failure on either side hides the
  // whole part, so one matching stack alone shows nothing here.
  if (SetPosition(_Value, first)) SetPosition(_imageRight, next);
}

bool MapPieceComponentSymbolCombatUnit2Mini::SetPosition(CounterImage* element, const std::shared_ptr<LandUnit>& unit) {
  if (!unit || unit->isDummy || !unit->IsCombat()) {
    Show(false);
    return false;
  }
  std::string symbol = unit->Symbol();
  if (symbol.empty()) {
    Show(false);
    return false;
  }
  Show(true);
  // A missing element is tolerated: the part stays shown and the result is still true.
  if (element) {
    element->bundle = kLandBundle;
    element->name = symbol;
    // Passing false means generic combat units are not forced to black here, unlike in the single
    // large symbol.
    element->tint = SymbolInk(*unit, false);
  }
  return true;
}

// Leader portrait.

void MapPieceComponentSymbolLeader::Set(const std::shared_ptr<LandForce>& force) {
  auto leader = force ? force->LeaderOnCounter() : nullptr;
  if (!leader) return Show(false);
  Show(true);
  SetLeader(*leader);
}

void MapPieceComponentSymbolLeader::Set(const std::shared_ptr<NavalForce>& fleet) {
  auto admiral = fleet ? fleet->AdmiralOnCounter() : nullptr;
  if (!admiral) return Show(false);
  Show(true);
  SetAdmiral(*admiral);
}

void MapPieceComponentSymbolLeader::Set(const std::shared_ptr<LandUnit>& unit) {
  // Casting a null pointer yields null, so an empty unit and a unit that is no leader take the
  // same way out.
  auto* leader = dynamic_cast<const Leader*>(unit.get());
  if (!leader || leader->isDummy) return Show(false);
  SetLeader(*leader);
}

void MapPieceComponentSymbolLeader::Set(const std::shared_ptr<NavalUnit>& unit) {
  if (!unit || !dynamic_cast<const Admiral*>(unit.get()) || unit->isDummy) return Show(false);
  SetAdmiral(*unit);
}

void MapPieceComponentSymbolLeader::SetPortrait(const std::string& symbol) {
  if (symbol.empty()) return Show(false);
  Show(true);
  // A symbol without a picture in the land bundle falls back to the default portrait; only an
  // empty symbol hides the part. Admirals use the same bundle.
  SetSprite(kLandBundle, UIPictures::Exists(symbol, kLandBundle) ? symbol : "Default");
}

void MapPieceComponentSymbolLeader::SetLeader(const Leader& leader) {
  SetPortrait(leader.Symbol());
  // SetPortrait returns nothing, so visibility tells whether it found a symbol. A hidden portrait
  // needs no tint or shadow.
  if (!isVisible()) return;
  SetColor(leader.IsRandom() || leader.IsForeignWar() ? Colors::Black : Colors::White);
  if (!_Shadow) _Shadow = SecondImage(*this);
  Copy(_Shadow, _Value);
}

void MapPieceComponentSymbolLeader::SetAdmiral(const NavalUnit& admiral) {
  SetPortrait(admiral.Symbol());
  if (!isVisible()) return;
  if (!_Shadow) _Shadow = SecondImage(*this);
  Copy(_Shadow, _Value);
}

// Strength number.

bool MapPieceComponentUnitCount::ShowUnknown() {
  if (!unknownCount) return false;
  SetText("?");
  Show(true);
  return true;
}

void MapPieceComponentUnitCount::Set(const std::shared_ptr<LandForce>& force) {
  ResetCount();
  if (ShowUnknown()) return;
  if (!force) return Show(false);
  if (force->Count() < 1) {
    // A force the player is organising may stand empty for a while: it still reads as a force.
    SetText("0");
    SetColor(Foreground(CounterFace::DisplayedNation(*force)));
    return Show(true);
  }
  // Each test adds 0 or 1.
  int i = 0, c = 0, l = 0, t = 0, p = 0;
  for (const auto& unit : force->GetLandUnits()) {
    i += unit->IsInfantry();
    c += unit->IsCavalry();
    l += unit->IsLeaderUnit();
    t += unit->IsToken();
    p += unit->IsProductionPoint();
  }
  std::string text;
  // Tokens, then production points, count only when there is no infantry or cavalry. Otherwise one
  // arm without a leader prints a single number, and anything else prints both: 3 infantry give
  // "3", 3 infantry with a leader "3-0", 3 infantry and 2 cavalry "3-2".
  if (i + c == 0) {
    if (t > 0)
      text = std::to_string(t);
    else if (p > 0)
      text = std::to_string(p);
    else
      return Show(false);
  } else if (c == 0 && l == 0) {
    text = std::to_string(i);
  } else if (i == 0 && l == 0) {
    text = std::to_string(c);
  } else {
    text = std::to_string(i) + "-" + std::to_string(c);
  }
  SetText(text);
  SetColor(Foreground(force->MainNation()));
  Show(true);
}

void MapPieceComponentUnitCount::Set(const std::shared_ptr<NavalForce>& fleet) {
  ResetCount();
  if (ShowUnknown()) return;
  int s = 0, t = 0;
  if (fleet && fleet->navalUnits())
    for (const auto& unit : *fleet->navalUnits()) {
      s += unit->type() == NavalUnitType::S;
      t += unit->type() == NavalUnitType::T;
    }
  if (s + t == 0) return Show(false);
  // 3 of S alone print "3", 3 of S with 2 of T print "3-2".
  SetText(t == 0 ? std::to_string(s) : s == 0 ? std::to_string(t) : std::to_string(s) + "-" + std::to_string(t));
  SetColor(Foreground(fleet->MainNation()));
  Show(true);
}

void MapPieceComponentUnitCount::Set(const std::shared_ptr<LandUnit>&) {
  ResetCount();
  Show(false);
}

void MapPieceComponentUnitCount::Set(const std::shared_ptr<NavalUnit>&) {
  ResetCount();
  Show(false);
}

void MapPieceComponentUnitCount::Set(const std::shared_ptr<LandUnitGroup>& group) {
  ResetCount();
  if (ShowUnknown()) return;
  if (!group) return Show(false);
  int combat = 0, supply = 0, points = 0;
  for (const auto& unit : *group) {
    combat += unit->IsCombat();
    supply += unit->IsSupply();
    points += unit->IsProductionPoint();
  }
  // The kinds are not added up: 2 combat units with 1 supply give 2. Supply counts only without
  // combat units, points only without either.
  int n = combat > 0 ? combat : supply > 0 ? supply : points;
  if (n < 1) return Show(false);
  // The two group overloads store the number as well as printing it; the force and fleet ones only
  // print.
  count = n;
  SetText(std::to_string(n));
  // First is reached only with n at least 1, so the group has a member.
  SetColor(group->First()->CounterForegroundColor());
  Show(true);
}

void MapPieceComponentUnitCount::Set(const std::shared_ptr<NavalUnitGroup>& group) {
  ResetCount();
  if (ShowUnknown()) return;
  int n = 0;
  if (group)
    for (const auto& unit : *group) n += unit->IsShip();
  if (n == 0) return Show(false);
  count = n;
  SetText(std::to_string(n));
  SetColor(group->First()->CounterForegroundColor());
  Show(true);
}

// Type and names.

void MapPieceComponentType::Set(const std::shared_ptr<LandUnit>& unit) {
  if (!unit || unit->IsLeaderUnit() || unit->type() == LandUnitType::None) return Show(false);
  SetText(unit->DisplayedType());
  SetColor(unit->CounterForegroundColor());
  Show(true);
}

void MapPieceComponentType::Set(const std::shared_ptr<NavalUnit>& unit) {
  if (!unit) return Show(false);
  SetText(unit->DisplayedType());
  SetColor(unit->CounterForegroundColor());
  // Text and colour are set in any case; admirals and dummies are then hidden.
  Show(!unit->IsAdmiral() && !dynamic_cast<const NavalDummyUnit*>(unit.get()));
}

void MapPieceComponentName::Set(const std::shared_ptr<LandUnit>& unit) {
  // Null leaves the part untouched, so the earlier name stays, unlike in most parts here.
  if (!unit) return;
  SetText(unit->DisplayedName());
  Show(true);
}

void MapPieceComponentName::Set(const std::shared_ptr<NavalUnit>& unit) {
  if (!unit) return;
  SetText(unit->DisplayedName());
  Show(true);
}

void MapPieceComponentLeaderName::Set(const std::shared_ptr<LandUnit>& unit) {
  auto* leader = dynamic_cast<const Leader*>(unit.get());
  if (!leader) return Show(false);
  SetText(leader->DisplayedName());
  SetColor(leader->CounterForegroundColor());
  Show(true);
}

void MapPieceComponentLeaderName::Set(const std::shared_ptr<NavalUnit>& unit) {
  // Must come before the admiral test, which would hide a port.
  if (unit && IsPort(*unit)) {
    // A port has no admiral: its name line names the place.
    auto map = GD::map();
    // Without a map the bare hex number stands in for the place name.
    SetText(map ? map->DisplayedLocation(unit->hexNumber()) : std::to_string(unit->hexNumber()));
    SetColor(unit->CounterForegroundColor());
    return Show(true);
  }
  if (!unit || !dynamic_cast<const Admiral*>(unit.get())) return Show(false);
  SetText(unit->DisplayedName());
  SetColor(unit->CounterForegroundColor());
  Show(true);
}

// Leadership.

void MapPieceComponentLeadership::SetLeader(const Leader& leader) {
  SetText(leader.IsRandom() ? "?" : L::Str(std::to_string(leader.LeaderShip())));
  // A leader serving with an expeditionary force takes that nation's ink instead of his own.
  auto expeditionary = NationOf(leader.expeditionaryForce);
  SetColor(expeditionary ? expeditionary->CounterForegroundColor() : leader.CounterForegroundColor());
}

void MapPieceComponentLeadership::Set(const std::shared_ptr<LandForce>& force) {
  auto leader = force ? force->LeaderOnCounter() : nullptr;
  if (!leader) return Show(false);
  Show(true);
  SetLeader(*leader);
  // Runs after SetLeader to replace the leader's own colour with the force's, unless an
  // expeditionary nation has already set it.
  if (leader->expeditionaryForce == NationType::Undefined) SetColor(Foreground(force->MainNation()));
}

void MapPieceComponentLeadership::Set(const std::shared_ptr<LandUnit>& unit) {
  auto* leader = dynamic_cast<const Leader*>(unit.get());
  if (!leader) return Show(false);
  Show(true);
  SetLeader(*leader);
}

void MapPieceComponentLeadership::Set(const std::shared_ptr<NavalUnit>& unit) {
  auto* admiral = dynamic_cast<const Admiral*>(unit.get());
  if (!admiral) return Show(false);
  SetText(L::Str(std::to_string(admiral->LeaderShip())));
  SetColor(unit->CounterForegroundColor());
  Show(true);
}

// Morale.

void MapPieceComponentMorale::Set(const std::shared_ptr<LandForce>& force) {
  bool combat = false;
  if (force)
    for (const auto& unit : force->GetLandUnits()) combat |= unit->IsCombat();
  // A null force leaves combat false too, so the lines below can use force without another check.
  if (!combat) return Show(false);
  SetText(std::to_string(force->DisplayedMorale()));
  SetColor(Foreground(force->MainNation()));
  Show(true);
}

void MapPieceComponentMorale::Set(const std::shared_ptr<NavalForce>& fleet) {
  if (!fleet || !fleet->navalUnits() || fleet->navalUnits()->Count() == 0) return Show(false);
  SetText(std::to_string(fleet->DisplayedMorale()));
  SetColor(Foreground(fleet->MainNation()));
  Show(true);
}

void MapPieceComponentMorale::Set(const std::shared_ptr<LandUnit>& unit) {
  auto* combat = dynamic_cast<const CombatLandUnit*>(unit.get());
  // For a null unit the cast above is null as well, and the first test below ends the condition
  // before unit is read.
  NationType nation = unit ? unit->nationType() : NationType::Undefined;
  if (!combat || unit->isDummy || unit->type() == LandUnitType::None || nation == NationType::Undefined ||
      nation == NationType::Minor || unit->IsToken())
    return Show(false);
  SetText(std::to_string(combat->Morale()));
  auto expeditionary = NationOf(unit->expeditionaryForce);
  SetColor(expeditionary ? expeditionary->CounterForegroundColor() : unit->CounterForegroundColor());
  Show(true);
}

void MapPieceComponentMorale::Set(const std::shared_ptr<NavalUnit>& unit) {
  if (!unit || unit->IsAdmiral() || dynamic_cast<const NavalDummyUnit*>(unit.get())) return Show(false);
  SetText(std::to_string(unit->MoraleBeforeCasualty()));
  SetColor(unit->CounterForegroundColor());
  Show(true);
}

// Demoralisation.

void MapPieceComponentDemoralized::Set(const std::shared_ptr<LandForce>& force) {
  if (!force) return Show(false);
  SetText(std::to_string(force->demoralizedLevel));
  SetColor(Colors::Black);
  // Found on first use and kept; with no image in the template only the number is shown.
  if (!image) {
    auto found = engine::SceneObjectExtensions::GetComponentsInChildren<CounterImage>(Object());
    image = found.empty() ? nullptr : found.front();
  }
  if (image && force->MainNation()) image->tint = force->MainNation()->ZeroMoraleDuringBattleColor();
  // Level 0 hides the part although its text and tint were just set.
  Show(force->demoralizedLevel > 0);
}

// Cost line.

void MapPieceComponentTextUnder::Set(const std::shared_ptr<LandForce>&) {
  // The force itself is ignored: the line depends only on the window being open and is shown
  // empty, as a place for text.
  if (!WindowKinds::OrganizeTaskForceShown()) return Show(false);
  SetText("");
  SetColor(Colors::Black);
  Show(true);
}

void MapPieceComponentTextUnder::Set(const std::shared_ptr<LandUnitGroup>& group) {
  if (!group || group->Count() == 0 || !WindowKinds::ProductionShown()) return Show(false);
  double cost = group->ProductionCost();
  // The plural starts at 2, so 1 and 1.5 both take the singular word.
  SetText(Number(cost) + " " + L::Str(cost >= 2 ? "Points_Short" : "Point_Short"));
  Show(true);
}

void MapPieceComponentTextUnder::Set(const std::shared_ptr<NavalUnitGroup>& group) {
  if (!group || group->Count() == 0 || !WindowKinds::ProductionShown()) return Show(false);
  // The first ship decides for the whole group whether repair or production cost is printed.
  double cost = group->First()->isDamaged() ? group->RepairCost() : group->ProductionCost();
  SetText(Number(cost) + " " + L::Str(cost >= 2 ? "Points_Short" : "Point_Short"));
  SetColor(Colors::Black);
  Show(true);
}
