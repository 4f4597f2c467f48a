// The base of everything that stands on the map for a nation: forces, units and unit groups.
#pragma once

#include <memory>
#include <string>

#include "infra/Color.h"
#include "infra/Watched.h"
#include "state/NationType.h"
#include "state/SideType.h"

class Nation;

// An entity has its own nation (its nationality, which stays) and, for the time being, an
// owning nation (a major power holding a minor's units); production, colour and side prefer
// the owner when one is set. The side is never stored: it always follows the nation.
class GameEntity {
 public:
  virtual ~GameEntity() = default;

  virtual NationType nationType() const { return _NationType; }
  virtual void SetNationType(NationType type) { _NationType = type; }
  // The game's nation object of the entity's own nation field.
  virtual std::shared_ptr<Nation> nation() const;
  std::shared_ptr<Nation> owningNation() const;

  NationType EffectiveNationType() const;
  NationType ProductionNationType() const { return EffectiveNationType(); }
  // The nation whose production pays for and replaces the entity.
  virtual std::shared_ptr<Nation> ProductionNation() const;

  // The counter background colour: the owner's when owned, else the nation's.
  ::Color Color() const;
  ::Color color() const { return Color(); }
  // The first major nation in play wearing the entity's colour; Undefined when none.
  NationType majorNationType() const;

  virtual SideType side() const { return GetSide(); }
  virtual SideType GetSide() const;

  virtual const std::string& name() const { return _Name; }
  virtual void SetName(std::string value) { _Name = std::move(value); }
  virtual int hexNumber() const { return _HexNumber; }
  virtual void SetHexNumber(int value) { _HexNumber = value; }
  int hex() const { return hexNumber(); }
  virtual const std::string& SymbolName() const { return _SymbolName; }

  // Watched, with the nationality, as the derived answers of unit groups read them.
  Watched<NationType> owningNationType{NationType::Undefined};

 protected:
  Watched<NationType> _NationType{NationType::Undefined};
  std::string _Name;
  int _HexNumber = 0;
  std::string _SymbolName;
};
