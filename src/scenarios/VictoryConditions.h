// The victory condition classes of every scenario, one per VictoryConditionType, which the
// condition factory builds; their tests judge the map, the forces and the nations.
#pragma once

#include <string>
#include <vector>

#include "scenario/VictoryCondition.h"

// A condition class has no fields: its constructor sets the side and type of its row of the
// factory's table, its overrides give that row's automatic and fallback marks, its wording and
// its test.

// Conditions several scenarios share. The two "deny" conditions and the draw are fallbacks: they
// hold at the end when the winner the other conditions leave is their side.
class VictoryCondition_DenyAntiFrenchVictory : public VictoryCondition {
 public:
  // Takes no arguments and is public because the factory calls std::make_shared with none. A new
  // condition needs a value in VictoryConditionType, a class that passes that value here, and an
  // entry in kFactories at the same index. MayBeFulfilled compares the type with the scenario's
  // immediate one, so a wrong type would open or close the wrong condition. The side is the one
  // that gains, here the pro-French, although the name speaks of the anti-French.
  VictoryCondition_DenyAntiFrenchVictory()
      : VictoryCondition(SideType::ProFrench, VictoryConditionType::DenyAntiFrenchVictory) {}
  // Marks a fallback: its answer depends on what the other conditions give, so it has to be judged
  // after them.
  bool CheckLast() const override { return true; }
  // The plain text of the goal; DisplayText adds the colour and bold type, so no markup for that
  // is needed here.
  std::string Wording() const override;
  // The bare test of the goal. DisplayText calls it only after MayBeFulfilled agrees; a caller
  // that skips the gate gets none of its rules on the end of the game, immediate victory and
  // surrender.
  bool CanBeFulfilled() const override;
};

// The mirror of the class above: the anti-French side gains when a pro-French victory is denied.
class VictoryCondition_DenyProFrenchVictory : public VictoryCondition {
 public:
  VictoryCondition_DenyProFrenchVictory()
      : VictoryCondition(SideType::AntiFrench, VictoryConditionType::DenyProFrenchVictory) {}
  bool CheckLast() const override { return true; }
  std::string Wording() const override;
  bool CanBeFulfilled() const override;
};

// Has no side, so a search for a winner by side passes over it, as the loop in
// VictoryCondition_GrandCampaign_AFRDecisive does.
class VictoryCondition_Draw : public VictoryCondition {
 public:
  VictoryCondition_Draw() : VictoryCondition(SideType::None, VictoryConditionType::Draw) {}
  bool CheckLast() const override { return true; }
  std::string Wording() const override;
  bool CanBeFulfilled() const override;
};

// Overrides neither the automatic nor the fallback mark, so the base's answers apply to it.
class VictoryCondition_Paris : public VictoryCondition {
 public:
  VictoryCondition_Paris() : VictoryCondition(SideType::AntiFrench, VictoryConditionType::Paris) {}
  std::string Wording() const override;
  bool CanBeFulfilled() const override;
};

// Has the same shape as VictoryCondition_Paris, but for the pro-French side. It is not
// VictoryCondition_Austerlitz_Vienna, which has its own type and its own test.
class VictoryCondition_Vienna : public VictoryCondition {
 public:
  VictoryCondition_Vienna() : VictoryCondition(SideType::ProFrench, VictoryConditionType::Vienna) {}
  std::string Wording() const override;
  bool CanBeFulfilled() const override;
};

// The two Egypt scenarios score the cities of Egypt and Syria; each condition holds for a band
// of the points.
class VictoryCondition_Egypt : public VictoryCondition {
 public:
  // One point for each place of Cities the pro-French side controls (Malta too under the
  // campaign naval rules), two for each of MajorCities, and under those rules one more while
  // Bonaparte stands on a city of France.
  static int CityPoints();
  // Returned by value, so a caller may change its copy without touching the points.
  static std::vector<std::string> Cities();
  static std::vector<std::string> MajorCities();

 protected:
  using VictoryCondition::VictoryCondition;
};

// Hands side and type to VictoryCondition_Egypt, since a class can only initialise its direct
// base; the constructor inherited there passes them on.
class VictoryCondition_Egypt_PFRDecisive : public VictoryCondition_Egypt {
 public:
  VictoryCondition_Egypt_PFRDecisive()
      : VictoryCondition_Egypt(SideType::ProFrench, VictoryConditionType::Egypt_PFRDecisive) {}
  std::string Wording() const override;
  bool CanBeFulfilled() const override;
};

// Each grade is a type of its own, so it has its own wording and can be named alone as the
// scenario's immediate condition.
class VictoryCondition_Egypt_PFRMarginal : public VictoryCondition_Egypt {
 public:
  VictoryCondition_Egypt_PFRMarginal()
      : VictoryCondition_Egypt(SideType::ProFrench, VictoryConditionType::Egypt_PFRMarginal) {}
  std::string Wording() const override;
  bool CanBeFulfilled() const override;
};

// The naval grades differ from the plain ones by type, yet they share CityPoints, whose count is
// itself wider under the campaign naval rules. A change to that count therefore touches both sets.
class VictoryCondition_EgyptNaval_PFRDecisive : public VictoryCondition_Egypt {
 public:
  VictoryCondition_EgyptNaval_PFRDecisive()
      : VictoryCondition_Egypt(SideType::ProFrench, VictoryConditionType::EgyptNaval_PFRDecisive) {}
  std::string Wording() const override;
  bool CanBeFulfilled() const override;
};

// Completes the naval pair. The draw and the anti-French grades have no naval twin in the
// factory's table.
class VictoryCondition_EgyptNaval_PFRMarginal : public VictoryCondition_Egypt {
 public:
  VictoryCondition_EgyptNaval_PFRMarginal()
      : VictoryCondition_Egypt(SideType::ProFrench, VictoryConditionType::EgyptNaval_PFRMarginal) {}
  std::string Wording() const override;
  bool CanBeFulfilled() const override;
};

// The one Egypt condition with a fallback mark, and the one without a side.
class VictoryCondition_Egypt_Draw : public VictoryCondition_Egypt {
 public:
  VictoryCondition_Egypt_Draw() : VictoryCondition_Egypt(SideType::None, VictoryConditionType::Egypt_Draw) {}
  bool CheckLast() const override { return true; }
  std::string Wording() const override;
  bool CanBeFulfilled() const override;
};

// CityPoints counts what the pro-French side holds, so a low total speaks for this side; there is
// no separate allied count.
class VictoryCondition_Egypt_AFRDecisive : public VictoryCondition_Egypt {
 public:
  VictoryCondition_Egypt_AFRDecisive()
      : VictoryCondition_Egypt(SideType::AntiFrench, VictoryConditionType::Egypt_AFRDecisive) {}
  std::string Wording() const override;
  bool CanBeFulfilled() const override;
};

// Like the other Egypt grades it leaves GivesAutomaticVictory to the base, so a change of the
// base's answer would reach them all.
class VictoryCondition_Egypt_AFRMarginal : public VictoryCondition_Egypt {
 public:
  VictoryCondition_Egypt_AFRMarginal()
      : VictoryCondition_Egypt(SideType::AntiFrench, VictoryConditionType::Egypt_AFRMarginal) {}
  std::string Wording() const override;
  bool CanBeFulfilled() const override;
};

// The early-war scenarios.
class VictoryCondition_TheItalianCampaign_France : public VictoryCondition {
 public:
  VictoryCondition_TheItalianCampaign_France()
      : VictoryCondition(SideType::ProFrench, VictoryConditionType::TheItalianCampaign_France) {}
  // True lets MayBeFulfilled pass while the game is still running; otherwise the condition would
  // stay closed until the sequence reports the end.
  bool GivesAutomaticVictory() const override { return true; }
  std::string Wording() const override;
  bool CanBeFulfilled() const override;
};

// One of two automatic conditions for the anti-French side in this scenario; either can be met in
// the middle of the game.
class VictoryCondition_Kosciuszko_AFR_Partition : public VictoryCondition {
 public:
  VictoryCondition_Kosciuszko_AFR_Partition()
      : VictoryCondition(SideType::AntiFrench, VictoryConditionType::Kosciuszko_AFR_Partition) {}
  bool GivesAutomaticVictory() const override { return true; }
  std::string Wording() const override;
  bool CanBeFulfilled() const override;
};

// A second way to win for the same side. If the scenario names one of the two as its immediate
// condition, MayBeFulfilled closes the other, because it compares types and not sides.
class VictoryCondition_Kosciuszko_AFR_Warsaw : public VictoryCondition {
 public:
  VictoryCondition_Kosciuszko_AFR_Warsaw()
      : VictoryCondition(SideType::AntiFrench, VictoryConditionType::Kosciuszko_AFR_Warsaw) {}
  bool GivesAutomaticVictory() const override { return true; }
  std::string Wording() const override;
  bool CanBeFulfilled() const override;
};

// Has no automatic mark of its own, unlike the two anti-French conditions it stands against.
class VictoryCondition_Kosciuszko_PFR : public VictoryCondition {
 public:
  VictoryCondition_Kosciuszko_PFR() : VictoryCondition(SideType::ProFrench, VictoryConditionType::Kosciuszko_PFR) {}
  std::string Wording() const override;
  bool CanBeFulfilled() const override;
  // Warsaw, the Polish and the Russian cities, and the alliance results.
  static int PolishCityPoints();
};

// By the rule given for CityPoints, 6 of the ten places held, 4 lost and 1 other major city of
// France lost make 6 - 4 - 1 = 1. The ten places cap the total at 10, while the other major cities
// can push it below -10.
class VictoryCondition_LaMarseillaise : public VictoryCondition {
 public:
  VictoryCondition_LaMarseillaise() : VictoryCondition(SideType::ProFrench, VictoryConditionType::LaMarseillaise) {}
  std::string Wording() const override;
  bool CanBeFulfilled() const override;
  // +1 for each of the ten places the pro-French side controls, -1 for each the anti-French side
  // controls, and -1 for each other major city of France it controls.
  static int CityPoints();
  // The ten places, in the order they are counted.
  static std::vector<std::string> Cities();
};

// All four Marengo conditions are automatic: three for the pro-French side and one against it.
class VictoryCondition_Marengo_AustriaNeutral : public VictoryCondition {
 public:
  VictoryCondition_Marengo_AustriaNeutral()
      : VictoryCondition(SideType::ProFrench, VictoryConditionType::Marengo_AustriaNeutral) {}
  bool GivesAutomaticVictory() const override { return true; }
  std::string Wording() const override;
  bool CanBeFulfilled() const override;
};

// Each of the three pro-French goals is a separate condition, so DisplayText can highlight the one
// that holds and leave the others plain.
class VictoryCondition_Marengo_ViennaBudapest : public VictoryCondition {
 public:
  VictoryCondition_Marengo_ViennaBudapest()
      : VictoryCondition(SideType::ProFrench, VictoryConditionType::Marengo_ViennaBudapest) {}
  bool GivesAutomaticVictory() const override { return true; }
  std::string Wording() const override;
  bool CanBeFulfilled() const override;
};

class VictoryCondition_Marengo_NorthernItaly : public VictoryCondition {
 public:
  VictoryCondition_Marengo_NorthernItaly()
      : VictoryCondition(SideType::ProFrench, VictoryConditionType::Marengo_NorthernItaly) {}
  bool GivesAutomaticVictory() const override { return true; }
  std::string Wording() const override;
  bool CanBeFulfilled() const override;
};

// The name ends in France, but the side is AntiFrench: the constructor's side, not the name, tells
// who gains.
class VictoryCondition_Marengo_France : public VictoryCondition {
 public:
  VictoryCondition_Marengo_France() : VictoryCondition(SideType::AntiFrench, VictoryConditionType::Marengo_France) {}
  bool GivesAutomaticVictory() const override { return true; }
  std::string Wording() const override;
  bool CanBeFulfilled() const override;
};

// Carries no automatic mark, in contrast to the Marengo conditions.
class VictoryCondition_Austerlitz_Vienna : public VictoryCondition {
 public:
  VictoryCondition_Austerlitz_Vienna()
      : VictoryCondition(SideType::ProFrench, VictoryConditionType::Austerlitz_Vienna) {}
  std::string Wording() const override;
  bool CanBeFulfilled() const override;
};

// The later-war scenarios.
class VictoryCondition_NapoleonApogee_AFR : public VictoryCondition {
 public:
  // The AFR and PFR endings go with SideType::AntiFrench and SideType::ProFrench. They are only
  // names; code that asks for the side reads the value passed here.
  VictoryCondition_NapoleonApogee_AFR()
      : VictoryCondition(SideType::AntiFrench, VictoryConditionType::NapoleonApogee_AFR) {}
  std::string Wording() const override;
  bool CanBeFulfilled() const override;
};

class VictoryCondition_Wagram_PFR : public VictoryCondition {
 public:
  VictoryCondition_Wagram_PFR() : VictoryCondition(SideType::ProFrench, VictoryConditionType::Wagram_PFR) {}
  std::string Wording() const override;
  bool CanBeFulfilled() const override;
};

// Stands against VictoryCondition_Russia_PFR. Nothing in the two declarations makes one exclude
// the other, so a change to either test has to be weighed against its opposite.
class VictoryCondition_Russia_AFR : public VictoryCondition {
 public:
  VictoryCondition_Russia_AFR() : VictoryCondition(SideType::AntiFrench, VictoryConditionType::Russia_AFR) {}
  std::string Wording() const override;
  bool CanBeFulfilled() const override;
};

// Independent of the anti-French condition above: each has its own type, wording and test, and
// neither is a fallback for the other.
class VictoryCondition_Russia_PFR : public VictoryCondition {
 public:
  VictoryCondition_Russia_PFR() : VictoryCondition(SideType::ProFrench, VictoryConditionType::Russia_PFR) {}
  std::string Wording() const override;
  bool CanBeFulfilled() const override;
};

// Like its neighbour VictoryCondition_NapoleonAtBay_AFR it overrides only the wording and the
// test, and both marks come from the base.
class VictoryCondition_StruggleOfNations_PFR : public VictoryCondition {
 public:
  VictoryCondition_StruggleOfNations_PFR()
      : VictoryCondition(SideType::ProFrench, VictoryConditionType::StruggleOfNations_PFR) {}
  std::string Wording() const override;
  bool CanBeFulfilled() const override;
};

class VictoryCondition_NapoleonAtBay_AFR : public VictoryCondition {
 public:
  VictoryCondition_NapoleonAtBay_AFR()
      : VictoryCondition(SideType::AntiFrench, VictoryConditionType::NapoleonAtBay_AFR) {}
  std::string Wording() const override;
  bool CanBeFulfilled() const override;
};

class VictoryCondition_Waterloo_AFR : public VictoryCondition {
 public:
  VictoryCondition_Waterloo_AFR() : VictoryCondition(SideType::AntiFrench, VictoryConditionType::Waterloo_AFR) {}
  // Among the later-war conditions only this one and the two PeninsulaWar_Auto ones can hold
  // before the end through their own mark.
  bool GivesAutomaticVictory() const override { return true; }
  std::string Wording() const override;
  bool CanBeFulfilled() const override;
};

// The pro-French side has two Peninsula conditions: this one may end the game early, while
// VictoryCondition_PeninsulaWar_PFR has no automatic mark.
class VictoryCondition_PeninsulaWar_AutoPFR : public VictoryCondition {
 public:
  VictoryCondition_PeninsulaWar_AutoPFR()
      : VictoryCondition(SideType::ProFrench, VictoryConditionType::PeninsulaWar_AutoPFR) {}
  bool GivesAutomaticVictory() const override { return true; }
  std::string Wording() const override;
  bool CanBeFulfilled() const override;
};

// The only Peninsula condition with the anti-French side.
class VictoryCondition_PeninsulaWar_AutoAFR : public VictoryCondition {
 public:
  VictoryCondition_PeninsulaWar_AutoAFR()
      : VictoryCondition(SideType::AntiFrench, VictoryConditionType::PeninsulaWar_AutoAFR) {}
  bool GivesAutomaticVictory() const override { return true; }
  std::string Wording() const override;
  bool CanBeFulfilled() const override;
};

// Shares its side with the automatic condition but not its type, so an immediate victory by one
// closes the other.
class VictoryCondition_PeninsulaWar_PFR : public VictoryCondition {
 public:
  VictoryCondition_PeninsulaWar_PFR() : VictoryCondition(SideType::ProFrench, VictoryConditionType::PeninsulaWar_PFR) {}
  std::string Wording() const override;
  bool CanBeFulfilled() const override;
};

// The two long campaigns.
class VictoryCondition_FinalGlory_Russia : public VictoryCondition {
 public:
  VictoryCondition_FinalGlory_Russia()
      : VictoryCondition(SideType::ProFrench, VictoryConditionType::FinalGlory_Russia) {}
  // Because the gate is open from the first turn, the test itself has to hold back the date, and
  // does so until December 1812.
  bool GivesAutomaticVictory() const override { return true; }
  std::string Wording() const override;
  bool CanBeFulfilled() const override;
};

// Has no automatic mark, and its test looks only at Paris as it stands now. The wait for the end
// of the game therefore has to come from the gate, not from the test.
class VictoryCondition_FinalGlory_Paris : public VictoryCondition {
 public:
  VictoryCondition_FinalGlory_Paris() : VictoryCondition(SideType::ProFrench, VictoryConditionType::FinalGlory_Paris) {}
  std::string Wording() const override;
  bool CanBeFulfilled() const override;
};

// The EN and RU endings are two separate roads to the same grade; either is enough.
class VictoryCondition_GrandCampaign_PFRDecisiveAutomatic_EN : public VictoryCondition {
 public:
  VictoryCondition_GrandCampaign_PFRDecisiveAutomatic_EN()
      : VictoryCondition(SideType::ProFrench, VictoryConditionType::GrandCampaign_PFRDecisiveAutomatic_EN) {}
  bool GivesAutomaticVictory() const override { return true; }
  std::string Wording() const override;
  bool CanBeFulfilled() const override;
};

// Asks for fewer named cities than the marginal grade below, four against seven, but for far more
// ports, so neither grade implies the other. With all seven cities and 40 ports both hold.
class VictoryCondition_GrandCampaign_PFRDecisiveAutomatic_RU : public VictoryCondition {
 public:
  VictoryCondition_GrandCampaign_PFRDecisiveAutomatic_RU()
      : VictoryCondition(SideType::ProFrench, VictoryConditionType::GrandCampaign_PFRDecisiveAutomatic_RU) {}
  bool GivesAutomaticVictory() const override { return true; }
  std::string Wording() const override;
  bool CanBeFulfilled() const override;
};

class VictoryCondition_GrandCampaign_Victory_FR_MarginalPossibleAutomatic : public VictoryCondition {
 public:
  VictoryCondition_GrandCampaign_Victory_FR_MarginalPossibleAutomatic()
      : VictoryCondition(SideType::ProFrench, VictoryConditionType::GrandCampaign_PFR_MarginalPossibleAutomatic) {}
  bool GivesAutomaticVictory() const override { return true; }
  // Turns the automatic victory into an offer: the player may decline it and play on.
  bool PlayerMayChooseToGoBeyongAutomaticVictory() const override { return true; }
  std::string ConfirmationMessageToGoBeyongAutomaticVictory() const override;
  // Scenario events are found by their exact text, so this name must stay the same wherever it is
  // looked up.
  std::string ScenarioEventToGoBeyongAutomaticVictory() const override { return "GCG_VICTORYFR_AUTOMARGINAL_SKIPPED"; }
  std::string Wording() const override;
  bool CanBeFulfilled() const override;
};

// The type is spelled with PFR where the class has Victory_FR; the factory's table ties the two
// together by position, not by name.
class VictoryCondition_GrandCampaign_Victory_FR_Marginal : public VictoryCondition {
 public:
  VictoryCondition_GrandCampaign_Victory_FR_Marginal()
      : VictoryCondition(SideType::ProFrench, VictoryConditionType::GrandCampaign_PFR_Marginal) {}
  std::string Wording() const override;
  bool CanBeFulfilled() const override;
};

// Shares every requirement with the pro-French marginal grade except the number of production
// cities, which alone decides between the two.
class VictoryCondition_GrandCampaign_Victory_AFR_Marginal : public VictoryCondition {
 public:
  VictoryCondition_GrandCampaign_Victory_AFR_Marginal()
      : VictoryCondition(SideType::AntiFrench, VictoryConditionType::GrandCampaign_AFR_Marginal) {}
  std::string Wording() const override;
  bool CanBeFulfilled() const override;
};

// The automatic grade, met by conquests alone, while VictoryCondition_GrandCampaign_AFRDecisive is
// what remains at the end when no side has reached another grade.
class VictoryCondition_GrandCampaign_AFRDecisiveAutomatic : public VictoryCondition {
 public:
  VictoryCondition_GrandCampaign_AFRDecisiveAutomatic()
      : VictoryCondition(SideType::AntiFrench, VictoryConditionType::GrandCampaign_AFR_DecisiveAutomtic) {}
  bool GivesAutomaticVictory() const override { return true; }
  std::string Wording() const override;
  bool CanBeFulfilled() const override;
};

class VictoryCondition_GrandCampaign_AFRDecisive : public VictoryCondition {
 public:
  VictoryCondition_GrandCampaign_AFRDecisive()
      : VictoryCondition(SideType::AntiFrench, VictoryConditionType::GrandCampaign_AFR_Decisive) {}
  // It asks the other conditions itself, so it is judged after them.
  bool CheckLast() const override { return true; }
  std::string Wording() const override;
  bool CanBeFulfilled() const override;
};

// Automatic and without a fallback mark, unlike the other two draws: it waits for a scenario event
// and not for the failure of the other conditions.
class VictoryCondition_GrandCampaign_Draw : public VictoryCondition {
 public:
  VictoryCondition_GrandCampaign_Draw() : VictoryCondition(SideType::None, VictoryConditionType::GrandCampaign_Draw) {}
  bool GivesAutomaticVictory() const override { return true; }
  std::string Wording() const override;
  bool CanBeFulfilled() const override;
};
