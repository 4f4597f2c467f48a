// The scenario's hooks of territories by date, nation forms and conquest.
#pragma once

#include <vector>

#include "scenario/ScenarioCore.h"
#include "state/NationType.h"
#include "state/SideType.h"

// Which territories belong to whom at the start date, the nations a side may form or relegate,
// and what conquest and expulsion do to the units.
class TerritoryHooks : public virtual ScenarioCore {
 public:
  virtual ~TerritoryHooks() = default;

  virtual bool DalmatiaPartOfAustria() const;
  virtual bool IsTirolPartOfAustria() const;
  virtual bool IsVenetiaPartOfAustria() const;
  // Whether the Grand Duchy of Warsaw, or the Kingdom of Poland, exists.
  virtual bool GrandDuchyOfPoland() const { return StartYear() > 1807 && StartYear() < 1813; }
  virtual bool KingdomOfPoland() const { return false; }
  virtual bool GreaterPoland() const { return false; }
  virtual bool IsWesternGaliciaPartOfAustria() const;
  virtual bool IsEasternGaliciaPartOfAustria() const { return true; }
  virtual bool IsMagdeburgPartOfPrussia() const { return true; }
  virtual bool IsBelgiumPartOfHolland() const { return false; }
  virtual bool IsHollandPartOfFrance() const { return false; }
  virtual bool IsPiedmontPartOfFrance() const { return true; }
  virtual bool IsRhinelandPartOfFrance() const { return true; }
  virtual bool IsBavariaPartOfAustria() const { return false; }
  virtual bool IsItalyPartOfAustria() const { return false; }
  virtual bool IsHolyRomanEmpirePartOfAustria() const { return false; }
  virtual bool IsWestPrussiaPartOfPrussia() const { return true; }
  // Ansbach and Bayreuth.
  virtual bool IsAnsbachPartOfPrussia() const { return true; }
  // The nation holding Byalstok, and Silesia.
  virtual NationType ByalstokController() const { return NationType::PR; }
  virtual NationType SilesiaController() const { return NationType::PR; }
  virtual bool IsFinlandPartofSweden() const { return StartYear() < 1809; }
  // The diplomacy view offers a button for each "may" that answers true; confirming it calls
  // the matching operation.
  virtual bool MayNationFormDuchy(NationType) const { return false; }
  virtual bool MayNationFormKingdom(NationType) const { return false; }
  virtual bool MayNationFormGreaterKingdom(NationType) const { return false; }
  virtual bool MayNationBeRelegatedToHistory(NationType) const { return false; }
  virtual void ReleagateToHistory(NationType) {}
  virtual void FormDuchy(NationType) {}
  virtual void FormKingdom(NationType) {}
  virtual void FormGreaterKingdom(NationType) {}
  // Told when a side takes control of a hex where the enemy has no combat steps: every neutral
  // unit there leaves, and so does each leader left without combat steps of his colour; leaders
  // and combat units come back as reinforcements next turn (scenarios/ScenarioTerritoryHooks.cpp).
  virtual void ExpellNeutralUnitsFromTerritory(int hex, SideType grabbingSide);
  // Takes the units of grabbingSide's enemy off the hex (or the hexes) and reschedules their
  // leaders and combat units the given number of turns ahead (0: this month).
  virtual void ExpellEnemyUnitsFromTerritory(int hex, SideType grabbingSide, int turns);
  virtual void ExpellEnemyUnitsFromTerritory(const std::vector<int>& territory, SideType grabbingSide, int turns);
  // The land units and ships on the hex that are neither of nor owned by the hex's owning nation
  // leave; leaders, combat units and ships are rescheduled.
  void ExpellForeingUnitsFromOwnTerritory(int hex, int turns);
  // The nation's land units standing in its own territory leave, leaders and combat units
  // rescheduled; its units abroad stay.
  void PutAllNationalUnitsAsReinforcement(NationType nationType, int turns);
  // The nation's militia and partisans are destroyed wherever they stand, without counting as
  // losses, and go to the force pool where they may.
  void DisbandAllPartisansAndMLilitias(NationType nationType);
  virtual bool IsNationConquered(NationType) const { return false; }
  virtual bool MayCountryBeAnnexed(NationType, SideType) const { return false; }
  virtual void Annex(NationType, SideType) {}
  virtual bool DoLandUnitsSurrenderUponConquest(NationType) const { return true; }
  virtual bool DoNavalUnitsSurrenderUponConquest(NationType) const { return true; }
  // True: the nation builds no units for that side.
  virtual bool NoUnitsBuild(NationType, SideType) const { return false; }
  virtual bool DisplayRemainingBuildOnDiplomacyView(NationType) const { return false; }
  // The Polish rising is played: Poland has its generic leaders, its kingdom takes in Ruthenia.
  virtual bool PolishRisingPlayed() const { return false; }
  // The nation a neutral Saxony is aligned with.
  virtual NationType NeutralSaxonyAlignedWith() const { return NationType::FR; }
};
