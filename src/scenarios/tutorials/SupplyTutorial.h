// The tutorial of supply.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "map/HexGridTypes.h"
#include "scenario/TutorialScenario.h"

// Configures a lesson that begins and ends in May 1796, with the player on the ProFrench side. It
// loads as New, not Xml, and so overrides no XmlFileName; the board comes from SetUp. All forces
// are frozen, which keeps the supply situation the steps describe unchanged while the player
// reads.
class SupplyTutorial : public TutorialScenario {
 public:
  SupplyTutorial() {
    map = int(MapType::MapEurope);
    title = ScenarioTitle::Tutorial_Supply;
    startYear = 1796;
    startMonth = 5;
    endYear = 1796;
    endMonth = 5;
    loadingImageName = "ScenLoading_I_ItalianCampaign";
    loadingType = TutorialLoadingType::New;
  }

  static constexpr const char* BONAPARTE = "BONAPARTE";
  static constexpr const char* SOURCE3MP = "SOURCE3MP";
  static constexpr const char* CITY = "CITY";
  static constexpr const char* OUTOFSUPPLY = "OUTOFSUPPLY";
  static constexpr const char* DEPOT = "DEPOT";
  // Holds a place name, not a force nickname: SetUp gives it to no force.
  static constexpr const char* SOURCECITY = "Toulon";
  static constexpr const char* ENEMYSP = "ENEMYSP";

  bool MayPlayerPicksSide(SideType side) const override { return side == SideType::ProFrench; }
  // Moving, merging and detaching are all off, since any of them could alter who is in supply
  // halfway through the steps.
  bool ForceMayMove(const LandForce&) const override { return false; }
  bool MayForceMerge(const LandForce&) const override { return false; }
  bool MayForceDetach(const LandForce&) const override { return false; }
  void InitAlignment() override;
  void SetUp(SideType side) override;

  std::string DisplayTitle() const override;
  void LoadTutorialSteps() override { tutorialSteps = TutorialStep::GetStepsForSupplyTutorial(); }
  // The steps start at the first BeginTurnSegment of the game.
  void BeforeSegment(const std::shared_ptr<Segment>& segment) override;
};
