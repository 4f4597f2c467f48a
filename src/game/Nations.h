// The country classes: each fixes its constants, its patron and colours, its unnamed leaders,
// how it is formed and dissolved, and how its home territory is built for the scenario's year.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "map/Territory.h"
#include "state/Nation.h"

// The object behind every minor without a patron: white counters with yellow text.
class Nation_Undefined : public Nation {
 public:
  Nation_Undefined();
  std::string Prefix() const override { return "U"; }
};

class Nation_Austria : public Nation {
 public:
  Nation_Austria();
  std::string Prefix() const override { return "AUS"; }
  SideType SideControllingProduction() override;
  SideType SideControllingProductionWhileNeutral() const override { return SideType::AntiFrench; }
  std::shared_ptr<LandUnitGroup> UnnamedLeadersPool() const override;
  void ResetTerritory() override;

  // The grand campaign raises landwehr for Austria while it has fewer units than this.
  static int LandwehrLimit() { return 28; }
  static ::Territory Tirol();
  static ::Territory Venetia();
};

class Nation_Bavaria : public Nation {
 public:
  Nation_Bavaria();
  std::string Prefix() const override { return "BAV"; }
  NationType DefaultAlignedWith() const override { return NationType::FR; }
  void ResetTerritory() override;
};

class Nation_Brunswick : public Nation {
 public:
  Nation_Brunswick();
  std::string Prefix() const override { return "BRU"; }
  NationType DefaultAlignedWith() const override { return NationType::PR; }
  // Back at war on the anti-French side; a conqueror given is kept as the nation's patron.
  void Form(NationType conqueror) override;
  bool MayForm(SideType forSide) const override;
  void ResetTerritory() override;
};

class Nation_Dalmatia : public Nation {
 public:
  Nation_Dalmatia();
  std::string Prefix() const override { return "DAL"; }
  std::string Flag() const override { return "Lambda_It"; }
  NationType DefaultAlignedWith() const override { return NationType::FR; }
  void ResetTerritory() override;
};

class Nation_Denmark : public Nation {
 public:
  Nation_Denmark();
  std::string Prefix() const override { return "DEN"; }
  NationType DefaultAlignedWith() const override { return NationType::FR; }
  void ResetTerritory() override;
};

// No hex of the map belongs to Eire.
class Nation_Eire : public Nation {
 public:
  Nation_Eire();
};

class Nation_England : public Nation {
 public:
  Nation_England();
  std::string Prefix() const override { return "GBR"; }
  std::shared_ptr<LandUnitGroup> UnnamedLeadersPool() const override;
  void ResetTerritory() override;

  // The hexes of a landing across the Channel, in the order the landing rules try them.
  static std::vector<int> ChannelLandingZone();
};

class Nation_France : public Nation {
 public:
  Nation_France();
  std::string Prefix() const override { return "FRA"; }
  SideType SideControllingProductionWhileNeutral() const override { return SideType::ProFrench; }
  std::shared_ptr<LandUnitGroup> UnnamedLeadersPool() const override;
  void ResetTerritory() override;

  static std::vector<int> SudOuest();
  static std::vector<int> Pyrennees();
};

class Nation_Hanover : public Nation {
 public:
  Nation_Hanover();
  std::string Prefix() const override { return "HAN"; }
  // Prussia once Prussia fights the French, England before.
  NationType DefaultAlignedWith() const override;
  void Form(NationType conqueror) override;
  bool MayForm(SideType forSide) const override;
  void ResetTerritory() override;
};

class Nation_Hesse : public Nation {
 public:
  Nation_Hesse();
  std::string Prefix() const override { return "HES"; }
  NationType DefaultAlignedWith() const override { return NationType::PR; }
  // Back at war on the anti-French side; a conqueror given is kept as the nation's patron.
  void Form(NationType conqueror) override;
  bool MayForm(SideType forSide) const override;
  void ResetTerritory() override;
};

// Holland's answers follow its annexation: the scenario's event "ANNEXED_Ho".
class Nation_Holland : public Nation {
 public:
  Nation_Holland();
  std::string Prefix() const override { return "HOL"; }
  std::string Flag() const override;
  NationType DefaultAlignedWith() const override;
  bool NoReplacementInCaseOfconquest() const override;
  bool UnformInCaseOfconquest() const override;
  bool FormInCaseOfconquest() const override;
  // Created on the anti-French side directly: no log entry, no scenario notice.
  void Form(NationType conqueror) override;
  std::shared_ptr<LandUnitGroup> UnnamedLeadersPool() const override;
  void ResetTerritory() override;

  static ::Territory Holland();
  static ::Territory Belgium();

 private:
  bool IsAnnexed() const;
};

class Nation_Italy : public Nation {
 public:
  Nation_Italy();
  std::string Prefix() const override { return "ITA"; }
  NationType DefaultAlignedWith() const override { return NationType::FR; }
  void ResetTerritory() override;
};

class Nation_Naples : public Nation {
 public:
  Nation_Naples();
  std::string Prefix() const override { return "NAP"; }
  std::string Flag() const override;
  NationType DefaultAlignedWith() const override { return NationType::FR; }
  void ResetTerritory() override;
};

class Nation_Mamelouk : public Nation {
 public:
  Nation_Mamelouk();
  std::string Prefix() const override { return "EGY"; }
  void ResetTerritory() override;
};

// A pink major power in the scenarios of 1795 and before, a minor following Austria later.
class Nation_Piedmont : public Nation {
 public:
  Nation_Piedmont();
  std::string Prefix() const override { return "PIE"; }
  NationType DefaultAlignedWith() const override { return NationType::AU; }
  void ResetTerritory() override;

  static ::Territory Piedmont();
};

// Poland's territory is whichever Polish state the scenario has: the Grand Duchy of Warsaw, the
// Kingdom of Poland or Greater Poland; with none it has no hex.
class Nation_Poland : public Nation {
 public:
  Nation_Poland();
  std::string Prefix() const override { return "POL"; }
  NationType DefaultAlignedWith() const override { return NationType::FR; }
  // Created on the pro-French side, with its territory rebuilt.
  void Form(NationType conqueror) override;
  // Poland's generic leaders serve only in the Polish rising.
  std::shared_ptr<LandUnitGroup> UnnamedLeadersPool() const override;
  void ResetTerritory() override;

  static ::Territory WesternGalicia();
  static ::Territory EasternGalicia();
  static ::Territory Lithuania();
  static ::Territory Ruthenia();
  static ::Territory Livonia();
  static ::Territory GrandDuchyOfWarsaw();
  static ::Territory KingdomOfPoland();
  static ::Territory GreaterfPoland();
};

class Nation_Portugal : public Nation {
 public:
  Nation_Portugal();
  std::string Prefix() const override { return "POR"; }
  // France while Portugal is pro-French, England otherwise.
  NationType DefaultAlignedWith() const override;
  // Whoever conquers Portugal, it follows its default patron.
  void SetConqueringNation(NationType) override { conqueringNationType = DefaultAlignedWith(); }
  std::shared_ptr<LandUnitGroup> UnnamedLeadersPool() const override;
  void ResetTerritory() override;
};

class Nation_Prussia : public Nation {
 public:
  Nation_Prussia();
  std::string Prefix() const override { return "PRU"; }
  SideType SideControllingProduction() override;
  SideType SideControllingProductionWhileNeutral() const override { return SideType::AntiFrench; }
  bool MayBeOccupied() const override { return true; }
  std::shared_ptr<LandUnitGroup> UnnamedLeadersPool() const override;
  void ResetTerritory() override;

  // 36 once the grand campaign has created a Polish kingdom, 30 before.
  static int LandwehrLimit();
  static ::Territory Silesia();
  static ::Territory Rhineland();
  static ::Territory Byalstok();
  static ::Territory WestPrussia();
  // The province, not the kingdom: the hexes Prussia takes back while the kingdom is unformed.
  static ::Territory Westphalia();
};

class Nation_RhineConfederation : public Nation {
 public:
  Nation_RhineConfederation();
  std::string Prefix() const override { return "RHI"; }
  NationType DefaultAlignedWith() const override { return NationType::FR; }
  void Form(NationType conqueror) override;
  // Only once Austria or Prussia has been conquered.
  bool MayForm(SideType forSide) const override;
  void ResetTerritory() override;
};

class Nation_Russia : public Nation {
 public:
  Nation_Russia();
  std::string Prefix() const override { return "RUS"; }
  SideType SideControllingProductionWhileNeutral() const override { return SideType::AntiFrench; }
  // Russia also capitulates on the loss of Kiev.
  std::vector<int> CapitulationCityHexes() override;
  std::shared_ptr<LandUnitGroup> UnnamedLeadersPool() const override;
  void ResetTerritory() override;
};

class Nation_Saxony : public Nation {
 public:
  Nation_Saxony();
  std::string Prefix() const override { return "SAX"; }
  // Prussia while Saxony fights the French, and while it is neutral in the grand campaign;
  // France otherwise.
  NationType DefaultAlignedWith() const override;
  std::shared_ptr<LandUnitGroup> UnnamedLeadersPool() const override;
  void ResetTerritory() override;
};

class Nation_Spain : public Nation {
 public:
  Nation_Spain();
  std::string Prefix() const override { return "SPA"; }
  SideType SideControllingProductionWhileNeutral() const override { return SideType::AntiFrench; }
  bool MayBeOccupied() const override { return true; }
  std::shared_ptr<LandUnitGroup> UnnamedLeadersPool() const override;
  void ResetTerritory() override;
};

class Nation_Sweden : public Nation {
 public:
  Nation_Sweden();
  std::string Prefix() const override { return "SWE"; }
  // France while Sweden is pro-French, Russia otherwise.
  NationType DefaultAlignedWith() const override;
  std::shared_ptr<LandUnitGroup> UnnamedLeadersPool() const override;
  void ResetTerritory() override;

  static ::Territory Finland();
  static std::vector<int> Pomerania();
};

class Nation_Switzerland : public Nation {
 public:
  Nation_Switzerland();
  std::string Prefix() const override { return "SWZ"; }
  NationType DefaultAlignedWith() const override { return NationType::FR; }
  void ResetTerritory() override;
};

class Nation_Turkey : public Nation {
 public:
  Nation_Turkey();
  std::string Prefix() const override { return "TUR"; }
  SideType SideControllingProductionWhileNeutral() const override { return SideType::AntiFrench; }
  ::Color ZeroMoraleDuringBattleColor() const override;
  std::shared_ptr<LandUnitGroup> UnnamedLeadersPool() const override;
  void ResetTerritory() override;
};

// No hex of the map belongs to the USA.
class Nation_USA : public Nation {
 public:
  Nation_USA();
};

// The kingdom of Westphalia takes in Hesse and Brunswick: forming it dissolves them, dissolving
// it brings them back.
class Nation_Westphalia : public Nation {
 public:
  Nation_Westphalia();
  std::string Prefix() const override { return "WES"; }
  NationType DefaultAlignedWith() const override { return NationType::FR; }
  void Form(NationType conqueror) override;
  // Its land units go to the force pool; Hesse and Brunswick are formed again.
  void Unform(NationType conqueror) override;
  bool MayForm(SideType forSide) const override;
  bool MayUnform(SideType forSide) const override;
  void ResetTerritory() override;
};

class Nation_Wurttemberg : public Nation {
 public:
  Nation_Wurttemberg();
  std::string Prefix() const override { return "WUR"; }
  NationType DefaultAlignedWith() const override { return NationType::FR; }
  void ResetTerritory() override;
};
