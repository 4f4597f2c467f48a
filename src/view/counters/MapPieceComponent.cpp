// The entity dispatch of the counter parts and the parts driven by the view or the template.
#include "view/counters/MapPieceComponent.h"

#include "engine/SceneObjectExtensions.h"
#include "forces/LandForce.h"
#include "forces/NavalForce.h"
#include "game/GameData.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"

namespace {

// Takes the first match in the order the search returns them, so a template with several such
// elements drives just that one; null when there is none.
template <class E>
E* FirstElement(const engine::SceneObject* object) {
  auto found = engine::SceneObjectExtensions::GetComponentsInChildren<E>(object);
  return found.empty() ? nullptr : found.front();
}

}  // namespace

void MapPieceComponent::Set(const std::shared_ptr<GameEntity>& entity, std::optional<bool> friendlyDisplay, bool side) {
  _FriendlyDisplay = friendlyDisplay;
  backSide = side;
  // A null entity still changes both flags, but the part keeps the entity it held before and no
  // typed operation runs.
  if (!entity) return;
  _Entity = entity;
  // The order matters: a leader is a land unit and an admiral a naval unit.
  if (auto force = std::dynamic_pointer_cast<LandForce>(entity)) return Set(force);
  // The pointer's static type picks the typed overload. Passing `entity` itself would choose the
  // one-argument GameEntity form, which comes straight back to this function.
  if (auto fleet = std::dynamic_pointer_cast<NavalForce>(entity)) return Set(fleet);
  if (auto unit = std::dynamic_pointer_cast<LandUnit>(entity)) return Set(unit);
  if (auto ship = std::dynamic_pointer_cast<NavalUnit>(entity)) return Set(ship);
  if (auto group = std::dynamic_pointer_cast<LandUnitGroup>(entity)) return Set(group);
  if (auto ships = std::dynamic_pointer_cast<NavalUnitGroup>(entity)) return Set(ships);
}

void MapPieceComponent::Show(bool state) {
  if (Object() && Object()->ActiveSelf() != state) Object()->SetActive(state);
}

std::optional<bool> MapPieceComponent::FriendlyDisplay() const {
  // Tests whether an override is present, not its value: an override of false is returned as false
  // and the game's rule is not asked.
  if (_FriendlyDisplay) return _FriendlyDisplay;
  // The entity is held weakly, so once it has been released the answer is unset, just as it is
  // without a game.
  auto shown = _Entity.lock();
  auto game = GameData::Instance();
  if (!shown || !game) return std::nullopt;
  if (auto fleet = std::dynamic_pointer_cast<NavalForce>(shown)) return game->IsFriendlyDisplay(*fleet);
  if (auto force = std::dynamic_pointer_cast<LandForce>(shown)) return game->IsFriendlyDisplay(*force);
  if (auto unit = std::dynamic_pointer_cast<LandUnit>(shown)) return game->IsFriendlyDisplay(*unit);
  if (auto ship = std::dynamic_pointer_cast<NavalUnit>(shown)) return game->IsFriendlyDisplay(*ship);
  return std::nullopt;
}

// Keeps the element once found and searches again on each call while there is none, so setters may
// run before the part has awoken.
void MapPieceComponentImage::Init() {
  if (!_Value) _Value = FirstElement<CounterImage>(Object());
}

void MapPieceComponentImage::Set(const std::shared_ptr<GameEntity>& entity, std::optional<bool> friendlyDisplay,
                                 bool side) {
  // The element is looked up before the dispatch, so that a typed Set reached from it can already
  // use _Value.
  Init();
  MapPieceComponent::Set(entity, friendlyDisplay, side);
}

void MapPieceComponentImage::SetColor(const Color& color) {
  Init();
  if (_Value) _Value->tint = color;
}

void MapPieceComponentImage::SetSprite(const std::string& bundle, const std::string& name) {
  Init();
  if (!_Value) return;
  _Value->bundle = bundle;
  _Value->name = name;
}

// Text parts do no lookup on waking; the element is first searched for when something is set.
void MapPieceComponentText::Lookup() {
  if (!_Value) _Value = FirstElement<CounterText>(Object());
}

void MapPieceComponentText::Set(const std::shared_ptr<GameEntity>& entity, std::optional<bool> friendlyDisplay,
                                bool side) {
  Lookup();
  MapPieceComponent::Set(entity, friendlyDisplay, side);
}

void MapPieceComponentText::SetText(const std::string& text) {
  Lookup();
  if (_Value) _Value->text = text;
}

void MapPieceComponentText::SetColor(const Color& color) {
  Lookup();
  if (_Value) _Value->color = color;
}

void MapPieceComponentText::Align(CounterTextAlignment alignment) {
  Lookup();
  if (_Value) _Value->alignment = alignment;
}

// The lookup has to happen here, because Set(bool) and isSelected use _Value as it stands and do
// nothing without it.
void MapPieceComponentFramePicture::InitAwake() {
  Init();
  if (_Value && _Value->Object()) _Value->Object()->SetActive(false);
}

void MapPieceComponentFramePicture::Set(bool state) {
  if (_Value && _Value->Object()) _Value->Object()->SetActive(state);
}

// Reads the active flag of the picture's object, which Set(bool) switches, whereas isVisible reads
// that of the part's own object.
bool MapPieceComponentFramePicture::isSelected() const {
  return _Value && _Value->Object() && _Value->Object()->ActiveSelf();
}
