// The parts that tell how far a force may still move and whether it stands in a battle: the
// remaining allowance, the three movement lights, the battle numbers on both sides, and the
// interception mark of a fleet.
#pragma once

#include "state/SideType.h"
#include "view/counters/MapPieceComponent.h"

class MapPieceComponentMovementAllowance : public MapPieceComponentText {
 public:
  using MapPieceComponentText::Set;
  void Set(const std::shared_ptr<LandForce>& force) override;
  void Set(const std::shared_ptr<NavalForce>& fleet) override;
  void Set(const std::shared_ptr<LandUnit>&) override { Show(false); }
  void Set(const std::shared_ptr<NavalUnit>&) override { Show(false); }
};

// The lights show only for a friendly-displayed force with units, in a movement segment (for land
// forces one of a side a person plays), and not behind the event log.
class MapPieceComponentMoveStatusLight : public MapPieceComponentImage {
 public:
  using MapPieceComponentImage::Set;
  void Set(const std::shared_ptr<LandForce>& force) override;
  void Set(const std::shared_ptr<NavalForce>& fleet) override;
  void Set(const std::shared_ptr<LandUnit>&) override { Show(false); }
  void Set(const std::shared_ptr<NavalUnit>&) override { Show(false); }

 protected:
  virtual bool Lit(const LandForce& force) const = 0;
  virtual bool Lit(const NavalForce& fleet) const = 0;
  void Light(bool gate, bool lit);
};

// May move.
class MapPieceComponentMoveStatusTop : public MapPieceComponentMoveStatusLight {
 public:
  using MapPieceComponentMoveStatusLight::Set;
  void Set(const std::shared_ptr<LandForce>& force) override;

 protected:
  bool Lit(const LandForce& force) const override;
  bool Lit(const NavalForce& fleet) const override;
};

// Has moved and may go on.
class MapPieceComponentMoveStatus : public MapPieceComponentMoveStatusLight {
 protected:
  bool Lit(const LandForce& force) const override;
  bool Lit(const NavalForce& fleet) const override;
};

// Done.
class MapPieceComponentMoveStatusBottom : public MapPieceComponentMoveStatusLight {
 protected:
  bool Lit(const LandForce& force) const override;
  bool Lit(const NavalForce& fleet) const override;
};

// The battle number of the attacking side; the defending side's part shares the rules.
class MapPieceComponentBattle : public MapPieceComponentText {
 public:
  using MapPieceComponentText::Set;
  void Set(const std::shared_ptr<LandForce>& force) override;
  void Set(const std::shared_ptr<NavalForce>& fleet) override;
  void Set(const std::shared_ptr<LandUnit>&) override { Show(false); }
  void Set(const std::shared_ptr<NavalUnit>&) override { Show(false); }

  // The tint of the marker behind the number; white before any refresh.
  Color MarkerTint() const;

 protected:
  virtual bool Forced(const LandForce& force) const;
  virtual SideType BattleSide(SideType attacker, SideType defender) const { return (void)defender, attacker; }

 private:
  void Mark(const Color& tint);
};

class MapPieceComponentBattleHex : public MapPieceComponentBattle {
 protected:
  bool Forced(const LandForce& force) const override;
  SideType BattleSide(SideType attacker, SideType defender) const override { return (void)attacker, defender; }
};

class MapPieceComponentHasIntercepted : public MapPieceComponentText {
 public:
  using MapPieceComponentText::Set;
  void Set(const std::shared_ptr<LandForce>&) override { Show(false); }
  void Set(const std::shared_ptr<NavalForce>& fleet) override;
  void Set(const std::shared_ptr<LandUnit>&) override { Show(false); }
  void Set(const std::shared_ptr<NavalUnit>&) override { Show(false); }
};
