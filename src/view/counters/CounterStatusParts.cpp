/*
 * Refreshes the marks that tell a counter's state: ground, flags, supply, siege, cargo, damage,
 * set-up hex, stamps and the name block. The view hands a force, fleet, unit or group to Set,
 * which reads its state and switches the part on or off. Several parts look up their images or
 * texts in their own subtree on first use and keep the pointers, so those elements must live as
 * long as the part does. Forces and units are only read; what changes is the part and its
 * elements.
 */
#include "view/counters/CounterStatusParts.h"

#include <algorithm>

#include "engine/SceneObjectExtensions.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "forces/NavalForce.h"
#include "game/GameData.h"
#include "infra/Colors.h"
#include "infra/LocalizeManager.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "scenario/SetUpHooks.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "units/Admiral.h"
#include "units/ForeignWar.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"
#include "view/counters/CounterPartSupport.h"

using namespace counter_parts;

namespace {

// Elements come in the order of the search, which callers rely on when they pick the first or
// second. The stricter form drops those hidden by themselves or by an object above them.
template <class E>
std::vector<E*> Elements(const engine::Component& part, bool includeInactive = true) {
  auto found = engine::SceneObjectExtensions::GetComponentsInChildren<E>(part.Object());
  if (includeInactive) return found;
  std::vector<E*> active;
  for (E* element : found)
    if (element->Object() && element->Object()->ActiveInHierarchy()) active.push_back(element);
  return active;
}

// Null when the part has fewer than two images, which Copy accepts.
CounterImage* Second(const engine::Component& part) {
  auto found = Elements<CounterImage>(part);
  return found.size() > 1 ? found[1] : nullptr;
}

// The tint is left out, so a shadow keeps its own colour while it follows the picture.
void Copy(CounterImage* to, const CounterImage* from) {
  if (!to || !from) return;
  to->bundle = from->bundle;
  to->name = from->name;
}

bool IsExpeditionary(const LandUnit& unit) { return unit.expeditionaryForce != NationType::Undefined; }

}  // namespace

// Background.

void MapPieceComponentBackground::Tint(const std::shared_ptr<Nation>& nation) { SetColor(Background(nation)); }

// No force leaves the ground as it was, whereas no unit, below, hides it.
void MapPieceComponentBackground::Set(const std::shared_ptr<LandForce>& force) {
  if (!force) return;
  Tint(force->MainNation());
  Show(true);
}

void MapPieceComponentBackground::Set(const std::shared_ptr<NavalForce>& fleet) {
  if (!fleet) return;
  Tint(fleet->MainNation());
  Show(true);
}

void MapPieceComponentBackground::Set(const std::shared_ptr<LandUnit>& unit) {
  if (!unit) return Show(false);
  // The owning nation outranks the unit's own. With an Undefined owner NationOf gives null and the
  // unit's nation is used.
  auto owner = NationOf(unit->owningNationType);
  Tint(owner ? owner : unit->nation());
  Show(!unit->isDummy);
}

void MapPieceComponentBackground::Set(const std::shared_ptr<NavalUnit>& unit) {
  if (!unit) return Show(false);
  auto owner = NationOf(unit->owningNationType);
  Tint(owner ? owner : unit->nation());
  Show(true);
}

// Flags.

void MapPieceComponentFlag::Set(const std::shared_ptr<LandForce>& force) {
  if (!force) return Show(false);
  ForceType type = force->GetForceType();
  bool single = type == ForceType::SingleCavalry || type == ForceType::SingleInfantry || type == ForceType::Token;
  // A flag stands for one nation: a mixed force, or one that is no single unit or token, has none.
  if (force->CombatStepsNationTypes().size() > 1 || !single) return Show(false);
  // The unit is drawn at random at each refresh, and the overload for units then decides whether
  // its flag shows.
  auto unit = ShownUnit(force->landUnits().get());
  if (!unit) return Show(false);
  Set(unit);
}

void MapPieceComponentFlag::Set(const std::shared_ptr<LandUnit>& unit) {
  if (!unit || unit->isDummy) return Show(false);
  std::string flag = unit->nation() ? unit->nation()->Flag() : std::string();
  if (unit->IsLeaderUnit() || flag.empty()) {
    Show(false);
  } else {
    SetSprite(kLandBundle, flag);
    Show(true);
  }
  if (!_Shadow) _Shadow = Second(*this);
  // Copied after the flag is set; done earlier, the shadow would trail one refresh behind. A
  // hidden flag leaves both with their former picture.
  Copy(_Shadow, _Value);
}

void MapPieceComponentFlag::Set(const std::shared_ptr<NavalUnit>& unit) {
  if (!unit) return Show(false);
  SetSprite(kLandBundle, unit->nation() ? unit->nation()->Flag() : std::string());
  Show(!unit->isDummy);
}

// Each step yields null when the one before it did, so a unit that supports no foreign war, a
// missing scenario and a war without another nation all end in hiding the part.
void MapPieceComponentFlag2::Set(const std::shared_ptr<LandUnit>& unit) {
  auto* support = dynamic_cast<const ForeignWarSupportUnit*>(unit.get());
  auto scenario = GD::scenario();
  auto war = support && scenario ? hooks::Core(scenario)->ForeignWar(support->foreignWarType) : nullptr;
  auto other = war ? NationOf(war->OtherNationInvolved()) : nullptr;
  if (!other) return Show(false);
  SetSprite(kLandBundle, other->Flag());
  if (!_Shadow) _Shadow = Second(*this);
  Copy(_Shadow, _Value);
  Show(true);
}

// Expeditionary marks.

void MapPieceComponentExpeditionary::ShowFor(const LandUnit& unit) {
  SetColor(Background(NationOf(unit.expeditionaryForce)));
  Show(true);
}

// The part shows only when the presence of a leader on the counter agrees with withLeader, so
// parts asking with opposite values never both mark one force.
void MapPieceComponentExpeditionary::SetForce(const std::shared_ptr<LandForce>& force, bool withLeader) {
  if (!force || force->Count() == 0 || (force->LeaderOnCounter() != nullptr) != withLeader) return Show(false);
  int expeditionary = 0;
  LandUnitPtr first;
  for (const auto& unit : force->GetLandUnits())
    if (IsExpeditionary(*unit)) {
      ++expeditionary;
      if (!first) first = unit;
    }
  // Half the force is enough.
  if (!first || 2 * expeditionary < force->Count()) return Show(false);
  // When units serve several nations, the first one found gives the colour.
  ShowFor(*first);
}

void MapPieceComponentExpeditionary::Set(const std::shared_ptr<LandForce>& force) { SetForce(force, false); }

void MapPieceComponentExpeditionary::Set(const std::shared_ptr<LandUnitGroup>& group) {
  // The first unit speaks for the whole group.
  if (!group || group->Count() == 0 || !IsExpeditionary(*group->First())) return Show(false);
  ShowFor(*group->First());
}

void MapPieceComponentExpeditionary::Set(const std::shared_ptr<LandUnit>& unit) {
  if (!unit || unit->IsLeaderUnit() || !IsExpeditionary(*unit)) return Show(false);
  ShowFor(*unit);
}

// Takes the leader units that MapPieceComponentExpeditionary turns away, so a unit gets at most
// one of the two marks.
void MapPieceComponentExpeditionaryLeadership::Set(const std::shared_ptr<LandUnit>& unit) {
  if (!unit || !unit->IsLeaderUnit() || !IsExpeditionary(*unit)) return Show(false);
  ShowFor(*unit);
}

// Entrenchment and supply.

void MapPieceComponentEntrenched::Set(const std::shared_ptr<LandForce>& force) {
  Show(force && (force->IsEntrenched() || force->showEntrenched));
}

void MapPieceComponentOutOfSupply::Set(const std::shared_ptr<LandForce>& force) {
  // Never shown together with the mark for the start of the movement phase, which asks for full
  // supply now.
  Show(force && !force->hideOutOfSupply && !force->IsFullySupplied());
}

void MapPieceComponentOutOfSupply::Set(const std::shared_ptr<LandUnit>& unit) {
  // Leaders, production points and supply units never carry the mark, and are turned away before
  // the search for their force.
  if (!unit || unit->IsLeaderUnit() || unit->IsProductionPoint() || unit->IsSupply()) return Show(false);
  // Uses the live CounterForceIndex if there is one. A unit without a force shows no mark.
  auto force = CounterForceIndex::ForceOf(*unit);
  Show(force && force->IsOutOfSupply(unit->color()));
}

void MapPieceComponentOutOfSupplyAtTheStartOftheMovementPhase::Set(const std::shared_ptr<LandForce>& force) {
  Show(force && !force->hideOutOfSupply && force->IsFullySupplied() && force->outOfsupplyAtTheStartOfTheMovementPhase);
}

// Siege and city.

void MapPieceComponentSiege::Set(const std::shared_ptr<LandForce>& force) {
  Show(force && force->InBeSiegingPosition());
}

void MapPieceComponentInCity::Set(const std::shared_ptr<LandForce>& force) {
  if (!force || force->Count() == 0) return Show(false);
  bool showsValue = force->showSiegeValue && force->siegeValue > 0;
  // A siege value to be shown is enough by itself, even for a force that is neither in a city nor
  // besieged.
  Show(force->inCity || force->InBesiegedPosition() || showsValue);
  if (!_Siege) {
    auto found = Elements<CounterImage>(*this);
    _Siege = found.empty() ? nullptr : found.front();
  }
  if (!_Siege || !_Siege->Object()) return;
  // The die goes out alone; the part may stay on for a force that stands in a city unbesieged.
  if (!force->IsBesieged() && !showsValue) return _Siege->Object()->SetActive(false);
  _Siege->Object()->SetActive(true);
  _Siege->bundle.clear();
  // The value is held to the faces of a die: 0 gives "Dice1", 9 gives "Dice6".
  _Siege->name = "Dice" + std::to_string(std::clamp(force->siegeValue, 1, 6));
  // A group's main colours never come back empty (an empty group answers the first nation's), so
  // the colours of no besiegers are none here, and the fallbacks below apply.
  LandForceGroup besiegers = force->BesiegedBy();
  std::vector<Color> colors = besiegers.Count() > 0 ? besiegers.MainColors() : std::vector<Color>();
  // Without besiegers a shown siege value takes the colour of the other side: an AntiFrench force
  // gets the FR ground, any other the EN one.
  if (colors.empty() && force->showSiegeValue)
    colors.push_back(
        Background(GD::GetNation(force->side() == SideType::AntiFrench ? NationType::FR : NationType::EN)));
  // The first besieging colour wins. The force's own ground is the last resort, for a besieged
  // force with neither besiegers listed nor its siege value shown.
  _Siege->tint = colors.empty() ? Background(force->MainNation()) : colors.front();
}

// Fleet marks.

void MapPieceComponentBlockadedAtPort::Set(const std::shared_ptr<NavalForce>& fleet) {
  Show(fleet && fleet->IsBlockadedAtPort(true));
}

void MapPieceComponentAdmiralSymbol::Set(const std::shared_ptr<NavalUnit>& unit) { Show(unit && unit->IsAdmiral()); }

// Full cargo is excluded here, so this mark and the one for full cargo never light for the same
// unit.
bool MapPieceComponentCargo::Loaded(const NavalUnit& unit) const { return unit.HasCargo() && !unit.HasFullCargo(); }
bool MapPieceComponentCargoFull::Loaded(const NavalUnit& unit) const { return unit.HasFullCargo(); }

void MapPieceComponentCargo::Set(const std::shared_ptr<NavalUnitGroup>& group) {
  // A group of several has no single load to show, so its mark stays off.
  if (!group || group->Count() != 1) return Show(false);
  Set(group->First());
}

void MapPieceComponentCargo::Set(const std::shared_ptr<NavalUnit>& unit) {
  if (!unit) return Show(false);
  SetColor(unit->CounterForegroundColor());
  Show(!unit->isDummy && Loaded(*unit));
}

void MapPieceComponentCargoValue::Set(const std::shared_ptr<LandUnit>&) {
  // The organize window's channel must exist before anything reads it; nothing here does yet.
  Show(false);
}

void MapPieceComponentDamaged::Set(const std::shared_ptr<NavalUnitGroup>& group) {
  // An empty group is tested for before First is asked; here too the first unit speaks for all.
  Show(group && group->Count() > 0 && group->First()->isDamaged());
}

void MapPieceComponentDamaged::Set(const std::shared_ptr<NavalUnit>& unit) { Show(unit && unit->isDamaged()); }

void MapPieceComponentDamagedBeforeCasualty::Set(const std::shared_ptr<NavalUnit>& unit) {
  // The damage before casualties matters while they are being applied, so outside naval battle
  // rounds and attrition the mark is off.
  bool applying = CurrentSegmentIs<NavalBattleRoundSegment>() || CurrentSegmentIs<AttritionSegment>();
  Show(unit && applying && unit->DamageStatusBeforeCasualty() == NavalUnitDamageStatus::Damaged);
}

void MapPieceComponentDestroyed::Set(const std::shared_ptr<LandUnitGroup>& group) {
  Show(group && group->Count() > 0 && group->First()->destroyed);
}

void MapPieceComponentDestroyed::Set(const std::shared_ptr<LandUnit>& unit) { Show(unit && unit->destroyed); }

void MapPieceComponentDestroyed::Set(const std::shared_ptr<NavalUnitGroup>& group) {
  Show(group && group->Count() > 0 && group->First()->isDestroyed());
}

void MapPieceComponentDestroyed::Set(const std::shared_ptr<NavalUnit>& unit) {
  // The overload for single naval units marks killed admirals alone; a ship, or null, fails the
  // cast and hides the mark.
  auto* admiral = dynamic_cast<const Admiral*>(unit.get());
  Show(admiral && admiral->status == LeaderStatus::Killed);
}

void MapPieceComponentStatus::Set(const std::shared_ptr<LandUnit>& unit) {
  // No unit leaves the part as it was, shown or not.
  if (!unit) return;
  if (!_Text) {
    auto found = Elements<CounterText>(*this);
    _Text = found.empty() ? nullptr : found.front();
  }
  if (unit->destroyed) {
    if (_Text) _Text->text = L::Str("LandUnit_Destroyed");
    return Show(true);
  }
  // Alpha 0 makes the part's colour fully transparent, besides hiding it.
  SetColor(Color(1, 1, 1, 0));
  if (_Text) _Text->text = L::Str("");
  Show(false);
}

// Set-up hex marker.

void MapPieceComponentHexSetUp::Lookup() {
  // Only active elements are taken, and a search that found nothing is repeated at the next Show.
  // Once found they are kept, since Set switches the text's object off and a new search would then
  // miss it.
  if (!_Image) {
    auto found = Elements<CounterImage>(*this, false);
    _Image = found.empty() ? nullptr : found.front();
  }
  if (!_Text) {
    auto found = Elements<CounterText>(*this, false);
    _Text = found.empty() ? nullptr : found.front();
  }
}

void MapPieceComponentHexSetUp::Set(const std::shared_ptr<LandForce>& force) {
  if (!force) return Show(false);
  _Force = force;
  auto scenario = GD::scenario();
  auto sequence = GD::GameSequence();
  // The marker belongs to the front of a counter, during set-up, for a force that has set-up hexes
  // to choose from.
  bool marked = !backSide && scenario && sequence && !sequence->SetUpDone() &&
                !hooks::SetUp(scenario)->ForceSetUpHexes(*force).empty();
  if (!marked) return Show(false);
  if (_Text) {
    // A negative precision is written as 0.
    _Text->text = std::to_string(std::max(0, hooks::SetUp(scenario)->ForceSetUpPrecision(*force)));
    if (_Text->Object()) _Text->Object()->SetActive(false);
  }
  Show(true);
}

// Hides MapPieceComponent's Show to recolour the image as well. Until both an image and a text are
// found nothing happens, and the part keeps its former state.
void MapPieceComponentHexSetUp::Show(bool state) {
  if (!_Image || !_Text) Lookup();
  if (!_Image || !_Text) return;
  _Image->tint = state ? _EnabledColor : _DisabledColor;
  _Text->SetEnabled(state);
  MapPieceComponent::Show(state);
}

// Stamps.

std::vector<std::string> MapPieceComponentStamps::Silouhette(const LandForce&, bool) { return {""}; }

void MapPieceComponentStamps::Collect() { _Stamps = Elements<CounterImage>(*this); }

void MapPieceComponentStamps::Hide() {
  for (auto* stamp : _Stamps)
    if (stamp->Object()) stamp->Object()->SetActive(false);
}

// Switches on every stamp up to the index and off every one after it: with four stamps, index 1
// leaves 0 and 1 on. Callers therefore go upwards, and the last call settles how many show. An
// index past the end is ignored.
void MapPieceComponentStamps::SetStamp(std::size_t index, const std::string& name) {
  if (index >= _Stamps.size()) return;
  for (std::size_t i = 0; i < _Stamps.size(); ++i)
    if (_Stamps[i]->Object()) _Stamps[i]->Object()->SetActive(i <= index);
  _Stamps[index]->bundle = kShipBundle;
  _Stamps[index]->name = name;
}

void MapPieceComponentStamps::Set(const std::shared_ptr<LandForce>& force) {
  if (_Stamps.empty()) Collect();
  auto game = GameData::Instance();
  if (!force) {
    Hide();
    return Show(false);
  }
  bool friendly = game && game->IsFriendlyDisplay(*force);
  std::vector<std::string> names = Silouhette(*force, friendly);
  std::size_t n = names.size();
  // Up to two names are shown as they are. Beyond that a friendly force shows 2 and any other up
  // to 4: five names give 2 or 4, three give 2 or 3.
  std::size_t shown = n == 0 ? 0 : n <= 2 ? n : friendly ? 2 : std::min<std::size_t>(n, 4);
  // SetStamp is not called for an empty list, so stamps left from the last force must be put out
  // here.
  if (shown == 0) Hide();
  for (std::size_t i = 0; i < shown; ++i) SetStamp(i, names[i]);
  Show(n > 0);
}

// Name and count block.

void MapPieceComponentNameCount::Collect() { _Texts = Elements<CounterText>(*this); }

// Sets the ink and leaves the block hidden; a later ShowOnly brings up one of its texts. It also
// collects the texts, without which ShowOnly has nothing to write to.
void MapPieceComponentNameCount::Set(const std::shared_ptr<LandForce>& force) {
  if (_Texts.empty()) Collect();
  Show(false);
  if (!force) return;
  // A dummy counts as friendly, whoever is looking.
  bool friendly = force->isDummy || FriendlyDisplay().value_or(false);
  // Black marks a friendly force that has not moved; once it has moved, or if it is not friendly,
  // the ink is white.
  Color color = friendly && !force->hasMoved ? Colors::Black : Colors::White;
  for (auto* text : _Texts) text->color = color;
}

// The position's number is the text's place in the collected list, so the order of the texts in
// the tree must follow TextPosType. A position without a text is passed over.
void MapPieceComponentNameCount::Enable(TextPosType pos, bool state) {
  auto index = std::size_t(pos);
  if (index < _Texts.size() && _Texts[index]->Object()) _Texts[index]->Object()->SetActive(state);
}

void MapPieceComponentNameCount::Hide() {
  for (auto pos : {TextPosType::Centered, TextPosType::ForceName, TextPosType::CountUp, TextPosType::CountDown})
    Enable(pos, false);
}

// Hide must come before Enable, or it would put out the text just chosen.
void MapPieceComponentNameCount::ShowOnly(TextPosType pos, const std::string& text) {
  Show(true);
  Hide();
  Enable(pos, true);
  if (std::size_t(pos) < _Texts.size()) _Texts[std::size_t(pos)]->text = text;
}

void MapPieceComponentNameCount::SetCentered(const std::string& text) { ShowOnly(TextPosType::Centered, text); }
void MapPieceComponentNameCount::SetForceName(const std::string& text) { ShowOnly(TextPosType::ForceName, text); }
