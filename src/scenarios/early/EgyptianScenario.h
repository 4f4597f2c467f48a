// The rules the two scenarios of the French expedition to Egypt share.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "scenario/Scenario.h"

struct YearMonth;

// Played on the map with Egypt; the map opens the Egypt corner while one of them is played. Supply
// comes from the Nile and a handful of named cities instead of the cities of Europe, Mamelukes
// without their own leaders waste away, French troops away from Bonaparte and Desaix lose heart,
// and battles lean towards the French. Both scenarios also answer the alliance, force-pool and
// option questions alike: Turkey stands neutral until a 7 or November 1798.
class EgyptianScenario : public HistoricalScenario {
 public:
  // The event flag that cuts the French supply along the Nile for one turn; present or absent.
  static constexpr std::string_view EGYPT_NONILESUPPLY = "EGYPT_NONILESUPPLY";

  // Supply, attrition and morale.
  bool MayOverrun() const override { return false; }
  bool ForceIsAutomaticallySupplied(const LandForce& force, const ::Color& color) const override;
  bool HexDisplayedAsSupplySource(int hex, const ::Color& color) const override;
  int ForceGetAttritionBonus(const LandForce& force) const override;
  bool MayForceSufferDoubleAttrition(const LandForce& force, int dieRoll) const override;
  int CombatLandUnitDefaultMorale(const CombatLandUnit& unit) const override;
  using Scenario::IsCitySupplySource;
  // No other city of the map supplies in these scenarios; the base rule is not consulted.
  bool IsCitySupplySource(int hex, const LandForce& force, const ::Color& color, int forceHex) const override;
  bool UseOfLimitedSupplyUnits() const override { return true; }
  // No winter freeze in Egypt.
  bool DoMarshesFreezeInWinter() const override { return false; }
  bool OpensEgyptCorner() const override { return true; }

  // Battles.
  int CityAssaultDefenderDRM(int) const override { return 1; }
  double HighestRatio() const override { return 2.0; }
  bool SideHasCavalrySuperiority(SideType side) const override { return side == SideType::ProFrench; }
  // The computer's estimate of the French loss reduction: the chance of the roll below.
  double AISideLossReduction(const LandBattle& battle, SideType side) const override;
  // Rolled each time the side's combat loss is computed: 1 when the best French leadership plus a
  // die exceeds 4.
  int SideLossReduction(const LandBattle& battle, SideType side) const override;
  bool MayLeaderBeInjuredDuringBattle(LeaderName leaderName) const override {
    return leaderName != LeaderName::Bonaparte;
  }

  // Cairo is French and no anti-French besieger with combat steps stands there.
  bool MayTheNileSupplyTheFrench() const;
  // Row 15, the northern edge of the Levant, where the Turks draw supply.
  static std::vector<int> NorthEdgeHexes() { return {1553, 1554, 1555, 1556, 1557}; }
  // The Bawiti oasis supplies Mamelukes once the French hold both Cairo and Aswan.
  bool OasisIsSupplySource(const ::Color& color) const;
  // The chance that leadership plus a d6 exceeds 4, within 0..1.
  static double FrenchLossReductionChance(int leadership);

  // What both scenarios answer alike.
  NationType MainNationType(SideType side) const override {
    return side == SideType::ProFrench ? NationType::FR : NationType::TU;
  }
  bool AllianceInUse() const override;
  bool AllianceUseVP() const override { return false; }
  bool AllianceUseCity() const override { return true; }
  int AllianceCity(SideType side) const override;
  std::string AllianceCityDescription() const override;
  bool AllianceMayZeroOccur() const override { return false; }
  bool AllianceMaySevenOccur() const override { return allianceSeven == 0; }
  bool AlliancePhaseDeleted() const override { return allianceSeven > 0; }
  std::string AllianceOnSevenDescription() const override;
  void AllianceOnSeven() override { TurkeyEntersTheWar(); }
  bool ForceMayMoveIntoHex(const LandForce& force, int hex) const override;
  bool UseForcePool() const override { return true; }
  bool UseReplacement() const override { return true; }
  // French infantry and Mameluke cavalry only.
  bool MayLandUnitGoToForcePool(const LandUnit& unit) const override;
  bool MayNavalUnitGoToForcePool(const NavalUnit&) const override { return false; }
  tsl::ordered_map<OptionType, std::shared_ptr<Option>> AvailableOptions() const override;

 protected:
  EgyptianScenario();

  static int Hex(std::string_view place);
  static SideType Controller(std::string_view place);
  static ::Color NationColor(NationType nationType);
  // The combat steps of the side's besieging forces on the hex, destroyed units counted.
  static int BesiegingCombatSteps(SideType side, int hex);
  // The combat steps of the side's forces on the hex, destroyed units counted.
  static int CombatStepsAt(SideType side, int hex);

  // Turkey joins the anti-French side, logged once as a war entry.
  static void TurkeyEntersTheWar();
  // The end of the anti-French begin-turn in November 1798 brings a still neutral Turkey in.
  static void TurkeyEntersTheWarInNovember();
  // Clears the Nile cut, then with 5 French combat steps or fewer in Cairo cuts it again on 1 to 3.
  void RollForTheNile(bool rollAllowed);

  // The French replacement of a listed month, Cairo or Alexandria; real while the pool holds a
  // unit for it and for every listed month before it still to come.
  static std::shared_ptr<Reinforcement> FrenchReplacement(const YearMonth& ym);
  // One Mameluke cavalry at the place while the anti-French side holds it; real while the pool
  // holds more Mameluke cavalry than the month lies ahead.
  static std::shared_ptr<Reinforcement> MamelukeReplacement(const YearMonth& ym, std::string_view place);

  // One entry of a set-up stack: a leader by name, or a count of a nation's units.
  struct StackEntry {
    LeaderName leader = LeaderName::None;
    NationType nation = NationType::Undefined;
    LandUnitType type = LandUnitType::I;
    int count = 0;
  };
  static StackEntry Named(LeaderName leader) { return {leader}; }
  static StackEntry Units(NationType nation, LandUnitType type, int count) {
    return {LeaderName::None, nation, type, count};
  }
  // The units of the entries, in order.
  static std::shared_ptr<LandUnitGroup> Stack(const std::vector<StackEntry>& entries);
  // One new land force of the entries on the hex; nothing on a hex the map does not know.
  static void PlaceStack(int hex, const std::vector<StackEntry>& entries);

  // The rules summary: each title in bold over its texts, a blank line between sections and at
  // the end.
  using Section = std::pair<std::string, std::string>;
  static std::string Summary(const std::vector<Section>& sections);
  // Both conditions' wordings for the side, the draw's for any other side.
  static std::string ConditionTexts(SideType side, VictoryConditionType pfrDecisive, VictoryConditionType pfrMarginal);
};
