// The campaign of 1813 in Germany, April to December 1813.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "map/HexGridTypes.h"
#include "scenario/Scenario.h"

class LandForce;

// France and its German satellites against Prussia and Russia, with Austria, Sweden, Saxony and the
// southern minors neutral until the alliance or the German cities draw them in. The alliance count
// and results are static members that read and change the game only through GD, so the final
// campaign can play its 1813 the same way without this class; the hooks forward to them. Set-up and
// alignment are in StruggleOfNationsSetUp.cpp, the rules in StruggleOfNationsRules.cpp.
class StruggleOfNations : public HistoricalScenario {
 public:
  StruggleOfNations() {
    map = int(MapType::MapEurope);
    title = ScenarioTitle::StruggleOfNations;
    imageName = "ScenImg_VIII_StruggleOfNations";
    loadingImageName = "ScenLoading_VIII_StruggleOfNations";
    history = "Scenario_StruggleOfNations_History";
    startYear = 1813;
    startMonth = 4;
    endYear = 1813;
    endMonth = 12;
  }

  // Set-up and alignment (StruggleOfNationsSetUp.cpp).
  std::string AIDisclaimer() const override;
  int StartMonth() const override { return startMonth; }
  int EndMonth() const override { return endMonth; }
  int EndYear() const override { return endYear; }
  void SetUp(SideType side) override;
  void ProFrenchSetUp();
  void AntiFrenchSetUp();
  std::vector<int> ForceSetUpHexes(const LandForce& force) const override;
  int ForceSetUpPrecision(const LandForce& force) const override;
  void ForcePostSetUp(LandForce& force) override;
  void InitAlignment() override;
  tsl::ordered_map<OptionType, std::shared_ptr<Option>> AvailableOptions() const override;

  // Alliance and the other rules (StruggleOfNationsRules.cpp).
  static int AllianceCityScenario(SideType side);
  static void AllianceOnZeroScenario();
  // sevens: the results 7 so far, this one included.
  static void AllianceOnSevenScenario(int sevens);
  // Called on every force once the deserters in it are marked destroyed.
  static void ReplacementAfterDesertion(const std::shared_ptr<LandForce>& force);
  static bool IsLoyalToAustria(NationType nation) { return nation == NationType::Ba; }
  static bool IsLoyalToPrussia(NationType nation) { return nation == NationType::Wu || nation == NationType::Rc; }
  static bool IsLoyalToFrance(NationType nation) {
    return nation == NationType::De || nation == NationType::It || nation == NationType::Po || nation == NationType::We;
  }

  bool AllianceInUse() const override { return true; }
  bool AllianceUseCity() const override { return true; }
  int AllianceCity(SideType side) const override { return AllianceCityScenario(side); }
  std::string AllianceCityDescription() const override;
  bool AlliancePhaseDeleted() const override { return allianceSeven > 1; }
  bool AllianceMayZeroOccur() const override { return allianceZero == 0; }
  bool AllianceMaySevenOccur() const override { return allianceSeven < 2; }
  std::string AllianceOnZeroDescription() const override;
  std::string AllianceOnSevenDescription() const override;
  void AllianceOnZero() override { AllianceOnZeroScenario(); }
  void AllianceOnSeven() override { AllianceOnSevenScenario(allianceSeven); }

  bool ForFeitReinforcement(SideType side) const override { return side == SideType::ProFrench; }
  bool NearestCityReinforcement(SideType side) const override { return side == SideType::AntiFrench; }
  std::vector<std::shared_ptr<Reinforcement>> TurnReinforcement(const YearMonth& ym) const override;

  void DefineVictoryConditions() override;
  std::string VictoryConditionsText(SideType side) const override;
  int ForceGetAttritionBonus(const LandForce& force) const override;
  bool UseFrenchModifierForForcedMarching() const override { return false; }
  bool ForceMayEnterNeutralNation(const LandForce&, NationType) const override { return true; }
  bool ForceMayTraceSupplyThroughNeutralNation(const LandForce&, NationType nation) const override {
    return nation != NationType::AU;
  }
  bool ForceMayMoveIntoHex(const LandForce& force, int hex) const override;
  bool ForceMayAttack(const LandForce& force, int hex) const override;
  void BeforeNextSegment() override;
  using Scenario::IsCitySupplySource;
  bool IsCitySupplySource(int hex, const LandForce& force, const ::Color& color, int forceHex) const override;
  std::optional<std::string> SpecialRulesSummary() const override;
};
