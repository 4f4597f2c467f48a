// The members of the force groups that reach into their forces' units, written once for land
// forces and fleets; what differs between the two stands in the overloads below.
#include "forces/ForceGroup.h"

#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "forces/NavalForce.h"
#include "forces/NavalForceGroup.h"
#include "units/LandUnitGroup.h"
#include "units/NavalUnitGroup.h"

namespace {

std::vector<LandUnitPtr> UnitsOf(const LandForce& force) { return force.GetLandUnits(); }
std::vector<NavalUnitPtr> UnitsOf(const NavalForce& fleet) { return fleet.GetNavalUnits(); }

// The number is set explicitly so that a land view can still be matched to the force it stands
// for.
std::shared_ptr<LandForce> EmptyView(const LandForce& force) {
  auto view = force.CloneWithoutLandUnits();
  view->number = force.number;
  return view;
}
std::shared_ptr<NavalForce> EmptyView(const NavalForce& fleet) { return fleet.CloneWithoutNavalUnits(); }

void AddUnits(LandForce& view, const std::vector<LandUnitPtr>& units) { view.AddLandUnits(units); }
void AddUnits(NavalForce& view, const std::vector<NavalUnitPtr>& units) { view.AddNavalUnits(units); }

void RemoveUnit(LandForce& view, const LandUnitPtr& unit) { view.RemoveLandUnit(unit); }
void RemoveUnit(NavalForce& view, const NavalUnitPtr& unit) { view.RemoveNavalUnit(unit); }

}  // namespace

template <class T, class G, class U, class UG>
G ForceGroup<T, G, U, UG>::ForEachKeep(const UnitPredicate& unitPredicate) const {
  G views;
  // Walking backwards makes forces A, B, C come out as views C, B, A, so a view's index is not the
  // index of its force.
  for (int i = this->Count() - 1; i >= 0; --i) {
    const auto& force = this->units_[std::size_t(i)];
    if (!force) continue;
    std::vector<UnitPtr> units = UnitsOf(*force);
    auto view = EmptyView(*force);
    AddUnits(*view, units);
    // The walk runs over the local list of units, so removing a unit from the view does not
    // disturb it. The source force is never changed.
    for (auto unit = units.rbegin(); unit != units.rend(); ++unit)
      if (!unitPredicate(*unit)) RemoveUnit(*view, *unit);
    views.Add(view);
  }
  return views;
}

template <class T, class G, class U, class UG>
std::shared_ptr<UG> ForceGroup<T, G, U, UG>::AllUnits() const {
  auto units = std::make_shared<UG>();
  for (const auto& force : this->units_)
    if (force) units->Add(UnitsOf(*force));
  return units;
}

// A new group of all units is built on each call, so the cost grows with the whole group, not with
// the matches. Each unit is read without a null test.
template <class T, class G, class U, class UG>
int ForceGroup<T, G, U, UG>::UnitCountByNation(NationType nationType) const {
  int count = 0;
  for (const auto& unit : AllUnits()->ToList())
    if (unit->nationType() == nationType) ++count;
  return count;
}

template <class T, class G, class U, class UG>
bool ForceGroup<T, G, U, UG>::MatchesUnit(const UnitPtr& unit) const {
  return AllUnits()->Matches(unit);
}

// The template bodies above are visible only in this file, so other files link against these two
// instantiations. Another kind of force needs its own line here as well as its own overloads of
// the four helpers.
template class ForceGroup<LandForce, LandForceGroup, LandUnit, LandUnitGroup>;
template class ForceGroup<NavalForce, NavalForceGroup, NavalUnit, NavalUnitGroup>;
