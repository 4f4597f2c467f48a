// The parts that tell what a counter is: its unit symbol or the two mini symbols of a mixed
// stack, the leader's or admiral's portrait, the strength, type and names, leadership, morale,
// demoralisation and the cost line of the production window.
#pragma once

#include "view/counters/MapPieceComponent.h"

// Turns a force, fleet, unit or pile into the pictures and texts that identify its counter. The
// static type of the argument picks the Set overload, and virtual dispatch then picks the part's
// version of it. An overload that a class leaves out runs the base version, which the using line
// keeps visible; without it the overrides would hide the inherited ones. Overrides that call
// Show(false) let one table of parts serve entities for which a part has nothing to say. Classes
// that hold a further CounterImage clear that pointer in OnDestroy before the base tears down.
class Leader;

class MapPieceComponentSymbolCombatUnit : public MapPieceComponentImage {
 public:
  // A further picture beside the part's own; null by default and null again after OnDestroy.
  CounterImage* _Shadow = nullptr;

  using MapPieceComponentImage::Set;
  void Set(const std::shared_ptr<LandForce>& force) override;
  void Set(const std::shared_ptr<NavalForce>& fleet) override;
  void Set(const std::shared_ptr<LandUnit>& unit) override;
  void Set(const std::shared_ptr<NavalUnit>& unit) override;
  // The pointer goes first, so nothing the base does during teardown can reach the picture through
  // it.
  void OnDestroy() override {
    _Shadow = nullptr;
    MapPieceComponentImage::OnDestroy();
  }
};

// Meant for a land force: a lone unit hides the part, and fleets and piles fall to the base's Set.
class MapPieceComponentSymbolCombatUnit2Mini : public MapPieceComponentImage {
 public:
  // The second symbol; the part's own element is the first.
  CounterImage* _imageRight = nullptr;

  using MapPieceComponentImage::Set;
  void Set(const std::shared_ptr<LandForce>& force) override;
  void Set(const std::shared_ptr<LandUnit>&) override { Show(false); }
  void OnDestroy() override {
    _imageRight = nullptr;
    MapPieceComponentImage::OnDestroy();
  }

 private:
  // False when the unit hid the whole part.
  bool SetPosition(CounterImage* element, const std::shared_ptr<LandUnit>& unit);
};

// On land the portrait comes from a Leader, at sea from a NavalUnit, hence two private setters.
// SetPortrait takes only a symbol name and so depends on neither type.
class MapPieceComponentSymbolLeader : public MapPieceComponentImage {
 public:
  CounterImage* _Shadow = nullptr;

  using MapPieceComponentImage::Set;
  void Set(const std::shared_ptr<LandForce>& force) override;
  void Set(const std::shared_ptr<NavalForce>& fleet) override;
  void Set(const std::shared_ptr<LandUnit>& unit) override;
  void Set(const std::shared_ptr<NavalUnit>& unit) override;
  void OnDestroy() override {
    _Shadow = nullptr;
    MapPieceComponentImage::OnDestroy();
  }

 private:
  // Takes a reference, so "no leader" cannot be expressed here; the caller settles that case
  // before the call.
  void SetLeader(const Leader& leader);
  void SetAdmiral(const NavalUnit& admiral);
  void SetPortrait(const std::string& symbol);
};

class MapPieceComponentUnitCount : public MapPieceComponentText {
 public:
  int count = 0;
  // The stack's number is not to be revealed.
  bool unknownCount = false;

  // Clears the number alone; the text already on the counter and unknownCount stay as they are.
  void ResetCount() { count = 0; }
  using MapPieceComponentText::Set;
  void Set(const std::shared_ptr<LandForce>& force) override;
  void Set(const std::shared_ptr<NavalForce>& fleet) override;
  void Set(const std::shared_ptr<LandUnit>&) override;
  void Set(const std::shared_ptr<NavalUnit>&) override;
  void Set(const std::shared_ptr<LandUnitGroup>& group) override;
  void Set(const std::shared_ptr<NavalUnitGroup>& group) override;

 private:
  // Shows "?" for a force or group when the number is hidden.
  bool ShowUnknown();
};

class MapPieceComponentType : public MapPieceComponentText {
 public:
  using MapPieceComponentText::Set;
  // A stack has no single type to print, so the text is hidden rather than left over from an
  // earlier Set.
  void Set(const std::shared_ptr<LandForce>&) override { Show(false); }
  void Set(const std::shared_ptr<NavalForce>&) override { Show(false); }
  void Set(const std::shared_ptr<LandUnit>& unit) override;
  void Set(const std::shared_ptr<NavalUnit>& unit) override;
};

class MapPieceComponentName : public MapPieceComponentText {
 public:
  using MapPieceComponentText::Set;
  void Set(const std::shared_ptr<LandUnit>& unit) override;
  void Set(const std::shared_ptr<NavalUnit>& unit) override;
};

class MapPieceComponentLeaderName : public MapPieceComponentText {
 public:
  using MapPieceComponentText::Set;
  void Set(const std::shared_ptr<LandForce>&) override { Show(false); }
  void Set(const std::shared_ptr<NavalForce>&) override { Show(false); }
  // Piles are hidden here too, unlike in the type and name parts, which leave piles to the base.
  void Set(const std::shared_ptr<LandUnitGroup>&) override { Show(false); }
  void Set(const std::shared_ptr<NavalUnitGroup>&) override { Show(false); }
  void Set(const std::shared_ptr<LandUnit>& unit) override;
  void Set(const std::shared_ptr<NavalUnit>& unit) override;
};

class MapPieceComponentLeadership : public MapPieceComponentText {
 public:
  using MapPieceComponentText::Set;
  void Set(const std::shared_ptr<LandForce>& force) override;
  void Set(const std::shared_ptr<NavalForce>&) override { Show(false); }
  void Set(const std::shared_ptr<LandUnit>& unit) override;
  void Set(const std::shared_ptr<NavalUnit>& unit) override;

 private:
  void SetLeader(const Leader& leader);
};

class MapPieceComponentMorale : public MapPieceComponentText {
 public:
  using MapPieceComponentText::Set;
  void Set(const std::shared_ptr<LandForce>& force) override;
  void Set(const std::shared_ptr<NavalForce>& fleet) override;
  void Set(const std::shared_ptr<LandUnit>& unit) override;
  void Set(const std::shared_ptr<NavalUnit>& unit) override;
};

// Only a land force can bring this mark up; fleets and single units hide it.
class MapPieceComponentDemoralized : public MapPieceComponentText {
 public:
  // The mark behind the level, in the nation's colour of a broken morale.
  CounterImage* image = nullptr;

  using MapPieceComponentText::Set;
  void Set(const std::shared_ptr<LandForce>& force) override;
  void Set(const std::shared_ptr<NavalForce>&) override { Show(false); }
  void Set(const std::shared_ptr<LandUnit>&) override { Show(false); }
  void Set(const std::shared_ptr<NavalUnit>&) override { Show(false); }
  void OnDestroy() override {
    image = nullptr;
    MapPieceComponentText::OnDestroy();
  }
};

// Land forces and piles have their own line, and a single land unit hides it. Fleets and single
// ships are not overridden, so the base decides for them.
class MapPieceComponentTextUnder : public MapPieceComponentText {
 public:
  using MapPieceComponentText::Set;
  void Set(const std::shared_ptr<LandForce>& force) override;
  void Set(const std::shared_ptr<LandUnitGroup>& group) override;
  void Set(const std::shared_ptr<NavalUnitGroup>& group) override;
  void Set(const std::shared_ptr<LandUnit>&) override { Show(false); }
};
